#include "sim_children.h"

#include "checks/jdk_check.h"
#include "checks/jre_check.h"
#include "sim/simulated_machine.h"

namespace ravel::bench {

std::vector<ChildCommand> SimulatedChildren(Check check, const BenchMachine& layout) {
  sim::SimulatedMachine machine;
  // Under Wine the 64-bit build runs.
  machine.SetProcessIs64Bit(true);
  layout.layOutSimulated(machine);
  if (check == Check::Jre) {
    Trail trail;
    RunJreCheck(machine, trail, CheckMode::NoSilent);
  } else {
    Trail trail;
    RunJdkCheck(machine, trail, CheckMode::NoSilent);
  }
  std::vector<ChildCommand> children;
  for (const sim::ChildRecord& child : machine.Children()) {
    children.push_back(ChildCommand{child.applicationName, child.commandLine, child.captured});
  }
  return children;
}

}  // namespace ravel::bench
