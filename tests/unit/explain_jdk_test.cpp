// The explain tool for type=java: a kit found on the search path after a registry cross-check,
// a registered kit without compiler, and nothing at all. What it reports, what it says the
// product would record and do to JAVA_HOME, and that it changes nothing.
#include <gtest/gtest.h>

#include "checks/jdk_check.h"
#include "explain/text_report.h"
#include "explain/wording.h"
#include "explain_fixtures.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "quiet_trail.h"
#include "sim/java_banners.h"

namespace ravel {
namespace {

using namespace explain_fixtures;
using namespace banners;
using namespace fixtures;
using explain::ChangeKind;
using explain::JavaHomeAfter;
using explain::ProbeStep;
using explain::RegistryReadStep;
using explain::StoredValue;
using explain::UpdateLevelStep;
using sim::RegistryValue;
using sim::SimulatedMachine;

// The homes below are paths on the simulated machine. A decision names its candidate either by the
// Java's executable (JavaExe of the home) or by the bare home, so each lookup in DecisionsOn must
// use the same form the check records.
const std::string kBrandedRuntime = "C:\\Program Files\\Java\\jre1.8.0_281";
const std::string kBrandedKit = "C:\\Program Files\\Java\\jdk1.8.0_281";
const std::string kAdoptKit = "C:\\Java\\adopt-8u282";
const std::string kAdoptRuntime = "C:\\Java\\adopt-8u292-jre";
const std::string kJava17 = "C:\\Java\\jdk-17";
const std::string kLaterBranded = "C:\\Program Files\\Java\\jre1.8.0_291";

// ChildWithCommand matches children on this exact string, quotes included. If the quoting drifts,
// the lookup falls back to a placeholder child with no lines, and the size assertions fail.
std::string ProbeCommand(const std::string& home) { return "\"" + JavaExe(home) + "\" -version"; }

// This is an expandable string, so the tests can see that the type changes as well as the text
// when JAVA_HOME is rewritten. Its raw bytes are compared again at javaHomeNow.
const RegistryValue kOldJavaHome =
    RegistryValue::String("%ProgramFiles%\\Java\\jdk1.7.0_80", sim::kRegExpandSz);

// A branded runtime first on the path (its registered kit matches), then an AdoptOpenJDK kit of
// a later update, an AdoptOpenJDK runtime without compiler, a Java 17 kit and a second branded
// runtime. The per-user key holds an earlier verdict.
void BuildKitOnPath(SimulatedMachine& machine) {
  // Only the branded kit is registered, in the 64-bit view under version "1.8". The branded
  // runtime first on the path has no compiler, so the check defers to this registered home
  // instead.
  Build(
      machine,
      MachineLayout{
          .javas =
              {Java{.home = kBrandedRuntime, .banner = Java8Branded(281), .onPath = true},
               Java{.home = kBrandedKit, .banner = Java8Branded(281), .compiler = true},
               Java{.home = kAdoptKit, .banner = Java8Adopt(282), .compiler = true, .onPath = true},
               Java{.home = kAdoptRuntime, .banner = Java8Adopt(292), .onPath = true},
               Java{.home = kJava17, .banner = kOpenJdk17x64, .compiler = true, .onPath = true},
               Java{.home = kLaterBranded, .banner = Java8Branded(291), .onPath = true}},
          .registry = Registered(k64, kDevelopmentKitKey, "1.8", kBrandedKit)});
  // The machine-wide JAVA_HOME starts as the old REG_EXPAND_SZ value, which lets the report show
  // both its current type and its new one.
  machine.SetValue(kHklm, k64, kEnvironmentKey, "JAVA_HOME", kOldJavaHome);
  // The per-user setup key already exists and holds "0", so the check reports changing that value
  // rather than creating the key, and no reg add child is needed.
  machine.SetValue(kHkcu, k64, kSetupKey, "QKJDKPrecheck", RegistryValue{sim::kRegSz, {'0'}});
}

// Each test gets a freshly built machine, a snapshot taken before the explain run, and the
// explanation of a no-silent java check.
class ExplainJdk : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildKitOnPath(machine_);
    // The snapshot must come before Explain; otherwise any write by the explain run would already
    // be inside before_ and go unnoticed.
    before_ = machine_.Snapshot();
    explanation_ = Explain(machine_, CheckType::Jdk, CheckMode::NoSilent);
  }

  SimulatedMachine machine_;
  std::string before_;
  Explanation explanation_;
};

