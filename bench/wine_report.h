// The Markdown report of the Wine benchmark: how many children run at once, the children
// counted five ways, this build against an earlier one-by-one build, the program's own cost
// beyond the replay of its children side by side, the times in starts' worth, how they grow with
// the runtimes on the PATH, and whether the goals of running runtimes side by side are met.
#pragma once

#include <ostream>
#include <vector>

#include "case_measurement.h"

namespace ravel::bench {

// With 4 runtimes, this build takes at most this share of the one-by-one build's time.
inline constexpr double kSideBySideShareTarget = 0.5;
// The program's own cost beyond the side-by-side replay of its children, at most.
inline constexpr double kOwnCostTarget = 0.03;

// How many children run at once on the machine measured.
struct AtOnce {
  unsigned long processors = 0;  // as Wine tells a Windows program (GetSystemInfo)
  int replay = 0;                // as replay.exe computed it from them
  int program = 0;               // by the program's own rule (RuntimesAtOnce) from them
};

void WriteReport(std::ostream& out, const std::vector<CaseMeasurement>& cases, int rounds,
                 const AtOnce& atOnce);

// True when this build started exactly the expected children in every case, seen every way,
// and every run of it ended with exit code 0. An earlier build's counts are measured, not
// held to the rules.
bool AllCountsEqual(const std::vector<CaseMeasurement>& cases);

}  // namespace ravel::bench
