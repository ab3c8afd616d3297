/*
 * Runs UpdateJavaHome on simulated machines and checks the machine-wide JAVA_HOME value it leaves
 * behind. The end states show that only a directory holding bin\javac.exe is written, as REG_SZ
 * text with one terminator, and that anything else removes the value. CallLog records the registry
 * calls in order through the machine's fault rule and can make one call fail. The later tests use
 * it to pin down the order open, set or delete, then close; the access rights of that open; and
 * that a failed open or write leaves the earlier value alone and no key open.
 */
#include "checks/java_home.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "machine_names.h"
#include "on_simulated_machine.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using sim::OsCall;
using sim::RegistryValue;
using sim::SimulatedMachine;

// Reads JAVA_HOME from the machine environment key in the 64-bit view. The result is nullopt when
// the value is absent, so "removed" can be expected as std::nullopt.
std::optional<RegistryValue> JavaHome(const SimulatedMachine& machine) {
  return machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME");
}

// Builds a value byte for byte, so the expected data spells out its terminator, e.g. "C:\jdk" plus
// '\0' gives 7 bytes. The type defaults to REG_SZ.
RegistryValue Bytes(const std::string& bytes, std::uint32_t type = sim::kRegSz) {
  RegistryValue value;
  value.type = type;
  value.data.assign(bytes.begin(), bytes.end());
  return value;
}

struct EndStateCase {
  std::string name;
  std::optional<RegistryValue> before;
  std::vector<std::string> kits;      // directories given bin\java.exe and bin\javac.exe
  std::vector<std::string> runtimes;  // directories given bin\java.exe alone
  std::string directory;
  std::optional<RegistryValue> after;
};

// With an empty or missing directory, or one without javac, the value is removed, even when
// C:\bin\javac.exe exists. With a kit, the text is written with one terminator and its trailing
// backslash kept. An expandable value becomes plain REG_SZ. The 255 characters of longHome (3 +
// 252) are stored as 256 bytes.
TEST(UpdateJavaHome, EndStates) {
  const RegistryValue old = RegistryValue::String("C:\\old");
  const std::string longHome = "C:\\" + std::string(252, 'k');
  const std::vector<EndStateCase> cases = {
      {"empty directory removes it", old, {}, {}, "", std::nullopt},
      {"empty directory removes it even with C:\\bin\\javac.exe present",
       old,
       {"C:"},
       {},
       "",
       std::nullopt},
      {"runtime without javac removes it", old, {}, {"C:\\jre"}, "C:\\jre", std::nullopt},
      {"missing directory removes it", old, {}, {}, "C:\\nowhere", std::nullopt},
      {"nothing to remove stays absent", std::nullopt, {}, {}, "", std::nullopt},
      {"kit: REG_SZ, the text and one terminator",
       old,
       {"C:\\jdk"},
       {},
       "C:\\jdk",
       Bytes(std::string("C:\\jdk") + '\0')},
      {"kit written where there was none",
       std::nullopt,
       {"C:\\jdk"},
       {},
       "C:\\jdk",
       Bytes(std::string("C:\\jdk") + '\0')},
      {"same directory already there stays exactly so",
       RegistryValue::String("C:\\jdk"),
       {"C:\\jdk"},
       {},
       "C:\\jdk",
       Bytes(std::string("C:\\jdk") + '\0')},
      {"REG_EXPAND_SZ becomes REG_SZ without references",
       RegistryValue::String("%ProgramFiles%\\Java\\jdk", sim::kRegExpandSz),
       {"C:\\Program Files\\Java\\jdk"},
       {},
       "C:\\Program Files\\Java\\jdk",
       Bytes(std::string("C:\\Program Files\\Java\\jdk") + '\0')},
      {"trailing backslash is kept",
       old,
       {"C:\\jdk"},
       {},
       "C:\\jdk\\",
       Bytes(std::string("C:\\jdk\\") + '\0')},
      {"255 characters are stored as 256 bytes",
       old,
       {longHome},
       {},
       longHome,
       Bytes(longHome + '\0')},
  };
  for (const EndStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    if (c.before) machine.SetValue(kHklm, k64, kEnvironmentKey, "JAVA_HOME", *c.before);
    // AddKit gives the directory bin\java.exe and bin\javac.exe, per the kits field. With "C:"
    // this makes C:\bin\javac.exe.
    for (const std::string& kit : c.kits) machine.AddKit(kit, "");
    for (const std::string& runtime : c.runtimes) {
      machine.AddRuntime(runtime + "\\bin\\java.exe", sim::Runtime{});
    }
    // No child process may be started, and no key or stream may stay open, whichever end state is
    // reached.
    UpdateJavaHome(machine, c.directory);
    EXPECT_EQ(JavaHome(machine), c.after);
    EXPECT_TRUE(machine.Children().empty());
    EXPECT_EQ(machine.OpenKeys(), 0u);
    EXPECT_EQ(machine.OpenStreams(), 0u);
  }
}

