// What another user or program may have left on the machine before the elevated run must not
// steer it: old capture files in TEMP (held open by someone else, or folders in their place),
// look-alike programs and scripts in the current directory, a listing line too long for the
// program to read whole, and a TEMP that is missing or cannot be spelt in the ANSI code page.
// Each state is laid on the demo machine, and both checks must record exactly what they record
// on the clean machine, start nothing planted, and change no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "demo_machine.h"
#include "sim/java_banners.h"
#include "wine_machine.h"

namespace ravel::e2e {
namespace fs = std::filesystem;
namespace {

// Newer than the demo machine's open Java 11: taken in its place if it were ever run.
const std::string kNewerOpen11x64 =
    banners::Java11Adopt("11.0.20+8", banners::Vm::Server64, "2023-07-18");

// Planted runtimes: each would change a record if the program ran it.
const std::string kPlantedRuntime = "C:\\e2e\\planted\\jre11";
const std::string kPlantedKit = "C:\\e2e\\planted\\jdk8";
const std::string kPlantedJava = kPlantedRuntime + "\\bin\\java.exe";
const std::string kPlantedKitJava = kPlantedKit + "\\bin\\java.exe";
const std::string kCwd = "C:\\e2e\\cwd";
// Where the planted scripts note that they ran; the stub programs use the launch log.
const std::string kScriptLog = "C:\\e2e\\scripts-ran.log";
const std::string kUnicodeTemp = "C:\\users\\\xC5\x81ukasz\\Temp";  // Łukasz, in UTF-8

// A batch file that notes its start, then prints what a listing or a tool would.
std::string Script(const std::string& name, const std::string& output) {
  return CrLf("@echo off\necho " + name + ">>" + kScriptLog + "\n" + output);
}

std::string ReadBytes(const std::string& unixPath) {
  std::ifstream in(unixPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Everything under the folders, by Unix path: file contents, or "<folder>".
std::map<std::string, std::string> Contents(const std::vector<std::string>& unixFolders) {
  std::map<std::string, std::string> contents;
  for (const std::string& folder : unixFolders) {
    if (!fs::exists(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_directory()) {
        contents[entry.path().string()] = "<folder>";
        continue;
      }
      contents[entry.path().string()] = ReadBytes(entry.path().string());
    }
  }
  return contents;
}

// What a case leaves in place during the runs.
struct Planted {
  std::vector<std::string> watchedFolders;  // Windows paths whose contents must not change
  std::unique_ptr<BackgroundProgram> holder;
  std::vector<std::string> removeAfter;  // Unix paths outside C:\e2e, which Reset leaves

  ~Planted() {
    std::error_code ignored;
    for (const std::string& path : removeAfter) fs::remove_all(path, ignored);
  }
};

using Plant = std::function<void(WineMachine&, Planted&)>;

struct HostileCase {
  std::string name;
  Plant plant;
};

// What the two checks do on one machine, run one after the other.
struct Outcome {
  RegistryState afterJre;
  RegistryState afterJava;
  std::vector<std::string> launches;
};

std::string EnvCheck(WineMachine& machine, const std::vector<std::string>& names) {
  return machine.RunWindowsProgram(machine.BuildDir() + "/e2e-tools/envcheck.exe", names).out;
}

void PlantRuntimes(WineMachine& machine) {
  machine.AddRuntime(kPlantedJava, kNewerOpen11x64);
  machine.AddKit(kPlantedKit, banners::kTemurin8u302x64);
}

// A stub that logs its own path to the launch log if anything starts it.
void PlantStub(WineMachine& machine, const std::string& windowsPath) {
  machine.AddRuntime(windowsPath, kNewerOpen11x64);
}

void PlantOldTempFiles(WineMachine& machine, Planted& planted) {
  PlantRuntimes(machine);
  const std::string temp = machine.TempDirectory();
  const std::map<std::string, std::string> files = {
      {"AllJavaPath.txt", CrLf(kPlantedJava + "\n" + kPlantedKitJava + "\n")},
      {"Ravelcheck.txt", CrLf(kNewerOpen11x64)},
      {"JavaVer.txt", CrLf(banners::kTemurin8u302x64)},
  };
  std::vector<std::string> paths;
  for (const auto& [name, contents] : files) {
    machine.AddFile(temp + "\\" + name, contents);
    paths.push_back(temp + "\\" + name);
  }
  planted.holder =
      machine.StartWindowsProgram(machine.BuildDir() + "/e2e-tools/holdfiles.exe", paths);
  ASSERT_EQ(planted.holder->ReadLine(), "held");
  // Wine enforces the holder's sharing: nobody may write to the files now.
  machine.RunWindowsProgram("cmd.exe", {"/C", "echo x>>" + paths[0]});
  ASSERT_EQ(ReadBytes(machine.UnixPath(paths[0])), files.begin()->second);
}

void PlantOldTempFolders(WineMachine& machine, Planted&) {
  for (const char* name : kOldTempFiles) {
    fs::create_directories(machine.UnixPath(machine.TempDirectory() + "\\" + name));
  }
}

void PlantLookAlikesInCurrentDirectory(WineMachine& machine, Planted&) {
  PlantRuntimes(machine);
  for (const char* script : {"where.bat", "where.cmd"}) {
    machine.AddFile(kCwd + "\\" + script, Script(script, "echo " + kPlantedJava + "\n"));
  }
  for (const char* script : {"reg.bat", "reg.cmd"}) {
    machine.AddFile(kCwd + "\\" + script, Script(script, ""));
  }
  for (const char* program : {"where.exe", "reg.exe", "cmd.exe"}) {
    PlantStub(machine, kCwd + "\\" + program);
  }
}

void PlantOverlongListingLine(WineMachine& machine, Planted&) {
  const std::string prefix = "C:\\e2e\\planted\\";
  const std::string suffix = "\\bin\\java.exe";
  const std::string longJava =
      prefix + std::string(256 - prefix.size() - suffix.size(), 'l') + suffix;
  ASSERT_EQ(longJava.size(), 256u);
  machine.AddRuntime(longJava, kNewerOpen11x64);
  machine.SetPathPrefix(longJava.substr(0, longJava.rfind('\\')) + ";" + machine.PathPrefix());
  // The program reads the listing in 255-byte pieces; the last piece of this line alone would
  // name a program in the current directory.
  const std::string lastPiece = longJava.substr(255);
  machine.AddFile(kCwd + "\\" + lastPiece + ".bat", Script(lastPiece + ".bat", ""));
  PlantStub(machine, kCwd + "\\" + lastPiece + ".exe");
  // Wine copes with the path: the listing names it, and it runs there.
  const RunResult listing = machine.RunWindowsProgram("where.exe", {"java"});
  ASSERT_NE(listing.out.find(longJava + "\r\n"), std::string::npos) << listing.out;
  const RunResult banner = machine.RunWindowsProgram(longJava, {"-version"});
  ASSERT_EQ(banner.err, CrLf(kNewerOpen11x64));
  fs::remove(machine.UnixPath("C:\\e2e\\launches.log"));
}

void PlantNoTemp(WineMachine& machine, Planted&) {
  for (const char* name : {"TEMP", "TMP"}) {
    machine.DeleteValue("HKCU", 64, kUserEnvironmentKey, name);
    machine.DeleteValue("HKLM", 64, kEnvironmentKey, name);
  }
  ASSERT_EQ(EnvCheck(machine, {"TEMP", "TMP"}), "TEMP unset\nTMP unset\n");
}

void PlantUnicodeTemp(WineMachine& machine, Planted& planted) {
  fs::create_directories(machine.UnixPath(kUnicodeTemp));
  planted.removeAfter.push_back(machine.UnixPath("C:\\users\\\xC5\x81ukasz"));
  planted.watchedFolders.push_back(kUnicodeTemp);
  // regedit reads UTF-16, the one way the name reaches the registry whole.
  std::u16string reg =
      u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\Environment]\r\n"
      u"\"TEMP\"=\"C:\\\\users\\\\\u0141ukasz\\\\Temp\"\r\n"
      u"\"TMP\"=\"C:\\\\users\\\\\u0141ukasz\\\\Temp\"\r\n";
  std::string bytes;
  for (char16_t unit : reg) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  machine.AddFile("C:\\e2e\\temp.reg", bytes);
  machine.RunWindowsProgram("regedit.exe", {"/S", "C:\\e2e\\temp.reg"});
  ASSERT_EQ(EnvCheck(machine, {"TEMP", "TMP"}),
            "TEMP=" + kUnicodeTemp + " exists\nTMP=" + kUnicodeTemp + " exists\n");
}

const std::vector<HostileCase> kCases = {
    {"old capture files in TEMP, held open share-read by another program", PlantOldTempFiles},
    {"folders named like the old capture files in TEMP", PlantOldTempFolders},
    {"look-alike scripts and programs in the current directory", PlantLookAlikesInCurrentDirectory},
    {"a 256-character runtime path on PATH and its last piece in the current directory",
     PlantOverlongListingLine},
    {"no TEMP or TMP", PlantNoTemp},
    {"TEMP outside the ANSI code page", PlantUnicodeTemp},
};

// Fatal failures of the running test so far: a case whose layout failed is not compared, and
// the next case still runs.
int FatalFailures() {
  const ::testing::TestResult* result =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int count = 0;
  for (int i = 0; i < result->total_part_count(); ++i) {
    count += result->GetTestPartResult(i).fatally_failed();
  }
  return count;
}

class HostileState : public ::testing::Test {
 protected:
  void TearDown() override { machine_.Reset(); }

  // Lays out the demo machine and the case, runs both checks, and checks that no file changed.
  std::optional<Outcome> RunOn(const Plant& plant) {
    machine_.Reset();
    LayOutDemoMachine(machine_);
    Planted planted;
    planted.watchedFolders.push_back(machine_.TempDirectory());
    planted.watchedFolders.push_back(kCwd);
    planted.watchedFolders.push_back("C:\\e2e\\planted");
    const int fatalBefore = FatalFailures();
    if (plant) plant(machine_, planted);
    if (FatalFailures() != fatalBefore) return std::nullopt;
    Outcome outcome;
    std::vector<std::string> folders;
    for (const std::string& folder : planted.watchedFolders) {
      folders.push_back(machine_.UnixPath(folder));
    }
    const auto before = Contents(folders);

    Run("jre");
    outcome.afterJre = machine_.SetupState();
    Run("java");
    outcome.afterJava = machine_.SetupState();
    outcome.launches = Sorted(machine_.StubLaunches());

    EXPECT_EQ(Contents(folders), before);
    EXPECT_FALSE(machine_.FileExists(kScriptLog));
    if (planted.holder) {
      EXPECT_EQ(planted.holder->Stop(), 0);
    }
    return outcome;
  }

  void Run(const std::string& type) {
    const RunResult run = machine_.RunRavelcheck({"type=" + type, "mode=no-silent"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }

  WineMachine& machine_ = WineMachine::Shared();
};

TEST_F(HostileState, EveryStateGetsTheCleanMachinesRecordsAndStartsNothingPlanted) {
  const std::optional<Outcome> clean = RunOn(nullptr);
  ASSERT_TRUE(clean && !HasFailure());
  // The clean machine's records are the demo's: both verdicts found, a location in each view,
  // and JAVA_HOME moved to the kit.
  for (const char* verdict : {"Ravelcheck32", "Ravelcheck64", "QKJDKPrecheck"}) {
    ASSERT_TRUE(clean->afterJava.setupValues[0].count(verdict)) << verdict;
  }
  ASSERT_TRUE(clean->afterJre.setupValues[1].count("JavaLocation"));
  ASSERT_TRUE(clean->afterJre.setupValues[2].count("JavaLocation"));
  ASSERT_TRUE(clean->afterJava.javaHome.has_value());

  for (const HostileCase& hostile : kCases) {
    SCOPED_TRACE(hostile.name);
    const std::optional<Outcome> outcome = RunOn(hostile.plant);
    if (!outcome) continue;
    EXPECT_EQ(outcome->afterJre, clean->afterJre);
    EXPECT_EQ(outcome->afterJava, clean->afterJava);
    EXPECT_EQ(outcome->launches, clean->launches);
  }
}

}  // namespace
}  // namespace ravel::e2e
