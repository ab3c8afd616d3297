// type=jre under Wine on machines laid out as installers and users leave them: kits known only
// to the JavaSoft keys behind a launcher folder first on PATH, runtimes in folders whose names
// the console's code page spells otherwise than the ANSI one, under an English and a German
// locale, and a java.exe in the folder the program is started from. The harness parts these
// tests stand on come first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "machine_names.h"
#include "sim/java_banners.h"
#include "wine_machine.h"

namespace ravel::e2e {
namespace {

using banners::Java11Adopt;
using banners::Java11Branded;
using banners::Vm;

RegValue Verdict(const std::string& flag) { return RegValue{kRegSz, Bytes(flag, true)}; }
RegValue Location(const std::string& text) { return RegValue{kRegSz, Bytes(text, true)}; }
std::string Launch(const std::string& javaExe) { return "java " + javaExe; }

const std::string kOpen11x64 = Java11Adopt("11.0.10+9", Vm::Server64);

// C:\e2e\José: é is 0xE9 in the ANSI code page and 0x82 in both OEM code pages (437, 850).
const std::string kJoseUtf8 = "C:\\e2e\\Jos\xC3\xA9";
const std::string kJoseAnsi = "C:\\e2e\\Jos\xE9";
const std::string kJoseOem = "C:\\e2e\\Jos\x82";
// C:\e2e\Ωmega: Ω (U+03A9) is 0xEA in 437, which the ANSI code page reads as ê; 1252 lacks Ω,
// and 850 lacks it too, where Wine's where.exe writes its best fit, O.
const std::string kOmegaUtf8 = "C:\\e2e\\\xCE\xA9mega";
const std::string kOmegaOem437 = "C:\\e2e\\\xEAmega";
const std::string kOmegaOem850 = "C:\\e2e\\Omega";
const std::string kOmegaReadAsAnsiUtf8 = "C:\\e2e\\\xC3\xAAmega";  // C:\e2e\êmega

std::string Tool(WineMachine& machine, const std::string& name) {
  return machine.BuildDir() + "/e2e-tools/" + name + ".exe";
}

// What a child of the program sees and writes: started by startchild.exe as the program starts
// its children. The launch log loses the child's start.
std::string ChildOutput(WineMachine& machine, const std::vector<std::string>& command) {
  const RunResult run = machine.RunWindowsProgram(Tool(machine, "startchild"), command);
  std::error_code ignored;
  std::filesystem::remove(machine.UnixPath("C:\\e2e\\launches.log"), ignored);
  return run.out;
}

std::string Listing(WineMachine& machine) {
  return ChildOutput(machine, {"C:\\windows\\system32\\where.exe", "java"});
}

class RealMachines : public ::testing::Test {
 protected:
  void SetUp() override { machine_.Reset(); }

