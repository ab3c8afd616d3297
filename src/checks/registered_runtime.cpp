#include "checks/registered_runtime.h"

#include "checks/runtime_home.h"
#include "common/contract.h"
#include "probes/version_string_probe.h"

namespace ravel {

using namespace std::string_view_literals;

bool IsRuntimeOfView(CheckContext& check, RegistryView view, const std::string& home) {
  const RuntimeKind kind = ClassifyRuntimeHome(check, home, RuntimeProbe::Java11Runtime);
  return kind != RuntimeKind::Unsuitable && Is64Bit(kind) == (view == RegistryView::View64);
}

std::optional<std::string> NewestRegisteredRuntime(CheckContext& check, RegistryView view,
                                                   const std::optional<RegisteredVersion>& judged) {
  std::optional<std::string> newest;
  std::string newestVersion;
  for (const RegisteredVersion& registered : ListRegisteredVersions(
           check.os, view, {contract::kJavaSoftRuntimeKey, contract::kJavaSoftKitKey})) {
    if (IsRegistration(registered, judged)) continue;
    const std::string& home = registered.home;
    if (!IsRuntimeOfView(check, view, home)) {
      check.trail.Decided(
          {Outcome::PassedOver, "registered-version-not-of-bitness", BitnessOf(view), home});
      continue;
    }
    const std::string version = VersionTextOf(check, home + contract::kJavaExeSuffix);
    if (newest && NewerVersion(newestVersion, version) == newestVersion) {
      check.trail.Decided({.reason = "registered-version-not-newer",
                           .bitness = BitnessOf(view),
                           .candidate = home,
                           .location = *newest,
                           .comparedWith = newestVersion});
      continue;
    }
    check.trail.Decided({.outcome = newest ? Outcome::ReplacedLocation : Outcome::Accepted,
                         .reason = "registered-version-newer",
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

bool FindRegisteredRuntime(CheckContext& check, RegistryView view, TextBuffer& location) {
  const std::optional<RegisteredVersion> current = ReadRegisteredJavaHome(check.os, view, location);
  const std::string home = TextOf(location);
  if (IsRuntimeOfView(check, view, home)) {
    check.trail.Decided(
        {Outcome::Accepted, "registered-runtime-of-bitness", BitnessOf(view), home, home});
    return true;
  }
  check.trail.Decided(
      {Outcome::PassedOver,
       home.empty() ? "nothing-registered"sv : "registered-runtime-not-of-bitness"sv,
       BitnessOf(view), home});
  const std::optional<std::string> newest = NewestRegisteredRuntime(check, view, current);
  if (!newest) return false;
  StoreText(location, *newest);
  return true;
}

}  // namespace ravel
