// The home directory of a Java installation: what it holds, what runs in it, and which home a
// listed java.exe stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "checks/check_context.h"
#include "common/types.h"

namespace ravel {

// True when directory + "\bin\javac.exe" exists. The directory is taken as passed; an empty
// directory never holds a compiler (it would name the root of whatever drive is current).
bool HasJavaCompiler(Machine& machine, const std::string& directory);

// Classifies javaExe with the probe (a Java 11 runtime for the JRE check, a Java 8 one for the
// JDK check) and notes the result.
RuntimeKind ClassifyRuntime(CheckContext& check, const std::string& javaExe, RuntimeProbe probe);

// The version text of a Java 11 runtime ("0.10"), noted.
std::string VersionTextOf(CheckContext& check, const std::string& javaExe);
// The update level of a Java 8 build (281), noted.
std::int32_t UpdateLevelOf(CheckContext& check, const std::string& javaExe);

// home + "\bin\java.exe", when the home may be probed: never for an empty, root or relative
// home (see ClassifyRuntimeHome).
std::optional<std::string> ProbedJavaExe(const std::string& home);

// Classifies home + "\bin\java.exe" with the probe. A home that is empty, a drive root or not a
// full path is Unsuitable without running anything: the path would be "\bin\java.exe" at a
// drive's root or below the current directory, where any user may create folders, and this
// program runs elevated.
RuntimeKind ClassifyRuntimeHome(CheckContext& check, const std::string& home, RuntimeProbe probe);

// The directory a listed java.exe stands in: the path without as many characters as
// "\bin\java.exe" has, whatever they are.
std::string ListedHome(const std::string& javaExe);

// The directory to record for a listed runtime: its ListedHome, or that directory's "\jre"
// folder when it is a kit that carries one.
std::string ListedRuntimeHome(Machine& machine, const std::string& javaExe);

}  // namespace ravel
