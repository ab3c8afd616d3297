// A Windows machine in memory, for the tests of the system's code.
//
// It has a registry with HKCU and HKLM (the SOFTWARE subtree of HKLM exists once per view, as on
// 64-bit Windows), a case-insensitive file system, a process environment, and the programs the
// system starts by their full path: a java.exe with -version, the system directory's where.exe
// (current directory first, then PATH, as the real one searches) and reg.exe with "add".
// Simulated runtimes write the banner a test gives them. Every child is recorded in order with
// its program, command line, current directory and the error mode it inherited; any other
// program started counts as stray, and any call can be made to fail on demand. Paths are given
// in the ANSI code page; where.exe writes its listing in the OEM code page, as a console program
// writing into a pipe does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/types.h"
#include "system/os.h"

namespace ravel::sim {

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

using ravel::kErrorAccessDenied;
using ravel::kErrorFileNotFound;
using ravel::kErrorInvalidHandle;
using ravel::kErrorMoreData;
using ravel::kErrorNoMoreItems;

struct RegistryValue {
  std::uint32_t type = kRegSz;
  std::vector<std::uint8_t> data;

  // A string value as Windows stores one written with its terminator.
  static RegistryValue String(const std::string& text, std::uint32_t type = kRegSz);
  std::string Text() const;  // the data up to the first zero byte
  bool operator==(const RegistryValue&) const = default;
};

// A java.exe: what it prints on standard error (and standard output) when run with -version.
// Line feeds in the texts are written as CR LF, as a Windows runtime writes them.
struct Runtime {
  std::string stderrText;
  std::string stdoutText;
  bool hangs = false;              // never ends by itself
  std::uint32_t milliseconds = 0;  // how long it runs, on the machine's clock
};

enum class OsCall {
  CreateProcess,
  GetSystemDirectory,
  OpenTextFile,
  CloseFile,
  RegOpenKey,
  RegQueryValue,
  RegEnumKey,
  RegSetValue,
  RegDeleteValue,
  RegCloseKey,
};

struct KeyOpenRecord {
  RegRoot root;
  std::string subKey;
  std::uint32_t access = 0;
  bool operator==(const KeyOpenRecord&) const = default;
};

struct ChildRecord {
  std::string applicationName;
  std::string commandLine;
  bool created = false;
  std::uint32_t creationFlags = 0;
  ChildStream captured = ChildStream::None;
  bool timedOut = false;         // the program ended it
  std::string currentDirectory;  // as the child was given it; "" for the program's own
  std::uint32_t errorMode = 0;   // the program's error mode when the child was created
  std::uint64_t startedAt = 0;   // on the machine's clock
  std::uint64_t collectedAt = 0;
};

class SimulatedMachine final : public Os {
 public:
  // A 64-bit Windows with C:\Windows\System32 (cmd.exe, where.exe, reg.exe), TEMP at
  // C:\Users\setup\AppData\Local\Temp, PATH of the system folders and the usual PATHEXT.
  SimulatedMachine();

  // --- Set-up, as data ---
  void SetEnvironment(const std::string& name, const std::string& value);
  void UnsetEnvironment(const std::string& name);
  void SetCurrentDirectory(const std::string& directory);
  void AddDirectory(const std::string& path);
  void AddFile(const std::string& path, const std::string& contents = "");
  void AddRuntime(const std::string& javaExePath, Runtime runtime);
  void RemoveFile(const std::string& path);
  // A development kit: <home>\bin\java.exe with the banner, and <home>\bin\javac.exe.
  void AddKit(const std::string& home, const std::string& banner);
  void AddKey(RegRoot root, RegistryView view, const std::string& key);
  void SetValue(RegRoot root, RegistryView view, const std::string& key, const std::string& name,
                const RegistryValue& value);
  void SetString(RegRoot root, RegistryView view, const std::string& key, const std::string& name,
                 const std::string& text);
  void SetCodePage(const AnsiCodePage& codePage) { codePage_ = codePage; }
  // The code pages by number (437, 850, 1252, 65001 ...): the ANSI one in which the program
  // works and the OEM one in which where writes. 1252 and 437 unless a test says otherwise.
  void SetCodePageNumbers(unsigned ansi, unsigned oem) {
    ansiCodePage_ = ansi;
    oemCodePage_ = oem;
  }
  // What "where java" writes, instead of searching PATH (for listings no real where writes).
  void OverrideWhereOutput(const std::string& listing) { whereOverride_ = listing; }
  // Keys of HKLM\SOFTWARE opened without a view flag land in the process's own view.
  void SetProcessIs64Bit(bool is64Bit) { processIs64Bit_ = is64Bit; }
  void SetProcessorCount(std::uint32_t processors) { processors_ = processors; }
  // How long each runtime laid out so far runs, by its java.exe path.
  void TimeRuntimes(const std::function<std::uint32_t(const std::string& javaExe)>& millisecondsOf);

  // --- Faults on demand ---
  // Every call to the seam asks the predicate (the call, its ordinal among all calls so far
  // counting from 0, and its main argument); true makes the call fail as Windows would.
  using FaultRule =
      std::function<bool(OsCall call, std::uint64_t ordinal, const std::string& detail)>;
  void SetFaultRule(FaultRule rule) { faultRule_ = std::move(rule); }
  std::uint64_t CallCount() const { return callCount_; }

