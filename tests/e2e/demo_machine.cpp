/*
 * Builds a fixed Wine machine that holds several Java installs for the end-to-end tests. It adds
 * stub runtimes and kits with their version banners, puts most of them on a PATH prefix, registers
 * one kit and one runtime in the JavaSoft keys of different registry views, and sets an expandable
 * machine-wide JAVA_HOME. It returns the install folders and a readable description, so tests can
 * build expected paths and report lines from them.
 */
#include "demo_machine.h"

#include "machine_names.h"
#include "sim/java_banners.h"

namespace ravel::e2e {
DemoMachine LayOutDemoMachine(WineMachine& machine) {
  DemoMachine demo;
  demo.branded8 = "C:\\Program Files\\Java\\jre1.8.0_281";
  demo.brandedKit8 = "C:\\Program Files\\Java\\jdk1.8.0_281";
  demo.adopt8 = "C:\\Program Files\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot";
  demo.open11 = "C:\\Program Files\\AdoptOpenJDK\\jre-11.0.10.9-hotspot";
  demo.branded11x86 = "C:\\Program Files (x86)\\Java\\jre-11.0.2";
  demo.openJ9 = "C:\\Program Files\\AdoptOpenJDK\\jre-11.0.10.9-openj9";
  demo.java17 = "C:\\Program Files\\Java\\jdk-17.0.1";
  // Kept unexpanded: it is stored at the end as REG_EXPAND_SZ, which is the kind the java check
  // rewrites as a plain string.
  demo.oldJavaHome = "%ProgramFiles%\\Java\\jdk1.7.0_80";

  // AddRuntime takes the java.exe path, while AddKit takes the kit's home folder.
  machine.AddRuntime(demo.branded8 + "\\bin\\java.exe", banners::kBranded8u281x64);
  machine.AddKit(demo.brandedKit8, banners::kBranded8u281x64);
  machine.AddKit(demo.adopt8, banners::kAdopt8u282x64);
  machine.AddRuntime(demo.open11 + "\\bin\\java.exe", banners::kAdopt11x64);
  machine.AddRuntime(demo.branded11x86 + "\\bin\\java.exe", banners::kBranded11x86);
  // The OpenJ9 banner up to its VM line, all that the probes read.
  machine.AddRuntime(demo.openJ9 + "\\bin\\java.exe",
                     banners::FirstLines(banners::kAdopt11OpenJ9, 3));
  machine.AddKit(demo.java17, banners::kOpenJdk17x64);
  demo.description.push_back(
      "on PATH: Java 8u281 (Java(TM), 64-bit), AdoptOpenJDK 8u282 kit, open Java 11.0.10");
  demo.description.push_back(
      "         64-bit, an OpenJ9 Java 11 and a Java 17 kit (both to be rejected)");
  // PATH order is branded8, adopt8, openJ9, open11, java17. The 32-bit branded 11 is left off, so
  // it can be reached only through its registry entry.
  machine.SetPathPrefix(demo.branded8 + "\\bin;" + demo.adopt8 + "\\bin;" + demo.openJ9 + "\\bin;" +
                        demo.open11 + "\\bin;" + demo.java17 + "\\bin");

  // CurrentVersion "1.8" names the subkey "\\1.8", whose JavaHome points at the branded kit.
  machine.SetString("HKLM", 64, kDevelopmentKitKey, "CurrentVersion", "1.8");
  machine.SetString("HKLM", 64, kDevelopmentKitKey + "\\1.8", "JavaHome", demo.brandedKit8);
  demo.description.push_back("registered: the Java 8u281 kit under HKLM\\" + kDevelopmentKitKey +
                             " (64-bit view)");
  // Registered in the 32-bit view only. CurrentVersion "11" names the subkey that holds the 32-bit
  // runtime's home.
  machine.SetString("HKLM", 32, kRuntimeKey, "CurrentVersion", "11");
  machine.SetString("HKLM", 32, kRuntimeKey + "\\11", "JavaHome", demo.branded11x86);
  demo.description.push_back("registered: a 32-bit Java(TM) 11.0.2 runtime under HKLM\\" +
                             kRuntimeKey + " (32-bit view), not on PATH");
  machine.SetValue("HKLM", 64, kEnvironmentKey, "JAVA_HOME",
                   RegValue{kRegExpandSz, Bytes(demo.oldJavaHome, true)});
  return demo;
}

}  // namespace ravel::e2e
