/*
 * Reads one view's development-kit registration through Os: the current version name, then the
 * JavaHome of that version's subkey, writing both into the JdkSearch buffers. ListRegisteredKits
 * lists every version under the same key.
 */
#include "checks/jdk_registry.h"

#include <string>

#include "common/contract.h"
#include "system/registry_reader.h"

namespace ravel {

std::optional<RegisteredVersion> ReadRegisteredKit(Os& os, RegistryView view, JdkSearch& search) {
  if (!ReadMachineString(os, view, contract::kJavaSoftDevelopmentKitKey,
                         contract::kCurrentVersionValue, search.currentVersion)) {
    return std::nullopt;
  }
  const std::string version = TextOf(search.currentVersion);
  // A current version of "1.8" gives the development-kit key, the separator and then "1.8".
  const std::string versionKey = std::string(contract::kJavaSoftDevelopmentKitKey) +
                                 contract::kRegistryPathSeparator + version;
  // The result of this read is not checked; the returned home is whatever jdkDirectory holds
  // afterwards.
  ReadMachineString(os, view, versionKey, contract::kJavaHomeRegistryValue, search.jdkDirectory);
  return RegisteredVersion{contract::kJavaSoftDevelopmentKitKey, version,
                           TextOf(search.jdkDirectory)};
}

std::vector<RegisteredVersion> ListRegisteredKits(Os& os, RegistryView view) {
  return ListRegisteredVersions(os, view, {contract::kJavaSoftDevelopmentKitKey});
}

}  // namespace ravel
