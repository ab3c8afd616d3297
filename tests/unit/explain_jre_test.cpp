// The explain tool on a representative machine for type=jre: what it reports having read, run
// and decided, what it says the product would record, and that it changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "checks/jre_check.h"
#include "explain/text_report.h"
#include "explain/wording.h"
#include "explain_fixtures.h"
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
using namespace explain_fixtures;
using explain::ChangeKind;
using explain::ListedStep;
using explain::ProbeStep;
using explain::RegistryReadStep;
using explain::StoredValue;
using explain::VersionStep;
using sim::SimulatedMachine;

// As in the java tests, a decision names its candidate either by executable or by bare home,
// depending on the step.
const std::string kBrandedNoCompiler = "C:\\Program Files\\Java\\jre-11.0.2";
const std::string kOpenJ9 = "C:\\Java\\openj9";
const std::string kOpenOlder = "C:\\Java\\open-11.0.8";
const std::string kOpenNewer = "C:\\Java\\open-11.0.10";
const std::string kBranded32 = "C:\\Program Files (x86)\\Java\\jre-11.0.2";
const std::string kBranded32Registered = "C:\\Program Files (x86)\\Java\\jre-11.0.2-current";
const std::string kJava17 = "C:\\Java\\jdk-17";

// JAVA_HOME names a runtime without compiler; on the path an OpenJ9 build, two open 64-bit builds
// (the older one behind an options notice, the newer a kit with a jre folder), a branded 32-bit
// runtime whose view registers another current version, and a Java 17 kit.
MachineLayout RepresentativeMachine() {
  // These are positional fields. The second is JAVA_HOME, as the JAVA_HOME read below shows. The
  // runtime it names is not on the path, so only that value leads to it. The 32-bit view registers
  // version "11" at kBranded32Registered.
  return MachineLayout{
      std::nullopt,
      kBrandedNoCompiler,
      {Java{kBrandedNoCompiler, kBranded11x64},
       Java{.home = kOpenJ9, .banner = kAdopt11OpenJ9, .onPath = true},
       Java{.home = kOpenOlder,
            .banner = kToolOptionsNotice + Java11Adopt("11.0.8+10"),
            .onPath = true},
       Java{.home = kOpenNewer,
            .banner = Java11Adopt("11.0.10+9"),
            .compiler = true,
            .nestedRuntime = true,
            .onPath = true},
       Java{.home = kBranded32, .banner = kBranded11x86, .onPath = true},
       Java{kBranded32Registered, kBranded11x86},
       Java{.home = kJava17, .banner = kOpenJdk17x64, .compiler = true, .onPath = true}},
      Registered(k32, kRuntimeKey, "11", kBranded32Registered)};
}

// Each test gets a freshly built representative machine, a snapshot taken before the run, and the
// explanation of a no-silent jre check.
class ExplainJre : public ::testing::Test {
 protected:
  void SetUp() override {
    Build(machine_, RepresentativeMachine());
    before_ = machine_.Snapshot();
    explanation_ = Explain(machine_, CheckType::Jre, CheckMode::NoSilent);
  }

  SimulatedMachine machine_;
  std::string before_;
  Explanation explanation_;
};

// JRE_HOME is read first and found absent, then JAVA_HOME. The two reads after those come from the
// branded 32-bit runtime asking its view which home is current.
TEST_F(ExplainJre, ReportsEachEnvironmentVariableAndJavaSoftKeyWithWhatWasRead) {
  const auto reads = StepsOf<RegistryReadStep>(explanation_);
  ASSERT_GE(reads.size(), 4u);
  EXPECT_EQ(reads[0].valueName, "JRE_HOME");
  EXPECT_EQ(reads[0].key, kEnvironmentKey);
  EXPECT_FALSE(reads[0].found);
  EXPECT_EQ(reads[1].valueName, "JAVA_HOME");
  EXPECT_TRUE(reads[1].found);
  EXPECT_EQ(reads[1].text, kBrandedNoCompiler);
  // The branded 32-bit entry asks the runtime key of the 32-bit view.
  EXPECT_EQ(reads[2].key, kRuntimeKey);
  EXPECT_EQ(reads[2].view, k32);
  EXPECT_EQ(reads[2].valueName, "CurrentVersion");
  EXPECT_EQ(reads[2].text, "11");
  EXPECT_EQ(reads[3].key, kRuntimeKey + "\\11");
  EXPECT_EQ(reads[3].valueName, "JavaHome");
  EXPECT_EQ(reads[3].text, kBranded32Registered);
  // Exactly four reads: once the 64-bit and 32-bit answers are both settled, the registry fallback
  // does not run.
  EXPECT_EQ(reads.size(), 4u) << "both bitnesses are settled, so no fallback reads the keys";
}

