// Small machines for the JRE check's tests, stated as data: Java installations with the banner
// their java.exe prints, the machine-wide JRE_HOME and JAVA_HOME, JavaSoft registry entries, and
// which installations stand on the search path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/types.h"
#include "machine_names.h"
#include "sim/simulated_machine.h"

namespace ravel::jre_fixtures {

// One Java installation at home: <home>\bin\java.exe printing the banner.
struct Java {
  std::string home;
  std::string banner;
  bool compiler = false;       // <home>\bin\javac.exe
  bool nestedRuntime = false;  // <home>\jre\bin\java.exe (a copy of the same runtime)
  bool onPath = false;         // <home>\bin stands on PATH, in the order of the list
};

// A "CurrentVersion" or "JavaHome" (or any) string value under HKLM in one view.
struct Entry {
  RegistryView view;
  std::string key;
  std::string name;
  std::string text;
};

// The JavaSoft registration of one current version: "CurrentVersion" under the key and the
// version's "JavaHome" (left out when home is nullopt).
inline std::vector<Entry> Registered(RegistryView view, const std::string& key,
                                     const std::string& version,
                                     const std::optional<std::string>& home) {
  std::vector<Entry> entries{{view, key, "CurrentVersion", version}};
  if (home) entries.push_back({view, key + "\\" + version, "JavaHome", *home});
  return entries;
}

// Several registrations, in order.
inline std::vector<Entry> Join(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct MachineLayout {
  std::optional<std::string> jreHome;
  std::optional<std::string> javaHome;
  std::vector<Java> javas;
  std::vector<Entry> registry;
};

inline void Build(sim::SimulatedMachine& machine, const MachineLayout& layout) {
  std::string path;
  for (const Java& java : layout.javas) {
    machine.AddRuntime(java.home + "\\bin\\java.exe", sim::Runtime{java.banner});
    if (java.compiler) machine.AddFile(java.home + "\\bin\\javac.exe", "MZ");
    if (java.nestedRuntime) {
      machine.AddRuntime(java.home + "\\jre\\bin\\java.exe", sim::Runtime{java.banner});
    }
    if (java.onPath) path += java.home + "\\bin;";
  }
  machine.SetEnvironment("PATH", path + "C:\\Windows\\system32;C:\\Windows");
  if (layout.jreHome) {
    machine.SetString(RegRoot::LocalMachine, RegistryView::View64, kEnvironmentKey, "JRE_HOME",
                      *layout.jreHome);
  }
  if (layout.javaHome) {
    machine.SetString(RegRoot::LocalMachine, RegistryView::View64, kEnvironmentKey, "JAVA_HOME",
                      *layout.javaHome);
  }
  for (const Entry& entry : layout.registry) {
    machine.SetString(RegRoot::LocalMachine, entry.view, entry.key, entry.name, entry.text);
  }
}

// The command lines of the children, by kind. A runtime is started once, for all of its probes.
inline std::string RuntimeCommand(const std::string& javaExe) {
  return "\"" + javaExe + "\" -version";
}
inline const std::string kListingCommand = "where java";
// What every runtime's command line ends with.
inline const std::string kVersionArgument = "\" -version";

inline int CountContaining(const std::vector<std::string>& lines, const std::string& fragment) {
  int count = 0;
  for (const std::string& line : lines) count += line.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace ravel::jre_fixtures
