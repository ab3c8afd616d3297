#include "explain/wording.h"

#include <cstddef>

#include "common/contract.h"

namespace ravel::explain {
namespace {

// Which decisions of a reason take its second sentence.
enum class Otherwise {
  Never,
  WhenNotFound,     // the verdict is "not found"
  WhenNoCandidate,  // there was nothing to weigh
};

struct ReasonWording {
  std::string_view id;
  std::string_view sentence;
  Otherwise otherwise = Otherwise::Never;
  std::string_view otherSentence = {};
};

// The words for one branch of a check, beside the identifier that reports and tools know it by.
// In the sentences {bits} is "64-bit" or "32-bit", {view} "the 64-bit registry view",
// {candidate}, {location} and {compared} the decision's texts, and the rest the accepted
// families, the oldest accepted update and the development-kit key, as the checks spell them.
// Every reason has its case: a reason without words does not compile.
ReasonWording WordingOf(Reason reason) {
  switch (reason) {
    case Reason::JreHomeHoldsCompiler:
      return {"jre-home-holds-compiler",
              "JRE_HOME names a development kit (it holds bin\\javac.exe); JRE_HOME counts only "
              "when it "
              "names a runtime without a compiler."};
    case Reason::JavaHomeLacksCompiler:
      return {"java-home-lacks-compiler",
              "JAVA_HOME holds no bin\\javac.exe; JAVA_HOME counts only when it names a "
              "development kit."};
    case Reason::JreHomeBrandedRuntime:
      return {"jre-home-branded-runtime",
              "JRE_HOME names a 64-bit {branded} Java 11 runtime: it is the 64-bit runtime, and "
              "{branded} "
              "runtimes on the search path are not weighed against it."};
    case Reason::JreHomeIsJavaHomeRuntime:
      return {
          "jre-home-is-java-home-runtime",
          "JRE_HOME names an open 64-bit Java 11 runtime that is exactly JAVA_HOME followed by "
          "\\jre: "
          "it is the 64-bit runtime, until a newer open build on the search path takes its place."};
    case Reason::JreHomeOpenRuntime:
      return {"jre-home-open-runtime",
              "JRE_HOME names an open 64-bit Java 11 runtime: it is the 64-bit runtime, until a "
              "newer open "
              "build on the search path takes its place."};
    case Reason::JavaHomeBrandedKit:
      return {"java-home-branded-kit",
              "JAVA_HOME names a 64-bit {branded} Java 11 development kit, which outranks an open "
              "runtime "
              "in JRE_HOME; but the JRE check never records JAVA_HOME, so the 64-bit answer must "
              "come from "
              "the search path or the registry."};
    case Reason::JavaHomeOpenKit:
      return {
          "java-home-open-kit",
          "JAVA_HOME names an open 64-bit Java 11 development kit, but the JRE check never records "
          "JAVA_HOME: the 64-bit answer must come from the search path or the registry."};
    // Listed runtimes of the JRE check.
    case Reason::NoEnvironmentRuntime:
      return {"no-environment-runtime",
              "Neither JRE_HOME nor JAVA_HOME names a 64-bit Java 11 installation that counts."};
    case Reason::NotAcceptedJava11:
      return {"not-accepted-java-11",
              "Not a Java 11 runtime of an accepted family ({branded}, or {open11} other than "
              "{excluded})."};
    case Reason::BitnessAlreadySettled:
      return {"bitness-already-settled",
              "A {branded} runtime, but JRE_HOME or an open build has already given the {bits} "
              "runtime, "
              "and those outrank {branded} runtimes."};
    case Reason::RegisteredHomeDecides:
      return {
          "registered-home-decides",
          "A {branded} runtime: the {bits} runtime counts as found, and its location is the "
          "JavaHome "
          "that the JavaSoft keys of {view} register for their current version, \"{location}\", a "
          "{bits} Java 11 runtime."};
    case Reason::RegisteredHomeNotOfBitness:
      return {"registered-home-not-of-bitness",
              "The JavaSoft keys of {view} register \"{candidate}\" for their current version, but "
              "it is "
              "not a {bits} Java 11 runtime of an accepted family (or is not there); the other "
              "registered "
              "versions are weighed.",
              Otherwise::WhenNoCandidate,
              "The current version that the JavaSoft keys of {view} register has no JavaHome; the "
              "other "
              "registered versions are weighed."};
    case Reason::RegisteredVersionDecides:
      return {
          "registered-version-decides",
          "A {branded} runtime: the {bits} runtime counts as found, and its location is the newest "
          "other version that the JavaSoft keys of {view} register as a {bits} Java 11 runtime, "
          "\"{location}\"."};
    case Reason::NoRegisteredRuntimeOfBitness:
      return {
          "no-registered-runtime-of-bitness",
          "A {branded} runtime, but no home that the JavaSoft keys of {view} register is a {bits} "
          "Java 11 runtime; the listed file stands in no installation of its own, so it gives no "
          "{bits} runtime."};
    case Reason::NewerThanBest:
      return {"newer-than-best",
              "Newer than the best {bits} runtime of its kind so far (version text "
              "\"{compared}\"): the "
              "{bits} location is now \"{location}\"."};
    case Reason::SameVersionAsBest:
      return {
          "same-version-as-best",
          "Its version text is the same as the best of its kind so far (\"{compared}\"; every kind "
          "starts from \"0\"), so it does not take the location. It still counts as a {bits} "
          "runtime; "
          "the location stays \"{location}\"."};
    // The JRE check's registry fallback and verdicts.
    case Reason::OlderThanBest:
      return {"older-than-best",
              "Older than the best of its kind so far (version text \"{compared}\"). It still "
              "counts as a "
              "{bits} runtime; the location stays \"{location}\"."};
    case Reason::RegisteredRuntimeOfBitness:
      return {
          "registered-runtime-of-bitness",
          "Nothing else gave a {bits} runtime, so {view}'s JavaSoft keys were asked: the home they "
          "register is a {bits} Java 11 runtime, and it is recorded as registered."};
    case Reason::RegisteredRuntimeNotOfBitness:
      return {"registered-runtime-not-of-bitness",
              "Nothing else gave a {bits} runtime, so {view}'s JavaSoft keys were asked, but the "
              "home they "
              "register for their current version is not a {bits} Java 11 runtime of an accepted "
              "family "
              "(or is not there); the other registered versions are weighed."};
    case Reason::NothingRegistered:
      return {
          "nothing-registered",
          "Nothing else gave a {bits} runtime, and the JavaSoft keys of {view} register no current "
          "version with a home; the other registered versions are weighed."};
    case Reason::RegisteredVersionNotOfBitness:
      return {"registered-version-not-of-bitness",
              "A version that the JavaSoft keys of {view} register, \"{candidate}\", is not a "
              "{bits} Java "
              "11 runtime of an accepted family (or is not there).",
              Otherwise::WhenNoCandidate,
              "A version that the JavaSoft keys of {view} register has no JavaHome."};
    case Reason::RegisteredVersionNewer:
      return {"registered-version-newer",
              "A version that the JavaSoft keys of {view} register is a {bits} Java 11 runtime "
              "newer than "
              "any weighed before it: \"{location}\" is the best so far."};
    case Reason::RegisteredVersionNotNewer:
      return {"registered-version-not-newer",
              "A version that the JavaSoft keys of {view} register is a {bits} Java 11 runtime, "
              "but not "
              "newer than the best so far (version text \"{compared}\"), \"{location}\"."};
    // The JDK check.
    case Reason::RuntimeVerdict:
      return {"runtime-verdict",
              "{bits} Java 11 runtime found: JavaLocation in {view} is \"{location}\".",
              Otherwise::WhenNotFound,
              "No {bits} Java 11 runtime counted: no JavaLocation is written for this bitness (an "
              "earlier "
              "run's value stays)."};
    case Reason::NotAcceptedJava8:
      return {"not-accepted-java-8",
              "Not a {branded} or {open8} build of Java 1.8.0 at update {minUpdate} or later."};
    case Reason::KitAlreadyFound:
      return {"kit-already-found",
              "A {branded} runtime, but a kit has already been found; further {branded} runtimes "
              "on the "
              "search path are not looked at."};
    case Reason::RegisteredKitDecides:
      return {"registered-kit-decides",
              "A {branded} runtime: what counts is the kit registered under {kitKey} in {view}, "
              "not the "
              "runtime itself."};
    case Reason::RegisteredKitMatches:
      return {"registered-kit-matches",
              "The kit registered in {view} is a {bits} {branded} Java 8 at update {minUpdate} or "
              "later: "
              "it is the kit (no compiler is asked for here)."};
    case Reason::RegisteredKitDoesNotMatch:
      return {
          "registered-kit-does-not-match",
          "The kit registered in {view} for the current version is not a {bits} {branded} Java 8 "
          "at "
          "update {minUpdate} or later; the other registered versions are weighed.",
          Otherwise::WhenNoCandidate,
          "No kit directory is registered in {view} for a current version; the other registered "
          "versions are weighed."};
    case Reason::NoCompilerBeside:
      return {
          "no-compiler-beside",
          "An {open8} runtime, but \"{candidate}\" holds no bin\\javac.exe: only a development kit "
          "counts."};
    case Reason::HigherUpdateLevel:
      return {"higher-update-level",
              "An {open8} kit above the best update level so far ({compared}): the kit directory "
              "is now "
              "\"{location}\"."};
    case Reason::NotHigherUpdateLevel:
      return {
          "not-higher-update-level",
          "An {open8} kit, so a kit is found, but its update level is not above the best so far "
          "({compared}): the kit directory stays \"{location}\"."};
    case Reason::NoKitRegistered:
      return {
          "no-kit-registered",
          "The search path gave no kit, and {kitKey} in {view} names no directory for a current "
          "version; the other registered versions are weighed."};
    case Reason::RegisteredKitLacksCompiler:
      return {"registered-kit-lacks-compiler",
              "The search path gave no kit; the kit directory registered in {view} for the current "
              "version holds no bin\\javac.exe; the other registered versions are weighed."};
    case Reason::RegisteredKitWrongKind:
      return {"registered-kit-wrong-kind",
              "The search path gave no kit; the kit registered in {view} for the current version "
              "is not "
              "a {bits} {branded} Java 8 at update {minUpdate} or later; the other registered "
              "versions are "
              "weighed."};
    case Reason::RegisteredKitVersionLacksCompiler:
      return {"registered-kit-version-lacks-compiler",
              "A kit version registered in {view}, \"{candidate}\", holds no bin\\javac.exe.",
              Otherwise::WhenNoCandidate, "A kit version registered in {view} has no JavaHome."};
    case Reason::RegisteredKitVersionNotOfKind:
      return {"registered-kit-version-not-of-kind",
              "A kit version registered in {view}, \"{candidate}\", is not a {bits} {branded} Java "
              "8 at "
              "update {minUpdate} or later (or is not there).",
              Otherwise::WhenNoCandidate, "A kit version registered in {view} has no JavaHome."};
    case Reason::RegisteredKitVersionHigher:
      return {"registered-kit-version-higher",
              "A kit version registered in {view} is a {bits} {branded} Java 8 at update "
              "{minUpdate} or "
              "later, above any weighed before it: \"{location}\" is the kit so far."};
    case Reason::RegisteredKitVersionNotHigher:
      return {"registered-kit-version-not-higher",
              "A kit version registered in {view} is a {bits} {branded} Java 8, but its update "
              "level is not "
              "above the best so far ({compared}), \"{location}\"."};
    case Reason::RegisteredKitAccepted:
      return {"registered-kit-accepted",
              "The search path gave no kit; the kit registered in {view} holds a compiler and is a "
              "{bits} "
              "{branded} Java 8 at update {minUpdate} or later: it is the kit."};
    case Reason::KitVerdict:
      return {
          "kit-verdict",
          "Java 8 development kit found, directory \"{location}\". JAVA_HOME is set to it when it "
          "holds bin\\javac.exe, and removed otherwise.",
          Otherwise::WhenNotFound,
          "No Java 8 development kit counted; JAVA_HOME is left as it is."};
  }
  return {};
}

// The text a placeholder of a reason's sentence stands for; "" for a name it does not know.
std::string PlaceholderText(std::string_view name, const DecisionStep& d) {
  if (name == "bits") return std::string(BitnessName(d.bitness));
  if (name == "view") return "the " + std::string(BitnessName(d.bitness)) + " registry view";
  if (name == "candidate") return d.candidate;
  if (name == "location") return d.location;
  if (name == "compared") return d.comparedWith;
  if (name == "branded") return std::string(contract::kBrandedFamily);
  if (name == "open8") return std::string(contract::kJava8OpenFamily);
  if (name == "open11") return std::string(contract::kJava11OpenFamily);
  if (name == "excluded") return std::string(contract::kExcludedVirtualMachine);
  if (name == "minUpdate") return std::to_string(contract::kMinimumJava8Update);
  if (name == "kitKey") return contract::kJavaSoftDevelopmentKitKey;
  return "";
}

// The sentence with each {name} replaced by its text.
std::string Fill(std::string_view sentence, const DecisionStep& d) {
  std::string text;
  for (std::size_t at = 0; at < sentence.size();) {
    const std::size_t open = sentence.find('{', at);
    const std::size_t close = sentence.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
      text += sentence.substr(at);
      break;
    }
    text += sentence.substr(at, open - at);
    text += PlaceholderText(sentence.substr(open + 1, close - open - 1), d);
    at = close + 1;
  }
  return text;
}

bool TakesOtherSentence(const ReasonWording& wording, const DecisionStep& d) {
  switch (wording.otherwise) {
    case Otherwise::Never:
      return false;
    case Otherwise::WhenNotFound:
      return d.outcome == Outcome::NotFound;
    case Otherwise::WhenNoCandidate:
      return d.candidate.empty();
  }
  return false;
}

}  // namespace

