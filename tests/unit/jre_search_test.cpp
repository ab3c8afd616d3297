/*
 * Runs SearchJreCandidates against a table of simulated machines and checks both what it finds and
 * what it costs. Each case builds a fresh machine from a layout, runs the search through a
 * SimulatedCheck whose trail is a ProbeCounter, and compares the resulting JreSearchState flags,
 * locations and per-kind best versions with the expected Outcome. The same case also checks how
 * many classifications and version reads the trail saw, and how many runtimes were started. It
 * checks that the listing ran exactly once and that no temporary files, streams or registry keys
 * are left behind. Smaller tests cover a failing listing, an overlong listing line, how
 * ListedRuntimeHome cuts an executable path, and which registry key ReadRegisteredJavaHome reads.
 */
#include "checks/jre_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "checks/registration.h"
#include "checks/runtime_home.h"
#include "jre_fixtures.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "quiet_trail.h"
#include "sim/java_banners.h"

namespace ravel {
namespace {

using namespace fixtures;
using namespace jre_fixtures;
using namespace banners;
using sim::SimulatedMachine;

// What discovery leaves behind, and what it cost.
struct Outcome {
  // Expected verdict flags per width; in the table they rise for accepted open builds and for
  // environment results, while branded entries raise the brandedFound flags instead.
  bool verdict64 = false;
  bool verdict32 = false;
  bool brandedFound64 = false;
  bool brandedFound32 = false;
  // Expected location texts; an empty string means no location was recorded, which is what TextOf
  // gives for a fresh state.
  std::string location64;
  std::string location32;
  // Best versions of Branded32, Branded64, OpenBuild32, OpenBuild64.
  std::array<std::string, 4> best{"0", "0", "0", "0"};
  // Number of Probed callbacks, counted once per classification even when one started runtime
  // answers several of them.
  int classifyProbes = 0;
  // Number of VersionRead callbacks; branded entries that defer to the registry read none.
  int versionProbes = 0;
  // Runtimes started; when not given, one per classification (every runtime probed once).
  std::optional<int> starts;
};

// Counts what the probes were asked, however many runtimes were started for it.
class ProbeCounter final : public Trail {
 public:
  // Every classification is counted alike, whatever the probe, path or kind; all other Trail
  // callbacks keep the base behaviour.
  void Probed(RuntimeProbe, std::string_view, RuntimeKind) override { ++classified; }
  void VersionRead(std::string_view, std::string_view) override { ++versionsRead; }
  int classified = 0;
  int versionsRead = 0;
};

// Gathers the four best versions in the same order as Outcome::best, so that one comparison covers
// every kind.
std::array<std::string, 4> BestVersions(const JreSearchState& state) {
  return {state.bestBranded32, state.bestBranded64, state.bestOpenBuild32, state.bestOpenBuild64};
}

// The layout lists JRE_HOME, JAVA_HOME, the runtimes on the machine, and then the registry
// entries. Expected fields left unnamed keep their defaults: false flags, empty locations, "0" for
// every best version and zero probes.
struct DiscoveryCase {
  const char* name;
  MachineLayout machine;
  Outcome expected;
};

// kA, kB and kC are homes reached through the listing; kElsewhere is reached only through the
// registry, and kJreHome only through the environment.
const std::string kA = "C:\\Java\\a";
const std::string kB = "C:\\Java\\b";
const std::string kC = "C:\\Java\\c";
const std::string kElsewhere = "D:\\Registered\\jre-11";
const std::string kJreHome = "C:\\Env\\jre";

// Listing order matters, because equal or "0" versions are settled by which entry comes first. For
// "branded 32 defers to the registered JavaHome", kA is classified, then the registered kElsewhere
// is classified; that makes two probes and two starts, with no version read and best left at "0".
// Cases that give starts expect fewer starts than classifications when one runtime answers more
// than one probe, as in the branded JRE_HOME case: three classifications and two starts.
const std::vector<DiscoveryCase> kCases = {
    {"nothing on the search path", {}, {.classifyProbes = 0}},
    {"Java 8 and Java 17 cost one classification each",
     {{}, {}, {Listed(kA, kBranded8u281x64), Listed(kB, kOpenJdk17x64)}},
     {.classifyProbes = 2}},
    {"OpenJ9 and 32-bit OpenJ9 are passed over",
     {{}, {}, {Listed(kA, kAdopt11OpenJ9), Listed(kB, Java11OpenJ9(32))}},
     {.classifyProbes = 2}},
    {"open 64: 11.0.8 then 11.0.10, the newer wins",
     {{}, {}, {Listed(kA, Java11Adopt("11.0.8+10")), Listed(kB, Java11Adopt("11.0.10+9"))}},
     {.verdict64 = true,
      .location64 = kB,
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"open 64: 11.0.10 then 11.0.8, the newer stays",
     {{}, {}, {Listed(kA, Java11Adopt("11.0.10+9")), Listed(kB, Java11Adopt("11.0.8+10"))}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"open 64: equal versions keep the first listed",
     {{}, {}, {Listed(kA, Java11Adopt("11.0.9+11")), Listed(kB, Java11Adopt("11.0.9+11"))}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.9"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"open 64: different texts that NewerVersion ranks equal: the later candidate wins",
     {{}, {}, {Listed(kA, Java11Adopt("11.0.9+11")), Listed(kB, Java11Adopt("11.0.9.1+1"))}},
     {.verdict64 = true,
      .location64 = kB,
      .best = {"0", "0", "0", "0.9.1"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"open 64 whose version text is \"0\" sets its flag and leaves the location",
     {{}, {}, {Listed(kA, Java11Adopt("11.0+5"))}},
     {.verdict64 = true, .classifyProbes = 1, .versionProbes = 1}},
    {"a \"0\" entry then 11.0.2: the second is taken",
     {{}, {}, {Listed(kA, Java11Adopt("11.0+5")), Listed(kB, Java11Adopt("11.0.2+9"))}},
     {.verdict64 = true,
      .location64 = kB,
      .best = {"0", "0", "0", "0.2"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"a first release 11+28 reads 0.0 and is taken",
     {{}, {}, {Listed(kA, Java11Adopt("11+28"))}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.0"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"open 32 and open 64 are weighed apart",
     {{},
      {},
      {Listed(kA, Java11Adopt("11.0.8+10", Vm::Client32)), Listed(kB, Java11Adopt("11.0.4+11"))}},
     {.verdict64 = true,
      .verdict32 = true,
      .location64 = kB,
      .location32 = kA,
      .best = {"0", "0", "0.8", "0.4"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"open 64 kit with a jre folder is recorded by that folder",
     {{},
      {},
      {Java{.home = kA,
            .banner = kAdopt11x64,
            .compiler = true,
            .nestedRuntime = true,
            .onPath = true}}},
     {.verdict64 = true,
      .location64 = kA + "\\jre",
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"open 64 kit without a jre folder is recorded by its own directory",
     {{}, {}, {Java{.home = kA, .banner = kAdopt11x64, .compiler = true, .onPath = true}}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"open 64 runtime with a jre folder but no compiler keeps its own directory",
     {{}, {}, {Java{.home = kA, .banner = kAdopt11x64, .nestedRuntime = true, .onPath = true}}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"branded 32 defers to the registered JavaHome of the 32-bit view, once it has run it",
     {{},
      {},
      {Listed(kA, kBranded11x86), Java{kElsewhere, kBranded11x86}},
      Registered(k32, kRuntimeKey, "11", kElsewhere)},
     {.brandedFound32 = true, .location32 = kElsewhere, .classifyProbes = 2, .versionProbes = 0}},
    {"branded 32 whose registered JavaHome is not there gives nothing",
     {{}, {}, {Listed(kA, kBranded11x86)}, Registered(k32, kRuntimeKey, "11", kElsewhere)},
     {.classifyProbes = 2, .versionProbes = 0}},
    {"branded 32 whose registered JavaHome is a 64-bit runtime gives nothing",
     {{},
      {},
      {Listed(kA, kBranded11x86), Java{kElsewhere, kBranded11x64}},
      Registered(k32, kRuntimeKey, "11", kElsewhere)},
     {.classifyProbes = 2, .versionProbes = 0}},
    {"branded 32 whose registered version has no JavaHome gives nothing and runs nothing more",
     {{}, {}, {Listed(kA, kBranded11x86)}, Registered(k32, kRuntimeKey, "11", std::nullopt)},
     {.classifyProbes = 1, .versionProbes = 0}},
    {"branded 32 with nothing registered is weighed as an open build",
     {{}, {}, {Listed(kA, kBranded11x86)}},
     {.brandedFound32 = true,
      .location32 = kA,
      .best = {"0.2", "0", "0", "0"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"branded 32 ignores a registration in the 64-bit view",
     {{}, {}, {Listed(kA, kBranded11x86)}, Registered(k64, kRuntimeKey, "11", kElsewhere)},
     {.brandedFound32 = true,
      .location32 = kA,
      .best = {"0.2", "0", "0", "0"},
      .classifyProbes = 1,
      .versionProbes = 1}},
    {"two branded 32 with nothing registered: the newer wins",
     {{},
      {},
      {Listed(kA, Java11Branded("11.0.2+9-LTS", Vm::Client32)),
       Listed(kB, Java11Branded("11.0.12+8-LTS", Vm::Client32))}},
     {.brandedFound32 = true,
      .location32 = kB,
      .best = {"0.12", "0", "0", "0"},
      .classifyProbes = 2,
      .versionProbes = 2}},
    {"branded 64 defers to the kit key when no runtime key is registered",
     {{},
      {},
      {Listed(kA, kBranded11x64),
       Java{.home = kElsewhere, .banner = kBranded11x64, .compiler = true}},
      Registered(k64, kJavaSoftKitKey, "11.0.2", kElsewhere)},
     {.brandedFound64 = true, .location64 = kElsewhere, .classifyProbes = 2}},
    {"the runtime key hides the kit key when its home serves",
     {{},
      {},
      {Listed(kA, kBranded11x64), Java{"D:\\runtime", kBranded11x64},
       Java{.home = kElsewhere, .banner = kBranded11x64, .compiler = true}},
      Join(Registered(k64, kRuntimeKey, "11", "D:\\runtime"),
           Registered(k64, kJavaSoftKitKey, "11.0.2", kElsewhere))},
     {.brandedFound64 = true, .location64 = "D:\\runtime", .classifyProbes = 2}},
    {"a runtime key whose home is missing no longer hides the kit key",
     {{},
      {},
      {Listed(kA, kBranded11x64),
       Java{.home = kElsewhere, .banner = kBranded11x64, .compiler = true}},
      Join(Registered(k64, kRuntimeKey, "11", "D:\\runtime"),
           Registered(k64, kJavaSoftKitKey, "11.0.2", kElsewhere))},
     {.brandedFound64 = true,
      .location64 = kElsewhere,
      .classifyProbes = 3,
      .versionProbes = 1,
      .starts = 3}},
    {"branded 32 then open 32: the open build replaces the location",
     {{},
      {},
      {Listed(kA, kBranded11x86), Listed(kB, Java11Adopt("11.0.10+9", Vm::Client32)),
       Java{kElsewhere, kBranded11x86}},
      Registered(k32, kRuntimeKey, "11", kElsewhere)},
     {.verdict32 = true,
      .brandedFound32 = true,
      .location32 = kB,
      .best = {"0", "0", "0.10", "0"},
      .classifyProbes = 3,
      .versionProbes = 1}},
    {"open 32 then branded 32: the branded entry is passed over",
     {{},
      {},
      {Listed(kA, Java11Adopt("11.0.10+9", Vm::Client32)), Listed(kB, kBranded11x86)},
      Registered(k32, kRuntimeKey, "11", kElsewhere)},
     {.verdict32 = true,
      .location32 = kA,
      .best = {"0", "0", "0.10", "0"},
      .classifyProbes = 2,
      .versionProbes = 1}},
    {"environment result 3 (branded JRE_HOME): branded 64 entries are passed over",
     {kJreHome,
      {},
      {Java{kJreHome, kBranded11x64}, Listed(kA, kBranded11x64)},
      Registered(k64, kRuntimeKey, "11", kElsewhere)},
     {.verdict64 = true,
      .location64 = kJreHome,
      .classifyProbes = 3,
      .versionProbes = 0,
      .starts = 2}},
    {"environment result 3 (branded JRE_HOME): the first open 64 entry replaces it",
     {kJreHome,
      {},
      {Java{kJreHome, kBranded11x64}, Listed(kA, kBranded11x64),
       Listed(kB, Java11Adopt("11.0.8+10"))}},
     {.verdict64 = true,
      .location64 = kB,
      .best = {"0", "0", "0", "0.8"},
      .classifyProbes = 4,
      .versionProbes = 1,
      .starts = 3}},
    {"environment result 3 (open JRE_HOME is JAVA_HOME\\jre): its version is the best",
     {"C:\\jdk\\jre",
      "C:\\jdk",
      {Java{.home = "C:\\jdk",
            .banner = Java11Adopt("11.0.10+9"),
            .compiler = true,
            .nestedRuntime = true},
       Listed(kA, Java11Adopt("11.0.8+10"))}},
     {.verdict64 = true,
      .location64 = "C:\\jdk\\jre",
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 4,
      .versionProbes = 2,
      .starts = 3}},
    {"environment result 1 (open 11.0.10 JRE_HOME): a listed 11.0.8 leaves it",
     {kJreHome,
      {},
      {Java{kJreHome, Java11Adopt("11.0.10+9")}, Listed(kA, Java11Adopt("11.0.8+10"))}},
     {.verdict64 = true,
      .location64 = kJreHome,
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 3,
      .versionProbes = 2,
      .starts = 2}},
    {"environment result 1 (open 11.0.10 JRE_HOME): a listed 11.0.11 replaces it",
     {kJreHome,
      {},
      {Java{kJreHome, Java11Adopt("11.0.10+9")}, Listed(kA, Java11Adopt("11.0.11+9"))}},
     {.verdict64 = true,
      .location64 = kA,
      .best = {"0", "0", "0", "0.11"},
      .classifyProbes = 3,
      .versionProbes = 2,
      .starts = 2}},
    {"environment result 1: JRE_HOME is recorded exactly as stored",
     {kJreHome + "\\", {}, {Java{kJreHome, kAdopt11x64}}},
     {.verdict64 = true,
      .location64 = kJreHome + "\\",
      .best = {"0", "0", "0", "0.10"},
      .classifyProbes = 2,
      .versionProbes = 1,
      .starts = 1}},
    {"environment result 1 does not touch the 32-bit side",
     {kJreHome, {}, {Java{kJreHome, kAdopt11x64}, Listed(kA, kBranded11x86)}},
     {.verdict64 = true,
      .brandedFound32 = true,
      .location64 = kJreHome,
      .location32 = kA,
      .best = {"0.2", "0", "0", "0.10"},
      .classifyProbes = 3,
      .versionProbes = 2,
      .starts = 2}},
    {"environment result 2 (JAVA_HOME kit) takes nothing",
     {{}, "C:\\jdk", {Java{.home = "C:\\jdk", .banner = kAdopt11x64, .compiler = true}}},
     {.classifyProbes = 1}},
    {"environment result 2 (JAVA_HOME kit) leaves branded 64 entries their turn",
     {{},
      "C:\\jdk",
      {Java{.home = "C:\\jdk", .banner = kBranded11x64, .compiler = true},
       Listed(kA, kBranded11x64)}},
     {.brandedFound64 = true,
      .location64 = kA,
      .best = {"0", "0.2", "0", "0"},
      .classifyProbes = 2,
      .versionProbes = 1,
      .starts = 2}},
};

// Each case gets its own machine and counter, so no state or counts leak from one case into the
// next.
TEST(SearchJreCandidates, WeighsListedEntriesByTheTable) {
  for (const DiscoveryCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, c.machine);
    ProbeCounter probes;
    // The check runs against the simulated machine and reports to the counter, so the probe counts
    // come only from this search.
    SimulatedCheck step(machine, probes);
    const JreSearchState state = SearchJreCandidates(step.check);
    const Outcome& e = c.expected;
    EXPECT_EQ(state.verdict64, e.verdict64);
    EXPECT_EQ(state.verdict32, e.verdict32);
    EXPECT_EQ(state.brandedFound64, e.brandedFound64);
    EXPECT_EQ(state.brandedFound32, e.brandedFound32);
    // TextOf turns a stored location into comparable text; a location that was never set compares
    // as "".
    EXPECT_EQ(TextOf(state.location64), e.location64);
    EXPECT_EQ(TextOf(state.location32), e.location32);
    EXPECT_EQ(BestVersions(state), e.best);
    EXPECT_EQ(probes.classified, e.classifyProbes);
    EXPECT_EQ(probes.versionsRead, e.versionProbes);
    // When a case gives no start count, it expects one start per classification.
    const int starts = e.starts.value_or(e.classifyProbes);
    const std::vector<std::string> commands = machine.CommandLines();
    // Each runtime start is a command line ending in kVersionArgument, so counting them counts
    // starts. The listing command never contains it.
    EXPECT_EQ(CountContaining(commands, kVersionArgument), starts);
    EXPECT_EQ(CountContaining(commands, "where java"), 1);
    // The children are the runtimes started plus the one listing, so a case with three starts
    // expects four children.
    EXPECT_EQ(machine.Children().size(), static_cast<std::size_t>(starts + 1));
    // The search must leave nothing in the temporary folder, must close every stream it opened for
    // child output and must close every registry key.
    EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
    EXPECT_EQ(machine.OpenStreams(), 0u);
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

// BestVersionOf gives a writable slot per kind; writing OpenBuild32 changes only the third entry,
// while the other kinds stay at "0" and both locations stay empty.
TEST(SearchJreCandidates, BestVersionsAreKeptPerKind) {
  JreSearchState state;
  state.BestVersionOf(RuntimeKind::OpenBuild32) = "0.8";
  EXPECT_EQ(BestVersions(state), (std::array<std::string, 4>{"0", "0", "0.8", "0"}));
  EXPECT_EQ(state.BestVersionOf(RuntimeKind::Branded64), "0");
  EXPECT_EQ(TextOf(state.location64), "");
  EXPECT_EQ(TextOf(state.location32), "");
}

// The fault rule fails process creation only for the listing command, so the search has no entries
// to weigh. The listing is the only command line recorded, and no runtime is ever started.
TEST(SearchJreCandidates, ListingThatCannotBeTakenYieldsNoEntries) {
  SimulatedMachine machine;
  Build(machine, {{}, {}, {Listed(kA, kAdopt11x64)}});
  machine.SetFaultRule([](sim::OsCall call, std::uint64_t, const std::string& detail) {
    return call == sim::OsCall::CreateProcess && detail == "where java";
  });
  SimulatedCheck step(machine, QuietTrail());
  const JreSearchState state = SearchJreCandidates(step.check);
  EXPECT_FALSE(state.verdict64);
  EXPECT_EQ(machine.CommandLines(), std::vector<std::string>{kListingCommand});
}

// The first entry's line is 253 characters of home plus 13 of "\bin\java.exe", 266 in all. Its
// 64-bit runtime is never started, so verdict64 stays false, while the 32-bit open build at kA
// still sets verdict32.
TEST(SearchJreCandidates, OverlongListingLineIsPassedOverWhole) {
  SimulatedMachine machine;
  const std::string deep = "C:\\" + std::string(250, 'd');
  Build(machine,
        {{}, {}, {Listed(deep, kAdopt11x64), Listed(kA, Java11Adopt("11.0.10+9", Vm::Client32))}});
  SimulatedCheck step(machine, QuietTrail());
  const JreSearchState state = SearchJreCandidates(step.check);
  EXPECT_FALSE(state.verdict64);
  EXPECT_TRUE(state.verdict32);
  // 266 characters and a line feed: none of its pieces is started; the next line still counts.
  EXPECT_EQ(machine.CommandLines(),
            (std::vector<std::string>{kListingCommand, RuntimeCommand(kA + "\\bin\\java.exe")}));
}

// A listed executable's home is the path with its last 13 characters cut off, and no suffix check
// is made. For "C:\jdk\bin\javaw.exe" (20 characters) that leaves the first 7, "C:\jdk\". A path
// of 13 or fewer characters gives "". A home that has both a compiler and a nested jre folder is
// given as that jre folder. No child is started to decide this.
TEST(ListedRuntimeHome, CutsTheExecutableAndPrefersAKitsJreFolder) {
  struct Case {
    const char* name;
    std::vector<Java> javas;
    std::string javaExe;
    std::string home;
  };
  // Positional Java entries read home, banner, compiler, nestedRuntime, so {kA, kAdopt11x64, true,
  // true} is a kit with a jre folder.
  const std::vector<Case> cases = {
      {"runtime", {{kA, kAdopt11x64}}, kA + "\\bin\\java.exe", kA},
      {"kit with jre folder",
       {{kA, kAdopt11x64, true, true}},
       kA + "\\bin\\java.exe",
       kA + "\\jre"},
      {"kit without jre folder", {{kA, kAdopt11x64, true}}, kA + "\\bin\\java.exe", kA},
      {"jre folder without compiler", {{kA, kAdopt11x64, false, true}}, kA + "\\bin\\java.exe", kA},
      {"suffix not checked", {}, "C:\\jdk\\bin\\javaw.exe", "C:\\jdk\\"},
      {"exactly 13 characters", {}, "\\bin\\java.exe", ""},
      {"shorter than 13 characters", {}, "java.exe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, {{}, {}, c.javas});
    EXPECT_EQ(ListedRuntimeHome(machine, c.javaExe), c.home);
    EXPECT_TRUE(machine.Children().empty());
  }
}

// The runtime key of the requested view is read first. When it has a current version, that version
// is returned even without a JavaHome (home ""), and the kit key is not consulted. The kit key is
// used only when the runtime key is absent. Entries in the other view, or a JavaHome with no
// CurrentVersion, give nullopt.
TEST(ReadRegisteredJavaHome, RuntimeKeyThenKitKeyOfTheView) {
  struct Case {
    const char* name;
    std::vector<Entry> registry;
    RegistryView view;
    std::optional<std::string> version;  // nullopt: no current version
    std::string home;
  };
  const std::vector<Case> cases = {
      {"nothing registered", {}, k64, std::nullopt, ""},
      {"runtime key", Registered(k64, kRuntimeKey, "11", "C:\\jre11"), k64, "11", "C:\\jre11"},
      {"kit key", Registered(k32, kJavaSoftKitKey, "11.0.2", "C:\\jdk11"), k32, "11.0.2",
       "C:\\jdk11"},
      {"runtime key hides kit key",
       Join(Registered(k64, kRuntimeKey, "1.8", "C:\\jre8"),
            Registered(k64, kJavaSoftKitKey, "11", "C:\\jdk11")),
       k64, "1.8", "C:\\jre8"},
      {"missing JavaHome: the current version without a home",
       Join(Registered(k64, kRuntimeKey, "11", std::nullopt),
            Registered(k64, kJavaSoftKitKey, "11", "C:\\jdk11")),
       k64, "11", ""},
      {"other view only", Registered(k32, kRuntimeKey, "11", "C:\\jre11"), k64, std::nullopt, ""},
      {"JavaHome without CurrentVersion",
       {{k64, kRuntimeKey + "\\11", "JavaHome", "C:\\jre11"}},
       k64,
       std::nullopt,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, {{}, {}, {}, c.registry});
    OsMachine os(machine);
    const std::optional<RegisteredVersion> current = ReadRegisteredJavaHome(os, c.view);
    // The presence check must match before the members are compared, and ASSERT stops the case
    // there, so *c.version is read only when a value exists.
    ASSERT_EQ(current.has_value(), c.version.has_value());
    if (current) {
      EXPECT_EQ(current->version, *c.version);
      EXPECT_EQ(current->home, c.home);
    }
    EXPECT_TRUE(machine.Children().empty());
    // Every key opened to read the view must be closed again, whether a value was found or not.
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

}  // namespace
}  // namespace ravel
