/*
 * Drives RunJdkCheck against a SimulatedMachine built from data and checks what each run leaves
 * behind. It checks the children the run started, the views in which it read CurrentVersion of the
 * development-kit key, the one-byte QKJDKPrecheck verdict in the per-user setup key and the
 * machine-wide JAVA_HOME. Each Case pairs a MachineLayout with its expected outcome. RunCase lays
 * the machine out with LayOut, runs the check, condenses the children with Trace and the key opens
 * with KitKeyViews, and compares them with the case. The tests follow the check's passes: the
 * listing of java on the search path, then the registry fallbacks in the 64-bit and 32-bit views,
 * then how the verdict and JAVA_HOME are recorded.
 */
#include "checks/jdk_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "machine_layout.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "quiet_trail.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using namespace banners;
using namespace fixtures;
using sim::OsCall;
using sim::RegistryValue;
using sim::SimulatedMachine;

// --- A machine stated as data ---

// A kit (bin\java.exe and bin\javac.exe) or a runtime alone, on PATH or off it.
Java KitOnPath(std::string home, std::string banner) {
  // Only the kit variants set compiler and only the OnPath variants set onPath; every other Java
  // field keeps its default, so RuntimeOffPath yields a runtime with no javac beside it that the
  // listing cannot find.
  return Java{
      .home = std::move(home), .banner = std::move(banner), .compiler = true, .onPath = true};
}
Java RuntimeOnPath(std::string home, std::string banner) {
  return Java{.home = std::move(home), .banner = std::move(banner), .onPath = true};
}
Java KitOffPath(std::string home, std::string banner) {
  return Java{.home = std::move(home), .banner = std::move(banner), .compiler = true};
}
Java RuntimeOffPath(std::string home, std::string banner) {
  return Java{.home = std::move(home), .banner = std::move(banner)};
}

// The development kit registered as the current version, "1.8" unless given, in one view.
std::vector<Entry> KitRegistered(RegistryView view, const std::string& javaHome,
                                 const std::string& currentVersion = "1.8") {
  // Passing an empty javaHome registers a kit whose home is empty, which one case below uses to
  // show such a kit is never probed.
  return Registered(view, kDevelopmentKitKey, currentVersion, javaHome);
}

// JAVA_HOME as it stands before every run: an expandable value no run could write.
const RegistryValue kPreviousJavaHome =
    RegistryValue::String("%SystemDrive%\\Previous\\jdk", sim::kRegExpandSz);

// Every machine here ends its PATH with the system folders kSystemPath names and holds
// kPreviousJavaHome.
void LayOut(SimulatedMachine& machine, MachineLayout layout) {
  // Overrides whatever systemPath the case's layout held, so every case shares the same tail of
  // PATH.
  layout.systemPath = kSystemPath;
  Build(machine, layout);
  // Written after Build, so it replaces anything the layout put there; every case starts from the
  // same expandable JAVA_HOME in the 64-bit view.
  machine.SetValue(kHklm, k64, kEnvironmentKey, "JAVA_HOME", kPreviousJavaHome);
}

// The children of a run in short: "where", "run <java.exe>" for a runtime started with
// -version, once for all of its probes; any other command line as it stands.
std::vector<std::string> Trace(const SimulatedMachine& machine) {
  // For example, a child with application C:\Rt\bin\java.exe and command line "C:\Rt\bin\java.exe"
  // -version (quoted) becomes "run C:\Rt\bin\java.exe", while the reg add that creates the
  // per-user key keeps its full command line.
  std::vector<std::string> trace;
  for (const sim::ChildRecord& child : machine.Children()) {
    // Only System32's where.exe with exactly "where java" collapses to "where"; any other listing
    // command stays whole, so a change to it shows up as a mismatch.
    if (child.applicationName == "C:\\Windows\\System32\\where.exe" &&
        child.commandLine == "where java") {
      trace.push_back("where");
      continue;
    }
    // The application must appear quoted and be followed by exactly -version; any other invocation
    // of a runtime falls through and is kept verbatim.
    if (child.commandLine == "\"" + child.applicationName + "\" -version") {
      trace.push_back("run " + child.applicationName);
      continue;
    }
    trace.push_back(child.commandLine);
  }
  return trace;
}

