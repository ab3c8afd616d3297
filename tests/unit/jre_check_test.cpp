/*
 * Drives RunJreCheck on a SimulatedMachine and checks what it records: the one-byte Ravelcheck32
 * and Ravelcheck64 flags in the per-user setup key, and JavaLocation in each view of the
 * machine-wide setup key. The expected children and key opens show the order of the search:
 * JRE_HOME, then JAVA_HOME, then the search-path listing with each listed runtime, then the
 * registered runtime and kit keys of the 64-bit and 32-bit views. The table-driven fallback test
 * plants a runtime at C:\bin\java.exe so that any probe of an empty location would show on a
 * command line. The other tests pin silent and non-silent recording, kept earlier values and the
 * exact order of children and key opens.
 */
#include "checks/jre_check.h"

#include <gtest/gtest.h>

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
using sim::RegistryValue;
using sim::SimulatedMachine;

// The reg add command lines that create the per-user key and the machine-wide key in each view, as
// they appear among a run's children.
const std::string kRegAddUser = "reg add HKCU\\SOFTWARE\\Quillmark\\Setup /reg:64";
const std::string kRegAdd64 = "reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:64";
const std::string kRegAdd32 = "reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:32";

// "\bin\java.exe" at the root of the current drive: a folder any user may create. A Java 11
// runtime planted there would be found if the check ever probed an empty location.
const std::string kPlantedJava = "C:\\bin\\java.exe";

// The flag is stored as REG_SZ holding only the character's byte, so Verdict('1') is one byte with
// no terminator.
RegistryValue Verdict(char found) { return RegistryValue{sim::kRegSz, {std::uint8_t(found)}}; }
RegistryValue Location(const std::string& text) { return RegistryValue::String(text); }

// Per-user flags are read in the 64-bit view only; JavaLocation is read per view because each
// bitness is recorded separately.
std::optional<RegistryValue> UserValue(const SimulatedMachine& m, const std::string& name) {
  return m.Value(RegRoot::CurrentUser, k64, kSetupKey, name);
}
std::optional<RegistryValue> JavaLocation(const SimulatedMachine& m, RegistryView view) {
  return m.Value(RegRoot::LocalMachine, view, kSetupKey, "JavaLocation");
}

const std::string kKit64 = "C:\\Program Files\\Java\\jdk-11.0.2";
const std::string kJre8 = "C:\\Program Files\\Java\\jre1.8.0_281";
const std::string kJre32 = "C:\\Program Files (x86)\\Java\\jre-11";
const std::string kJreHome = "C:\\Env\\jre";

struct FallbackCase {
  const char* name;
  MachineLayout machine;
  // Expected flags as the characters '1' or '0', compared through Verdict.
  char verdict32;
  char verdict64;
  std::optional<std::string> location32;  // nullopt: no JavaLocation in the 32-bit view
  std::optional<std::string> location64;
  std::vector<std::string> probed;     // java.exe paths that must have been classified
  std::vector<std::string> notProbed;  // paths that must appear on no command line
};

