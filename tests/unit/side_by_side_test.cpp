// Runtimes that run side by side and finish in any order: the checks still record, note and start
// exactly what they record, note and start when every runtime answers at once; no more children
// run at once than the pool allows; and however many runtimes hang, the run ends at its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "common/contract.h"
#include "explain/text_report.h"
#include "explain_fixtures.h"
#include "installer_layouts.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "rich_machine.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using sim::SimulatedMachine;

// What one run shows: the explain tool's report of it, and the machine after the product's run.
struct RunView {
  std::string report;
  std::string machineAfter;
  std::vector<std::string> started;  // the children, in no particular order
  std::size_t mostAtOnce = 0;
};

using LayOut = void (*)(SimulatedMachine&);

RunView RunTimed(LayOut layOut, CheckType type, unsigned seed) {
  // Seed 0: every runtime answers at once. Others: each takes a random time up to a second.
  std::mt19937 random(seed);
  const auto timed = [&](SimulatedMachine& machine) {
    layOut(machine);
    if (seed != 0) {
      machine.TimeRuntimes([&](const std::string&) {
        return std::uniform_int_distribution<std::uint32_t>(1, 1000)(random);
      });
    }
  };
  RunView view;
  SimulatedMachine explained;
  timed(explained);
  view.report =
      explain::TextReport(explain_fixtures::Explain(explained, type, CheckMode::NoSilent));
  random.seed(seed);
  SimulatedMachine machine;
  timed(machine);
  const char* argv[] = {"ravelcheck.exe", type == CheckType::Jre ? "type=jre" : "type=java",
                        "mode=no-silent"};
  RunRavelcheck(machine, 3, argv);
  view.machineAfter = machine.Snapshot();
  view.started = machine.CommandLines();
  std::sort(view.started.begin(), view.started.end());
  view.mostAtOnce = machine.MostChildrenAtOnce();
  return view;
}

// Sixteen runtimes of every kind on PATH, some registered.
void ManyRuntimes(SimulatedMachine& machine) {
  using namespace banners;
  const std::vector<std::string> banners = {kAdopt11x64,    kBranded11x86, kBranded8u281x64,
                                            kAdopt8u282x64, kOpenJdk17x64, Java11Adopt("11.0.8+10"),
                                            kAdopt11x86,    kAdopt11OpenJ9};
  std::string path;
  for (int i = 0; i < 16; ++i) {
    const std::string home = "C:\\Java\\j" + std::to_string(i);
    machine.AddKit(home, banners[i % banners.size()]);
    path += home + "\\bin;";
  }
  machine.SetEnvironment("PATH", path + "C:\\Windows\\system32");
  machine.SetString(kHklm, k32, kRuntimeKey, "CurrentVersion", "11");
  machine.SetString(kHklm, k32, kRuntimeKey + "\\11", "JavaHome", "C:\\Java\\j1");
  machine.SetString(kHklm, k64, kDevelopmentKitKey, "CurrentVersion", "1.8");
  machine.SetString(kHklm, k64, kDevelopmentKitKey + "\\1.8", "JavaHome", "C:\\Java\\j2");
}

void RealLayout(SimulatedMachine& machine) {
  using namespace installers;
  fixtures::Build(
      machine,
      fixtures::Installed(
          {BrandedJdk("11.0.4", banners::Java11Branded("11.0.4+10-LTS")),
           BrandedJdk("17.0.1", banners::kBranded17x64), BrandedJre8(281), BrandedJdk8(281),
           MachineLayout{.registry = {CurrentVersion(k64, kJavaSoftKitKey, "17.0.1")}},
           Launchers(kJavapath, banners::kBranded17x64)}));
}

// Runtimes that never end by themselves in C:\\Hung\\h<i>; their bin folders, for PATH.
std::string AddHungRuntimes(SimulatedMachine& machine, int count) {
  std::string path;
  for (int i = 0; i < count; ++i) {
    const std::string home = "C:\\Hung\\h" + std::to_string(i);
    machine.AddRuntime(home + "\\bin\\java.exe", sim::Runtime{"", "", true});
    path += home + "\\bin;";
  }
  return path;
}

TEST(SideBySide, AnyOrderOfEndingsGivesTheSameRecordsNotesAndChildren) {
  for (const LayOut layOut : {&rich::LayOut, &ManyRuntimes, &RealLayout}) {
    for (const CheckType type : {CheckType::Jre, CheckType::Jdk}) {
      const RunView atOnce = RunTimed(layOut, type, 0);
      for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(type) << " seed " << seed);
        const RunView view = RunTimed(layOut, type, seed);
        EXPECT_EQ(view.report, atOnce.report);
        EXPECT_EQ(view.machineAfter, atOnce.machineAfter);
        EXPECT_EQ(view.started, atOnce.started);
        EXPECT_LE(view.mostAtOnce, RuntimesAtOnce(2));
        if (HasFailure()) return;
      }
    }
  }
}

