/*
 * Reads from HKEY_LOCAL_MACHINE through the Os seam, in a chosen registry view: either one value's
 * data into a fixed text buffer, or the names of a key's subkeys. Each reader opens the key with
 * only the access it needs plus the view's flag. It closes the key before judging the result, and
 * on any failure it leaves an empty result.
 */
#include "system/registry_reader.h"

#include "common/contract.h"

namespace ravel {

namespace {

std::uint32_t ViewFlag(RegistryView view) {
  return view == RegistryView::View64 ? contract::kKeyWow64Key64 : contract::kOwnView32Flag;
}

}  // namespace

std::uint32_t ReadAccessMask(RegistryView view) {
  return contract::kKeyQueryValue | ViewFlag(view);
}

bool QueriedStringFits(long queried, const std::uint8_t* data, std::uint32_t size,
                       std::uint32_t capacity) {
  // A size equal to the capacity fits only when its last byte is a terminator; size 256 with
  // capacity 256 and a nonzero last byte is rejected, since no byte is left to end the text.
  return queried == kErrorSuccess && size <= capacity &&
         (size < capacity || data[capacity - 1] == '\0');
}

bool ReadMachineString(Os& os, RegistryView view, const std::string& subKey,
                       const std::string& valueName, TextBuffer& buffer) {
  buffer[0] = '\0';
  RegKey key = 0;
  if (os.RegOpenKeyExA(RegRoot::LocalMachine, subKey, ReadAccessMask(view), &key) !=
      kErrorSuccess) {
    return false;
  }
  std::uint32_t size = kTextBufferSize;
  std::uint32_t type = 0;
  const long queried = os.RegQueryValueExA(key, valueName, &type,
                                           reinterpret_cast<std::uint8_t*>(buffer.data()), &size);
  os.RegCloseKey(key);
  if (!QueriedStringFits(queried, reinterpret_cast<const std::uint8_t*>(buffer.data()), size,
                         kTextBufferSize)) {
    buffer[0] = '\0';
    return false;
  }
  // Data stored without a terminator end where the data end, not at older bytes of the buffer.
  if (size < kTextBufferSize) buffer[size] = '\0';
  return true;
}

std::vector<std::string> ListMachineSubkeys(Os& os, RegistryView view, const std::string& subKey) {
  std::vector<std::string> names;
  RegKey key = 0;
  if (os.RegOpenKeyExA(RegRoot::LocalMachine, subKey,
                       contract::kKeyEnumerateSubKeys | ViewFlag(view), &key) != kErrorSuccess) {
    return names;
  }
  std::string name;
  for (std::uint32_t index = 0; index < kMostSubkeysListed; ++index) {
    if (os.RegEnumKeyExA(key, index, name) != kErrorSuccess) break;
    names.push_back(name);
  }
  os.RegCloseKey(key);
  return names;
}

}  // namespace ravel
