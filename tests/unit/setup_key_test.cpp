/*
 * Tests RecordSetupValues on a simulated machine for the per-user setup key and both machine-wide
 * views. When the key is missing it is made by one reg add child in the target's view, then opened
 * and written; when it exists, no child is started. Location values are stored with a terminating
 * zero and verdicts as one bare character. A key that cannot be made leaves the registry as it
 * was, and one value that fails does not stop the others.
 */
#include "system/setup_key.h"

#include <gtest/gtest.h>

#include "machine_names.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using sim::OsCall;
using sim::RegistryValue;
using sim::SimulatedMachine;

// One target together with the root, view, open access and reg add command it must lead to.
struct TargetCase {
  SetupKeyTarget target;
  RegRoot root;
  RegistryView view;
  std::uint32_t access;
  std::string command;
};

// The per-user target also uses the 64-bit view; the /reg switch names the view the child creates
// the key in.
const std::vector<TargetCase> kTargets = {
    {SetupKeyTarget::PerUser, RegRoot::CurrentUser, RegistryView::View64, 0xF003F,
     "reg add HKCU\\SOFTWARE\\Quillmark\\Setup /reg:64"},
    {SetupKeyTarget::Machine64, RegRoot::LocalMachine, RegistryView::View64, 0xF013F,
     "reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:64"},
    {SetupKeyTarget::Machine32, RegRoot::LocalMachine, RegistryView::View32, 0xF023F,
     "reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:32"},
};

// For a missing key the key is opened twice with identical records, and no handle stays open
// afterwards.
TEST(RecordSetupValues, MissingKeyIsCreatedOnceInItsViewThenWritten) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.command);
    SimulatedMachine machine;
    RecordSetupValues(machine, c.target, {LocationValue("JavaLocation", "C:\\jre")});
    ASSERT_EQ(machine.CommandLines(), std::vector<std::string>{c.command});
    EXPECT_EQ(machine.Value(c.root, c.view, kSetupKey, "JavaLocation"),
              RegistryValue::String("C:\\jre"));
    ASSERT_EQ(machine.KeyOpens().size(), 2u);
    EXPECT_EQ(machine.KeyOpens()[0].access, c.access);
    EXPECT_EQ(machine.KeyOpens()[1], machine.KeyOpens()[0]);
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

// Writing the 32-bit view after the 64-bit one must not replace it; each view keeps its own value.
TEST(RecordSetupValues, MachineViewsAreKeptApart) {
  SimulatedMachine machine;
  RecordSetupValues(machine, SetupKeyTarget::Machine64, {LocationValue("JavaLocation", "C:\\64")});
  RecordSetupValues(machine, SetupKeyTarget::Machine32, {LocationValue("JavaLocation", "C:\\32")});
  EXPECT_EQ(
      machine.Value(RegRoot::LocalMachine, RegistryView::View64, kSetupKey, "JavaLocation")->Text(),
      "C:\\64");
  EXPECT_EQ(
      machine.Value(RegRoot::LocalMachine, RegistryView::View32, kSetupKey, "JavaLocation")->Text(),
      "C:\\32");
}

// The existing "1" is overwritten by '0' and the second value is added, so both are written in the
// order given, through one open of the existing key.
TEST(RecordSetupValues, ExistingKeyStartsNoChildAndValuesAreOverwrittenInOrder) {
  SimulatedMachine machine;
  machine.SetString(RegRoot::CurrentUser, RegistryView::View64, kSetupKey, "Ravelcheck32", "1");
  RecordSetupValues(machine, SetupKeyTarget::PerUser,
                    {VerdictFlag("Ravelcheck32", false), VerdictFlag("Ravelcheck64", true)});
  EXPECT_TRUE(machine.Children().empty());
  EXPECT_EQ(machine.KeyOpens().size(), 1u);
  // A verdict is its one character without a terminator.
  const auto verdict32 =
      machine.Value(RegRoot::CurrentUser, RegistryView::View64, kSetupKey, "Ravelcheck32");
  const auto verdict64 =
      machine.Value(RegRoot::CurrentUser, RegistryView::View64, kSetupKey, "Ravelcheck64");
  ASSERT_TRUE(verdict32 && verdict64);
  EXPECT_EQ(verdict32->data, std::vector<std::uint8_t>{'0'});
  EXPECT_EQ(verdict64->data, std::vector<std::uint8_t>{'1'});
  EXPECT_EQ(verdict64->type, 1u);
}

// 255 characters plus one terminating zero gives 256 bytes, unlike a verdict, which carries no
// terminator.
TEST(RecordSetupValues, LocationOf255CharactersIsStoredAs256Bytes) {
  SimulatedMachine machine;
  const std::string location(255, 'L');
  RecordSetupValues(machine, SetupKeyTarget::Machine64, {LocationValue("JavaLocation", location)});
  const auto stored =
      machine.Value(RegRoot::LocalMachine, RegistryView::View64, kSetupKey, "JavaLocation");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->data.size(), 256u);
  EXPECT_EQ(stored->data.back(), 0u);
}

// Opening any key under Quillmark fails and so does every process creation, so the reg add child
// cannot run; the expected two opens are the first attempt plus one retry, and the failed child is
// still counted.
TEST(RecordSetupValues, KeyThatCannotBeCreatedLeavesTheRegistryUnchanged) {
  SimulatedMachine machine;
  machine.SetFaultRule([](OsCall call, std::uint64_t, const std::string& detail) {
    return (call == OsCall::RegOpenKey && detail.find("Quillmark") != std::string::npos) ||
           call == OsCall::CreateProcess;
  });
  const std::string before = machine.Snapshot();
  RecordSetupValues(machine, SetupKeyTarget::Machine64, {LocationValue("JavaLocation", "C:\\jre")});
  EXPECT_EQ(machine.Snapshot(), before);
  EXPECT_EQ(machine.KeyOpens().size(), 2u);  // one retry after the reg add attempt, no more
  EXPECT_EQ(machine.Children().size(), 1u);
}

// Only setting Ravelcheck32 fails; Ravelcheck64 is still written, so each value is handled on its
// own.
TEST(RecordSetupValues, OneFailedValueDoesNotStopTheNext) {
  SimulatedMachine machine;
  machine.SetFaultRule([](OsCall call, std::uint64_t, const std::string& detail) {
    return call == OsCall::RegSetValue && detail == "Ravelcheck32";
  });
  RecordSetupValues(machine, SetupKeyTarget::PerUser,
                    {VerdictFlag("Ravelcheck32", true), VerdictFlag("Ravelcheck64", true)});
  EXPECT_FALSE(
      machine.Value(RegRoot::CurrentUser, RegistryView::View64, kSetupKey, "Ravelcheck32"));
  EXPECT_TRUE(machine.Value(RegRoot::CurrentUser, RegistryView::View64, kSetupKey, "Ravelcheck64"));
}

}  // namespace
}  // namespace ravel
