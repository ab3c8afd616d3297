#include "wine_report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "realistic_layout.h"
#include "statistics.h"

namespace ravel::bench {
namespace {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::vector<double> Times(const std::vector<TimedRun>& runs) {
  std::vector<double> times;
  for (const TimedRun& run : runs) times.push_back(run.ms);
  return times;
}

std::vector<double> CpuTimes(const std::vector<TimedRun>& runs) {
  std::vector<double> times;
  for (const TimedRun& run : runs) times.push_back(run.cpuMs);
  return times;
}

// "121" when every run's job saw the same number of processes, else every distinct number.
std::string ProcessCounts(const std::vector<TimedRun>& runs) {
  std::set<unsigned long> counts;
  for (const TimedRun& run : runs) counts.insert(run.processes);
  std::string text;
  for (unsigned long count : counts) text += (text.empty() ? "" : ",") + std::to_string(count);
  return text.empty() ? "-" : text;
}

// How often the children started each program, by lower-case file name.
std::map<std::string, int> DescendantCounts(const TracedRun& traced) {
  std::map<std::string, int> counts;
  for (const ChildCommand& child : traced.descendants) {
    std::string name = child.application.substr(child.application.find_last_of('\\') + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ++counts[name.empty() ? "(no program name)" : name];
  }
  return counts;
}

// "none", or each program the children started with how often, e.g. "5 conhost.exe".
std::string DescendantNames(const TracedRun& traced) {
  const std::map<std::string, int> counts = DescendantCounts(traced);
  std::string text;
  for (const auto& [name, count] : counts) {
    text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
  }
  return text.empty() ? "none" : text;
}

bool CountsEqual(const CaseMeasurement& c) {
  const int expected = c.expected.Total();
  const TracedRun& traced = c.run.traced;
  if (static_cast<int>(c.simulated.size()) != expected) return false;
  if (traced.roots != 1 || static_cast<int>(traced.children.size()) != expected) return false;
  if (traced.started != expected || c.run.stubLaunches != c.expected.StubLaunches()) return false;
  // Every case has a listing, so there is always at least one console host.
  const std::map<std::string, int> hosts = {{"conhost.exe", c.expected.ConsoleHosts()}};
  if (DescendantCounts(traced) != hosts) return false;
  for (const auto* runs : {&c.timed.first, &c.timed.second}) {
    for (const TimedRun& run : *runs) {
      if (static_cast<int>(run.processes) != c.expected.JobProcesses()) return false;
    }
  }
  return c.sameCommandLines && c.timed.error.empty();
}

bool ExitCodesZero(const CaseMeasurement& c) {
  if (c.run.exitCode != 0) return false;
  for (const TimedRun& run : c.timed.first) {
    if (run.exitCode != 0) return false;
  }
  return true;
}

// "type=jre | cycle | 4": the first three cells of a case's row.
std::string CaseCells(const CaseMeasurement& c) {
  return "| type=" + CheckName(c.check) + " | " + c.machine + " | " + std::to_string(c.runtimes);
}

std::string CaseName(const CaseMeasurement& c) {
  return "type=" + CheckName(c.check) + ", " + c.machine + " machine, " +
         std::to_string(c.runtimes) + " runtimes";
}

void WriteCounts(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  out << "### Child processes\n\n"
      << "| check | machine | runtimes | expected (rules) | simulated machine | under Wine "
         "(trace) | same programs and command lines | started by the children (trace) | stub "
         "launches (expected) | job processes, program / replay (expected) | equal |\n"
      << "|---|---|---:|---:|---:|---:|---|---|---:|---|---|\n";
  for (const CaseMeasurement& c : cases) {
    out << CaseCells(c) << " | " << c.expected.Total() << " | " << c.simulated.size() << " | "
        << c.run.traced.children.size() << " | " << (c.sameCommandLines ? "yes" : "NO") << " | "
        << DescendantNames(c.run.traced) << " | " << c.run.stubLaunches << " ("
        << c.expected.StubLaunches() << ") | " << ProcessCounts(c.timed.first) << " / "
        << ProcessCounts(c.timed.second) << " (" << c.expected.JobProcesses() << ") | "
        << (CountsEqual(c) ? "yes" : "**NO**") << " |\n";
  }
  out << "\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.firstDifference.empty()) {
      out << "- " << CaseName(c) << ", first difference: " << c.firstDifference << "\n";
    }
    if (c.run.traced.roots != 1) {
      out << "- " << CaseName(c) << ": the trace shows " << c.run.traced.roots
          << " processes started from outside, not 1; it began: " << c.run.unreadableTraceHead
          << "\n";
    }
    if (!c.timed.error.empty()) out << "- stopwatch: " << c.timed.error << "\n";
    if (!ExitCodesZero(c)) {
      out << "- " << CaseName(c) << ": a run ended with an exit code other than 0\n";
    }
  }
}

void WriteOverhead(std::ostream& out, const std::vector<CaseMeasurement>& cases, int pairs) {
  out << "### Own overhead: wall time of the program / wall time of the replay of its children\n\n"
      << "Median of " << pairs << " alternating pairs; target at most "
      << Format("%.2f", kOverheadTarget) << ".\n\n"
      << "| check | machine | runtimes | children | ratio, median | ratio, min - max | within "
         "target | program, median ms | replay, median ms | difference, median ms | replay ms "
         "per child | own CPU ms, program / replay |\n"
      << "|---|---|---:|---:|---:|---|---|---:|---:|---:|---:|---|\n";
  for (const CaseMeasurement& c : cases) {
    const std::vector<double> ratios = Ratios(c.timed.first, c.timed.second);
    double low = ratios.empty() ? 0 : ratios[0];
    double high = low;
    for (double ratio : ratios) {
      low = std::min(low, ratio);
      high = std::max(high, ratio);
    }
    std::vector<double> differences;
    for (std::size_t i = 0; i < c.timed.first.size() && i < c.timed.second.size(); ++i) {
      differences.push_back(c.timed.first[i].ms - c.timed.second[i].ms);
    }
    const double ratio = Median(ratios);
    const double replay = Median(Times(c.timed.second));
    out << CaseCells(c) << " | " << c.expected.Total() << " | " << Format("%.3f", ratio) << " | "
        << Format("%.3f", low) << " - " << Format("%.3f", high) << " | "
        << (ratio <= kOverheadTarget ? "yes" : "**no**") << " | "
        << Format("%.0f", Median(Times(c.timed.first))) << " | " << Format("%.0f", replay) << " | "
        << Format("%+.0f", Median(differences)) << " | "
        << Format("%.0f", replay / std::max(1, c.expected.Total())) << " | "
        << Format("%.0f", Median(CpuTimes(c.timed.first))) << " / "
        << Format("%.0f", Median(CpuTimes(c.timed.second))) << " |\n";
  }
  out << "\n";
}

void WriteGrowth(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  if (std::none_of(cases.begin(), cases.end(), [](const CaseMeasurement& c) { return c.cycle; })) {
    return;
  }
  out << "### Growth with the number of runtimes\n\n"
      << "Least-squares lines through the medians of each check on the cycle machines: time = "
         "intercept + slope x children.\n\n"
      << "| check | program: intercept ms, slope ms/child | replay: intercept ms, slope ms/child "
         "| difference: intercept ms, slope ms/child |\n"
      << "|---|---|---|---|\n";
  for (const Check check : {Check::Jre, Check::Jdk}) {
    std::vector<double> children, program, replay, difference;
    for (const CaseMeasurement& c : cases) {
      if (c.check != check || !c.cycle) continue;
      children.push_back(c.expected.Total());
      program.push_back(Median(Times(c.timed.first)));
      replay.push_back(Median(Times(c.timed.second)));
      difference.push_back(program.back() - replay.back());
    }
    if (children.size() < 2) continue;
    const Line p = FitLine(children, program);
    const Line r = FitLine(children, replay);
    const Line d = FitLine(children, difference);
    out << "| type=" << CheckName(check) << " | " << Format("%.0f", p.intercept) << ", "
        << Format("%.1f", p.slope) << " | " << Format("%.0f", r.intercept) << ", "
        << Format("%.1f", r.slope) << " | " << Format("%+.0f", d.intercept) << ", "
        << Format("%+.2f", d.slope) << " |\n";
  }
  out << "\n";
}

std::string RunList(const std::vector<TimedRun>& runs) {
  std::string text;
  for (const TimedRun& run : runs) text += (text.empty() ? "" : " ") + Format("%.0f", run.ms);
  return text;
}

unsigned long MostLingering(const std::vector<TimedRun>& runs) {
  unsigned long most = 0;
  for (const TimedRun& run : runs) most = std::max(most, run.lingering);
  return most;
}

void WriteRawRuns(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  out << "### Every timed run\n\n"
      << "Milliseconds in pair order (pairs alternate which runs first); lingering: the most "
         "processes of the run's job still running when the run's own process ended.\n\n"
      << "| check | machine | runtimes | first / second | first ms | second ms | lingering, "
         "first / second |\n"
      << "|---|---|---:|---|---|---|---|\n";
  for (const CaseMeasurement& c : cases) {
    const std::vector<std::pair<std::string, const TimedPairs*>> rows = {
        {"program / replay", &c.timed},
        {c.earlier ? c.earlier->name + " / this build" : "",
         c.earlier ? &c.earlier->timed : nullptr}};
    for (const auto& [what, timed] : rows) {
      if (timed == nullptr) continue;
      out << CaseCells(c) << " | " << what << " | " << RunList(timed->first) << " | "
          << RunList(timed->second) << " | " << MostLingering(timed->first) << " / "
          << MostLingering(timed->second) << " |\n";
    }
  }
  out << "\n";
}

std::string MinMax(const std::vector<double>& values) {
  if (values.empty()) return "-";
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return Format("%.3f", *low) + " - " + Format("%.3f", *high);
}

void WriteEarlier(std::ostream& out, const std::vector<CaseMeasurement>& cases, int pairs) {
  out << "### The realistic machine: an earlier build against this one\n\n";
  for (const std::string& line : RealisticDescription()) out << "- " << line << "\n";
  out << "\n";
  if (std::none_of(cases.begin(), cases.end(),
                   [](const CaseMeasurement& c) { return c.earlier.has_value(); })) {
    out << "No earlier build was given (`RAVEL_BENCH_BEFORE`); this build's counts and times "
           "on the machine are in the tables above.\n\n";
    return;
  }
  out << "The earlier build's children from one untimed traced run (Wine's trace and the stubs' "
         "launch log, as for this build) and from the job around each of its timed runs; this "
         "build's as counted above. Times: median of "
      << pairs << " alternating pairs of the two builds.\n\n"
      << "| check | machine | runtimes | earlier build | children, earlier (trace) | started by "
         "its children | stub launches, earlier | job processes, earlier | children, this build "
         "(rules / trace) | stub launches, this build | job processes, this build | earlier, "
         "median ms | this build, median ms | this / earlier, median | min - max |\n"
      << "|---|---|---:|---|---:|---|---:|---|---|---:|---|---:|---:|---:|---|\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.earlier) continue;
    const EarlierMeasurement& e = *c.earlier;
    const std::vector<double> ratios = Ratios(e.timed.second, e.timed.first);
    out << CaseCells(c) << " | " << e.name << " | " << e.run.traced.children.size() << " | "
        << DescendantNames(e.run.traced) << " | " << e.run.stubLaunches << " | "
        << ProcessCounts(e.timed.first) << " | " << c.expected.Total() << " / "
        << c.run.traced.children.size() << " | " << c.run.stubLaunches << " | "
        << ProcessCounts(e.timed.second) << " | " << Format("%.0f", Median(Times(e.timed.first)))
        << " | " << Format("%.0f", Median(Times(e.timed.second))) << " | "
        << Format("%.3f", Median(ratios)) << " | " << MinMax(ratios) << " |\n";
  }
  out << "\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.earlier) continue;
    if (!c.earlier->timed.error.empty()) out << "- stopwatch: " << c.earlier->timed.error << "\n";
    if (c.earlier->run.exitCode != 0 || c.earlier->run.traced.roots != 1) {
      out << "- " << CaseName(c) << ": the earlier build's traced run ended with exit code "
          << c.earlier->run.exitCode << ", its trace showing " << c.earlier->run.traced.roots
          << " processes started from outside (1 expected); it began: "
          << c.earlier->run.unreadableTraceHead << "\n";
    }
  }
}

}  // namespace

bool AllCountsEqual(const std::vector<CaseMeasurement>& cases) {
  for (const CaseMeasurement& c : cases) {
    if (!CountsEqual(c) || !ExitCodesZero(c)) return false;
  }
  return true;
}

void WriteReport(std::ostream& out, const std::vector<CaseMeasurement>& cases, int pairs) {
  WriteCounts(out, cases);
  WriteOverhead(out, cases, pairs);
  WriteGrowth(out, cases);
  WriteEarlier(out, cases, pairs);
  WriteRawRuns(out, cases);
}

}  // namespace ravel::bench