std::string_view ReasonId(Reason reason) { return WordingOf(reason).id; }

std::string ReasonText(const DecisionStep& decision) {
  const ReasonWording wording = WordingOf(decision.reason);
  return Fill(TakesOtherSentence(wording, decision) ? wording.otherSentence : wording.sentence,
              decision);
}

std::string_view OutcomeLabel(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "accepted";
    case Outcome::PassedOver:
      return "passed over";
    case Outcome::ReplacedLocation:
      return "replaced the location";
    case Outcome::DeferredToRegisteredHome:
      return "deferred to the registered home";
    case Outcome::Found:
      return "found";
    case Outcome::NotFound:
      return "not found";
  }
  return "";
}

std::string_view OutcomeId(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "accepted";
    case Outcome::PassedOver:
      return "passed-over";
    case Outcome::ReplacedLocation:
      return "replaced-location";
    case Outcome::DeferredToRegisteredHome:
      return "deferred-to-registered-home";
    case Outcome::Found:
      return "found";
    case Outcome::NotFound:
      return "not-found";
  }
  return "";
}

std::string_view ProbeName(RuntimeProbe probe) {
  return probe == RuntimeProbe::Java11Runtime ? "Java 11 runtime probe" : "Java 8 runtime probe";
}

std::string_view ProbeId(RuntimeProbe probe) {
  return probe == RuntimeProbe::Java11Runtime ? "java11" : "java8";
}

