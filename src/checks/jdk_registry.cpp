#include "checks/jdk_registry.h"

#include <string>

#include "checks/observed_read.h"
#include "common/contract.h"
#include "common/file_checks.h"
#include "common/path_rules.h"
#include "probes/java8_probe.h"

namespace ravel {
namespace {

// The registered kit's own runtime. Only a full path below a drive's root names a kit: the empty
// text would look up "\bin\java.exe" at the root of the current drive, a relative one in the
// current directory, and any user may put a file there while this program runs elevated. Such a
// directory never matches.
RuntimeKind ProbeKitRuntime(RuntimeOutputs& runtimes, const TextBuffer& directory,
                            CheckObserver& observer) {
  const std::string home = TextOf(directory);
  if (!IsProbeableHome(home)) return RuntimeKind::Unsuitable;
  const std::string javaExe = home + contract::kJavaExeSuffix;
  const RuntimeKind kind = ClassifyJava8Runtime(runtimes.Of(javaExe));
  observer.Classified(RuntimeProbe::Java8Runtime, javaExe, kind);
  return kind;
}

}  // namespace

void ReadRegisteredKit(Os& os, RegistryView view, JdkSearch& search, CheckObserver& observer) {
  if (!ReadObservedString(os, observer, view, contract::kJavaSoftDevelopmentKitKey,
                          contract::kCurrentVersionValue, search.currentVersion)) {
    return;
  }
  const std::string versionKey = std::string(contract::kJavaSoftDevelopmentKitKey) +
                                 contract::kRegistryPathSeparator + TextOf(search.currentVersion);
  ReadObservedString(os, observer, view, versionKey, contract::kJavaHomeRegistryValue,
                     search.jdkDirectory);
}

void RegistryCrossCheck(Os& os, RuntimeOutputs& runtimes, RegistryView view, RuntimeKind expected,
                        JdkSearch& search, CheckObserver& observer) {
  search.verdict = contract::kFound;
  ReadRegisteredKit(os, view, search, observer);
  const std::string registered = TextOf(search.jdkDirectory);
  if (ProbeKitRuntime(runtimes, search.jdkDirectory, observer) != expected) {
    search.verdict = contract::kNotFound;
    search.jdkDirectory[0] = '\0';
    observer.Decided(Decision(Outcome::PassedOver, Reason::RegisteredKitDoesNotMatch,
                              BitnessOf(view), registered));
    return;
  }
  observer.Decided(Decision(Outcome::Accepted, Reason::RegisteredKitMatches, BitnessOf(view),
                            registered, registered));
}

void RegistryFallbackPass(Os& os, RuntimeOutputs& runtimes, RegistryView view, RuntimeKind expected,
                          JdkSearch& search, CheckObserver& observer) {
  ReadRegisteredKit(os, view, search, observer);
  const std::string directory = TextOf(search.jdkDirectory);
  Decision decision(Outcome::PassedOver, Reason::RegisteredKitLacksCompiler, BitnessOf(view),
                    directory);
  if (directory.empty()) decision.reason = Reason::NoKitRegistered;
  if (HasJavaCompiler(os, directory)) {
    if (ProbeKitRuntime(runtimes, search.jdkDirectory, observer) == expected) {
      search.verdict = contract::kFound;
      decision.outcome = Outcome::Accepted;
      decision.reason = Reason::RegisteredKitAccepted;
      decision.location = directory;
    } else {
      decision.reason = Reason::RegisteredKitWrongKind;
    }
  }
  observer.Decided(decision);
}

}  // namespace ravel
