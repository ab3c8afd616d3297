// The explaining trail: where a listed runtime appears among the steps the seam records, and the
// words every decision of the checks is explained in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "explain/wording.h"
#include "explain_fixtures.h"
#include "jre_fixtures.h"
#include "machine_layout.h"
#include "rich_machine.h"
#include "sim/java_banners.h"

namespace ravel {
namespace {

using namespace banners;
using namespace explain_fixtures;
using namespace fixtures;
using namespace jre_fixtures;
using explain::ListedStep;
using explain::ProbeStep;
using explain::Step;

// The first home is the JRE_HOME runtime, and the second is a 32-bit client VM build; both are on
// PATH, so the listing names each.
const std::string kJreHome = "C:\\Java\\open-11";
const std::string kOther = "C:\\Java\\open-11-x86";

// The index of the step that names the listed runtime.
std::size_t ListedAt(const std::vector<Step>& steps, const std::string& javaExe) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ListedStep* listed = std::get_if<ListedStep>(&steps[i]);
    if (listed != nullptr && listed->javaExe == javaExe) return i;
  }
  // ADD_FAILURE records the failure without ending the test, and returning steps.size() makes the
  // callers' ASSERT_LT bounds checks stop the test before any step is indexed.
  ADD_FAILURE() << "not listed: " << javaExe;
  return steps.size();
}

// A runtime first started for JRE_HOME is named where the listing reaches it, just before its
// probe; one the listing starts is named before its run.
TEST(ExplainTrail, AListedRuntimeIsNamedBeforeItsRunOrBeforeItsProbeWhenAlreadyStarted) {
  sim::SimulatedMachine machine;
  Build(machine,
        MachineLayout{.jreHome = kJreHome,
                      .javas = {Java{.home = kJreHome, .banner = kAdopt11x64, .onPath = true},
                                Java{.home = kOther,
                                     .banner = Java11Adopt("11.0.10+9", Vm::Client32),
                                     .onPath = true}}});
  // Silent mode on the JRE check, which starts the JRE_HOME runtime before the listing is read.
  const Explanation explanation = Explain(machine, CheckType::Jre, CheckMode::Silent);
  const std::vector<Step>& steps = explanation.steps;

  // That runtime already ran for JRE_HOME, so its listed step must be followed at once by its
  // probe, with no child step between them.
  const std::size_t jreHome = ListedAt(steps, JavaExe(kJreHome));
  ASSERT_LT(jreHome + 1, steps.size());
  const ProbeStep* probe = std::get_if<ProbeStep>(&steps[jreHome + 1]);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->javaExe, JavaExe(kJreHome));

  // This runtime is first started by the listing, so the expected order is listed, then the child
  // that runs it, then its probe. std::get throws if a step is of another kind, which fails the
  // test.
  const std::size_t other = ListedAt(steps, JavaExe(kOther));
  ASSERT_LT(other + 2, steps.size());
  EXPECT_EQ(std::get<ChildStep>(steps[other + 1]).commandLine, RuntimeCommand(JavaExe(kOther)));
  EXPECT_EQ(std::get<ProbeStep>(steps[other + 2]).javaExe, JavaExe(kOther));
  // There are exactly two listed steps, one for each line the listing gives.
  EXPECT_EQ(StepsOf<ListedStep>(explanation).size(), 2u);
}

// Each branch the checks take on these machines has its sentence, with every placeholder filled.
TEST(ExplainWording, EveryDecisionTheChecksNoteHasItsWords) {
  // A richly laid out machine and an empty one, each under both check types, so that decisions
  // found on only one of them are still covered.
  sim::SimulatedMachine rich;
  rich::LayOut(rich);
  sim::SimulatedMachine empty;
  int decisions = 0;
  for (sim::SimulatedMachine* machine : {&rich, &empty}) {
    for (const CheckType type : {CheckType::Jre, CheckType::Jdk}) {
      for (const DecisionStep& d :
           StepsOf<DecisionStep>(Explain(*machine, type, CheckMode::Silent))) {
        SCOPED_TRACE(std::string(explain::ReasonId(d.reason)));
        const std::string words = explain::ReasonText(d);
        EXPECT_FALSE(words.empty());
        // A brace left in the text would mean a placeholder that was never filled.
        EXPECT_EQ(words.find_first_of("{}"), std::string::npos) << words;
        ++decisions;
      }
    }
  }
  // The lower bound keeps the loops from passing with hardly any decision checked.
  EXPECT_GT(decisions, 20);
}

TEST(ExplainWording, FillsTheDecisionsTextsAndTheContractsNames) {
  // The expected sentence uses the bitness, the location "C:\\b" and the version text "0.8";
  // "C:\\a" does not appear in it.
  DecisionStep newer{Outcome::ReplacedLocation,
                     Reason::NewerThanBest,
                     Bitness::Bits32,
                     "C:\\b\\java.exe",
                     "C:\\b",
                     "C:\\a",
                     "0.8"};
  EXPECT_EQ(explain::ReasonText(newer),
            "Newer than the best 32-bit runtime of its kind so far (version text \"0.8\"): the "
            "32-bit location is now \"C:\\b\".");
  // Fields this reason does not use are left empty, and the sentence needs none of them.
  DecisionStep notAccepted{
      Outcome::PassedOver, Reason::NotAcceptedJava8, Bitness::None, "C:\\j", "", "", ""};
  EXPECT_EQ(explain::ReasonText(notAccepted),
            "Not a Java(TM) or AdoptOpenJDK build of Java 1.8.0 at update 181 or later.");
  DecisionStep verdict{Outcome::NotFound, Reason::KitVerdict, Bitness::None, "", "", "", ""};
  EXPECT_EQ(explain::ReasonText(verdict),
            "No Java 8 development kit counted; JAVA_HOME is left as it is.");
  // Same reason, different outcome: Found with a location gives a different sentence than
  // NotFound, so the outcome chooses the wording.
  verdict.outcome = Outcome::Found;
  verdict.location = "C:\\jdk";
  EXPECT_EQ(explain::ReasonText(verdict),
            "Java 8 development kit found, directory \"C:\\jdk\". JAVA_HOME is set to it when it "
            "holds bin\\javac.exe, and removed otherwise.");
}

// Every reason has its own identifier, in the form tools match, and words in both forms.
TEST(ExplainWording, EveryReasonHasAStableIdentifierAndWords) {
  std::set<std::string> ids;
  // Casts every integer from 0 through the value of KitVerdict to a Reason, checking each
  // identifier and its words.
  for (int value = 0; value <= static_cast<int>(Reason::KitVerdict); ++value) {
    const auto reason = static_cast<Reason>(value);
    const std::string id(explain::ReasonId(reason));
    SCOPED_TRACE(id);
    // insert returns false in .second when the identifier was already in the set, which means two
    // reasons share it.
    EXPECT_TRUE(ids.insert(id).second) << "identifier given twice";
    // Identifiers may hold only lowercase ASCII letters, digits and hyphens.
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos);
    // Both forms: a step without a candidate and a step with one; each must still give a sentence
    // longer than 20 characters.
    for (const std::string candidate : {"", "C:\\x"}) {
      DecisionStep step{Outcome::NotFound, reason, Bitness::Bits64, candidate, "", "", ""};
      const std::string words = explain::ReasonText(step);
      EXPECT_GT(words.size(), 20u);
      EXPECT_EQ(words.find_first_of("{}"), std::string::npos) << words;
    }
  }
  // A spot check that one known identifier is among those produced.
  EXPECT_EQ(ids.count("registered-kit-decides"), 1u);
}

}  // namespace
}  // namespace ravel
