// Is one java.exe a Java 8 runtime at update 181 or later, of an accepted family, and of which
// bitness?
#pragma once

#include "common/types.h"
#include "common/version_output.h"

namespace ravel {

// "Java(TM)" on line 2, or "AdoptOpenJDK" on line 3, with a 1.8.0 build at update 181 or later.
// An output without line 3 gives Unsuitable.
RuntimeKind ClassifyJava8Runtime(const VersionOutput& output);

}  // namespace ravel
