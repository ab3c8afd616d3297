/*
 * Lays out the Java the installer tests expect on a freshly reset Wine machine, and can take the
 * 64-bit runtime away again. Each runtime is a stub java.exe with a stored banner, registered by a
 * CurrentVersion value and a versioned subkey holding JavaHome in one registry view.
 */
#include "java_layout.h"

#include <filesystem>

#include "machine_names.h"
#include "sim/java_banners.h"

namespace ravel::e2e {
namespace {

// For example kRuntimeKey with "11" gets CurrentVersion "11", and kRuntimeKey\11 gets JavaHome set
// to the runtime's folder.
void Register(WineMachine& machine, int view, const std::string& key, const std::string& version,
              const std::string& home) {
  machine.SetString("HKLM", view, key, "CurrentVersion", version);
  machine.SetString("HKLM", view, key + "\\" + version, "JavaHome", home);
}

}  // namespace

JavaLayout LayOutJava(WineMachine& machine, bool withJava11) {
  JavaLayout java;
  java.jre64 = "C:\\e2e\\Program Files\\Java\\jre-11.0.2";
  java.jre32 = "C:\\e2e\\Program Files (x86)\\Java\\jre-11.0.2";
  java.kit8 = "C:\\e2e\\Program Files\\Java\\jdk1.8.0_281";
  if (withJava11) {
    machine.AddRuntime(java.jre64 + "\\bin\\java.exe", banners::kBranded11x64);
    Register(machine, 64, kRuntimeKey, "11", java.jre64);
    machine.AddRuntime(java.jre32 + "\\bin\\java.exe", banners::kBranded11x86);
    Register(machine, 32, kRuntimeKey, "11", java.jre32);
  }
  // The Java 8 kit is laid out in both cases, so tests without Java 11 still find a kit.
  machine.AddKit(java.kit8, banners::kBranded8u281x64);
  Register(machine, 64, kDevelopmentKitKey, "1.8", java.kit8);
  return java;
}

void RemoveJre64(WineMachine& machine, const JavaLayout& java) {
  // Deletes the folder on the Linux side and the runtime key only in the 64-bit view, so the
  // 32-bit runtime's registration stays.
  std::filesystem::remove_all(machine.UnixPath(java.jre64));
  machine.DeleteKey("HKLM", 64, kRuntimeKey);
}

}  // namespace ravel::e2e
