#include "system/os_machine.h"

#include "common/text_buffer.h"
#include "system/capture.h"
#include "system/file_exists.h"
#include "system/java_home.h"
#include "system/java_listing.h"
#include "system/registry_reader.h"

namespace ravel {

Machine::~Machine() = default;

std::optional<std::string> OsMachine::ReadMachineString(RegistryView view, const std::string& key,
                                                        const std::string& name) {
  TextBuffer buffer{};
  if (!ravel::ReadMachineString(os_, view, key, name, buffer)) return std::nullopt;
  return TextOf(buffer);
}

std::vector<std::string> OsMachine::ListVersions(RegistryView view, const std::string& key) {
  return ListMachineSubkeys(os_, view, key);
}

RuntimeRun OsMachine::RunRuntime(const std::string& javaExe) {
  if (!IsRunnablePath(javaExe)) return {};
  return RuntimeRun{RuntimeCommandLine(javaExe),
                    NumberVersionOutput(CaptureVersionOutput(os_, javaExe))};
}

JavaListing OsMachine::ListJavaPaths() { return TakeJavaListing(os_); }

bool OsMachine::FileExists(const std::string& path) { return ravel::FileExists(os_, path); }

void OsMachine::RecordSetupValues(SetupKeyTarget target, const std::vector<SetupValue>& values) {
  ravel::RecordSetupValues(os_, target, values);
}

void OsMachine::SetJavaHome(const std::string& directory) { ravel::SetJavaHome(os_, directory); }

void OsMachine::RemoveJavaHome() { ravel::RemoveJavaHome(os_); }

}  // namespace ravel
