#include "checks/java_home.h"

#include "checks/runtime_home.h"

namespace ravel {

void UpdateJavaHome(Machine& machine, const std::string& directory) {
  // HasJavaCompiler is false for an empty directory: "\bin\javac.exe" on whatever drive is
  // current says nothing about a kit.
  if (HasJavaCompiler(machine, directory)) {
    machine.SetJavaHome(directory);
  } else {
    machine.RemoveJavaHome();
  }
}

}  // namespace ravel
