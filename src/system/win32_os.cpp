#include "system/win32_os.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ravel {
namespace {

HKEY RootHandle(RegRoot root) {
  return root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY ToHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
FILE* ToFile(FileStream stream) { return reinterpret_cast<FILE*>(stream); }

// A job that ends every process in it when its last handle closes, so a child that outlives
// its time limit is ended together with everything it started.
HANDLE CreateKillOnCloseJob() {
  HANDLE job = ::CreateJobObjectA(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
  ZeroMemory(&limits, sizeof(limits));
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
    ::CloseHandle(job);
    return nullptr;
  }
  return job;
}

// Closes a handle when it goes out of scope.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { Close(); }
  HANDLE get() const { return handle_; }
  HANDLE* receive() { return &handle_; }
  void Close() {
    if (handle_ != nullptr) ::CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

using InitializeAttributeList = BOOL(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST, DWORD, DWORD, PSIZE_T);
using UpdateAttribute = BOOL(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST, DWORD, DWORD_PTR, PVOID, SIZE_T,
                                      PVOID, PSIZE_T);
using DeleteAttributeList = VOID(WINAPI*)(LPPROC_THREAD_ATTRIBUTE_LIST);

// The handles a child may inherit, and no others. Windows has such a list since Vista; it is
// looked up at run time so that the program still starts where it is missing, and there the
// handles of the list are the only inheritable ones the program holds.
class InheritedHandles {
 public:
  // Null handles are left out; the same handle twice is listed once.
  InheritedHandles(HANDLE first, HANDLE second) {
    for (HANDLE handle : {first, second}) {
      if (handle != nullptr && (count_ == 0 || handles_[0] != handle)) handles_[count_++] = handle;
    }
    if (count_ == 0) return;
    const HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    if (kernel == nullptr) return;
    const auto initialize = reinterpret_cast<InitializeAttributeList>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "InitializeProcThreadAttributeList")));
    const auto update = reinterpret_cast<UpdateAttribute>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "UpdateProcThreadAttribute")));
    delete_ = reinterpret_cast<DeleteAttributeList>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "DeleteProcThreadAttributeList")));
    if (initialize == nullptr || update == nullptr || delete_ == nullptr) return;
    SIZE_T size = 0;
    initialize(nullptr, 1, 0, &size);
    storage_.resize(size);
    const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (size == 0 || !initialize(list, 1, 0, &size)) return;
    initialized_ = true;
    if (update(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_, count_ * sizeof(HANDLE),
               nullptr, nullptr)) {
      list_ = list;
    }
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;
  ~InheritedHandles() {
    if (initialized_) delete_(reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data()));
  }
  // Null where Windows has no handle list.
  LPPROC_THREAD_ATTRIBUTE_LIST list() const { return list_; }
  bool any() const { return count_ != 0; }

 private:
  HANDLE handles_[2] = {};
  DWORD count_ = 0;
  std::vector<char> storage_;
  bool initialized_ = false;
  DeleteAttributeList delete_ = nullptr;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

// Reads what the pipe holds now, without waiting: keeps up to limit bytes in all and drops the
// rest, so a child that prints without end never blocks on a full pipe.
void DrainPipe(HANDLE pipe, std::string& kept, std::size_t limit) {
  char chunk[4096];
  for (;;) {
    DWORD available = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available == 0) return;
    DWORD read = 0;
    const DWORD wanted = available < sizeof chunk ? available : sizeof chunk;
    if (!::ReadFile(pipe, chunk, wanted, &read, nullptr) || read == 0) return;
    if (kept.size() < limit) kept.append(chunk, std::min<std::size_t>(read, limit - kept.size()));
  }
}

constexpr DWORD kPipeBufferSize = 64 * 1024;
// How often the pipe is emptied while a child runs.
constexpr DWORD kPollMilliseconds = 5;
// How long, once the child has ended, the pipe may stay open without a writer that the job
// could end (a process that escaped it where jobs cannot nest).
constexpr DWORD kClosingGraceMilliseconds = 500;

// Once the child has ended: reads until every write end is closed, which is what says that
// everything written has arrived. That is at once when nothing the child started still holds
// the pipe; a holder that outlives the grace is not waited for.
void DrainUntilClosed(HANDLE pipe, std::string& kept, std::size_t limit) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    DWORD available = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return;
    if (available > 0) {
      DrainPipe(pipe, kept, limit);
      continue;
    }
    if (::GetTickCount() - start >= kClosingGraceMilliseconds) return;
    ::Sleep(kPollMilliseconds);
  }
}
}  // namespace

