// Records values under the setup key, per user or per machine in a named view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/os.h"
#include "system/registry_writer.h"

namespace ravel {

enum class SetupKeyTarget { PerUser, Machine64, Machine32 };

// A value recorded under the setup key: a VerdictFlag or a LocationValue.
using SetupValue = StringValue;

RegRoot SetupKeyRoot(SetupKeyTarget target);
// The view flag the target opens its key with: none for the user's key.
std::uint32_t SetupKeyViewFlag(SetupKeyTarget target);
std::uint32_t SetupKeyAccessMask(SetupKeyTarget target);
// The `reg add` command line that creates the key for the target; reg.exe of the system
// directory runs it.
std::string SetupKeyCreateCommand(SetupKeyTarget target);

// Opens the key (creating it once through `reg add` when it cannot be opened), writes the values
// in order and closes it. Nothing is reported: a value that cannot be written is simply missing.
void RecordSetupValues(Os& os, SetupKeyTarget target, const std::vector<SetupValue>& values);

}  // namespace ravel
