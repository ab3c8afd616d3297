// The OS seam for an explained run: reads reach the real machine, writes never do.
//
// Every registry value a check reads is recorded with what the check received, and every list of
// subkeys. A key that is not
// there opens for reading as an empty stand-in, so that the value asked for is seen too: every
// read in it finds nothing, which is all a reader of a missing key learns. Registry writes and
// deletions are recorded instead of made. A key that a check asks to open
// for writing is opened for reading only, so an explained run works without elevation and
// cannot change the key even by mistake. Only the children that read the machine run (the
// "-version" probes and "where java"); every other child, "reg add" above all, is recorded and
// not started. A key that a held-back "reg add" would have created then opens as a stand-in
// whose writes are recorded like the others. The lines of what each child that ran wrote are kept
// with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "explain/explanation.h"
#include "system/os.h"

namespace ravel::explain {

class DryRunOs final : public Os {
 public:
  DryRunOs(Os& real, Explanation& explanation);

  ChildExit CreateProcessAndWait(const std::string& applicationName, const std::string& commandLine,
                                 std::uint32_t creationFlags, const std::string& currentDirectory,
                                 ChildStream captured, std::size_t outputLimit,
                                 std::uint32_t waitMilliseconds) override;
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
  struct KeyPlace {
    RegRoot root = RegRoot::LocalMachine;
    std::string subKey;
    std::uint32_t viewFlags = 0;
    auto operator<=>(const KeyPlace&) const = default;
  };
  struct OpenedKey {
    KeyPlace place;
    std::uint32_t askedAccess = 0;
    // A key that is not there: one that only a held-back "reg add" would have created, or one
    // that a read found missing.
    bool standIn = false;
    // The subkeys listed so far, once listing has begun; reported when the key is closed.
    std::optional<std::vector<std::string>> subkeys;
  };
  RegKey OpenStandIn(const KeyPlace& place, std::uint32_t access);
  void RecordRead(const OpenedKey& opened, const std::string& valueName, long queried,
                  const std::uint8_t* data, std::uint32_t size, std::uint32_t capacity);
  RegistryChange ChangeAt(const OpenedKey& opened, RegKey key, ChangeKind kind,
                          const std::string& valueName);

  Os& real_;
  Explanation& explanation_;
  std::map<RegKey, OpenedKey> keys_;
  // The last key that could not be opened for writing: the one a following "reg add" creates.
  std::optional<KeyPlace> missingKey_;
  std::set<KeyPlace> createdKeys_;
  RegKey nextStandIn_;
};

}  // namespace ravel::explain
