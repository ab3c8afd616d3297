#include "case_measurement.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <utility>

#include "sim_children.h"
#include "wine_machine.h"

namespace ravel::bench {
namespace {

constexpr char kReplayList[] = "C:\\e2e\\replay.txt";

// A program of the Linux file system as Wine's drive Z: shows it, quoted for a command line.
std::string QuotedWindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + std::filesystem::absolute(unixPath).lexically_normal().string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return "\"" + path + "\"";
}

// A child as the comparison sees it: the system directory's case differs between Wine and the
// simulated machine; nothing else may.
using ChildKey = std::pair<std::string, std::string>;

std::vector<ChildKey> Keys(const std::vector<ChildCommand>& children) {
  std::vector<ChildKey> keys;
  for (const ChildCommand& child : children) {
    keys.emplace_back(Folded(child.application), child.commandLine);
  }
  return keys;
}

std::string Described(const std::vector<ChildKey>& keys) {
  if (keys.empty()) return "none";
  return "[" + keys.front().first + "] " + keys.front().second +
         (keys.size() > 1 ? " and " + std::to_string(keys.size() - 1) + " more" : "");
}

// The children run side by side, so the order of their starts need not be the order in which
// the rules ask about them: the same children, each as often, is what must hold.
void Compare(CaseMeasurement& measured) {
  const std::vector<ChildKey> traced = Keys(measured.run.traced.children);
  const std::vector<ChildKey> simulated = Keys(measured.simulated);
  measured.sameOrder = traced == simulated;
  std::vector<ChildKey> tracedSorted = traced;
  std::vector<ChildKey> simulatedSorted = simulated;
  std::sort(tracedSorted.begin(), tracedSorted.end());
  std::sort(simulatedSorted.begin(), simulatedSorted.end());
  if (tracedSorted != simulatedSorted) {
    std::vector<ChildKey> onlyWine, onlySimulated;
    std::set_difference(tracedSorted.begin(), tracedSorted.end(), simulatedSorted.begin(),
                        simulatedSorted.end(), std::back_inserter(onlyWine));
    std::set_difference(simulatedSorted.begin(), simulatedSorted.end(), tracedSorted.begin(),
                        tracedSorted.end(), std::back_inserter(onlySimulated));
    measured.firstDifference =
        "only under Wine: " + Described(onlyWine) + "; only simulated: " + Described(onlySimulated);
    return;
  }
  measured.sameCommandLines = !measured.run.traced.truncated;
}

// The first lines of a text on one line, for the report.
std::string FirstLines(const std::string& text, int lines) {
  std::string head;
  for (std::size_t at = 0; lines > 0 && at < text.size() && head.size() < 400; ++at) {
    if (text[at] == '\n') {
      if (--lines > 0) head += " / ";
    } else if (text[at] != '\r') {
      head += text[at];
    }
  }
  return head;
}

TracedProgramRun TraceRun(e2e::WineMachine& machine, const BenchMachine& layout,
                          const std::string& exe, Check check) {
  machine.Reset();
  layout.layOutWine(machine);
  machine.SetWineDebug("+pid,+process");
  const e2e::RunResult result = machine.RunWindowsProgram(exe, CheckArguments(check));
  machine.SetWineDebug("");
  TracedProgramRun run;
  run.traced = ReadTrace(result.err);
  run.stubLaunches = static_cast<int>(machine.StubLaunches().size());
  run.exitCode = result.exitCode;
  if (run.traced.roots != 1) run.unreadableTraceHead = FirstLines(result.err, 3);
  return run;
}

std::string ProgramCommand(const std::string& exe, Check check) {
  return QuotedWindowsPath(exe) + " type=" + CheckName(check) + " mode=no-silent";
}

}  // namespace

const std::vector<TimedRun>& CaseMeasurement::Runs(Timed which) const {
  static const std::vector<TimedRun> kNone;
  const auto index = static_cast<std::size_t>(which);
  return index < timed.runs.size() ? timed.runs[index] : kNone;
}

CaseMeasurement MeasureCase(e2e::WineMachine& machine, const BenchMachine& layout, Check check,
                            int rounds, const std::optional<EarlierProgram>& earlier) {
  CaseMeasurement measured;
  measured.check = check;
  measured.machine = layout.name;
  measured.runtimes = layout.runtimes;
  measured.cycle = layout.cycle;
  measured.expected = layout.expected(check);
  measured.simulated = SimulatedChildren(check, layout);

  const std::string exe = machine.BuildDir() + "/ravelcheck.exe";
  if (earlier) {
    measured.earlier =
        EarlierMeasurement{earlier->name, TraceRun(machine, layout, earlier->exe, check)};
  }
  // This build's traced run last: the machine stays laid out for the timed runs as it left it.
  measured.run = TraceRun(machine, layout, exe, check);
  Compare(measured);

  // The replays start exactly the programs, with the command lines, that the program started.
  measured.replay = PlanReplay(measured.run.traced.children, measured.simulated, layout, check);
  machine.AddFile(kReplayList, measured.replay.list);
  const std::string replay = QuotedWindowsPath(machine.BuildDir() + "/bench-tools/replay.exe");
  std::vector<std::string> commands = {ProgramCommand(exe, check),
                                       replay + " side-by-side " + kReplayList,
                                       replay + " " + kReplayList};
  if (earlier) commands.push_back(ProgramCommand(earlier->exe, check));
  measured.timed = TimeRounds(machine, rounds, commands, layout.javaHome);
  return measured;
}

}  // namespace ravel::bench
