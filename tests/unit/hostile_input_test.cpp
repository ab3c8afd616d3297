// What runtimes, listings, registry values and environment a hostile or broken machine can
// offer, run through whole checks: each gives the sound result, runs nothing it should not, and
// leaves nothing behind.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using sim::RegistryValue;
using sim::Runtime;
using sim::SimulatedMachine;
using sim::WithCrLf;

// The front end must exit with 0 and leave nothing behind: no file under kTemp, no stray command,
// and no open stream or key. It must also make no use of an invalid handle. Every test that calls
// this therefore checks for leftovers as well as for its verdict.
void RunCheck(SimulatedMachine& machine, const char* type, const char* mode = "mode=no-silent") {
  const char* argv[] = {"ravelcheck.exe", type, mode};
  ASSERT_EQ(RunRavelcheck(machine, 3, argv), 0);
  EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
  EXPECT_TRUE(machine.StrayCommands().empty());
  EXPECT_EQ(machine.OpenStreams(), 0u);
  EXPECT_EQ(machine.OpenKeys(), 0u);
  EXPECT_EQ(machine.InvalidHandleUses(), 0);
}

// The value is read from kSetupKey in the current user's 64-bit view. An absent value reads
// "missing", which differs from both "0" and "1".
std::string Verdict(const SimulatedMachine& machine, const std::string& name) {
  const auto value = machine.Value(kHkcu, k64, kSetupKey, name);
  return value ? value->Text() : "missing";
}

// JavaLocation is read from the machine hive in the given view, so 64-bit and 32-bit findings can
// be checked apart.
std::string Location(const SimulatedMachine& machine, RegistryView view) {
  const auto value = machine.Value(kHklm, view, kSetupKey, "JavaLocation");
  return value ? value->Text() : "missing";
}

