// Small machines stated as data, for the tests of both checks and of the explain tool: Java
// installations with the banner their java.exe prints, the machine-wide JRE_HOME and JAVA_HOME,
// registry entries, which installations stand on the search path, and further files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/types.h"
#include "machine_names.h"
#include "sim/simulated_machine.h"

namespace ravel::fixtures {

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
  std::vector<std::string> files = {};  // further files, e.g. a compiler where no kit lies
  // On PATH after the bin folders of the installations on it, spelled as given.
  std::vector<std::string> pathEntries = {};
  // What PATH ends with.
  std::string systemPath = "C:\\Windows\\system32;C:\\Windows";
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
  for (const std::string& file : layout.files) machine.AddFile(file, "MZ");
  for (const std::string& entry : layout.pathEntries) path += entry + ";";
  machine.SetEnvironment("PATH", path + layout.systemPath);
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

}  // namespace ravel::fixtures
