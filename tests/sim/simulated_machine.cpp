/*
 * An in-memory Windows machine that the program under test calls in place of the real system: a
 * case-insensitive file table, a registry keyed by normalized ids with the 32-bit HKLM\SOFTWARE
 * split, an environment, and child processes on a simulated clock. Set-up methods fill it and
 * observation methods read it; many Os methods first ask Fault, so that a test's rule can fail any
 * numbered call. Started children run at once: where.exe, reg.exe and registered runtimes produce
 * output, and any other program or unexpected command line is recorded as a stray command.
 * WaitForChildren moves the clock to the moment a child ends.
 */
#include "sim/simulated_machine.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace ravel::sim {
namespace {

// The Win32 access and view bits that the registry calls below test in an access mask.
constexpr std::uint32_t kKeyQueryValue = 0x0001;
constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
constexpr std::uint32_t kWow64Key64 = 0x0100;
constexpr std::uint32_t kWow64Key32 = 0x0200;

// Only ASCII letters are lowered; other bytes stay as they are.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// A trailing separator yields no empty part ("a;b;" gives "a", "b"), a leading one does (";a"
// gives "", "a"), and empty text yields none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Removes every quote wherever it stands, so "\"C:\\Java\"" becomes C:\Java.
std::string Unquote(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != '"') result += c;
  }
  return result;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    // A backslash is escaped too, so every "\x" in the output starts an escape and the text reads
    // back unambiguously.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// A command line cut into its words as a program's C runtime cuts it: blanks separate words
// outside quotes, and the quotes themselves are dropped.
std::vector<std::string> CommandLineWords(const std::string& commandLine) {
  // Example: "\"C:\\a b\\java.exe\" -version" gives the two words C:\a b\java.exe and -version; a
  // pair of empty quotes still gives an empty word, since a quote starts a word. Backslashes are
  // taken literally.
  std::vector<std::string> words;
  std::string word;
  bool inQuotes = false;
  bool wordStarted = false;
  for (const char c : commandLine) {
    if (c == '"') {
      inQuotes = !inQuotes;
      wordStarted = true;
      continue;
    }
    if (!inQuotes && (c == ' ' || c == '\t')) {
      if (wordStarted) words.push_back(word);
      word.clear();
      wordStarted = false;
      continue;
    }
    word += c;
    wordStarted = true;
  }
  if (wordStarted) words.push_back(word);
  return words;
}

std::string CodePageName(unsigned codePage) {
  // 65001 maps to iconv's "UTF-8", any other page to "CP" and its number, e.g. 850 to "CP850".
  return codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
}

// The text in another code page, as Windows converts through UTF-16 without best-fit mapping;
// false when a character has no form there.
bool Convert(const std::string& text, unsigned from, unsigned to, std::string& converted) {
  // Same page or empty text needs no iconv at all.
  if (from == to || text.empty()) {
    converted = text;
    return true;
  }
  // iconv_open takes the target encoding first, then the source.
  const iconv_t converter = iconv_open(CodePageName(to).c_str(), CodePageName(from).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw std::logic_error("the simulated machine knows no code page " + std::to_string(from) +
                           " or " + std::to_string(to));
  }
  std::string in = text;
  // The output gets four bytes of room per input byte.
  converted.assign(text.size() * 4, '\0');
  char* inBytes = in.data();
  std::size_t inLeft = in.size();
  char* outBytes = converted.data();
  std::size_t outLeft = converted.size();
  const std::size_t result = iconv(converter, &inBytes, &inLeft, &outBytes, &outLeft);
  iconv_close(converter);
  // Any iconv failure, such as a character without a form in the target page, returns false;
  // converted then still holds its full padded size.
  if (result == static_cast<std::size_t>(-1)) return false;
  // Trims the room iconv did not fill.
  converted.resize(converted.size() - outLeft);
  return true;
}

