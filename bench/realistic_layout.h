// The benchmark's realistic machine, laid out alike on the Wine machine and on the simulated one:
// an open Java 11 kit (64-bit) that machine JAVA_HOME names, first on the PATH and registered as
// the current JavaSoft runtime; and a "Java(TM)" Java 8 kit (64-bit, update 281) second on the
// PATH and registered as the current JavaSoft development kit. Both registrations are in the
// 64-bit view; nothing is registered in the 32-bit view, JRE_HOME is not set and no setup key
// exists.
#pragma once

#include <string>
#include <vector>

namespace ravel::e2e {
class WineMachine;
}
namespace ravel::sim {
class SimulatedMachine;
}

namespace ravel::bench {

inline const std::string kRealisticJava11Home =
    "C:\\Program Files\\AdoptOpenJDK\\jdk-11.0.10.9-hotspot";
inline const std::string kRealisticJava8Home = "C:\\Program Files\\Java\\jdk1.8.0_281";

// "<Java 11 home>\bin;<Java 8 home>\bin".
std::string RealisticPathEntries();

// What the machine holds, a line per installation, for the report.
std::vector<std::string> RealisticDescription();

void LayOutRealistic(e2e::WineMachine& machine);
void LayOutRealistic(sim::SimulatedMachine& machine);

}  // namespace ravel::bench
