#include "checks/jre_search.h"

#include "checks/environment_runtime.h"
#include "checks/listing_line.h"
#include "checks/registered_java_home.h"
#include "checks/registered_runtime.h"
#include "checks/runtime_home.h"
#include "common/contract.h"
#include "probes/version_string_probe.h"
#include "system/capture.h"
#include "system/registry_reader.h"

namespace ravel {
namespace {

using namespace std::string_view_literals;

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
  ReadMachineString(check.os, RegistryView::View32, contract::kSystemEnvironmentKey,
                    contract::kJreHomeValue, state.location64);
  const std::string home = TextOf(state.location64);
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
        {.reason = candidate == best ? "same-version-as-best"sv : "older-than-best"sv,
         .bitness = BitnessOf(kind),
         .candidate = javaExe,
         .location = TextViewOf(location),
         .comparedWith = best});
    return;
  }
  const TextBuffer previous = location;
  StoreText(location, ListedRuntimeHome(check.os, javaExe));
  check.trail.Decided(
      {.outcome = previous[0] == '\0' ? Outcome::Accepted : Outcome::ReplacedLocation,
       .reason = "newer-than-best",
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
    check.trail.Decided({Outcome::PassedOver, "bitness-already-settled", BitnessOf(kind), javaExe});
    return;
  }
  bool& brandedFound = Is64Bit(kind) ? state.brandedFound64 : state.brandedFound32;
  const RegistryView view = Is64Bit(kind) ? RegistryView::View64 : RegistryView::View32;
  TextBuffer registered{};
  const std::optional<RegisteredVersion> current =
      ReadRegisteredJavaHome(check.os, view, registered);
  if (!current) {
    brandedFound = true;
    WeighAgainstBest(check, state, kind, javaExe);
    return;
  }
  std::optional<std::string> home = TextOf(registered);
  const bool currentServes = IsRuntimeOfView(check, view, *home);
  if (!currentServes) {
    check.trail.Decided(
        {Outcome::PassedOver, "registered-home-not-of-bitness", BitnessOf(kind), *home});
    home = NewestRegisteredRuntime(check, view, current);
  }
  if (!home) {
    check.trail.Decided(
        {Outcome::PassedOver, "no-registered-runtime-of-bitness", BitnessOf(kind), javaExe});
    return;
  }
  brandedFound = true;
  StoreText(LocationOf(state, kind), *home);
  check.trail.Decided({Outcome::DeferredToRegisteredHome,
                       currentServes ? "registered-home-decides"sv : "registered-version-decides"sv,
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
      check.trail.Decided({Outcome::PassedOver, "not-accepted-java-11", Bitness::None, javaExe});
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
  const EnvironmentRuntime environment = FindEnvironmentRuntime(check);
  CapturedOutput listing = CaptureJavaListing(check.os);
  JreSearchState state;
  if (TakesJreHome(environment)) TakeEnvironmentRuntime(check, state);
  std::string javaExe;
  while (NextListedPath(check, listing, javaExe)) HandleListedRuntime(check, state, javaExe);
  return state;
}

}  // namespace ravel
