#include "checks/jdk_registry.h"

#include <string>

#include "checks/observed_read.h"
#include "checks/runtime_home.h"
#include "common/contract.h"
#include "common/file_checks.h"

namespace ravel {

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
  // A directory that is no full path below a drive's root is never run, and never matches.
  if (ClassifyRuntimeHome(runtimes, registered, RuntimeProbe::Java8Runtime, observer) != expected) {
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
    if (ClassifyRuntimeHome(runtimes, directory, RuntimeProbe::Java8Runtime, observer) ==
        expected) {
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
