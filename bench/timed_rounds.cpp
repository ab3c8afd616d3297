#include "timed_rounds.h"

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

TimedRounds TimeRounds(e2e::WineMachine& machine, int rounds,
                       const std::vector<std::string>& commands, const std::string& javaHome) {
  // Each command line's label is its index.
  std::string plan;
  for (std::size_t c = 0; c < commands.size(); ++c) {
    plan += "run\t" + std::to_string(c) + "\t" + commands[c] + "\n";
  }
  plan += ResetLines(javaHome);
  const e2e::RunResult result = machine.RunWindowsProgram(
      machine.BuildDir() + "/bench-tools/stopwatch.exe", {std::to_string(rounds)}, plan);
  TimedRounds timed;
  timed.runs.resize(commands.size());
  std::istringstream in(result.out);
  std::size_t label = 0;
  TimedRun run;
  bool labelsKnown = true;
  while (in >> label >> run.ms >> run.processes >> run.lingering >> run.exitCode >> run.cpuMs >>
         run.machineBusyMs) {
    if (label < timed.runs.size()) {
      timed.runs[label].push_back(run);
    } else {
      labelsKnown = false;
    }
  }
  bool complete = labelsKnown;
  for (const std::vector<TimedRun>& runs : timed.runs) {
    complete = complete && runs.size() == static_cast<std::size_t>(rounds);
  }
  if (result.exitCode != 0 || !complete) {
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
