/*
 * Turns the benchmark's per-case measurements into a Markdown report, one section at a time. Each
 * Write function prints a heading, a short explanation and a table with one row per
 * CaseMeasurement. Small helpers pull times out of TimedRun lists and reduce them with Median,
 * Ratios and FitLine, so a case's own cost or starts' worth is computed the same way in every
 * section that shows it. WriteReport fixes the order of the sections and clamps K to at least 1
 * before passing it to the sections that divide by it. AllCountsEqual gives one verdict over all
 * cases, using the counts table's "equal" check plus zero exit codes.
 */
#include "wine_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "realistic_layout.h"
#include "statistics.h"

namespace ravel::bench {
namespace {

// Formats one number with a printf format. snprintf cuts any longer output at 63 characters plus
// the terminator rather than writing past the buffer.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Wall times in run order, in the form that Median and MinMax take.
std::vector<double> Times(const std::vector<TimedRun>& runs) {
  std::vector<double> times;
  for (const TimedRun& run : runs) times.push_back(run.ms);
  return times;
}

// Every wall-time column in the report goes through this median rather than a mean, so one slow
// round moves it little.
double MedianMs(const std::vector<TimedRun>& runs) { return Median(Times(runs)); }

// The runs' own CPU times, used only by the own-cost table's last column.
std::vector<double> CpuTimes(const std::vector<TimedRun>& runs) {
  std::vector<double> times;
  for (const TimedRun& run : runs) times.push_back(run.cpuMs);
  return times;
}

// "121" when every run's job saw the same number of processes, else every distinct number.
std::string ProcessCounts(const std::vector<TimedRun>& runs) {
  // std::set both sorts and removes duplicates, so runs that saw 9, 7 and 9 processes give "7,9".
  // No runs at all give "-".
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
    // Keeps the part after the last backslash. When there is no backslash, rfind returns npos and
    // npos + 1 wraps to 0, so the whole name is kept. For example,
    // "C:\windows\system32\conhost.exe" becomes "conhost.exe" before folding.
    const std::string name = Folded(child.application.substr(child.application.rfind('\\') + 1));
    ++counts[name.empty() ? "(no program name)" : name];
  }
  return counts;
}

// "none", or each program the children started with how often, e.g. "5 conhost.exe".
std::string DescendantNames(const TracedRun& traced) {
  // std::map keeps the names sorted, so the list is alphabetical, e.g. "5 conhost.exe, 1 reg.exe".
  const std::map<std::string, int> counts = DescendantCounts(traced);
  std::string text;
  for (const auto& [name, count] : counts) {
    text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
  }
  return text.empty() ? "none" : text;
}

// This build's runs and the replays': the ones whose jobs the rules count.
constexpr Timed kThisBuildsRuns[] = {Timed::Program, Timed::SideBySideReplay,
                                     Timed::OneByOneReplay};

// Holds one case to the rules in every view: the simulated machine's list, the trace's children
// and successful starts, the stubs' launch log, the descendants, and the job's process count in
// every run of the program and both replays. Any mismatch, any empty run list, differing command
// lines or a stopwatch error makes it false.
bool CountsEqual(const CaseMeasurement& c) {
  const int expected = c.expected.Total();
  const TracedRun& traced = c.run.traced;
  if (static_cast<int>(c.simulated.size()) != expected) return false;
  // ReadTrace leaves children empty when the root count is not 1, so both conditions are tested
  // together.
  if (traced.roots != 1 || static_cast<int>(traced.children.size()) != expected) return false;
  if (traced.started != expected || c.run.stubLaunches != c.expected.StubLaunches()) return false;
  // Every case has a listing, so there is always at least one console host.
  const std::map<std::string, int> hosts = {{"conhost.exe", c.expected.ConsoleHosts()}};
  // Map equality also fails on any program other than conhost.exe among the descendants, or on a
  // different conhost.exe count.
  if (DescendantCounts(traced) != hosts) return false;
  for (const Timed which : kThisBuildsRuns) {
    // An empty run list would pass the loop below without a check, so it counts as unequal.
    if (c.Runs(which).empty()) return false;
    for (const TimedRun& run : c.Runs(which)) {
      if (static_cast<int>(run.processes) != c.expected.JobProcesses()) return false;
    }
  }
  return c.sameCommandLines && c.timed.error.empty();
}

// Looks at the traced run and each timed run of this build only. The replays' and the earlier
// build's exit codes are not part of it.
bool ExitCodesZero(const CaseMeasurement& c) {
  if (c.run.exitCode != 0) return false;
  for (const TimedRun& run : c.Runs(Timed::Program)) {
    if (run.exitCode != 0) return false;
  }
  return true;
}

// "type=jre | cycle | 4": the first three cells of a case's row.
std::string CaseCells(const CaseMeasurement& c) {
  return "| type=" + CheckName(c.check) + " | " + c.machine + " | " + std::to_string(c.runtimes);
}

// The prose form of a case, used in the notes under the tables and in the list of cases beyond the
// own-cost goal.
std::string CaseName(const CaseMeasurement& c) {
  return "type=" + CheckName(c.check) + ", " + c.machine + " machine, " +
         std::to_string(c.runtimes) + " runtimes";
}

// Returns "-" for no values. For example, {0.41, 0.52, 0.47} with "%.3f" gives "0.410 - 0.520".
std::string MinMax(const std::vector<double>& values, const char* format) {
  if (values.empty()) return "-";
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return Format(format, *low) + " - " + Format(format, *high);
}

// Per round: the program's time over the side-by-side replay's, less one.
std::vector<double> OwnCosts(const CaseMeasurement& c) {
  // Each program run is paired with the replay run of the same round. A 1030 ms program run
  // against a 1000 ms replay gives 0.03, that is 3 % own cost.
  std::vector<double> costs = Ratios(c.Runs(Timed::Program), c.Runs(Timed::SideBySideReplay));
  for (double& cost : costs) cost -= 1;
  return costs;
}

// The one-by-one replay's median time per child: what one start costs on this machine.
double MsPerStart(const CaseMeasurement& c) {
  // Divides by the expected child count, taken as at least 1 so a case with no children does not
  // divide by zero. For example, 2400 ms for 12 children gives 200 ms per start.
  return MedianMs(c.Runs(Timed::OneByOneReplay)) / std::max(1, c.expected.Total());
}

double StartsWorth(const CaseMeasurement& c, Timed which) {
  const double perStart = MsPerStart(c);
  return perStart > 0 ? MedianMs(c.Runs(which)) / perStart : 0;
}

// The listed runtimes' part of the program's time in starts' worth: its time less one start's
// worth for each wave of the other groups (the listing with what runs beside it, each registered
// runtime and each "reg add").
double ListedStartsWorth(const CaseMeasurement& c, int atOnce) {
  // Ceiling division: the listed runtimes need ceil(listed / K) waves, so 16 listed at K = 8 is 2
  // waves and 5 at K = 4 is also 2. atOnce must be at least 1, which WriteReport ensures.
  const int listedWaves = (c.replay.listed + atOnce - 1) / atOnce;
  return StartsWorth(c, Timed::Program) - (c.replay.Waves(atOnce) - listedWaves);
}

bool AnyEarlier(const std::vector<CaseMeasurement>& cases) {
  return std::any_of(cases.begin(), cases.end(),
                     [](const CaseMeasurement& c) { return c.earlier.has_value(); });
}

// The first case's earlier-build name becomes the column heading for all cases. "earlier" is used
// when no case has one.
std::string EarlierName(const std::vector<CaseMeasurement>& cases) {
  for (const CaseMeasurement& c : cases) {
    if (c.earlier) return c.earlier->name;
  }
  return "earlier";
}

// The two K values come from the same processor count. When they differ, the report marks the
// replay as not comparable.
void WriteAtOnce(std::ostream& out, const AtOnce& atOnce) {
  out << "### Children at once\n\n"
      << "Processors as Wine tells a Windows program (GetSystemInfo): " << atOnce.processors
      << ". K = 2 x processors, at least 4, at most 8: **K = " << atOnce.program
      << "** by the program's own rule (`RuntimesAtOnce`), " << atOnce.replay
      << " as replay.exe computed it"
      << (atOnce.program == atOnce.replay ? "" : " (**they differ**: the replay is not comparable)")
      << ".\n\n";
}

// Prints the table first, then a list of notes per case: the first differing child, a trace
// without exactly one root together with its head, a stopwatch error, and a nonzero exit code.
void WriteCounts(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  out << "### Child processes of this build\n\n"
      << "| check | machine | runtimes | expected (rules) | simulated machine | under Wine "
         "(trace) | same programs and command lines | started by the children (trace) | stub "
         "launches (expected) | job processes, program / side-by-side replay / one-by-one "
         "replay (expected) | equal |\n"
      << "|---|---|---:|---:|---:|---:|---|---|---:|---|---|\n";
  for (const CaseMeasurement& c : cases) {
    out << CaseCells(c) << " | " << c.expected.Total() << " | " << c.simulated.size() << " | "
        << c.run.traced.children.size() << " | "
        << (!c.sameCommandLines ? "NO"
            : c.sameOrder       ? "yes, in the same order"
                                : "yes, in another order")
        << " | " << DescendantNames(c.run.traced) << " | " << c.run.stubLaunches << " ("
        << c.expected.StubLaunches() << ") | " << ProcessCounts(c.Runs(Timed::Program)) << " / "
        << ProcessCounts(c.Runs(Timed::SideBySideReplay)) << " / "
        << ProcessCounts(c.Runs(Timed::OneByOneReplay)) << " (" << c.expected.JobProcesses()
        << ") | " << (CountsEqual(c) ? "yes" : "**NO**") << " |\n";
  }
  out << "\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.firstDifference.empty()) {
      out << "- " << CaseName(c) << ", children differ: " << c.firstDifference << "\n";
    }
    // When this note appears, ReadTrace has left the children empty, so the table's trace column
    // reads 0.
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

void WriteEarlierCounts(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  // The whole section is left out when no case ran an earlier build. Its rows show counts next to
  // this build's, with no equal/unequal verdict.
  if (!AnyEarlier(cases)) return;
  out << "### Child processes of the earlier build\n\n"
      << "From one untimed traced run (Wine's trace and the stubs' launch log, as for this "
         "build) and from the job around each of its timed runs; measured, held to nothing.\n\n"
      << "| check | machine | runtimes | earlier build | children (trace) | started by its "
         "children | stub launches | job processes | this build: rules / trace / stub launches "
         "/ job processes |\n"
      << "|---|---|---:|---|---:|---|---:|---|---|\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.earlier) continue;
    const EarlierMeasurement& e = *c.earlier;
    out << CaseCells(c) << " | " << e.name << " | " << e.run.traced.children.size() << " | "
        << DescendantNames(e.run.traced) << " | " << e.run.stubLaunches << " | "
        << ProcessCounts(c.Runs(Timed::EarlierBuild)) << " | " << c.expected.Total() << " / "
        << c.run.traced.children.size() << " / " << c.run.stubLaunches << " / "
        << ProcessCounts(c.Runs(Timed::Program)) << " |\n";
  }
  out << "\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.earlier) continue;
    if (c.earlier->run.exitCode != 0 || c.earlier->run.traced.roots != 1) {
      out << "- " << CaseName(c) << ": the earlier build's traced run ended with exit code "
          << c.earlier->run.exitCode << ", its trace showing " << c.earlier->run.traced.roots
          << " processes started from outside (1 expected); it began: "
          << c.earlier->run.unreadableTraceHead << "\n";
    }
  }
}

