// The Java 11 runtimes that the JavaSoft keys of one registry view register, judged by running
// them before any of them is recorded.
#pragma once

#include <optional>
#include <string>

#include "checks/check_context.h"
#include "checks/registration.h"
#include "common/types.h"

namespace ravel {

// True when home\bin\java.exe is a Java 11 runtime of an accepted family and of the view's
// bitness. An empty, root or relative home is not, without anything being run.
bool IsRuntimeOfView(CheckContext& check, RegistryView view, const std::string& home);

// When the current version's home does not serve: the newest home, by the version comparison
// the listing uses (the first registered wins a tie), among the other versions registered under
// the runtime key and the kit key of the view that are Java 11 runtimes of its bitness. judged
// is the current registration, which is not weighed again. nullopt when none serves.
std::optional<std::string> NewestRegisteredRuntime(CheckContext& check, RegistryView view,
                                                   const std::optional<RegisteredVersion>& judged);

// For a bitness that neither the environment nor the listing settled: the home that the view's
// JavaSoft keys register for their current version when it is a Java 11 runtime of the view's
// bitness, else the newest other registered version that is one, as the registry holds it;
// nullopt when no registered home serves.
std::optional<std::string> FindRegisteredRuntime(CheckContext& check, RegistryView view);

}  // namespace ravel
