/*
 * Builds launches by full path and runs one child to its end through a one-place ChildPool with no
 * bound, so only the child time limit cuts it off. System programs are found by joining the system
 * directory with their name, not through a search.
 */
#include "system/command_runner.h"

#include "common/contract.h"
#include "system/child_pool.h"

namespace ravel {
namespace {
constexpr std::uint32_t kMaxPath = 260;
}  // namespace

std::string SystemDirectory(Os& os) {
  char directory[kMaxPath] = {};
  const std::uint32_t length = os.GetSystemDirectoryA(directory, kMaxPath);
  // 0 is failure and a value at or above the buffer size is the size needed, so a path that does
  // not fit gives "" rather than a cut one.
  if (length == 0 || length >= kMaxPath) return {};
  return std::string(directory, length);
}

std::string SystemProgramPath(Os& os, const char* program) {
  const std::string directory = SystemDirectory(os);
  if (directory.empty()) return {};
  // The program is appended as given, so it must carry its own leading backslash.
  return directory + program;
}

ChildLaunch LaunchOf(const std::string& program, const std::string& commandLine,
                     ChildStream captured, const std::string& currentDirectory) {
  return ChildLaunch{program,          commandLine, contract::kChildCreationFlags,
                     currentDirectory, captured,    contract::kChildOutputLimit};
}

ChildExit RunChild(Os& os, const ChildLaunch& launch) {
  ChildPool one(os, 1, kNoBound);
  return one.Await(one.Submit(launch, false)).exit;
}

std::uint32_t RunSystemCommand(Os& os, const char* program, const std::string& commandLine) {
  const std::string path = SystemProgramPath(os, program);
  // A missing system directory reports file-not-found, shaped like a creation error.
  if (path.empty()) return static_cast<std::uint32_t>(kErrorFileNotFound);
  return RunChild(os, LaunchOf(path, commandLine, ChildStream::None)).code;
}

}  // namespace ravel