std::string_view KindId(RuntimeKind kind) {
  switch (kind) {
    case RuntimeKind::Unsuitable:
      return "Unsuitable";
    case RuntimeKind::Branded32:
      return "Branded32";
    case RuntimeKind::Branded64:
      return "Branded64";
    case RuntimeKind::OpenBuild32:
      return "OpenBuild32";
    case RuntimeKind::OpenBuild64:
      return "OpenBuild64";
  }
  return "";
}

std::string KindText(RuntimeProbe probe, RuntimeKind kind) {
  const std::string branded(contract::kBrandedFamily);
  const std::string openFamily = probe == RuntimeProbe::Java11Runtime
                                     ? std::string(contract::kJava11OpenFamily) + " (not " +
                                           std::string(contract::kExcludedVirtualMachine) + ")"
                                     : std::string(contract::kJava8OpenFamily);
  switch (kind) {
    case RuntimeKind::Unsuitable:
      return probe == RuntimeProbe::Java11Runtime
                 ? "unsuitable: no Java 11 of an accepted family, or no usable output"
                 : "unsuitable: no Java 1.8.0 at update " +
                       std::to_string(contract::kMinimumJava8Update) +
                       " or later of an accepted family, or no usable output";
    case RuntimeKind::Branded32:
      return branded + ", 32-bit";
    case RuntimeKind::Branded64:
      return branded + ", 64-bit";
    case RuntimeKind::OpenBuild32:
      return openFamily + ", 32-bit";
    case RuntimeKind::OpenBuild64:
      return openFamily + ", 64-bit";
  }
  return "";
}