// Exactly two reads happen, in order: the kit key's current version ("1.8"), then the home stored
// under the "1.8" subkey. The count of two shows that nothing else is read from the registry on
// this machine.
TEST_F(ExplainJdk, ReportsTheRegisteredKitOfTheBrandedRuntimesView) {
  const auto reads = StepsOf<RegistryReadStep>(explanation_);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].key, kDevelopmentKitKey);
  EXPECT_EQ(reads[0].view, k64);
  EXPECT_EQ(reads[0].text, "1.8");
  EXPECT_EQ(reads[1].key, kDevelopmentKitKey + "\\1.8");
  EXPECT_EQ(reads[1].text, kBrandedKit);
}

// Every Java met gets the Java 8 runtime probe, including the registered kit reached through the
// registry rather than the path. The Java 17 kit classifies as Unsuitable.
TEST_F(ExplainJdk, ReportsClassificationsLinesAndTheUpdateLevel) {
  std::vector<std::pair<std::string, RuntimeKind>> kinds;
  for (const ProbeStep& step : StepsOf<ProbeStep>(explanation_)) {
    EXPECT_EQ(step.probe, RuntimeProbe::Java8Runtime);
    kinds.emplace_back(step.javaExe, step.kind);
  }
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, RuntimeKind>>{
                       {JavaExe(kBrandedRuntime), RuntimeKind::Branded64},
                       {JavaExe(kBrandedKit), RuntimeKind::Branded64},
                       {JavaExe(kAdoptKit), RuntimeKind::OpenBuild64},
                       {JavaExe(kAdoptRuntime), RuntimeKind::OpenBuild64},
                       {JavaExe(kJava17), RuntimeKind::Unsuitable},
                       {JavaExe(kLaterBranded), RuntimeKind::Branded64}}));
  // Only one update level is read: the kit that competes with the registered kit. Its 282 comes
  // from the banner built with Java8Adopt(282).
  const auto levels = StepsOf<UpdateLevelStep>(explanation_);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].javaExe, JavaExe(kAdoptKit));
  EXPECT_EQ(levels[0].level, 282);

  // lines[1] and lines[2] are the second and third banner lines, which the probes classify by. The
  // first line is not pinned here.
  const ChildStep kit = ChildWithCommand(explanation_, ProbeCommand(kBrandedKit));
  ASSERT_EQ(kit.lines.size(), 3u);
  EXPECT_EQ(kit.lines[1], "Java(TM) SE Runtime Environment (build 1.8.0_281-b09)\n");
  EXPECT_EQ(kit.lines[2], "Java HotSpot(TM) 64-Bit Server VM (build 25.281-b09, mixed mode)\n");
}

// The candidate form differs by step: the registered kit and the runtime without compiler are
// named by their bare home, the others by their executable.
TEST_F(ExplainJdk, ReportsEachDecisionWithItsReason) {
  const auto branded = DecisionsOn(explanation_, JavaExe(kBrandedRuntime));
  ASSERT_EQ(branded.size(), 1u);
  EXPECT_EQ(branded[0].outcome, Outcome::DeferredToRegisteredHome);
  EXPECT_EQ(explain::ReasonId(branded[0].reason), "registered-kit-decides");

  const auto registered = DecisionsOn(explanation_, kBrandedKit);
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].outcome, Outcome::Accepted);
  EXPECT_EQ(explain::ReasonId(registered[0].reason), "registered-kit-matches");

  const auto adopt = DecisionsOn(explanation_, JavaExe(kAdoptKit));
  ASSERT_EQ(adopt.size(), 1u);
  EXPECT_EQ(adopt[0].outcome, Outcome::ReplacedLocation);
  EXPECT_EQ(explain::ReasonId(adopt[0].reason), "higher-update-level");
  // The registered kit it replaces was compared at "0" and the new kit has update 282, hence the
  // reason higher-update-level and the new location kAdoptKit.
  EXPECT_EQ(adopt[0].previousLocation, kBrandedKit);
  EXPECT_EQ(adopt[0].comparedWith, "0");
  EXPECT_EQ(adopt[0].location, kAdoptKit);

  const auto noCompiler = DecisionsOn(explanation_, kAdoptRuntime);
  ASSERT_EQ(noCompiler.size(), 1u);
  EXPECT_EQ(explain::ReasonId(noCompiler[0].reason), "no-compiler-beside");

  // at(0) throws if no decision was made on that candidate, instead of reading past the end of an
  // empty vector.
  EXPECT_EQ(explain::ReasonId(DecisionsOn(explanation_, JavaExe(kJava17)).at(0).reason),
            "not-accepted-java-8");
  // The later branded runtime is turned away as kit-already-found, even though its update 291 is
  // above 282. Once a kit is found, later runtimes are not compared.
  EXPECT_EQ(explain::ReasonId(DecisionsOn(explanation_, JavaExe(kLaterBranded)).at(0).reason),
            "kit-already-found");

  // Decisions with an empty candidate are verdicts not tied to one Java. Exactly one here means
  // the fallback pass over the registry did not run.
  const auto verdict = DecisionsOn(explanation_, "");
  ASSERT_EQ(verdict.size(), 1u) << "a kit was found on the path: no fallback pass";
  EXPECT_EQ(verdict[0].outcome, Outcome::Found);
  EXPECT_EQ(verdict[0].location, kAdoptKit);
}