void WriteAgainstEarlier(std::ostream& out, const std::vector<CaseMeasurement>& cases, int rounds) {
  out << "### This build against the earlier build\n\n";
  // Without an earlier build, only a one-line note is printed under the heading.
  if (!AnyEarlier(cases)) {
    out << "No earlier build was given (`RAVEL_BENCH_BEFORE`).\n\n";
    return;
  }
  const std::string name = EarlierName(cases);
  out << "Median of " << rounds << " rounds; the ratio is taken per round. Goal with 4 "
      << "runtimes: at most " << Format("%.2f", kSideBySideShareTarget) << ".\n\n"
      << "| check | machine | runtimes | children | this build, median ms | " << name
      << ", median ms | this / " << name << ", median | min - max |\n"
      << "|---|---|---:|---:|---:|---:|---:|---|\n";
  for (const CaseMeasurement& c : cases) {
    if (!c.earlier) continue;
    // The ratio is taken per round and then its median is used, not the median of one build over
    // the median of the other.
    const std::vector<double> ratios = Ratios(c.Runs(Timed::Program), c.Runs(Timed::EarlierBuild));
    out << CaseCells(c) << " | " << c.expected.Total() << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::Program))) << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::EarlierBuild))) << " | "
        << Format("%.3f", Median(ratios)) << " | " << MinMax(ratios, "%.3f") << " |\n";
  }
  out << "\n";
}

