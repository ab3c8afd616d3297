// How many children a check must start on a benchmark machine, counted from the checks' rules by
// hand rather than by running the checks' code: the yardstick for the counts seen under Wine.
#pragma once

#include <vector>

#include "bench_layout.h"
#include "check_kind.h"

namespace ravel::bench {

struct ExpectedChildren {
  int listings = 0;  // "where java"
  int runtimes = 0;  // "-version" runs: one per distinct java.exe the check asks about
  int regAdds = 0;   // "reg add" of a setup key that the run finds missing

  int Total() const { return listings + runtimes + regAdds; }
  // The children that leave a line in the stubs' launch log (where.exe and java.exe).
  int StubLaunches() const { return listings + runtimes; }
  // Every child is a console program started without a window, for which Wine starts a
  // console host (conhost.exe) of its own; nothing else runs besides the children.
  int ConsoleHosts() const { return Total(); }
  // Processes a job around the run sees under Wine: the program, and per child the child and
  // its console host.
  int JobProcesses() const { return 1 + Total() + ConsoleHosts(); }
};

// On a machine laid out by LayOut, with no setup key, no JavaSoft key and neither JRE_HOME nor
// JAVA_HOME, mode=no-silent.
ExpectedChildren ExpectedFor(Check check, const std::vector<Installation>& layout);

// On the realistic machine (realistic_layout.h), mode=no-silent.
ExpectedChildren ExpectedOnRealisticMachine(Check check);

}  // namespace ravel::bench
