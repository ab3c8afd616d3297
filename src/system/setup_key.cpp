#include "system/setup_key.h"

#include "common/contract.h"
#include "system/command_runner.h"

namespace ravel {

std::uint32_t SetupKeyAccessMask(SetupKeyTarget target) {
  switch (target) {
    case SetupKeyTarget::PerUser:
      return contract::kKeyAllAccess;
    case SetupKeyTarget::Machine64:
      return contract::kKeyAllAccess | contract::kKeyWow64Key64;
    case SetupKeyTarget::Machine32:
      return contract::kKeyAllAccess | contract::kKeyWow64Key32;
  }
  return contract::kKeyAllAccess;
}

std::string SetupKeyCreateCommand(SetupKeyTarget target) {
  const char* root = target == SetupKeyTarget::PerUser ? "HKCU\\" : "HKLM\\";
  const char* view = target == SetupKeyTarget::Machine32 ? " /reg:32" : " /reg:64";
  return std::string(contract::kRegAddCommand) + root + contract::kSetupKey + view;
}

void RecordSetupValues(Os& os, SetupKeyTarget target, const std::vector<SetupValue>& values) {
  const RegRoot root =
      target == SetupKeyTarget::PerUser ? RegRoot::CurrentUser : RegRoot::LocalMachine;
  const std::uint32_t access = SetupKeyAccessMask(target);
  if (SetStringValues(os, root, contract::kSetupKey, access, values)) return;
  RunSystemCommand(os, contract::kRegProgram, SetupKeyCreateCommand(target));
  SetStringValues(os, root, contract::kSetupKey, access, values);
}

}  // namespace ravel
