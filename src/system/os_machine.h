// The checks' machine on the Win32-shaped seam: every answer as Windows gives it.
#pragma once

#include "system/machine.h"
#include "system/os.h"

namespace ravel {

class OsMachine final : public Machine {
 public:
  explicit OsMachine(Os& os) : os_(os) {}

  std::optional<std::string> ReadMachineString(RegistryView view, const std::string& key,
                                               const std::string& name) override;
  std::vector<std::string> ListVersions(RegistryView view, const std::string& key) override;
  RuntimeRun RunRuntime(const std::string& javaExe) override;
  JavaListing ListJavaPaths() override;
  bool FileExists(const std::string& path) override;
  void RecordSetupValues(SetupKeyTarget target, const std::vector<SetupValue>& values) override;
  void SetJavaHome(const std::string& directory) override;
  void RemoveJavaHome() override;

 private:
  Os& os_;
};

}  // namespace ravel