ChildExit Win32Os::CreateProcessAndWait(const std::string& applicationName,
                                        const std::string& commandLine, std::uint32_t creationFlags,
                                        const std::string& currentDirectory, ChildStream captured,
                                        std::size_t outputLimit, std::uint32_t waitMilliseconds) {
  // The pipe's read end stays ours alone; only its write end becomes inheritable, and only for
  // the moment of this creation.
  OwnedHandle pipeRead;
  OwnedHandle pipeWrite;
  if (captured != ChildStream::None &&
      (!::CreatePipe(pipeRead.receive(), pipeWrite.receive(), nullptr, kPipeBufferSize) ||
       !::SetHandleInformation(pipeWrite.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))) {
    return ChildExit{false, ::GetLastError(), false, {}};
  }
  SECURITY_ATTRIBUTES inheritable;
  ZeroMemory(&inheritable, sizeof(inheritable));
  inheritable.nLength = sizeof(inheritable);
  inheritable.bInheritHandle = TRUE;
  // The device itself, whatever files named NUL a folder may hold.
  OwnedHandle nul(::CreateFileA("\\\\.\\NUL", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0,
                                nullptr));
  const InheritedHandles inherited(nul.get(), pipeWrite.get());

  STARTUPINFOEXA startup;
  ZeroMemory(&startup, sizeof(startup));
  startup.StartupInfo.cb =
      inherited.list() != nullptr ? sizeof(STARTUPINFOEXA) : sizeof(STARTUPINFOA);
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = nul.get();
  startup.StartupInfo.hStdOutput = captured == ChildStream::Output ? pipeWrite.get() : nul.get();
  startup.StartupInfo.hStdError = captured == ChildStream::Error ? pipeWrite.get() : nul.get();
  startup.lpAttributeList = inherited.list();
  PROCESS_INFORMATION process;
  ZeroMemory(&process, sizeof(process));
  // CreateProcessA may write into the command line, so it gets a private copy.
  std::vector<char> writableCommandLine(commandLine.begin(), commandLine.end());
  writableCommandLine.push_back('\0');
  DWORD flags = creationFlags | CREATE_SUSPENDED;
  if (inherited.list() != nullptr) flags |= EXTENDED_STARTUPINFO_PRESENT;
  // The child starts suspended so that it is in the job before it can start anything itself.
  if (!::CreateProcessA(applicationName.c_str(), writableCommandLine.data(), nullptr, nullptr,
                        inherited.any() ? TRUE : FALSE, flags, nullptr,
                        currentDirectory.empty() ? nullptr : currentDirectory.c_str(),
                        &startup.StartupInfo, &process)) {
    return ChildExit{false, ::GetLastError(), false, {}};
  }
  // Only the child holds the write end now, so the pipe breaks when it and its own children end.
  pipeWrite.Close();
  nul.Close();
  OwnedHandle processHandle(process.hProcess);
  OwnedHandle threadHandle(process.hThread);
  OwnedHandle job(CreateKillOnCloseJob());
  // Where jobs cannot nest (an installer that runs us in its own job on older Windows) the
  // child runs outside one, and only it is ended at the limit.
  if (job.get() != nullptr && !::AssignProcessToJobObject(job.get(), process.hProcess)) job.Close();
  ::ResumeThread(process.hThread);

  ChildExit result{true, 0, false, {}};
  const DWORD start = ::GetTickCount();
  for (;;) {
    if (pipeRead.get() != nullptr) DrainPipe(pipeRead.get(), result.output, outputLimit);
    const DWORD elapsed = ::GetTickCount() - start;
    if (waitMilliseconds != INFINITE && elapsed >= waitMilliseconds) {
      if (job.get() != nullptr) {
        ::TerminateJobObject(job.get(), 1);
      } else {
        ::TerminateProcess(process.hProcess, 1);
      }
      ::WaitForSingleObject(process.hProcess, INFINITE);
      result.timedOut = true;
      break;
    }
    DWORD slice = kPollMilliseconds;
    if (waitMilliseconds != INFINITE && waitMilliseconds - elapsed < slice) {
      slice = waitMilliseconds - elapsed;
    }
    if (::WaitForSingleObject(process.hProcess, slice) != WAIT_TIMEOUT) break;
  }
  // Closing the job ends whatever the child left running; what the child wrote before it ended
  // is still in the pipe.
  job.Close();
  if (pipeRead.get() != nullptr) DrainUntilClosed(pipeRead.get(), result.output, outputLimit);
  DWORD exitCode = 0;
  ::GetExitCodeProcess(process.hProcess, &exitCode);
  result.code = exitCode;
  return result;
}

