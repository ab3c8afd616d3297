#include "system/win32_children.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// RtlGenRandom: random bits from ADVAPI32, for pipe names nobody can guess.
extern "C" BOOLEAN WINAPI SystemFunction036(PVOID buffer, ULONG length);

namespace ravel {
namespace {

constexpr DWORD kPipeBufferSize = 64 * 1024;
constexpr std::size_t kChunkSize = 4096;
// How long, once a child has ended, its pipe may stay open without a writer that the job could
// end (a process that escaped it where jobs cannot nest).
constexpr DWORD kClosingGraceMilliseconds = 500;
// A wait the system refuses is not retried in a tight loop.
constexpr DWORD kMostHandles = MAXIMUM_WAIT_OBJECTS;

HANDLE OrNull(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

// The error of the call that just failed; never success, whatever the call left behind.
long LastError() {
  const DWORD error = ::GetLastError();
  return error != ERROR_SUCCESS ? static_cast<long>(error) : ERROR_GEN_FAILURE;
}

// Closes a handle when it goes out of scope.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(OrNull(handle)) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { Close(); }
  HANDLE get() const { return handle_; }
  void Reset(HANDLE handle) {
    Close();
    handle_ = OrNull(handle);
  }
  void Close() {
    if (handle_ != nullptr) ::CloseHandle(handle_);
    handle_ = nullptr;
  }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HANDLE handle_ = nullptr;
};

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

// The number in hexadecimal digits, without a printf that would grow the program.
std::string Hex(unsigned long long number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[number % 16]);
    number /= 16;
  } while (number != 0);
  return digits;
}

// A pipe for one child: our overlapped read end, and the write end the child inherits. The
// name is random, so nobody can create it first; the pipe has one instance, our own, and its
// default security lets no other user write into it.
bool CreateChildPipe(unsigned serial, OwnedHandle& readEnd, OwnedHandle& writeEnd) {
  SECURITY_ATTRIBUTES inheritable;
  ZeroMemory(&inheritable, sizeof(inheritable));
  inheritable.nLength = sizeof(inheritable);
  inheritable.bInheritHandle = TRUE;
  for (int attempt = 0; attempt < 4; ++attempt) {
    unsigned long long random[2] = {};
    if (!SystemFunction036(random, sizeof random)) return false;
    const std::string name = std::string("\\\\.\\pipe\\ravelcheck-") +
                             Hex(::GetCurrentProcessId()) + "-" + Hex(serial) + "-" +
                             Hex(random[0]) + Hex(random[1]);
    readEnd.Reset(::CreateNamedPipeA(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        kPipeBufferSize, 0, nullptr));
    if (!readEnd) continue;
    writeEnd.Reset(
        ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING, 0, nullptr));
    // A client that opens the pipe is connected to it: nothing else may connect now.
    return static_cast<bool>(writeEnd);
  }
  return false;
}

}  // namespace

struct Win32Children::Child {
  OwnedHandle process;
  OwnedHandle job;
  OwnedHandle pipe;  // our read end; closed once every writer has gone
  OwnedHandle readDone;
  OVERLAPPED overlapped{};
  char chunk[kChunkSize];
  bool reading = false;  // a read of the pipe is pending
  bool processEnded = false;
  DWORD endedAt = 0;
  bool endedByCaller = false;
  DWORD exitCode = 0;
  std::size_t limit = 0;
  std::string output;

  bool Ended() const { return processEnded && !pipe; }

  void Keep(DWORD got) {
    if (output.size() < limit)
      output.append(chunk, std::min<std::size_t>(got, limit - output.size()));
  }

  // Reads on until a read waits for data or the pipe is closed: the writers are gone.
  void ReadOn() {
    while (pipe) {
      if (::ReadFile(pipe.get(), chunk, sizeof chunk, nullptr, &overlapped)) {
        TakeRead(false);
        continue;
      }
      if (::GetLastError() == ERROR_IO_PENDING) {
        reading = true;
        return;
      }
      pipe.Close();
    }
  }

  // The result of the read that completed (or, with wait, of the one being cancelled).
  void TakeRead(bool wait) {
    reading = false;
    DWORD got = 0;
    if (!::GetOverlappedResult(pipe.get(), &overlapped, &got, wait ? TRUE : FALSE)) {
      pipe.Close();
      return;
    }
    Keep(got);
  }

  // Stops reading: what arrived is kept, what a writer that escaped the job may still send is not.
  void StopReading() {
    if (reading) {
      ::CancelIo(pipe.get());
      TakeRead(true);
    }
    pipe.Close();
  }

  void ProcessEnded() {
    processEnded = true;
    endedAt = ::GetTickCount();
    ::GetExitCodeProcess(process.get(), &exitCode);
    // Closing the job ends whatever the child left running; what the child wrote before it ended
    // is still in the pipe.
    job.Close();
  }
};

Win32Children::Win32Children() = default;

Win32Children::~Win32Children() {
  for (auto& [id, child] : children_) {
    End(id);
    child->StopReading();
  }
}

Win32Children::Child* Win32Children::Find(ChildId id) {
  const auto found = children_.find(id);
  return found == children_.end() ? nullptr : found->second.get();
}