// Each layout gives, in order, JRE_HOME, JAVA_HOME, the installations and the registry entries, as
// the environment row shows with kJreHome first. Rows worth noting: the kit row records kKit64
// itself, not its nested jre. A Java 8 current version or one naming no subkey no longer stops the
// kit key from being read. A registered version without JavaHome writes neither a flag nor an
// empty location.
const std::vector<FallbackCase> kFallbackCases = {
    {"nothing anywhere", {}, '0', '0', std::nullopt, std::nullopt, {}, {}},
    {"kit key of the 64-bit view, recorded without \\jre",
     {{},
      {},
      {Java{.home = kKit64, .banner = kBranded11x64, .compiler = true, .nestedRuntime = true}},
      Registered(k64, kJavaSoftKitKey, "11.0.2", kKit64)},
     '0',
     '1',
     std::nullopt,
     kKit64,
     {kKit64 + "\\bin\\java.exe"},
     {}},
    {"a runtime key whose current version is Java 8 no longer hides the kit key's Java 11",
     {{},
      {},
      {Java{.home = kKit64, .banner = kBranded11x64, .compiler = true},
       Java{kJre8, kBranded8u281x64}},
      Join(Registered(k64, kRuntimeKey, "1.8", kJre8),
           Registered(k64, kJavaSoftKitKey, "11.0.2", kKit64))},
     '0',
     '1',
     std::nullopt,
     kKit64,
     {kJre8 + "\\bin\\java.exe", kKit64 + "\\bin\\java.exe"},
     {}},
    {"a runtime key whose current version names no subkey no longer hides the kit key",
     {{},
      {},
      {Java{.home = kKit64, .banner = kBranded11x64, .compiler = true}},
      Join({{k64, kRuntimeKey, "CurrentVersion", "11"}},
           Registered(k64, kJavaSoftKitKey, "11.0.2", kKit64))},
     '0',
     '1',
     std::nullopt,
     kKit64,
     {kKit64 + "\\bin\\java.exe"},
     {}},
    {"listed branded 64 with the runtime key naming Java 8: that home is run and nothing counts",
     {{},
      {},
      {Listed("C:\\Java\\b64", kBranded11x64), Java{kJre8, kBranded8u281x64}},
      Registered(k64, kRuntimeKey, "1.8", kJre8)},
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {"C:\\Java\\b64\\bin\\java.exe", kJre8 + "\\bin\\java.exe"},
     {}},
    {"runtime key of the 32-bit view names an open 32 runtime",
     {{},
      {},
      {Java{kJre32, Java11Adopt("11.0.10+9", Vm::Client32)}},
      Registered(k32, kRuntimeKey, "11", kJre32)},
     '1',
     '0',
     kJre32,
     std::nullopt,
     {kJre32 + "\\bin\\java.exe"},
     {}},
    {"a 32-bit runtime registered in the 64-bit view does not count",
     {{}, {}, {Java{kJre32, kBranded11x86}}, Registered(k64, kRuntimeKey, "11", kJre32)},
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {kJre32 + "\\bin\\java.exe"},
     {}},
    {"registered version without JavaHome: nothing to probe",
     {{},
      {},
      {},
      Join(Registered(k64, kRuntimeKey, "11", std::nullopt),
           Registered(k32, kJavaSoftKitKey, "11", std::nullopt))},
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {},
     {}},
    {"environment runtime settles 64; the 32-bit fallback still runs",
     {kJreHome,
      {},
      {Java{kJreHome, kAdopt11x64}, Java{kJre32, kBranded11x86}},
      Registered(k32, kJavaSoftKitKey, "11", kJre32)},
     '1',
     '1',
     kJre32,
     kJreHome,
     {kJre32 + "\\bin\\java.exe"},
     {}},
    {"listed open 64 settles 64: the 64-bit keys are not read",
     {{},
      {},
      {Listed("C:\\Java\\o64", kAdopt11x64),
       Java{.home = kKit64, .banner = kBranded11x64, .compiler = true}},
      Registered(k64, kJavaSoftKitKey, "11.0.2", kKit64)},
     '0',
     '1',
     std::nullopt,
     "C:\\Java\\o64",
     {},
     {kKit64}},
    {"listed branded 32 whose registered version has no JavaHome: no verdict, no empty location",
     {{},
      {},
      {Listed("C:\\Java\\b32", kBranded11x86)},
      Registered(k32, kRuntimeKey, "11", std::nullopt)},
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {"C:\\Java\\b32\\bin\\java.exe"},
     {}},
};

