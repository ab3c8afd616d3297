// type=java: is a suitable Java 8 development kit installed? Points JAVA_HOME at it.
#pragma once

#include "checks/trail.h"
#include "common/types.h"
#include "system/machine.h"

namespace ravel {

// Searches the search path, then the development-kit keys of the 64-bit and the 32-bit view;
// records the verdict per user (NoSilent only) and points JAVA_HOME at a kit that was found.
void RunJdkCheck(Machine& machine, Trail& trail, CheckMode mode);

}  // namespace ravel