void WriteOwnCost(std::ostream& out, const std::vector<CaseMeasurement>& cases, int rounds) {
  out << "### Own cost: the program beyond the side-by-side replay of its children\n\n"
      << "Program time / side-by-side replay time - 1, per round; median of " << rounds
      << " rounds; goal at most " << Format("%.0f", kOwnCostTarget * 100) << " %. The "
      << "one-by-one replay starts the same children one after another.\n\n"
      << "| check | machine | runtimes | children | program, median ms | side-by-side replay, "
         "median ms | own cost, median | min - max | within goal | one-by-one replay, median "
         "ms | program / one-by-one replay, median | own CPU ms, program / side-by-side replay "
         "|\n"
      << "|---|---|---:|---:|---:|---:|---:|---|---|---:|---:|---|\n";
  for (const CaseMeasurement& c : cases) {
    const std::vector<double> costs = OwnCosts(c);
    std::vector<double> percents;
    // A copy scaled to percent, so the min-max column reads in the same unit as the median column.
    for (const double cost : costs) percents.push_back(cost * 100);
    const double cost = Median(costs);
    // "within goal" compares the median cost itself with kOwnCostTarget. For example, a median of
    // 0.021 prints "+2.1 %" and "yes".
    out << CaseCells(c) << " | " << c.expected.Total() << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::Program))) << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::SideBySideReplay))) << " | "
        << Format("%+.1f %%", cost * 100) << " | " << MinMax(percents, "%+.1f") << " | "
        << (cost <= kOwnCostTarget ? "yes" : "**no**") << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::OneByOneReplay))) << " | "
        << Format("%.3f", Median(Ratios(c.Runs(Timed::Program), c.Runs(Timed::OneByOneReplay))))
        << " | " << Format("%.0f", Median(CpuTimes(c.Runs(Timed::Program)))) << " / "
        << Format("%.0f", Median(CpuTimes(c.Runs(Timed::SideBySideReplay)))) << " |\n";
  }
  out << "\n";
}

