// A Windows machine under Wine for the end-to-end tests: one prefix per test run, booted once,
// with this project's where.exe installed, stub runtimes laid out as files, registry state set
// and read back through regtool.exe, and the real 64-bit ravelcheck.exe (or ravelcheck-explain.exe)
// run against it.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ravel::e2e {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

struct RegValue {
  unsigned type = 0;
  std::string bytes;  // raw data
  bool operator==(const RegValue&) const = default;
};

// For test failures: the type and the data with zero bytes shown as \0.
void PrintTo(const RegValue& value, std::ostream* out);

// The registry places any run of either check may change: the setup key as the user's, the
// 64-bit and the 32-bit machine's (whether it exists, and its values), and machine JAVA_HOME.
struct RegistryState {
  std::vector<bool> setupKeyExists;
  std::vector<std::map<std::string, RegValue>> setupValues;
  std::optional<RegValue> javaHome;
  bool operator==(const RegistryState&) const = default;
};

// A Windows program left running under Wine while the test goes on; stopped when destroyed.
class BackgroundProgram {
 public:
  BackgroundProgram(int pid, int input, int output) : pid_(pid), input_(input), output_(output) {}
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;
  ~BackgroundProgram();

  // Its next line of standard output without the line end; empty once it has ended.
  std::string ReadLine();
  // Closes its standard input and waits for it to end; its exit code.
  int Stop();

 private:
  int pid_;
  int input_;
  int output_;
};

inline constexpr unsigned kRegSz = 1;
inline constexpr unsigned kRegExpandSz = 2;

inline const std::string kEnvironmentKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
inline const std::string kUserEnvironmentKey = "Environment";  // under HKCU
inline const std::string kSetupKey = "SOFTWARE\\Quillmark\\Setup";
// The capture files that earlier versions of the program wrote to TEMP and read back.
inline constexpr const char* kOldTempFiles[] = {"Ravelcheck.txt", "JavaVer.txt", "AllJavaPath.txt"};

// The Linux locales Wine can run the programs under. Wine takes the Windows code pages from it
// (both: ANSI 1252; OEM and console output 437 under en_US and C.UTF-8, 850 under de_DE) and
// reads the prefix's file names as UTF-8 only under a UTF-8 locale that is installed
// (scripts/install-deps.sh generates the two named ones; C.UTF-8 comes with Debian).
inline constexpr const char* kDefaultLocale = "C.UTF-8";
inline constexpr const char* kEnglishLocale = "en_US.UTF-8";
inline constexpr const char* kGermanLocale = "de_DE.UTF-8";
// The current directory of the programs the harness starts, unless a test chooses another.
inline constexpr const char* kDefaultCurrentDirectory = "C:\\e2e\\cwd";

// Windows paths given to the machine (AddRuntime, AddFile, UnixPath, SetPathPrefix,
// SetCurrentDirectory) spell a character outside ASCII in UTF-8, as the prefix's Unix file names
// and Wine's environment do: "C:\\e2e\\Jos\xC3\xA9" is C:\e2e\José. What the Windows programs give
// back through the ANSI calls, the values regtool reads and the stubs' launch log lines, spell it
// in the ANSI code page (1252): "C:\\e2e\\Jos\xE9".
class WineMachine {
 public:
  // The prefix shared by every test of this run; boots it on first use.
  static WineMachine& Shared();
  // Says what it is doing on standard output while it boots and sets up (for the demo).
  static void SetNarrating(bool narrating);

  // Puts the machine back to its start: no setup keys, no JavaSoft keys, no JRE_HOME or
  // JAVA_HOME, TEMP and TMP as the prefix was booted with, an empty C:\e2e, nothing in TEMP,
  // and the default locale, current directory, PATH prefix and debug channels.
  void Reset();

  // A stub java.exe at the Windows path, printing the banner (\n written as CR LF) on stderr.
  void AddRuntime(const std::string& javaExe, const std::string& banner);
  // A kit: <home>\bin\java.exe with the banner and <home>\bin\javac.exe.
  void AddKit(const std::string& home, const std::string& banner);
  void AddFile(const std::string& windowsPath, const std::string& contents = "");
  // A file beside a stub that makes it start a never-ending child and hang.
  void MakeHang(const std::string& javaExe);
  bool FileExists(const std::string& windowsPath) const;