// What a console program writes for a text: each character the code page lacks becomes "?".
std::string ConsoleText(const std::string& text, unsigned from, unsigned to) {
  std::string converted;
  if (Convert(text, from, to, converted)) return converted;
  // The fallback converts byte by byte, so a character of several bytes in the source page becomes
  // one "?" per byte.
  converted.clear();
  for (const char c : text) {
    std::string one;
    converted += Convert(std::string(1, c), from, to, one) ? one : "?";
  }
  return converted;
}

}  // namespace

RegistryValue RegistryValue::String(const std::string& text, std::uint32_t type) {
  RegistryValue value;
  value.type = type;
  value.data.assign(text.begin(), text.end());
  // The terminator is part of the data, so "11" is stored as three bytes.
  value.data.push_back(0);
  return value;
}

std::string RegistryValue::Text() const {
  // The text ends at the first zero byte, or at the end of the data when there is none.
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  return std::string(data.begin(), end);
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Every line feed gets a carriage return, even one already preceded by a carriage return.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The constructor body relies on currentDirectory_ and systemDirectory_ already holding their
// values.
SimulatedMachine::SimulatedMachine() {
  const std::string temp = "C:\\Users\\setup\\AppData\\Local\\Temp";
  SetEnvironment("TEMP", temp);
  SetEnvironment("TMP", temp);
  SetEnvironment("SystemRoot", "C:\\Windows");
  SetEnvironment("PATH", "C:\\Windows\\system32;C:\\Windows;C:\\Windows\\System32\\Wbem");
  SetEnvironment("PATHEXT", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC");
  AddDirectory(temp);
  AddDirectory(currentDirectory_);
  AddDirectory("C:\\Windows\\System32\\Wbem");
  // These files let StartChild start the programs; RunProgram answers for where.exe and reg.exe,
  // and cmd.exe is recorded as stray.
  for (const char* program : {"cmd.exe", "where.exe", "reg.exe"}) {
    AddFile(systemDirectory_ + "\\" + program, "MZ");
  }
  // Created empty so that opening them succeeds before any value is written.
  AddKey(RegRoot::LocalMachine, RegistryView::View64,
         "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment");
  AddKey(RegRoot::LocalMachine, RegistryView::View64, "SOFTWARE\\Microsoft");
  AddKey(RegRoot::LocalMachine, RegistryView::View32, "SOFTWARE\\Microsoft");
  AddKey(RegRoot::CurrentUser, RegistryView::View64, "SOFTWARE\\Microsoft");
}

// --- Set-up ---

void SimulatedMachine::SetEnvironment(const std::string& name, const std::string& value) {
  // Names are lowered so that lookups ignore case as Windows does; the value keeps its own
  // spelling.
  environment_[Lower(name)] = value;
}

void SimulatedMachine::UnsetEnvironment(const std::string& name) {
  environment_.erase(Lower(name));
}

void SimulatedMachine::SetCurrentDirectory(const std::string& directory) {
  // Normalize takes its first two characters as the drive, so the directory should be absolute
  // with a drive letter.
  currentDirectory_ = directory;
  AddDirectory(directory);
}

void SimulatedMachine::AddDirectory(const std::string& path) {
  // Adds the path and each ancestor: "C:\a\b" adds c:\a\b, c:\a and c:, and ParentOf("c:") returns
  // empty, ending the loop.
  for (std::string dir = Normalize(path); !dir.empty(); dir = ParentOf(dir)) {
    directories_.insert(dir);
  }
}

void SimulatedMachine::AddFile(const std::string& path, const std::string& contents) {
  const std::string normalized = Normalize(path);
  AddDirectory(ParentOf(normalized));
  // Keyed by the normalized path, the entry keeps the spelling as given, which Where and
  // FilesUnder report; adding again replaces the contents.
  files_[normalized] = File{path, contents};
}

void SimulatedMachine::AddRuntime(const std::string& javaExePath, Runtime runtime) {
  // The runtime is also a file, so that StartChild's existence check lets it start.
  AddFile(javaExePath, "MZ");
  runtimes_[Normalize(javaExePath)] = std::move(runtime);
}

void SimulatedMachine::TimeRuntimes(
    const std::function<std::uint32_t(const std::string& javaExe)>& millisecondsOf) {
  // The callback receives the normalized, lower-case path, e.g. "c:\java\bin\java.exe".
  for (auto& [normalized, runtime] : runtimes_) runtime.milliseconds = millisecondsOf(normalized);
}

void SimulatedMachine::RemoveFile(const std::string& path) {
  files_.erase(Normalize(path));
  // Removes the file and its runtime entry together; the directories stay.
  runtimes_.erase(Normalize(path));
}

void SimulatedMachine::AddKit(const std::string& home, const std::string& banner) {
  AddRuntime(home + "\\bin\\java.exe", Runtime{banner, "", false});
  // javac.exe is a plain file beside java.exe, so the home looks like a kit.
  AddFile(home + "\\bin\\javac.exe", "MZ");
}

void SimulatedMachine::AddKey(RegRoot root, RegistryView view, const std::string& key) {
  // CreateKey adds the key and every ancestor; the loop records each level's own spelling under
  // its id for RegEnumKeyExA, and emplace keeps the first spelling given.
  CreateKey(KeyId(root, view, key));
  std::string path;
  for (const std::string& part : Split(key, '\\')) {
    if (part.empty()) continue;
    path += (path.empty() ? "" : "\\") + part;
    keyNames_.emplace(KeyId(root, view, path), part);
  }
}

void SimulatedMachine::SetValue(RegRoot root, RegistryView view, const std::string& key,
                                const std::string& name, const RegistryValue& value) {
  const std::string id = KeyId(root, view, key);
  // Creates the key path first, so KeyExists and enumeration see it; the value name is lowered for
  // lookup and kept as given for the snapshot.
  AddKey(root, view, key);
  registry_[id][Lower(name)] = StoredValue{name, value};
}

void SimulatedMachine::SetString(RegRoot root, RegistryView view, const std::string& key,
                                 const std::string& name, const std::string& text) {
  SetValue(root, view, key, name, RegistryValue::String(text));
}

// --- Observation ---

std::vector<std::string> SimulatedMachine::CommandLines() const {
  std::vector<std::string> lines;
  // Every launch is listed in order, failed ones included, because StartChild records each before
  // it knows the outcome.
  for (const ChildRecord& child : children_) lines.push_back(child.commandLine);
  return lines;
}

std::optional<RegistryValue> SimulatedMachine::Value(RegRoot root, RegistryView view,
                                                     const std::string& key,
                                                     const std::string& name) const {
  // A missing key or value gives nullopt; the value name ignores case.
  const auto k = registry_.find(KeyId(root, view, key));
  if (k == registry_.end()) return std::nullopt;
  const auto v = k->second.find(Lower(name));
  if (v == k->second.end()) return std::nullopt;
  return v->second.value;
}

bool SimulatedMachine::KeyExists(RegRoot root, RegistryView view, const std::string& key) const {
  // Also true for ancestor keys that CreateKey made without values.
  return registry_.count(KeyId(root, view, key)) != 0;
}

bool SimulatedMachine::FileExistsAt(const std::string& path) const {
  return files_.count(Normalize(path)) != 0;
}

std::string SimulatedMachine::FileContents(const std::string& path) const {
  const auto file = files_.find(Normalize(path));
  return file == files_.end() ? std::string() : file->second.contents;
}

std::vector<std::string> SimulatedMachine::FilesUnder(const std::string& directory) const {
  // The trailing backslash keeps "c:\a" from matching files under "c:\ab"; files in nested folders
  // are included.
  const std::string prefix = Normalize(directory) + "\\";
  std::vector<std::string> found;
  for (const auto& [normalized, file] : files_) {
    if (normalized.compare(0, prefix.size(), prefix) == 0) found.push_back(file.path);
  }
  return found;
}

std::vector<std::string> SimulatedMachine::SnapshotLines() const {
  std::vector<std::string> lines;
  for (const auto& [id, values] : registry_) {
    lines.push_back("key " + id);
    for (const auto& [lowerName, stored] : values) {
      lines.push_back("value " + id + " | " + stored.name + " | type " +
                      std::to_string(stored.value.type) + " | " +
                      Escaped(std::string(stored.value.data.begin(), stored.value.data.end())));
    }
  }
  for (const auto& [normalized, file] : files_) {
    lines.push_back("file " + normalized + " | " + Escaped(file.contents));
  }
  return lines;
}

std::string SimulatedMachine::Snapshot() const {
  std::string text;
  for (const std::string& line : SnapshotLines()) text += line + "\n";
  return text;
}

// --- Internals ---

long SimulatedMachine::InvalidHandle() {
  // Counts each use of an unknown handle, so tests can check that none happened.
  ++invalidHandleUses_;
  return kErrorInvalidHandle;
}

bool SimulatedMachine::Fault(OsCall call, const std::string& detail) {
  // Each call through here takes the next ordinal even with no rule set, so ordinals count every
  // such call from the start.
  const std::uint64_t ordinal = callCount_++;
  return faultRule_ && faultRule_(call, ordinal, detail);
}

// Examples with current directory C:\work: "C:/A/../B" gives "c:\b", "\Windows" gives
// "c:\windows", "bin\java.exe" gives "c:\work\bin\java.exe", a ".." at the root is dropped, and
// "D:rel" is taken from D:'s root as "d:\rel".
std::string SimulatedMachine::Normalize(const std::string& path) const {
  std::string p = path;
  std::replace(p.begin(), p.end(), '/', '\\');
  std::string drive;
  std::string rest;
  if (p.size() >= 2 && p[1] == ':') {
    drive = p.substr(0, 2);
    rest = p.substr(2);
  } else if (!p.empty() && p[0] == '\\') {
    drive = currentDirectory_.substr(0, 2);  // the root of the current drive
    rest = p;
  } else {
    drive = currentDirectory_.substr(0, 2);
    rest = currentDirectory_.substr(2) + "\\" + p;
  }
  std::vector<std::string> parts;
  for (const std::string& part : Split(rest, '\\')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string normalized = Lower(drive);
  for (const std::string& part : parts) normalized += "\\" + Lower(part);
  return normalized;
}

std::string SimulatedMachine::ParentOf(const std::string& normalized) const {
  const auto slash = normalized.rfind('\\');
  // The drive alone has no parent, which ends the ancestor loops.
  if (slash == std::string::npos) return {};
  return normalized.substr(0, slash);
}

// Example: "SOFTWARE\JavaSoft" in the 32-bit view of HKLM gives
// "hklm\software\wow6432node\javasoft"; a key already naming WOW6432Node is not redirected twice,
// HKCU never is, and empty parts are dropped, so "\SOFTWARE\" equals "SOFTWARE".
std::string SimulatedMachine::KeyId(RegRoot root, RegistryView view, const std::string& key) const {
  std::vector<std::string> parts;
  for (const std::string& part : Split(key, '\\')) {
    if (!part.empty()) parts.push_back(Lower(part));
  }
  std::string id = root == RegRoot::CurrentUser ? "hkcu" : "hklm";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    id += "\\" + parts[i];
    // 64-bit Windows keeps the 32-bit view of HKLM\SOFTWARE apart, under WOW6432Node.
    if (i == 0 && root == RegRoot::LocalMachine && parts[0] == "software" &&
        view == RegistryView::View32 && (parts.size() < 2 || parts[1] != "wow6432node")) {
      id += "\\wow6432node";
    }
  }
  return id;
}

void SimulatedMachine::CreateKey(const std::string& id) {
  // operator[] creates an empty value map for the id and each ancestor down to "hklm" or "hkcu".
  for (std::string k = id; !k.empty(); k = ParentOf(k)) registry_[k];
}

std::string SimulatedMachine::EnvironmentValue(const std::string& name) const {
  const auto found = environment_.find(Lower(name));
  // An unset variable reads as empty, the same as one set to empty.
  return found == environment_.end() ? std::string() : found->second;
}

// --- Os: processes ---

long SimulatedMachine::StartChild(const ChildLaunch& launch, ChildId* id) {
  // The fault is asked first; an injected failure returns the same "file not found" as a missing
  // program.
  const bool fails = Fault(OsCall::CreateProcess, launch.commandLine);
  // CreateProcessA starts the application name as it stands: a relative one from the current
  // directory, and nothing at all when no file is there.
  const bool created =
      !fails && !launch.applicationName.empty() && FileExistsAt(launch.applicationName);
  ChildRecord record{launch.applicationName,
                     launch.commandLine,
                     created,
                     launch.creationFlags,
                     launch.captured,
                     false,
                     launch.currentDirectory,
                     errorMode_,
                     now_,
                     0};
  children_.push_back(record);
  // A failed launch still leaves its record, but it gets no child id.
  if (!created) return kErrorFileNotFound;
  ChildExit exit{true, 0, false, {}};
  ChildStreams streams;
  // The child runs at once: its streams and exit code are set now, and only its end time lies
  // ahead, or none when it hangs.
  const std::optional<std::uint64_t> takes = RunProgram(
      launch.applicationName, launch.commandLine,
      launch.currentDirectory.empty() ? currentDirectory_ : launch.currentDirectory, exit, streams);
  const std::string& written = launch.captured == ChildStream::Output  ? streams.out
                               : launch.captured == ChildStream::Error ? streams.err
                                                                       : std::string();
  // Only the captured stream reaches the parent, cut to outputLimit bytes.
  exit.output = written.substr(0, launch.outputLimit);
  std::optional<std::uint64_t> endsAt;
  if (takes) endsAt = now_ + *takes;
  *id = nextChild_++;
  running_[*id] = Running{children_.size() - 1, endsAt, exit};
  std::size_t atOnce = 0;
  // Counts children still running at this moment, this one included; a child taking zero
  // milliseconds ends now and is not counted.
  for (const auto& [other, child] : running_) atOnce += !child.endsAt || *child.endsAt > now_;
  mostAtOnce_ = std::max(mostAtOnce_, atOnce);
  return 0;
}

bool SimulatedMachine::WaitForChildren(std::span<const ChildId> children,
                                       std::uint32_t milliseconds, ChildId* ended) {
  // Picks the earliest end among the listed children; unknown, collected and hung ones are
  // skipped, and on a tie the first listed wins. *ended may be set even when the wait then fails.
  const Running* first = nullptr;
  for (const ChildId id : children) {
    const auto child = running_.find(id);
    if (child == running_.end() || !child->second.endsAt) continue;
    if (first == nullptr || *child->second.endsAt < *first->endsAt) {
      first = &child->second;
      *ended = id;
    }
  }
  // Example: at 100 a child ending at 250 and a wait of 200 move the clock to 250 and return true;
  // a wait of 100 moves it to 200 and returns false. An end already past leaves the clock where it
  // is.
  if (first != nullptr && *first->endsAt <= now_ + milliseconds) {
    now_ = std::max(now_, *first->endsAt);
    return true;
  }
  // Waiting forever on children that never end would block, so the simulation throws.
  if (milliseconds == kWaitForever) {
    throw std::logic_error("the program would wait forever for its children");
  }
  now_ += milliseconds;
  return false;
}

void SimulatedMachine::EndChild(ChildId id) {
  const auto child = running_.find(id);
  if (child == running_.end()) return;
  // Only a child still running or hung is ended and marked as timed out; its exit code stays as it
  // was, 1 for a hung runtime.
  if (!child->second.endsAt || *child->second.endsAt > now_) {
    child->second.endsAt = now_;
    child->second.exit.ended = true;
    children_[child->second.record].timedOut = true;
  }
}

ChildExit SimulatedMachine::CollectChild(ChildId id) {
  const auto child = running_.find(id);
  // An unknown or already collected child gives a default exit.
  if (child == running_.end()) return ChildExit{};
  ChildExit exit = child->second.exit;
  if (!child->second.endsAt || *child->second.endsAt > now_) {
    throw std::logic_error("a child was collected before it ended");
  }
  children_[child->second.record].collectedAt = now_;
  // Frees the id, so a second collection of it gets the default exit.
  running_.erase(child);
  return exit;
}

std::optional<std::uint64_t> SimulatedMachine::RunProgram(const std::string& applicationName,
                                                          const std::string& commandLine,
                                                          const std::string& currentDirectory,
                                                          ChildExit& exit, ChildStreams& streams) {
  const std::string program = Normalize(applicationName);
  const std::vector<std::string> words = CommandLineWords(commandLine);
  const std::string first = words.empty() ? std::string() : Lower(words[0]);
  const std::string stray = applicationName + " | " + commandLine;
  // where.exe expects exactly "where <pattern>"; whereOverride_, when set, replaces the search. No
  // match prints the INFO line and exits with 1.
  if (program == Normalize(systemDirectory_ + "\\where.exe")) {
    if (first != "where" || words.size() != 2) strayCommands_.push_back(stray);
    streams.out = words.size() == 2 ? whereOverride_.value_or(Where(words[1], currentDirectory))
                                    : std::string();
    if (streams.out.empty())
      streams.err = "INFO: Could not find files for the given pattern(s).\r\n";
    exit.code = streams.out.empty() ? 1 : 0;
    return 0;
  }
  if (program == Normalize(systemDirectory_ + "\\reg.exe")) {
    // Only "reg add" with a key and view switches is expected; the exit code stays at StartChild's
    // 0 either way.
    if (first != "reg" || !RegAdd(words)) strayCommands_.push_back(stray);
    return 0;
  }
  const auto runtime = runtimes_.find(program);
  if (runtime == runtimes_.end()) {
    // Any other program the system starts is one it never meant to start.
    strayCommands_.push_back(stray);
    return 0;
  }
  // A runtime expects exactly its own path and "-version"; anything else is recorded but still
  // prints the banner.
  if (words.size() != 2 || Normalize(words[0]) != program || words[1] != "-version") {
    strayCommands_.push_back(stray);
  }
  // Line feeds become CR LF as a console program writes them.
  streams.err = WithCrLf(runtime->second.stderrText);
  streams.out = WithCrLf(runtime->second.stdoutText);
  // A hang exits with 1 and returns no duration, so StartChild gives the child no end time.
  if (runtime->second.hangs) {
    exit.code = 1;
    return std::nullopt;
  }
  return runtime->second.milliseconds;
}

std::string SimulatedMachine::Where(const std::string& pattern,
                                    const std::string& currentDirectory) const {
  // The current directory is searched first, then each PATH entry without its quotes, skipping
  // empty ones.
  std::vector<std::string> directories{currentDirectory};
  for (const std::string& entry : Split(EnvironmentValue("PATH"), ';')) {
    const std::string directory = Unquote(entry);
    if (!directory.empty()) directories.push_back(directory);
  }
  std::vector<std::string> names;
  // A pattern with a dot is taken as is; otherwise each PATHEXT extension is tried in order, e.g.
  // "where" becomes where.COM, where.EXE and so on.
  if (pattern.find('.') != std::string::npos) {
    names.push_back(pattern);
  } else {
    for (const std::string& ext : Split(EnvironmentValue("PATHEXT"), ';')) {
      if (!ext.empty()) names.push_back(pattern + ext);
    }
  }
  std::string listing;
  for (std::string directory : directories) {
    while (!directory.empty() && directory.back() == '\\') directory.pop_back();
    for (const std::string& name : names) {
      const auto file = files_.find(Normalize(directory + "\\" + name));
      if (file == files_.end()) continue;
      const std::string& stored = file->second.path;
      // Each line shows the directory as spelled in PATH and the file's own stored name, converted
      // from the ANSI to the OEM page as a console program writes it.
      listing += ConsoleText(directory + "\\" + stored.substr(stored.rfind('\\') + 1),
                             ansiCodePage_, oemCodePage_) +
                 "\r\n";
    }
  }
  return listing;
}

bool SimulatedMachine::RegAdd(const std::vector<std::string>& words) {
  // A false result makes RunProgram record the command as stray.
  if (words.size() < 3 || Lower(words[1]) != "add") return false;
  RegRoot root;
  std::string key;
  if (StartsWithNoCase(words[2], "HKCU\\")) {
    root = RegRoot::CurrentUser;
    // Cuts the five characters of "HKCU\" or "HKLM\".
    key = words[2].substr(5);
  } else if (StartsWithNoCase(words[2], "HKLM\\")) {
    root = RegRoot::LocalMachine;
    key = words[2].substr(5);
  } else {
    return false;
  }
  // The view follows the process's bitness unless a switch says otherwise; the last switch wins.
  RegistryView view = processIs64Bit_ ? RegistryView::View64 : RegistryView::View32;
  bool onlyViewSwitch = true;
  for (std::size_t i = 3; i < words.size(); ++i) {
    if (Lower(words[i]) == "/reg:64") {
      view = RegistryView::View64;
    } else if (Lower(words[i]) == "/reg:32") {
      view = RegistryView::View32;
    } else {
      // Any other word, such as a value or force switch, makes the command stray, yet the key is
      // still created.
      onlyViewSwitch = false;
    }
  }
  // Only the key is made; no value is written.
  AddKey(root, view, key);
  return onlyViewSwitch;
}

// --- Os: files ---

std::uint32_t SimulatedMachine::GetSystemDirectoryA(char* buffer, std::uint32_t size) {
  if (Fault(OsCall::GetSystemDirectory, "")) return 0;
  // Follows the Win32 convention: a directory of 20 characters needs size 21; with size 20 nothing
  // is written and 21 is returned, with size 21 it is copied and 20 returned.
  if (systemDirectory_.size() + 1 > size) {
    return static_cast<std::uint32_t>(systemDirectory_.size() + 1);
  }
  std::memcpy(buffer, systemDirectory_.c_str(), systemDirectory_.size() + 1);
  return static_cast<std::uint32_t>(systemDirectory_.size());
}

std::uint32_t SimulatedMachine::SetErrorMode(std::uint32_t mode) {
  // StartChild copies the current mode into each child's record.
  const std::uint32_t previous = errorMode_;
  errorMode_ = mode;
  return previous;
}

bool SimulatedMachine::ConvertOemToAnsi(const std::string& oem, std::string& ansi) {
  // Unlike ConsoleText, this fails outright when a character has no form in the ANSI page.
  return Convert(oem, oemCodePage_, ansiCodePage_, ansi);
}

FileStream SimulatedMachine::OpenTextFile(const std::string& path) {
  // A fault or a missing file gives handle 0; handles come from the same counter as registry keys.
  if (Fault(OsCall::OpenTextFile, path)) return 0;
  const std::string normalized = Normalize(path);
  if (files_.count(normalized) == 0) return 0;
  const FileStream handle = nextHandle_++;
  streams_[handle] = normalized;
  return handle;
}

void SimulatedMachine::CloseFile(FileStream handle) {
  // The fault's answer is ignored, but the call still takes an ordinal; closing an unknown or
  // closed handle counts as an invalid handle use.
  Fault(OsCall::CloseFile, "");
  if (streams_.erase(handle) == 0) ++invalidHandleUses_;
}

// --- Os: registry ---

long SimulatedMachine::RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                                     RegKey* key) {
  *key = 0;
  // Each open is recorded before the fault check, failing ones too; *key stays 0 on every failure.
  keyOpens_.push_back(KeyOpenRecord{root, subKey, access});
  if (Fault(OsCall::RegOpenKey, subKey)) return kErrorAccessDenied;
  RegistryView view = processIs64Bit_ ? RegistryView::View64 : RegistryView::View32;
  // KEY_WOW64_32KEY is tested last, so with both bits set the 32-bit view wins.
  if (access & kWow64Key64) view = RegistryView::View64;
  if (access & kWow64Key32) view = RegistryView::View32;
  const std::string id = KeyId(root, view, subKey);
  // Ancestors that CreateKey made open like any other key.
  if (registry_.count(id) == 0) return kErrorFileNotFound;
  *key = nextHandle_++;
  keys_[*key] = OpenKey{id, access};
  return 0;
}

long SimulatedMachine::RegQueryValueExA(RegKey key, const std::string& valueName,
                                        std::uint32_t* type, std::uint8_t* data,
                                        std::uint32_t* size) {
  if (Fault(OsCall::RegQueryValue, valueName)) return kErrorAccessDenied;
  const auto open = keys_.find(key);
  if (open == keys_.end()) return InvalidHandle();
  // The handle is checked before the access rights.
  if ((open->second.access & kKeyQueryValue) == 0) return kErrorAccessDenied;
  const Values& values = registry_[open->second.id];
  const auto found = values.find(Lower(valueName));
  if (found == values.end()) return kErrorFileNotFound;
  const RegistryValue& value = found->second.value;
  if (type != nullptr) *type = value.type;
  const auto length = static_cast<std::uint32_t>(value.data.size());
  // With no data buffer the call only reports the size.
  if (data == nullptr) {
    *size = length;
    return 0;
  }
  // Example: "11" needs 3 bytes; a size of 2 returns kErrorMoreData, copies nothing and sets the
  // size to 3.
  if (*size < length) {
    *size = length;
    return kErrorMoreData;
  }
  std::copy(value.data.begin(), value.data.end(), data);
  *size = length;
  return 0;
}

long SimulatedMachine::RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) {
  name.clear();
  if (Fault(OsCall::RegEnumKey, std::to_string(index))) return kErrorAccessDenied;
  const auto open = keys_.find(key);
  if (open == keys_.end()) return InvalidHandle();
  if ((open->second.access & kKeyEnumerateSubKeys) == 0) return kErrorAccessDenied;
  const std::string prefix = open->second.id + "\\";
  std::uint32_t at = 0;
  // Ids under the key sort together, so the walk starts at the prefix and stops at the first id
  // outside it.
  for (auto k = registry_.lower_bound(prefix); k != registry_.end(); ++k) {
    if (k->first.compare(0, prefix.size(), prefix) != 0) break;
    // Skips grandchildren, so only direct subkeys are counted.
    if (k->first.find('\\', prefix.size()) != std::string::npos) continue;
    // Example: under a key with subkeys "11" and "1.8", index 0 gives "1.8", since '.' sorts
    // before '1', index 1 gives "11", and index 2 gives kErrorNoMoreItems.
    if (at++ < index) continue;
    const auto named = keyNames_.find(k->first);
    // The recorded spelling is used when known, otherwise the lower-case id part.
    name = named != keyNames_.end() ? named->second : k->first.substr(prefix.size());
    return 0;
  }
  return kErrorNoMoreItems;
}