// The last column is listed / K, e.g. 16 listed runtimes at K = 8 give 2.0. This is the floor that
// the listed runtimes' part is held against.
void WriteStarts(std::ostream& out, const std::vector<CaseMeasurement>& cases, int atOnce) {
  out << "### Times in starts' worth\n\n"
      << "A start's worth: the one-by-one replay's median divided by its children. Waves at K: "
         "what the stages allow when every start takes as long and K run together at no cost "
         "to each other (the listing with the runtimes beside it, the listed runtimes K at a "
         "time, each registered runtime and `reg add` alone). The listed runtimes' part: the "
         "program's starts' worth less one for each wave that is not theirs, to hold against "
         "n/K.\n\n"
      << "| check | machine | runtimes | ms per start | program | side-by-side replay | "
         "earlier build | waves at K | listed runtimes started side by side | their part of "
         "the program | n/K |\n"
      << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const CaseMeasurement& c : cases) {
    out << CaseCells(c) << " | " << Format("%.0f", MsPerStart(c)) << " | "
        << Format("%.1f", StartsWorth(c, Timed::Program)) << " | "
        << Format("%.1f", StartsWorth(c, Timed::SideBySideReplay)) << " | "
        << (c.earlier ? Format("%.1f", StartsWorth(c, Timed::EarlierBuild)) : "-") << " | "
        << c.replay.Waves(atOnce) << " | " << c.replay.listed << " | "
        << Format("%.1f", ListedStartsWorth(c, atOnce)) << " | "
        << Format("%.1f", static_cast<double>(c.replay.listed) / atOnce) << " |\n";
  }
  out << "\n";
}

