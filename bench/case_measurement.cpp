#include "case_measurement.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>

#include "sim_children.h"
#include "wine_machine.h"

namespace ravel::bench {
namespace {

constexpr char kReplayList[] = "C:\\e2e\\replay.txt";

bool SameNoCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A program of the Linux file system as Wine's drive Z: shows it, quoted for a command line.
std::string QuotedWindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + std::filesystem::absolute(unixPath).lexically_normal().string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return "\"" + path + "\"";
}

// The system directory's case differs between Wine and the simulated machine; nothing else may.
void Compare(CaseMeasurement& measured) {
  const auto& traced = measured.run.traced.children;
  const auto& simulated = measured.simulated;
  for (std::size_t i = 0; i < std::max(traced.size(), simulated.size()); ++i) {
    if (i >= traced.size() || i >= simulated.size() ||
        traced[i].commandLine != simulated[i].commandLine ||
        !SameNoCase(traced[i].application, simulated[i].application)) {
      measured.firstDifference =
          "child " + std::to_string(i + 1) + ": Wine [" +
          (i < traced.size() ? traced[i].application + "] " + traced[i].commandLine : "none]") +
          " / simulated [" +
          (i < simulated.size() ? simulated[i].application + "] " + simulated[i].commandLine
                                : "none]");
      return;
    }
  }
  measured.sameCommandLines = !measured.run.traced.truncated;
}

const char* StreamName(ChildStream stream) {
  switch (stream) {
    case ChildStream::Output:
      return "out";
    case ChildStream::Error:
      return "err";
    case ChildStream::None:
      break;
  }
  return "none";
}

// The children Wine saw, each with the stream the simulated machine says the program reads:
// the replay's list.
std::string ReplayList(const CaseMeasurement& measured) {
  std::string list;
  const auto& traced = measured.run.traced.children;
  for (std::size_t i = 0; i < traced.size(); ++i) {
    const ChildStream stream =
        i < measured.simulated.size() ? measured.simulated[i].captured : ChildStream::None;
    list += std::string(StreamName(stream)) + "\t" + traced[i].application + "\t" +
            traced[i].commandLine + "\n";
  }
  return list;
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

CaseMeasurement MeasureCase(e2e::WineMachine& machine, const BenchMachine& layout, Check check,
                            int pairs, const std::optional<EarlierProgram>& earlier) {
  CaseMeasurement measured;
  measured.check = check;
  measured.machine = layout.name;
  measured.runtimes = layout.runtimes;
  measured.cycle = layout.cycle;
  measured.expected = layout.expected(check);
  measured.simulated = SimulatedChildren(check, layout);

  const std::string exe = machine.BuildDir() + "/ravelcheck.exe";
  measured.run = TraceRun(machine, layout, exe, check);
  Compare(measured);
  if (earlier) {
    measured.earlier =
        EarlierMeasurement{earlier->name, TraceRun(machine, layout, earlier->exe, check), {}};
  }

  // The replay starts exactly the programs, with the command lines, that the program started.
  machine.AddFile(kReplayList, ReplayList(measured));
  const std::string replay =
      QuotedWindowsPath(machine.BuildDir() + "/bench-tools/replay.exe") + " " + kReplayList;
  measured.timed = TimePairs(machine, pairs, ProgramCommand(exe, check), replay, layout.javaHome);
  if (earlier) {
    measured.earlier->timed = TimePairs(machine, pairs, ProgramCommand(earlier->exe, check),
                                        ProgramCommand(exe, check), layout.javaHome);
  }
  return measured;
}

}  // namespace ravel::bench
