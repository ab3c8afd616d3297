/*
 * Turns a Java home or a listed java.exe into probe results and recorded directories. Each probe
 * reads the runtime's output through check.runtimes, so repeated probes of one runtime share one
 * start, and notes its result on check.trail before returning. ClassifyRuntimeHome turns away
 * homes that IsProbeableHome rejects before anything runs.
 */
#include "checks/runtime_home.h"

#include "common/contract.h"
#include "common/path_rules.h"
#include "common/text.h"
#include "probes/java11_probe.h"
#include "probes/java8_probe.h"
#include "probes/update_level_probe.h"
#include "probes/version_string_probe.h"

namespace ravel {

bool HasJavaCompiler(Machine& machine, const std::string& directory) {
  if (directory.empty()) return false;
  return machine.FileExists(directory + contract::kJavacSuffix);
}

RuntimeKind ClassifyRuntime(CheckContext& check, const std::string& javaExe, RuntimeProbe probe) {
  // Of starts the runtime only on the first request for its identity; later probes read the kept
  // output.
  const VersionOutput output = check.runtimes.Of(javaExe);
  const RuntimeKind kind = probe == RuntimeProbe::Java11Runtime ? ClassifyJava11Runtime(output)
                                                                : ClassifyJava8Runtime(output);
  check.trail.Probed(probe, javaExe, kind);
  return kind;
}

std::string VersionTextOf(CheckContext& check, const std::string& javaExe) {
  std::string version = ReadVersionString(check.runtimes.Of(javaExe));
  check.trail.VersionRead(javaExe, version);
  return version;
}

std::int32_t UpdateLevelOf(CheckContext& check, const std::string& javaExe) {
  const std::int32_t level = ReadUpdateLevel(check.runtimes.Of(javaExe));
  check.trail.UpdateLevelRead(javaExe, level);
  return level;
}

std::optional<std::string> ProbedJavaExe(const std::string& home) {
  if (!IsProbeableHome(home)) return std::nullopt;
  return home + contract::kJavaExeSuffix;
}

RuntimeKind ClassifyRuntimeHome(CheckContext& check, const std::string& home, RuntimeProbe probe) {
  const std::optional<std::string> javaExe = ProbedJavaExe(home);
  // A refused home never reaches ClassifyRuntime, so no Probed note is made for it.
  if (!javaExe) return RuntimeKind::Unsuitable;
  return ClassifyRuntime(check, *javaExe, probe);
}

std::string ListedHome(const std::string& javaExe) {
  // Drops the suffix's length from the end without checking the text: C:\jdk\bin\java.exe has 19
  // characters, minus 13 leaves C:\jdk.
  return Left(javaExe, static_cast<int>(javaExe.size()) - contract::kJavaExeSuffixLength);
}

std::string ListedRuntimeHome(Machine& machine, const std::string& javaExe) {
  const std::string home = ListedHome(javaExe);
  // Installers look for the runtime of a kit in its jre folder, so a kit that carries one is
  // recorded by that folder.
  if (HasJavaCompiler(machine, home) &&
      machine.FileExists(home + contract::kNestedRuntimeJavaExeSuffix)) {
    return home + contract::kNestedRuntimeSuffix;
  }
  return home;
}

}  // namespace ravel
