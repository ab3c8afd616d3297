// The short version text of a Java 11 runtime (the part after the major number, e.g. "0.10"),
// and which of two such texts is newer.
#pragma once

#include <string>

#include "common/version_output.h"

namespace ravel {

// Read from line 2: "0.0" when the build has no minor part; "" when the output has no line 2.
std::string ReadVersionString(const VersionOutput& output);

// Compares the first two numbers of each text; returns a copy of the newer, `a` on a tie.
std::string NewerVersion(const std::string& a, const std::string& b);

}  // namespace ravel