std::uint32_t Win32Os::GetSystemDirectoryA(char* buffer, std::uint32_t size) {
  return ::GetSystemDirectoryA(buffer, size);
}

std::uint32_t Win32Os::SetErrorMode(std::uint32_t mode) { return ::SetErrorMode(mode); }

FileStream Win32Os::OpenTextFile(const std::string& path) {
  return reinterpret_cast<FileStream>(std::fopen(path.c_str(), "r"));
}

void Win32Os::CloseFile(FileStream stream) { std::fclose(ToFile(stream)); }

long Win32Os::RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                            RegKey* key) {
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExA(RootHandle(root), subKey.c_str(), 0, access, &opened);
  *key = result == ERROR_SUCCESS ? reinterpret_cast<RegKey>(opened) : 0;
  return result;
}

long Win32Os::RegQueryValueExA(RegKey key, const std::string& valueName, std::uint32_t* type,
                               std::uint8_t* data, std::uint32_t* size) {
  DWORD valueType = 0;
  DWORD byteCount = *size;
  const LONG result =
      ::RegQueryValueExA(ToHkey(key), valueName.c_str(), nullptr, &valueType, data, &byteCount);
  if (type != nullptr) *type = valueType;
  *size = byteCount;
  return result;
}

long Win32Os::RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) {
  // A key name has at most 255 characters.
  char buffer[256];
  DWORD length = sizeof buffer;
  const LONG result =
      ::RegEnumKeyExA(ToHkey(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
  name.assign(buffer, result == ERROR_SUCCESS ? length : 0);
  return result;
}

long Win32Os::RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                             const std::uint8_t* data, std::uint32_t size) {
  return ::RegSetValueExA(ToHkey(key), valueName.c_str(), 0, type, data, size);
}

long Win32Os::RegDeleteValueA(RegKey key, const std::string& valueName) {
  return ::RegDeleteValueA(ToHkey(key), valueName.c_str());
}

long Win32Os::RegCloseKey(RegKey key) { return ::RegCloseKey(ToHkey(key)); }

bool Win32Os::ConvertOemToAnsi(const std::string& oem, std::string& ansi) {
  if (oem.empty() || ::GetOEMCP() == ::GetACP()) {
    ansi = oem;
    return true;
  }
  const int oemLength = static_cast<int>(oem.size());
  const int wideLength =
      ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, oem.data(), oemLength, nullptr, 0);
  if (wideLength <= 0) return false;
  std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength));
  ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, oem.data(), oemLength, wide.data(),
                        wideLength);
  // Without best-fit a character the ANSI code page lacks becomes the default character and is
  // reported, instead of turning into a look-alike that names another file.
  BOOL usedDefault = FALSE;
  const int ansiLength = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                               wideLength, nullptr, 0, nullptr, &usedDefault);
  if (ansiLength <= 0 || usedDefault) return false;
  ansi.assign(static_cast<std::size_t>(ansiLength), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, ansi.data(),
                        ansiLength, nullptr, &usedDefault);
  return !usedDefault;
}

AnsiCodePage Win32Os::LoadAnsiCodePage() {
  AnsiCodePage page = AnsiCodePage::Windows1252();
  CPINFO info;
  if (!::GetCPInfo(CP_ACP, &info)) return page;
  for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2) {
    for (int byte = info.LeadByte[i]; byte <= info.LeadByte[i + 1]; ++byte) {
      page.leadByte[byte] = true;
    }
  }
  for (int byte = 1; byte < 256; ++byte) {
    if (page.leadByte[byte]) continue;
    const char in = static_cast<char>(byte);
    char out = in;
    if (::LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_LOWERCASE, &in, 1, &out, 1) == 1) {
      page.lower[byte] = static_cast<std::uint8_t>(out);
    }
  }
  return page;
}

}  // namespace ravel
