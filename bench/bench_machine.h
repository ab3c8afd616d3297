// A machine the Wine benchmark measures: how to lay it out under Wine and on the simulated
// machine, the JAVA_HOME every run starts from, the runtimes each source names, and the children
// the rules say each check must start on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "check_kind.h"
#include "expected_children.h"

namespace ravel::e2e {
class WineMachine;
}
namespace ravel::sim {
class SimulatedMachine;
}

namespace ravel::bench {

struct BenchMachine {
  std::string name;      // as the report names it: "cycle" or "realistic"
  int runtimes = 0;      // distinct java.exe installed, all of them on the PATH
  bool cycle = false;    // one of the growing machines whose times the report fits a line to
  std::string javaHome;  // machine JAVA_HOME before every run; empty for none
  // Every java.exe on the PATH, in order: what "where java" lists.
  std::vector<std::string> listedJavaExes;
  // The java.exe of JRE_HOME and JAVA_HOME, which type=jre starts alongside the listing.
  std::vector<std::string> environmentJavaExes;
  std::function<void(e2e::WineMachine&)> layOutWine;  // on a machine just Reset
  std::function<void(sim::SimulatedMachine&)> layOutSimulated;
  std::function<ExpectedChildren(Check)> expected;
};

// `runtimes` installations of the four-kind cycle (bench_layout.h).
BenchMachine CycleMachine(int runtimes);

// The realistic machine (realistic_layout.h).
BenchMachine RealisticMachine();

}  // namespace ravel::bench
