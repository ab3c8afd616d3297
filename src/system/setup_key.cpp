/*
 * Maps a setup-key target to its registry root, view flag and full access mask, then records
 * values there. Per user goes under HKEY_CURRENT_USER without a view flag; per machine goes under
 * HKEY_LOCAL_MACHINE in the 64- or 32-bit view.
 */
#include "system/setup_key.h"

#include "common/contract.h"
#include "system/command_runner.h"

namespace ravel {

RegRoot SetupKeyRoot(SetupKeyTarget target) {
  return target == SetupKeyTarget::PerUser ? RegRoot::CurrentUser : RegRoot::LocalMachine;
}

std::uint32_t SetupKeyViewFlag(SetupKeyTarget target) {
  switch (target) {
    case SetupKeyTarget::PerUser:
      return 0;
    case SetupKeyTarget::Machine64:
      return contract::kKeyWow64Key64;
    case SetupKeyTarget::Machine32:
      return contract::kKeyWow64Key32;
  }
  return 0;
}

std::uint32_t SetupKeyAccessMask(SetupKeyTarget target) {
  return contract::kKeyAllAccess | SetupKeyViewFlag(target);
}

std::string SetupKeyCreateCommand(SetupKeyTarget target) {
  const char* root = target == SetupKeyTarget::PerUser ? "HKCU\\" : "HKLM\\";
  const char* view = target == SetupKeyTarget::Machine32 ? " /reg:32" : " /reg:64";
  return std::string(contract::kRegAddCommand) + root + contract::kSetupKey + view;
}

void RecordSetupValues(Os& os, SetupKeyTarget target, const std::vector<SetupValue>& values) {
  const RegRoot root = SetupKeyRoot(target);
  const std::uint32_t access = SetupKeyAccessMask(target);
  if (SetStringValues(os, root, contract::kSetupKey, access, values)) return;
  // When the key cannot be opened, reg add creates it in the matching view and the write is tried
  // once more; a second failure goes unreported.
  RunSystemCommand(os, contract::kRegProgram, SetupKeyCreateCommand(target));
  SetStringValues(os, root, contract::kSetupKey, access, values);
}

}  // namespace ravel