TEST_F(ExplainJdk, ReportsTheVerdictAndJavaHomeItWouldWrite) {
  // The two changes are the verdict value and JAVA_HOME. There is no CreateKey, because the
  // per-user key already exists.
  ASSERT_EQ(explanation_.changes.size(), 2u) << "the per-user key exists: no reg add";
  const auto& verdict = explanation_.changes[0];
  EXPECT_EQ(verdict.root, kHkcu);
  EXPECT_EQ(verdict.valueName, "QKJDKPrecheck");
  EXPECT_EQ(verdict.value, (StoredValue{sim::kRegSz, "1"}));
  EXPECT_EQ(verdict.current, (StoredValue{sim::kRegSz, "0"}));
  const auto& javaHome = explanation_.changes[1];
  EXPECT_EQ(javaHome.kind, ChangeKind::SetValue);
  EXPECT_EQ(javaHome.key, kEnvironmentKey);
  // The new JAVA_HOME is REG_SZ: the kit path plus its terminating NUL. The old expandable type is
  // not kept.
  EXPECT_EQ(javaHome.value, (StoredValue{sim::kRegSz, kAdoptKit + '\0'}));

  // These are the raw bytes of the old value, so the comparison covers whatever terminator
  // RegistryValue::String stored.
  const std::string oldBytes(kOldJavaHome.data.begin(), kOldJavaHome.data.end());
  EXPECT_EQ(explanation_.javaHomeNow, (StoredValue{sim::kRegExpandSz, oldBytes}));
  // WouldLeaveJavaHome reduces all the changes to one outcome for JAVA_HOME; here that is Set,
  // with the new kit path.
  const JavaHomeAfter after = explain::WouldLeaveJavaHome(explanation_);
  EXPECT_EQ(after.change, JavaHomeAfter::Change::Set);
  EXPECT_EQ(after.value, (StoredValue{sim::kRegSz, kAdoptKit + '\0'}));
}

// The explain run must leave the snapshot untouched, ask only read rights on every key open, and
// start the same children as a real run. Replaying its changes onto the untouched machine must
// then give exactly the real run's snapshot.
TEST_F(ExplainJdk, WritesNothingAndMatchesARealRun) {
  EXPECT_EQ(machine_.Snapshot(), before_);
  EXPECT_TRUE(OnlyReadAccessAsked(machine_));
  SimulatedMachine real;
  BuildKitOnPath(real);
  RunJdkCheck(real, QuietTrail(), CheckMode::NoSilent);
  // The lists match in full and in order, because this machine needs no reg add child: the
  // per-user key already exists.
  EXPECT_EQ(real.CommandLines(), machine_.CommandLines());
  // Replay writes to machine_, so it has to come after the snapshot and access checks above.
  Replay(machine_, explanation_.changes);
  EXPECT_EQ(machine_.Snapshot(), real.Snapshot());
}

