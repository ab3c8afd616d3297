// The Markdown report of the Wine benchmark: child counts, the program's own overhead as a
// ratio to the replay of its children, how both grow with the runtimes on the PATH, and an
// earlier build against this one on the realistic machine.
#pragma once

#include <ostream>
#include <vector>

#include "case_measurement.h"

namespace ravel::bench {

inline constexpr double kOverheadTarget = 1.05;

void WriteReport(std::ostream& out, const std::vector<CaseMeasurement>& cases, int pairs);

// True when this build started exactly the expected children in every case, seen every way,
// and every run of it ended with exit code 0. An earlier build's counts are measured, not
// held to the rules.
bool AllCountsEqual(const std::vector<CaseMeasurement>& cases);

}  // namespace ravel::bench
