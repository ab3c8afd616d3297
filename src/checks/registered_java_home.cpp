/*
 * Reads Java homes from the JavaSoft keys of one registry view through an Os and writes them into
 * text buffers. ReadHomeUnder reads a key's CurrentVersion and then that version subkey's
 * JavaHome. ReadRegisteredJavaHome tries the runtime key before the kit key.
 * ListRegisteredVersions walks every subkey of each key given.
 */
#include "checks/registered_java_home.h"

#include "common/contract.h"
#include "system/registry_reader.h"

namespace ravel {
namespace {

std::string VersionKey(const std::string& key, const std::string& version) {
  // With key K and version 11.0.2, this gives K, then kRegistryPathSeparator, then 11.0.2.
  return key + contract::kRegistryPathSeparator + version;
}

std::optional<RegisteredVersion> ReadHomeUnder(Os& os, RegistryView view, const std::string& key,
                                               TextBuffer& location) {
  TextBuffer currentVersion{};
  if (!ReadMachineString(os, view, key, contract::kCurrentVersionValue, currentVersion)) {
    return std::nullopt;
  }
  // Installers register the version first and its home second; a version whose home is missing
  // is still the current one, with an empty home.
  const std::string version = TextOf(currentVersion);
  // The read's success is not checked; the home returned is whatever location holds afterwards.
  ReadMachineString(os, view, VersionKey(key, version), contract::kJavaHomeRegistryValue, location);
  return RegisteredVersion{key, version, TextOf(location)};
}

}  // namespace

std::optional<RegisteredVersion> ReadRegisteredJavaHome(Os& os, RegistryView view,
                                                        TextBuffer& location) {
  // A runtime key with a CurrentVersion wins even when its home is empty; the kit key is read only
  // when the runtime key has no CurrentVersion.
  if (auto current = ReadHomeUnder(os, view, contract::kJavaSoftRuntimeKey, location)) {
    return current;
  }
  return ReadHomeUnder(os, view, contract::kJavaSoftKitKey, location);
}

std::vector<RegisteredVersion> ListRegisteredVersions(Os& os, RegistryView view,
                                                      std::initializer_list<const char*> keys) {
  std::vector<RegisteredVersion> versions;
  // Each key is copied into a std::string so it can be joined with a version name.
  for (const std::string key : keys) {
    for (const std::string& version : ListMachineSubkeys(os, view, key)) {
      TextBuffer home{};
      ReadMachineString(os, view, VersionKey(key, version), contract::kJavaHomeRegistryValue, home);
      versions.push_back(RegisteredVersion{key, version, TextOf(home)});
    }
  }
  return versions;
}

bool IsRegistration(const RegisteredVersion& version,
                    const std::optional<RegisteredVersion>& registration) {
  return registration && version.key == registration->key &&
         version.version == registration->version;
}

}  // namespace ravel
