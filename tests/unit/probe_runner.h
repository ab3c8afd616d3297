// Hands a probe the lines of an output, as the program receives them from a runtime: written
// with CR LF, read in text mode and numbered.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// What a probe must answer for one output.
template <typename Answer>
struct ProbeCase {
  const char* name;
  std::string output;
  Answer expected;
};

// The probe on each output of the table, against the answer expected.
template <typename Probe, typename Answer>
void ExpectAnswers(Probe probe, const std::vector<ProbeCase<Answer>>& cases) {
  for (const ProbeCase<Answer>& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProbeOn(probe, c.output), c.expected);
  }
}

}  // namespace ravel
