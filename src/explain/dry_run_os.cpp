#include "explain/dry_run_os.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "common/contract.h"
#include "common/text_buffer.h"
#include "explain/stored_value.h"
#include "system/capture.h"
#include "system/registry_reader.h"
#include "system/version_output.h"

namespace ravel::explain {
namespace {

constexpr long kErrorFileNotFound = 2;
constexpr long kErrorAccessDenied = 5;
constexpr long kErrorInvalidHandle = 6;
// Both view bits together; masking access with this gives KeyPlace.viewFlags, so the same subkey
// opened in the two views counts as two places.
constexpr std::uint32_t kViewFlags = contract::kKeyWow64Key64 | contract::kKeyWow64Key32;
// Everything a read may ask for: query, enumerate, notify, read control, and the view flags.
constexpr std::uint32_t kReadRights = 0x0001 | 0x0008 | 0x0010 | 0x00020000 | kViewFlags;
// Stand-in keys get odd numbers far above the handles Windows or the simulated machine hand out;
// Windows handles are multiples of four.
constexpr RegKey kFirstStandIn = 0x7FFF0001;

// What a child is for, from the stream the check reads and the program it starts.
ChildPurpose PurposeOf(ChildStream captured, std::string_view program) {
  // The captured stream is checked first, so a child whose error stream is read counts as version
  // output whatever its program; only uncaptured children are told apart by program name.
  if (captured == ChildStream::Error) return ChildPurpose::VersionOutput;
  if (captured == ChildStream::Output) return ChildPurpose::Listing;
  if (program.ends_with(contract::kRegProgram)) return ChildPurpose::KeyCreation;
  return ChildPurpose::Other;
}

// The lines of what a child wrote, as its reader sees them: a "-version" output's first three
// numbered lines, or every line of a listing.
std::vector<std::string> LinesOf(ChildPurpose purpose, const std::string& written) {
  // Version output goes through NumberVersionOutput's numbering; anything else is split by
  // CapturedOutput.NextLine, reusing one TextBuffer for each line.
  if (purpose == ChildPurpose::VersionOutput) return NumberVersionOutput(written).lines;
  CapturedOutput output(written);
  std::vector<std::string> lines;
  TextBuffer piece{};
  while (output.NextLine(piece)) lines.push_back(TextOf(piece));
  return lines;
}

// Only these two purposes start a real process; key creation and any other child are held back.
bool ReadsTheMachine(ChildPurpose purpose) {
  return purpose == ChildPurpose::VersionOutput || purpose == ChildPurpose::Listing;
}

// The 64-bit flag wins when both are set, so kViewFlags itself maps to View64; with neither flag
// the process's own bitness decides.
RegistryView ViewOf(std::uint32_t viewFlags) {
  if (viewFlags & contract::kKeyWow64Key64) return RegistryView::View64;
  if (viewFlags & contract::kKeyWow64Key32) return RegistryView::View32;
  return contract::kProcessIs64Bit ? RegistryView::View64 : RegistryView::View32;
}

}  // namespace

DryRunOs::DryRunOs(Os& real, Explanation& explanation)
    : real_(real), explanation_(explanation), nextStandIn_(kFirstStandIn) {}

ChildExit DryRunOs::CreateProcessAndWait(const std::string& applicationName,
                                         const std::string& commandLine,
                                         std::uint32_t creationFlags,
                                         const std::string& currentDirectory, ChildStream captured,
                                         std::size_t outputLimit, std::uint32_t waitMilliseconds) {
  // A step is appended for every child, whether it runs or not; only a child that ran gets its
  // lines.
  const ChildPurpose purpose = PurposeOf(captured, applicationName);
  const bool runs = ReadsTheMachine(purpose);
  ChildStep step{commandLine, purpose, runs, {}, applicationName};
  if (runs) {
    ChildExit exit =
        real_.CreateProcessAndWait(applicationName, commandLine, creationFlags, currentDirectory,
                                   captured, outputLimit, waitMilliseconds);
    // The lines are taken from exit.output before the step is moved into the list, and exit is
    // returned whole to the caller.
    step.lines = LinesOf(purpose, exit.output);
    explanation_.steps.push_back(std::move(step));
    return exit;
  }
  explanation_.steps.push_back(std::move(step));
  // A key-creation child consumes missingKey_: it logs one CreateKey with this command line and
  // adds the place to createdKeys_. The reset means a second reg add with no new failed open logs
  // no second creation. Without a remembered key, only the child step is logged.
  if (purpose == ChildPurpose::KeyCreation && missingKey_) {
    RegistryChange change;
    change.kind = ChangeKind::CreateKey;
    change.root = missingKey_->root;
    change.view = ViewOf(missingKey_->viewFlags);
    change.key = missingKey_->subKey;
    change.commandLine = commandLine;
    explanation_.changes.push_back(change);
    createdKeys_.insert(*missingKey_);
    missingKey_.reset();
  }
  // As if the held-back child had run and ended well; the checks never consult its exit code.
  return ChildExit{true, 0, false, {}};
}

// These pass-throughs reach the real Os unchanged and log nothing.
std::uint32_t DryRunOs::GetSystemDirectoryA(char* buffer, std::uint32_t size) {
  return real_.GetSystemDirectoryA(buffer, size);
}

std::uint32_t DryRunOs::SetErrorMode(std::uint32_t mode) { return real_.SetErrorMode(mode); }

FileStream DryRunOs::OpenTextFile(const std::string& path) { return real_.OpenTextFile(path); }

void DryRunOs::CloseFile(FileStream stream) { real_.CloseFile(stream); }

RegKey DryRunOs::OpenStandIn(const KeyPlace& place, std::uint32_t access) {
  const RegKey key = nextStandIn_;
  nextStandIn_ += 2;
  keys_[key] = OpenedKey{place, access, true, std::nullopt};
  return key;
}

long DryRunOs::RegOpenKeyExA(RegRoot root, const std::string& subKey, std::uint32_t access,
                             RegKey* key) {
  *key = 0;
  // Only the view bits of access go into the place, so opens with other rights in the same view
  // match the same created key.
  const KeyPlace place{root, subKey, access & kViewFlags};
  if (createdKeys_.count(place) != 0) {
    *key = OpenStandIn(place, access);
    return kErrorSuccess;
  }
  // Any bit outside kReadRights makes this a write-open. The real registry is then asked only for
  // query rights in the same view, so the open works without elevation and the handle cannot
  // write.
  const bool asksToWrite = (access & ~kReadRights) != 0;
  const std::uint32_t granted = asksToWrite ? contract::kKeyQueryValue | place.viewFlags : access;
  const long result = real_.RegOpenKeyExA(root, subKey, granted, key);
  if (result != kErrorSuccess) {
    if (asksToWrite) {
      missingKey_ = place;
      return result;
    }
    *key = OpenStandIn(place, access);
    return kErrorSuccess;
  }
  // The rights recorded are the ones asked for, not those granted, so RegSetValueExA refuses
  // exactly what the check itself could not do.
  keys_[*key] = OpenedKey{place, access, false, std::nullopt};
  return result;
}

void DryRunOs::RecordRead(const OpenedKey& opened, const std::string& valueName, long queried,
                          const std::uint8_t* data, std::uint32_t size, std::uint32_t capacity) {
  // A read counts as found only when a buffer was given and QueriedStringFits accepts the result.
  // The text stops at the first NUL within size; for example, size 6 holding "abc" and three NULs
  // gives "abc".
  const bool found = data != nullptr && QueriedStringFits(queried, data, size, capacity);
  const std::string text = found ? std::string(reinterpret_cast<const char*>(data),
                                               strnlen(reinterpret_cast<const char*>(data), size))
                                 : std::string();
  explanation_.steps.push_back(RegistryReadStep{ViewOf(opened.place.viewFlags), opened.place.subKey,
                                                valueName, found, text});
}

long DryRunOs::RegQueryValueExA(RegKey key, const std::string& valueName, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* size) {
  const auto opened = keys_.find(key);
  // Handles this wrapper did not open are passed through and not logged.
  if (opened == keys_.end()) return real_.RegQueryValueExA(key, valueName, type, data, size);
  // Capacity is taken before the call, since the call may change *size, and RecordRead needs both
  // the buffer's size and the reported size.
  const std::uint32_t capacity = size != nullptr ? *size : 0;
  const long queried = opened->second.standIn
                           ? kErrorFileNotFound
                           : real_.RegQueryValueExA(key, valueName, type, data, size);
  RecordRead(opened->second, valueName, queried, data, size != nullptr ? *size : 0, capacity);
  return queried;
}

long DryRunOs::RegEnumKeyExA(RegKey key, std::uint32_t index, std::string& name) {
  const auto opened = keys_.find(key);
  if (opened == keys_.end()) return real_.RegEnumKeyExA(key, index, name);
  auto& subkeys = opened->second.subkeys;
  if (!subkeys) subkeys.emplace();
  const long result =
      opened->second.standIn ? kErrorNoMoreItems : real_.RegEnumKeyExA(key, index, name);
  if (result == kErrorSuccess) subkeys->push_back(name);
  return result;
}

RegistryChange DryRunOs::ChangeAt(const OpenedKey& opened, RegKey key, ChangeKind kind,
                                  const std::string& valueName) {
  RegistryChange change;
  change.kind = kind;
  change.root = opened.place.root;
  change.view = ViewOf(opened.place.viewFlags);
  change.key = opened.place.subKey;
  change.valueName = valueName;
  if (!opened.standIn) change.current = QueryStoredValue(real_, key, valueName);
  return change;
}

long DryRunOs::RegSetValueExA(RegKey key, const std::string& valueName, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) {
  const auto opened = keys_.find(key);
  // An unknown handle is refused here and never reaches the real Os, so no write can slip through.
  if (opened == keys_.end()) return kErrorInvalidHandle;
  // Windows refuses a write through a key opened without the right to set values.
  if ((opened->second.askedAccess & contract::kKeySetValue) == 0) return kErrorAccessDenied;
  RegistryChange change = ChangeAt(opened->second, key, ChangeKind::SetValue, valueName);
  // The bytes are kept exactly as the caller sized them, including any terminating NUL it counted.
  change.value = StoredValue{type, std::string(reinterpret_cast<const char*>(data), size)};
  explanation_.changes.push_back(change);
  return kErrorSuccess;
}

// The deletion is logged either way; the result is kErrorFileNotFound when the value does not
// exist now.
long DryRunOs::RegDeleteValueA(RegKey key, const std::string& valueName) {
  const auto opened = keys_.find(key);
  if (opened == keys_.end()) return kErrorInvalidHandle;
  if ((opened->second.askedAccess & contract::kKeySetValue) == 0) return kErrorAccessDenied;
  RegistryChange change = ChangeAt(opened->second, key, ChangeKind::DeleteValue, valueName);
  const bool wasThere = change.current.has_value();
  explanation_.changes.push_back(change);
  return wasThere ? kErrorSuccess : kErrorFileNotFound;
}

long DryRunOs::RegCloseKey(RegKey key) {
  const auto opened = keys_.find(key);
  if (opened == keys_.end()) return real_.RegCloseKey(key);
  if (opened->second.subkeys) {
    const KeyPlace& place = opened->second.place;
    explanation_.steps.push_back(
        SubkeysStep{ViewOf(place.viewFlags), place.subKey, *opened->second.subkeys});
  }
  const bool standIn = opened->second.standIn;
  keys_.erase(opened);
  return standIn ? kErrorSuccess : real_.RegCloseKey(key);
}

// Forwarded to the real Os; code-page work changes nothing on the machine.
bool DryRunOs::ConvertOemToAnsi(const std::string& oem, std::string& ansi) {
  return real_.ConvertOemToAnsi(oem, ansi);
}

AnsiCodePage DryRunOs::LoadAnsiCodePage() { return real_.LoadAnsiCodePage(); }

}  // namespace ravel::explain