std::string_view BitnessName(Bitness bitness) {
  switch (bitness) {
    case Bitness::Bits64:
      return "64-bit";
    case Bitness::Bits32:
      return "32-bit";
    case Bitness::None:
      return "";
  }
  return "";
}

std::string_view ListingLineId(ListingLine how) {
  switch (how) {
    case ListingLine::AsWritten:
      return "as-written";
    case ListingLine::Converted:
      return "converted";
    case ListingLine::NotInAnsiCodePage:
      return "not-in-ansi-code-page";
  }
  return "";
}

std::string ListingLineText(ListingLine how) {
  switch (how) {
    case ListingLine::AsWritten:
      return "The line reads the same in the OEM code page, in which where writes, and in the ANSI "
             "code page, in which runtimes are started and locations recorded.";
    case ListingLine::Converted:
      return "Spelled anew in the ANSI code page, in which runtimes are started and locations "
             "recorded, from the OEM code page in which where writes.";
    case ListingLine::NotInAnsiCodePage:
      return "Skipped: the line holds a character that the ANSI code page lacks, so no runtime "
             "there can be started by its path.";
  }
  return "";
}

std::string_view PurposeId(ChildPurpose purpose) {
  switch (purpose) {
    case ChildPurpose::VersionOutput:
      return "version";
    case ChildPurpose::Listing:
      return "listing";
    case ChildPurpose::KeyCreation:
      return "key-creation";
  }
  return "";
}

}  // namespace ravel::explain
