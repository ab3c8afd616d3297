#include "checks/jdk_search.h"

#include <optional>
#include <string>

#include "checks/listed_runtimes.h"
#include "checks/registration.h"
#include "checks/runtime_home.h"
#include "common/contract.h"
#include "common/text.h"

namespace ravel {
namespace {

using namespace std::string_view_literals;

// An "AdoptOpenJDK" runtime on the search path counts only when its kit's compiler lies beside
// it; the kits compete by update level, and an equal level keeps the one listed first.
void RankOpenKit(CheckContext& check, const std::string& javaExe, JdkSearch& search) {
  // Exact, case-sensitive: a path spelled "\BIN\java.exe" keeps its suffix, and the compiler is
  // then looked for under a directory that cannot hold it.
  const std::string kitDirectory = ReplaceAll(javaExe, contract::kJavaExeSuffix, "");
  if (!HasJavaCompiler(check.machine, kitDirectory)) {
    check.trail.Decided(
        {Outcome::PassedOver, Reason::NoCompilerBeside, Bitness::None, kitDirectory});
    return;
  }
  search.verdict = true;
  const std::int32_t level = UpdateLevelOf(check, javaExe);
  if (level <= search.bestUpdateLevel) {
    check.trail.Decided({.reason = Reason::NotHigherUpdateLevel,
                         .candidate = javaExe,
                         .location = TextViewOf(search.jdkDirectory),
                         .comparedLevel = search.bestUpdateLevel});
    return;
  }
  const TextBuffer previous = search.jdkDirectory;
  StoreText(search.jdkDirectory, ListedHome(javaExe));
  check.trail.Decided(
      {.outcome = previous[0] == '\0' ? Outcome::Accepted : Outcome::ReplacedLocation,
       .reason = Reason::HigherUpdateLevel,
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
    check.trail.Decided({Outcome::PassedOver, Reason::KitAlreadyFound, BitnessOf(view), javaExe});
    return;
  }
  check.trail.Decided(
      {Outcome::DeferredToRegisteredHome, Reason::RegisteredKitDecides, BitnessOf(view), javaExe});
  RegistryCrossCheck(check, view, kind, search);
}

// When the kit registered for the current version does not serve: the kit with the highest
// update level (the first registered wins a tie) among the other versions registered in the
// view whose java.exe is a Java 8 build of the expected kind and, where the step asks for one,
// that hold a compiler. nullopt when none serves.
std::optional<std::string> HighestRegisteredKit(CheckContext& check, RegistryView view,
                                                RuntimeKind expected, bool needsCompiler,
                                                const std::optional<RegisteredVersion>& judged) {
  std::optional<std::string> highest;
  std::int32_t highestLevel = 0;
  for (const RegisteredVersion& registered :
       ListRegisteredVersions(check.machine, view, {contract::kJavaSoftDevelopmentKitKey})) {
    if (IsRegistration(registered, judged)) continue;
    const std::string& home = registered.home;
    if (needsCompiler && !HasJavaCompiler(check.machine, home)) {
      check.trail.Decided(
          {Outcome::PassedOver, Reason::RegisteredKitVersionLacksCompiler, BitnessOf(view), home});
      continue;
    }
    if (ClassifyRuntimeHome(check, home, RuntimeProbe::Java8Runtime) != expected) {
      check.trail.Decided(
          {Outcome::PassedOver, Reason::RegisteredKitVersionNotOfKind, BitnessOf(view), home});
      continue;
    }
    const std::int32_t level = UpdateLevelOf(check, home + contract::kJavaExeSuffix);
    if (highest && level <= highestLevel) {
      check.trail.Decided({.reason = Reason::RegisteredKitVersionNotHigher,
                           .bitness = BitnessOf(view),
                           .candidate = home,
                           .location = *highest,
                           .comparedLevel = highestLevel});
      continue;
    }
    check.trail.Decided({.outcome = highest ? Outcome::ReplacedLocation : Outcome::Accepted,
                         .reason = Reason::RegisteredKitVersionHigher,
                         .bitness = BitnessOf(view),
                         .candidate = home,
                         .location = home,
                         .previousLocation = highest ? std::string_view(*highest) : ""sv,
                         .comparedLevel = highest ? highestLevel : -1});
    highest = home;
    highestLevel = level;
  }
  return highest;
}

// Takes a registered kit that the weighing found.
void TakeRegisteredKit(JdkSearch& search, const std::optional<std::string>& kit) {
  if (!kit) return;
  search.verdict = true;
  StoreText(search.jdkDirectory, *kit);
}

void HandleListedRuntime(CheckContext& check, const std::string& javaExe, JdkSearch& search) {
  const RuntimeKind kind = ClassifyRuntime(check, javaExe, RuntimeProbe::Java8Runtime);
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
      check.trail.Decided({Outcome::PassedOver, Reason::NotAcceptedJava8, Bitness::None, javaExe});
      break;
  }
}

// Reads the kit that the development-kit key of the view registers for its current version into
// jdkDirectory; when the view names no current version, jdkDirectory keeps what it held.
std::optional<RegisteredVersion> ReadRegisteredKit(CheckContext& check, RegistryView view,
                                                   JdkSearch& search) {
  std::optional<RegisteredVersion> current =
      ReadCurrentVersion(check.machine, view, contract::kJavaSoftDevelopmentKitKey);
  if (current) StoreText(search.jdkDirectory, current->home);
  return current;
}

}  // namespace

void SearchJdkListing(CheckContext& check, JdkSearch& search) {
  ForEachListedRuntime(check, check.machine.ListJavaPaths(), [&](const std::string& javaExe) {
    HandleListedRuntime(check, javaExe, search);
  });
}

void RegistryCrossCheck(CheckContext& check, RegistryView view, RuntimeKind expected,
                        JdkSearch& search) {
  const std::optional<RegisteredVersion> current = ReadRegisteredKit(check, view, search);
  const std::string registered = TextOf(search.jdkDirectory);
  // A directory that is no full path below a drive's root is never run, and never matches.
  search.verdict = ClassifyRuntimeHome(check, registered, RuntimeProbe::Java8Runtime) == expected;
  if (!search.verdict) search.jdkDirectory[0] = '\0';
  check.trail.Decided(
      {search.verdict ? Outcome::Accepted : Outcome::PassedOver,
       search.verdict ? Reason::RegisteredKitMatches : Reason::RegisteredKitDoesNotMatch,
       BitnessOf(view), registered,
       search.verdict ? std::string_view(registered) : std::string_view()});
  if (!search.verdict) {
    TakeRegisteredKit(search, HighestRegisteredKit(check, view, expected, false, current));
  }
}

void RegistryFallbackPass(CheckContext& check, RegistryView view, RuntimeKind expected,
                          JdkSearch& search) {
  const std::optional<RegisteredVersion> current = ReadRegisteredKit(check, view, search);
  const std::string directory = TextOf(search.jdkDirectory);
  Reason reason = directory.empty() ? Reason::NoKitRegistered : Reason::RegisteredKitLacksCompiler;
  if (HasJavaCompiler(check.machine, directory)) {
    search.verdict = ClassifyRuntimeHome(check, directory, RuntimeProbe::Java8Runtime) == expected;
    reason = search.verdict ? Reason::RegisteredKitAccepted : Reason::RegisteredKitWrongKind;
  }
  check.trail.Decided({search.verdict ? Outcome::Accepted : Outcome::PassedOver, reason,
                       BitnessOf(view), directory,
                       search.verdict ? std::string_view(directory) : std::string_view()});
  if (!search.verdict) {
    TakeRegisteredKit(search, HighestRegisteredKit(check, view, expected, true, current));
  }
}

}  // namespace ravel