TEST(SideBySide, TheRuntimesAChecksWillRunStartTogether) {
  const RunView many = RunTimed(&ManyRuntimes, CheckType::Jre, 7);
  EXPECT_EQ(many.mostAtOnce, RuntimesAtOnce(2));
  SimulatedMachine eight;
  eight.SetProcessorCount(8);
  ManyRuntimes(eight);
  eight.TimeRuntimes([](const std::string&) { return 100; });
  const char* argv[] = {"ravelcheck.exe", "type=java", "mode=silent"};
  RunRavelcheck(eight, 3, argv);
  EXPECT_EQ(eight.MostChildrenAtOnce(), contract::kMostRuntimesAtOnce);
}

// Hung runtimes on PATH ahead of a good one: the good one is recorded, and the run lasts one
// child limit, not one per hung runtime.
TEST(SideBySide, HungRuntimesCostOneLimitTogether) {
  SimulatedMachine machine;
  const std::string path = AddHungRuntimes(machine, 3);
  machine.AddRuntime("C:\\Good\\bin\\java.exe", sim::Runtime{banners::kAdopt11x64, "", false, 300});
  machine.SetEnvironment("PATH", path + "C:\\Good\\bin;C:\\Windows\\system32");
  const char* argv[] = {"ravelcheck.exe", "type=jre", "mode=silent"};
  RunRavelcheck(machine, 3, argv);
  EXPECT_EQ(machine.Value(kHklm, k64, kSetupKey, "JavaLocation"),
            sim::RegistryValue::String("C:\\Good"));
  EXPECT_EQ(machine.Now(), contract::kChildTimeLimitMs);
}

// Twenty hung runtimes: the run ends at its bound, having started what fits before it, and a
// good runtime behind them is never started.
TEST(SideBySide, ManyHungRuntimesEndTheRunAtItsBound) {
  for (const CheckType type : {CheckType::Jre, CheckType::Jdk}) {
    SimulatedMachine machine;
    const std::string path = AddHungRuntimes(machine, 20);
    machine.AddKit("C:\\Good", banners::kAdopt8u282x64);
    machine.SetEnvironment("PATH", path + "C:\\Good\\bin;C:\\Windows\\system32");
    const char* argv[] = {"ravelcheck.exe", type == CheckType::Jre ? "type=jre" : "type=java",
                          "mode=no-silent"};
    RunRavelcheck(machine, 3, argv);
    EXPECT_EQ(machine.Now(), contract::kRunTimeLimitMs);
    int runtimes = 0;
    for (const std::string& command : machine.CommandLines()) {
      runtimes += command.ends_with("\" -version");
      EXPECT_EQ(command.find("C:\\Good"), std::string::npos) << command;
    }
    // Two rounds of four, each a child limit long, fill the bound.
    EXPECT_EQ(runtimes, 8);
    // The verdicts are still recorded.
    EXPECT_TRUE(machine.Value(kHkcu, k64, kSetupKey,
                              type == CheckType::Jre ? "Ravelcheck64" : "QKJDKPrecheck"));
  }
}

// The explain tool says which runtimes the bound cut off and which it never started.
TEST(SideBySide, TheExplainToolSaysWhatTheBoundCutOff) {
  SimulatedMachine machine;
  const std::string path = AddHungRuntimes(machine, 12);
  machine.SetEnvironment("PATH", path + "C:\\Windows\\system32");
  const explain::Explanation explanation =
      explain_fixtures::Explain(machine, CheckType::Jre, CheckMode::Silent);
  std::vector<ChildEnding> endings;
  for (const explain::ChildStep& child :
       explain_fixtures::StepsOf<explain::ChildStep>(explanation)) {
    if (child.purpose == explain::ChildPurpose::VersionOutput) endings.push_back(child.ending);
  }
  ASSERT_EQ(endings.size(), 12u);
  EXPECT_EQ(std::count(endings.begin(), endings.end(), ChildEnding::AtTimeLimit), 4);
  EXPECT_EQ(std::count(endings.begin(), endings.end(), ChildEnding::CutOffByBound), 4);
  EXPECT_EQ(std::count(endings.begin(), endings.end(), ChildEnding::NotStartedByBound), 4);
  const std::string report = explain::TextReport(explanation);
  EXPECT_NE(report.find("Cut off, with everything it started, when the run's bound of 120 "
                        "seconds passed"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  not run   \"C:\\Hung\\h11\\bin\\java.exe\" -version"),
            std::string::npos);
}

}  // namespace
}  // namespace ravel
