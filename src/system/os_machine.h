// The checks' machine on the Win32-shaped seam: every answer as Windows gives it. Its children run
// side by side in one pool, within the run's bound, which counts from the machine's making.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "system/child_pool.h"
#include "system/machine.h"
#include "system/os.h"

namespace ravel {

class OsMachine final : public Machine {
 public:
  explicit OsMachine(Os& os);

  std::optional<std::string> ReadMachineString(RegistryView view, const std::string& key,
                                               const std::string& name) override;
  std::vector<std::string> ListVersions(RegistryView view, const std::string& key) override;
  void StartRuntimes(const std::vector<std::string>& javaExes) override;
  RuntimeRun RunRuntime(const std::string& javaExe) override;
  void StartJavaListing() override;
  JavaListing ListJavaPaths() override;
  bool FileExists(const std::string& path) override;
  void RecordSetupValues(SetupKeyTarget target, const std::vector<SetupValue>& values) override;
  void SetJavaHome(const std::string& directory) override;
  void RemoveJavaHome() override;

 private:
  Os& os_;
  ChildPool children_;
  std::map<std::string, ChildPool::Ticket> runtimes_;  // started, not yet asked for
  std::optional<ChildLaunch> listingLaunch_;
  std::optional<ChildPool::Ticket> listing_;
};

}  // namespace ravel
