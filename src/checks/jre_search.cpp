#include "checks/jre_search.h"

#include "checks/environment_runtime.h"
#include "checks/listed_runtimes.h"
#include "checks/registered_runtime.h"
#include "checks/registration.h"
#include "checks/runtime_home.h"
#include "common/contract.h"
#include "probes/version_string_probe.h"

namespace ravel {
namespace {

bool& VerdictOf(JreSearchState& state, RuntimeKind kind) {
  return Is64Bit(kind) ? state.verdict64 : state.verdict32;
}

TextBuffer& LocationOf(JreSearchState& state, RuntimeKind kind) {
  return Is64Bit(kind) ? state.location64 : state.location32;
}

// JRE_HOME's runtime is taken as the 64-bit answer. Its text is recorded exactly as stored; only
// an open build's version is kept, because only open builds are weighed against it later.
void TakeEnvironmentRuntime(CheckContext& check, JreSearchState& state) {
  state.verdict64 = true;
  const std::string home = ReadEnvironmentValue(check.machine, contract::kJreHomeValue);
  StoreText(state.location64, home);
  if (ClassifyRuntimeHome(check, home, RuntimeProbe::Java11Runtime) == RuntimeKind::OpenBuild64) {
    state.bestOpenBuild64 = VersionTextOf(check, home + contract::kJavaExeSuffix);
  }
}

// Keeps the entry when NewerVersion ranks its version at least as new as the best of its kind
// and the two texts differ. The same text keeps the runtime listed first; so a first entry
// whose version reads exactly "0", the text every kind starts from, is not kept.
void WeighAgainstBest(CheckContext& check, JreSearchState& state, RuntimeKind kind,
                      const std::string& javaExe) {
  std::string& best = state.BestVersionOf(kind);
  TextBuffer& location = LocationOf(state, kind);
  const std::string candidate = VersionTextOf(check, javaExe);
  if (candidate == best || NewerVersion(candidate, best) != candidate) {
    check.trail.Decided(
        {.reason = candidate == best ? Reason::SameVersionAsBest : Reason::OlderThanBest,
         .bitness = BitnessOf(kind),
         .candidate = javaExe,
         .location = TextViewOf(location),
         .comparedWith = best});
    return;
  }
  const TextBuffer previous = location;
  StoreText(location, ListedRuntimeHome(check.machine, javaExe));
  check.trail.Decided(
      {.outcome = previous[0] == '\0' ? Outcome::Accepted : Outcome::ReplacedLocation,
       .reason = Reason::NewerThanBest,
       .bitness = BitnessOf(kind),
       .candidate = javaExe,
       .location = TextViewOf(location),
       .previousLocation = TextViewOf(previous),
       .comparedWith = best});
  best = candidate;
}

// A branded runtime is recorded where its vendor's registry entries say the current version
// lives, once that home has been run and found to be a Java 11 runtime of the entry's bitness;
// failing that, the newest other registered version that is one. A listed javapath link stands
// in no home of its own, so when no registered home serves, the entry gives nothing. Only when
// no current version is registered is the listed runtime itself weighed.
void HandleBranded(CheckContext& check, JreSearchState& state, RuntimeKind kind,
                   const std::string& javaExe) {
  if (VerdictOf(state, kind)) {
    check.trail.Decided(
        {Outcome::PassedOver, Reason::BitnessAlreadySettled, BitnessOf(kind), javaExe});
    return;
  }
  bool& brandedFound = Is64Bit(kind) ? state.brandedFound64 : state.brandedFound32;
  const RegistryView view = Is64Bit(kind) ? RegistryView::View64 : RegistryView::View32;
  const std::optional<RegisteredVersion> current = ReadRegisteredJavaHome(check.machine, view);
  if (!current) {
    brandedFound = true;
    WeighAgainstBest(check, state, kind, javaExe);
    return;
  }
  std::optional<std::string> home = current->home;
  const bool currentServes = IsRuntimeOfView(check, view, *home);
  if (!currentServes) {
    check.trail.Decided(
        {Outcome::PassedOver, Reason::RegisteredHomeNotOfBitness, BitnessOf(kind), *home});
    home = NewestRegisteredRuntime(check, view, current);
  }
  if (!home) {
    check.trail.Decided(
        {Outcome::PassedOver, Reason::NoRegisteredRuntimeOfBitness, BitnessOf(kind), javaExe});
    return;
  }
  brandedFound = true;
  StoreText(LocationOf(state, kind), *home);
  check.trail.Decided(
      {Outcome::DeferredToRegisteredHome,
       currentServes ? Reason::RegisteredHomeDecides : Reason::RegisteredVersionDecides,
       BitnessOf(kind), javaExe, TextViewOf(LocationOf(state, kind))});
}

void HandleListedRuntime(CheckContext& check, JreSearchState& state, const std::string& javaExe) {
  const RuntimeKind kind = ClassifyRuntime(check, javaExe, RuntimeProbe::Java11Runtime);
  switch (kind) {
    case RuntimeKind::OpenBuild64:
    case RuntimeKind::OpenBuild32:
      VerdictOf(state, kind) = true;
      WeighAgainstBest(check, state, kind, javaExe);
      break;
    case RuntimeKind::Branded64:
    case RuntimeKind::Branded32:
      HandleBranded(check, state, kind, javaExe);
      break;
    case RuntimeKind::Unsuitable:
      check.trail.Decided({Outcome::PassedOver, Reason::NotAcceptedJava11, Bitness::None, javaExe});
      break;
  }
}

}  // namespace

std::string& JreSearchState::BestVersionOf(RuntimeKind kind) {
  switch (kind) {
    case RuntimeKind::Branded32:
      return bestBranded32;
    case RuntimeKind::Branded64:
      return bestBranded64;
    case RuntimeKind::OpenBuild32:
      return bestOpenBuild32;
    case RuntimeKind::OpenBuild64:
    case RuntimeKind::Unsuitable:  // never weighed
      break;
  }
  return bestOpenBuild64;
}

JreSearchState SearchJreCandidates(CheckContext& check) {
  const EnvironmentHomes homes = ReadEnvironmentHomes(check.machine);
  // Both homes are run whatever they answer, and the listing is taken whatever they answer: all
  // three start now, side by side.
  check.runtimes.StartAhead(homes.JavaExes());
  check.machine.StartJavaListing();
  const EnvironmentRuntime environment = FindEnvironmentRuntime(check, homes);
  JreSearchState state;
  // The listing is taken before the environment runtime is settled, as it always was.
  const JavaListing listing = check.machine.ListJavaPaths();
  if (TakesJreHome(environment)) TakeEnvironmentRuntime(check, state);
  ForEachListedRuntime(check, listing, [&](const std::string& javaExe) {
    HandleListedRuntime(check, state, javaExe);
  });
  return state;
}

}  // namespace ravel
