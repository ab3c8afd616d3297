// Starting a runtime and keeping its output for the rest of a check: each runtime is started once
// by its path, every probe reads the lines captured then, and nothing is left behind whether the
// runtime ran, printed nothing, could not be started or had to be ended.
#include "checks/runtime_outputs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/text.h"
#include "jre_fixtures.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "probe_runner.h"
#include "probes/java11_probe.h"
#include "probes/java8_probe.h"
#include "probes/update_level_probe.h"
#include "probes/version_string_probe.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using namespace banners;
using jre_fixtures::RuntimeCommand;
using sim::OsCall;
using sim::SimulatedMachine;

std::string KindText(RuntimeKind kind) { return std::to_string(static_cast<int>(kind)); }

// Java 8 kind, update level, Java 11 kind, version text: what the four probes read from one
// output.
using ProbeAnswers = std::array<std::string, 4>;

ProbeAnswers AnswersOf(const VersionOutput& output) {
  return {KindText(ClassifyJava8Runtime(output)), std::to_string(ReadUpdateLevel(output)),
          KindText(ClassifyJava11Runtime(output)), ReadVersionString(output)};
}

void ExpectNothingLeftBehind(const SimulatedMachine& machine) {
  EXPECT_TRUE(machine.FilesUnder(kTemp).empty());
  EXPECT_EQ(machine.OpenStreams(), 0u);
  EXPECT_TRUE(machine.StrayCommands().empty());
}

TEST(RunRuntime, StartsTheRuntimeOnceByItsPathAndReadsItsStandardError) {
  SimulatedMachine machine;
  // Standard output is not what the banner is read from.
  machine.AddRuntime(kJavaExe, sim::Runtime{kBranded11x64, "stdout line\n"});
  const VersionOutput output = RunRuntime(machine, kJavaExe);
  // A branded Java 11: not a Java 8 runtime, update 9, version 0.2.
  EXPECT_EQ(AnswersOf(output), (ProbeAnswers{"0", "9", "2", "0.2"}));
  EXPECT_EQ(output.lines.size(), 3u);
  EXPECT_EQ(machine.CommandLines(), std::vector<std::string>{RuntimeCommand(kJavaExe)});
  EXPECT_EQ(machine.Children()[0].applicationName, kJavaExe);
  ExpectNothingLeftBehind(machine);
}

