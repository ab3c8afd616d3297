#include "checks/runtime_outputs.h"

#include <utility>

#include "common/text.h"

namespace ravel {

std::string RuntimeIdentity(const std::string& javaExe) {
  const AnsiCodePage& page = ActiveCodePage();
  std::string identity;
  identity.reserve(javaExe.size());
  bool afterSeparator = false;
  for (std::size_t i = 0; i < javaExe.size(); ++i) {
    const char c = javaExe[i];
    // A server path begins with two separators; anywhere else a run of them names one folder.
    if (c == '\\' && afterSeparator && i > 1) continue;
    afterSeparator = c == '\\';
    identity += c;
    // The trail byte of a double-byte character may look like a separator; it is none.
    if (page.leadByte[static_cast<unsigned char>(c)] && i + 1 < javaExe.size()) {
      identity += javaExe[++i];
    }
  }
  LowerInPlace(identity);
  return identity;
}

RuntimeOutputs::Runtime& RuntimeOutputs::Find(const std::string& javaExe, bool* isNew) {
  std::string identity = RuntimeIdentity(javaExe);
  *isNew = false;
  for (Runtime& runtime : runtimes_) {
    if (runtime.identity == identity) return runtime;
  }
  *isNew = true;
  runtimes_.push_back(Runtime{std::move(identity), javaExe, std::nullopt});
  return runtimes_.back();
}

void RuntimeOutputs::StartAhead(const std::vector<std::string>& javaExes) {
  std::vector<std::string> toStart;
  for (const std::string& javaExe : javaExes) {
    bool isNew = false;
    Find(javaExe, &isNew);
    if (isNew) toStart.push_back(javaExe);
  }
  if (!toStart.empty()) machine_.StartRuntimes(toStart);
}

VersionOutput RuntimeOutputs::Of(const std::string& javaExe) {
  bool isNew = false;
  Runtime& runtime = Find(javaExe, &isNew);
  if (!runtime.output) runtime.output = machine_.RunRuntime(runtime.startedAs).output;
  return *runtime.output;
}

}  // namespace ravel
