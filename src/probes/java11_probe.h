// Is one java.exe a Java 11 runtime of an accepted family, and of which bitness?
#pragma once

#include "common/types.h"
#include "common/version_output.h"

namespace ravel {

// "Java(TM)" on line 2, or "OpenJDK" without "OpenJ9" on line 3, with major version "11".
// An output without line 3 gives Unsuitable.
RuntimeKind ClassifyJava11Runtime(const VersionOutput& output);

}  // namespace ravel