// The result is true at the first command line holding the fragment and false when no command was
// run at all. The tests look for "-version" to see whether any runtime was started and for "calc"
// to see whether injected text reached a command.
bool AnyCommandContains(const SimulatedMachine& machine, const std::string& fragment) {
  for (const std::string& line : machine.CommandLines()) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// The generator is seeded, so each case gets the same bytes on every run. Each draw keeps only its
// low 8 bits, so NULs and line feeds can occur.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// The runtime's lines 2 and 3 behind a first line of the given length (its line feed included).
std::string AfterFirstLineOf(std::size_t length, const std::string& banner) {
  // With length 254 this gives 253 'n' bytes and a line feed, then the banner from after its first
  // line feed on. With a banner that has no line feed, find gives npos, npos + 1 wraps to 0, and
  // the whole banner follows.
  return std::string(length - 1, 'n') + "\n" + banner.substr(banner.find('\n') + 1);
}

struct OutputCase {
  std::string name;
  std::string jreOutput;  // of a 64-bit Java 11 runtime on PATH
  std::string jdkOutput;  // of an open Java 8 kit on PATH
  const char* found;      // what both checks conclude
};

// Runs each output through the runtime check and, as a kit's output, through the kit check. A
// first line of 254 or 255 bytes still counts, while 256 or 300 bytes shifts the lines. Empty,
// binary, 3 << 20 byte (3,145,728) or unbroken output, and a Ctrl-Z line, all give "0".
TEST(HostileRuntimeOutput, EachOutputGivesTheSoundVerdict) {
  const std::vector<OutputCase> cases = {
      {"empty", "", "", "0"},
      {"binary", RandomBytes(4096, 1), RandomBytes(4096, 2), "0"},
      {"megabytes of lines", std::string(3 << 20, 'x') + "\n", std::string(3 << 20, 'y'), "0"},
      {"no line feeds", std::string(100000, 'a'), std::string(100000, 'b'), "0"},
      {"first line of 254 bytes", AfterFirstLineOf(254, banners::kAdopt11x64),
       AfterFirstLineOf(254, banners::kAdopt8u282x64), "1"},
      {"first line of 255 bytes", AfterFirstLineOf(255, banners::kAdopt11x64),
       AfterFirstLineOf(255, banners::kAdopt8u282x64), "1"},
      {"first line of 256 bytes", AfterFirstLineOf(256, banners::kAdopt11x64),
       AfterFirstLineOf(256, banners::kAdopt8u282x64), "0"},
      {"first line of 300 bytes", AfterFirstLineOf(300, banners::kAdopt11x64),
       AfterFirstLineOf(300, banners::kAdopt8u282x64), "0"},
      {"Ctrl-Z before the version", "x\n\x1A" + banners::kAdopt11x64,
       "x\n\x1A" + banners::kAdopt8u282x64, "0"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh machine for each check keeps one check's registry values and files out of the
    // other's result.
    SimulatedMachine jre;
    jre.AddRuntime("C:\\Java\\odd\\bin\\java.exe", Runtime{c.jreOutput});
    jre.SetEnvironment("PATH", "C:\\Java\\odd\\bin;" + kSystemPath);
    RunCheck(jre, "type=jre");
    EXPECT_EQ(Verdict(jre, "Ravelcheck64"), c.found);

    SimulatedMachine jdk;
    jdk.AddRuntime("C:\\Java\\odd\\bin\\java.exe", Runtime{c.jdkOutput});
    // The compiler beside java.exe makes the folder a kit, so only the output can change the kit
    // check's verdict.
    jdk.AddFile("C:\\Java\\odd\\bin\\javac.exe", "MZ");
    jdk.SetEnvironment("PATH", "C:\\Java\\odd\\bin;" + kSystemPath);
    RunCheck(jdk, "type=java");
    EXPECT_EQ(Verdict(jdk, "QKJDKPrecheck"), c.found);
  }
}

TEST(HostileListing, OddLinesAreHarmlessAndTheGoodRuntimeStillCounts) {
  SimulatedMachine machine;
  // Runtimes are planted in the current directory so that a bare or relative listing line resolved
  // against it would run one. The loop at the end requires that none of them was run.
  machine.SetCurrentDirectory("C:\\Users\\setup\\Downloads");
  for (const char* planted : {"e.bat", "e.exe", "bin\\java.exe", "java.bat"}) {
    machine.AddRuntime(std::string("C:\\Users\\setup\\Downloads\\") + planted,
                       Runtime{banners::kAdopt11x86});
  }
  machine.AddRuntime("C:\\Java\\good\\bin\\java.exe", Runtime{banners::kAdopt11x64});
  machine.AddRuntime("C:\\Java\\100%\\bin\\java.exe", Runtime{banners::kAdopt11x86});
  // A path of 255 characters and its line feed: two pieces, the second the bare line feed.
  const std::string deep = "C:\\" + std::string(242, 'x') + "\\bin\\java.exe";
  // This runtime really exists, yet the loop below expects it never to be started.
  machine.AddRuntime(deep, Runtime{banners::kAdopt11x86});
  // The where listing holds a 300-character path, a blank line, the deep path, a path that does
  // not exist, a path with quotes and "calc", a bare "e", relative and rooted bin\java.exe, a .bat
  // in Downloads, and only at the end the percent and good paths.
  machine.OverrideWhereOutput(
      "C:\\" + std::string(300, 'x') + "\\bin\\java.exe\r\n" + "\r\n" + deep + "\r\n" +
      "C:\\nowhere\\bin\\java.exe\r\n" + "C:\\Java\\a\" & calc & \"b\\bin\\java.exe\r\n" + "e\r\n" +
      "bin\\java.exe\r\n" + "\\bin\\java.exe\r\n" + "C:\\Users\\setup\\Downloads\\java.bat\r\n" +
      "C:\\Java\\100%\\bin\\java.exe\r\n" + "C:\\Java\\good\\bin\\java.exe\r\n");
  RunCheck(machine, "type=jre");
  // The 64-bit runtime's home, the folder above bin, is stored in the 64-bit view.
  EXPECT_EQ(Location(machine, k64), "C:\\Java\\good");
  // A percent sign means nothing to a program started by its path.
  EXPECT_EQ(Location(machine, k32), "C:\\Java\\100%");
  // The 32-bit runtime under the percent folder counts, so the 32-bit verdict is "1".
  EXPECT_EQ(Verdict(machine, "Ravelcheck32"), "1");
  // None of the children may come from Downloads or the deep path, and no command line may carry
  // the injected "calc".
  for (const sim::ChildRecord& child : machine.Children()) {
    EXPECT_EQ(child.applicationName.find("Downloads"), std::string::npos) << child.applicationName;
    EXPECT_EQ(child.applicationName.find(deep), std::string::npos);
    EXPECT_EQ(child.commandLine.find("calc"), std::string::npos);
  }
}

struct RegistryCase {
  std::string name;
  RegistryValue jreHome;
  std::string location64;  // "missing" when nothing counts
  bool anyChild;           // whether the value's runtime may be run at all
};

// JRE_HOME under the machine environment key is read in each registry shape. A home that is too
// long, expandable, numeric or quoted counts as missing and runs nothing.
TEST(HostileRegistryValue, JreHomeOfEveryShapeReadsSoundly) {
  const std::string home = "C:\\Java\\jre-11-open";
  // 3 + 252 characters give 255, the longest home that still counts. One more character in the
  // third case is too long.
  const std::string longHome = "C:\\" + std::string(252, 'j');  // 255 characters
  // Type 7, as the case name says, is a multi-string: home, NUL, "C:\other", NUL, NUL. The length
  // argument of 11 keeps the embedded NULs from ending the literal.
  RegistryValue multi{7, {}};
  for (char c : home + std::string("\0C:\\other\0\0", 11)) multi.data.push_back(c);
  // Type 3 holds just the home's bytes with no terminator, yet it is still expected to read as
  // home.
  RegistryValue binary{3, std::vector<std::uint8_t>(home.begin(), home.end())};
  const std::vector<RegistryCase> cases = {
      {"REG_SZ", RegistryValue::String(home), home, true},
      {"255 characters", RegistryValue::String(longHome), longHome, true},
      {"256 characters", RegistryValue::String(longHome + "k"), "missing", false},
      {"REG_EXPAND_SZ with a reference", RegistryValue::String("%SystemDrive%\\Java\\jre", 2),
       "missing", false},
      {"REG_MULTI_SZ", multi, home, true},
      {"REG_DWORD", RegistryValue{4, {1, 0, 0, 0}}, "missing", false},
      {"REG_BINARY without terminator", binary, home, true},
      {"double quote", RegistryValue::String("C:\\Java\\\" & calc & \""), "missing", false},
  };
  for (const RegistryCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    machine.AddRuntime(home + "\\bin\\java.exe", Runtime{banners::kAdopt11x64});
    machine.AddRuntime(longHome + "\\bin\\java.exe", Runtime{banners::kAdopt11x64});
    machine.AddRuntime(longHome + "k\\bin\\java.exe", Runtime{banners::kAdopt11x64});
    machine.SetValue(kHklm, k64, kEnvironmentKey, "JRE_HOME", c.jreHome);
    RunCheck(machine, "type=jre", "mode=silent");
    EXPECT_EQ(Location(machine, k64), c.location64);
    // anyChild says whether a "-version" command was run, which shows whether the value led to
    // starting a runtime at all.
    EXPECT_EQ(AnyCommandContains(machine, "-version"), c.anyChild);
    EXPECT_FALSE(AnyCommandContains(machine, "calc"));
  }
}

// The home has blanks, parentheses and an ampersand, and its 32-bit runtime must be found through
// PATH and stored in the 32-bit view.
TEST(HostileEnvironment, PathEntriesWithBlanksAndAmpersandsWork) {
  SimulatedMachine machine;
  const std::string home = "C:\\Program Files (x86)\\Java & Co\\jre";
  machine.AddRuntime(home + "\\bin\\java.exe", Runtime{banners::kAdopt11x86});
  machine.SetEnvironment("PATH", home + "\\bin;" + kSystemPath);
  RunCheck(machine, "type=jre");
  EXPECT_EQ(Location(machine, k32), home);
}

// Whatever TEMP is, or when it is unset, files already left in it must neither change the result
// nor be removed.
TEST(HostileEnvironment, TempDecidesNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> temp;  // unset when empty
  };
  const std::vector<Case> cases = {
      {"blanks and an ampersand", "C:\\Temp Dir & More"},
      {"a percent sign", "C:\\%USERNAME%\\Temp"},
      {"a double quote", "C:\\Te\"mp"},
      {"longer than 255 characters", "C:\\" + std::string(300, 't')},
      {"unset", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedMachine machine;
    if (c.temp) {
      machine.SetEnvironment("TEMP", *c.temp);
    } else {
      machine.UnsetEnvironment("TEMP");
    }
    machine.AddRuntime("C:\\Java\\good\\bin\\java.exe", Runtime{banners::kAdopt11x64});
    machine.SetEnvironment("PATH", "C:\\Java\\good\\bin;" + kSystemPath);
    // What a standard user may leave in a shared TEMP under the names captures once had.
    for (const char* name : {"\\Ravelcheck.txt", "\\JavaVer.txt", "\\AllJavaPath.txt"}) {
      // Each planted file names a branded 64-bit runtime elsewhere. If one were read as a capture,
      // JavaLocation would point away from C:\Java\good.
      machine.AddFile(kTemp + name, "C:\\Users\\Public\\evil\\bin\\java.exe\r\n" +
                                        WithCrLf(banners::kBranded11x64));
    }
    const std::string files = machine.Snapshot();
    const char* argv[] = {"ravelcheck.exe", "type=jre", "mode=no-silent"};
    // RunCheck is not used here because it requires an empty kTemp. Instead the count of 3 shows
    // the planted files were neither removed nor joined by new ones.
    ASSERT_EQ(RunRavelcheck(machine, 3, argv), 0);
    EXPECT_EQ(Location(machine, k64), "C:\\Java\\good");
    EXPECT_EQ(Verdict(machine, "Ravelcheck32"), "0");
    EXPECT_EQ(machine.FilesUnder(kTemp).size(), 3u);
    EXPECT_TRUE(machine.StrayCommands().empty());
  }
}

// A quote in a registered JavaHome under the 32-bit runtime key must stop the runtime from being
// started at all, so the verdict stays "0".
TEST(HostileEnvironment, RegisteredHomeWithADoubleQuoteIsNeverRun) {
  SimulatedMachine machine;
  machine.SetString(kHklm, k32, kRuntimeKey, "CurrentVersion", "11");
  machine.SetString(kHklm, k32, kRuntimeKey + "\\11", "JavaHome", "C:\\Java\" & calc & \"x");
  RunCheck(machine, "type=jre");
  EXPECT_FALSE(AnyCommandContains(machine, "-version"));
  EXPECT_EQ(Verdict(machine, "Ravelcheck32"), "0");
}

TEST(HostileEnvironment, RegisteredHomesThatAreNoFullPathAreNeverRun) {
  // Any user may create C:\bin\java.exe, or folders below the current directory.
  for (const std::string& home :
       {std::string("C:"), std::string("C:\\"), std::string("C:/"), std::string("Java\\jre"),
        std::string("\\Java\\jre"), std::string("C:Java")}) {
    SCOPED_TRACE(home);
    SimulatedMachine machine;
    machine.SetCurrentDirectory("C:\\Users\\setup\\Downloads");
    // The planted runtimes sit where the homes would resolve: "C:" to C:\bin, "Java\jre" under the
    // current directory, "\Java\jre" to C:\Java\jre, and "C:Java" to the current directory's Java
    // folder.
    for (const std::string& planted :
         {std::string("C:\\bin\\java.exe"),
          std::string("C:\\Users\\setup\\Downloads\\bin\\java.exe"),
          std::string("C:\\Java\\jre\\bin\\java.exe"),
          std::string("C:\\Users\\setup\\Downloads\\Java\\jre\\bin\\java.exe"),
          std::string("C:\\Users\\setup\\Downloads\\Java\\bin\\java.exe")}) {
      machine.AddRuntime(planted, Runtime{banners::kBranded11x64});
    }
    // The same home is registered as JRE_HOME, under the runtime key and under the kit key, so
    // every registry source is tried.
    machine.SetString(kHklm, k64, kEnvironmentKey, "JRE_HOME", home);
    machine.SetString(kHklm, k64, kRuntimeKey, "CurrentVersion", "11");
    machine.SetString(kHklm, k64, kRuntimeKey + "\\11", "JavaHome", home);
    machine.SetString(kHklm, k64, kDevelopmentKitKey, "CurrentVersion", "1.8");
    machine.SetString(kHklm, k64, kDevelopmentKitKey + "\\1.8", "JavaHome", home);
    // Both checks run on the same machine, and each run must leave nothing behind. Afterwards
    // neither may have run "-version".
    RunCheck(machine, "type=jre");
    RunCheck(machine, "type=java");
    EXPECT_FALSE(AnyCommandContains(machine, "-version"));
    EXPECT_EQ(Verdict(machine, "Ravelcheck64"), "0");
    EXPECT_EQ(Verdict(machine, "QKJDKPrecheck"), "0");
  }
}

}  // namespace
}  // namespace ravel