// The share of the machine's processors busy during each run, median over the rounds; -1 when
// unknown.
double BusyShare(const std::vector<TimedRun>& runs, unsigned long processors) {
  std::vector<double> shares;
  for (const TimedRun& run : runs) {
    if (run.machineBusyMs < 0 || run.ms <= 0 || processors == 0) return -1;
    shares.push_back(run.machineBusyMs / (run.ms * static_cast<double>(processors)));
  }
  return shares.empty() ? -1 : Median(shares);
}

// -1 from BusyShare prints as "-".
std::string Percent(double share) { return share < 0 ? "-" : Format("%.0f %%", share * 100); }

void WriteBusy(std::ostream& out, const std::vector<CaseMeasurement>& cases,
               unsigned long processors) {
  out << "### How busy the machine was\n\n"
      << "CPU time the whole machine spent busy during a run (GetSystemTimes before and after it: "
         "every process, Wine's server and anything else on the machine included), as a share of "
         "the run's wall time x "
      << processors
      << " processors; median of the rounds. The CPU floor: the one-by-one replay's busy CPU "
         "time spread evenly over the processors, the least wall time in which the same work "
         "could run side by side.\n\n"
      << "| check | machine | runtimes | this build | side-by-side replay | one-by-one replay | "
         "earlier build | busy CPU ms per child, one-by-one replay | CPU floor ms | side-by-side "
         "replay, median ms |\n"
      << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const CaseMeasurement& c : cases) {
    std::vector<double> busy;
    for (const TimedRun& run : c.Runs(Timed::OneByOneReplay)) busy.push_back(run.machineBusyMs);
    // The median busy time of the one-by-one replays. Divided by the children it gives the
    // per-child column; divided by the processors, taken as at least 1, it gives the CPU floor.
    const double oneByOneBusy = Median(busy);
    out << CaseCells(c) << " | " << Percent(BusyShare(c.Runs(Timed::Program), processors)) << " | "
        << Percent(BusyShare(c.Runs(Timed::SideBySideReplay), processors)) << " | "
        << Percent(BusyShare(c.Runs(Timed::OneByOneReplay), processors)) << " | "
        << (c.earlier ? Percent(BusyShare(c.Runs(Timed::EarlierBuild), processors)) : "-") << " | "
        << Format("%.0f", oneByOneBusy / std::max(1, c.expected.Total())) << " | "
        << Format("%.0f", oneByOneBusy / static_cast<double>(std::max(1ul, processors))) << " | "
        << Format("%.0f", MedianMs(c.Runs(Timed::SideBySideReplay))) << " |\n";
  }
  out << "\n";
}

