// The versions that the JavaSoft keys of one registry view register: the current one and every
// one, each with its home.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/types.h"
#include "system/machine.h"

namespace ravel {

// One version registered under a JavaSoft key: a subkey and its "JavaHome".
struct RegisteredVersion {
  std::string key;      // the JavaSoft key, relative to HKEY_LOCAL_MACHINE
  std::string version;  // the subkey's name
  std::string home;     // its "JavaHome", "" when it has none
};

// The version that "CurrentVersion" of the key names, with the "JavaHome" of its subkey (""
// when the subkey or value is missing: installers register the version first and its home
// second); nullopt when the key has no "CurrentVersion".
std::optional<RegisteredVersion> ReadCurrentVersion(Machine& machine, RegistryView view,
                                                    const std::string& key);

// The JRE check's current version of a view: the runtime key's, else the kit key's. A current
// version under the runtime key hides the kit key.
std::optional<RegisteredVersion> ReadRegisteredJavaHome(Machine& machine, RegistryView view);

// Every version registered under the keys in the view, key by key in the order given, each key's
// in the order the registry lists them, with its home.
std::vector<RegisteredVersion> ListRegisteredVersions(Machine& machine, RegistryView view,
                                                      std::initializer_list<const char*> keys);

// Whether the version is the one given, as a registration names it.
bool IsRegistration(const RegisteredVersion& version,
                    const std::optional<RegisteredVersion>& registration);

}  // namespace ravel
