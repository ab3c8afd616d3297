// Does the machine-wide JRE_HOME or JAVA_HOME name a suitable 64-bit Java 11 installation?
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checks/check_context.h"

namespace ravel {

// What the two variables give the JRE check, by the numbers installers have always seen.
enum class EnvironmentRuntime : std::int32_t {
  None = 0,
  // JRE_HOME names an open 64-bit runtime that is not JAVA_HOME's own jre folder.
  JreHomeOpenRuntime = 1,
  // JAVA_HOME names a 64-bit development kit and JRE_HOME offers nothing better.
  JavaHomeKit = 2,
  // JRE_HOME names a branded 64-bit runtime, or an open one that is JAVA_HOME's jre folder.
  JreHomeRuntime = 3,
};

// True when JRE_HOME's runtime is the 64-bit answer; JAVA_HOME's kit only keeps JRE_HOME out,
// since no location is ever taken from JAVA_HOME.
inline bool TakesJreHome(EnvironmentRuntime found) {
  return found == EnvironmentRuntime::JreHomeOpenRuntime ||
         found == EnvironmentRuntime::JreHomeRuntime;
}

// A machine-wide environment variable as the registry copy of the machine environment stores it
// (nothing expanded, trimmed or case-folded); "" when it is not set or cannot be read.
std::string ReadEnvironmentValue(Machine& machine, const char* name);

// JRE_HOME and JAVA_HOME, as the registry copy of the machine environment stores them.
struct EnvironmentHomes {
  std::string jreHome;
  std::string javaHome;

  // The java.exe of each that is probed, JRE_HOME's first.
  std::vector<std::string> JavaExes() const;
};

EnvironmentHomes ReadEnvironmentHomes(Machine& machine);

// Probes each of the two homes that is set, and decides. JRE_HOME counts only without a compiler
// beside it, JAVA_HOME only with one; 32-bit builds never count.
EnvironmentRuntime FindEnvironmentRuntime(CheckContext& check, const EnvironmentHomes& homes);

}  // namespace ravel