// The listing follows the order of the where.exe output. The JAVA_HOME runtime and the registered
// 32-bit home are not on the path, so they are absent.
TEST_F(ExplainJre, ReportsTheListingInOrder) {
  std::vector<std::string> listed;
  for (const ListedStep& step : StepsOf<ListedStep>(explanation_)) listed.push_back(step.javaExe);
  EXPECT_EQ(listed,
            (std::vector<std::string>{JavaExe(kOpenJ9), JavaExe(kOpenOlder), JavaExe(kOpenNewer),
                                      JavaExe(kBranded32), JavaExe(kJava17)}));
}

// The listing child has 5 lines, one per Java marked onPath.
TEST_F(ExplainJre, ReportsEveryChildWithLinesTwoAndThreeAsTheProbesNumberThem) {
  const ChildStep listing = ChildWithCommand(explanation_, kListingCommand);
  EXPECT_TRUE(listing.ran);
  EXPECT_EQ(listing.lines.size(), 5u);

  // lines[1] and lines[2] are the second and third banner lines; an OpenJ9 VM line is what makes
  // that build Unsuitable.
  const ChildStep openJ9 = ChildWithCommand(explanation_, RuntimeCommand(JavaExe(kOpenJ9)));
  ASSERT_EQ(openJ9.lines.size(), 3u);
  EXPECT_EQ(openJ9.lines[1], "OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.10+9)\n");
  EXPECT_NE(openJ9.lines[2].find("Eclipse OpenJ9 VM"), std::string::npos);

  // The options notice ahead of the banner is not line 1.
  const ChildStep older = ChildWithCommand(explanation_, RuntimeCommand(JavaExe(kOpenOlder)));
  // Three lines remain once the notice is set aside, starting with the version line.
  ASSERT_EQ(older.lines.size(), 3u);
  EXPECT_EQ(older.lines[0], "openjdk version \"11.0.8\" 2021-01-19\n");
  EXPECT_EQ(older.lines[1], "OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.8+10)\n");
  EXPECT_EQ(older.lines[2],
            "OpenJDK 64-Bit Server VM AdoptOpenJDK (build 11.0.8+10, mixed mode)\n");

  // Its classification and its version probe read one start, and that start is reported once.
  EXPECT_EQ(CountContaining(machine_.CommandLines(), RuntimeCommand(JavaExe(kOpenNewer))), 1);
  // program is the executable that was started, resolved from the command line.
  EXPECT_EQ(listing.program, "C:\\Windows\\System32\\where.exe");
  EXPECT_EQ(openJ9.program, JavaExe(kOpenJ9));
  // Every child that reached the machine is reported, in the order the check asked for its
  // output (side by side, they start in another); only the reg add children were held back.
  std::vector<std::string> ran;
  // Children with ran false were recorded but never reached the machine.
  std::vector<std::string> heldBack;
  for (const ChildStep& child : StepsOf<ChildStep>(explanation_)) {
    (child.ran ? ran : heldBack).push_back(child.commandLine);
  }
  std::vector<std::string> started = machine_.CommandLines();
  // Sorting compares the two lists as collections. It keeps duplicates, so a command started twice
  // must also be reported twice.
  std::sort(ran.begin(), ran.end());
  std::sort(started.begin(), started.end());
  EXPECT_EQ(ran, started);
  // The three held-back reg add children match the three CreateKey changes: the per-user key and
  // the setup key in each 64-bit and 32-bit view.
  EXPECT_EQ(heldBack.size(), 3u);
  EXPECT_EQ(CountContaining(heldBack, "reg add "), 3);
}