  void Run() {
    const RunResult run = machine_.RunRavelcheck({"type=jre", "mode=no-silent"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }

  void ExpectVerdicts(const std::string& verdict32, const std::string& verdict64) {
    EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck32"), Verdict(verdict32));
    EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Verdict(verdict64));
  }

  // An open Java 11 in <folder>\jdk-11\bin, first on PATH.
  void AddOpenRuntimeIn(const std::string& folderUtf8) {
    machine_.AddRuntime(folderUtf8 + "\\jdk-11\\bin\\java.exe", kOpen11x64);
    machine_.SetPathPrefix(folderUtf8 + "\\jdk-11\\bin");
  }

  // Lays the runtime out in C:\e2e\José, runs under the locale and expects it recorded as its
  // ANSI bytes.
  void ExpectAccentedFolderRecorded(const std::string& locale) {
    machine_.SetLocale(locale);
    AddOpenRuntimeIn(kJoseUtf8);
    ASSERT_EQ(Listing(machine_), kJoseOem + "\\jdk-11\\bin\\java.exe\r\n");
    Run();
    ExpectVerdicts("0", "1");
    EXPECT_EQ(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"),
              Location(kJoseAnsi + "\\jdk-11"));
    EXPECT_FALSE(machine_.Value("HKLM", 32, kSetupKey, "JavaLocation"));
    EXPECT_EQ(
        Sorted(machine_.StubLaunches()),
        Sorted(std::vector<std::string>{"where", Launch(kJoseAnsi + "\\jdk-11\\bin\\java.exe")}));
  }

  // The runtime in C:\e2e\Ωmega, whose listed name the program must pass over.
  void ExpectOmegaFolderNeverStarted() {
    Run();
    ExpectVerdicts("0", "0");
    EXPECT_FALSE(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"));
    EXPECT_FALSE(machine_.Value("HKLM", 32, kSetupKey, "JavaLocation"));
    EXPECT_EQ(machine_.StubLaunches(), (std::vector<std::string>{"where"}));
  }

  WineMachine& machine_ = WineMachine::Shared();
};

// --- The harness ---

TEST_F(RealMachines, ChildrenSeeTheCodePagesOfTheChosenLocale) {
  const std::vector<std::string> codePages{Tool(machine_, "codepages")};
  EXPECT_EQ(ChildOutput(machine_, codePages), "ACP 1252\r\nOEMCP 437\r\nConsoleOutputCP 437\r\n");
  machine_.SetLocale(kGermanLocale);
  EXPECT_EQ(ChildOutput(machine_, codePages), "ACP 1252\r\nOEMCP 850\r\nConsoleOutputCP 850\r\n");
  machine_.SetLocale(kEnglishLocale);
  EXPECT_EQ(ChildOutput(machine_, codePages), "ACP 1252\r\nOEMCP 437\r\nConsoleOutputCP 437\r\n");
  // A program the harness starts itself has no console.
  EXPECT_EQ(machine_.RunWindowsProgram(codePages[0], {}).out,
            "ACP 1252\r\nOEMCP 437\r\nConsoleOutputCP 0\r\n");
  machine_.SetLocale(kGermanLocale);
  machine_.Reset();
  EXPECT_EQ(machine_.Locale(), kDefaultLocale);
  EXPECT_EQ(ChildOutput(machine_, codePages), "ACP 1252\r\nOEMCP 437\r\nConsoleOutputCP 437\r\n");
}

TEST_F(RealMachines, WhereWritesTheListingInTheConsoleCodePage) {
  machine_.AddRuntime(kJoseUtf8 + "\\bin\\java.exe", kOpen11x64);
  machine_.AddRuntime(kOmegaUtf8 + "\\bin\\java.exe", kOpen11x64);
  machine_.SetPathPrefix(kJoseUtf8 + "\\bin;" + kOmegaUtf8 + "\\bin");
  machine_.SetLocale(kEnglishLocale);
  EXPECT_EQ(Listing(machine_),
            kJoseOem + "\\bin\\java.exe\r\n" + kOmegaOem437 + "\\bin\\java.exe\r\n");
  machine_.SetLocale(kGermanLocale);
  EXPECT_EQ(Listing(machine_),
            kJoseOem + "\\bin\\java.exe\r\n" + kOmegaOem850 + "\\bin\\java.exe\r\n");
}

TEST_F(RealMachines, ValuesWrittenWithTheAnsiCallsAreReadBackAsTheirAnsiBytes) {
  const std::string recorder = Tool(machine_, "record_setup");
  const std::string home = kJoseUtf8 + "\\jdk-11";  // Wine hands it to the recorder as ANSI
  const std::string ansiHome = kJoseAnsi + "\\jdk-11";
  const std::string byteCount = std::to_string(ansiHome.size() + 1);
  for (const char* locale : {kEnglishLocale, kGermanLocale}) {
    SCOPED_TRACE(locale);
    machine_.SetLocale(locale);
    ASSERT_EQ(machine_.RunWindowsProgram(recorder, {"Machine64", "JavaLocation", home, byteCount})
                  .exitCode,
              0);
    EXPECT_EQ(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"), Location(ansiHome));
    machine_.DeleteValue("HKLM", 64, kSetupKey, "JavaLocation");
  }
}

TEST_F(RealMachines, ProgramsStartInTheChosenCurrentDirectory) {
  machine_.SetCurrentDirectory("C:\\e2e\\Downloads");
  machine_.AddRuntime("C:\\e2e\\Downloads\\java.exe", kOpen11x64);
  EXPECT_EQ(Listing(machine_), "C:\\e2e\\Downloads\\java.exe\r\n");
  machine_.Reset();
  EXPECT_EQ(machine_.CurrentDirectory(), kDefaultCurrentDirectory);
  EXPECT_EQ(machine_.RunWindowsProgram("cmd.exe", {"/C", "cd"}).out, "C:\\e2e\\cwd\r\n");
}

// --- The program ---

// Two vendor installers' work: both kits registered under the JavaSoft kit key, neither on
// PATH, and the launcher folder of the newest first on PATH.
TEST_F(RealMachines, KitRegisteredBehindTheLauncherFolderIsRecorded) {
  const std::string jdk11 = "C:\\e2e\\Java\\jdk-11.0.4";
  const std::string jdk17 = "C:\\e2e\\Java\\jdk-17.0.1";
  const std::string launchers = "C:\\e2e\\Common Files\\Oracle\\Java\\javapath";
  machine_.AddKit(jdk11, Java11Branded("11.0.4+10-LTS"));
  machine_.AddKit(jdk17, banners::kBranded17x64);
  machine_.AddRuntime(launchers + "\\java.exe", banners::kBranded17x64);
  machine_.SetPathPrefix(launchers);
  machine_.SetString("HKLM", 64, kJavaSoftKitKey, "CurrentVersion", "17.0.1");
  machine_.SetString("HKLM", 64, kJavaSoftKitKey + "\\11.0.4", "JavaHome", jdk11);
  machine_.SetString("HKLM", 64, kJavaSoftKitKey + "\\17.0.1", "JavaHome", jdk17);
  Run();
  ExpectVerdicts("0", "1");
  EXPECT_EQ(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"), Location(jdk11));
  EXPECT_FALSE(machine_.Value("HKLM", 32, kSetupKey, "JavaLocation"));
  const std::vector<std::string> launches = machine_.StubLaunches();
  EXPECT_EQ(std::count(launches.begin(), launches.end(), Launch(jdk11 + "\\bin\\java.exe")), 1)
      << ::testing::PrintToString(launches);
}

TEST_F(RealMachines, RuntimeInAnAccentedFolderIsRecordedUnderAnEnglishLocale) {
  ExpectAccentedFolderRecorded(kEnglishLocale);
}

TEST_F(RealMachines, RuntimeInAnAccentedFolderIsRecordedUnderAGermanLocale) {
  ExpectAccentedFolderRecorded(kGermanLocale);
}

TEST_F(RealMachines, RuntimeInAFolderTheAnsiCodePageCannotNameIsNeverStartedUnderAnEnglishLocale) {
  machine_.SetLocale(kEnglishLocale);
  AddOpenRuntimeIn(kOmegaUtf8);
  // The listed bytes read as ANSI name this folder: a runtime there must not be taken either.
  machine_.AddRuntime(kOmegaReadAsAnsiUtf8 + "\\jdk-11\\bin\\java.exe", kOpen11x64);
  ASSERT_EQ(Listing(machine_), kOmegaOem437 + "\\jdk-11\\bin\\java.exe\r\n");
  ExpectOmegaFolderNeverStarted();
}

TEST_F(RealMachines, RuntimeInAFolderTheAnsiCodePageCannotNameIsNeverStartedUnderAGermanLocale) {
  machine_.SetLocale(kGermanLocale);
  AddOpenRuntimeIn(kOmegaUtf8);
  ASSERT_EQ(Listing(machine_), kOmegaOem850 + "\\jdk-11\\bin\\java.exe\r\n");
  ExpectOmegaFolderNeverStarted();
}

TEST_F(RealMachines, JavaInTheCurrentDirectoryIsNeverStarted) {
  machine_.SetCurrentDirectory("C:\\e2e\\Downloads");
  machine_.AddRuntime("C:\\e2e\\Downloads\\java.exe", kOpen11x64);
  Run();
  ExpectVerdicts("0", "0");
  EXPECT_FALSE(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"));
  EXPECT_FALSE(machine_.Value("HKLM", 32, kSetupKey, "JavaLocation"));
  EXPECT_EQ(machine_.StubLaunches(), (std::vector<std::string>{"where"}));
}

}  // namespace
}  // namespace ravel::e2e
