// What the two command-line arguments ask for, read as ravelcheck.exe has always read them.
#pragma once

#include "common/types.h"

namespace ravel {

enum class CheckType { None, Jre, Jdk };

struct CheckRequest {
  CheckType type = CheckType::None;
  CheckMode mode = CheckMode::Silent;
};

// type=jre|java and mode=silent|no-silent, in either order and any letter case (lower-cased by
// the active code page). Anything else, including a wrong number of arguments, asks for no check.
CheckRequest ParseCommandLine(int argc, const char* const argv[]);

}  // namespace ravel
