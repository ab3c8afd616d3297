// The children a check starts on the simulated machine laid out like the benchmark's Wine
// machine: the exact programs and command lines that the run under Wine must show, each as
// often (their starts may come in another order there: the runtimes run side by side), each
// with the stream the program reads from it.
#pragma once

#include <vector>

#include "bench_machine.h"
#include "check_kind.h"
#include "child_command.h"

namespace ravel::bench {

std::vector<ChildCommand> SimulatedChildren(Check check, const BenchMachine& layout);

}  // namespace ravel::bench
