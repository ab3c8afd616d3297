/*
 * Judges registered Java homes by running their java.exe. FindRegisteredRuntime takes the current
 * registration's home when IsRuntimeOfView accepts it. Otherwise NewestRegisteredRuntime walks
 * every other version under both keys and keeps the newest that passes. Each step is noted on the
 * check's trail as a Decided entry.
 */
#include "checks/registered_runtime.h"

#include "checks/runtime_home.h"
#include "common/contract.h"
#include "probes/version_string_probe.h"

namespace ravel {

using namespace std::string_view_literals;

bool IsRuntimeOfView(CheckContext& check, RegistryView view, const std::string& home) {
  const RuntimeKind kind = ClassifyRuntimeHome(check, home, RuntimeProbe::Java11Runtime);
  // The kind's bitness must match the view: View64 wants a 64-bit kind, and any other view wants
  // one that is not 64-bit.
  return kind != RuntimeKind::Unsuitable && Is64Bit(kind) == (view == RegistryView::View64);
}

std::optional<std::string> NewestRegisteredRuntime(CheckContext& check, RegistryView view,
                                                   const std::optional<RegisteredVersion>& judged) {
  std::optional<std::string> newest;
  std::string newestVersion;
  for (const RegisteredVersion& registered : ListRegisteredVersions(
           check.machine, view, {contract::kJavaSoftRuntimeKey, contract::kJavaSoftKitKey})) {
    // The current registration was already judged by FindRegisteredRuntime, so it is not run or
    // noted twice.
    if (IsRegistration(registered, judged)) continue;
    const std::string& home = registered.home;
    if (!IsRuntimeOfView(check, view, home)) {
      check.trail.Decided(
          {Outcome::PassedOver, Reason::RegisteredVersionNotOfBitness, BitnessOf(view), home});
      continue;
    }
    const std::string version = VersionTextOf(check, home + contract::kJavaExeSuffix);
    // When NewerVersion returns the kept text, which includes a tie, the earlier home stays; a
    // kept 11.0.2 against another 11.0.2 is not replaced.
    if (newest && NewerVersion(newestVersion, version) == newestVersion) {
      check.trail.Decided({.reason = Reason::RegisteredVersionNotNewer,
                           .bitness = BitnessOf(view),
                           .candidate = home,
                           .location = *newest,
                           .comparedWith = newestVersion});
      continue;
    }
    // The first passing home is Accepted with no previous location; each later newer one replaces
    // it and records what it replaced.
    check.trail.Decided({.outcome = newest ? Outcome::ReplacedLocation : Outcome::Accepted,
                         .reason = Reason::RegisteredVersionNewer,
                         .bitness = BitnessOf(view),
                         .candidate = home,
                         .location = home,
                         .previousLocation = newest ? std::string_view(*newest) : ""sv,
                         .comparedWith = newest ? std::string_view(newestVersion) : ""sv});
    newest = home;
    newestVersion = version;
  }
  return newest;
}

std::optional<std::string> FindRegisteredRuntime(CheckContext& check, RegistryView view) {
  const std::optional<RegisteredVersion> current = ReadRegisteredJavaHome(check.machine, view);
  const std::string home = current ? current->home : "";
  if (IsRuntimeOfView(check, view, home)) {
    check.trail.Decided(
        {Outcome::Accepted, Reason::RegisteredRuntimeOfBitness, BitnessOf(view), home, home});
    return home;
  }
  // An empty home, from no current version or from one without a JavaHome, is noted as
  // NothingRegistered.
  check.trail.Decided(
      {Outcome::PassedOver,
       home.empty() ? Reason::NothingRegistered : Reason::RegisteredRuntimeNotOfBitness,
       BitnessOf(view), home});
  return NewestRegisteredRuntime(check, view, current);
}

}  // namespace ravel
