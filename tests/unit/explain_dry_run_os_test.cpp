// The dry-run seam on its own: what reaches the machine, what is recorded instead, and how the
// lines of each capture are kept.
#include <gtest/gtest.h>

#include <optional>

#include "checks/runtime_home.h"
#include "checks/runtime_outputs.h"
#include "common/contract.h"
#include "explain/dry_run_os.h"
#include "machine_names.h"
#include "sim/simulated_machine.h"
#include "system/registry_reader.h"
#include "system/setup_key.h"

namespace ravel {
namespace {

using explain::ChangeKind;
using explain::ChildStep;
using explain::DryRunOs;
using explain::Explanation;
using explain::RegistryReadStep;
using explain::StoredValue;
using sim::SimulatedMachine;

// The runtime the capture test probes; its javac.exe sibling is added there.
const std::string kJavaExe = "C:\\Java\\bin\\java.exe";

// Adapts a string literal to the byte pointer RegSetValueExA takes; the const_cast only fits the
// signature.
std::uint8_t* Bytes(const char* text) {
  return reinterpret_cast<std::uint8_t*>(const_cast<char*>(text));
}

TEST(DryRunOs, AKeyAskedForWritingIsOpenedForReadingAndItsWritesAreRecorded) {
  SimulatedMachine machine;
  machine.SetString(kHklm, k64, kSetupKey, "JavaLocation", "C:\\Old");
  const std::string before = machine.Snapshot();
  Explanation explanation;
  DryRunOs os(machine, explanation);
  // Full access plus the 64-bit view flag, which the dry run narrows to query access while keeping
  // the view flag.
  const std::uint32_t access = contract::kKeyAllAccess | contract::kKeyWow64Key64;
  RegKey key = 0;
  ASSERT_EQ(os.RegOpenKeyExA(kHklm, kSetupKey, access, &key), kErrorSuccess);
  EXPECT_EQ(machine.KeyOpens().back().access, contract::kKeyQueryValue | contract::kKeyWow64Key64);
  // 7 bytes: the six characters of C:\New and their terminating zero, matching the StoredValue
  // below.
  EXPECT_EQ(os.RegSetValueExA(key, "JavaLocation", contract::kRegSz, Bytes("C:\\New"), 7),
            kErrorSuccess);
  EXPECT_EQ(os.RegDeleteValueA(key, "JavaLocation"), kErrorSuccess);
  // Deleting a missing value reports not found yet still becomes the third recorded change, with
  // no current value.
  EXPECT_EQ(os.RegDeleteValueA(key, "Missing"), sim::kErrorFileNotFound);
  EXPECT_EQ(os.RegCloseKey(key), kErrorSuccess);

  EXPECT_EQ(machine.Snapshot(), before);
  EXPECT_EQ(machine.OpenKeys(), 0u);
  ASSERT_EQ(explanation.changes.size(), 3u);
  const auto& set = explanation.changes[0];
  EXPECT_EQ(set.kind, ChangeKind::SetValue);
  EXPECT_EQ(set.view, k64);
  EXPECT_EQ(set.key, kSetupKey);
  EXPECT_EQ(set.value, (StoredValue{contract::kRegSz, std::string("C:\\New\0", 7)}));
  // The current value is read from the machine, terminator included, so the explanation shows old
  // and new side by side.
  EXPECT_EQ(set.current, (StoredValue{contract::kRegSz, std::string("C:\\Old\0", 7)}));
  EXPECT_EQ(explanation.changes[1].kind, ChangeKind::DeleteValue);
  EXPECT_FALSE(explanation.changes[2].current.has_value());
}

// A key opened only for query refuses both a write and a delete with access denied, and nothing is
// recorded.
TEST(DryRunOs, AWriteThroughAKeyOpenedForReadingIsRefusedAsWindowsWould) {
  SimulatedMachine machine;
  machine.AddKey(kHklm, k64, kSetupKey);
  Explanation explanation;
  DryRunOs os(machine, explanation);
  RegKey key = 0;
  ASSERT_EQ(
      os.RegOpenKeyExA(kHklm, kSetupKey, contract::kKeyQueryValue | contract::kKeyWow64Key64, &key),
      kErrorSuccess);
  EXPECT_EQ(os.RegSetValueExA(key, "JavaLocation", contract::kRegSz, Bytes("x"), 2),
            sim::kErrorAccessDenied);
  EXPECT_EQ(os.RegDeleteValueA(key, "JavaLocation"), sim::kErrorAccessDenied);
  os.RegCloseKey(key);
  EXPECT_TRUE(explanation.changes.empty());
}

TEST(DryRunOs, RegAddIsHeldBackAndTheKeyItWouldCreateOpensAsAStandIn) {
  SimulatedMachine machine;
  const std::string before = machine.Snapshot();
  Explanation explanation;
  DryRunOs os(machine, explanation);
  // Writing to a key that does not exist yet goes through reg add: the child is held back, and the
  // key it would create opens for reading in its place so the value write can be recorded.
  RecordSetupValues(os, SetupKeyTarget::Machine32, {LocationValue("JavaLocation", "C:\\Jre")});

  EXPECT_TRUE(machine.Children().empty()) << "reg add never reached the machine";
  EXPECT_EQ(machine.Snapshot(), before);
  EXPECT_EQ(machine.OpenKeys(), 0u);
  ASSERT_EQ(explanation.steps.size(), 1u);
  const auto& child = std::get<ChildStep>(explanation.steps[0]);
  EXPECT_FALSE(child.ran);
  EXPECT_EQ(child.commandLine, SetupKeyCreateCommand(SetupKeyTarget::Machine32));
  ASSERT_EQ(explanation.changes.size(), 2u);
  EXPECT_EQ(explanation.changes[0].kind, ChangeKind::CreateKey);
  EXPECT_EQ(explanation.changes[0].view, RegistryView::View32);
  EXPECT_EQ(explanation.changes[0].key, kSetupKey);
  EXPECT_EQ(explanation.changes[1].kind, ChangeKind::SetValue);
  EXPECT_EQ(explanation.changes[1].view, RegistryView::View32);
  EXPECT_EQ(explanation.changes[1].value,
            (StoredValue{contract::kRegSz, std::string("C:\\Jre\0", 7)}));
  // No current value, since the key was never there to read.
  EXPECT_FALSE(explanation.changes[1].current.has_value());
}

TEST(DryRunOs, OnlyTheChildrenThatReadTheMachineRun) {
  SimulatedMachine machine;
  Explanation explanation;
  DryRunOs os(machine, explanation);
  const std::string cmd = "C:\\Windows\\System32\\cmd.exe";
  const std::string where = "C:\\Windows\\System32\\where.exe";
  const std::string reg = "C:\\Windows\\System32\\reg.exe";
  // cmd and reg are held back with purposes Other and KeyCreation; only where, which just reads,
  // reaches the machine.
  os.CreateProcessAndWait(cmd, "cmd.exe /C del C:\\important.txt", 0, "", ChildStream::None, 100,
                          1000);
  os.CreateProcessAndWait(reg, "reg add HKCU\\SOFTWARE\\X /reg:64", 0, "", ChildStream::None, 100,
                          1000);
  os.CreateProcessAndWait(where, "where java", 0, "", ChildStream::Output, 100, 1000);
  ASSERT_EQ(machine.CommandLines(), std::vector<std::string>{"where java"});
  EXPECT_FALSE(machine.KeyExists(RegRoot::CurrentUser, RegistryView::View64, "SOFTWARE\\X"));
  ASSERT_EQ(explanation.steps.size(), 3u);
  EXPECT_FALSE(std::get<ChildStep>(explanation.steps[0]).ran);
  EXPECT_EQ(std::get<ChildStep>(explanation.steps[0]).purpose, explain::ChildPurpose::Other);
  EXPECT_FALSE(std::get<ChildStep>(explanation.steps[1]).ran);
  EXPECT_EQ(std::get<ChildStep>(explanation.steps[1]).purpose, explain::ChildPurpose::KeyCreation);
  EXPECT_TRUE(std::get<ChildStep>(explanation.steps[2]).ran);
  EXPECT_EQ(std::get<ChildStep>(explanation.steps[2]).program, where);
}

TEST(DryRunOs, KeepsTheLinesOfEachCaptureNumberedAsTheProbesNumberThem) {
  SimulatedMachine machine;
  // A picked-up note longer than one 256-byte piece comes first, followed by four lines.
  machine.AddRuntime(kJavaExe,
                     sim::Runtime{"NOTE: Picked up JDK_JAVA_OPTIONS: " + std::string(300, 'x') +
                                  "\nline one\nline two\nline three\nline four\n"});
  machine.AddFile("C:\\Java\\bin\\javac.exe", "MZ");
  Explanation explanation;
  DryRunOs os(machine, explanation);
  const auto probeLines = RunRuntime(os, kJavaExe).lines;
  // An existence test opens a file: nothing is kept for it.
  EXPECT_TRUE(HasJavaCompiler(os, "C:\\Java"));

  ASSERT_EQ(explanation.steps.size(), 1u);
  const auto& child = std::get<ChildStep>(explanation.steps[0]);
  EXPECT_TRUE(child.ran);
  EXPECT_EQ(child.lines, probeLines);
  // The note is left out and only the three lines after it are kept, with line four dropped, just
  // as the probe returned them.
  EXPECT_EQ(child.lines, (std::vector<std::string>{"line one\n", "line two\n", "line three\n"}));
  EXPECT_EQ(child.program, kJavaExe);
}

struct ReadCase {
  const char* name;
  std::optional<sim::RegistryValue> stored;  // under HKLM\SOFTWARE\Test, "Value"; none: no key
  bool keyOnly;                              // the key is there without the value
};

// Every read is recorded with what the reader received: the text up to the first zero byte, or
// not found, the same answer ReadMachineString gives, whether the key, the value or the room for
// it was missing.
TEST(DryRunOs, RecordsEachRegistryReadWithWhatTheReaderReceived) {
  // 256 bytes with no zero; the copy ending in a zero holds 255 characters plus the terminator;
  // the four-byte value has no terminator but is short.
  sim::RegistryValue unterminated;
  unterminated.data.assign(256, 'a');
  sim::RegistryValue fits = unterminated;
  fits.data.back() = '\0';
  sim::RegistryValue noTerminator;
  noTerminator.data = {'C', ':', '\\', 'j'};
  const std::vector<ReadCase> cases = {
      {"a string", sim::RegistryValue::String("C:\\Java\\jre"), false},
      {"data without terminator", noTerminator, false},
      {"255 bytes and the terminator", fits, false},
      {"256 bytes without terminator", unterminated, false},
      {"value missing", std::nullopt, true},
      {"key missing", std::nullopt, false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    if (c.stored) machine.SetValue(kHklm, k64, "SOFTWARE\\Test", "Value", *c.stored);
    if (c.keyOnly) machine.SetString(kHklm, k64, "SOFTWARE\\Test", "Other", "x");
    Explanation explanation;
    DryRunOs os(machine, explanation);
    TextBuffer buffer{};
    const bool found =
        ReadMachineString(os, RegistryView::View64, "SOFTWARE\\Test", "Value", buffer);

    ASSERT_EQ(explanation.steps.size(), 1u);
    const auto& read = std::get<RegistryReadStep>(explanation.steps[0]);
    EXPECT_EQ(read.view, RegistryView::View64);
    EXPECT_EQ(read.key, "SOFTWARE\\Test");
    EXPECT_EQ(read.valueName, "Value");
    EXPECT_EQ(read.found, found);
    EXPECT_EQ(read.text, TextOf(buffer));
    // Only the 256-byte unterminated value goes unfound, since it leaves no room for a terminator
    // in the 256-byte buffer; the short unterminated value is still found.
    EXPECT_EQ(found, c.stored.has_value() && c.name != std::string("256 bytes without terminator"));
    // Every key the reader opened is closed again, whether or not the value was found.
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

}  // namespace
}  // namespace ravel
