/*
 * Runs the check once on a simulated machine laid out like the benchmark's, then returns each
 * child that machine recorded, in recorded order, with its program, command line and captured
 * stream.
 */
#include "sim_children.h"

#include "checks/run_check.h"
#include "sim/simulated_machine.h"
#include "system/os_machine.h"

namespace ravel::bench {

std::vector<ChildCommand> SimulatedChildren(Check check, const BenchMachine& layout) {
  sim::SimulatedMachine machine;
  // Under Wine the 64-bit build runs.
  machine.SetProcessIs64Bit(true);
  layout.layOutSimulated(machine);
  OsMachine os(machine);
  Trail trail;
  // Check::Jre maps to a Jre request and every other Check to Jdk, always in NoSilent mode.
  RunCheck(
      os, trail,
      CheckRequest{check == Check::Jre ? CheckType::Jre : CheckType::Jdk, CheckMode::NoSilent});
  std::vector<ChildCommand> children;
  for (const sim::ChildRecord& child : machine.Children()) {
    children.push_back(ChildCommand{child.applicationName, child.commandLine, child.captured});
  }
  return children;
}

}  // namespace ravel::bench