// Every Java met gets the Java 11 runtime probe, starting with the JAVA_HOME runtime, whose home
// is read before the listing runs.
TEST_F(ExplainJre, ReportsClassificationsAndVersionTexts) {
  std::vector<std::pair<std::string, RuntimeKind>> kinds;
  for (const ProbeStep& step : StepsOf<ProbeStep>(explanation_)) {
    EXPECT_EQ(step.probe, RuntimeProbe::Java11Runtime);
    kinds.emplace_back(step.javaExe, step.kind);
  }
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, RuntimeKind>>{
                       {JavaExe(kBrandedNoCompiler), RuntimeKind::Branded64},
                       {JavaExe(kOpenJ9), RuntimeKind::Unsuitable},
                       {JavaExe(kOpenOlder), RuntimeKind::OpenBuild64},
                       {JavaExe(kOpenNewer), RuntimeKind::OpenBuild64},
                       {JavaExe(kBranded32), RuntimeKind::Branded32},
                       // The home its view registers is run before it is recorded.
                       {JavaExe(kBranded32Registered), RuntimeKind::Branded32},
                       {JavaExe(kJava17), RuntimeKind::Unsuitable}}));
  // Version steps happen only for the two open 64-bit builds that compete. The new one must rank
  // "0.10" above "0.8", which plain text order would not do.
  std::vector<std::string> versions;
  for (const VersionStep& step : StepsOf<VersionStep>(explanation_)) {
    versions.push_back(step.versionText);
  }
  EXPECT_EQ(versions, (std::vector<std::string>{"0.8", "0.10"}));
}

TEST_F(ExplainJre, ReportsEachDecisionWithItsReason) {
  const auto javaHome = DecisionsOn(explanation_, kBrandedNoCompiler);
  ASSERT_EQ(javaHome.size(), 1u);
  // The JAVA_HOME runtime is branded and 64-bit but holds no javac, so it is passed over rather
  // than used for the 64-bit location.
  EXPECT_EQ(javaHome[0].outcome, Outcome::PassedOver);
  EXPECT_EQ(explain::ReasonId(javaHome[0].reason), "java-home-lacks-compiler");

  const auto openJ9 = DecisionsOn(explanation_, JavaExe(kOpenJ9));
  ASSERT_EQ(openJ9.size(), 1u);
  EXPECT_EQ(explain::ReasonId(openJ9[0].reason), "not-accepted-java-11");

  const auto older = DecisionsOn(explanation_, JavaExe(kOpenOlder));
  ASSERT_EQ(older.size(), 1u);
  // The older open build is the first acceptable 64-bit candidate, so it becomes the best with
  // nothing to replace.
  EXPECT_EQ(older[0].outcome, Outcome::Accepted);
  EXPECT_EQ(explain::ReasonId(older[0].reason), "newer-than-best");
  EXPECT_EQ(older[0].location, kOpenOlder);

  const auto newer = DecisionsOn(explanation_, JavaExe(kOpenNewer));
  ASSERT_EQ(newer.size(), 1u);
  // The newer build replaces the older one, which was compared at its version text "0.8".
  EXPECT_EQ(newer[0].outcome, Outcome::ReplacedLocation);
  EXPECT_EQ(newer[0].previousLocation, kOpenOlder);
  EXPECT_EQ(newer[0].comparedWith, "0.8");
  EXPECT_EQ(newer[0].location, kOpenNewer + "\\jre");  // a kit is recorded by its jre folder

  const auto branded32 = DecisionsOn(explanation_, JavaExe(kBranded32));
  ASSERT_EQ(branded32.size(), 1u);
  // The 32-bit location becomes the home its view registers, not the branded runtime found on the
  // path.
  EXPECT_EQ(branded32[0].outcome, Outcome::DeferredToRegisteredHome);
  EXPECT_EQ(branded32[0].bitness, Bitness::Bits32);
  EXPECT_EQ(branded32[0].location, kBranded32Registered);

  // Three verdicts: no runtime came from the environment variables, then a 64-bit and a 32-bit
  // location were each found.
  const auto verdicts = DecisionsOn(explanation_, "");
  ASSERT_EQ(verdicts.size(), 3u);
  EXPECT_EQ(explain::ReasonId(verdicts[0].reason), "no-environment-runtime");
  EXPECT_EQ(verdicts[1].outcome, Outcome::Found);
  EXPECT_EQ(verdicts[1].bitness, Bitness::Bits64);
  EXPECT_EQ(verdicts[1].location, kOpenNewer + "\\jre");
  EXPECT_EQ(verdicts[2].outcome, Outcome::Found);
  EXPECT_EQ(verdicts[2].location, kBranded32Registered);
}