TEST(RunJreCheck, FallsBackToTheRegisteredRuntimeOfEachView) {
  for (const FallbackCase& c : kFallbackCases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, c.machine);
    // Added after Build at the path an empty home would resolve to; the checks below require that
    // it never appears on any command line.
    machine.AddRuntime(kPlantedJava, sim::Runtime{kBranded11x64});
    RunJreCheck(machine, QuietTrail(), CheckMode::NoSilent);

    EXPECT_EQ(UserValue(machine, "Ravelcheck32"), Verdict(c.verdict32));
    EXPECT_EQ(UserValue(machine, "Ravelcheck64"), Verdict(c.verdict64));
    // An absent expected location requires JavaLocation to be missing altogether, not present and
    // empty.
    EXPECT_EQ(JavaLocation(machine, k32),
              c.location32 ? std::optional(Location(*c.location32)) : std::nullopt);
    EXPECT_EQ(JavaLocation(machine, k64),
              c.location64 ? std::optional(Location(*c.location64)) : std::nullopt);

    const std::vector<std::string> commands = machine.CommandLines();
    for (const std::string& javaExe : c.probed) {
      // Exactly once: each classified runtime runs once, however many probes read its output.
      EXPECT_EQ(CountContaining(commands, RuntimeCommand(javaExe)), 1) << javaExe;
    }
    for (const std::string& home : c.notProbed) {
      // A home that must stay unprobed may not appear anywhere on any command line, even inside a
      // longer path.
      EXPECT_EQ(CountContaining(commands, home), 0) << home;
    }
    // An empty location is never probed: nothing runs "\bin\java.exe" at the drive root.
    EXPECT_EQ(CountContaining(commands, "\"\\bin\\java.exe\""), 0);
    EXPECT_EQ(CountContaining(commands, kPlantedJava), 0);
    EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

TEST(RunJreCheck, SilentNothingFoundWritesNothingAndCreatesNoKey) {
  SimulatedMachine machine;
  // A listed Java 8 runtime runs but does not count, so the silent run has nothing to record.
  Build(machine, {{}, {}, {Listed("C:\\Java\\j8", kBranded8u281x64)}});
  const std::string before = machine.Snapshot();
  RunJreCheck(machine, QuietTrail(), CheckMode::Silent);
  // Snapshot equality shows the run wrote nothing at all, and the checks below confirm that none
  // of the three setup keys was created.
  EXPECT_EQ(machine.Snapshot(), before);
  EXPECT_FALSE(machine.KeyExists(RegRoot::CurrentUser, k64, kSetupKey));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k64, kSetupKey));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k32, kSetupKey));
  // Only the listing and the one listed runtime started; no reg add ran.
  EXPECT_EQ(
      machine.CommandLines(),
      (std::vector<std::string>{kListingCommand, RuntimeCommand("C:\\Java\\j8\\bin\\java.exe")}));
}

TEST(RunJreCheck, NoSilentNothingFoundWritesTwoZerosAfterOneRegAdd) {
  SimulatedMachine machine;
  // An empty machine in non-silent mode: after the listing finds nothing, one reg add creates the
  // per-user key that holds both '0' flags.
  RunJreCheck(machine, QuietTrail(), CheckMode::NoSilent);
  EXPECT_EQ(machine.CommandLines(), (std::vector<std::string>{kListingCommand, kRegAddUser}));
  EXPECT_EQ(UserValue(machine, "Ravelcheck32"), Verdict('0'));
  EXPECT_EQ(UserValue(machine, "Ravelcheck64"), Verdict('0'));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k64, kSetupKey));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k32, kSetupKey));
  // One failed opening, the reg add, one reopening that writes both flags.
  int userKeyOpens = 0;
  for (const sim::KeyOpenRecord& open : machine.KeyOpens()) {
    if (open.root == RegRoot::CurrentUser) ++userKeyOpens;
  }
  EXPECT_EQ(userKeyOpens, 2);
}

TEST(RunJreCheck, EarlierValuesStayWhenThisRunFindsNothing) {
  // Silent mode writes no flags, so both earlier '1's stay; non-silent overwrites both with '0'.
  // In neither mode does finding nothing clear an earlier JavaLocation.
  for (const CheckMode mode : {CheckMode::Silent, CheckMode::NoSilent}) {
    SCOPED_TRACE(mode == CheckMode::Silent ? "silent" : "no-silent");
    SimulatedMachine machine;
    machine.SetValue(RegRoot::CurrentUser, k64, kSetupKey, "Ravelcheck32", Verdict('1'));
    machine.SetValue(RegRoot::CurrentUser, k64, kSetupKey, "Ravelcheck64", Verdict('1'));
    machine.SetString(RegRoot::LocalMachine, k64, kSetupKey, "JavaLocation", "C:\\old64");
    machine.SetString(RegRoot::LocalMachine, k32, kSetupKey, "JavaLocation", "C:\\old32");
    RunJreCheck(machine, QuietTrail(), mode);
    const char expectedFlag = mode == CheckMode::Silent ? '1' : '0';
    EXPECT_EQ(UserValue(machine, "Ravelcheck32"), Verdict(expectedFlag));
    EXPECT_EQ(UserValue(machine, "Ravelcheck64"), Verdict(expectedFlag));
    EXPECT_EQ(JavaLocation(machine, k64), Location("C:\\old64"));
    EXPECT_EQ(JavaLocation(machine, k32), Location("C:\\old32"));
  }
}

