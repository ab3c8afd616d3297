/*
 * Builds the two BenchMachine descriptions the benchmark measures: a cycle machine of a given size
 * and the fixed realistic machine. Each description carries lambdas that lay the machine out under
 * Wine or on the simulated machine, and one that gives the expected children per check.
 */
#include "bench_machine.h"

#include <vector>

#include "bench_layout.h"
#include "realistic_layout.h"

namespace ravel::bench {
namespace {

constexpr char kJavaExe[] = "\\bin\\java.exe";

}  // namespace

BenchMachine CycleMachine(int runtimes) {
  const std::vector<Installation> layout = BenchLayout(runtimes);
  BenchMachine machine;
  machine.name = "cycle";
  machine.runtimes = runtimes;
  machine.cycle = true;
  for (const Installation& java : layout) machine.listedJavaExes.push_back(java.home + kJavaExe);
  // Each lambda captures its own copy of the layout, so every later call uses the same
  // installations.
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
  // Listed in PATH order, Java 11 first.
  machine.listedJavaExes = {kRealisticJava11Home + kJavaExe, kRealisticJava8Home + kJavaExe};
  // Only JAVA_HOME is set on this machine, so there is one environment runtime.
  machine.environmentJavaExes = {kRealisticJava11Home + kJavaExe};
  machine.layOutWine = [](e2e::WineMachine& wine) { LayOutRealistic(wine); };
  machine.layOutSimulated = [](sim::SimulatedMachine& sim) { LayOutRealistic(sim); };
  machine.expected = [](Check check) { return ExpectedOnRealisticMachine(check); };
  return machine;
}

}  // namespace ravel::bench
