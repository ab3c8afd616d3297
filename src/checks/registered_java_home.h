// The homes that the JavaSoft keys of one registry view announce: the current version's, and
// every version's.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/text_buffer.h"
#include "common/types.h"
#include "system/os.h"

namespace ravel {

// One version registered under a JavaSoft key: a subkey and its "JavaHome".
struct RegisteredVersion {
  std::string key;      // the JavaSoft key, relative to HKEY_LOCAL_MACHINE
  std::string version;  // the subkey's name
  std::string home;     // its "JavaHome", "" when it has none
};

// Looks for a "CurrentVersion" under the runtime key, then under the kit key, of the view. When
// one is found, the "JavaHome" of that version's subkey is read into location (left empty when
// the subkey or value is missing) and the key and version are returned. Otherwise nothing is
// returned and location keeps what it held. A current version under the runtime key hides the
// kit key.
std::optional<RegisteredVersion> ReadRegisteredJavaHome(Os& os, RegistryView view,
                                                        TextBuffer& location);

// Every version registered under the keys in the view, key by key in the order given, each key's
// in the order the registry lists them, with its home.
std::vector<RegisteredVersion> ListRegisteredVersions(Os& os, RegistryView view,
                                                      std::initializer_list<const char*> keys);

// Whether the version is the one given, as a registration names it.
bool IsRegistration(const RegisteredVersion& version,
                    const std::optional<RegisteredVersion>& registration);

}  // namespace ravel
