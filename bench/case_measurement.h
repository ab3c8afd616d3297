// One benchmark case, a check on a benchmark machine: its children counted by the rules, on the
// simulated machine, in Wine's trace, in the stubs' log and by the job accounting, and its time
// against the replay of those children side by side and one after another, and, when an
// earlier build of the program is given, that build's children and its time, all timed in the
// same rounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench_machine.h"
#include "check_kind.h"
#include "child_command.h"
#include "expected_children.h"
#include "replay_list.h"
#include "timed_rounds.h"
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
};

// The command lines timed in each round, by their index in TimedRounds::runs.
enum class Timed {
  Program,           // this build
  SideBySideReplay,  // replay.exe side-by-side
  OneByOneReplay,    // replay.exe, one child after another
  EarlierBuild,      // only when an earlier build is given
};

struct CaseMeasurement {
  Check check = Check::Jre;
  std::string machine;  // BenchMachine::name
  int runtimes = 0;
  bool cycle = false;
  ExpectedChildren expected;            // from the rules
  std::vector<ChildCommand> simulated;  // the simulated machine's children
  TracedProgramRun run;                 // the children under Wine
  bool sameCommandLines = false;        // traced and simulated, as multisets
  bool sameOrder = false;               // and in the same order too
  std::string firstDifference;          // when they are not the same
  ReplayPlan replay;                    // what the replays start, and when
  TimedRounds timed;                    // by Timed
  std::optional<EarlierMeasurement> earlier;

  // The runs of one command line; empty when it was not timed.
  const std::vector<TimedRun>& Runs(Timed which) const;
};

CaseMeasurement MeasureCase(e2e::WineMachine& machine, const BenchMachine& layout, Check check,
                            int rounds, const std::optional<EarlierProgram>& earlier);

}  // namespace ravel::bench
