/*
 * Turns the check's enums and decision steps into report words: a label or a hyphenated identifier
 * for tools per enum value, and fuller sentences for listing lines, child endings and runtime
 * kinds. A decision's reason text starts from the ReasonWords that WordsOf gives for its reason.
 * TakesOtherSentence picks the usual sentence or the other one, and Fill replaces each {name}
 * placeholder with a field of the step or a contract constant. Each switch falls back to an empty
 * text for a value outside its cases.
 */
#include "explain/wording.h"

#include <cstddef>

#include "common/contract.h"

namespace ravel::explain {
namespace {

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
  // An unknown placeholder name vanishes from the sentence: "{nope}" yields nothing.
  return "";
}

// The sentence with each {name} replaced by its text.
std::string Fill(std::string_view sentence, const DecisionStep& d) {
  std::string text;
  // Walks the sentence, copying the text between placeholders: with candidate "C:\j", "Use
  // {candidate} now" becomes "Use C:\j now".
  for (std::size_t at = 0; at < sentence.size();) {
    const std::size_t open = sentence.find('{', at);
    // When no '{' is found, searching from npos also gives npos, so both cases fall to the copy
    // below.
    const std::size_t close = sentence.find('}', open);
    // An unmatched '{' and everything after it are copied unchanged.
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

// Decides between a reason's two sentences from its otherWhen setting and the decision step.
bool TakesOtherSentence(const ReasonWords& words, const DecisionStep& d) {
  switch (words.otherWhen) {
    case OtherSentence::Never:
      return false;
    case OtherSentence::WhenNotFound:
      return d.outcome == Outcome::NotFound;
    case OtherSentence::WhenNoCandidate:
      // WhenNoCandidate ignores the outcome and looks only at whether the step names a candidate.
      return d.candidate.empty();
  }
  // Reached only for a value outside the enum; the usual sentence is then used.
  return false;
}

}  // namespace

std::string_view ReasonId(Reason reason) { return WordsOf(reason).id; }

std::string ReasonText(const DecisionStep& decision) {
  const ReasonWords words = WordsOf(decision.reason);
  // The chosen sentence is filled from the step's own fields, so the same reason reads differently
  // for each candidate and bitness.
  return Fill(TakesOtherSentence(words, decision) ? words.otherSentence : words.sentence, decision);
}

// Labels are for the text report; OutcomeId below gives the hyphenated identifiers for tools, one
// per label.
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
  // Every probe other than Java11Runtime is named as the Java 8 probe.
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
  // The Java 11 open family is shown together with the excluded machine, as "X (not Y)"; Java 8
  // shows its family alone.
  const std::string openFamily = probe == RuntimeProbe::Java11Runtime
                                     ? std::string(contract::kJava11OpenFamily) + " (not " +
                                           std::string(contract::kExcludedVirtualMachine) + ")"
                                     : std::string(contract::kJava8OpenFamily);
  switch (kind) {
    case RuntimeKind::Unsuitable:
      // The unsuitable text spells out the probe's own test, including the Java 8 minimum update
      // from the contract.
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

// Each text says which code pages the line passed through; the text report writes the skipped case
// in place of a listed path.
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

std::string_view EndingId(ChildEnding ending) {
  switch (ending) {
    case ChildEnding::Ended:
      return "ended";
    case ChildEnding::AtTimeLimit:
      return "at-time-limit";
    case ChildEnding::CutOffByBound:
      return "cut-off-by-bound";
    case ChildEnding::NotStartedByBound:
      return "not-started-by-bound";
  }
  return "";
}

std::string EndingText(ChildEnding ending) {
  // Both bound texts use the run's time limit in whole seconds, truncated: 2500 ms would read as
  // 2.
  const std::string seconds = std::to_string(contract::kRunTimeLimitMs / 1000);
  switch (ending) {
    case ChildEnding::Ended:
      return "It ended by itself.";
    case ChildEnding::AtTimeLimit:
      // The time-limit case uses the child's own limit, not the run's bound.
      return "Ended, with everything it started, when its time limit of " +
             std::to_string(contract::kChildTimeLimitMs / 1000) +
             " seconds passed; what it had written counts.";
    case ChildEnding::CutOffByBound:
      return "Cut off, with everything it started, when the run's bound of " + seconds +
             " seconds passed; what it had written counts.";
    case ChildEnding::NotStartedByBound:
      return "Not started: the run's bound of " + seconds +
             " seconds had passed; it counts as a runtime that wrote nothing.";
  }
  return "";
}

// PurposeId has no text form; the text report uses the purpose only to decide whether output lines
// follow.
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