// The registry calls of one run, in order, by name.
struct CallLog {
  // The names of the registry calls, in the order the fault rule saw them: "open <key>", "set
  // <value>", "delete <value>" or "close".
  std::vector<std::string> calls;
  // Installs a fault rule that logs the four registry calls and ignores all others. It returns
  // true only for the failing call, which makes that call fail. With the default nullopt, no call
  // compares equal, so every call succeeds.
  void Watch(SimulatedMachine& machine, std::optional<OsCall> failing = std::nullopt) {
    machine.SetFaultRule([this, failing](OsCall call, std::uint64_t, const std::string& detail) {
      switch (call) {
        case OsCall::RegOpenKey:
          calls.push_back("open " + detail);
          break;
        case OsCall::RegSetValue:
          calls.push_back("set " + detail);
          break;
        case OsCall::RegDeleteValue:
          calls.push_back("delete " + detail);
          break;
        case OsCall::RegCloseKey:
          calls.push_back("close");
          break;
        default:
          break;
      }
      return call == failing;
    });
  }
};

// Exactly one open, one set and one close are expected, with no delete before the set. The single
// open asks only for KEY_SET_VALUE (0x0002).
TEST(UpdateJavaHome, SetsInPlaceWithSetValueAccessAndNeverDeletesFirst) {
  SimulatedMachine machine;
  machine.SetString(kHklm, k64, kEnvironmentKey, "JAVA_HOME", "C:\\old");
  machine.AddKit("C:\\jdk", "");
  CallLog log;
  log.Watch(machine);
  UpdateJavaHome(machine, "C:\\jdk");
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"open " + kEnvironmentKey, "set JAVA_HOME", "close"}));
  ASSERT_EQ(machine.KeyOpens().size(), 1u);
  EXPECT_EQ(machine.KeyOpens()[0], (sim::KeyOpenRecord{kHklm, kEnvironmentKey, 0x0002}));
}

// C:\jre does not exist, so the value is removed. The one open uses KEY_ALL_ACCESS (0xF003F)
// together with KEY_WOW64_32KEY (0x0200).
TEST(UpdateJavaHome, RemovesWithFullAccessInThe32BitView) {
  SimulatedMachine machine;
  machine.SetString(kHklm, k64, kEnvironmentKey, "JAVA_HOME", "C:\\old");
  CallLog log;
  log.Watch(machine);
  UpdateJavaHome(machine, "C:\\jre");
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"open " + kEnvironmentKey, "delete JAVA_HOME", "close"}));
  ASSERT_EQ(machine.KeyOpens().size(), 1u);
  EXPECT_EQ(machine.KeyOpens()[0], (sim::KeyOpenRecord{kHklm, kEnvironmentKey, 0xF023F}));
}

// Whether the open or the set fails, the earlier REG_EXPAND_SZ value must stay unchanged, and no
// key may be left open.
TEST(UpdateJavaHome, FailedWriteKeepsTheEarlierValue) {
  for (const OsCall failing : {OsCall::RegOpenKey, OsCall::RegSetValue}) {
    SimulatedMachine machine;
    const RegistryValue old = RegistryValue::String("%SystemDrive%\\old", sim::kRegExpandSz);
    machine.SetValue(kHklm, k64, kEnvironmentKey, "JAVA_HOME", old);
    machine.AddKit("C:\\jdk", "");
    CallLog log;
    log.Watch(machine, failing);
    UpdateJavaHome(machine, "C:\\jdk");
    EXPECT_EQ(JavaHome(machine), old);
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

// When the open for a removal fails, the value stays, and the key opens show the open is not tried
// a second time.
TEST(UpdateJavaHome, RemovalThatCannotOpenTheKeyChangesNothing) {
  SimulatedMachine machine;
  machine.SetString(kHklm, k64, kEnvironmentKey, "JAVA_HOME", "C:\\old");
  machine.SetFaultRule(
      [](OsCall call, std::uint64_t, const std::string&) { return call == OsCall::RegOpenKey; });
  UpdateJavaHome(machine, "");
  EXPECT_EQ(JavaHome(machine), RegistryValue::String("C:\\old"));
  EXPECT_EQ(machine.KeyOpens().size(), 1u);  // no second attempt
}

}  // namespace
}  // namespace ravel