long SimulatedMachine::RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                                      const std::uint8_t* data, std::uint32_t size) {
  if (Fault(OsCall::RegSetValue, valueName)) return kErrorAccessDenied;
  const auto open = keys_.find(key);
  if (open == keys_.end()) return InvalidHandle();
  if ((open->second.access & kKeySetValue) == 0) return kErrorAccessDenied;
  RegistryValue value;
  value.type = type;
  // Stores exactly the bytes given; unlike RegistryValue::String, no terminator is added.
  value.data.assign(data, data + size);
  registry_[open->second.id][Lower(valueName)] = StoredValue{valueName, value};
  return 0;
}

long SimulatedMachine::RegDeleteValueA(RegKey key, const std::string& valueName) {
  if (Fault(OsCall::RegDeleteValue, valueName)) return kErrorAccessDenied;
  const auto open = keys_.find(key);
  if (open == keys_.end()) return InvalidHandle();
  if ((open->second.access & kKeySetValue) == 0) return kErrorAccessDenied;
  // Deleting a value that is not there returns "file not found".
  return registry_[open->second.id].erase(Lower(valueName)) != 0 ? 0 : kErrorFileNotFound;
}

long SimulatedMachine::RegCloseKey(RegKey key) {
  const bool fails = Fault(OsCall::RegCloseKey, "");
  // An unknown handle is reported ahead of a fault; with a fault the key is still closed but the
  // call reports an invalid handle.
  if (keys_.erase(key) == 0) return InvalidHandle();
  return fails ? kErrorInvalidHandle : 0;
}

}  // namespace ravel::sim
