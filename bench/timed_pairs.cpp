#include "timed_pairs.h"

#include <cstddef>
#include <sstream>

#include "wine_machine.h"

namespace ravel::bench {
namespace {

// Every run starts as the first run on a fresh machine: no setup key in any of its three
// places, so each one is created by a "reg add" child, and JAVA_HOME as the machine had it
// before a JDK check pointed it elsewhere.
std::string ResetLines(const std::string& javaHome) {
  const std::string setupParent = "SOFTWARE\\Quillmark";
  const std::string javaHomeLine =
      javaHome.empty()
          ? "delete\tHKLM\t64\t" + e2e::kEnvironmentKey + "\tJAVA_HOME\n"
          : "set\tHKLM\t64\t" + e2e::kEnvironmentKey + "\tJAVA_HOME\t" + javaHome + "\n";
  return "purge\tHKCU\t64\t" + setupParent + "\n" + "purge\tHKLM\t64\t" + setupParent + "\n" +
         "purge\tHKLM\t32\t" + setupParent + "\n" + javaHomeLine;
}

}  // namespace

TimedPairs TimePairs(e2e::WineMachine& machine, int pairs, const std::string& firstCommand,
                     const std::string& secondCommand, const std::string& javaHome) {
  const std::string plan = "run\tfirst\t" + firstCommand + "\nrun\tsecond\t" + secondCommand +
                           "\n" + ResetLines(javaHome);
  const e2e::RunResult result = machine.RunWindowsProgram(
      machine.BuildDir() + "/bench-tools/stopwatch.exe", {std::to_string(pairs)}, plan);
  TimedPairs timed;
  std::istringstream in(result.out);
  std::string label;
  TimedRun run;
  while (in >> label >> run.ms >> run.processes >> run.lingering >> run.exitCode >> run.cpuMs) {
    (label == "first" ? timed.first : timed.second).push_back(run);
  }
  if (result.exitCode != 0 || timed.first.size() != static_cast<std::size_t>(pairs) ||
      timed.second.size() != static_cast<std::size_t>(pairs)) {
    timed.error =
        "stopwatch.exe exit " + std::to_string(result.exitCode) + ": " + result.out + result.err;
  }
  return timed;
}

std::vector<double> Ratios(const std::vector<TimedRun>& over, const std::vector<TimedRun>& under) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < over.size() && i < under.size(); ++i) {
    if (under[i].ms > 0) ratios.push_back(over[i].ms / under[i].ms);
  }
  return ratios;
}

}  // namespace ravel::bench
