// Texts from the machine are bytes in its ANSI code page, not UTF-8. The JSON report gives each
// byte above 127 as the code point of the same number (\u0080 to \u00FF), so the output is
// always valid JSON and a tool can take every byte back exactly; for Latin-1 texts it is also the
// right character.
#pragma once

#include <string>
#include <string_view>

namespace ravel::explain {

// The bytes as UTF-8 with one code point per byte, U+0000 to U+00FF: the form the JSON library
// takes texts in.
std::string BytesAsUtf8(std::string_view bytes);

}  // namespace ravel::explain
