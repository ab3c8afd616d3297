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

// A runtime alone (no compiler) whose bin stands on PATH.
inline Java Listed(const std::string& home, const std::string& banner) {
  return Java{.home = home, .banner = banner, .onPath = true};
}

// A java.exe that stands in no Java home of its own: a launcher folder's link to the newest
// runtime, or an old copy in the system directory. It prints the banner of what it runs.
struct Launcher {
  std::string folder;
  std::string banner;
  bool onPath = true;  // the folder stands on PATH ahead of every installation's bin
};

// A "CurrentVersion" or "JavaHome" (or any) string value under HKLM in one view.
struct Entry {
  RegistryView view;
  std::string key;
  std::string name;
  std::string text;
};

// One registered version: the version's subkey with its "JavaHome", and no "CurrentVersion".
inline std::vector<Entry> Version(RegistryView view, const std::string& key,
                                  const std::string& version, const std::string& home) {
  return {{view, key + "\\" + version, "JavaHome", home}};
}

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
  std::vector<Launcher> launchers = {};
};

// The layouts one after another, as installers leave a machine one after another: lists are
// joined (a later launcher comes first on PATH, as an installer puts its folder in front), and
// a later JRE_HOME or JAVA_HOME replaces an earlier one.
inline MachineLayout Installed(const std::vector<MachineLayout>& layouts) {
  MachineLayout machine;
  for (const MachineLayout& layout : layouts) {
    if (layout.jreHome) machine.jreHome = layout.jreHome;
    if (layout.javaHome) machine.javaHome = layout.javaHome;
    machine.javas.insert(machine.javas.end(), layout.javas.begin(), layout.javas.end());
    machine.registry.insert(machine.registry.end(), layout.registry.begin(), layout.registry.end());
    machine.files.insert(machine.files.end(), layout.files.begin(), layout.files.end());
    machine.pathEntries.insert(machine.pathEntries.end(), layout.pathEntries.begin(),
                               layout.pathEntries.end());
    machine.launchers.insert(machine.launchers.begin(), layout.launchers.begin(),
                             layout.launchers.end());
  }
  return machine;
}

inline void Build(sim::SimulatedMachine& machine, const MachineLayout& layout) {
  std::string path;
  for (const Launcher& launcher : layout.launchers) {
    machine.AddRuntime(launcher.folder + "\\java.exe", sim::Runtime{launcher.banner});
    if (launcher.onPath) path += launcher.folder + ";";
  }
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
