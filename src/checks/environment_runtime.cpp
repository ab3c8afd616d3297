/*
 * Reads JRE_HOME and JAVA_HOME from the 32-bit registry view of the machine environment and
 * decides which, if either, gives the JRE check its 64-bit runtime. ReadEnvironmentHomes fills
 * EnvironmentHomes, whose JavaExes lets a caller start the probes early. FindEnvironmentRuntime
 * then classifies both homes, demotes a home whose compiler presence contradicts its variable, and
 * picks by a fixed preference. Settle writes the single trail decision for each result.
 */
#include "checks/environment_runtime.h"

#include <string>
#include <string_view>

#include "checks/runtime_home.h"
#include "common/contract.h"

namespace ravel {
namespace {

// Logs Accepted, with the candidate as location, only when the result puts JRE_HOME in use; a
// JAVA_HOME kit is returned but logged as PassedOver.
EnvironmentRuntime Settle(CheckContext& check, EnvironmentRuntime found, Reason reason,
                          std::string_view candidate) {
  const bool taken = TakesJreHome(found);
  check.trail.Decided({taken ? Outcome::Accepted : Outcome::PassedOver, reason, Bitness::Bits64,
                       candidate, taken ? candidate : std::string_view()});
  return found;
}

}  // namespace

std::string ReadEnvironmentValue(Machine& machine, const char* name) {
  // An unset or unreadable value becomes an empty string.
  return machine.ReadMachineString(RegistryView::View32, contract::kSystemEnvironmentKey, name)
      .value_or("");
}

EnvironmentHomes ReadEnvironmentHomes(Machine& machine) {
  std::string jreHome = ReadEnvironmentValue(machine, contract::kJreHomeValue);
  return EnvironmentHomes{std::move(jreHome),
                          ReadEnvironmentValue(machine, contract::kJavaHomeValue)};
}

std::vector<std::string> EnvironmentHomes::JavaExes() const {
  std::vector<std::string> javaExes;
  // JRE_HOME comes first; a home without a probed java.exe is left out, so the vector holds zero
  // to two paths.
  for (const std::string* home : {&jreHome, &javaHome}) {
    if (auto javaExe = ProbedJavaExe(*home)) javaExes.push_back(*javaExe);
  }
  return javaExes;
}

EnvironmentRuntime FindEnvironmentRuntime(CheckContext& check, const EnvironmentHomes& homes) {
  const std::string& jreHome = homes.jreHome;
  const std::string& javaHome = homes.javaHome;
  // Both homes are classified before the compiler test, so a home that is then demoted has still
  // been probed.
  RuntimeKind jreHomeKind = ClassifyRuntimeHome(check, jreHome, RuntimeProbe::Java11Runtime);
  RuntimeKind javaHomeKind = ClassifyRuntimeHome(check, javaHome, RuntimeProbe::Java11Runtime);
  // JRE_HOME is meant to name a bare runtime and JAVA_HOME a kit; a variable that names the
  // other kind of installation is not what its name promises and is disregarded.
  if (HasJavaCompiler(check.machine, jreHome)) {
    jreHomeKind = RuntimeKind::Unsuitable;
    check.trail.Decided(
        {Outcome::PassedOver, Reason::JreHomeHoldsCompiler, Bitness::Bits64, jreHome});
  }
  if (!HasJavaCompiler(check.machine, javaHome)) {
    javaHomeKind = RuntimeKind::Unsuitable;
    // An unset JAVA_HOME is demoted without a trail entry; only a set one lacking javac is logged.
    if (!javaHome.empty()) {
      check.trail.Decided(
          {Outcome::PassedOver, Reason::JavaHomeLacksCompiler, Bitness::Bits64, javaHome});
    }
  }

  // Preference order is branded JRE_HOME, branded JAVA_HOME, open JRE_HOME, open JAVA_HOME; an
  // open JRE_HOME with a branded JAVA_HOME kit therefore yields JavaHomeKit.
  if (jreHomeKind == RuntimeKind::Branded64) {
    return Settle(check, EnvironmentRuntime::JreHomeRuntime, Reason::JreHomeBrandedRuntime,
                  jreHome);
  }
  if (javaHomeKind == RuntimeKind::Branded64) {
    return Settle(check, EnvironmentRuntime::JavaHomeKit, Reason::JavaHomeBrandedKit, javaHome);
  }
  // The comparison is plain string equality, with no case folding or separator trimming.
  if (jreHomeKind == RuntimeKind::OpenBuild64) {
    // The kit's own runtime folder, spelled exactly so, is the runtime the kit installed.
    return jreHome == javaHome + contract::kNestedRuntimeSuffix
               ? Settle(check, EnvironmentRuntime::JreHomeRuntime, Reason::JreHomeIsJavaHomeRuntime,
                        jreHome)
               : Settle(check, EnvironmentRuntime::JreHomeOpenRuntime, Reason::JreHomeOpenRuntime,
                        jreHome);
  }
  if (javaHomeKind == RuntimeKind::OpenBuild64) {
    return Settle(check, EnvironmentRuntime::JavaHomeKit, Reason::JavaHomeOpenKit, javaHome);
  }
  // Nothing serves, so the trail gets PassedOver with an empty candidate.
  return Settle(check, EnvironmentRuntime::None, Reason::NoEnvironmentRuntime, "");
}

}  // namespace ravel
