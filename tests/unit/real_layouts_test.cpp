// Both checks on machines laid out as real installers leave them: launcher folders first on
// PATH, a JavaSoft subkey per version with a CurrentVersion naming the newest, JavaHome and
// JAVA_HOME with an MSI's trailing backslash, old copies in the system directory, and folders
// deleted by hand. For each machine: what is recorded, and which runtimes are started how often.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/jdk_check.h"
#include "checks/jre_check.h"
#include "installer_layouts.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "quiet_trail.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using namespace installers;
using banners::Java11Branded;
using banners::Java11OpenOf;
using banners::Java8OpenOf;
using banners::Vm;
using fixtures::Build;
using fixtures::Installed;
using sim::RegistryValue;
using sim::SimulatedMachine;

// A path as Windows resolves it for these tests: letter case and doubled separators do not
// matter.
std::string Resolved(const std::string& path) {
  // Only ASCII A to Z are lowered and a backslash right after another is dropped, a leading pair
  // included. For example "C:\Program Files\\Java" gives "c:\program files\java". Forward slashes
  // and trailing backslashes are left as they are.
  std::string resolved;
  for (const char c : path) {
    if (c == '\\' && !resolved.empty() && resolved.back() == '\\') continue;
    resolved += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return resolved;
}

// How often the runtime was started, however its path was spelt.
int Starts(const SimulatedMachine& machine, const std::string& javaExe) {
  int starts = 0;
  for (const sim::ChildRecord& child : machine.Children()) {
    // Only starts whose command line ends in a closing quote and " -version" count, the form the
    // probes use; any other child is ignored.
    const bool runsVersion = child.commandLine.ends_with("\" -version");
    // The application name, not the command line, is compared after both sides are resolved, so
    // one runtime reached through differently spelt paths is counted once per start.
    if (runsVersion && Resolved(child.applicationName) == Resolved(javaExe)) ++starts;
  }
  // Zero when the runtime was never started, which is also what a listed count of 0 would demand.
  return starts;
}

using StartCounts = std::vector<std::pair<std::string, int>>;

// Only the runtimes listed are checked: a runtime absent from the list may be started any number
// of times without failing the case.
void ExpectStarts(const SimulatedMachine& machine, const StartCounts& expected) {
  for (const auto& [javaExe, count] : expected) {
    EXPECT_EQ(Starts(machine, javaExe), count) << javaExe;
  }
}

// nullopt means the value must be absent; otherwise a string value holding the text is expected.
std::optional<RegistryValue> Location(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return RegistryValue::String(*text);
}

// One byte of the verdict character and no terminator, the same form Verdict gives.
RegistryValue Flag(char found) { return RegistryValue{sim::kRegSz, {std::uint8_t(found)}}; }

// --- The machines ---

const std::string kJdk11 = kProgramFiles + "\\Java\\jdk-11.0.4";
const std::string kJdk17 = kProgramFiles + "\\Java\\jdk-17.0.1";
// Shared by JDK 11's own java.exe and its launcher folder's copy, so the launcher prints the
// banner of what it runs.
const std::string kJava11Banner = Java11Branded("11.0.4+10-LTS");

MachineLayout Jdk11() { return BrandedJdk("11.0.4", kJava11Banner); }
MachineLayout Jdk17() { return BrandedJdk("17.0.1", banners::kBranded17x64); }
// A layout holding one registry entry and nothing else, so that Installed can put the kit key's
// current version after the kits it is joined with.
MachineLayout KitCurrent(const std::string& version) {
  return MachineLayout{.registry = {CurrentVersion(k64, kJavaSoftKitKey, version)}};
}

const std::string kTemurin11 = kProgramFiles + "\\Eclipse Adoptium\\jdk-11.0.17.8-hotspot";
const std::string kTemurin11Banner = Java11OpenOf("Temurin-11.0.17+8", "11.0.17+8");
// With no features given, the MSI layout is built from default features.
MachineLayout Temurin11(MsiFeatures features = {}) {
  return OpenMsi("Eclipse Adoptium\\jdk-11.0.17.8-hotspot", kTemurin11Banner, "11", "11.0.17.8",
                 features);
}

const std::string kTemurin17Jre = kProgramFiles + "\\Eclipse Adoptium\\jre-17.0.5.8-hotspot";
// The features are taken by value so that the runtime flag can be set here; every layout this
// gives is a runtime MSI, whatever the caller passes.
MachineLayout Temurin17Jre(MsiFeatures features) {
  features.runtime = true;
  return OpenMsi("Eclipse Adoptium\\jre-17.0.5.8-hotspot",
                 Java11OpenOf("Temurin-17.0.5+8", "17.0.5+8"), "17", "17.0.5.8", features);
}

// --- type=jre ---

struct JreCase {
  // The case's description, shown by SCOPED_TRACE when an expectation fails.
  const char* name;
  MachineLayout machine;
  // The one-character verdicts expected under Ravelcheck32 and Ravelcheck64 in HKCU's 64-bit view.
  char verdict32;
  char verdict64;
  // JavaLocation expected in HKLM's 32-bit and 64-bit views; nullopt requires the value to be
  // absent in that view.
  std::optional<std::string> location32;
  std::optional<std::string> location64;
  // Runtimes paired with the exact number of -version starts expected for each.
  StartCounts starts;
};

// Each machine is joined by Installed in the order given, so a launcher listed later stands
// earlier on PATH and a later JRE_HOME or JAVA_HOME wins. Where a kit is deleted by hand, its
// registry entry is stated without a Java for it, so the registered home has no java.exe to start.
const std::vector<JreCase> kJreCases = {
    {"branded JDK 11 and 17: the launchers run 17, the kit key's current version is 17, "
     "and JDK 11 is found among the registered versions",
     Installed(
         {Jdk11(), Jdk17(), Launchers(kJavapath, banners::kBranded17x64), KitCurrent("17.0.1")}),
     '0',
     '1',
     std::nullopt,
     kJdk11,
     {{kJavapath + "\\java.exe", 1}, {JavaExe(kJdk17), 1}, {JavaExe(kJdk11), 1}}},
    {"branded JDK 11 alone: its launcher defers to the registered current version, run once",
     Installed({Jdk11(), Launchers(kJavapath, kJava11Banner), KitCurrent("11.0.4")}),
     '0',
     '1',
     std::nullopt,
     kJdk11,
     {{kJavapath + "\\java.exe", 1}, {JavaExe(kJdk11), 1}}},
    {"a Java 17 runtime MSI's JavaSoft keys beside branded JDK 11: the runtime key no longer "
     "hides the kit key",
     Installed({Jdk11(), KitCurrent("11.0.4"), Temurin17Jre({.path = true, .javaSoft = true}),
                Launchers(kJavapath, kJava11Banner)}),
     '0',
     '1',
     std::nullopt,
     kJdk11,
     // Registered twice and listed once, the Java 17 runtime is started once.
     {{kJavapath + "\\java.exe", 1}, {JavaExe(kTemurin17Jre), 1}, {JavaExe(kJdk11), 1}}},
    {"the registered current kit was deleted by hand, another registered kit serves",
     Installed(
         {BrandedJdk("11.0.8", Java11Branded("11.0.8+10-LTS")),
          MachineLayout{.registry = fixtures::Version(k64, kJavaSoftKitKey, "11.0.4", kJdk11)},
          Launchers(kJavapath, Java11Branded("11.0.8+10-LTS")), KitCurrent("11.0.4")}),
     '0',
     '1',
     std::nullopt,
     kProgramFiles + "\\Java\\jdk-11.0.8",
     {{JavaExe(kJdk11), 1}, {JavaExe(kProgramFiles + "\\Java\\jdk-11.0.8"), 1}}},
    {"the registered current kit was deleted by hand and nothing else is registered: a "
     "listed branded runtime gives no location, and neither does the fallback",
     Installed(
         {MachineLayout{
              .javas = {Java{.home = "C:\\Tools\\jre-11", .banner = kJava11Banner, .onPath = true}},
              .registry = fixtures::Version(k64, kJavaSoftKitKey, "11.0.4", kJdk11)},
          KitCurrent("11.0.4")}),
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {{JavaExe("C:\\Tools\\jre-11"), 1}, {JavaExe(kJdk11), 1}}},
    {"the runtime key of the 64-bit view names a 32-bit runtime: the kit key's 64-bit kit "
     "is taken",
     Installed({Jdk11(), KitCurrent("11.0.4"),
                MachineLayout{
                    .javas = {Java{kProgramFilesX86 + "\\Java\\jre-11", banners::kBranded11x86}},
                    .registry = fixtures::Registered(k64, kRuntimeKey, "11",
                                                     kProgramFilesX86 + "\\Java\\jre-11")},
                Launchers(kJavapath, kJava11Banner)}),
     '0',
     '1',
     std::nullopt,
     kJdk11,
     {{JavaExe(kProgramFilesX86 + "\\Java\\jre-11"), 1}, {JavaExe(kJdk11), 1}}},
    {"the newest of several registered kits serving, when the current one does not",
     Installed({BrandedJdk("11.0.2", banners::kBranded11x64),
                BrandedJdk("11.0.16", Java11Branded("11.0.16+11-LTS")),
                BrandedJdk("11.0.9", Java11Branded("11.0.9+7-LTS")), Jdk17(),
                KitCurrent("17.0.1")}),
     '0',
     '1',
     std::nullopt,
     kProgramFiles + "\\Java\\jdk-11.0.16",
     {{JavaExe(kProgramFiles + "\\Java\\jdk-11.0.2"), 1},
      {JavaExe(kProgramFiles + "\\Java\\jdk-11.0.16"), 1},
      {JavaExe(kProgramFiles + "\\Java\\jdk-11.0.9"), 1}}},
    {"an open-build MSI with JAVA_HOME and JavaSoft keys ending in a backslash: one runtime, "
     "started once, recorded as listed",
     Temurin11({.path = true, .javaHome = true, .javaSoft = true}),
     '0',
     '1',
     std::nullopt,
     kTemurin11,
     {{JavaExe(kTemurin11), 1}}},
    {"an open-build MSI off PATH with only its JavaSoft keys: recorded as registered, "
     "backslash and all",
     Temurin11({.path = false, .javaSoft = true}),
     '0',
     '1',
     std::nullopt,
     kTemurin11 + "\\",
     {{JavaExe(kTemurin11), 1}}},
    {"a branded Java 8 runtime with its launcher folder and an old copy in the system "
     "directory: nothing, and the copy listed twice is started once",
     Installed({BrandedJre8(281), Launchers(kOldJavapath, banners::kBranded8u281x64),
                MachineLayout{.launchers = {Launcher{"C:\\Windows\\System32",
                                                     banners::kBranded8u281x64, false}}}}),
     '0',
     '0',
     std::nullopt,
     std::nullopt,
     {{"C:\\Windows\\System32\\java.exe", 1}, {kOldJavapath + "\\java.exe", 1}}},
    {"a 32-bit branded JDK 11 behind its launcher folder in the 32-bit view",
     MachineLayout{.javas = {Java{.home = kProgramFilesX86 + "\\Java\\jdk-11.0.4",
                                  .banner = banners::kBranded11x86,
                                  .compiler = true}},
                   .registry = fixtures::Registered(k32, kJavaSoftKitKey, "11.0.4",
                                                    kProgramFilesX86 + "\\Java\\jdk-11.0.4"),
                   .launchers = {Launcher{kJavapathX86, banners::kBranded11x86}}},
     '1',
     '0',
     kProgramFilesX86 + "\\Java\\jdk-11.0.4",
     std::nullopt,
     {{kJavapathX86 + "\\java.exe", 1}, {JavaExe(kProgramFilesX86 + "\\Java\\jdk-11.0.4"), 1}}},
};

// Every case runs on a fresh machine, so registry values, children and start counts come from this
// case's run alone.
TEST(RealLayouts, JreCheckRecordsTheRuntimeAndStartsEachOnce) {
  for (const JreCase& c : kJreCases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, c.machine);
    // The quiet trail is one static shared by all cases and is never read here.
    RunJreCheck(machine, QuietTrail(), CheckMode::NoSilent);
    EXPECT_EQ(machine.Value(kHkcu, k64, kSetupKey, "Ravelcheck32"), Flag(c.verdict32));
    EXPECT_EQ(machine.Value(kHkcu, k64, kSetupKey, "Ravelcheck64"), Flag(c.verdict64));
    // Both views are checked in every case, so a location written into the wrong view fails twice:
    // once where it is missing and once where it should be absent.
    EXPECT_EQ(machine.Value(kHklm, k32, kSetupKey, "JavaLocation"), Location(c.location32));
    EXPECT_EQ(machine.Value(kHklm, k64, kSetupKey, "JavaLocation"), Location(c.location64));
    ExpectStarts(machine, c.starts);
    // Beyond the expected starts, no command may have been run that the machine does not
    // recognise, and every registry key the check opened must be closed again.
    EXPECT_TRUE(machine.StrayCommands().empty());
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

// --- type=java ---

const std::string kJdk8u281 = kProgramFiles + "\\Java\\jdk1.8.0_281";
const std::string kJdk8u361 = kProgramFiles + "\\Java\\jdk1.8.0_361";

// One JDK-check case: the machine, the verdict under QKJDKPrecheck and the machine-wide JAVA_HOME
// afterwards.
struct JdkCase {
  const char* name;
  MachineLayout machine;
  // The one-character verdict expected in HKCU's 64-bit view.
  char verdict;
  std::optional<std::string> javaHome;  // JAVA_HOME after the run; nullopt: none
  StartCounts starts;
};

// Where a layout sets JAVA_HOME and the check does not replace it, the expected value is the one
// Build wrote, as in the rejected open builds case, whose MSI's trailing backslash stays.
const std::vector<JdkCase> kJdkCases = {
    {"branded JDK 8 and its runtime's launcher folder: the registered kit, run once",
     Installed(
         {BrandedJre8(281), BrandedJdk8(281), Launchers(kOldJavapath, banners::kBranded8u281x64)}),
     '1',
     kJdk8u281,
     {{kOldJavapath + "\\java.exe", 1}, {JavaExe(kJdk8u281), 1}}},
    {"the kit of the current version was deleted by hand: the registered kit that remains",
     Installed(
         {BrandedJre8(361), BrandedJdk8(361), Launchers(kOldJavapath, banners::Java8Branded(361)),
          MachineLayout{.registry =
                            fixtures::Registered(k64, kDevelopmentKitKey, "1.8", kJdk8u281)}}),
     '1',
     kJdk8u361,
     {{JavaExe(kJdk8u281), 1}, {JavaExe(kJdk8u361), 1}}},
    {"nothing on PATH, the current version names a runtime without compiler: the registered "
     "kit of highest update",
     Installed(
         {BrandedJdk8(202), BrandedJdk8(291), BrandedJre8(291),
          MachineLayout{.registry = fixtures::Registered(k64, kDevelopmentKitKey, "1.8",
                                                         kProgramFiles + "\\Java\\jre1.8.0_291")}}),
     '1',
     kProgramFiles + "\\Java\\jdk1.8.0_291",
     {{JavaExe(kProgramFiles + "\\Java\\jdk1.8.0_202"), 1},
      {JavaExe(kProgramFiles + "\\Java\\jdk1.8.0_291"), 1}}},
    {"an AdoptOpenJDK 8 MSI with JAVA_HOME and JavaSoft keys ending in a backslash: its "
     "directory as listed",
     OpenMsi("AdoptOpenJDK\\jdk-8.0.282.8-hotspot", banners::kAdopt8u282x64, "8", "1.8.0_282",
             {.path = true, .javaHome = true, .javaSoft = true}),
     '1',
     kProgramFiles + "\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot",
     {{JavaExe(kProgramFiles + "\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot"), 1}}},
    {"open Java 8 builds of other vendors are not accepted, registered or not",
     Installed({OpenMsi("Amazon Corretto\\jdk1.8.0_352", Java8OpenOf("Corretto-8.352.08.1", 352),
                        "8", "1.8.0_352", {.path = true, .javaHome = true}),
                OpenMsi("Zulu\\zulu-8", Java8OpenOf("(Zulu 8.66.0.15-CA-win64)", 352), "8",
                        "1.8.0_352", {.path = false, .javaSoft = true})}),
     '0',
     kProgramFiles + "\\Amazon Corretto\\jdk1.8.0_352\\",  // as its MSI wrote it
     {{JavaExe(kProgramFiles + "\\Zulu\\zulu-8"), 1}}},
    {"a 32-bit branded JDK 8 on 64-bit Windows: its launcher folder and the 32-bit view",
     Installed({BrandedJre8(281, k32), BrandedJdk8(281, k32),
                Launchers(kJavapathX86, banners::kBranded8u281x86)}),
     '1',
     kProgramFilesX86 + "\\Java\\jdk1.8.0_281",
     {{JavaExe(kProgramFilesX86 + "\\Java\\jdk1.8.0_281"), 1}}},
};

// The same fresh-machine pattern as the JRE cases, with the JDK check's verdict name and JAVA_HOME
// under the machine-wide environment key in the 64-bit view.
TEST(RealLayouts, JdkCheckRecordsTheKitAndStartsEachOnce) {
  for (const JdkCase& c : kJdkCases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    Build(machine, c.machine);
    RunJdkCheck(machine, QuietTrail(), CheckMode::NoSilent);
    EXPECT_EQ(machine.Value(kHkcu, k64, kSetupKey, "QKJDKPrecheck"), Flag(c.verdict));
    // This compares the value after the run, so it holds whether the check rewrote JAVA_HOME or
    // left the layout's own value in place.
    EXPECT_EQ(machine.Value(kHklm, k64, kEnvironmentKey, "JAVA_HOME"), Location(c.javaHome));
    // Start counts hold runtime by runtime; for example, the 32-bit kit case demands one start of
    // its java.exe and says nothing of the launcher folder's.
    ExpectStarts(machine, c.starts);
    EXPECT_TRUE(machine.StrayCommands().empty());
    // Keys left open by any path through the check fail here, case by case, under the case's
    // trace.
    EXPECT_EQ(machine.OpenKeys(), 0u);
  }
}

}  // namespace
}  // namespace ravel
