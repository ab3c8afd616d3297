// The development kit registered under HKLM\SOFTWARE\JavaSoft\Java Development Kit, in one
// registry view.
#pragma once

#include "checks/jdk_search.h"
#include "common/types.h"
#include "system/os.h"

namespace ravel {

// Reads "CurrentVersion" of the development-kit key into search.currentVersion and, when that
// read succeeds, "JavaHome" of the subkey it names into search.jdkDirectory. When the first
// read fails, jdkDirectory keeps what it held.
void ReadRegisteredKit(Os& os, RegistryView view, JdkSearch& search);

}  // namespace ravel
