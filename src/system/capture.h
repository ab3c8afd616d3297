// The children whose output the system reads: the "-version" banner of one java.exe, which is
// started by its own path, never through a command interpreter.
#pragma once

#include <optional>
#include <string>

#include "system/os.h"

namespace ravel {

// True when the path may be started: absolute, naming an .exe (Windows would hand a .bat or
// .cmd to the command interpreter), with no double quote and no control character.
bool IsRunnablePath(const std::string& path);

// `"<javaExe>" -version`.
std::string RuntimeCommandLine(const std::string& javaExe);

// Starting javaExe with that command line, its standard error captured; nullopt when the path may
// not be started.
std::optional<ChildLaunch> RuntimeLaunch(const std::string& javaExe);

// Starts javaExe with that command line and gives what it wrote on standard error, at most the
// output limit of it; "" when the path may not be started.
std::string CaptureVersionOutput(Os& os, const std::string& javaExe);

}  // namespace ravel
