// The explaining machine on its own: each question is answered by the machine it wraps and
// noted with that answer; each write is noted and held back.
#include "explain/explaining_machine.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/contract.h"
#include "explain_fixtures.h"
#include "machine_names.h"
#include "sim/simulated_machine.h"
#include "system/os_machine.h"
#include "system/registry_writer.h"
#include "system/setup_key.h"

namespace ravel {
namespace {

using explain::ChangeKind;
using explain::ChildPurpose;
using explain::ChildStep;
using explain::ExplainingMachine;
using explain::Explanation;
using explain::RegistryReadStep;
using explain::StoredValue;
using explain::SubkeysStep;
using sim::SimulatedMachine;

// This path serves both as the runtime that is run and as the only entry on PATH, so the listing
// returns it.
const std::string kJavaExe = "C:\\Java\\bin\\java.exe";

// The machine of one explained run on a simulated machine.
class Explained {
 public:
  // Members are built in declaration order, not initializer order. simulated and explanation come
  // before real_ and machine, so both exist before real_ wraps simulated and machine wraps real_.
  // Moving the private section would break that.
  Explained() : real_(simulated), machine(real_, simulated, explanation) {}

  SimulatedMachine simulated;
  Explanation explanation;

 private:
  OsMachine real_;

 public:
  ExplainingMachine machine;
};

// The key already holds JavaLocation, so the change carries that value as current; steps stay
// empty because no key has to be created.
TEST(ExplainingMachine, SetupValuesAreNotedWithWhatTheyWouldReplaceAndNeverWritten) {
  Explained run;
  run.simulated.SetString(kHklm, k64, kSetupKey, "JavaLocation", "C:\\Old");
  const std::string before = run.simulated.Snapshot();
  run.machine.RecordSetupValues(
      SetupKeyTarget::Machine64,
      {LocationValue("JavaLocation", "C:\\New"), VerdictFlag("Missing", true)});

  EXPECT_EQ(run.simulated.Snapshot(), before);
  EXPECT_TRUE(run.simulated.Children().empty());
  EXPECT_TRUE(explain_fixtures::OnlyReadAccessAsked(run.simulated));
  ASSERT_EQ(run.explanation.changes.size(), 2u);
  const auto& set = run.explanation.changes[0];
  EXPECT_EQ(set.kind, ChangeKind::SetValue);
  EXPECT_EQ(set.view, k64);
  EXPECT_EQ(set.key, kSetupKey);
  // Lengths are given explicitly so the terminator is kept: "C:\\New" is 6 characters plus the
  // NUL, 7 bytes.
  EXPECT_EQ(set.value, (StoredValue{contract::kRegSz, std::string("C:\\New\0", 7)}));
  EXPECT_EQ(set.current, (StoredValue{contract::kRegSz, std::string("C:\\Old\0", 7)}));
  // A verdict flag is one byte, without its terminator.
  EXPECT_EQ(run.explanation.changes[1].value, (StoredValue{contract::kRegSz, "1"}));
  // Missing has no earlier value, so current is empty.
  EXPECT_FALSE(run.explanation.changes[1].current.has_value());
  EXPECT_TRUE(run.explanation.steps.empty());
}

// With no 32-bit setup key, creating it becomes a reg.exe child step marked not run. It is
// followed by a CreateKey change with the same command line and then the SetValue change. OpenKeys
// of 0 shows that every key opened to look was closed again.
TEST(ExplainingMachine, AMissingSetupKeyIsNotedAsTheRegAddThatIsHeldBack) {
  Explained run;
  const std::string before = run.simulated.Snapshot();
  run.machine.RecordSetupValues(SetupKeyTarget::Machine32,
                                {LocationValue("JavaLocation", "C:\\Jre")});

  EXPECT_TRUE(run.simulated.Children().empty()) << "reg add never reached the machine";
  EXPECT_EQ(run.simulated.Snapshot(), before);
  EXPECT_EQ(run.simulated.OpenKeys(), 0u);
  ASSERT_EQ(run.explanation.steps.size(), 1u);
  const auto& child = std::get<ChildStep>(run.explanation.steps[0]);
  EXPECT_FALSE(child.ran);
  EXPECT_EQ(child.purpose, ChildPurpose::KeyCreation);
  EXPECT_EQ(child.program, "C:\\Windows\\System32\\reg.exe");
  EXPECT_EQ(child.commandLine, SetupKeyCreateCommand(SetupKeyTarget::Machine32));
  ASSERT_EQ(run.explanation.changes.size(), 2u);
  EXPECT_EQ(run.explanation.changes[0].kind, ChangeKind::CreateKey);
  EXPECT_EQ(run.explanation.changes[0].view, k32);
  EXPECT_EQ(run.explanation.changes[0].commandLine, child.commandLine);
  EXPECT_EQ(run.explanation.changes[1].kind, ChangeKind::SetValue);
  EXPECT_EQ(run.explanation.changes[1].view, k32);
  EXPECT_FALSE(run.explanation.changes[1].current.has_value());
}

// The old value is stored through the 64-bit view, yet both changes report k32 and carry "C:\\Old"
// as current.
TEST(ExplainingMachine, JavaHomeChangesAreNotedAndNeverMade) {
  Explained run;
  run.simulated.SetString(kHklm, k64, kEnvironmentKey, "JAVA_HOME", "C:\\Old");
  const std::string before = run.simulated.Snapshot();
  run.machine.SetJavaHome("C:\\Kit");
  run.machine.RemoveJavaHome();

  EXPECT_EQ(run.simulated.Snapshot(), before);
  ASSERT_EQ(run.explanation.changes.size(), 2u);
  for (const auto& change : run.explanation.changes) {
    EXPECT_EQ(change.root, kHklm);
    EXPECT_EQ(change.view, k32);
    EXPECT_EQ(change.key, kEnvironmentKey);
    EXPECT_EQ(change.valueName, "JAVA_HOME");
    EXPECT_EQ(change.current, (StoredValue{contract::kRegSz, std::string("C:\\Old\0", 7)}));
  }
  EXPECT_EQ(run.explanation.changes[0].value,
            (StoredValue{contract::kRegSz, std::string("C:\\Kit\0", 7)}));
  // The delete still sees "C:\\Old" as current, because the preceding set was held back and never
  // written.
  EXPECT_EQ(run.explanation.changes[1].kind, ChangeKind::DeleteValue);
}

// The runtime prints a NOTE line over 300 characters followed by four lines. The noted lines equal
// what the check received: the NOTE line is gone and only the first three lines remain.
TEST(ExplainingMachine, NotesEachChildThatRanWithTheLinesItGave) {
  Explained run;
  run.simulated.AddRuntime(
      kJavaExe, sim::Runtime{"NOTE: Picked up JDK_JAVA_OPTIONS: " + std::string(300, 'x') +
                             "\nline one\nline two\nline three\nline four\n"});
  run.simulated.SetEnvironment("PATH", "C:\\Java\\bin;C:\\Windows\\system32");
  const RuntimeRun runtime = run.machine.RunRuntime(kJavaExe);
  const JavaListing listing = run.machine.ListJavaPaths();
  // A path that may not be started starts nothing, and nothing is noted for it.
  run.machine.RunRuntime("java.bat");

  ASSERT_EQ(run.explanation.steps.size(), 2u);
  const auto& child = std::get<ChildStep>(run.explanation.steps[0]);
  EXPECT_TRUE(child.ran);
  EXPECT_EQ(child.purpose, ChildPurpose::VersionOutput);
  // The executable path is quoted on the command line, followed by -version.
  EXPECT_EQ(child.commandLine, "\"" + kJavaExe + "\" -version");
  EXPECT_EQ(child.lines, runtime.output.lines);
  EXPECT_EQ(child.lines, (std::vector<std::string>{"line one\n", "line two\n", "line three\n"}));
  EXPECT_EQ(child.program, kJavaExe);
  const auto& where = std::get<ChildStep>(run.explanation.steps[1]);
  EXPECT_EQ(where.purpose, ChildPurpose::Listing);
  EXPECT_EQ(where.commandLine, "where java");
  EXPECT_EQ(where.program, "C:\\Windows\\System32\\where.exe");
  EXPECT_EQ(where.lines, listing.lines);
  // The listing's lines keep their trailing newline.
  EXPECT_EQ(where.lines, std::vector<std::string>{kJavaExe + "\n"});
}

TEST(ExplainingMachine, NotesTheVersionsListedUnderAKey) {
  Explained run;
  run.simulated.SetString(kHklm, k64, kJavaSoftKitKey + "\\11.0.4", "JavaHome", "C:\\jdk-11");
  run.simulated.SetString(kHklm, k64, kJavaSoftKitKey + "\\17.0.1", "JavaHome", "C:\\jdk-17");
  EXPECT_EQ(run.machine.ListVersions(k64, kJavaSoftKitKey),
            (std::vector<std::string>{"11.0.4", "17.0.1"}));
  // The empty 32-bit view is still noted, as a subkeys step with no names.
  EXPECT_TRUE(run.machine.ListVersions(k32, kJavaSoftKitKey).empty());
  ASSERT_EQ(run.explanation.steps.size(), 2u);
  const auto& listed = std::get<SubkeysStep>(run.explanation.steps[0]);
  EXPECT_EQ(listed.view, k64);
  EXPECT_EQ(listed.key, kJavaSoftKitKey);
  EXPECT_EQ(listed.names, (std::vector<std::string>{"11.0.4", "17.0.1"}));
  EXPECT_TRUE(std::get<SubkeysStep>(run.explanation.steps[1]).names.empty());
}

// One registry read case: what is stored, whether only the key exists, and the answer the check
// should receive.
struct ReadCase {
  const char* name;
  std::optional<sim::RegistryValue> stored;  // under HKLM\SOFTWARE\Test, "Value"; none: no key
  bool keyOnly;                              // the key is there without the value
  std::optional<std::string> answer;
};

// Every read is noted with the answer the check received, whether the key, the value or the
// room for it was missing.
TEST(ExplainingMachine, NotesEachRegistryReadWithItsAnswer) {
  // 256 bytes with no terminator have no room for one and give no answer, while 255 bytes followed
  // by a NUL read as 255 characters.
  sim::RegistryValue unterminated;
  unterminated.data.assign(256, 'a');
  sim::RegistryValue fits = unterminated;
  fits.data.back() = '\0';
  sim::RegistryValue noTerminator;
  // Four bytes without a terminator still read as "C:\\j".
  noTerminator.data = {'C', ':', '\\', 'j'};
  const std::vector<ReadCase> cases = {
      {"a string", sim::RegistryValue::String("C:\\Java\\jre"), false, "C:\\Java\\jre"},
      {"data without terminator", noTerminator, false, "C:\\j"},
      {"255 bytes and the terminator", fits, false, std::string(255, 'a')},
      {"256 bytes without terminator", unterminated, false, std::nullopt},
      {"value missing", std::nullopt, true, std::nullopt},
      {"key missing", std::nullopt, false, std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Explained run;
    if (c.stored) run.simulated.SetValue(kHklm, k64, "SOFTWARE\\Test", "Value", *c.stored);
    // A different value creates the key, so that case reaches a present key whose "Value" is
    // missing.
    if (c.keyOnly) run.simulated.SetString(kHklm, k64, "SOFTWARE\\Test", "Other", "x");
    EXPECT_EQ(run.machine.ReadMachineString(k64, "SOFTWARE\\Test", "Value"), c.answer);

    ASSERT_EQ(run.explanation.steps.size(), 1u);
    const auto& read = std::get<RegistryReadStep>(run.explanation.steps[0]);
    EXPECT_EQ(read.view, k64);
    EXPECT_EQ(read.key, "SOFTWARE\\Test");
    EXPECT_EQ(read.valueName, "Value");
    // found follows whether an answer came back, and text is empty on every miss.
    EXPECT_EQ(read.found, c.answer.has_value());
    EXPECT_EQ(read.text, c.answer.value_or(""));
    // Each read closes every key it opened, whether it succeeded or not.
    EXPECT_EQ(run.simulated.OpenKeys(), 0u);
  }
}

}  // namespace
}  // namespace ravel
