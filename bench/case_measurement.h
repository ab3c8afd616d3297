// One benchmark case, a check on a benchmark machine: its children counted by the rules, on the
// simulated machine, in Wine's trace, in the stubs' log and by the job accounting, its time
// against the replay of those children, and, when an earlier build of the program is given,
// that build's children and its time against this one's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench_machine.h"
#include "check_kind.h"
#include "child_command.h"
#include "expected_children.h"
#include "timed_pairs.h"
#include "wine_trace.h"

namespace ravel::e2e {
class WineMachine;
}

namespace ravel::bench {

// A 64-bit ravelcheck.exe built from an earlier version of the code.
struct EarlierProgram {
  std::string exe;   // its Linux path
  std::string name;  // how the report names it, e.g. a commit
};

// One run of a program with Wine's process trace on, untimed: the trace slows every process.
struct TracedProgramRun {
  TracedRun traced;
  int stubLaunches = 0;  // where.exe and java.exe lines in the launch log
  int exitCode = -1;
  // When the trace does not show exactly one process started from outside and so counts
  // nothing: the first lines of the run's standard error, to tell why.
  std::string unreadableTraceHead;
};

struct EarlierMeasurement {
  std::string name;
  TracedProgramRun run;
  TimedPairs timed;  // first: the earlier build, second: this one
};

struct CaseMeasurement {
  Check check = Check::Jre;
  std::string machine;  // BenchMachine::name
  int runtimes = 0;
  bool cycle = false;
  ExpectedChildren expected;            // from the rules
  std::vector<ChildCommand> simulated;  // the simulated machine's children
  TracedProgramRun run;                 // the children under Wine
  bool sameCommandLines = false;        // traced and simulated, in order
  std::string firstDifference;          // when they are not the same
  TimedPairs timed;                     // first: the program, second: the replay
  std::optional<EarlierMeasurement> earlier;
};

CaseMeasurement MeasureCase(e2e::WineMachine& machine, const BenchMachine& layout, Check check,
                            int pairs, const std::optional<EarlierProgram>& earlier);

}  // namespace ravel::bench
