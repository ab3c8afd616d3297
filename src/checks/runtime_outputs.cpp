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

VersionOutput RuntimeOutputs::Of(const std::string& javaExe) {
  std::string folded = RuntimeIdentity(javaExe);
  for (const auto& [path, output] : byFoldedPath_) {
    if (path == folded) return output;
  }
  byFoldedPath_.emplace_back(std::move(folded), machine_.RunRuntime(javaExe).output);
  return byFoldedPath_.back().second;
}

}  // namespace ravel
