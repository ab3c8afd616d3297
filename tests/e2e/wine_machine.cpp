/*
 * Runs the end-to-end tests' Windows programs inside a private Wine prefix. The constructor checks
 * the locale and the build, creates a temporary prefix, starts a persistent wineserver, boots the
 * prefix, installs where.exe, records the TEMP folder and the boot values of TEMP and TMP, and
 * then calls Reset. Every program is forked through StartChild with Wine's environment, the chosen
 * locale and the current directory. Spawn waits for it to finish with its standard streams in
 * files under <prefix>/.io, while StartWindowsProgram hands pipes to a BackgroundProgram. Registry
 * access is batched as tab-separated command lines on regtool.exe's standard input, one answer
 * line per command, and the destructor kills the wineserver and deletes the prefix.
 */
#include "wine_machine.h"

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace ravel::e2e {
namespace fs = std::filesystem;
namespace {

// An empty variable counts as unset, so exporting RAVEL_WINE64= with no value still gives the
// default path.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// Gives an empty string when the file cannot be opened, since the unopened buffer yields no bytes;
// StubLaunches relies on this when no stub has run.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
  // Parent folders are created first so callers can write at any depth, and trunc replaces any
  // earlier contents.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

// Writes two upper-case digits per byte, high nibble first: the bytes 0x01 0xAB become "01AB".
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string Unhex(const std::string& hex) {
  std::string bytes;
  // Reads whole pairs only, so a trailing odd digit is dropped: "ABC" gives the single byte 0xAB;
  // stoi throws on a pair that is not hex.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Strips the CR of CR LF endings so Windows output compares as plain lines; a last line
    // without a newline is still kept, and empty text gives no lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  // Fields are joined by tabs with no trailing separator: {"get", "HKCU"} becomes "get\tHKCU".
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
  return line;
}

// Waits for the child; one that runs for five minutes is stuck, and is killed.
bool EndedInTime(pid_t child, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  // waitpid has no timeout, so it polls with WNOHANG every 20 ms; after the kill, the blocking
  // waitpid reaps the child so no zombie is left.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// regtool's answer to get.
std::optional<RegValue> ValueOf(const std::string& answer) {
  // An answer is either MISSING or a decimal type, optionally followed by a space and hex data: "1
  // 4100" gives type 1 with the bytes 'A' and zero, and "4" alone gives type 4 with empty data.
  if (answer == "MISSING") return std::nullopt;
  const auto space = answer.find(' ');
  return RegValue{static_cast<unsigned>(std::stoul(answer.substr(0, space))),
                  space == std::string::npos ? "" : Unhex(answer.substr(space + 1))};
}

// regtool's answer to list.
std::map<std::string, RegValue> ValuesOf(const std::string& answer) {
  // The list answer is one tab-separated line of name, type and hex triples: "TEMP\t2\t43" gives
  // {"TEMP": type 2, "C"}. A last triple without hex gets empty data, and a lone trailing name is
  // skipped by the loop bound.
  std::map<std::string, RegValue> values;
  if (answer == "MISSING") return values;
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(answer);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  for (std::size_t i = 0; i + 1 < fields.size(); i += 3) {
    values[fields[i]] = RegValue{static_cast<unsigned>(std::stoul(fields[i + 1])),
                                 i + 2 < fields.size() ? Unhex(fields[i + 2]) : ""};
  }
  return values;
}

// Throws unless the C library knows the locale, as Wine needs it to.
void RequireLocale(const std::string& name) {
  // newlocale returns null when the C library cannot load the locale; a probe that succeeds is
  // freed at once.
  const locale_t known = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (known == static_cast<locale_t>(nullptr)) {
    throw std::runtime_error("the locale " + name +
                             " is not installed: scripts/install-deps.sh generates it");
  }
  freelocale(known);
}

// Process-wide flag that Say reads; SetNarrating flips it.
bool narrating = false;

// Flushes even when silent, so earlier stdout text is out before the next child starts.
void Say(const std::string& what) {
  if (narrating) std::printf("%s\n", what.c_str());
  std::fflush(stdout);
}

}  // namespace

void WineMachine::SetNarrating(bool on) { narrating = on; }

// Every byte other than zero is written as it is.
void PrintTo(const RegValue& value, std::ostream* out) {
  *out << "type " << value.type << " \"";
  for (char c : value.bytes) {
    if (c == '\0') {
      *out << "\\0";
    } else {
      *out << c;
    }
  }
  *out << "\"";
}

// Adds a CR before every LF, even one already preceded by CR, so "a\r\n" becomes "a\r\r\n";
// callers pass text with bare LF.
std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::vector<std::string> Sorted(std::vector<std::string> launches) {
  std::sort(launches.begin(), launches.end());
  return launches;
}

// With the terminator the data gains one zero byte: "ab" becomes three bytes.
std::string Bytes(const std::string& text, bool withTerminator) {
  return withTerminator ? text + std::string(1, '\0') : text;
}

// A function-local static is built on the first call and destroyed at exit, which runs the
// destructor; if the constructor throws, the next call tries again.
WineMachine& WineMachine::Shared() {
  static WineMachine machine;
  return machine;
}

WineMachine::WineMachine() {
  RequireLocale(locale_);
  wine_ = EnvOr("RAVEL_WINE64", "/usr/lib/wine/wine64");
  buildDir_ = EnvOr("RAVEL_WINDOWS_X64_DIR", "build/windows-x64");
  // Checked before the prefix is created, so a missing build leaves no temporary folder behind.
  if (!fs::exists(buildDir_ + "/ravelcheck.exe")) {
    throw std::runtime_error("no ravelcheck.exe in " + buildDir_ +
                             ": build the windows-x64 preset");
  }
  // mkdtemp fills in the Xs and creates the folder; its final path component later serves as
  // RunId.
  char templ[] = "/tmp/ravel-e2e-XXXXXX";
  if (mkdtemp(templ) == nullptr) throw std::runtime_error("mkdtemp failed");
  prefix_ = templ;
  Say("Booting a 64-bit Windows machine under Wine in " + prefix_ + " ...");
  // A persistent server keeps every later start of a Windows program quick. It is started before
  // anything else: with a server already running, "wineserver -p" exits with status 2 and the
  // running one ends a few seconds after its last client, so that a later start boots a new
  // session (wineboot --init) in the middle of a test.
  Spawn({EnvOr("RAVEL_WINESERVER", "/usr/bin/wineserver"), "-p"}, "", {});
  // Boots the prefix that WINEPREFIX, set in StartChild, points to.
  Spawn({wine_, "wineboot", "-i"}, "", {});
  // Overwrites the copy the boot installed; WINEDLLOVERRIDES in StartChild marks where.exe as
  // native so this file is the one that runs.
  fs::copy_file(buildDir_ + "/e2e-tools/where.exe", prefix_ + "/drive_c/windows/system32/where.exe",
                fs::copy_options::overwrite_existing);
  const RunResult temp = Spawn({wine_, "cmd.exe", "/C", "echo %TEMP%"}, "", {});
  // Takes cmd's first output line and trims trailing spaces; fewer than three characters means no
  // usable path such as "C:\".
  tempWindows_ = Lines(temp.out).empty() ? "" : Lines(temp.out)[0];
  while (!tempWindows_.empty() && tempWindows_.back() == ' ') tempWindows_.pop_back();
  if (tempWindows_.size() < 3)
    throw std::runtime_error("no TEMP in the prefix: " + temp.out + temp.err);
  // Reset and TempFiles use this Unix form of TEMP.
  tempUnix_ = UnixPath(tempWindows_);
  // Records four values (TEMP and TMP, per user and per machine, 64-bit view), nullopt when
  // missing, using one regtool start for each value.
  for (const auto& [root, key] :
       {std::pair{"HKCU", kUserEnvironmentKey}, std::pair{"HKLM", kEnvironmentKey}}) {
    for (const char* name : {"TEMP", "TMP"}) {
      bootTemp_.push_back(BootValue{root, key, name, Value(root, 64, key, name)});
    }
  }
  // Puts the fresh prefix into the same state later tests get after their own Reset.
  Reset();
}

WineMachine::~WineMachine() {
  // -k ends the server that -p started; the error_code form of remove_all does not throw in the
  // destructor.
  Spawn({EnvOr("RAVEL_WINESERVER", "/usr/bin/wineserver"), "-k"}, "", {});
  std::error_code ignored;
  fs::remove_all(prefix_, ignored);
}

std::chrono::milliseconds WineMachine::ChildTimeLimit() const {
  // A cache line such as RAVEL_CHILD_TIME_LIMIT_MS:STRING=30000 gives 30000 ms; stol throws when
  // the value is not a number.
  std::ifstream cache(buildDir_ + "/CMakeCache.txt");
  const std::string key = "RAVEL_CHILD_TIME_LIMIT_MS:STRING=";
  for (std::string line; std::getline(cache, line);) {
    if (line.rfind(key, 0) == 0)
      return std::chrono::milliseconds(std::stol(line.substr(key.size())));
  }
  throw std::runtime_error("no RAVEL_CHILD_TIME_LIMIT_MS in " + buildDir_ + "/CMakeCache.txt");
}

std::string WineMachine::RunId() const { return fs::path(prefix_).filename().string(); }

std::string WineMachine::UnixPath(const std::string& windowsPath) const {
  // Drops a drive prefix of any letter and maps the rest under drive_c: "C:\e2e\cwd" becomes
  // <prefix>/drive_c/e2e/cwd.
  std::string rest = windowsPath.substr(windowsPath.size() >= 2 && windowsPath[1] == ':' ? 2 : 0);
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  return prefix_ + "/drive_c" + rest;
}

int WineMachine::StartChild(const std::vector<std::string>& argv,
                            const std::map<std::string, std::string>& extraEnv, int in, int out,
                            int err) {
  // The folder is created in the parent before fork, so a failure throws in the test rather than
  // in the child.
  const std::string cwd = UnixPath(currentDirectory_);
  fs::create_directories(cwd);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // These setenv calls change only the child; extraEnv is applied after them, so
    // ProgramEnvironment's WINEDEBUG replaces "-all".
    setenv("WINEPREFIX", prefix_.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEARCH", "win64", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=;where.exe=n", 1);
    setenv("LANG", locale_.c_str(), 1);
    setenv("LC_ALL", locale_.c_str(), 1);
    for (const auto& [name, value] : extraEnv) setenv(name.c_str(), value.c_str(), 1);
    // The codes 126 and 127 surface in Spawn as exitCode when the child cannot change directory or
    // cannot exec.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    // dup2 gives copies without close-on-exec, so the streams survive exec while the original
    // descriptors close.
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path, such as wine_ or the wineserver path.
    execv(args[0], args.data());
    _exit(127);
  }
  return child;
}

RunResult WineMachine::Spawn(const std::vector<std::string>& argv, const std::string& input,
                             const std::map<std::string, std::string>& extraEnv) {
  // Standard streams go through files rather than pipes, so the parent can simply wait; each Spawn
  // overwrites these files.
  const std::string io = prefix_ + "/.io";
  fs::create_directories(io);
  WriteFile(io + "/in", input);
  const int in = open((io + "/in").c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open((io + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = open((io + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t child = StartChild(argv, extraEnv, in, out, err);
  // The parent's copies are closed once the child holds its own.
  close(in);
  close(out);
  close(err);
  int status = 0;
  if (!EndedInTime(child, status)) {
    // argv[1] names the program behind wine, such as wineboot or the .exe path.
    throw std::runtime_error("a Windows program ran for more than five minutes: " + argv[1]);
  }
  RunResult result;
  // A child ended by a signal reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(io + "/out");
  result.err = ReadFile(io + "/err");
  return result;
}

std::vector<std::string> WineMachine::ProgramArgv(const std::string& program,
                                                  const std::vector<std::string>& args) const {
  std::vector<std::string> argv{wine_, program};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

std::map<std::string, std::string> WineMachine::ProgramEnvironment() const {
  // The stubs log their launches at this path, and StubLaunches reads the same file.
  std::map<std::string, std::string> env{{"RAVEL_E2E_LOG", "C:\\e2e\\launches.log"}};
  if (!pathPrefix_.empty()) env["WINEPATH"] = pathPrefix_;
  if (!wineDebug_.empty()) env["WINEDEBUG"] = wineDebug_;
  return env;
}

RunResult WineMachine::RunWindowsProgram(const std::string& program,
                                         const std::vector<std::string>& args,
                                         const std::string& input) {
  // Only programs started here get WINEPATH and the launch log; the harness's own Spawn calls
  // (wineboot, regtool) do not.
  return Spawn(ProgramArgv(program, args), input, ProgramEnvironment());
}

std::unique_ptr<BackgroundProgram> WineMachine::StartWindowsProgram(
    const std::string& program, const std::vector<std::string>& args) {
  // Close-on-exec keeps the test's ends out of every later child, so closing the input here is
  // the end of it there.
  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // Standard error goes to /dev/null, so nothing the program writes there can fill a pipe.
  const int err = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t child =
      StartChild(ProgramArgv(program, args), ProgramEnvironment(), input[0], output[1], err);
  // Closing the child's ends here lets ReadLine see end of file once the child exits.
  close(input[0]);
  close(output[1]);
  close(err);
  return std::make_unique<BackgroundProgram>(child, input[1], output[0]);
}

BackgroundProgram::~BackgroundProgram() { Stop(); }

std::string BackgroundProgram::ReadLine() {
  std::string line;
  char c = 0;
  while (output_ >= 0 && read(output_, &c, 1) == 1 && c != '\n') line += c;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

int BackgroundProgram::Stop() {
  if (pid_ < 0) return -1;
  // Closing standard input first gives the program end of file, so one that waits on it can finish
  // before the five-minute limit.
  close(input_);
  int status = 0;
  const bool ended = EndedInTime(pid_, status);
  close(output_);
  // Marks the program as stopped, so a second Stop and the destructor return -1 without closing
  // again.
  pid_ = input_ = output_ = -1;
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult WineMachine::RunRavelcheck(const std::vector<std::string>& args) {
  return RunWindowsProgram(buildDir_ + "/ravelcheck.exe", args);
}

RunResult WineMachine::RunExplain(const std::vector<std::string>& args) {
  return RunWindowsProgram(buildDir_ + "/ravelcheck-explain.exe", args);
}

std::vector<std::string> WineMachine::Regtool(const std::vector<std::string>& commands) {
  std::string input;
  // One line per command; getting fewer or more answer lines than commands throws with regtool's
  // standard error.
  for (const std::string& command : commands) input += command + "\n";
  const RunResult result = Spawn({wine_, buildDir_ + "/e2e-tools/regtool.exe"}, input, {});
  std::vector<std::string> answers = Lines(result.out);
  if (answers.size() != commands.size()) {
    throw std::runtime_error("regtool answered " + std::to_string(answers.size()) + " of " +
                             std::to_string(commands.size()) + " commands: " + result.err);
  }
  return answers;
}

void WineMachine::Reset() {
  std::vector<std::string> commands{
      Join({"purge", "HKCU", "64", "SOFTWARE\\Quillmark"}),
      Join({"purge", "HKLM", "64", "SOFTWARE\\Quillmark"}),
      Join({"purge", "HKLM", "32", "SOFTWARE\\Quillmark"}),
      Join({"purge", "HKLM", "64", "SOFTWARE\\JavaSoft"}),
      Join({"purge", "HKLM", "32", "SOFTWARE\\JavaSoft"}),
      Join({"del", "HKLM", "64", kEnvironmentKey, "JRE_HOME"}),
      Join({"del", "HKLM", "64", kEnvironmentKey, "JAVA_HOME"}),
  };
  // A test may have moved or removed TEMP; every later start takes it from here.
  for (const BootValue& boot : bootTemp_) {
    // Replays each recorded type and hex data, or deletes a value that was missing at boot.
    commands.push_back(boot.value ? Join({"set", boot.root, "64", boot.key, boot.name,
                                          std::to_string(boot.value->type), Hex(boot.value->bytes)})
                                  : Join({"del", boot.root, "64", boot.key, boot.name}));
  }
  Regtool(commands);
  std::error_code ignored;
  // Removes C:\e2e with the launch log and the current directory; StartChild creates the directory
  // again on the next start.
  fs::remove_all(prefix_ + "/drive_c/e2e", ignored);
  // Folders of these names too, which a test may have left to stand in the files' way.
  for (const char* name : kOldTempFiles) fs::remove_all(tempUnix_ + "/" + name, ignored);
  pathPrefix_.clear();
  wineDebug_.clear();
  // Locale and directory are reset only after the regtool run, so that run still uses the test's
  // settings.
  locale_ = kDefaultLocale;
  currentDirectory_ = kDefaultCurrentDirectory;
}

void WineMachine::SetLocale(const std::string& locale) {
  // Checked before it is stored, so a locale that is not installed leaves the current one in
  // place.
  RequireLocale(locale);
  locale_ = locale;
}

void WineMachine::AddFile(const std::string& windowsPath, const std::string& contents) {
  WriteFile(UnixPath(windowsPath), contents);
}

void WineMachine::AddRuntime(const std::string& javaExe, const std::string& banner) {
  const std::string target = UnixPath(javaExe);
  fs::create_directories(fs::path(target).parent_path());
  fs::copy_file(buildDir_ + "/e2e-tools/java.exe", target, fs::copy_options::overwrite_existing);
  // The banner goes beside the stub as java.banner, with CR LF line ends.
  WriteFile((fs::path(target).parent_path() / "java.banner").string(), CrLf(banner));
}

void WineMachine::AddKit(const std::string& home, const std::string& banner) {
  AddRuntime(home + "\\bin\\java.exe", banner);
  // javac.exe is laid out as a two-byte file with no program behind it.
  AddFile(home + "\\bin\\javac.exe", "MZ");
}

void WineMachine::MakeHang(const std::string& javaExe) {
  // An empty java.hang file beside the stub.
  WriteFile((fs::path(UnixPath(javaExe)).parent_path() / "java.hang").string(), "");
}

bool WineMachine::FileExists(const std::string& windowsPath) const {
  return fs::exists(UnixPath(windowsPath));
}

void WineMachine::SetValue(const std::string& root, int view, const std::string& key,
                           const std::string& name, const RegValue& value) {
  const auto answer = Regtool({Join({"set", root, std::to_string(view), key, name,
                                     std::to_string(value.type), Hex(value.bytes)})});
  // set succeeds only on exactly OK, while DeleteKey accepts any answer that starts with OK.
  if (answer[0] != "OK") throw std::runtime_error("regtool set failed: " + answer[0]);
}

void WineMachine::SetString(const std::string& root, int view, const std::string& key,
                            const std::string& name, const std::string& text) {
  SetValue(root, view, key, name, RegValue{kRegSz, Bytes(text, true)});
}

std::optional<RegValue> WineMachine::Value(const std::string& root, int view,
                                           const std::string& key, const std::string& name) {
  return ValueOf(Regtool({Join({"get", root, std::to_string(view), key, name})})[0]);
}

bool WineMachine::KeyExists(const std::string& root, int view, const std::string& key) {
  return Regtool({Join({"key", root, std::to_string(view), key})})[0] == "EXISTS";
}

std::map<std::string, RegValue> WineMachine::Values(const std::string& root, int view,
                                                    const std::string& key) {
  return ValuesOf(Regtool({Join({"list", root, std::to_string(view), key})})[0]);
}

void WineMachine::DeleteKey(const std::string& root, int view, const std::string& key) {
  const std::string answer = Regtool({Join({"purge", root, std::to_string(view), key})})[0];
  if (answer.rfind("OK", 0) != 0) throw std::runtime_error("regtool purge failed: " + answer);
}

void WineMachine::DeleteValue(const std::string& root, int view, const std::string& key,
                              const std::string& name) {
  // The answer is not checked, so deleting a missing value does not throw.
  Regtool({Join({"del", root, std::to_string(view), key, name})});
}

RegistryState WineMachine::SetupState() {
  // One regtool start for all of it: the tests read this state around every run.
  const std::vector<std::pair<std::string, std::string>> places = {
      {"HKCU", "64"}, {"HKLM", "64"}, {"HKLM", "32"}};
  std::vector<std::string> commands;
  for (const auto& [root, view] : places) {
    // Answers arrive as a key and list pair per place, in the order HKCU 64, HKLM 64, HKLM 32, at
    // indexes 2i and 2i+1, with the JAVA_HOME answer last.
    commands.push_back(Join({"key", root, view, kSetupKey}));
    commands.push_back(Join({"list", root, view, kSetupKey}));
  }
  commands.push_back(Join({"get", "HKLM", "64", kEnvironmentKey, "JAVA_HOME"}));
  const std::vector<std::string> answers = Regtool(commands);
  RegistryState state;
  for (std::size_t i = 0; i < places.size(); ++i) {
    state.setupKeyExists.push_back(answers[2 * i] == "EXISTS");
    state.setupValues.push_back(ValuesOf(answers[2 * i + 1]));
  }
  state.javaHome = ValueOf(answers.back());
  return state;
}

std::vector<std::string> WineMachine::StubLaunches() const {
  // Empty when no stub has run, since the log then does not exist.
  return Lines(ReadFile(UnixPath("C:\\e2e\\launches.log")));
}

std::vector<std::string> WineMachine::TempFiles() const {
  std::vector<std::string> found;
  for (const char* name : kOldTempFiles) {
    // Reports names in kOldTempFiles order, and also counts folders of those names.
    if (fs::exists(tempUnix_ + "/" + name)) found.push_back(name);
  }
  return found;
}

}  // namespace ravel::e2e
