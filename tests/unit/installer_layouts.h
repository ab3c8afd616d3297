// Machines as real Java installers leave them, for the tests: each function is one installer's
// work (its folder, what it puts on PATH, JAVA_HOME, its JavaSoft keys), and Installed() lays
// several one after another.
#pragma once

#include <string>
#include <vector>

#include "machine_layout.h"
#include "machine_names.h"
#include "sim/java_banners.h"

namespace ravel::installers {

using fixtures::Entry;
using fixtures::Java;
using fixtures::Join;
using fixtures::Launcher;
using fixtures::MachineLayout;

inline const std::string kProgramFiles = "C:\\Program Files";
inline const std::string kProgramFilesX86 = "C:\\Program Files (x86)";
// The launcher folders that branded installers put first on PATH: the newer one, and the one of
// older Java 8 runtimes.
inline const std::string kJavapath = kProgramFiles + "\\Common Files\\Oracle\\Java\\javapath";
inline const std::string kJavapathX86 = kProgramFilesX86 + "\\Common Files\\Oracle\\Java\\javapath";
inline const std::string kOldJavapath = "C:\\ProgramData\\Oracle\\Java\\javapath";

inline Entry CurrentVersion(RegistryView view, const std::string& key, const std::string& version) {
  return Entry{view, key, "CurrentVersion", version};
}

// A branded JDK 11 or later: C:\Program Files\Java\jdk-<version>, a subkey of the kit key with
// its home, nothing on PATH. The launcher folder and CurrentVersion, which name the newest kit
// installed, are BrandedLaunchers' and CurrentVersion's.
inline MachineLayout BrandedJdk(const std::string& version, const std::string& banner) {
  const std::string home = kProgramFiles + "\\Java\\jdk-" + version;
  return MachineLayout{.javas = {Java{.home = home, .banner = banner, .compiler = true}},
                       .registry = fixtures::Version(k64, kJavaSoftKitKey, version, home)};
}

// The launcher folder first on PATH, running the newest installation's java.exe.
inline MachineLayout Launchers(const std::string& folder, const std::string& banner) {
  return MachineLayout{.launchers = {Launcher{folder, banner}}};
}

// A branded Java 8 of update u, 64-bit or 32-bit, in <folder>1.8.0_<u> under Program Files\Java:
// the key's CurrentVersion 1.8 and its subkeys 1.8 and 1.8.0_<u>.
inline MachineLayout BrandedJava8(int update, RegistryView view, const std::string& folder,
                                  const std::string& key, bool compiler) {
  const std::string u = std::to_string(update);
  const std::string home =
      (view == k64 ? kProgramFiles : kProgramFilesX86) + "\\Java\\" + folder + "1.8.0_" + u;
  const std::string banner =
      banners::Java8Branded(update, view == k64 ? banners::Vm::Server64 : banners::Vm::Client32);
  return MachineLayout{.javas = {Java{home, banner, compiler}},
                       .registry = Join(Join({CurrentVersion(view, key, "1.8")},
                                             fixtures::Version(view, key, "1.8", home)),
                                        fixtures::Version(view, key, "1.8.0_" + u, home))};
}

// The runtime: jre1.8.0_<u>, under the runtime key of Java 8.
inline MachineLayout BrandedJre8(int update, RegistryView view = k64) {
  return BrandedJava8(update, view, "jre", "SOFTWARE\\JavaSoft\\Java Runtime Environment", false);
}

// The kit: jdk1.8.0_<u>, under the development-kit key.
inline MachineLayout BrandedJdk8(int update, RegistryView view = k64) {
  return BrandedJava8(update, view, "jdk", kDevelopmentKitKey, true);
}

// What an open-build MSI can do beside installing its folder.
struct MsiFeatures {
  bool path = true;       // <home>\bin first on PATH (on by default)
  bool javaHome = false;  // machine JAVA_HOME = the folder, with the trailing backslash
  bool javaSoft = false;  // the JavaSoft keys, with JavaHome ending in a backslash
  bool runtime = false;   // a runtime-only package (no compiler), registered as a runtime
};

// An open-build MSI of a vendor's folder, e.g. "Eclipse Adoptium\jdk-11.0.17.8-hotspot":
// the folder, its features, and under the JavaSoft feature CurrentVersion = the major version
// and subkeys for the major and the full version.
inline MachineLayout OpenMsi(const std::string& folder, const std::string& banner,
                             const std::string& major, const std::string& fullVersion,
                             MsiFeatures features = {}) {
  const std::string home = kProgramFiles + "\\" + folder;
  const std::string property = home + "\\";  // an MSI folder property ends with a backslash
  MachineLayout layout{.javas = {Java{home, banner, !features.runtime, false, features.path}}};
  if (features.javaHome) layout.javaHome = property;
  if (features.javaSoft) {
    const bool eight = major == "8";
    const std::string key =
        features.runtime ? (eight ? "SOFTWARE\\JavaSoft\\Java Runtime Environment" : kRuntimeKey)
                         : (eight ? kDevelopmentKitKey : kJavaSoftKitKey);
    const std::string current = eight ? "1.8" : major;
    layout.registry = Join(
        Join({CurrentVersion(k64, key, current)}, fixtures::Version(k64, key, current, property)),
        fixtures::Version(k64, key, fullVersion, property));
  }
  return layout;
}

}  // namespace ravel::installers
