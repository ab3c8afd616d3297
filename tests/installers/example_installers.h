// The example product's installers, built from the installer guide's examples by
// build_installers.sh, installed and uninstalled on a Wine machine.
#pragma once

#include <map>
#include <string>

#include "wine_machine.h"

namespace ravel::e2e {

// Where the example product records the Java it chose (JavaHome) and whether its 64-bit
// feature was installed (Java64Support).
inline const std::string kExampleKey = "SOFTWARE\\Quillmark\\Example";

// A REG_SZ as the installers and the program write it: the text and its terminator.
inline RegValue Sz(const std::string& text) { return RegValue{kRegSz, Bytes(text, true)}; }

enum class MsiPackage { kNoSilent, kSilent };
enum class MsiUi { kNone, kFull };

class ExampleInstallers {
 public:
  explicit ExampleInstallers(WineMachine& machine);

  // msiexec /i, with a verbose log, without any user interface or with the full one.
  RunResult InstallMsi(MsiPackage package, MsiUi ui = MsiUi::kNone);
  RunResult UninstallMsi(MsiPackage package);
  // The verbose log of the last msiexec /i.
  std::string MsiLog() const;
  // Whether the last msiexec /i started the standard or custom action.
  bool MsiActionStarted(const std::string& action) const;

  // The NSIS installer, silent, into C:\e2e\Example, and its uninstaller.
  RunResult InstallNsis();
  RunResult UninstallNsis();
  // Whether the installer wrote its uninstaller (which, run in place, cannot delete itself).
  bool NsisUninstallerWritten() const;

  // The values of the example product's key in one registry view.
  std::map<std::string, RegValue> ExampleValues(int view);

  // How often the Java 11 or the Java 8 check ran since the last ForgetRuns: each starts
  // where.exe once.
  int CheckRuns() const;
  void ForgetRuns();

 private:
  std::string Package(const std::string& relative) const;
  std::string Msi(MsiPackage package) const;

  WineMachine& machine_;
  std::string packages_;
};

}  // namespace ravel::e2e
