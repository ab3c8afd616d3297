#include "checks/jdk_registry.h"

#include <string>

#include "common/contract.h"
#include "system/registry_reader.h"

namespace ravel {

void ReadRegisteredKit(Os& os, RegistryView view, JdkSearch& search) {
  if (!ReadMachineString(os, view, contract::kJavaSoftDevelopmentKitKey,
                         contract::kCurrentVersionValue, search.currentVersion)) {
    return;
  }
  const std::string versionKey = std::string(contract::kJavaSoftDevelopmentKitKey) +
                                 contract::kRegistryPathSeparator + TextOf(search.currentVersion);
  ReadMachineString(os, view, versionKey, contract::kJavaHomeRegistryValue, search.jdkDirectory);
}

}  // namespace ravel
