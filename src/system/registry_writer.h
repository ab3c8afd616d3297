// Every registry write the program makes: string values set under one key, or one value
// deleted. Each call opens the key, does its work and closes the key again; whether a value was
// written is not reported, only whether the key opened.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "system/os.h"

namespace ravel {

// One REG_SZ value: byteCount bytes of text are stored, never more than the text and its
// terminator.
struct StringValue {
  std::string name;
  std::string text;
  std::uint32_t byteCount = 0;
};

// A verdict flag: the character "1" or "0" alone, without its terminator.
StringValue VerdictFlag(const std::string& name, bool found);
// The bytes the value stores: byteCount bytes of the text and its terminator, at most all of them.
std::string StoredBytes(const StringValue& value);
// A location: the text and its terminator.
StringValue LocationValue(const std::string& name, const std::string& text);

// Opens the key with the access and sets the values in order. False, with nothing written,
// when the key cannot be opened.
bool SetStringValues(Os& os, RegRoot root, const std::string& subKey, std::uint32_t access,
                     std::span<const StringValue> values);

// Opens the key with the access and deletes the value; a value that is not there is just as
// removed. False when the key cannot be opened.
bool DeleteValue(Os& os, RegRoot root, const std::string& subKey, std::uint32_t access,
                 const std::string& valueName);

}  // namespace ravel
