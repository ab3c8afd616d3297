// The update number of one java.exe's build, e.g. 281 for Java 8 update 281.
#pragma once

#include <cstdint>

#include "common/version_output.h"

namespace ravel {

// Read from line 2; 0 when there is none.
std::int32_t ReadUpdateLevel(const VersionOutput& output);

}  // namespace ravel
