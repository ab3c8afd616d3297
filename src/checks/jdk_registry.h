// The development kit registered under HKLM\SOFTWARE\JavaSoft\Java Development Kit, in one
// registry view.
#pragma once

#include <optional>
#include <vector>

#include "checks/jdk_search.h"
#include "checks/registered_java_home.h"
#include "common/types.h"
#include "system/os.h"

namespace ravel {

// Reads "CurrentVersion" of the development-kit key into search.currentVersion and, when that
// read succeeds, "JavaHome" of the subkey it names into search.jdkDirectory, and returns that
// registration. When the first read fails, jdkDirectory keeps what it held.
std::optional<RegisteredVersion> ReadRegisteredKit(Os& os, RegistryView view, JdkSearch& search);

// Every version registered under the development-kit key of the view, with its home.
std::vector<RegisteredVersion> ListRegisteredKits(Os& os, RegistryView view);

}  // namespace ravel
