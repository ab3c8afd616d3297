/*
 * Implements the Machine of an explained run. Each read and child run goes to the inner machine,
 * and a step with what came back is appended to the explanation. Writes are never passed on; each
 * becomes a RegistryChange. The value each write would replace is read through os_, so the report
 * can show the old bytes next to the new.
 */
#include "explain/explaining_machine.h"

#include "common/contract.h"
#include "explain/stored_value.h"
#include "system/command_runner.h"
#include "system/registry_writer.h"

namespace ravel::explain {
namespace {

// The view a write with these view flags reaches; without one, the process's own.
RegistryView ViewOf(std::uint32_t viewFlags) {
  if (viewFlags & contract::kKeyWow64Key64) return RegistryView::View64;
  if (viewFlags & contract::kKeyWow64Key32) return RegistryView::View32;
  return contract::kProcessIs64Bit ? RegistryView::View64 : RegistryView::View32;
}

// Opens with query rights only, in the given view; success means the key exists, and the handle is
// closed at once.
bool KeyExists(Os& os, RegRoot root, const std::string& key, std::uint32_t viewFlags) {
  RegKey opened = 0;
  if (os.RegOpenKeyExA(root, key, contract::kKeyQueryValue | viewFlags, &opened) != kErrorSuccess) {
    return false;
  }
  os.RegCloseKey(opened);
  return true;
}

// Fills only the fields every change shares; callers add the value, the current value or the
// command line.
RegistryChange ChangeOf(ChangeKind kind, RegRoot root, RegistryView view, const std::string& key,
                        const std::string& valueName) {
  RegistryChange change;
  change.kind = kind;
  change.root = root;
  change.view = view;
  change.key = key;
  change.valueName = valueName;
  return change;
}

}  // namespace

std::optional<std::string> ExplainingMachine::ReadMachineString(RegistryView view,
                                                                const std::string& key,
                                                                const std::string& name) {
  std::optional<std::string> value = inner_.ReadMachineString(view, key, name);
  // A missing value is logged with found false and empty text.
  explanation_.steps.push_back(
      RegistryReadStep{view, key, name, value.has_value(), value.value_or("")});
  return value;
}

std::vector<std::string> ExplainingMachine::ListVersions(RegistryView view,
                                                         const std::string& key) {
  std::vector<std::string> versions = inner_.ListVersions(view, key);
  explanation_.steps.push_back(SubkeysStep{view, key, versions});
  return versions;
}

// Children that run side by side are noted when the check asks for their output, in the
// check's own order.
void ExplainingMachine::StartRuntimes(const std::vector<std::string>& javaExes) {
  inner_.StartRuntimes(javaExes);
}

RuntimeRun ExplainingMachine::RunRuntime(const std::string& javaExe) {
  RuntimeRun run = inner_.RunRuntime(javaExe);
  // When the inner machine reports no command line, no child step is logged.
  if (!run.commandLine.empty()) {
    explanation_.steps.push_back(ChildStep{run.commandLine, ChildPurpose::VersionOutput, true,
                                           run.output.lines, javaExe, run.ending});
  }
  return run;
}

void ExplainingMachine::StartJavaListing() { inner_.StartJavaListing(); }

JavaListing ExplainingMachine::ListJavaPaths() {
  JavaListing listing = inner_.ListJavaPaths();
  // A listing with no program is not logged as a child step.
  if (!listing.program.empty()) {
    explanation_.steps.push_back(ChildStep{listing.commandLine, ChildPurpose::Listing, true,
                                           listing.lines, listing.program, listing.ending});
  }
  return listing;
}

bool ExplainingMachine::FileExists(const std::string& path) { return inner_.FileExists(path); }

void ExplainingMachine::RecordSetupValues(SetupKeyTarget target,
                                          const std::vector<SetupValue>& values) {
  const RegRoot root = SetupKeyRoot(target);
  const std::uint32_t viewFlags = SetupKeyViewFlag(target);
  const RegistryView view = ViewOf(viewFlags);
  // Existence is judged from the registry in the target's view. When the key is missing, a reg add
  // step marked not run and a CreateKey change are logged. If reg's path is empty, it returns
  // before logging any values.
  if (!KeyExists(os_, root, contract::kSetupKey, viewFlags)) {
    // The recorder would create the key with reg add, which is held back like every write.
    const std::string reg = SystemProgramPath(os_, contract::kRegProgram);
    if (reg.empty()) return;
    const std::string commandLine = SetupKeyCreateCommand(target);
    explanation_.steps.push_back(
        ChildStep{commandLine, ChildPurpose::KeyCreation, false, {}, reg, ChildEnding::Ended});
    RegistryChange created = ChangeOf(ChangeKind::CreateKey, root, view, contract::kSetupKey, "");
    created.commandLine = commandLine;
    explanation_.changes.push_back(created);
  }
  // Each value becomes a REG_SZ SetValue carrying its new bytes and what the registry holds under
  // that name now.
  for (const SetupValue& value : values) {
    RegistryChange change =
        ChangeOf(ChangeKind::SetValue, root, view, contract::kSetupKey, value.name);
    change.value = StoredValue{contract::kRegSz, StoredBytes(value)};
    change.current = ReadStoredValue(os_, root, contract::kSetupKey, viewFlags, value.name);
    explanation_.changes.push_back(change);
  }
}

RegistryChange ExplainingMachine::JavaHomeChange(ChangeKind kind) {
  // JAVA_HOME changes always name the 32-bit view of the machine-wide environment key, and the
  // current value is read with kOwnView32Flag.
  RegistryChange change = ChangeOf(kind, RegRoot::LocalMachine, RegistryView::View32,
                                   contract::kSystemEnvironmentKey, contract::kJavaHomeValue);
  change.current = ReadStoredValue(os_, RegRoot::LocalMachine, contract::kSystemEnvironmentKey,
                                   contract::kOwnView32Flag, contract::kJavaHomeValue);
  return change;
}

void ExplainingMachine::SetJavaHome(const std::string& directory) {
  RegistryChange change = JavaHomeChange(ChangeKind::SetValue);
  change.value = StoredValue{contract::kRegSz, StoredBytes(LocationValue("", directory))};
  explanation_.changes.push_back(change);
}

// The deletion is logged even when JAVA_HOME is absent; current is then nullopt.
void ExplainingMachine::RemoveJavaHome() {
  explanation_.changes.push_back(JavaHomeChange(ChangeKind::DeleteValue));
}

}  // namespace ravel::explain
