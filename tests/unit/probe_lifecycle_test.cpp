// What all four probes share: each starts its runtime once by its path, reads its standard error,
// and leaves nothing behind, whether the runtime ran, printed nothing or could not be started.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
using sim::OsCall;
using sim::SimulatedMachine;

// Each probe behind one signature, with its result turned into text so that one row of strings can
// hold the expected kinds, update levels and version strings side by side.
struct Probe {
  const char* name;
  std::function<std::string(Os&, const std::string&)> run;  // the result as text
};

// A kind is written as its underlying number, so "0" and "2" in the tables stand for enum values,
// not names.
std::string KindText(RuntimeKind kind) { return std::to_string(static_cast<int>(kind)); }

// Built once on first use; its order (Java 8 kind, update level, Java 11 kind, version string) is
// the order in which every expected array below is indexed.
const std::array<Probe, 4>& AllProbes() {
  static const std::array<Probe, 4> probes = {{
      {"ClassifyJava8Runtime",
       [](Os& os, const std::string& exe) { return KindText(ClassifyJava8Runtime(os, exe)); }},
      {"ReadUpdateLevel",
       [](Os& os, const std::string& exe) { return std::to_string(ReadUpdateLevel(os, exe)); }},
      {"ClassifyJava11Runtime",
       [](Os& os, const std::string& exe) { return KindText(ClassifyJava11Runtime(os, exe)); }},
      {"ReadVersionString",
       [](Os& os, const std::string& exe) { return ReadVersionString(os, exe); }},
  }};
  return probes;
}

TEST(EveryProbe, StartsTheRuntimeOnceByItsPath) {
  // A branded Java 11: not a Java 8 runtime, update 9, version 0.2.
  const std::array<std::string, 4> expected = {"0", "9", "2", "0.2"};
  for (std::size_t i = 0; i < AllProbes().size(); ++i) {
    const Probe& probe = AllProbes()[i];
    SCOPED_TRACE(probe.name);
    // A fresh machine for each probe, so the command lines and children seen belong to this
    // probe's start alone.
    SimulatedMachine machine;
    machine.AddRuntime(kJavaExe, sim::Runtime{kBranded11x64});
    EXPECT_EQ(probe.run(machine, kJavaExe), expected[i]);
    // Exactly one start, the path in quotes followed by -version; a second start or another
    // spelling fails.
    EXPECT_EQ(machine.CommandLines(), (std::vector<std::string>{"\"" + kJavaExe + "\" -version"}));
    // The application name carries the full path as well, not only the command line.
    EXPECT_EQ(machine.Children()[0].applicationName, kJavaExe);
    EXPECT_TRUE(machine.StrayCommands().empty());
    ExpectNothingLeftBehind(machine);
  }
}

TEST(EveryProbe, LeavesNothingBehindOnAnyPath) {
  struct Path {
    const char* name;
    std::function<void(SimulatedMachine&)> arrange;
    std::array<std::string, 4> expected;  // Java 8, update level, Java 11, version string
  };
  // Gives an arrange step that installs a full Java 8 banner and then fails only the named OS
  // call; the rule ignores its other two arguments.
  const auto failing = [](OsCall failingCall) {
    return [failingCall](SimulatedMachine& machine) {
      machine.AddRuntime(kJavaExe, sim::Runtime{kBranded8u281x64});
      machine.SetFaultRule([failingCall](OsCall call, std::uint64_t, const std::string&) {
        return call == failingCall;
      });
    };
  };
  // A missing or silent runtime reads as an empty version string, while a full Java 8 banner reads
  // as "0.0".
  const std::vector<Path> paths = {
      {"a full banner",
       [](SimulatedMachine& m) { m.AddRuntime(kJavaExe, sim::Runtime{kBranded8u281x64}); },
       {"2", "281", "0", "0.0"}},
      {"the runtime does not exist", [](SimulatedMachine&) {}, {"0", "0", "0", ""}},
      {"the runtime prints nothing",
       [](SimulatedMachine& m) { m.AddRuntime(kJavaExe, sim::Runtime{}); },
       {"0", "0", "0", ""}},
      {"the runtime cannot be started", failing(OsCall::CreateProcess), {"0", "0", "0", ""}},
  };
  for (const Path& path : paths) {
    for (std::size_t i = 0; i < AllProbes().size(); ++i) {
      const Probe& probe = AllProbes()[i];
      SCOPED_TRACE(std::string(path.name) + ", " + probe.name);
      SimulatedMachine machine;
      path.arrange(machine);
      EXPECT_EQ(probe.run(machine, kJavaExe), path.expected[i]);
      // A child is recorded on every path, even where the runtime is missing or cannot be started;
      // the assertion ends the case before the cleanup check otherwise.
      ASSERT_EQ(machine.Children().size(), 1u);
      ExpectNothingLeftBehind(machine);
    }
  }
}

}  // namespace
}  // namespace ravel