// The views in which "CurrentVersion" of the development-kit key was asked for, in order; the
// listings of its subkeys are not counted.
std::vector<int> KitKeyViews(const SimulatedMachine& machine) {
  std::vector<int> views;
  for (const sim::KeyOpenRecord& open : machine.KeyOpens()) {
    // Only opens of the development-kit key itself under HKLM count; its version subkeys, such as
    // kDevelopmentKitKey + "\1.8", are skipped.
    if (open.root != kHklm || open.subKey != kDevelopmentKitKey) continue;
    // Opens whose access lacks the 0x0001 bit, such as the subkey listings the comment above
    // excludes, are skipped.
    if ((open.access & 0x0001u) == 0) continue;
    // 0x0101 is counted as the 64-bit view and bare 0x0001 as the 32-bit view; any other mask
    // carrying 0x0001 yields -1, which no case expects, so an unexpected access fails the
    // comparison.
    views.push_back(open.access == 0x0101u ? 64 : open.access == 0x0001u ? 32 : -1);
  }
  return views;
}

// What the installer finds after a run.
struct JavaHomeAfter {
  // Untouched expects kPreviousJavaHome still in place, Removed expects no value at all, and Set
  // expects a string holding directory; directory stays empty in the first two states.
  enum class State { Untouched, Removed, Set } state;
  std::string directory;
};
const JavaHomeAfter kUntouched{JavaHomeAfter::State::Untouched, ""};
const JavaHomeAfter kRemoved{JavaHomeAfter::State::Removed, ""};
JavaHomeAfter SetTo(std::string directory) {
  return JavaHomeAfter{JavaHomeAfter::State::Set, std::move(directory)};
}

// Turns an expected outcome into what machine.Value must return, so a missing JAVA_HOME and an
// unchanged one compare as different results.
std::optional<RegistryValue> ExpectedJavaHome(const JavaHomeAfter& after) {
  switch (after.state) {
    case JavaHomeAfter::State::Untouched:
      return kPreviousJavaHome;
    case JavaHomeAfter::State::Removed:
      return std::nullopt;
    case JavaHomeAfter::State::Set:
      return RegistryValue::String(after.directory);
  }
  // Reached only for a State outside the three enumerators.
  return std::nullopt;
}

// Builds the QKJDKPrecheck value byte by byte as REG_SZ: Verdict("1") holds the single byte '1'.
std::optional<RegistryValue> Verdict(const std::string& flag) {
  RegistryValue value;
  value.type = sim::kRegSz;
  value.data.assign(flag.begin(), flag.end());  // one byte, no terminator
  return value;
}

// One scenario for RunCase. It holds the layout before LayOut adds its fixed parts, the verdict
// flag, the JAVA_HOME outcome, the condensed children without the final reg add, and the views in
// which the kit key's CurrentVersion was read, in order.
struct Case {
  std::string name;
  MachineLayout machine;
  std::string verdict;  // "1" or "0"
  JavaHomeAfter javaHome;
  std::vector<std::string> trace;
  std::vector<int> kitKeyViews;
};