// Returns the first case on a cycle machine with the given check and runtime count, or nullptr
// when there is none. The goals look only at cycle cases.
const CaseMeasurement* CycleCase(const std::vector<CaseMeasurement>& cases, Check check,
                                 int runtimes) {
  for (const CaseMeasurement& c : cases) {
    if (c.cycle && c.check == check && c.runtimes == runtimes) return &c;
  }
  return nullptr;
}

// Reports three goals in order: 4 runtimes against the earlier build, 16 runtimes against 16/K
// starts, and own cost over all cases.
void WriteGoals(std::ostream& out, const std::vector<CaseMeasurement>& cases, int atOnce) {
  out << "### Goals\n\n";
  for (const Check check : {Check::Jre, Check::Jdk}) {
    const CaseMeasurement* c = CycleCase(cases, check, 4);
    out << "- type=" << CheckName(check) << ", 4 runtimes, at most "
        << Format("%.2f", kSideBySideShareTarget) << " of the earlier build's time: ";
    if (c == nullptr || !c->earlier) {
      out << "not measured\n";
      continue;
    }
    const double ratio = Median(Ratios(c->Runs(Timed::Program), c->Runs(Timed::EarlierBuild)));
    out << Format("%.3f", ratio) << ", "
        << (ratio <= kSideBySideShareTarget ? "met" : "**not met**") << "\n";
  }
  for (const Check check : {Check::Jre, Check::Jdk}) {
    const CaseMeasurement* c = CycleCase(cases, check, 16);
    out << "- type=" << CheckName(check)
        << ", 16 runtimes, close to 16/K = " << Format("%.1f", 16.0 / atOnce) << " starts' worth: ";
    if (c == nullptr) {
      out << "not measured\n";
      continue;
    }
    out << "the listed runtimes' part " << Format("%.1f", ListedStartsWorth(*c, atOnce))
        << " starts' worth (" << Format("%.2f", ListedStartsWorth(*c, atOnce) * atOnce / 16.0)
        << " x 16/K); the whole program " << Format("%.1f", StartsWorth(*c, Timed::Program))
        << ", the side-by-side replay " << Format("%.1f", StartsWorth(*c, Timed::SideBySideReplay))
        << ", the stages' floor " << c->replay.Waves(atOnce) << "\n";
  }
  int within = 0;
  std::string misses;
  // Every case counts here, cycle or not. Each case beyond the goal is listed by name together
  // with its cost.
  for (const CaseMeasurement& c : cases) {
    const double cost = Median(OwnCosts(c));
    if (cost <= kOwnCostTarget) {
      ++within;
    } else {
      misses += (misses.empty() ? "" : "; ") + CaseName(c) + " " + Format("%+.1f %%", cost * 100);
    }
  }
  out << "- own cost at most " << Format("%.0f", kOwnCostTarget * 100) << " %: " << within << " of "
      << cases.size() << " cases" << (misses.empty() ? "" : "; beyond it: " + misses) << "\n\n";
}

void WriteGrowth(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  // The section is left out entirely when no case ran on a cycle machine.
  if (std::none_of(cases.begin(), cases.end(), [](const CaseMeasurement& c) { return c.cycle; })) {
    return;
  }
  out << "### Growth with the number of runtimes\n\n"
      << "Least-squares lines through the medians of each check on the cycle machines: time = "
         "intercept + slope x children.\n\n"
      << "| check | program: intercept ms, slope ms/child | side-by-side replay | one-by-one "
         "replay | earlier build |\n"
      << "|---|---|---|---|---|\n";
  for (const Check check : {Check::Jre, Check::Jdk}) {
    std::vector<double> children;
    // Medians are kept per kind of run. A kind missing from any case of the check ends up shorter
    // than children and prints "-", because FitLine needs one median per child count.
    std::map<Timed, std::vector<double>> medians;
    for (const CaseMeasurement& c : cases) {
      if (c.check != check || !c.cycle) continue;
      children.push_back(c.expected.Total());
      for (const Timed which :
           {Timed::Program, Timed::SideBySideReplay, Timed::OneByOneReplay, Timed::EarlierBuild}) {
        if (!c.Runs(which).empty()) medians[which].push_back(MedianMs(c.Runs(which)));
      }
    }
    // A line needs at least two points, so a check with fewer cycle cases gets no row.
    if (children.size() < 2) continue;
    out << "| type=" << CheckName(check);
    for (const Timed which :
         {Timed::Program, Timed::SideBySideReplay, Timed::OneByOneReplay, Timed::EarlierBuild}) {
      if (medians[which].size() != children.size()) {
        out << " | -";
        continue;
      }
      const Line line = FitLine(children, medians[which]);
      out << " | " << Format("%.0f", line.intercept) << ", " << Format("%.1f", line.slope);
    }
    out << " |\n";
  }
  out << "\n";
}

