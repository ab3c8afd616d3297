#include "system/capture.h"

#include <string_view>

#include "common/contract.h"
#include "common/path_rules.h"
#include "system/command_runner.h"

namespace ravel {
namespace {

// Windows hands a .bat or .cmd application to the command interpreter behind the caller's back.
bool NamesAnExe(const std::string& path) {
  constexpr std::string_view kExe = ".exe";
  if (path.size() < kExe.size()) return false;
  for (std::size_t i = 0; i < kExe.size(); ++i) {
    const char c = path[path.size() - kExe.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kExe[i]) return false;
  }
  return true;
}

}  // namespace

bool IsRunnablePath(const std::string& path) {
  if (!IsAbsolutePath(path) || !NamesAnExe(path)) return false;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // A quote would end the quoting of the program's own name on its command line.
    if (byte == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string RuntimeCommandLine(const std::string& javaExe) {
  return "\"" + javaExe + "\"" + contract::kVersionArgument;
}

std::optional<ChildLaunch> RuntimeLaunch(const std::string& javaExe) {
  if (!IsRunnablePath(javaExe)) return std::nullopt;
  return LaunchOf(javaExe, RuntimeCommandLine(javaExe), ChildStream::Error);
}

std::string CaptureVersionOutput(Os& os, const std::string& javaExe) {
  const std::optional<ChildLaunch> launch = RuntimeLaunch(javaExe);
  if (!launch) return {};
  return RunChild(os, *launch).output;
}

}  // namespace ravel
