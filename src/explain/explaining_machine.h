// The machine of an explained run: it asks the machine it wraps every question a check asks,
// notes each with the answer, and holds back every write.
//
// What a write would change is noted as it stands: the setup key that `reg add` would create
// when it is missing (with the `reg add` child, which is not started), and each value with the
// bytes it would get and those it holds now. Nothing is written, so an explained run needs no
// elevation and cannot change the machine.
#pragma once

#include "explain/explanation.h"
#include "system/machine.h"
#include "system/os.h"

namespace ravel::explain {

class ExplainingMachine final : public Machine {
 public:
  // inner answers the checks' questions; os tells what the registry holds now.
  ExplainingMachine(Machine& inner, Os& os, Explanation& explanation)
      : inner_(inner), os_(os), explanation_(explanation) {}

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
  RegistryChange JavaHomeChange(ChangeKind kind);

  Machine& inner_;
  Os& os_;
  Explanation& explanation_;
};

}  // namespace ravel::explain
