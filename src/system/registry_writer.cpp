/*
 * Builds REG_SZ values and writes them through the Os seam: a verdict flag is one character
 * without a terminator, and a location is its text with its terminator. StoredBytes trims each
 * value to its byte count, and SetStringValues and DeleteValue ignore each write's result,
 * reporting only whether the key opened.
 */
#include "system/registry_writer.h"

#include "common/contract.h"

namespace ravel {

StringValue VerdictFlag(const std::string& name, bool found) {
  return StringValue{name, found ? contract::kFound : contract::kNotFound, 1};
}

StringValue LocationValue(const std::string& name, const std::string& text) {
  return StringValue{name, text, static_cast<std::uint32_t>(text.size() + 1)};
}

std::string StoredBytes(const StringValue& value) {
  // c_str() carries the terminator, which a location stores as part of its data.
  const std::size_t size =
      value.byteCount <= value.text.size() + 1 ? value.byteCount : value.text.size() + 1;
  return std::string(value.text.c_str(), size);
}

bool SetStringValues(Os& os, RegRoot root, const std::string& subKey, std::uint32_t access,
                     std::span<const StringValue> values) {
  RegKey key = 0;
  if (os.RegOpenKeyExA(root, subKey, access, &key) != kErrorSuccess) return false;
  for (const StringValue& value : values) {
    const std::string bytes = StoredBytes(value);
    os.RegSetValueExA(key, value.name, contract::kRegSz,
                      reinterpret_cast<const std::uint8_t*>(bytes.data()),
                      static_cast<std::uint32_t>(bytes.size()));
  }
  os.RegCloseKey(key);
  return true;
}

bool DeleteValue(Os& os, RegRoot root, const std::string& subKey, std::uint32_t access,
                 const std::string& valueName) {
  RegKey key = 0;
  if (os.RegOpenKeyExA(root, subKey, access, &key) != kErrorSuccess) return false;
  os.RegDeleteValueA(key, valueName);
  os.RegCloseKey(key);
  return true;
}

}  // namespace ravel