TEST(RunJreCheck, SilentWithOnlyA64BitRuntimeWritesOnlyItsLocation) {
  SimulatedMachine machine;
  // A single listed open 64-bit runtime: only its view's JavaLocation is written, through exactly
  // one reg add, the one for the 64-bit view.
  Build(machine, {{}, {}, {Listed("C:\\Java\\o64", kAdopt11x64)}});
  RunJreCheck(machine, QuietTrail(), CheckMode::Silent);
  EXPECT_EQ(JavaLocation(machine, k64), Location("C:\\Java\\o64"));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k32, kSetupKey));
  EXPECT_FALSE(machine.KeyExists(RegRoot::CurrentUser, k64, kSetupKey));
  EXPECT_EQ(CountContaining(machine.CommandLines(), "reg add"), 1);
  EXPECT_EQ(CountContaining(machine.CommandLines(), kRegAdd64), 1);
}

// A registered version without a home names no runtime: nothing is recorded for its bitness,
// rather than an empty JavaLocation.
TEST(RunJreCheck, RegisteredVersionWithoutJavaHomeRecordsNoEmptyLocation) {
  SimulatedMachine machine;
  Build(machine, {{},
                  {},
                  {Listed("C:\\Java\\b64", kBranded11x64)},
                  Registered(k64, kRuntimeKey, "11", std::nullopt)});
  RunJreCheck(machine, QuietTrail(), CheckMode::Silent);
  // Neither a value nor the 64-bit setup key itself appears.
  EXPECT_FALSE(JavaLocation(machine, k64));
  EXPECT_FALSE(machine.KeyExists(RegRoot::LocalMachine, k64, kSetupKey));
}

