// What real runtimes print for "-version" on standard error, the one source of banners for the
// tests and the benchmarks. Line feeds are written as CR LF into the capture file by the simulated
// runtime.
#pragma once

#include <string>

namespace ravel::banners {

// The virtual machine a banner's last line names: the 64-bit server VM, or a 32-bit client or
// server VM.
enum class Vm { Server64, Client32, Server32 };

inline std::string VmName(const std::string& vendor, Vm vm) {
  switch (vm) {
    case Vm::Server64:
      return vendor + " 64-Bit Server VM";
    case Vm::Client32:
      return vendor + " Client VM";
    case Vm::Server32:
      return vendor + " Server VM";
  }
  return vendor;
}

// "11.0.10" of the build text "11.0.10+9".
inline std::string VersionOfBuild(const std::string& build) {
  return build.substr(0, build.find('+'));
}

// --- Builders, one per family, for a release of any update, build or bitness ---

// Java 8, branded: update 281 prints build "1.8.0_281-b09" and VM build "25.281-b09".
inline std::string Java8Branded(int update, Vm vm = Vm::Server64, const std::string& build = "b09",
                                const std::string& mode = "mixed mode") {
  const std::string u = std::to_string(update);
  std::string banner = "java version \"1.8.0_" + u + "\"\n";
  banner += "Java(TM) SE Runtime Environment (build 1.8.0_" + u + "-" + build + ")\n";
  banner += VmName("Java HotSpot(TM)", vm) + " (build 25." + u + "-" + build + ", " + mode + ")\n";
  return banner;
}

// Java 8, AdoptOpenJDK builds: the vendor in parentheses on lines 2 and 3.
inline std::string Java8Adopt(int update, Vm vm = Vm::Server64, const std::string& build = "b08") {
  const std::string u = std::to_string(update);
  std::string banner = "openjdk version \"1.8.0_" + u + "\"\n";
  banner += "OpenJDK Runtime Environment (AdoptOpenJDK)(build 1.8.0_" + u + "-" + build + ")\n";
  banner +=
      VmName("OpenJDK", vm) + " (AdoptOpenJDK)(build 25." + u + "-" + build + ", mixed mode)\n";
  return banner;
}

// Java 11 and later, branded, build text like "11.0.2+9-LTS".
inline std::string Java11Branded(const std::string& build, Vm vm = Vm::Server64,
                                 const std::string& date = "2019-01-15") {
  std::string banner = "java version \"" + VersionOfBuild(build) + "\" " + date + " LTS\n";
  banner += "Java(TM) SE Runtime Environment 18.9 (build " + build + ")\n";
  banner += VmName("Java HotSpot(TM)", vm) + " 18.9 (build " + build + ", mixed mode)\n";
  return banner;
}

// Java 11 and later, AdoptOpenJDK builds with the HotSpot VM, build text like "11.0.10+9". Line 1
// shows the version of the build unless another is given; the probes never read it.
inline std::string Java11Adopt(const std::string& build, Vm vm = Vm::Server64,
                               const std::string& date = "2021-01-19",
                               const std::string& version = "") {
  const std::string shown = version.empty() ? VersionOfBuild(build) : version;
  std::string banner = "openjdk version \"" + shown + "\" " + date + "\n";
  banner += "OpenJDK Runtime Environment AdoptOpenJDK (build " + build + ")\n";
  banner += VmName("OpenJDK", vm) + " AdoptOpenJDK (build " + build + ", mixed mode)\n";
  return banner;
}

// Java 11 and later, an open build whose vendor names itself on lines 2 and 3 ahead of the build,
// e.g. "Temurin-11.0.17+8" with build "11.0.17+8".
inline std::string Java11OpenOf(const std::string& vendor, const std::string& build,
                                Vm vm = Vm::Server64) {
  std::string banner = "openjdk version \"" + VersionOfBuild(build) + "\" 2022-10-18\n";
  banner += "OpenJDK Runtime Environment " + vendor + " (build " + build + ")\n";
  banner += VmName("OpenJDK", vm) + " " + vendor + " (build " + build + ", mixed mode)\n";
  return banner;
}

// Java 8, an open build of another vendor than AdoptOpenJDK, e.g. "Corretto-8.352.08.1".
inline std::string Java8OpenOf(const std::string& vendor, int update, Vm vm = Vm::Server64) {
  const std::string u = std::to_string(update);
  std::string banner = "openjdk version \"1.8.0_" + u + "\"\n";
  banner += "OpenJDK Runtime Environment " + vendor + " (build 1.8.0_" + u + "-b08)\n";
  banner += VmName("OpenJDK", vm) + " " + vendor + " (build 25." + u + "-b08, mixed mode)\n";
  return banner;
}

// AdoptOpenJDK 11.0.10 with the OpenJ9 VM, built for 64-bit or 32-bit Windows.
inline std::string Java11OpenJ9(int bits = 64) {
  const std::string platform = bits == 64 ? "amd64-64-Bit" : "x86-32";
  std::string banner = "openjdk version \"11.0.10\" 2021-01-19\n";
  banner += "OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.10+9)\n";
  banner += "Eclipse OpenJ9 VM AdoptOpenJDK (build openj9-0.24.0, JRE 11 Windows 10 " + platform +
            " Compressed References 20210120_899 (JIT enabled, AOT enabled)\n";
  banner += "OpenJ9   - 345e1b09e\n";
  banner += "OMR      - 741e94ea8\n";
  banner += "JCL      - 0a86953833 based on jdk-11.0.10+9)\n";
  return banner;
}

// --- Java 8 and older ---
inline const std::string kBranded8u281x64 = Java8Branded(281);
inline const std::string kBranded8u281x86 =
    Java8Branded(281, Vm::Client32, "b09", "mixed mode, sharing");
inline const std::string kBranded8u181x64 = Java8Branded(181, Vm::Server64, "b13");
inline const std::string kBranded8u171x64 = Java8Branded(171, Vm::Server64, "b11");
// The first release, without an update number.
inline const std::string kBranded8Ga =
    "java version \"1.8.0\"\n"
    "Java(TM) SE Runtime Environment (build 1.8.0-b132)\n"
    "Java HotSpot(TM) 64-Bit Server VM (build 25.0-b70, mixed mode)\n";
inline const std::string kBranded7u80 =
    "java version \"1.7.0_80\"\n"
    "Java(TM) SE Runtime Environment (build 1.7.0_80-b15)\n"
    "Java HotSpot(TM) 64-Bit Server VM (build 24.80-b11, mixed mode)\n";
inline const std::string kAdopt8u282x64 = Java8Adopt(282);
inline const std::string kAdopt8u282x86 = Java8Adopt(282, Vm::Client32);
inline const std::string kAdopt8u172x64 = Java8Adopt(172, Vm::Server64, "b11");
inline const std::string kTemurin8u302x64 =
    "openjdk version \"1.8.0_302\"\n"
    "OpenJDK Runtime Environment (Temurin)(build 1.8.0_302-b08)\n"
    "OpenJDK 64-Bit Server VM (Temurin)(build 25.302-b08, mixed mode)\n";
// An OpenJDK 8 build that names no vendor.
inline const std::string kOpenJdk8u282x64 =
    "openjdk version \"1.8.0_282\"\n"
    "OpenJDK Runtime Environment (build 1.8.0_282-b08)\n"
    "OpenJDK 64-Bit Server VM (build 25.282-b08, mixed mode)\n";
inline const std::string kOpenJ98u282x64 =
    "openjdk version \"1.8.0_282\"\n"
    "OpenJDK Runtime Environment (build 1.8.0_282-b08)\n"
    "Eclipse OpenJ9 VM (build openj9-0.24.0, JRE 1.8.0 Windows 10 amd64-64-Bit Compressed "
    "References 20210120_899 (JIT enabled, AOT enabled)\n"
    "OpenJ9   - 345e1b09e\n"
    "OMR      - 741e94ea8\n"
    "JCL      - ab07c6a8fd based on jdk8u282-b08)\n";

// --- Java 11 and later ---
inline const std::string kBranded11x64 = Java11Branded("11.0.2+9-LTS");
inline const std::string kBranded11x86 = Java11Branded("11.0.2+9-LTS", Vm::Client32);
// The first release: build 11+28, a version number without ".".
inline const std::string kOpenJdk11Ga =
    "openjdk version \"11\" 2018-09-25\n"
    "OpenJDK Runtime Environment 18.9 (build 11+28)\n"
    "OpenJDK 64-Bit Server VM 18.9 (build 11+28, mixed mode)\n";
inline const std::string kAdopt11x64 = Java11Adopt("11.0.10+9");
inline const std::string kAdopt11x86 = Java11Adopt("11.0.10+9", Vm::Server32);
inline const std::string kAdopt11OpenJ9 = Java11OpenJ9(64);
// A version number of four parts.
inline const std::string kAdopt11091x64 = Java11Adopt("11.0.9.1+1", Vm::Server64, "2020-11-04");
inline const std::string kZulu11x64 =
    "openjdk version \"11.0.10\" 2021-01-19 LTS\n"
    "OpenJDK Runtime Environment Zulu11.45+27-CA (build 11.0.10+9-LTS)\n"
    "OpenJDK 64-Bit Server VM Zulu11.45+27-CA (build 11.0.10+9-LTS, mixed mode)\n";
inline const std::string kBranded17x64 =
    "java version \"17.0.1\" 2021-10-19 LTS\n"
    "Java(TM) SE Runtime Environment (build 17.0.1+12-LTS-39)\n"
    "Java HotSpot(TM) 64-Bit Server VM (build 17.0.1+12-LTS-39, mixed mode, sharing)\n";
inline const std::string kOpenJdk17x64 =
    "openjdk version \"17.0.1\" 2021-10-19\n"
    "OpenJDK Runtime Environment (build 17.0.1+12-39)\n"
    "OpenJDK 64-Bit Server VM (build 17.0.1+12-39, mixed mode, sharing)\n";

// --- Notices printed ahead of the banner when an options variable is set ---
inline const std::string kToolOptionsNotice =
    "Picked up JAVA_TOOL_OPTIONS: -Dfile.encoding=UTF-8\n";
inline const std::string kJavaOptionsNotice = "Picked up _JAVA_OPTIONS: -Xmx1024m\n";
inline const std::string kJdkOptionsNote =
    "NOTE: Picked up JDK_JAVA_OPTIONS: --add-opens=java.base/java.lang=ALL-UNNAMED\n";

// An agent with a long option list: more than 510 bytes, so three pieces of at most 255.
inline std::string LongToolOptionsNotice() {
  std::string notice =
      "Picked up JAVA_TOOL_OPTIONS: -javaagent:C:\\Program Files\\Monitoring\\agent.jar=";
  for (int i = 0; notice.size() < 600; ++i) {
    notice += "include=com.example.service" + std::to_string(i) + ".*;";
  }
  return notice + "\n";
}

// Exactly 255 bytes before its line feed, so that the line feed arrives as a piece of its own.
inline std::string NoticeFillingOnePiece() {
  std::string notice = "Picked up _JAVA_OPTIONS: -Djava.io.tmpdir=C:\\";
  notice += std::string(255 - notice.size(), 't');
  return notice + "\n";
}

// A warning line of 300 bytes ahead of the banner: it is no notice, so it counts as two lines.
inline std::string LongWarningLine() {
  std::string warning =
      "OpenJDK 64-Bit Server VM warning: Ignoring option --illegal-access; support was removed "
      "in 17.0 (from -Xbootclasspath/a:";
  warning += std::string(300 - warning.size(), 'b');
  return warning + "\n";
}

// The first lines of a banner.
inline std::string FirstLines(const std::string& banner, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = banner.find('\n', end) + 1;
  return banner.substr(0, end);
}

// The banner without its first lines.
inline std::string LinesAfter(const std::string& banner, int count) {
  return banner.substr(FirstLines(banner, count).size());
}

}  // namespace ravel::banners
