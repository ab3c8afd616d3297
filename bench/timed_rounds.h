// Command lines timed against each other under Wine by the stopwatch.exe of bench/tools, in
// rounds of one run each, their order changing from round to round, each run from the same
// registry state: the program against the replays of its children and an earlier build.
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
  // CPU time the whole machine spent busy during the run, all processors together; -1 unknown.
  double machineBusyMs = -1;
};

struct TimedRounds {
  // By command line, in the order given: round i of command line c is runs[c][i].
  std::vector<std::vector<TimedRun>> runs;
  std::string error;  // what went wrong, when the stopwatch did not answer as planned
};

// Runs the two to four command lines `rounds` times each, one run of each a round, after
// deleting the setup keys and setting machine JAVA_HOME to javaHome (deleting it when empty)
// before every run. The command lines name programs by their Windows paths.
TimedRounds TimeRounds(e2e::WineMachine& machine, int rounds,
                       const std::vector<std::string>& commands, const std::string& javaHome);

// Round i's time of `over` divided by its time of `under`.
std::vector<double> Ratios(const std::vector<TimedRun>& over, const std::vector<TimedRun>& under);

}  // namespace ravel::bench