  // --- Observation ---
  const std::vector<ChildRecord>& Children() const { return children_; }
  // Every RegOpenKeyExA call, in order, with the access mask it asked for.
  const std::vector<KeyOpenRecord>& KeyOpens() const { return keyOpens_; }
  std::vector<std::string> CommandLines() const;
  // Programs started besides the ones the system means to start, or with other arguments, as
  // "<program> | <command line>".
  const std::vector<std::string>& StrayCommands() const { return strayCommands_; }
  std::optional<RegistryValue> Value(RegRoot root, RegistryView view, const std::string& key,
                                     const std::string& name) const;
  bool KeyExists(RegRoot root, RegistryView view, const std::string& key) const;
  bool FileExistsAt(const std::string& path) const;
  std::string FileContents(const std::string& path) const;
  // Paths of the files directly or indirectly inside a directory.
  std::vector<std::string> FilesUnder(const std::string& directory) const;
  std::size_t OpenStreams() const { return streams_.size(); }
  std::size_t OpenKeys() const { return keys_.size(); }
  // The whole registry and file system as text, one self-contained line per key, value and
  // file, in a stable order.
  std::string Snapshot() const;
  std::vector<std::string> SnapshotLines() const;
  // Registry or stream calls made with a handle that is not open (0, closed, or never issued).
  int InvalidHandleUses() const { return invalidHandleUses_; }
  // The machine's clock, in milliseconds: it moves only while the program waits for children.
  std::uint64_t Now() const { return now_; }
  // The most children that ran at the same moment.
  std::size_t MostChildrenAtOnce() const { return mostAtOnce_; }

  // --- Os ---
  long StartChild(const ChildLaunch& launch, ChildId* id) override;
  bool WaitForChildren(std::span<const ChildId> children, std::uint32_t milliseconds,
                       ChildId* ended) override;
  void EndChild(ChildId child) override;
  ChildExit CollectChild(ChildId child) override;
  std::uint32_t GetTickCount() override { return static_cast<std::uint32_t>(now_); }
  std::uint32_t GetProcessorCount() override { return processors_; }
  std::uint32_t GetSystemDirectoryA(char* buffer, std::uint32_t size) override;
  std::uint32_t SetErrorMode(std::uint32_t mode) override;
  FileStream OpenTextFile(const std::string& path) override;
  void CloseFile(FileStream stream) override;
  long RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                     RegKey* key) override;
  long RegQueryValueExA(RegKey key, const std::string& valueName, std::uint32_t* type,
                        std::uint8_t* data, std::uint32_t* size) override;
  long RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) override;
  long RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                      const std::uint8_t* data, std::uint32_t size) override;
  long RegDeleteValueA(RegKey key, const std::string& valueName) override;
  long RegCloseKey(RegKey key) override;
  bool ConvertOemToAnsi(const std::string& oem, std::string& ansi) override;
  AnsiCodePage LoadAnsiCodePage() override { return codePage_; }
  std::uint32_t ErrorMode() const { return errorMode_; }

 private:
  struct File {
    std::string path;  // as first written, for listings
    std::string contents;
  };
  struct ChildStreams {
    std::string out;
    std::string err;
  };
  struct OpenKey {
    std::string id;
    std::uint32_t access = 0;
  };
  struct StoredValue {
    std::string name;
    RegistryValue value;
  };
  using Values = std::map<std::string, StoredValue>;  // by lower-cased name

  bool Fault(OsCall call, const std::string& detail);
  long InvalidHandle();
  std::string Normalize(const std::string& path) const;
  std::string ParentOf(const std::string& normalized) const;
  std::string KeyId(RegRoot root, RegistryView view, const std::string& key) const;
  void CreateKey(const std::string& id);
  std::string EnvironmentValue(const std::string& name) const;
  // Runs the program to its end at once; gives how long it takes, or nullopt when it hangs.
  std::optional<std::uint64_t> RunProgram(const std::string& applicationName,
                                          const std::string& commandLine,
                                          const std::string& currentDirectory, ChildExit& exit,
                                          ChildStreams& streams);
  std::string Where(const std::string& pattern, const std::string& currentDirectory) const;
  bool RegAdd(const std::vector<std::string>& words);

  std::map<std::string, std::string> environment_;  // by lower-cased name
  std::string currentDirectory_ = "C:\\Users\\setup\\Downloads";
  std::string systemDirectory_ = "C:\\Windows\\System32";
  std::map<std::string, File> files_;            // by normalized path
  std::set<std::string> directories_;            // normalized
  std::map<std::string, Runtime> runtimes_;      // by normalized path
  std::map<std::string, Values> registry_;       // by key id; a key exists when it is here
  std::map<std::string, std::string> keyNames_;  // each key's own name as first created, by id
  std::map<FileStream, std::string> streams_;    // the normalized path of each open file
  std::map<RegKey, OpenKey> keys_;
  std::uintptr_t nextHandle_ = 0x100;
  std::vector<ChildRecord> children_;
  std::vector<KeyOpenRecord> keyOpens_;
  std::vector<std::string> strayCommands_;
  AnsiCodePage codePage_ = AnsiCodePage::Windows1252();
  unsigned ansiCodePage_ = 1252;
  unsigned oemCodePage_ = 437;
  std::uint32_t errorMode_ = 0;
  struct Running {
    std::size_t record;                   // in children_
    std::optional<std::uint64_t> endsAt;  // nullopt: never, by itself
    ChildExit exit;
  };
  std::map<ChildId, Running> running_;
  ChildId nextChild_ = 1;
  std::uint64_t now_ = 0;
  std::size_t mostAtOnce_ = 0;
  std::uint32_t processors_ = 2;
  bool processIs64Bit_ = false;
  FaultRule faultRule_;
  std::optional<std::string> whereOverride_;
  int invalidHandleUses_ = 0;
  std::uint64_t callCount_ = 0;
};

// Writes a banner's line feeds as CR LF.
std::string WithCrLf(const std::string& text);

}  // namespace ravel::sim
