// The checks on a simulated machine: each call gives them the machine the product gives them,
// OsMachine on the seam, here over the simulated one.
#pragma once

#include "checks/check_context.h"
#include "checks/java_home.h"
#include "checks/jdk_check.h"
#include "checks/jre_check.h"
#include "checks/runtime_home.h"
#include "checks/trail.h"
#include "sim/simulated_machine.h"
#include "system/os_machine.h"

namespace ravel {

inline void RunJreCheck(sim::SimulatedMachine& simulated, Trail& trail, CheckMode mode) {
  OsMachine machine(simulated);
  RunJreCheck(static_cast<Machine&>(machine), trail, mode);
}

inline void RunJdkCheck(sim::SimulatedMachine& simulated, Trail& trail, CheckMode mode) {
  OsMachine machine(simulated);
  RunJdkCheck(static_cast<Machine&>(machine), trail, mode);
}

inline void UpdateJavaHome(sim::SimulatedMachine& simulated, const std::string& directory) {
  OsMachine machine(simulated);
  UpdateJavaHome(static_cast<Machine&>(machine), directory);
}

inline bool HasJavaCompiler(sim::SimulatedMachine& simulated, const std::string& directory) {
  OsMachine machine(simulated);
  return HasJavaCompiler(static_cast<Machine&>(machine), directory);
}

inline std::string ListedRuntimeHome(sim::SimulatedMachine& simulated, const std::string& javaExe) {
  OsMachine machine(simulated);
  return ListedRuntimeHome(static_cast<Machine&>(machine), javaExe);
}

// What one start of the runtime gave, as the probes number it.
inline VersionOutput RunRuntime(sim::SimulatedMachine& simulated, const std::string& javaExe) {
  return OsMachine(simulated).RunRuntime(javaExe).output;
}

// One step of a check on a simulated machine: the machine and the check's context together.
struct SimulatedCheck {
  SimulatedCheck(sim::SimulatedMachine& simulated, Trail& trail)
      : machine(simulated), check(machine, trail) {}

  OsMachine machine;
  CheckContext check;
};

}  // namespace ravel