std::string RunList(const std::vector<TimedRun>& runs) {
  std::string text;
  // Each run's ms is rounded to whole numbers and the values are joined with single spaces, in
  // round order.
  for (const TimedRun& run : runs) text += (text.empty() ? "" : " ") + Format("%.0f", run.ms);
  return text;
}

// The largest lingering count over the runs, or 0 when there are no runs.
unsigned long MostLingering(const std::vector<TimedRun>& runs) {
  unsigned long most = 0;
  for (const TimedRun& run : runs) most = std::max(most, run.lingering);
  return most;
}

void WriteRawRuns(std::ostream& out, const std::vector<CaseMeasurement>& cases) {
  out << "### Every timed run\n\n"
      << "Milliseconds in round order (the order within a round changes from round to round); "
         "lingering: the most processes of the run's job still running when the run's own "
         "process ended.\n\n"
      << "| check | machine | runtimes | what | ms | lingering |\n"
      << "|---|---|---:|---|---|---:|\n";
  for (const CaseMeasurement& c : cases) {
    const std::vector<std::pair<Timed, std::string>> rows = {
        {Timed::Program, "this build"},
        {Timed::SideBySideReplay, "side-by-side replay"},
        {Timed::OneByOneReplay, "one-by-one replay"},
        {Timed::EarlierBuild, c.earlier ? c.earlier->name : ""}};
    for (const auto& [which, what] : rows) {
      // Rows whose run list is empty are left out.
      if (c.Runs(which).empty()) continue;
      out << CaseCells(c) << " | " << what << " | " << RunList(c.Runs(which)) << " | "
          << MostLingering(c.Runs(which)) << " |\n";
    }
  }
  out << "\n";
}

void WriteRealistic(std::ostream& out) {
  out << "### The realistic machine\n\n";
  for (const std::string& line : RealisticDescription()) out << "- " << line << "\n";
  out << "\n";
}

}  // namespace

// Fails on the first case that breaks either check. An empty case list gives true.
bool AllCountsEqual(const std::vector<CaseMeasurement>& cases) {
  for (const CaseMeasurement& c : cases) {
    if (!CountsEqual(c) || !ExitCodesZero(c)) return false;
  }
  return true;
}

void WriteReport(std::ostream& out, const std::vector<CaseMeasurement>& cases, int rounds,
                 const AtOnce& atOnce) {
  // AtOnce.program defaults to 0, and WriteGoals and WriteStarts divide by K, so it is clamped to
  // at least 1.
  const int k = std::max(atOnce.program, 1);
  WriteAtOnce(out, atOnce);
  WriteGoals(out, cases, k);
  WriteAgainstEarlier(out, cases, rounds);
  WriteOwnCost(out, cases, rounds);
  WriteStarts(out, cases, k);
  WriteBusy(out, cases, atOnce.processors);
  WriteCounts(out, cases);
  WriteEarlierCounts(out, cases);
  WriteGrowth(out, cases);
  WriteRealistic(out);
  WriteRawRuns(out, cases);
}

}  // namespace ravel::bench
