// The machine-wide JAVA_HOME, as the registry copy of the system environment holds it.
#pragma once

#include <cstdint>
#include <string>

#include "system/os.h"

namespace ravel {

// Access for removing JAVA_HOME: full access in the 32-bit view.
std::uint32_t JavaHomeRemoveAccess();
// Access for setting JAVA_HOME: set-value alone, in the process's own (32-bit) view.
std::uint32_t JavaHomeSetAccess();

// Sets JAVA_HOME to the directory: REG_SZ, the text as passed and its terminator, replacing
// whatever type the value had. The value is set in place, never removed first, so a write that
// fails leaves the earlier value rather than none. No other program is told of the change.
void SetJavaHome(Os& os, const std::string& directory);
// Removes JAVA_HOME; one that is not there is just as removed.
void RemoveJavaHome(Os& os);

}  // namespace ravel
