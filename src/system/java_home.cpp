#include "system/java_home.h"

#include "common/contract.h"
#include "system/registry_writer.h"

namespace ravel {

std::uint32_t JavaHomeRemoveAccess() { return contract::kKeyAllAccess | contract::kKeyWow64Key32; }

std::uint32_t JavaHomeSetAccess() {
  // Without a view flag the 32-bit product lands in its own view; a 64-bit build names it.
  return contract::kKeySetValue | contract::kOwnView32Flag;
}

void SetJavaHome(Os& os, const std::string& directory) {
  const StringValue javaHome = LocationValue(contract::kJavaHomeValue, directory);
  SetStringValues(os, RegRoot::LocalMachine, contract::kSystemEnvironmentKey, JavaHomeSetAccess(),
                  {&javaHome, 1});
}

void RemoveJavaHome(Os& os) {
  DeleteValue(os, RegRoot::LocalMachine, contract::kSystemEnvironmentKey, JavaHomeRemoveAccess(),
              contract::kJavaHomeValue);
}

}  // namespace ravel
