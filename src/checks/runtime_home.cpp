#include "checks/runtime_home.h"

#include "common/contract.h"
#include "common/file_checks.h"
#include "common/path_rules.h"
#include "common/text.h"
#include "probes/java11_probe.h"
#include "probes/java8_probe.h"

namespace ravel {

RuntimeKind ClassifyRuntimeHome(RuntimeOutputs& runtimes, const std::string& home,
                                RuntimeProbe probe, CheckObserver& observer) {
  if (!IsProbeableHome(home)) return RuntimeKind::Unsuitable;
  const std::string javaExe = home + contract::kJavaExeSuffix;
  const VersionOutput output = runtimes.Of(javaExe);
  const RuntimeKind kind = probe == RuntimeProbe::Java11Runtime ? ClassifyJava11Runtime(output)
                                                                : ClassifyJava8Runtime(output);
  observer.Classified(probe, javaExe, kind);
  return kind;
}

std::string ListedRuntimeHome(Os& os, const std::string& javaExe) {
  const std::string home =
      Left(javaExe, static_cast<int>(javaExe.size()) - contract::kJavaExeSuffixLength);
  // Installers look for the runtime of a kit in its jre folder, so a kit that carries one is
  // recorded by that folder.
  if (HasJavaCompiler(os, home) && FileExists(os, home + contract::kNestedRuntimeJavaExeSuffix)) {
    return home + contract::kNestedRuntimeSuffix;
  }
  return home;
}

}  // namespace ravel
