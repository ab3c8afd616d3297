// Hands a probe the lines of an output, as the program receives them from a runtime: written
// with CR LF, read in text mode and numbered.
#pragma once

#include <ostream>
#include <string>

#include "common/types.h"
#include "common/version_output.h"
#include "sim/simulated_machine.h"

namespace ravel {

inline const std::string kJavaExe = "C:\\Program Files\\Java\\jdk\\bin\\java.exe";

// Failure messages name the kind by its number, as callers compare it.
inline void PrintTo(RuntimeKind kind, std::ostream* out) { *out << static_cast<int>(kind); }

inline VersionOutput OutputOf(const std::string& stderrText) {
  return NumberVersionOutput(sim::WithCrLf(stderrText));
}

template <typename Probe>
auto ProbeOn(Probe probe, const std::string& stderrText) {
  return probe(OutputOf(stderrText));
}

}  // namespace ravel
