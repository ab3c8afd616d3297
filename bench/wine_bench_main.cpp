// The Wine benchmark (scripts/bench.sh): for machines with 1, 4 and 16 runtimes on the PATH, then
// for the realistic machine, and for type=jre and type=java in mode=no-silent, the children
// ravelcheck.exe starts against the ones it must start, and its wall time against a replay of
// those children side by side as the program starts them and one after another, and, when
// given, against an earlier build of the program, all in the same rounds. Writes a Markdown
// report on standard output and progress on standard error; exits 1 when a count of this build
// differs from the rules.
//
// RAVEL_BENCH_PAIRS (default 5) sets the number of timed rounds per case (a round runs each
// command line once; with two of them it was a pair), RAVEL_BENCH_SIZES (default 1,4,16; 0 for
// none) the cycle machines; RAVEL_BENCH_BEFORE_EXE names an earlier 64-bit ravelcheck.exe by
// its Linux path and RAVEL_BENCH_BEFORE_NAME what the report calls it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_machine.h"
#include "case_measurement.h"
#include "system/child_pool.h"
#include "wine_machine.h"
#include "wine_report.h"

namespace {

using ravel::bench::BenchMachine;
using ravel::bench::Check;

int RoundsWanted() {
  const char* text = std::getenv("RAVEL_BENCH_PAIRS");
  const int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 5;
}

std::vector<int> SizesWanted() {
  const char* text = std::getenv("RAVEL_BENCH_SIZES");
  std::vector<int> sizes;
  std::istringstream in(text != nullptr && *text != '\0' ? text : "1,4,16");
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

// The processors Wine tells a Windows program, and K from them both ways.
ravel::bench::AtOnce MeasureAtOnce(ravel::e2e::WineMachine& machine) {
  const ravel::e2e::RunResult result =
      machine.RunWindowsProgram(machine.BuildDir() + "/bench-tools/replay.exe", {"at-once"});
  ravel::bench::AtOnce atOnce;
  std::istringstream(result.out) >> atOnce.processors >> atOnce.replay;
  atOnce.program =
      static_cast<int>(ravel::RuntimesAtOnce(static_cast<std::uint32_t>(atOnce.processors)));
  return atOnce;
}

}  // namespace

int main() {
  const int rounds = RoundsWanted();
  const std::optional<ravel::bench::EarlierProgram> earlier = EarlierWanted();
  std::vector<BenchMachine> machines;
  for (const int size : SizesWanted()) machines.push_back(ravel::bench::CycleMachine(size));
  // Last: its kits live outside C:\e2e, which Reset empties.
  machines.push_back(ravel::bench::RealisticMachine());

  std::fprintf(stderr, "booting the Wine machine ...\n");
  ravel::e2e::WineMachine& machine = ravel::e2e::WineMachine::Shared();
  const ravel::bench::AtOnce atOnce = MeasureAtOnce(machine);
  std::fprintf(stderr, "%lu processors: K = %d (replay.exe: %d)\n", atOnce.processors,
               atOnce.program, atOnce.replay);
  std::vector<ravel::bench::CaseMeasurement> cases;
  for (const BenchMachine& layout : machines) {
    for (const Check check : {Check::Jre, Check::Jdk}) {
      std::fprintf(stderr, "type=%s on the %s machine, %d runtimes: %d rounds%s ...\n",
                   ravel::bench::CheckName(check).c_str(), layout.name.c_str(), layout.runtimes,
                   rounds, earlier ? ", with the earlier build" : "");
      cases.push_back(ravel::bench::MeasureCase(machine, layout, check, rounds, earlier));
    }
  }
  ravel::bench::WriteReport(std::cout, cases, rounds, atOnce);
  return ravel::bench::AllCountsEqual(cases) ? 0 : 1;
}
