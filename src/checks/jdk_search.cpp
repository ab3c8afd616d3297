#include "checks/jdk_search.h"

#include <string>

#include "checks/jdk_registry.h"
#include "checks/listing_line.h"
#include "checks/runtime_home.h"
#include "common/contract.h"
#include "common/text.h"
#include "probes/update_level_probe.h"
#include "system/capture.h"

namespace ravel {
namespace {

using namespace std::string_view_literals;

std::int32_t UpdateLevelOf(CheckContext& check, const std::string& javaExe) {
  const std::int32_t level = ReadUpdateLevel(check.runtimes.Of(javaExe));
  check.trail.UpdateLevelRead(javaExe, level);
  return level;
}

// An "AdoptOpenJDK" runtime on the search path counts only when its kit's compiler lies beside
// it; the kits compete by update level, and an equal level keeps the one listed first.
void RankOpenKit(CheckContext& check, const std::string& javaExe, JdkSearch& search) {
  // Exact, case-sensitive: a path spelled "\BIN\java.exe" keeps its suffix, and the compiler is
  // then looked for under a directory that cannot hold it.
  const std::string kitDirectory = ReplaceAll(javaExe, contract::kJavaExeSuffix, "");
  if (!HasJavaCompiler(check.os, kitDirectory)) {
    check.trail.Decided({Outcome::PassedOver, "no-compiler-beside", Bitness::None, kitDirectory});
    return;
  }
  search.verdict = true;
  const std::int32_t level = UpdateLevelOf(check, javaExe);
  if (level <= search.bestUpdateLevel) {
    check.trail.Decided({.reason = "not-higher-update-level",
                         .candidate = javaExe,
                         .location = TextViewOf(search.jdkDirectory),
                         .comparedLevel = search.bestUpdateLevel});
    return;
  }
  const TextBuffer previous = search.jdkDirectory;
  StoreText(search.jdkDirectory, ListedHome(javaExe));
  check.trail.Decided(
      {.outcome = previous[0] == '\0' ? Outcome::Accepted : Outcome::ReplacedLocation,
       .reason = "higher-update-level",
       .candidate = javaExe,
       .location = TextViewOf(search.jdkDirectory),
       .previousLocation = TextViewOf(previous),
       .comparedLevel = search.bestUpdateLevel});
  search.bestUpdateLevel = level;
}

// A "Java(TM)" runtime on the search path stands for the kit registered for its bitness.
void CrossCheckBranded(CheckContext& check, const std::string& javaExe, RegistryView view,
                       RuntimeKind kind, JdkSearch& search) {
  if (search.verdict) {
    check.trail.Decided({Outcome::PassedOver, "kit-already-found", BitnessOf(view), javaExe});
    return;
  }
  check.trail.Decided(
      {Outcome::DeferredToRegisteredHome, "registered-kit-decides", BitnessOf(view), javaExe});
  RegistryCrossCheck(check, view, kind, search);
}

void HandleListedRuntime(CheckContext& check, const std::string& javaExe, JdkSearch& search) {
  const RuntimeKind kind = ClassifyRuntime(check, javaExe, RuntimeProbe::Java8Runtime, true);
  switch (kind) {
    case RuntimeKind::Branded32:
      CrossCheckBranded(check, javaExe, RegistryView::View32, kind, search);
      break;
    case RuntimeKind::Branded64:
      CrossCheckBranded(check, javaExe, RegistryView::View64, kind, search);
      break;
    case RuntimeKind::OpenBuild32:
    case RuntimeKind::OpenBuild64:
      RankOpenKit(check, javaExe, search);
      break;
    case RuntimeKind::Unsuitable:
      check.trail.Decided({Outcome::PassedOver, "not-accepted-java-8", Bitness::None, javaExe});
      break;
  }
}

}  // namespace

void SearchJdkListing(CheckContext& check, JdkSearch& search) {
  CapturedOutput listing = CaptureJavaListing(check.os);
  std::string javaExe;
  while (NextListedPath(listing, javaExe)) HandleListedRuntime(check, javaExe, search);
}

void RegistryCrossCheck(CheckContext& check, RegistryView view, RuntimeKind expected,
                        JdkSearch& search) {
  ReadRegisteredKit(check.os, view, search);
  const std::string registered = TextOf(search.jdkDirectory);
  // A directory that is no full path below a drive's root is never run, and never matches.
  search.verdict = ClassifyRuntimeHome(check, registered, RuntimeProbe::Java8Runtime) == expected;
  if (!search.verdict) search.jdkDirectory[0] = '\0';
  check.trail.Decided(
      {search.verdict ? Outcome::Accepted : Outcome::PassedOver,
       search.verdict ? "registered-kit-matches"sv : "registered-kit-does-not-match"sv,
       BitnessOf(view), registered,
       search.verdict ? std::string_view(registered) : std::string_view()});
}

void RegistryFallbackPass(CheckContext& check, RegistryView view, RuntimeKind expected,
                          JdkSearch& search) {
  ReadRegisteredKit(check.os, view, search);
  const std::string directory = TextOf(search.jdkDirectory);
  std::string_view reason =
      directory.empty() ? "no-kit-registered"sv : "registered-kit-lacks-compiler"sv;
  if (HasJavaCompiler(check.os, directory)) {
    search.verdict = ClassifyRuntimeHome(check, directory, RuntimeProbe::Java8Runtime) == expected;
    reason = search.verdict ? "registered-kit-accepted"sv : "registered-kit-wrong-kind"sv;
  }
  check.trail.Decided({search.verdict ? Outcome::Accepted : Outcome::PassedOver, reason,
                       BitnessOf(view), directory,
                       search.verdict ? std::string_view(directory) : std::string_view()});
}

}  // namespace ravel