// Every case gets a fresh machine, so nothing carries over between cases; NoSilent is the default
// because the trailing per-user reg add checked below appears only in that mode.
void RunCase(const Case& c, CheckMode mode = CheckMode::NoSilent) {
  // Several cases run inside one TEST, so each failure is tagged with the case name.
  SCOPED_TRACE(c.name);
  SimulatedMachine machine;
  LayOut(machine, c.machine);
  RunJdkCheck(machine, QuietTrail(), mode);

  std::vector<std::string> trace = Trace(machine);
  // The per-user key does not exist yet on these machines: one reg add creates it.
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "reg add HKCU\\SOFTWARE\\Quillmark\\Setup /reg:64");
  // Removing the common reg add lets each Case list only the children that differ between
  // scenarios.
  trace.pop_back();
  EXPECT_EQ(trace, c.trace);
  EXPECT_EQ(KitKeyViews(machine), c.kitKeyViews);
  EXPECT_EQ(machine.Value(kHkcu, k64, kSetupKey, "QKJDKPrecheck"), Verdict(c.verdict));
  EXPECT_EQ(machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME"), ExpectedJavaHome(c.javaHome));
  // Whatever the verdict, a run must leave nothing under the temp folder, no open streams or keys
  // and no stray commands as the simulator records them.
  EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
  EXPECT_EQ(machine.OpenStreams(), 0u);
  EXPECT_EQ(machine.OpenKeys(), 0u);
  EXPECT_TRUE(machine.StrayCommands().empty());
}

// --- The listing pass ---

TEST(RunJdkCheck, EachKindOnTheSearchPathLeadsToItsOwnAction) {
  // Registered: a 64-bit kit without a compiler and a 32-bit kit with one, so each route ends
  // somewhere different.
  const std::vector<Entry> registered =
      Join(KitRegistered(k64, "C:\\Kit64"), KitRegistered(k32, "C:\\Kit32"));
  // Only the first Java varies: C:\Rt on PATH with the given banner, a kit unless javac is false.
  // The two registered kits stay off PATH, so only the registry leads to them.
  const auto machineWith = [&](const std::string& banner, bool javac = true) {
    return MachineLayout{
        .javas = {javac ? KitOnPath("C:\\Rt", banner) : RuntimeOnPath("C:\\Rt", banner),
                  RuntimeOffPath("C:\\Kit64", Java8Branded(281)),
                  KitOffPath("C:\\Kit32", Java8Branded(281, Vm::Client32))},
        .registry = registered};
  };
  // An open build on PATH with javac settles the result from the listing, so no kit key is read. A
  // branded runtime cross-checks the kit registered for its bitness and reads CurrentVersion only
  // in that view. An unsuitable or compiler-less entry leaves the decision to the fallbacks:
  // 64-bit first, where C:\Kit64 lacks javac and is not run, then 32-bit.
  const std::vector<Case> cases = {
      {"unsuitable: nothing, then the fallbacks (64-bit kit lacks javac, 32-bit taken)",
       machineWith(kOpenJdk8u282x64),
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Rt\\bin\\java.exe", "run C:\\Kit32\\bin\\java.exe"},
       {64, 32}},
      {"Branded32: cross-check in the 32-bit view",
       machineWith(Java8Branded(281, Vm::Client32)),
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Rt\\bin\\java.exe", "run C:\\Kit32\\bin\\java.exe"},
       {32}},
      {"Branded64: cross-check in the 64-bit view, no compiler test there",
       machineWith(Java8Branded(281)),
       "1",
       kRemoved,
       {"where", "run C:\\Rt\\bin\\java.exe", "run C:\\Kit64\\bin\\java.exe"},
       {64}},
      {"OpenBuild32: kit test and update level",
       machineWith(Java8Adopt(282, Vm::Client32)),
       "1",
       SetTo("C:\\Rt"),
       {"where", "run C:\\Rt\\bin\\java.exe"},
       {}},
      {"OpenBuild64: kit test and update level",
       machineWith(Java8Adopt(282)),
       "1",
       SetTo("C:\\Rt"),
       {"where", "run C:\\Rt\\bin\\java.exe"},
       {}},
      {"OpenBuild64 without javac beside it: ignored, the fallbacks decide",
       machineWith(Java8Adopt(282), false),
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Rt\\bin\\java.exe", "run C:\\Kit32\\bin\\java.exe"},
       {64, 32}},
  };
  // Each case builds its own machine in RunCase, so the order of cases does not affect their
  // outcomes.
  for (const Case& c : cases) RunCase(c);
}

