#include "bench_machine.h"

#include <vector>

#include "bench_layout.h"
#include "realistic_layout.h"

namespace ravel::bench {

BenchMachine CycleMachine(int runtimes) {
  const std::vector<Installation> layout = BenchLayout(runtimes);
  BenchMachine machine;
  machine.name = "cycle";
  machine.runtimes = runtimes;
  machine.cycle = true;
  machine.layOutWine = [layout](e2e::WineMachine& wine) { LayOut(wine, layout); };
  machine.layOutSimulated = [layout](sim::SimulatedMachine& sim) { LayOut(sim, layout); };
  machine.expected = [layout](Check check) { return ExpectedFor(check, layout); };
  return machine;
}

BenchMachine RealisticMachine() {
  BenchMachine machine;
  machine.name = "realistic";
  machine.runtimes = 2;
  machine.javaHome = kRealisticJava11Home;
  machine.layOutWine = [](e2e::WineMachine& wine) { LayOutRealistic(wine); };
  machine.layOutSimulated = [](sim::SimulatedMachine& sim) { LayOutRealistic(sim); };
  machine.expected = [](Check check) { return ExpectedOnRealisticMachine(check); };
  return machine;
}

}  // namespace ravel::bench
