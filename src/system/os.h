// The one seam between the system and the operating system.
//
// Every call the checks make to Windows goes through this interface, so that the same code runs
// against Win32 (Win32Os) and, in the tests, against a simulated Windows machine. Each method is
// shaped like the Win32 or C library call it stands for and keeps that call's failure convention.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/text.h"

namespace ravel {

using RegKey = std::uintptr_t;      // an open registry key (HKEY)
using FileStream = std::uintptr_t;  // an open C stream (FILE*); 0 means none

enum class RegRoot { CurrentUser, LocalMachine };

inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;  // INFINITE

// The Win32 error numbers the seam's callers and implementations speak of.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;
inline constexpr long kErrorNoMoreItems = 259;

// The one standard stream of a child that the caller reads; the others are the NUL device.
enum class ChildStream { None, Output, Error };

// A child to start: a program started by its full path, never through a command interpreter.
struct ChildLaunch {
  std::string applicationName;  // the full path, started as it stands (no search)
  std::string commandLine;
  std::uint32_t creationFlags = 0;
  std::string currentDirectory;  // the child's; "" for the caller's own
  ChildStream captured = ChildStream::None;
  std::size_t outputLimit = 0;  // the most of the captured stream that is kept
};

// A child between StartChild and CollectChild.
using ChildId = std::uint32_t;

struct ChildExit {
  bool created = false;    // false: CreateProcessA failed and code is GetLastError()
  std::uint32_t code = 0;  // exit code of the child, or the creation error
  bool ended = false;      // EndChild ended it, with everything it started
  std::string output;      // the captured stream's bytes as written, at most the limit asked for
};

class Os {
 public:
  virtual ~Os() = default;

  // --- Children, several of which may run at once ---

  // CreateProcessA of launch.applicationName with the command line, no security attributes, the
  // creation flags, the caller's environment and the current directory of the launch; returns at
  // once. The child inherits the caller's error mode, starts inside a job that ends everything it
  // starts, and holds the write end of a pipe as its captured stream, the NUL device as its other
  // standard handles, and no other handle of the caller. The pipe is read as data arrives: the
  // first outputLimit bytes are kept, the rest is read and dropped, so a child never blocks on a
  // full pipe. kErrorSuccess and the child's id, or the error of the failed creation.
  virtual long StartChild(const ChildLaunch& launch, ChildId* id) = 0;
  // Waits until one of the children has ended, its process gone and its pipe closed (or left
  // open past a short grace by a process that escaped the job), or until milliseconds pass:
  // true and the id of one that ended, false at the end of the wait. Never fails: a wait the
  // system refuses ends the children waited for.
  virtual bool WaitForChildren(std::span<const ChildId> children, std::uint32_t milliseconds,
                               ChildId* ended) = 0;
  // Ends the child and everything it started; WaitForChildren then reports it as ended.
  virtual void EndChild(ChildId child) = 0;
  // What an ended child wrote and its exit code; releases the child and its handles.
  virtual ChildExit CollectChild(ChildId child) = 0;
  // GetTickCount: milliseconds since the system started, wrapping after 49.7 days.
  virtual std::uint32_t GetTickCount() = 0;
  // The number of processors (GetSystemInfo), at least 1.
  virtual std::uint32_t GetProcessorCount() = 0;

  // GetSystemDirectoryA: the length without terminator when the path fits, the size needed with
  // terminator when it does not, 0 on failure.
  virtual std::uint32_t GetSystemDirectoryA(char* buffer, std::uint32_t size) = 0;

  // SetErrorMode: the process's new error mode, which children inherit; returns the previous one.
  virtual std::uint32_t SetErrorMode(std::uint32_t mode) = 0;

  // fopen(path, "r"): 0 on failure. Only ever used to tell whether a file can be opened.
  virtual FileStream OpenTextFile(const std::string& path) = 0;
  // fclose.
  virtual void CloseFile(FileStream stream) = 0;

  // Registry calls: each returns a Win32 error code, kErrorSuccess on success.
  virtual long RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                             RegKey* key) = 0;
  // type may be null. On ERROR_MORE_DATA size holds the size needed and data is unspecified.
  virtual long RegQueryValueExA(RegKey key, const std::string& valueName, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* size) = 0;
  // The name of the index-th subkey, as RegEnumKeyExA gives it into a buffer of 256 bytes;
  // kErrorNoMoreItems past the last one. The key must be open with KEY_ENUMERATE_SUB_KEYS.
  virtual long RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) = 0;
  virtual long RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) = 0;
  virtual long RegDeleteValueA(RegKey key, const std::string& valueName) = 0;
  virtual long RegCloseKey(RegKey key) = 0;

  // The text as the ANSI code page spells it, for a text written in the OEM code page (what a
  // console program writes into a pipe): MultiByteToWideChar(CP_OEMCP), then
  // WideCharToMultiByte(CP_ACP) without best-fit mapping. False when a character has no form in
  // the ANSI code page. Where the two code pages are the same, the text is returned as it is.
  virtual bool ConvertOemToAnsi(const std::string& oem, std::string& ansi) = 0;

  // The lead bytes and lower-case mapping of the ANSI code page (GetCPInfo, LCMapStringA).
  // Never fails: falls back to Windows-1252.
  virtual AnsiCodePage LoadAnsiCodePage() = 0;
};

}  // namespace ravel
