// The list that bench/tools/replay.exe starts: the children Wine saw this build start, each with
// the stream the simulated machine says the program reads from it, and when the side-by-side
// replay may start it, as the program may: the listing alongside the runtimes of JRE_HOME and
// JAVA_HOME (type=jre), the listed runtimes once those have ended, and every other child (a
// registered runtime, a "reg add") alone, once everything above it has ended.
#pragma once

#include <string>
#include <vector>

#include "bench_machine.h"
#include "check_kind.h"
#include "child_command.h"

namespace ravel::bench {

// Lower-case program path, for comparing paths as Windows does.
std::string Folded(const std::string& text);

struct ReplayPlan {
  std::string list;         // replay.exe's, a child a line
  std::vector<int> groups;  // how many children each "after" line opens a group of, in order
  int listed = 0;           // of them the listed runtimes, started side by side after the listing

  // How many starts' worth of time the list takes when every start takes as long, at most
  // atOnce run together at no cost to each other, and each group starts when the one before it
  // has ended.
  int Waves(int atOnce) const;
};

ReplayPlan PlanReplay(const std::vector<ChildCommand>& traced,
                      const std::vector<ChildCommand>& simulated, const BenchMachine& layout,
                      Check check);

}  // namespace ravel::bench
