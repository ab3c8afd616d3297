// Starts programs as hidden children, by their full path and never through a command
// interpreter, and waits for them.
#pragma once

#include <cstdint>
#include <string>

#include "system/os.h"

namespace ravel {

// The system directory, or "" when it is unknown.
std::string SystemDirectory(Os& os);

// The full path of a program of the system directory (program is "\where.exe" or "\reg.exe"),
// or "" when that directory is unknown. An elevated program never lets a search that the
// current directory or PATH could answer decide which where or reg it starts.
std::string SystemProgramPath(Os& os, const char* program);

// What starting the program with the command line takes: no window, the output limit, and the
// child's current directory (the program's own when it is empty).
ChildLaunch LaunchOf(const std::string& program, const std::string& commandLine,
                     ChildStream captured, const std::string& currentDirectory = {});

// Starts the program and waits for it, at most the child time limit; a child that runs longer
// is ended with everything it started, and counts as having printed what it printed. The
// captured stream arrives in the result, at most the output limit of it.
ChildExit RunChild(Os& os, const ChildLaunch& launch);

// Runs a program of the system directory that prints nothing anyone reads. Returns the child's
// exit code, or an error code when it could not be started; callers do not tell the two apart.
std::uint32_t RunSystemCommand(Os& os, const char* program, const std::string& commandLine);

}  // namespace ravel