  // Directories put in front of the PATH of the next runs (WINEPATH).
  void SetPathPrefix(const std::string& windowsPathList) { pathPrefix_ = windowsPathList; }
  const std::string& PathPrefix() const { return pathPrefix_; }
  // The Linux locale (LANG and LC_ALL) of every Wine program started until Reset, e.g.
  // kGermanLocale; throws when it is not installed, since Wine would then read the prefix's
  // file names byte by byte.
  void SetLocale(const std::string& locale);
  const std::string& Locale() const { return locale_; }
  // The current directory of the programs started until Reset (a Windows path below C:\e2e,
  // created when missing); kDefaultCurrentDirectory otherwise.
  void SetCurrentDirectory(const std::string& windowsPath) { currentDirectory_ = windowsPath; }
  const std::string& CurrentDirectory() const { return currentDirectory_; }
  // Wine's debug channels for the next runs (WINEDEBUG, e.g. "+pid,+process"); their trace
  // arrives in RunResult::err. Empty, the default, keeps Wine quiet.
  void SetWineDebug(const std::string& channels) { wineDebug_ = channels; }

  void SetValue(const std::string& root, int view, const std::string& key, const std::string& name,
                const RegValue& value);
  void SetString(const std::string& root, int view, const std::string& key, const std::string& name,
                 const std::string& text);
  std::optional<RegValue> Value(const std::string& root, int view, const std::string& key,
                                const std::string& name);
  bool KeyExists(const std::string& root, int view, const std::string& key);
  // Every value of a key, by name; empty when the key is missing.
  std::map<std::string, RegValue> Values(const std::string& root, int view, const std::string& key);
  void DeleteValue(const std::string& root, int view, const std::string& key,
                   const std::string& name);
  // Deletes the key with everything below it.
  void DeleteKey(const std::string& root, int view, const std::string& key);
  RegistryState SetupState();

  // Runs ravelcheck.exe, ravelcheck-explain.exe, or another program of the Windows build with
  // the arguments.
  RunResult RunRavelcheck(const std::vector<std::string>& args);
  RunResult RunExplain(const std::vector<std::string>& args);
  RunResult RunWindowsProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input = "");
  // Starts a program as RunWindowsProgram does, with its standard input and output as pipes,
  // and returns while it runs.
  std::unique_ptr<BackgroundProgram> StartWindowsProgram(const std::string& program,
                                                         const std::vector<std::string>& args);

  // Programs that the stubs recorded starting (where.exe and java.exe), in order.
  std::vector<std::string> StubLaunches() const;
  // Files left in the TEMP folder of the programs under test.
  std::vector<std::string> TempFiles() const;

  std::string UnixPath(const std::string& windowsPath) const;
  // A name no other test run on this computer uses at the same time (the prefix's own).
  std::string RunId() const;
  // The TEMP folder of the programs under test, as they see it (e.g. C:\users\root\Temp).
  const std::string& TempDirectory() const { return tempWindows_; }
  const std::string& BuildDir() const { return buildDir_; }
  // The time limit of one child in the build under test, as its CMake cache holds it.
  std::chrono::milliseconds ChildTimeLimit() const;

  ~WineMachine();

 private:
  WineMachine();
  std::vector<std::string> Regtool(const std::vector<std::string>& commands);
  RunResult Spawn(const std::vector<std::string>& argv, const std::string& input,
                  const std::map<std::string, std::string>& extraEnv);
  // Forks a Wine command in the prefix with the given descriptors as its standard streams.
  int StartChild(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& extraEnv, int in, int out, int err);
  std::vector<std::string> ProgramArgv(const std::string& program,
                                       const std::vector<std::string>& args) const;
  std::map<std::string, std::string> ProgramEnvironment() const;

  std::string prefix_;
  std::string wine_;
  std::string buildDir_;
  std::string tempWindows_;
  std::string tempUnix_;
  std::string pathPrefix_;
  std::string wineDebug_;
  std::string locale_ = kDefaultLocale;
  std::string currentDirectory_ = kDefaultCurrentDirectory;
  struct BootValue {
    std::string root;
    std::string key;
    std::string name;
    std::optional<RegValue> value;
  };
  // TEMP and TMP, the user's and the machine's, as booted; Reset puts them back.
  std::vector<BootValue> bootTemp_;
};

// The launches of a run in a stable order: runtimes start side by side, so the order in which
// they note their start is not the program's.
std::vector<std::string> Sorted(std::vector<std::string> launches);

// Hex helpers for registry data.
std::string Bytes(const std::string& text, bool withTerminator);
// The text with each \n written as CR LF, as Windows programs write their lines.
std::string CrLf(const std::string& text);

}  // namespace ravel::e2e
