// A runtime that never answers must not hang the installer: under Wine, the real program ends
// it with everything it started once the child time limit passes, and judges the others.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/java_banners.h"
#include "wine_machine.h"

namespace ravel::e2e {
namespace {

// Linux processes whose command line mentions the text (Wine shows Windows command lines).
int ProcessesMentioning(const std::string& text) {
  int count = 0;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return -1;
  while (const dirent* entry = readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream cmdline("/proc/" + pid + "/cmdline", std::ios::binary);
    std::stringstream content;
    content << cmdline.rdbuf();
    count += content.str().find(text) != std::string::npos;
  }
  closedir(proc);
  return count;
}

TEST(Reliability, HungRuntimeIsEndedWithItsChildrenAndTheOthersStillCount) {
  WineMachine& machine = WineMachine::Shared();
  machine.Reset();
  // Processes are looked for by path, so the path must be this run's alone.
  const std::string hungHome = "C:\\e2e\\hung-" + machine.RunId();
  const std::string hung = hungHome + "\\bin\\java.exe";
  machine.AddRuntime(hung, "");
  machine.MakeHang(hung);  // starts a copy of itself that sleeps forever, and waits for it
  machine.AddRuntime("C:\\e2e\\good32\\bin\\java.exe", banners::kAdopt11x86);
  machine.SetPathPrefix(hungHome + "\\bin;C:\\e2e\\good32\\bin");
  ASSERT_EQ(ProcessesMentioning(hungHome), 0);

  const RunResult run = machine.RunRavelcheck({"type=jre", "mode=no-silent"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ProcessesMentioning(hungHome), 0);
  EXPECT_EQ(Sorted(machine.StubLaunches()),
            Sorted(std::vector<std::string>{"where", "java " + hung,
                                            "java C:\\e2e\\good32\\bin\\java.exe"}));
  EXPECT_EQ(machine.Value("HKCU", 64, kSetupKey, "Ravelcheck32"),
            (RegValue{kRegSz, Bytes("1", true)}));
  EXPECT_EQ(machine.Value("HKCU", 64, kSetupKey, "Ravelcheck64"),
            (RegValue{kRegSz, Bytes("0", true)}));
  EXPECT_EQ(machine.Value("HKLM", 32, kSetupKey, "JavaLocation"),
            (RegValue{kRegSz, Bytes("C:\\e2e\\good32", true)}));
  EXPECT_TRUE(machine.TempFiles().empty());
}

// How many runtimes the program runs side by side here, as it works it out.
int RuntimesAtOnceHere() {
  const int twice = 2 * static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(twice, 4, 8);
}

// Lays out hung runtimes in folders named for this run, on PATH ahead of a good one.
std::vector<std::string> LayOutHungRuntimes(WineMachine& machine, int count,
                                            const std::string& good) {
  std::vector<std::string> hung;
  std::string path;
  for (int i = 0; i < count; ++i) {
    const std::string home = "C:\\e2e\\hung-" + machine.RunId() + "-" + std::to_string(i);
    hung.push_back(home + "\\bin\\java.exe");
    machine.AddRuntime(hung.back(), "");
    machine.MakeHang(hung.back());
    path += home + "\\bin;";
  }
  machine.SetPathPrefix(path + good);
  return hung;
}

std::chrono::milliseconds TimedRun(WineMachine& machine, const std::string& type) {
  const auto start = std::chrono::steady_clock::now();
  const RunResult run = machine.RunRavelcheck({"type=" + type, "mode=no-silent"});
  EXPECT_EQ(run.exitCode, 0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// Three hung runtimes run side by side with the good one behind them: together they cost one
// child limit, not three.
TEST(Reliability, HungRuntimesSideBySideCostOneLimitAndTheGoodOneCounts) {
  WineMachine& machine = WineMachine::Shared();
  machine.Reset();
  machine.AddRuntime("C:\\e2e\\good\\bin\\java.exe", banners::kAdopt11x64);
  LayOutHungRuntimes(machine, 3, "C:\\e2e\\good\\bin");
  const std::chrono::milliseconds limit = machine.ChildTimeLimit();
  const std::chrono::milliseconds took = TimedRun(machine, "jre");
  EXPECT_GE(took, limit);
  EXPECT_LT(took, 2 * limit) << "the hung runtimes were waited for one after another";
  EXPECT_EQ(machine.Value("HKLM", 64, kSetupKey, "JavaLocation"),
            (RegValue{kRegSz, Bytes("C:\\e2e\\good", true)}));
  EXPECT_EQ(ProcessesMentioning("hung-" + machine.RunId()), 0);
}

// Twenty hung runtimes: the run ends at its bound, having started as many as fit before it, and
// never starts the good one behind them; the verdicts are still recorded.
TEST(Reliability, ManyHungRuntimesEndTheRunAtItsBound) {
  WineMachine& machine = WineMachine::Shared();
  machine.Reset();
  machine.AddKit("C:\\e2e\\good", banners::kAdopt8u282x64);
  const std::vector<std::string> hung = LayOutHungRuntimes(machine, 20, "C:\\e2e\\good\\bin");
  // The run's bound is twice a child's limit.
  const std::chrono::milliseconds bound = 2 * machine.ChildTimeLimit();
  const std::chrono::milliseconds took = TimedRun(machine, "java");
  EXPECT_GE(took, bound);
  EXPECT_LT(took, bound + machine.ChildTimeLimit()) << "the run outlived its bound";
  int started = 0;
  for (const std::string& launch : machine.StubLaunches()) {
    started += launch.rfind("java ", 0) == 0;
    EXPECT_EQ(launch.find("C:\\e2e\\good"), std::string::npos) << launch;
  }
  // Two rounds, each a child limit long, fill the bound.
  EXPECT_EQ(started, 2 * RuntimesAtOnceHere());
  EXPECT_EQ(machine.Value("HKCU", 64, kSetupKey, "QKJDKPrecheck"),
            (RegValue{kRegSz, Bytes("0", true)}));
  EXPECT_EQ(ProcessesMentioning("hung-" + machine.RunId()), 0);
}

TEST(Reliability, RuntimePrintingMegabytesIsReadWhileItRunsAndEndsByItself) {
  WineMachine& machine = WineMachine::Shared();
  machine.Reset();
  // Far more than a pipe holds, on both streams: a reader that waited for the end before reading
  // would leave the runtime blocked until the time limit ended it.
  const std::string flood = std::string(3 * 1024 * 1024, 'x') + "\n";
  const std::string open = "C:\\e2e\\loud\\bin\\java.exe";
  machine.AddRuntime(open, banners::kAdopt11x64 + flood);
  machine.AddFile("C:\\e2e\\loud\\bin\\java.stdout", flood);
  machine.AddFile("C:\\e2e\\loud\\bin\\java.logend");
  machine.SetPathPrefix("C:\\e2e\\loud\\bin");

  const RunResult run = machine.RunRavelcheck({"type=jre", "mode=no-silent"});

  EXPECT_EQ(run.exitCode, 0);
  // Classified and its version read from one run, which wrote everything and ended by itself.
  EXPECT_EQ(Sorted(machine.StubLaunches()),
            Sorted(std::vector<std::string>{"where", "java " + open, "java wrote everything"}));
  EXPECT_EQ(machine.Value("HKLM", 64, kSetupKey, "JavaLocation"),
            (RegValue{kRegSz, Bytes("C:\\e2e\\loud", true)}));
}

}  // namespace
}  // namespace ravel::e2e