TEST_F(ExplainJre, ReportsWhatTheProductWouldRecordWithViewTypeAndBytes) {
  const auto& changes = explanation_.changes;
  // The seven changes are the per-user key and its two flags, then CreateKey plus a JavaLocation
  // value for each of the 64-bit and 32-bit views.
  ASSERT_EQ(changes.size(), 7u);
  EXPECT_EQ(changes[0].kind, ChangeKind::CreateKey);
  EXPECT_EQ(changes[0].root, RegRoot::CurrentUser);
  // A CreateKey carries the reg add command line that the explain run held back.
  EXPECT_EQ(changes[0].commandLine, "reg add HKCU\\SOFTWARE\\Quillmark\\Setup /reg:64");
  EXPECT_EQ(changes[1].valueName, "Ravelcheck32");
  EXPECT_EQ(changes[1].value, (StoredValue{sim::kRegSz, "1"}));
  EXPECT_EQ(changes[2].valueName, "Ravelcheck64");
  EXPECT_EQ(changes[2].value, (StoredValue{sim::kRegSz, "1"}));
  EXPECT_EQ(changes[3].kind, ChangeKind::CreateKey);
  EXPECT_EQ(changes[3].view, k64);
  // The 64-bit location is stored with the kit's jre folder and a terminating NUL.
  EXPECT_EQ(changes[4].root, RegRoot::LocalMachine);
  EXPECT_EQ(changes[4].view, k64);
  EXPECT_EQ(changes[4].valueName, "JavaLocation");
  EXPECT_EQ(changes[4].value, (StoredValue{sim::kRegSz, kOpenNewer + "\\jre" + '\0'}));
  EXPECT_EQ(changes[5].kind, ChangeKind::CreateKey);
  EXPECT_EQ(changes[5].view, k32);
  EXPECT_EQ(changes[6].view, k32);
  EXPECT_EQ(changes[6].value, (StoredValue{sim::kRegSz, kBranded32Registered + '\0'}));
  // There is no current value because the 32-bit setup key did not exist before.
  EXPECT_FALSE(changes[6].current.has_value());
}

// Zero open keys and zero open streams mean every handle opened during the explain run was closed
// again.
TEST_F(ExplainJre, WritesNothingAnywhere) {
  EXPECT_EQ(machine_.Snapshot(), before_);
  EXPECT_TRUE(OnlyReadAccessAsked(machine_));
  EXPECT_EQ(CountContaining(machine_.CommandLines(), "reg add"), 0);
  EXPECT_EQ(machine_.OpenKeys(), 0u);
  EXPECT_EQ(machine_.OpenStreams(), 0u);
}

// The real run starts the same children plus three reg add ones, and replaying the changes must
// reach its exact snapshot.
TEST_F(ExplainJre, RecordedChangesAreWhatARealRunWrites) {
  SimulatedMachine real;
  Build(real, RepresentativeMachine());
  RunJreCheck(real, QuietTrail(), CheckMode::NoSilent);
  EXPECT_EQ(real.CommandLines().size(), machine_.Children().size() + 3)
      << "the real run adds only its three reg add children";
  Replay(machine_, explanation_.changes);
  EXPECT_EQ(machine_.Snapshot(), real.Snapshot());
}

