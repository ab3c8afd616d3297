// Reading the explain tool's JSON report back in the tests, with nlohmann/json.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravel::json_reading {

// Members keep their order, so that the tests can assert on it.
using Json = nlohmann::ordered_json;

// The document; throws when the text is not strict JSON. The library already rejects trailing
// commas, comments, bare control bytes, invalid UTF-8 and text after the document; a member name
// given twice in one object is rejected here, since the library would keep only the last value.
inline Json Parse(const std::string& text) {
  std::vector<std::set<std::string>> names;  // one entry per open object
  return Json::parse(text, [&names](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        names.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        names.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!names.back().insert(parsed.get<std::string>()).second) {
          throw std::runtime_error("member name given twice: " + parsed.get<std::string>());
        }
        break;
      default:
        break;
    }
    return true;
  });
}

// A JSON string as the machine's bytes: the report writes each byte as the code point of the same
// number. Throws on anything but a string, and on a code point above U+00FF.
inline std::string Text(const Json& value) {
  const std::string& utf8 = value.get_ref<const std::string&>();
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      bytes += static_cast<char>(((lead & 0x03) << 6) | (utf8[++i] & 0x3F));
    } else {
      throw std::runtime_error("not a code point up to U+00FF in \"" + utf8 + "\"");
    }
  }
  return bytes;
}

}  // namespace ravel::json_reading
