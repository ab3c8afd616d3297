#include "system/command_runner.h"

#include "common/contract.h"

namespace ravel {
namespace {
constexpr std::uint32_t kMaxPath = 260;
constexpr std::uint32_t kErrorFileNotFound = 2;
}  // namespace

std::string SystemProgramPath(Os& os, const char* program) {
  char directory[kMaxPath] = {};
  const std::uint32_t length = os.GetSystemDirectoryA(directory, kMaxPath);
  if (length == 0 || length >= kMaxPath) return {};
  return std::string(directory, length) + program;
}

ChildExit RunChild(Os& os, const std::string& program, const std::string& commandLine,
                   ChildStream captured) {
  return os.CreateProcessAndWait(program, commandLine, contract::kChildCreationFlags, captured,
                                 contract::kChildOutputLimit, contract::kChildTimeLimitMs);
}

std::uint32_t RunSystemCommand(Os& os, const char* program, const std::string& commandLine) {
  const std::string path = SystemProgramPath(os, program);
  if (path.empty()) return kErrorFileNotFound;
  return RunChild(os, path, commandLine, ChildStream::None).code;
}

}  // namespace ravel
