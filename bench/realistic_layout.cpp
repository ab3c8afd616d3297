/*
 * Lays out the realistic machine alike on the Wine machine and on the simulated one: two kits
 * whose bin folders lead the PATH, and HKLM 64-bit entries for machine JAVA_HOME, the current
 * JavaSoft runtime and the current development kit. RealisticDescription gives the report's text
 * for the same machine, and RealisticPathEntries gives the shared PATH order.
 */
#include "realistic_layout.h"

#include <filesystem>
#include <system_error>

#include "machine_names.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"
#include "wine_machine.h"

namespace ravel::bench {
// No trailing semicolon: the Wine layout passes this as a prefix, and the simulated layout appends
// the system folders.
std::string RealisticPathEntries() {
  return kRealisticJava11Home + "\\bin;" + kRealisticJava8Home + "\\bin";
}

std::vector<std::string> RealisticDescription() {
  return {
      "`" + kRealisticJava11Home +
          "`: an open Java 11.0.10 kit (64-bit, with `javac.exe`), named by machine JAVA_HOME, "
          "first on PATH, registered under `HKLM\\" +
          kRuntimeKey + "` (CurrentVersion 11, 64-bit view)",
      "`" + kRealisticJava8Home +
          "`: a \"Java(TM)\" 1.8.0_281 kit (64-bit, with `javac.exe`), second on PATH, "
          "registered under `HKLM\\" +
          kDevelopmentKitKey + "` (CurrentVersion 1.8, 64-bit view)",
      "nothing registered in the 32-bit view, no JRE_HOME, no setup key",
  };
}

void LayOutRealistic(e2e::WineMachine& machine) {
  // Reset empties only C:\e2e: the last case's files here go, so every case starts from the same.
  for (const std::string& home : {kRealisticJava11Home, kRealisticJava8Home}) {
    // The error_code overload keeps a missing or unremovable folder from throwing, so the layout
    // goes on.
    std::error_code ignored;
    std::filesystem::remove_all(machine.UnixPath(home), ignored);
  }
  // Both kits are written after the old folders are removed, so each case starts with the same
  // files.
  machine.AddKit(kRealisticJava11Home, banners::kAdopt11x64);
  machine.AddKit(kRealisticJava8Home, banners::kBranded8u281x64);
  // The stubs log their starts into C:\e2e, which only the cycle machines lay out otherwise.
  machine.AddFile("C:\\e2e\\launches.log");
  machine.SetPathPrefix(RealisticPathEntries());
  // Machine JAVA_HOME names the Java 11 kit, in the environment key of the 64-bit view.
  machine.SetString("HKLM", 64, e2e::kEnvironmentKey, "JAVA_HOME", kRealisticJava11Home);
  machine.SetString("HKLM", 64, kRuntimeKey, "CurrentVersion", "11");
  // The subkey name matches the CurrentVersion value above, and its JavaHome is the same Java 11
  // home.
  machine.SetString("HKLM", 64, kRuntimeKey + "\\11", "JavaHome", kRealisticJava11Home);
  machine.SetString("HKLM", 64, kDevelopmentKitKey, "CurrentVersion", "1.8");
  // Likewise for the development kit: CurrentVersion 1.8 leads to the Java 8 home.
  machine.SetString("HKLM", 64, kDevelopmentKitKey + "\\1.8", "JavaHome", kRealisticJava8Home);
}

// Unlike the Wine layout, nothing is removed first, no launch log is added, and PATH is set whole,
// with the system folders after the kits.
void LayOutRealistic(sim::SimulatedMachine& machine) {
  machine.AddKit(kRealisticJava11Home, banners::kAdopt11x64);
  machine.AddKit(kRealisticJava8Home, banners::kBranded8u281x64);
  machine.SetEnvironment("PATH", RealisticPathEntries() + ";C:\\windows\\system32;C:\\windows");
  // Here root and view are enumerated values, where the Wine machine takes "HKLM" and 64.
  const auto hklm = RegRoot::LocalMachine;
  const auto view64 = RegistryView::View64;
  machine.SetString(hklm, view64, e2e::kEnvironmentKey, "JAVA_HOME", kRealisticJava11Home);
  machine.SetString(hklm, view64, kRuntimeKey, "CurrentVersion", "11");
  machine.SetString(hklm, view64, kRuntimeKey + "\\11", "JavaHome", kRealisticJava11Home);
  machine.SetString(hklm, view64, kDevelopmentKitKey, "CurrentVersion", "1.8");
  machine.SetString(hklm, view64, kDevelopmentKitKey + "\\1.8", "JavaHome", kRealisticJava8Home);
}

}  // namespace ravel::bench
