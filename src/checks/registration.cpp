/*
 * Reads the JavaSoft registrations of one view through a Machine, whose reads return optional
 * strings. ReadCurrentVersion pairs a key's CurrentVersion with that version subkey's JavaHome.
 * ReadRegisteredJavaHome tries the runtime key before the kit key. ListRegisteredVersions lists
 * every subkey of each key given, with its home.
 */
#include "checks/registration.h"

#include "common/contract.h"

namespace ravel {
namespace {

std::string HomeOf(Machine& machine, RegistryView view, const std::string& key,
                   const std::string& version) {
  // A missing subkey or JavaHome value gives "", the empty home that callers treat as no home.
  return machine
      .ReadMachineString(view, key + contract::kRegistryPathSeparator + version,
                         contract::kJavaHomeRegistryValue)
      .value_or("");
}

}  // namespace

std::optional<RegisteredVersion> ReadCurrentVersion(Machine& machine, RegistryView view,
                                                    const std::string& key) {
  const std::optional<std::string> version =
      machine.ReadMachineString(view, key, contract::kCurrentVersionValue);
  // Without a CurrentVersion there is no registration; a current version that has no home still
  // counts as one.
  if (!version) return std::nullopt;
  return RegisteredVersion{key, *version, HomeOf(machine, view, key, *version)};
}

std::optional<RegisteredVersion> ReadRegisteredJavaHome(Machine& machine, RegistryView view) {
  if (auto current = ReadCurrentVersion(machine, view, contract::kJavaSoftRuntimeKey)) {
    return current;
  }
  return ReadCurrentVersion(machine, view, contract::kJavaSoftKitKey);
}

std::vector<RegisteredVersion> ListRegisteredVersions(Machine& machine, RegistryView view,
                                                      std::initializer_list<const char*> keys) {
  std::vector<RegisteredVersion> versions;
  // Keys are taken in the order given, and each key's versions in the order ListVersions returns
  // them.
  for (const std::string key : keys) {
    for (const std::string& version : machine.ListVersions(view, key)) {
      versions.push_back(RegisteredVersion{key, version, HomeOf(machine, view, key, version)});
    }
  }
  return versions;
}

bool IsRegistration(const RegisteredVersion& version,
                    const std::optional<RegisteredVersion>& registration) {
  // Versions match on key and subkey name only, so the same version name under the runtime key and
  // under the kit key are different registrations.
  return registration && version.key == registration->key &&
         version.version == registration->version;
}

}  // namespace ravel
