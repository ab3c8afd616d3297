#include "checks/jre_search.h"

#include "checks/environment_runtime.h"
#include "checks/listing_line.h"
#include "checks/registered_java_home.h"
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

std::string VersionOf(CheckContext& check, const std::string& javaExe) {
  std::string version = ReadVersionString(check.runtimes.Of(javaExe));
  check.trail.VersionRead(javaExe, version);
  return version;
}

// JRE_HOME's runtime is taken as the 64-bit answer. Its text is recorded exactly as stored; only
// an open build's version is kept, because only open builds are weighed against it later.
void TakeEnvironmentRuntime(CheckContext& check, JreSearchState& state) {
  state.verdict64 = true;
  ReadMachineString(check.os, RegistryView::View32, contract::kSystemEnvironmentKey,
                    contract::kJreHomeValue, state.location64);
  const std::string home = TextOf(state.location64);
  if (ClassifyRuntimeHome(check, home, RuntimeProbe::Java11Runtime) == RuntimeKind::OpenBuild64) {
    state.bestOpenBuild64 = VersionOf(check, home + contract::kJavaExeSuffix);
  }
}

// Keeps the entry when NewerVersion ranks its version at least as new as the best of its kind
// and the two texts differ. The same text keeps the runtime listed first; so a first entry
// whose version reads exactly "0", the text every kind starts from, is not kept.
void WeighAgainstBest(CheckContext& check, JreSearchState& state, RuntimeKind kind,
                      const std::string& javaExe) {
  std::string& best = state.BestVersionOf(kind);
  TextBuffer& location = LocationOf(state, kind);
  const std::string candidate = VersionOf(check, javaExe);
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
// lives; only when they name none is the listed runtime itself weighed.
void HandleBranded(CheckContext& check, JreSearchState& state, RuntimeKind kind,
                   const std::string& javaExe) {
  if (VerdictOf(state, kind)) {
    check.trail.Decided({Outcome::PassedOver, "bitness-already-settled", BitnessOf(kind), javaExe});
    return;
  }
  (Is64Bit(kind) ? state.brandedFound64 : state.brandedFound32) = true;
  const RegistryView view = Is64Bit(kind) ? RegistryView::View64 : RegistryView::View32;
  if (ReadRegisteredJavaHome(check.os, view, LocationOf(state, kind))) {
    check.trail.Decided({Outcome::DeferredToRegisteredHome, "registered-home-decides",
                         BitnessOf(kind), javaExe, TextViewOf(LocationOf(state, kind))});
    return;
  }
  WeighAgainstBest(check, state, kind, javaExe);
}

void HandleListedRuntime(CheckContext& check, JreSearchState& state, const std::string& javaExe) {
  const RuntimeKind kind = ClassifyRuntime(check, javaExe, RuntimeProbe::Java11Runtime, true);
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
  while (NextListedPath(listing, javaExe)) HandleListedRuntime(check, state, javaExe);
  return state;
}

bool FindRegisteredRuntime(CheckContext& check, RegistryView view, TextBuffer& location) {
  ReadRegisteredJavaHome(check.os, view, location);
  const std::string home = TextOf(location);
  const RuntimeKind kind = ClassifyRuntimeHome(check, home, RuntimeProbe::Java11Runtime);
  const bool found =
      kind != RuntimeKind::Unsuitable && Is64Bit(kind) == (view == RegistryView::View64);
  const std::string_view notFound =
      home.empty() ? "nothing-registered"sv : "registered-runtime-not-of-bitness"sv;
  check.trail.Decided({found ? Outcome::Accepted : Outcome::PassedOver,
                       found ? "registered-runtime-of-bitness"sv : notFound, BitnessOf(view), home,
                       found ? std::string_view(home) : std::string_view()});
  return found;
}

}  // namespace ravel
