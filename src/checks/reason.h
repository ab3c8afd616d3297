// Why a check took a branch: one value for each decision a check notes on its trail, with the
// stable identifier that reports and tools know it by and the words that explain it. A reason
// without words does not compile. The product never asks for the words, and does not carry them.
#pragma once

#include <string_view>

namespace ravel {

enum class Reason {
  // The machine-wide JRE_HOME and JAVA_HOME, as the JRE check weighs them.
  JreHomeHoldsCompiler,
  JavaHomeLacksCompiler,
  JreHomeBrandedRuntime,
  JreHomeIsJavaHomeRuntime,
  JreHomeOpenRuntime,
  JavaHomeBrandedKit,
  JavaHomeOpenKit,
  NoEnvironmentRuntime,
  // Listed runtimes of the JRE check.
  NotAcceptedJava11,
  BitnessAlreadySettled,
  RegisteredHomeDecides,
  RegisteredHomeNotOfBitness,
  RegisteredVersionDecides,
  NoRegisteredRuntimeOfBitness,
  NewerThanBest,
  SameVersionAsBest,
  OlderThanBest,
  // The JRE check's registry fallback, the registered versions it weighs, and its verdicts.
  RegisteredRuntimeOfBitness,
  RegisteredRuntimeNotOfBitness,
  NothingRegistered,
  RegisteredVersionNotOfBitness,
  RegisteredVersionNewer,
  RegisteredVersionNotNewer,
  RuntimeVerdict,
  // The JDK check.
  NotAcceptedJava8,
  KitAlreadyFound,
  RegisteredKitDecides,
  RegisteredKitMatches,
  RegisteredKitDoesNotMatch,
  NoCompilerBeside,
  HigherUpdateLevel,
  NotHigherUpdateLevel,
  NoKitRegistered,
  RegisteredKitLacksCompiler,
  RegisteredKitWrongKind,
  RegisteredKitAccepted,
  RegisteredKitVersionLacksCompiler,
  RegisteredKitVersionNotOfKind,
  RegisteredKitVersionHigher,
  RegisteredKitVersionNotHigher,
  KitVerdict,
};

// When a reason's second sentence is the one that fits a decision.
enum class OtherSentence {
  Never,
  WhenNotFound,     // the verdict is "not found"
  WhenNoCandidate,  // there was nothing to weigh
};

struct ReasonWords {
  std::string_view id;        // "java-home-lacks-compiler"
  std::string_view sentence;  // with placeholders such as {bits}, which the explainer fills in
  OtherSentence otherWhen = OtherSentence::Never;
  std::string_view otherSentence = {};
};

ReasonWords WordsOf(Reason reason);

}  // namespace ravel