// Here the 64-bit setup key already exists and the 32-bit one holds an old JavaLocation, so no key
// is created. In silent mode no per-user flags are recorded either, which leaves only the two
// locations.
TEST_F(ExplainJre, SilentModeRecordsOnlyTheLocations) {
  SimulatedMachine silent;
  Build(silent, RepresentativeMachine());
  // The key is created up front so that the check needs no reg add for the 64-bit view.
  silent.AddKey(RegRoot::LocalMachine, k64, kSetupKey);
  silent.SetString(RegRoot::LocalMachine, k32, kSetupKey, "JavaLocation", "C:\\Old");
  const std::string before = silent.Snapshot();
  const Explanation explanation = Explain(silent, CheckType::Jre, CheckMode::Silent);
  // The first change is the 64-bit set with no previous value; the second overwrites "C:\Old" in
  // the 32-bit view.
  ASSERT_EQ(explanation.changes.size(), 2u) << "both keys exist: no reg add";
  EXPECT_EQ(explanation.changes[0].kind, ChangeKind::SetValue);
  EXPECT_FALSE(explanation.changes[0].current.has_value());
  EXPECT_EQ(explanation.changes[1].current,
            (StoredValue{sim::kRegSz, std::string("C:\\Old") + '\0'}));
  EXPECT_EQ(silent.Snapshot(), before);

  // The real machine gets the same extra key and old value, so the replay comparison starts from
  // the same state.
  SimulatedMachine real;
  Build(real, RepresentativeMachine());
  real.AddKey(RegRoot::LocalMachine, k64, kSetupKey);
  real.SetString(RegRoot::LocalMachine, k32, kSetupKey, "JavaLocation", "C:\\Old");
  RunJreCheck(real, QuietTrail(), CheckMode::Silent);
  Replay(silent, explanation.changes);
  EXPECT_EQ(silent.Snapshot(), real.Snapshot());
}

// Each fragment is searched with find. The report shows which registry view each value is read
// from or written to, and prints each value's type and hex bytes beside its text.
TEST_F(ExplainJre, TextReportNamesSourcesLinesDecisionsAndValues) {
  const std::string text = explain::TextReport(explanation_);
  for (const std::string& expected : std::vector<std::string>{
           "ravelcheck-explain type=jre mode=no-silent",
           "read      HKLM\\" + kEnvironmentKey + ", 32-bit view JRE_HOME: not there",
           "read      HKLM\\" + kEnvironmentKey + ", 32-bit view JAVA_HOME: \"" +
               kBrandedNoCompiler + "\"",
           "read      HKLM\\SOFTWARE\\JavaSoft\\JRE, 32-bit view CurrentVersion: \"11\"",
           "run       " + kListingCommand,
           "program: C:\\Windows\\System32\\where.exe",
           "line 2: OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.8+10)",
           "line 3: OpenJDK 64-Bit Server VM AdoptOpenJDK (build 11.0.8+10, mixed mode)",
           "probe     Java 11 runtime probe of " + JavaExe(kOpenOlder) +
               ": OpenJDK (not OpenJ9), 64-bit (OpenBuild64)",
           "version   " + JavaExe(kOpenNewer) + ": version text \"0.10\"",
           "decision  passed over: " + kBrandedNoCompiler,
           "JAVA_HOME holds no bin\\javac.exe",
           "decision  replaced the location: " + JavaExe(kOpenNewer),
           "the 64-bit location is now \"" + kOpenNewer + "\\jre\"",
           "decision  deferred to the registered home: " + JavaExe(kBranded32),
           "held back reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:32",
           "set       HKCU\\SOFTWARE\\Quillmark\\Setup Ravelcheck64",
           "to REG_SZ, 1 byte: 31 (\"1\")",
           "set       HKLM\\SOFTWARE\\Quillmark\\Setup, 32-bit view JavaLocation",
           "It would stay as it is.",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\n" << text;
  }
}

}  // namespace
}  // namespace ravel
