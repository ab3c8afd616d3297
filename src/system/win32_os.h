// The real side of the seam: forwards each call to Win32 or the C library.
#pragma once

#include "system/os.h"
#include "system/win32_children.h"

namespace ravel {

// Holds no state but the children it started, and cannot be copied because its Win32Children
// member deletes its copy operations.
class Win32Os final : public Os {
 public:
  // Returns kErrorSuccess and sets *id, or returns the Win32 error of the step that failed; the id
  // then names the child for waiting, ending and collecting.
  long StartChild(const ChildLaunch& launch, ChildId* id) override;
  bool WaitForChildren(std::span<const ChildId> children, std::uint32_t milliseconds,
                       ChildId* ended) override;
  void EndChild(ChildId child) override;
  // Ends a child that is still running and waits for it, then forgets it; an unknown id yields a
  // default ChildExit.
  ChildExit CollectChild(ChildId child) override;
  std::uint32_t GetTickCount() override;
  std::uint32_t GetProcessorCount() override;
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
  AnsiCodePage LoadAnsiCodePage() override;

 private:
  Win32Children children_;
};

}  // namespace ravel