// One representative run: environment probes, the listing, each listed entry's runtime, then the
// three recordings, each creating its key. Every runtime runs once, however many probes read it:
// the environment runtime's second classification and its version, and each version probe of a
// listed entry, read what its first run printed.
TEST(RunJreCheck, ChildrenAndRegistryReadsRunInTheirOrder) {
  SimulatedMachine machine;
  const std::string kit = "C:\\jdk";
  // JRE_HOME names the kit's nested jre and JAVA_HOME the kit itself; three more runtimes are
  // listed: open 64-bit, branded 32-bit and Java 8.
  Build(machine, {kit + "\\jre",
                  kit,
                  {Java{.home = kit,
                        .banner = Java11Adopt("11.0.10+9"),
                        .compiler = true,
                        .nestedRuntime = true},
                   Listed("C:\\o64", Java11Adopt("11.0.11+9")), Listed("C:\\b32", kBranded11x86),
                   Listed("C:\\j8", kBranded8u281x64)}});
  RunJreCheck(machine, QuietTrail(), CheckMode::NoSilent);

  const std::string jreHomeJava = kit + "\\jre\\bin\\java.exe";
  EXPECT_EQ(machine.CommandLines(),
            (std::vector<std::string>{
                RuntimeCommand(jreHomeJava),               // FindEnvironmentRuntime: JRE_HOME
                RuntimeCommand(kit + "\\bin\\java.exe"),   // then JAVA_HOME
                kListingCommand,                           // the listing
                RuntimeCommand("C:\\o64\\bin\\java.exe"),  // listed open 64
                RuntimeCommand("C:\\b32\\bin\\java.exe"),  // listed branded 32
                RuntimeCommand("C:\\j8\\bin\\java.exe"),   // listed Java 8
                kRegAddUser,
                kRegAdd64,
                kRegAdd32,
            }));

  // Each recording opens its setup key twice with the access named here, once before and once
  // after the reg add that creates it, as the per-user case above counts.
  const std::uint32_t read32 = 0x0001;
  const std::uint32_t write64 = 0xF013F;
  const std::uint32_t write32 = 0xF023F;
  const std::uint32_t writeUser = 0xF003F;
  // The environment key is read three times, the third for JRE_HOME as the 64-bit location
  // candidate; only the listed branded 32-bit runtime leads to registry reads, both in the 32-bit
  // view.
  const std::vector<sim::KeyOpenRecord> expectedOpens = {
      {RegRoot::LocalMachine, kEnvironmentKey, read32},  // JRE_HOME
      {RegRoot::LocalMachine, kEnvironmentKey, read32},  // JAVA_HOME
      {RegRoot::LocalMachine, kEnvironmentKey, read32},  // JRE_HOME again, as the location
      {RegRoot::LocalMachine, kRuntimeKey, read32},      // branded 32: runtime key, then kit key
      {RegRoot::LocalMachine, kJavaSoftKitKey, read32},
      {RegRoot::CurrentUser, kSetupKey, writeUser},
      {RegRoot::CurrentUser, kSetupKey, writeUser},
      {RegRoot::LocalMachine, kSetupKey, write64},
      {RegRoot::LocalMachine, kSetupKey, write64},
      {RegRoot::LocalMachine, kSetupKey, write32},
      {RegRoot::LocalMachine, kSetupKey, write32},
  };
  EXPECT_EQ(machine.KeyOpens(), expectedOpens);

  EXPECT_EQ(UserValue(machine, "Ravelcheck32"), Verdict('1'));
  EXPECT_EQ(UserValue(machine, "Ravelcheck64"), Verdict('1'));
  // The listed open 64-bit runtime, not the environment's kit, supplies the 64-bit location.
  EXPECT_EQ(JavaLocation(machine, k64), Location("C:\\o64"));
  EXPECT_EQ(JavaLocation(machine, k32), Location("C:\\b32"));
  EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
}

// Without anything found by the environment or the listing, each view's keys are read once
// more for the fallback, the 64-bit view first: the current version, then the list of every
// registered version, each key opened in the view it means.
TEST(RunJreCheck, FallbacksReadThe64BitViewThenThe32BitView) {
  SimulatedMachine machine;
  RunJreCheck(machine, QuietTrail(), CheckMode::Silent);
  const std::uint32_t list64 = 0x0108;  // KEY_ENUMERATE_SUB_KEYS | KEY_WOW64_64KEY
  const std::uint32_t list32 = 0x0008;
  // First the two environment reads, then per view the CurrentVersion of the runtime key and the
  // kit key, then the subkey listings of both: the 64-bit view with 0x0101 and list64, then the
  // 32-bit view with 0x0001 and list32.
  const std::vector<sim::KeyOpenRecord> expectedOpens = {
      {RegRoot::LocalMachine, kEnvironmentKey, 0x0001},
      {RegRoot::LocalMachine, kEnvironmentKey, 0x0001},
      {RegRoot::LocalMachine, kRuntimeKey, 0x0101},
      {RegRoot::LocalMachine, kJavaSoftKitKey, 0x0101},
      {RegRoot::LocalMachine, kRuntimeKey, list64},
      {RegRoot::LocalMachine, kJavaSoftKitKey, list64},
      {RegRoot::LocalMachine, kRuntimeKey, 0x0001},
      {RegRoot::LocalMachine, kJavaSoftKitKey, 0x0001},
      {RegRoot::LocalMachine, kRuntimeKey, list32},
      {RegRoot::LocalMachine, kJavaSoftKitKey, list32},
  };
  EXPECT_EQ(machine.KeyOpens(), expectedOpens);
  // On an empty machine in silent mode only the listing starts; nothing is recorded, so no reg add
  // runs.
  EXPECT_EQ(machine.CommandLines(), std::vector<std::string>{kListingCommand});
}

}  // namespace
}  // namespace ravel