long Win32Children::Start(const ChildLaunch& launch, ChildId* id) {
  auto child = std::make_unique<Child>();
  child->limit = launch.outputLimit;
  OwnedHandle pipeWrite;
  if (launch.captured != ChildStream::None) {
    if (!CreateChildPipe(++pipeSerial_, child->pipe, pipeWrite)) return LastError();
    child->readDone.Reset(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!child->readDone) return LastError();
    child->overlapped.hEvent = child->readDone.get();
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
  startup.StartupInfo.hStdOutput =
      launch.captured == ChildStream::Output ? pipeWrite.get() : nul.get();
  startup.StartupInfo.hStdError =
      launch.captured == ChildStream::Error ? pipeWrite.get() : nul.get();
  startup.lpAttributeList = inherited.list();
  PROCESS_INFORMATION process;
  ZeroMemory(&process, sizeof(process));
  // CreateProcessA may write into the command line, so it gets a private copy.
  std::vector<char> commandLine(launch.commandLine.begin(), launch.commandLine.end());
  commandLine.push_back('\0');
  DWORD flags = launch.creationFlags | CREATE_SUSPENDED;
  if (inherited.list() != nullptr) flags |= EXTENDED_STARTUPINFO_PRESENT;
  // The child starts suspended so that it is in the job before it can start anything itself.
  if (!::CreateProcessA(launch.applicationName.c_str(), commandLine.data(), nullptr, nullptr,
                        inherited.any() ? TRUE : FALSE, flags, nullptr,
                        launch.currentDirectory.empty() ? nullptr : launch.currentDirectory.c_str(),
                        &startup.StartupInfo, &process)) {
    return LastError();
  }
  // Only the child holds the write end now, so the pipe breaks when it and its own children end.
  pipeWrite.Close();
  nul.Close();
  child->process.Reset(process.hProcess);
  OwnedHandle thread(process.hThread);
  child->job.Reset(CreateKillOnCloseJob());
  // Where jobs cannot nest (an installer that runs us in its own job on older Windows) the
  // child runs outside one, and only it is ended at its limit.
  if (child->job && !::AssignProcessToJobObject(child->job.get(), process.hProcess)) {
    child->job.Close();
  }
  ::ResumeThread(process.hThread);
  child->ReadOn();
  *id = nextId_++;
  children_.emplace(*id, std::move(child));
  return kErrorSuccess;
}

bool Win32Children::Wait(std::span<const ChildId> ids, std::uint32_t milliseconds, ChildId* ended) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    DWORD wait = milliseconds;
    const DWORD elapsed = ::GetTickCount() - start;
    if (milliseconds != INFINITE) wait = elapsed >= milliseconds ? 0 : milliseconds - elapsed;
    std::vector<HANDLE> handles;
    std::vector<std::pair<Child*, bool>> owners;  // the child, and whether it is its process
    for (const ChildId id : ids) {
      Child* child = Find(id);
      if (child == nullptr) continue;
      if (child->processEnded && child->pipe) {
        const DWORD since = ::GetTickCount() - child->endedAt;
        if (since >= kClosingGraceMilliseconds) child->StopReading();
        if (child->pipe) wait = std::min(wait, kClosingGraceMilliseconds - since);
      }
      if (child->Ended()) {
        *ended = id;
        return true;
      }
      if (child->reading && handles.size() < kMostHandles) {
        handles.push_back(child->readDone.get());
        owners.emplace_back(child, false);
      }
      if (!child->processEnded && handles.size() < kMostHandles) {
        handles.push_back(child->process.get());
        owners.emplace_back(child, true);
      }
    }
    if (handles.empty()) return false;  // none of them is known
    const DWORD signalled =
        ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, wait);
    if (signalled == WAIT_TIMEOUT) {
      if (milliseconds != INFINITE && ::GetTickCount() - start >= milliseconds) return false;
      continue;
    }
    if (signalled >= WAIT_OBJECT_0 + handles.size()) {
      // A wait the system refuses ends the children waited for, rather than waiting forever.
      for (auto& [child, isProcess] : owners) {
        if (!child->processEnded) {
          child->endedByCaller = true;
          ::TerminateProcess(child->process.get(), 1);
          child->ProcessEnded();
        }
        child->StopReading();
      }
      continue;
    }
    auto& [child, isProcess] = owners[signalled - WAIT_OBJECT_0];
    if (isProcess) {
      child->ProcessEnded();
    } else {
      child->TakeRead(false);
      child->ReadOn();
    }
  }
}

void Win32Children::End(ChildId id) {
  Child* child = Find(id);
  if (child == nullptr || child->processEnded) return;
  child->endedByCaller = true;
  if (child->job) {
    ::TerminateJobObject(child->job.get(), 1);
  } else {
    ::TerminateProcess(child->process.get(), 1);
  }
}

ChildExit Win32Children::Collect(ChildId id) {
  const auto found = children_.find(id);
  if (found == children_.end()) return ChildExit{};
  Child& child = *found->second;
  if (!child.processEnded) {
    End(id);
    ::WaitForSingleObject(child.process.get(), INFINITE);
    child.ProcessEnded();
  }
  child.StopReading();
  ChildExit exit{true, child.exitCode, child.endedByCaller, std::move(child.output)};
  children_.erase(found);
  return exit;
}

}  // namespace ravel