// Each fragment is searched with find, so it may sit anywhere in the report; the failure message
// prints the whole report. The 20 bytes are the path's 19 characters plus the NUL.
TEST_F(ExplainJdk, TextReportSaysWhatJavaHomeWouldBecome) {
  const std::string text = explain::TextReport(explanation_);
  for (const std::string& expected : std::vector<std::string>{
           "ravelcheck-explain type=java mode=no-silent",
           "probe     Java 8 runtime probe of " + JavaExe(kAdoptKit) +
               ": AdoptOpenJDK, 64-bit (OpenBuild64)",
           "update    " + JavaExe(kAdoptKit) + ": update level 282",
           "decision  deferred to the registered home: " + JavaExe(kBrandedRuntime),
           "decision  replaced the location: " + JavaExe(kAdoptKit),
           "decision  passed over: " + kAdoptRuntime,
           "holds no bin\\javac.exe: only a development kit counts.",
           "set       HKCU\\SOFTWARE\\Quillmark\\Setup QKJDKPrecheck",
           "now REG_SZ, 1 byte: 30 (\"0\")",
           "set       HKLM\\" + kEnvironmentKey + ", 32-bit view JAVA_HOME",
           "JAVA_HOME (machine-wide) is now REG_EXPAND_SZ",
           "It would become REG_SZ, 20 bytes: 43 3A 5C 4A 61 76 61 5C 61 64 6F 70 74 2D 38 75 32 "
           "38 32 00 (\"C:\\Java\\adopt-8u282\")",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\n" << text;
  }
}

// A registered kit without javac leads to deleting JAVA_HOME. In silent mode no verdict value is
// recorded, so the deletion is the only change.
TEST(ExplainJdkRemoval, ARegisteredKitWithoutCompilerWouldRemoveJavaHome) {
  // The lambda builds identical machines for the explain run and the real run, since the replay
  // comparison needs both to start from the same state.
  auto build = [](SimulatedMachine& machine) {
    Build(machine,
          MachineLayout{
              .javaHome = "C:\\Old",
              .javas = {Java{.home = kBrandedRuntime, .banner = Java8Branded(281), .onPath = true},
                        Java{kBrandedKit, Java8Branded(281)}},  // registered, no javac
              .registry = Registered(k64, kDevelopmentKitKey, "1.8", kBrandedKit)});
  };
  // The current value "C:\Old" checked below comes from the layout's javaHome field.
  SimulatedMachine machine;
  build(machine);
  const std::string before = machine.Snapshot();
  const Explanation explanation = Explain(machine, CheckType::Jdk, CheckMode::Silent);
  EXPECT_EQ(machine.Snapshot(), before);
  ASSERT_EQ(explanation.changes.size(), 1u) << "silent: no verdict value";
  EXPECT_EQ(explanation.changes[0].kind, ChangeKind::DeleteValue);
  EXPECT_EQ(explanation.changes[0].valueName, "JAVA_HOME");
  EXPECT_EQ(explanation.changes[0].current,
            (StoredValue{sim::kRegSz, std::string("C:\\Old") + '\0'}));
  EXPECT_EQ(explain::WouldLeaveJavaHome(explanation).change, JavaHomeAfter::Change::Removed);
  EXPECT_NE(explain::TextReport(explanation).find("It would be removed."), std::string::npos);

  SimulatedMachine real;
  build(real);
  RunJdkCheck(real, QuietTrail(), CheckMode::Silent);
  // Replaying a DeleteValue opens the key with all access plus the view flag, then deletes the
  // named value from it.
  Replay(machine, explanation.changes);
  EXPECT_EQ(machine.Snapshot(), real.Snapshot());
}

// On an empty machine there is no Java and no registry entry. Both views are tried for a
// registered kit, 64-bit first, then the NotFound verdict is given. The per-user key must be
// created before "0" is stored in it.
TEST(ExplainJdkNothing, NothingFoundTriesBothViewsAndLeavesJavaHomeAlone) {
  SimulatedMachine machine;
  const std::string before = machine.Snapshot();
  const Explanation explanation = Explain(machine, CheckType::Jdk, CheckMode::NoSilent);
  EXPECT_EQ(machine.Snapshot(), before);
  const auto decisions = DecisionsOn(explanation, "");
  // Three verdicts: one per view searched, then the overall NotFound.
  ASSERT_EQ(decisions.size(), 3u);
  EXPECT_EQ(explain::ReasonId(decisions[0].reason), "no-kit-registered");
  EXPECT_EQ(decisions[0].bitness, Bitness::Bits64);
  EXPECT_EQ(explain::ReasonId(decisions[1].reason), "no-kit-registered");
  EXPECT_EQ(decisions[1].bitness, Bitness::Bits32);
  EXPECT_EQ(decisions[2].outcome, Outcome::NotFound);
  ASSERT_EQ(explanation.changes.size(), 2u);
  // Replaying a CreateKey calls AddKey directly and opens no key.
  EXPECT_EQ(explanation.changes[0].kind, ChangeKind::CreateKey);
  EXPECT_EQ(explanation.changes[1].value, (StoredValue{sim::kRegSz, "0"}));
  // JAVA_HOME stays as it is, because no CreateKey or value change names it.
  EXPECT_EQ(explain::WouldLeaveJavaHome(explanation).change, JavaHomeAfter::Change::Unchanged);

  SimulatedMachine real;
  RunJdkCheck(real, QuietTrail(), CheckMode::NoSilent);
  Replay(machine, explanation.changes);
  EXPECT_EQ(machine.Snapshot(), real.Snapshot());
}

}  // namespace
}  // namespace ravel