TEST(RunJdkCheck, OpenKitsOnThePathCompeteByUpdateLevel) {
  // Both kits are on PATH with javac and nothing is registered, so only the two update levels
  // decide; the listing order is C:\A, then C:\B.
  const auto twoKits = [](int first, int second) {
    return MachineLayout{
        .javas = {KitOnPath("C:\\A", Java8Adopt(first)), KitOnPath("C:\\B", Java8Adopt(second))}};
  };
  // Both listed runtimes run whichever one wins, so all three cases share this trace.
  const std::vector<std::string> trace = {"where", "run C:\\A\\bin\\java.exe",
                                          "run C:\\B\\bin\\java.exe"};
  // With 282 and 282, the first listed, C:\A, is kept, so a later kit replaces the choice only
  // with a strictly higher level.
  const std::vector<Case> cases = {
      {"higher level listed second wins", twoKits(282, 292), "1", SetTo("C:\\B"), trace, {}},
      {"higher level listed first wins", twoKits(292, 282), "1", SetTo("C:\\A"), trace, {}},
      {"equal levels: the first listed wins", twoKits(282, 282), "1", SetTo("C:\\A"), trace, {}},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(RunJdkCheck, OpenKitOnThePathBeatsABrandedRuntimeInEitherOrder) {
  // The same three installations in every case: a branded runtime and an open kit on PATH, and a
  // branded kit off PATH registered in the 64-bit view; only the listing order changes.
  const Java jre = RuntimeOnPath("C:\\Jre", Java8Branded(281));
  const Java adopt = KitOnPath("C:\\Adopt", Java8Adopt(282));
  const Java kit = KitOffPath("C:\\Kit64", Java8Branded(281));
  const std::vector<Entry> registered = KitRegistered(k64, "C:\\Kit64");
  // When the branded runtime is listed first, its cross-check runs the kit, yet the later open kit
  // still overwrites the directory. When the open kit comes first, the branded runtime still runs,
  // but no kit key is read and C:\Kit64 never starts.
  const std::vector<Case> cases = {
      {"branded first: its cross-check succeeds, then the open kit replaces the directory",
       MachineLayout{.javas = {jre, adopt, kit}, .registry = registered},
       "1",
       SetTo("C:\\Adopt"),
       // Every listed runtime starts first, side by side; the registered kit when it is asked for.
       {"where", "run C:\\Jre\\bin\\java.exe", "run C:\\Adopt\\bin\\java.exe",
        "run C:\\Kit64\\bin\\java.exe"},
       {64}},
      {"open kit first: the branded line is ignored once the verdict is 1",
       MachineLayout{.javas = {adopt, jre, kit}, .registry = registered},
       "1",
       SetTo("C:\\Adopt"),
       {"where", "run C:\\Adopt\\bin\\java.exe", "run C:\\Jre\\bin\\java.exe"},
       {}},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(RunJdkCheck, BrandedRuntimeDefersToTheKitRegisteredForItsBitness) {
  const Java jre = RuntimeOnPath("C:\\Jre", Java8Branded(281));
  // A kitKeyViews of {64, 64, 32} reads as the cross-check in the runtime's own view, then the
  // 64-bit and the 32-bit fallbacks, as the commented case below spells out.
  const std::vector<Case> cases = {
      {"registered kit with javac",
       MachineLayout{.javas = {jre, KitOffPath("C:\\Kit", Java8Branded(281))},
                     .registry = KitRegistered(k64, "C:\\Kit")},
       "1",
       SetTo("C:\\Kit"),
       {"where", "run C:\\Jre\\bin\\java.exe", "run C:\\Kit\\bin\\java.exe"},
       {64}},
      {"registered kit without javac: found, JAVA_HOME removed",
       MachineLayout{.javas = {jre, RuntimeOffPath("C:\\Kit", Java8Branded(281))},
                     .registry = KitRegistered(k64, "C:\\Kit")},
       "1",
       kRemoved,
       {"where", "run C:\\Jre\\bin\\java.exe", "run C:\\Kit\\bin\\java.exe"},
       {64}},
      {"no kit registered: nothing probed beyond the runtime",
       MachineLayout{.javas = {jre}},
       "0",
       kUntouched,
       {"where", "run C:\\Jre\\bin\\java.exe"},
       {64, 64, 32}},
      {"registered kit of the other bitness: rejected here, re-tested by the 32-bit fallback",
       MachineLayout{.javas = {jre, KitOffPath("C:\\Kit", Java8Branded(281, Vm::Client32))},
                     .registry = KitRegistered(k64, "C:\\Kit")},
       "1",
       SetTo("C:\\Kit"),
       // cross-check (64-bit expected), 64-bit fallback (same), 32-bit fallback (accepted):
       // three probes of the kit's runtime, which runs once
       {"where", "run C:\\Jre\\bin\\java.exe", "run C:\\Kit\\bin\\java.exe"},
       {64, 64, 32}},
      {"rejected kit is forgotten: the 64-bit fallback, with nothing registered, does not re-test "
       "it",
       MachineLayout{.javas = {RuntimeOnPath("C:\\Jre32", Java8Branded(281, Vm::Client32)),
                               KitOffPath("C:\\Kit", Java8Branded(281))},
                     .registry = KitRegistered(k32, "C:\\Kit")},
       "0",
       kUntouched,
       // cross-check (32-bit expected), 32-bit fallback (same), from one run of the kit's runtime;
       // the 64-bit fallback probes nothing
       {"where", "run C:\\Jre32\\bin\\java.exe", "run C:\\Kit\\bin\\java.exe"},
       {32, 64, 32}},
      {"registered kit with an empty JavaHome is not probed",
       MachineLayout{.javas = {jre}, .registry = KitRegistered(k64, "")},
       "0",
       kUntouched,
       {"where", "run C:\\Jre\\bin\\java.exe"},
       {64, 64, 32}},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(RunJdkCheck, EmptyKitDirectoryNeverRunsJavaAtTheRootOfTheCurrentDrive) {
  // Anyone may create C:\bin; this program runs elevated.
  const MachineLayout layout{
      .javas = {RuntimeOnPath("C:\\Jre", Java8Branded(281)),
                KitOffPath("C:", Java8Branded(281))}};  // C:\bin\java.exe and javac.exe
  // Nothing is registered, so all three CurrentVersion reads find no kit. If an empty home were
  // ever turned into \bin\java.exe, the planted C:\bin\java.exe would appear in the trace.
  RunCase({"planted C:\\bin\\java.exe",
           layout,
           "0",
           kUntouched,
           {"where", "run C:\\Jre\\bin\\java.exe"},
           {64, 64, 32}});
}

// --- The registry fallback passes ---

TEST(RunJdkCheck, FallbacksTakeOnlyBrandedKitsAnd64BitBefore32Bit) {
  // Both kits carry javac and differ only in the bitness their banner reports.
  const Java kit64 = KitOffPath("C:\\Kit64", Java8Branded(281));
  const Java kit32 = KitOffPath("C:\\Kit32", Java8Branded(281, Vm::Client32));
  // With nothing on PATH, the trace after "where" shows what the registry alone led the check to
  // run. The third row shows a 32-bit kit registered only in the 64-bit view is rejected there and
  // then taken by the 32-bit pass, whose own view holds nothing. The 180 and 181 rows mark the
  // lowest accepted update.
  const std::vector<Case> cases = {
      {"both views: the 64-bit kit, the 32-bit view never read",
       MachineLayout{
           .javas = {kit64, kit32},
           .registry = Join(KitRegistered(k64, "C:\\Kit64"), KitRegistered(k32, "C:\\Kit32"))},
       "1",
       SetTo("C:\\Kit64"),
       {"where", "run C:\\Kit64\\bin\\java.exe"},
       {64}},
      {"64-bit kit without javac is not probed; the 32-bit kit is taken",
       MachineLayout{
           .javas = {RuntimeOffPath("C:\\Kit64", Java8Branded(281)), kit32},
           .registry = Join(KitRegistered(k64, "C:\\Kit64"), KitRegistered(k32, "C:\\Kit32"))},
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Kit32\\bin\\java.exe"},
       {64, 32}},
      {"32-bit pass re-tests the directory the 64-bit pass left",
       MachineLayout{.javas = {kit32}, .registry = KitRegistered(k64, "C:\\Kit32")},
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Kit32\\bin\\java.exe"},
       {64, 32}},
      {"32-bit view's own kit replaces what the 64-bit pass left",
       MachineLayout{
           .javas = {KitOffPath("C:\\Open64", Java8Adopt(282)), kit32},
           .registry = Join(KitRegistered(k64, "C:\\Open64"), KitRegistered(k32, "C:\\Kit32"))},
       "1",
       SetTo("C:\\Kit32"),
       {"where", "run C:\\Open64\\bin\\java.exe", "run C:\\Kit32\\bin\\java.exe"},
       {64, 32}},
      {"open kits are never taken from the registry",
       MachineLayout{
           .javas = {KitOffPath("C:\\Open64", Java8Adopt(282)),
                     KitOffPath("C:\\Open32", Java8Adopt(282, Vm::Client32))},
           .registry = Join(KitRegistered(k64, "C:\\Open64"), KitRegistered(k32, "C:\\Open32"))},
       "0",
       kUntouched,
       {"where", "run C:\\Open64\\bin\\java.exe", "run C:\\Open32\\bin\\java.exe"},
       {64, 32}},
      {"update 180 is rejected",
       MachineLayout{.javas = {KitOffPath("C:\\Kit64", Java8Branded(180))},
                     .registry = KitRegistered(k64, "C:\\Kit64")},
       "0",
       kUntouched,
       {"where", "run C:\\Kit64\\bin\\java.exe"},
       {64, 32}},
      {"update 181 is accepted",
       MachineLayout{.javas = {KitOffPath("C:\\Kit64", Java8Branded(181))},
                     .registry = KitRegistered(k64, "C:\\Kit64")},
       "1",
       SetTo("C:\\Kit64"),
       {"where", "run C:\\Kit64\\bin\\java.exe"},
       {64}},
      {"nothing anywhere", MachineLayout{}, "0", kUntouched, {"where"}, {64, 32}},
  };
  for (const Case& c : cases) RunCase(c);
}

// The same boundary on the listing side: at 180 the open kit falls through to both fallbacks,
// while 181 settles from PATH, so no kit key is read.
TEST(RunJdkCheck, OpenKitOnThePathNeedsUpdate181) {
  const std::vector<Case> cases = {
      {"update 180",
       MachineLayout{.javas = {KitOnPath("C:\\A", Java8Adopt(180))}},
       "0",
       kUntouched,
       {"where", "run C:\\A\\bin\\java.exe"},
       {64, 32}},
      {"update 181",
       MachineLayout{.javas = {KitOnPath("C:\\A", Java8Adopt(181))}},
       "1",
       SetTo("C:\\A"),
       {"where", "run C:\\A\\bin\\java.exe"},
       {}},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST(RunJdkCheck, KitSuffixIsMatchedExactly) {
  // The file system does not care, but the kit test does: "\BIN\java.exe" is not removed, and
  // the compiler is then looked for under C:\A\BIN\java.exe\bin.
  const std::vector<Case> cases = {
      {"\\BIN\\ does not qualify",
       // Its bin on PATH, spelled BIN.
       MachineLayout{.javas = {KitOffPath("C:\\A", Java8Adopt(282))},
                     .pathEntries = {"C:\\A\\BIN"}},
       "0",
       kUntouched,
       {"where", "run C:\\A\\BIN\\java.exe"},
       {64, 32}},
      {"\\bin\\ qualifies",
       MachineLayout{.javas = {KitOnPath("C:\\A", Java8Adopt(282))}},
       "1",
       SetTo("C:\\A"),
       {"where", "run C:\\A\\bin\\java.exe"},
       {}},
      // Every occurrence is removed for the compiler test, but the directory kept is the path
      // without its last 13 characters, which holds no compiler: found, JAVA_HOME removed.
      {"suffix also inside the path (a folder named java.exe)",
       MachineLayout{.javas = {RuntimeOnPath("C:\\X\\bin\\java.exe", Java8Adopt(282))},
                     .files = {"C:\\X\\bin\\javac.exe"}},
       "1",
       kRemoved,
       {"where", "run C:\\X\\bin\\java.exe\\bin\\java.exe"},
       {}},
  };
  for (const Case& c : cases) RunCase(c);
}

// --- Recording and JAVA_HOME ---

TEST(RunJdkCheck, SilentModeRecordsNothingPerUserButStillSetsJavaHome) {
  // In silent mode the per-user setup key is never created and no reg add starts, yet JAVA_HOME is
  // still set to the open kit's home.
  SimulatedMachine machine;
  LayOut(machine, MachineLayout{.javas = {KitOnPath("C:\\Adopt", Java8Adopt(282))}});
  RunJdkCheck(machine, QuietTrail(), CheckMode::Silent);
  EXPECT_FALSE(machine.KeyExists(kHkcu, k64, kSetupKey));
  EXPECT_EQ(Trace(machine), (std::vector<std::string>{"where", "run C:\\Adopt\\bin\\java.exe"}));
  EXPECT_EQ(machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME"),
            RegistryValue::String("C:\\Adopt"));
  // No machine-wide setup value in either view.
  EXPECT_FALSE(machine.KeyExists(kHklm, k64, kSetupKey));
  EXPECT_FALSE(machine.KeyExists(kHklm, k32, kSetupKey));
}

TEST(RunJdkCheck, VerdictIsOneByteIntoAnExistingKeyAndZeroLeavesEverythingElseAsItWas) {
  SimulatedMachine machine;
  LayOut(machine, MachineLayout{.javas = {RuntimeOnPath("C:\\Jre", Java8Branded(281))}});
  // The per-user key already exists, so the run needs no reg add and the trace ends at the
  // runtime.
  machine.SetString(kHkcu, k64, kSetupKey, "QKJDKPrecheck", "1");
  // Taken with the old verdict in place, so restoring "1" below must reproduce this snapshot
  // exactly.
  const std::string before = machine.Snapshot();
  RunJdkCheck(machine, QuietTrail(), CheckMode::NoSilent);
  EXPECT_EQ(Trace(machine), (std::vector<std::string>{"where", "run C:\\Jre\\bin\\java.exe"}));
  const auto verdict = machine.Value(kHkcu, k64, kSetupKey, "QKJDKPrecheck");
  // A branded runtime with no kit registered for it yields the single byte '0'.
  EXPECT_EQ(verdict, Verdict("0"));
  // Put the old verdict back: nothing else may differ, JAVA_HOME included.
  machine.SetString(kHkcu, k64, kSetupKey, "QKJDKPrecheck", "1");
  // Equality shows a "0" verdict changes nothing but the verdict: JAVA_HOME keeps
  // kPreviousJavaHome and no other key or value appears.
  EXPECT_EQ(machine.Snapshot(), before);
}

TEST(RunJdkCheck, ListingThatCannotBeTakenFallsBack) {
  SimulatedMachine machine;
  LayOut(machine, MachineLayout{.javas = {KitOnPath("C:\\Adopt", Java8Adopt(282)),
                                          KitOffPath("C:\\Kit", Java8Branded(281))},
                                .registry = KitRegistered(k64, "C:\\Kit")});
  // Fails only the CreateProcess whose detail is the listing's command line; the child is still
  // recorded, with created false.
  machine.SetFaultRule([](OsCall call, std::uint64_t, const std::string& detail) {
    return call == OsCall::CreateProcess && detail == "where java";
  });
  // Silent mode keeps the reg add out of the children, so the trace holds only the failed listing
  // and the kit.
  RunJdkCheck(machine, QuietTrail(), CheckMode::Silent);
  // C:\Adopt is on PATH but never runs because the listing failed; the kit registered in the
  // 64-bit view is reached through the fallback and becomes JAVA_HOME.
  EXPECT_EQ(Trace(machine), (std::vector<std::string>{"where", "run C:\\Kit\\bin\\java.exe"}));
  EXPECT_FALSE(machine.Children()[0].created);
  EXPECT_EQ(machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME"),
            RegistryValue::String("C:\\Kit"));
}

// Pins the exact children, their creation flags and every key open of one realistic run: a branded
// runtime and an open kit on PATH, and a registered branded kit.
TEST(RunJdkCheck, OneRepresentativeRunStartsExactlyTheseChildrenAndOpensExactlyTheseKeys) {
  SimulatedMachine machine;
  LayOut(machine,
         MachineLayout{
             .javas = {RuntimeOnPath("C:\\Program Files\\Java\\jre1.8.0_281", Java8Branded(281)),
                       KitOnPath("C:\\Program Files\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot",
                                 Java8Adopt(282)),
                       KitOffPath("C:\\Program Files\\Java\\jdk1.8.0_281", Java8Branded(281))},
             .registry = KitRegistered(k64, "C:\\Program Files\\Java\\jdk1.8.0_281", "1.8")});
  RunJdkCheck(machine, QuietTrail(), CheckMode::NoSilent);

  const std::string jre = "C:\\Program Files\\Java\\jre1.8.0_281\\bin\\java.exe";
  const std::string kit = "C:\\Program Files\\Java\\jdk1.8.0_281\\bin\\java.exe";
  const std::string adopt = "C:\\Program Files\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot\\bin\\java.exe";
  const std::string system = "C:\\Windows\\System32\\";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {system + "where.exe", "where java"},
      // The listed runtimes start side by side, the registered kit when the check asks for it.
      {jre, "\"" + jre + "\" -version"},
      {adopt, "\"" + adopt + "\" -version"},  // read by the Java 8 probe and the update level
      {kit, "\"" + kit + "\" -version"},
      {system + "reg.exe", "reg add HKCU\\SOFTWARE\\Quillmark\\Setup /reg:64"},
  };
  std::vector<std::pair<std::string, std::string>> started;
  for (const sim::ChildRecord& child : machine.Children()) {
    started.emplace_back(child.applicationName, child.commandLine);
    // Every child, the listing and the reg add included, must use the same creation flags.
    EXPECT_EQ(child.creationFlags, 0x08000020u);
  }
  EXPECT_EQ(started, expected);
  // The kit key and its 1.8 subkey are opened only with 0x0101, the access KitKeyViews counts as
  // the 64-bit view; the per-user setup key is opened twice, and the environment key once with
  // 0x0002, the only open through which JAVA_HOME can change.
  EXPECT_EQ(machine.KeyOpens(), (std::vector<sim::KeyOpenRecord>{
                                    {kHklm, kDevelopmentKitKey, 0x0101},
                                    {kHklm, kDevelopmentKitKey + "\\1.8", 0x0101},
                                    {kHkcu, kSetupKey, 0xF003F},
                                    {kHkcu, kSetupKey, 0xF003F},
                                    {kHklm, kEnvironmentKey, 0x0002},
                                }));
  // The open kit wins although the branded runtime is listed first and its registered kit was run.
  EXPECT_EQ(machine.Value(kHkcu, k64, kSetupKey, "QKJDKPrecheck"), Verdict("1"));
  EXPECT_EQ(machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME"),
            RegistryValue::String("C:\\Program Files\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot"));
}

}  // namespace
}  // namespace ravel
