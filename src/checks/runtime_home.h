// The home directory of a Java installation: what runs in it, and which home a listed java.exe
// stands for.
#pragma once

#include <string>

#include "checks/check_observer.h"
#include "checks/runtime_outputs.h"
#include "common/types.h"
#include "system/os.h"

namespace ravel {

// Classifies home + "\bin\java.exe" with the probe: as a Java 11 runtime for the JRE check, a
// Java 8 one for the JDK check. A home that is empty, a drive root or not a full path is
// Unsuitable without running anything: the path would be "\bin\java.exe" at a drive's root or
// below the current directory, where any user may create folders, and this program runs
// elevated.
RuntimeKind ClassifyRuntimeHome(RuntimeOutputs& runtimes, const std::string& home,
                                RuntimeProbe probe, CheckObserver& observer = NoCheckObserver());

// The directory to record for a listed java.exe: the path without its last 13 characters (the
// length of "\bin\java.exe", not checked), or that directory's "\jre" folder when it is a kit
// that carries one.
std::string ListedRuntimeHome(Os& os, const std::string& javaExe);

}  // namespace ravel