TEST(RunRuntime, EveryFailureGivesAnOutputWithoutLines) {
  struct Path {
    const char* name;
    std::function<void(SimulatedMachine&)> arrange;
  };
  const std::vector<Path> paths = {
      {"the runtime does not exist", [](SimulatedMachine&) {}},
      {"the runtime prints nothing", [](SimulatedMachine& m) { m.AddRuntime(kJavaExe, {}); }},
      {"the runtime cannot be started",
       [](SimulatedMachine& m) {
         m.AddRuntime(kJavaExe, sim::Runtime{kBranded8u281x64});
         m.SetFaultRule([](OsCall call, std::uint64_t, const std::string&) {
           return call == OsCall::CreateProcess;
         });
       }},
      {"the runtime never ends",
       [](SimulatedMachine& m) {
         m.AddRuntime(kJavaExe, sim::Runtime{"", "", true});
       }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    SimulatedMachine machine;
    path.arrange(machine);
    const VersionOutput output = RunRuntime(machine, kJavaExe);
    EXPECT_TRUE(output.lines.empty());
    EXPECT_EQ(AnswersOf(output), (ProbeAnswers{"0", "0", "0", ""}));
    EXPECT_EQ(machine.Children().size(), 1u);
    ExpectNothingLeftBehind(machine);
  }
}

TEST(RuntimeOutputs, StartsEachRuntimeOnceWhateverItsLetterCase) {
  SimulatedMachine machine;
  const std::string other = "C:\\Java\\jdk8\\bin\\java.exe";
  machine.AddRuntime(kJavaExe, sim::Runtime{kBranded11x64});
  machine.AddRuntime(other, sim::Runtime{kAdopt8u282x64});
  OsMachine os(machine);
  RuntimeOutputs runtimes(os);

  const VersionOutput first = runtimes.Of(kJavaExe);
  EXPECT_EQ(runtimes.Of("c:\\PROGRAM FILES\\java\\JDK\\bin\\JAVA.EXE").lines, first.lines);
  EXPECT_EQ(AnswersOf(runtimes.Of(other)), (ProbeAnswers{"4", "282", "0", "0.0"}));
  EXPECT_EQ(AnswersOf(runtimes.Of(kJavaExe)), (ProbeAnswers{"0", "9", "2", "0.2"}));
  // Started by the spelling it was first asked for.
  EXPECT_EQ(machine.CommandLines(),
            (std::vector<std::string>{RuntimeCommand(kJavaExe), RuntimeCommand(other)}));
  ExpectNothingLeftBehind(machine);
}

// An MSI's JavaHome or JAVA_HOME ends in a backslash, so its java.exe is asked for as
// <home>\\bin\java.exe; the listing names the same file with one separator.
TEST(RuntimeOutputs, DoubledSeparatorsNameTheSameRuntime) {
  SimulatedMachine machine;
  const std::string listed = "C:\\Program Files\\Eclipse Adoptium\\jdk-11\\bin\\java.exe";
  const std::string registered = "C:\\Program Files\\Eclipse Adoptium\\jdk-11\\\\bin\\java.exe";
  const std::string share = "\\\\server\\share\\jdk\\bin\\java.exe";
  machine.AddRuntime(listed, sim::Runtime{kAdopt11x64});
  machine.AddRuntime(share, sim::Runtime{kAdopt11x64});
  OsMachine os(machine);
  RuntimeOutputs runtimes(os);
  EXPECT_EQ(AnswersOf(runtimes.Of(registered)), (ProbeAnswers{"0", "0", "4", "0.10"}));
  EXPECT_EQ(runtimes.Of(listed).lines, runtimes.Of(registered).lines);
  // A server path keeps the two separators it begins with.
  runtimes.Of(share);
  runtimes.Of("\\\\server\\share\\\\jdk\\bin\\java.exe");
  // Started once each, by the spelling first asked for.
  EXPECT_EQ(machine.CommandLines(),
            (std::vector<std::string>{RuntimeCommand(registered), RuntimeCommand(share)}));
}

TEST(RuntimeOutputs, KeepsAFailedStartAsAnEmptyOutput) {
  SimulatedMachine machine;
  machine.AddRuntime(kJavaExe, sim::Runtime{"", "", true});  // ended at the time limit
  OsMachine os(machine);
  RuntimeOutputs runtimes(os);
  EXPECT_TRUE(runtimes.Of(kJavaExe).lines.empty());
  EXPECT_TRUE(runtimes.Of(kJavaExe).lines.empty());
  ASSERT_EQ(machine.Children().size(), 1u);
  EXPECT_TRUE(machine.Children()[0].timedOut);
  // A path that may not be started is asked again without anything being started.
  EXPECT_TRUE(runtimes.Of("java.exe").lines.empty());
  EXPECT_TRUE(runtimes.Of("JAVA.EXE").lines.empty());
  EXPECT_EQ(machine.Children().size(), 1u);
}

TEST(RuntimeOutputs, FoldsLetterCaseByTheAnsiCodePage) {
  // Under a double-byte code page the second byte of a character is never folded: these two
  // paths differ in a character, not in letter case, and each is started.
  AnsiCodePage doubleByte = AnsiCodePage::Windows1252();
  for (int b = 0x81; b <= 0x9F; ++b) doubleByte.leadByte[b] = true;
  SetActiveCodePage(doubleByte);
  const std::string first = "C:\\Java\\\x83\x41\\bin\\java.exe";
  const std::string second = "C:\\Java\\\x83\x61\\bin\\java.exe";
  const std::string firstAgain = "C:\\JAVA\\\x83\x41\\BIN\\java.exe";
  // A trail byte that is a backslash, then a separator: two folders, not one.
  const std::string trailSeparator = "C:\\Java\\\x83\\\\bin\\java.exe";
  const std::string noSeparator = "C:\\Java\\\x83\\bin\\java.exe";
  SimulatedMachine machine;
  machine.AddRuntime(first, sim::Runtime{kBranded11x64});
  OsMachine os(machine);
  RuntimeOutputs runtimes(os);
  runtimes.Of(first);
  runtimes.Of(second);
  runtimes.Of(firstAgain);
  runtimes.Of(trailSeparator);
  runtimes.Of(noSeparator);
  SetActiveCodePage(AnsiCodePage::Windows1252());
  EXPECT_EQ(
      machine.CommandLines(),
      (std::vector<std::string>{RuntimeCommand(first), RuntimeCommand(second),
                                RuntimeCommand(trailSeparator), RuntimeCommand(noSeparator)}));
}

}  // namespace
}  // namespace ravel
