/*
 * Drives the example product's installers on a Wine machine and reads back what they left. The
 * constructor finds the built packages through an environment variable, and each install or
 * uninstall call hands msiexec or a setup program to the machine. Results are read afterwards: the
 * verbose MSI log in a fixed file, the product's registry values, and the number of where.exe
 * launches among the machine's stub launches. ForgetRuns deletes the file at kLaunchLog, so that
 * later counts start again.
 */
#include "example_installers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ravel::e2e {
namespace {

const std::string kInstallDir = "C:\\e2e\\Example";
const std::string kMsiLog = "C:\\e2e\\msi.log";
const std::string kLaunchLog = "C:\\e2e\\launches.log";

}  // namespace

ExampleInstallers::ExampleInstallers(WineMachine& machine) : machine_(machine) {
  // Throws when the variable is unset or names no existing path, so that every test using this
  // class fails at once rather than running a missing installer.
  const char* packages = std::getenv("RAVEL_INSTALLER_PACKAGES");
  if (packages == nullptr || !std::filesystem::exists(packages)) {
    throw std::runtime_error(
        "no RAVEL_INSTALLER_PACKAGES: run tests/installers/build_installers.sh");
  }
  packages_ = packages;
}

// The Windows name of a built file: Wine's drive Z: is the Linux root.
std::string ExampleInstallers::Package(const std::string& relative) const {
  // absolute() resolves a relative packages_ against the working directory; for example
  // "/build/pkg" and "msi/example.msi" give "Z:\build\pkg\msi\example.msi" once the slashes are
  // turned.
  std::string path = "Z:" + std::filesystem::absolute(packages_ + "/" + relative).string();
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::string ExampleInstallers::Msi(MsiPackage package) const {
  return Package(package == MsiPackage::kNoSilent ? "msi/example.msi" : "msi-silent/example.msi");
}

RunResult ExampleInstallers::InstallMsi(MsiPackage package, MsiUi ui) {
  // "/l*v" writes the verbose log to kMsiLog, the file MsiLog and MsiActionStarted read.
  std::vector<std::string> args{"/i", Msi(package), "/l*v", kMsiLog};
  // kFull adds no switch, so msiexec shows its default full interface.
  if (ui == MsiUi::kNone) args.push_back("/qn");
  return machine_.RunWindowsProgram("msiexec", args);
}

RunResult ExampleInstallers::UninstallMsi(MsiPackage package) {
  // Removal is always silent and writes no log, so MsiLog still shows the last installation.
  return machine_.RunWindowsProgram("msiexec", {"/x", Msi(package), "/qn"});
}

std::string ExampleInstallers::MsiLog() const {
  // When the log is missing, nothing is read and the result is an empty string.
  std::ifstream in(machine_.UnixPath(kMsiLog), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ExampleInstallers::MsiActionStarted(const std::string& action) const {
  std::istringstream log(MsiLog());
  std::string line;
  while (std::getline(log, line)) {
    // Matches lines such as "Action start 12:00:00: LaunchConditions."; the trailing period keeps
    // one action's name from matching a longer name that begins with it.
    if (line.starts_with("Action start ") && line.find(": " + action + ".") != std::string::npos) {
      return true;
    }
  }
  return false;
}

RunResult ExampleInstallers::InstallNsis() {
  // NSIS requires /D= to be the last argument; the setup program is started by its Linux path.
  return machine_.RunWindowsProgram(packages_ + "/nsis/example-setup.exe",
                                    {"/S", "/D=" + kInstallDir});
}

// _?= keeps the uninstaller in place, so that it is done when it returns.
RunResult ExampleInstallers::UninstallNsis() {
  return machine_.RunWindowsProgram(machine_.UnixPath(kInstallDir + "\\uninstall.exe"),
                                    {"/S", "_?=" + kInstallDir});
}

bool ExampleInstallers::NsisUninstallerWritten() const {
  return machine_.FileExists(kInstallDir + "\\uninstall.exe");
}

std::map<std::string, RegValue> ExampleInstallers::ExampleValues(int view) {
  return machine_.Values("HKLM", view, kExampleKey);
}

int ExampleInstallers::CheckRuns() const {
  int runs = 0;
  // Only launches named exactly "where" count.
  for (const std::string& launch : machine_.StubLaunches()) runs += launch == "where" ? 1 : 0;
  return runs;
}

void ExampleInstallers::ForgetRuns() {
  std::error_code ignored;
  // The error_code overload makes an already missing log no error.
  std::filesystem::remove(machine_.UnixPath(kLaunchLog), ignored);
}

}  // namespace ravel::e2e
