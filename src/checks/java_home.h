// What the JDK check does with the machine-wide JAVA_HOME once it has found a kit.
#pragma once

#include <string>

#include "system/machine.h"

namespace ravel {

// Makes JAVA_HOME name the directory when it holds bin\javac.exe, and removes JAVA_HOME
// otherwise, an empty directory included.
void UpdateJavaHome(Machine& machine, const std::string& directory);

}  // namespace ravel
