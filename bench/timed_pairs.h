// Two command lines timed against each other under Wine by the stopwatch.exe of bench/tools,
// alternately, each run from the same registry state: the program against the replay of its
// children, or an earlier build of the program against this one.
#pragma once

#include <string>
#include <vector>

namespace ravel::e2e {
class WineMachine;
}

namespace ravel::bench {

struct TimedRun {
  double ms = 0;
  unsigned long processes = 0;  // as the job around the run counted them
  unsigned long lingering = 0;  // of which still running when the run's own process ended
  unsigned long exitCode = 0;
  double cpuMs = 0;  // of the run's own process, its children not included
};

struct TimedPairs {
  std::vector<TimedRun> first;  // pair i: first[i] and second[i], of the command lines in order
  std::vector<TimedRun> second;
  std::string error;  // what went wrong, when the stopwatch did not answer as planned
};

// Runs both command lines `pairs` times each, alternating which goes first, after deleting the
// setup keys and setting machine JAVA_HOME to javaHome (deleting it when empty) before every
// run. The command lines name programs by their Windows paths.
TimedPairs TimePairs(e2e::WineMachine& machine, int pairs, const std::string& firstCommand,
                     const std::string& secondCommand, const std::string& javaHome);

// Pair i's time of `over` divided by its time of `under`.
std::vector<double> Ratios(const std::vector<TimedRun>& over, const std::vector<TimedRun>& under);

}  // namespace ravel::bench
