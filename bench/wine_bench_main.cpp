// The Wine benchmark (scripts/bench.sh): for machines with 1, 4, 16 and 32 runtimes on the PATH,
// then for the realistic machine, and for type=jre and type=java in mode=no-silent, the children
// ravelcheck.exe starts against the ones it must start, and its wall time against a replay of
// those children. On the realistic machine an earlier build of the program, when given, is
// traced and timed against this one. Writes a Markdown report on standard output and progress on
// standard error; exits 1 when a count of this build differs from the rules.
//
// RAVEL_BENCH_PAIRS (default 5) sets the number of timed pairs per case, RAVEL_BENCH_SIZES
// (default 1,4,16,32; 0 for none) the cycle machines; RAVEL_BENCH_BEFORE_EXE names an earlier
// 64-bit ravelcheck.exe by its Linux path and RAVEL_BENCH_BEFORE_NAME what the report calls it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_machine.h"
#include "case_measurement.h"
#include "wine_machine.h"
#include "wine_report.h"

namespace {

using ravel::bench::BenchMachine;
using ravel::bench::Check;

int PairsWanted() {
  const char* text = std::getenv("RAVEL_BENCH_PAIRS");
  const int pairs = text != nullptr ? std::atoi(text) : 0;
  return pairs > 0 ? pairs : 5;
}

std::vector<int> SizesWanted() {
  const char* text = std::getenv("RAVEL_BENCH_SIZES");
  std::vector<int> sizes;
  std::istringstream in(text != nullptr && *text != '\0' ? text : "1,4,16,32");
  std::string size;
  while (std::getline(in, size, ',')) {
    if (std::atoi(size.c_str()) > 0) sizes.push_back(std::atoi(size.c_str()));
  }
  return sizes;
}

std::optional<ravel::bench::EarlierProgram> EarlierWanted() {
  const char* exe = std::getenv("RAVEL_BENCH_BEFORE_EXE");
  if (exe == nullptr || *exe == '\0') return std::nullopt;
  const char* name = std::getenv("RAVEL_BENCH_BEFORE_NAME");
  return ravel::bench::EarlierProgram{exe, name != nullptr && *name != '\0' ? name : "earlier"};
}

}  // namespace

int main() {
  const int pairs = PairsWanted();
  const std::optional<ravel::bench::EarlierProgram> earlier = EarlierWanted();
  std::vector<BenchMachine> machines;
  for (const int size : SizesWanted()) machines.push_back(ravel::bench::CycleMachine(size));
  // Last: its kits live outside C:\e2e, which Reset empties.
  machines.push_back(ravel::bench::RealisticMachine());

  std::fprintf(stderr, "booting the Wine machine ...\n");
  ravel::e2e::WineMachine& machine = ravel::e2e::WineMachine::Shared();
  std::vector<ravel::bench::CaseMeasurement> cases;
  for (const BenchMachine& layout : machines) {
    for (const Check check : {Check::Jre, Check::Jdk}) {
      std::fprintf(stderr, "type=%s on the %s machine, %d runtimes: %d pairs%s ...\n",
                   ravel::bench::CheckName(check).c_str(), layout.name.c_str(), layout.runtimes,
                   pairs, layout.cycle || !earlier ? "" : ", and against the earlier build");
      cases.push_back(ravel::bench::MeasureCase(machine, layout, check, pairs,
                                                layout.cycle ? std::nullopt : earlier));
    }
  }
  ravel::bench::WriteReport(std::cout, cases, pairs);
  return ravel::bench::AllCountsEqual(cases) ? 0 : 1;
}
