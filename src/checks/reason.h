// Why a check took a branch: one value for each decision a check notes on its trail. Whoever
// explains a run gives each its words and its stable identifier (explain/wording.cpp, where a
// reason without words does not compile).
#pragma once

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

}  // namespace ravel
