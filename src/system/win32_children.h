// The children of the Win32 side of the seam: each started by its full path inside a job, its
// captured stream read through an overlapped pipe as data arrives, and all of them watched by one
// wait, with no polling.
#pragma once

#include <map>
#include <memory>
#include <span>

#include "system/os.h"

namespace ravel {

class Win32Children {
 public:
  Win32Children();
  Win32Children(const Win32Children&) = delete;
  Win32Children& operator=(const Win32Children&) = delete;
  ~Win32Children();

  long Start(const ChildLaunch& launch, ChildId* id);
  bool Wait(std::span<const ChildId> children, std::uint32_t milliseconds, ChildId* ended);
  void End(ChildId child);
  ChildExit Collect(ChildId child);

 private:
  struct Child;
  Child* Find(ChildId id);

  std::map<ChildId, std::unique_ptr<Child>> children_;
  ChildId nextId_ = 1;
  unsigned pipeSerial_ = 0;
};

}  // namespace ravel
