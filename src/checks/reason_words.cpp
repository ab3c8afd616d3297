/*
 * Gives each Reason its stable id and its sentence with placeholders. Some reasons also get a
 * second sentence, with the condition under which the explainer uses it instead of the first.
 * WordsOf is a single switch with one returning case per enumerator. The explainer picks the
 * sentence and fills {bits}, {view}, {location} and the rest from the decision. Each id is the
 * enumerator's name in lower-case words joined by hyphens.
 */
#include "checks/reason.h"

namespace ravel {

// In the sentences {bits} is "64-bit" or "32-bit", {view} "the 64-bit registry view",
// {candidate}, {location} and {compared} the decision's texts, and the rest the accepted
// families, the oldest accepted update and the development-kit key, as the checks spell them.
ReasonWords WordsOf(Reason reason) {
  // Every enumerator has a case that returns, so the empty words after the switch come back only
  // for a value outside the enumeration. The cases need not follow the enumeration's order:
  // RegisteredKitAccepted comes last but one.
  switch (reason) {
    // The machine-wide JRE_HOME and JAVA_HOME, as the JRE check weighs them.
    case Reason::JreHomeHoldsCompiler:
      // Of the environment reasons, only the branded ones use a placeholder, {branded}; none of
      // them quotes a path.
      return {"jre-home-holds-compiler",
              "JRE_HOME names a development kit (it holds bin\\javac.exe); JRE_HOME counts only "
              "when it names a runtime without a compiler."};
    case Reason::JavaHomeLacksCompiler:
      return {"java-home-lacks-compiler",
              "JAVA_HOME holds no bin\\javac.exe; JAVA_HOME counts only when it names a "
              "development kit."};
    case Reason::JreHomeBrandedRuntime:
      // This reason and the two open ones after it are the 64-bit settlements the environment can
      // give; only the open ones can still be displaced, by a newer open build on the search path.
      return {"jre-home-branded-runtime",
              "JRE_HOME names a 64-bit {branded} Java 11 runtime: it is the 64-bit runtime, and "
              "{branded} runtimes on the search path are not weighed against it."};
    case Reason::JreHomeIsJavaHomeRuntime:
      // Differs from JreHomeOpenRuntime only in that JRE_HOME equals JAVA_HOME plus \jre, as with
      // JAVA_HOME C:\kit and JRE_HOME C:\kit\jre.
      return {"jre-home-is-java-home-runtime",
              "JRE_HOME names an open 64-bit Java 11 runtime that is exactly JAVA_HOME followed "
              "by \\jre: it is the 64-bit runtime, until a newer open build on the search path "
              "takes its place."};
    case Reason::JreHomeOpenRuntime:
      return {"jre-home-open-runtime",
              "JRE_HOME names an open 64-bit Java 11 runtime: it is the 64-bit runtime, until a "
              "newer open build on the search path takes its place."};
    case Reason::JavaHomeBrandedKit:
      // A JAVA_HOME kit is only weighed against JRE_HOME; it never becomes the recorded location,
      // so the search path or the registry must still answer.
      return {"java-home-branded-kit",
              "JAVA_HOME names a 64-bit {branded} Java 11 development kit, which outranks an open "
              "runtime in JRE_HOME; but the JRE check never records JAVA_HOME, so the 64-bit "
              "answer must come from the search path or the registry."};
    case Reason::JavaHomeOpenKit:
      return {"java-home-open-kit",
              "JAVA_HOME names an open 64-bit Java 11 development kit, but the JRE check never "
              "records JAVA_HOME: the 64-bit answer must come from the search path or the "
              "registry."};
    case Reason::NoEnvironmentRuntime:
      return {"no-environment-runtime",
              "Neither JRE_HOME nor JAVA_HOME names a 64-bit Java 11 installation that counts."};
    // Listed runtimes of the JRE check.
    case Reason::NotAcceptedJava11:
      // The first filter each listed java.exe meets: {branded}, {open11} and {excluded} name the
      // families as the checks spell them.
      return {"not-accepted-java-11",
              "Not a Java 11 runtime of an accepted family ({branded}, or {open11} other than "
              "{excluded})."};
    case Reason::BitnessAlreadySettled:
      // A branded listing entry never outranks an environment runtime or an open build of the same
      // bitness.
      return {"bitness-already-settled",
              "A {branded} runtime, but JRE_HOME or an open build has already given the {bits} "
              "runtime, and those outrank {branded} runtimes."};
    case Reason::RegisteredHomeDecides:
      // A branded listing entry is judged by its registered installation rather than by its own
      // directory; {location} is the JavaHome of the current version.
      return {"registered-home-decides",
              "A {branded} runtime: the {bits} runtime counts as found, and its location is the "
              "JavaHome that the JavaSoft keys of {view} register for their current version, "
              "\"{location}\", a {bits} Java 11 runtime."};
    // The WhenNoCandidate sentence replaces the first when the current version has no JavaHome,
    // since then there is no {candidate} to quote.
    case Reason::RegisteredHomeNotOfBitness:
      return {"registered-home-not-of-bitness",
              "The JavaSoft keys of {view} register \"{candidate}\" for their current version, "
              "but it is not a {bits} Java 11 runtime of an accepted family (or is not there); "
              "the other registered versions are weighed.",
              OtherSentence::WhenNoCandidate,
              "The current version that the JavaSoft keys of {view} register has no JavaHome; the "
              "other registered versions are weighed."};
    case Reason::RegisteredVersionDecides:
      // Follows RegisteredHomeNotOfBitness when another registered version passes; {location} is
      // the newest such home.
      return {"registered-version-decides",
              "A {branded} runtime: the {bits} runtime counts as found, and its location is the "
              "newest other version that the JavaSoft keys of {view} register as a {bits} Java 11 "
              "runtime, \"{location}\"."};
    case Reason::NoRegisteredRuntimeOfBitness:
      // Ends a branded entry's weighing with no runtime for its bitness, because the entry's own
      // directory is never taken as a location.
      return {"no-registered-runtime-of-bitness",
              "A {branded} runtime, but no home that the JavaSoft keys of {view} register is a "
              "{bits} Java 11 runtime; the listed file stands in no installation of its own, so "
              "it gives no {bits} runtime."};
    // This reason and the next two weigh a listed runtime against the best of its kind; {compared}
    // is the best's version text before this one.
    case Reason::NewerThanBest:
      return {"newer-than-best",
              "Newer than the best {bits} runtime of its kind so far (version text "
              "\"{compared}\"): the {bits} location is now \"{location}\"."};
    case Reason::SameVersionAsBest:
      // An equal version text keeps the earlier location, so the first runtime listed with a given
      // version wins the tie.
      return {"same-version-as-best",
              "Its version text is the same as the best of its kind so far (\"{compared}\"; every "
              "kind starts from \"0\"), so it does not take the location. It still counts as a "
              "{bits} runtime; the location stays \"{location}\"."};
    case Reason::OlderThanBest:
      return {"older-than-best",
              "Older than the best of its kind so far (version text \"{compared}\"). It still "
              "counts as a {bits} runtime; the location stays \"{location}\"."};
    // The JRE check's registry fallback, the registered versions it weighs, and its verdicts.
    case Reason::RegisteredRuntimeOfBitness:
      // FindRegisteredRuntime notes this as Accepted when the current registration's home is a
      // runtime of the view's bitness; both candidate and location are that home.
      return {"registered-runtime-of-bitness",
              "Nothing else gave a {bits} runtime, so {view}'s JavaSoft keys were asked: the home "
              "they register is a {bits} Java 11 runtime, and it is recorded as registered."};
    case Reason::RegisteredRuntimeNotOfBitness:
      // Noted as PassedOver when the current home is not empty but fails IsRuntimeOfView;
      // NewestRegisteredRuntime runs next.
      return {"registered-runtime-not-of-bitness",
              "Nothing else gave a {bits} runtime, so {view}'s JavaSoft keys were asked, but the "
              "home they register for their current version is not a {bits} Java 11 runtime of an "
              "accepted family (or is not there); the other registered versions are weighed."};
    case Reason::NothingRegistered:
      // Chosen over the previous reason when the current home is empty, whether no key has a
      // CurrentVersion or its subkey lacks a JavaHome.
      return {"nothing-registered",
              "Nothing else gave a {bits} runtime, and the JavaSoft keys of {view} register no "
              "current version with a home; the other registered versions are weighed."};
    case Reason::RegisteredVersionNotOfBitness:
      // NewestRegisteredRuntime notes this for each other version that fails IsRuntimeOfView; an
      // empty home takes the WhenNoCandidate sentence.
      return {"registered-version-not-of-bitness",
              "A version that the JavaSoft keys of {view} register, \"{candidate}\", is not a "
              "{bits} Java 11 runtime of an accepted family (or is not there).",
              OtherSentence::WhenNoCandidate,
              "A version that the JavaSoft keys of {view} register has no JavaHome."};
    case Reason::RegisteredVersionNewer:
      // Noted as Accepted for the first passing version and as ReplacedLocation for each later
      // newer one; a replacement also carries the previous location and its version text.
      return {"registered-version-newer",
              "A version that the JavaSoft keys of {view} register is a {bits} Java 11 runtime "
              "newer than any weighed before it: \"{location}\" is the best so far."};
    case Reason::RegisteredVersionNotNewer:
      // Noted when NewerVersion keeps the best so far, which includes an equal version; {location}
      // is the kept home.
      return {"registered-version-not-newer",
              "A version that the JavaSoft keys of {view} register is a {bits} Java 11 runtime, "
              "but not newer than the best so far (version text \"{compared}\"), \"{location}\"."};
    case Reason::RuntimeVerdict:
      // The WhenNotFound sentence says nothing is written, so a JavaLocation from an earlier run
      // is left in place.
      return {"runtime-verdict",
              "{bits} Java 11 runtime found: JavaLocation in {view} is \"{location}\".",
              OtherSentence::WhenNotFound,
              "No {bits} Java 11 runtime counted: no JavaLocation is written for this bitness (an "
              "earlier run's value stays)."};
    // The JDK check.
    case Reason::NotAcceptedJava8:
      // The JDK check's filter; {minUpdate} is the oldest accepted update of 1.8.0.
      return {"not-accepted-java-8",
              "Not a {branded} or {open8} build of Java 1.8.0 at update {minUpdate} or later."};
    case Reason::KitAlreadyFound:
      // Once a kit is found, later branded listed runtimes are passed over without being weighed.
      return {"kit-already-found",
              "A {branded} runtime, but a kit has already been found; further {branded} runtimes "
              "on the search path are not looked at."};
    case Reason::RegisteredKitDecides:
      // For a branded runtime, the kit registered under {kitKey} is judged in its place, and
      // RegisteredKitMatches asks no compiler of it.
      return {"registered-kit-decides",
              "A {branded} runtime: what counts is the kit registered under {kitKey} in {view}, "
              "not the runtime itself."};
    case Reason::RegisteredKitMatches:
      return {"registered-kit-matches",
              "The kit registered in {view} is a {bits} {branded} Java 8 at update {minUpdate} or "
              "later: it is the kit (no compiler is asked for here)."};
    case Reason::RegisteredKitDoesNotMatch:
      // The WhenNoCandidate sentence is used when the current version names no kit directory.
      return {"registered-kit-does-not-match",
              "The kit registered in {view} for the current version is not a {bits} {branded} "
              "Java 8 at update {minUpdate} or later; the other registered versions are weighed.",
              OtherSentence::WhenNoCandidate,
              "No kit directory is registered in {view} for a current version; the other "
              "registered versions are weighed."};
    case Reason::NoCompilerBeside:
      // An open Java 8 entry must hold the compiler itself; {candidate} is the directory looked
      // in.
      return {"no-compiler-beside",
              "An {open8} runtime, but \"{candidate}\" holds no bin\\javac.exe: only a "
              "development kit counts."};
    case Reason::HigherUpdateLevel:
      // Open kits are ranked by update level; {compared} is the best level so far.
      return {"higher-update-level",
              "An {open8} kit above the best update level so far ({compared}): the kit directory "
              "is now \"{location}\"."};
    case Reason::NotHigherUpdateLevel:
      return {"not-higher-update-level",
              "An {open8} kit, so a kit is found, but its update level is not above the best so "
              "far ({compared}): the kit directory stays \"{location}\"."};
    case Reason::NoKitRegistered:
      // This reason and the next two cover the registry fallback after the search path gave no
      // kit: no directory, no compiler, or the wrong kind. Each is followed by weighing the other
      // versions.
      return {"no-kit-registered",
              "The search path gave no kit, and {kitKey} in {view} names no directory for a "
              "current version; the other registered versions are weighed."};
    case Reason::RegisteredKitLacksCompiler:
      return {
          "registered-kit-lacks-compiler",
          "The search path gave no kit; the kit directory registered in {view} for the "
          "current version holds no bin\\javac.exe; the other registered versions are weighed."};
    case Reason::RegisteredKitWrongKind:
      return {"registered-kit-wrong-kind",
              "The search path gave no kit; the kit registered in {view} for the current version "
              "is not a {bits} {branded} Java 8 at update {minUpdate} or later; the other "
              "registered versions are weighed."};
    case Reason::RegisteredKitVersionLacksCompiler:
      // This reason and the next use the WhenNoCandidate sentence for a registered version that
      // has no JavaHome.
      return {"registered-kit-version-lacks-compiler",
              "A kit version registered in {view}, \"{candidate}\", holds no bin\\javac.exe.",
              OtherSentence::WhenNoCandidate,
              "A kit version registered in {view} has no JavaHome."};
    case Reason::RegisteredKitVersionNotOfKind:
      return {"registered-kit-version-not-of-kind",
              "A kit version registered in {view}, \"{candidate}\", is not a {bits} {branded} "
              "Java 8 at update {minUpdate} or later (or is not there).",
              OtherSentence::WhenNoCandidate,
              "A kit version registered in {view} has no JavaHome."};
    case Reason::RegisteredKitVersionHigher:
      return {"registered-kit-version-higher",
              "A kit version registered in {view} is a {bits} {branded} Java 8 at update "
              "{minUpdate} or later, above any weighed before it: \"{location}\" is the kit so "
              "far."};
    case Reason::RegisteredKitVersionNotHigher:
      return {"registered-kit-version-not-higher",
              "A kit version registered in {view} is a {bits} {branded} Java 8, but its update "
              "level is not above the best so far ({compared}), \"{location}\"."};
    case Reason::RegisteredKitAccepted:
      return {"registered-kit-accepted",
              "The search path gave no kit; the kit registered in {view} holds a compiler and is "
              "a {bits} {branded} Java 8 at update {minUpdate} or later: it is the kit."};
    case Reason::KitVerdict:
      // The found sentence sets JAVA_HOME only when the directory holds the compiler, and removes
      // it otherwise; the WhenNotFound sentence leaves JAVA_HOME untouched.
      return {"kit-verdict",
              "Java 8 development kit found, directory \"{location}\". JAVA_HOME is set to it "
              "when it holds bin\\javac.exe, and removed otherwise.",
              OtherSentence::WhenNotFound,
              "No Java 8 development kit counted; JAVA_HOME is left as it is."};
  }
  return {};
}

}  // namespace ravel
