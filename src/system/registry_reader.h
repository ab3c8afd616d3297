// Reads string values under HKEY_LOCAL_MACHINE in a named registry view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_buffer.h"
#include "common/types.h"
#include "system/os.h"

namespace ravel {

// The access mask that opens a key for reading in the view.
std::uint32_t ReadAccessMask(RegistryView view);

// Whether a query of a string into a buffer of capacity bytes gave its reader a value: the query
// succeeded and the data fit, with room for a terminator or ending in one of their own.
bool QueriedStringFits(long queried, const std::uint8_t* data, std::uint32_t size,
                       std::uint32_t capacity);

// Reads the value's data as stored, of whatever type, into the buffer. True when the key opened
// and the value was read; otherwise false with the buffer holding "". Data that fill all 256
// bytes without a terminator count as a failed read.
bool ReadMachineString(Os& os, RegistryView view, const std::string& subKey,
                       const std::string& valueName, TextBuffer& buffer);

// The names of the subkeys of HKEY_LOCAL_MACHINE\subKey in the view, in the order the registry
// gives them (alphabetical on Windows), at most kMostSubkeysListed of them; none when the key
// cannot be opened for enumeration. Enumeration stops at the first failure.
std::vector<std::string> ListMachineSubkeys(Os& os, RegistryView view, const std::string& subKey);

// No JavaSoft key of a real machine holds more than a few dozen versions.
inline constexpr std::uint32_t kMostSubkeysListed = 256;

}  // namespace ravel
