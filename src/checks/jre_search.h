// The search half of the JRE check: the environment runtime, every java.exe that "where java"
// lists, weighed per bitness, and the runtimes that the JavaSoft keys register.
#pragma once

#include <string>

#include "checks/check_context.h"
#include "common/text_buffer.h"
#include "common/types.h"

namespace ravel {

// What the search leaves for the verdicts and the recording; lives for one check.
struct JreSearchState {
  // A 64-bit runtime has been taken that outranks branded listing entries: the environment
  // runtime or an open 64-bit build.
  bool verdict64 = false;
  // An open 32-bit build has been listed.
  bool verdict32 = false;
  // A branded listing entry of that bitness has been handled.
  bool brandedFound64 = false;
  bool brandedFound32 = false;
  // The version text of the best runtime so far of each kind; "0" until one is accepted.
  std::string bestBranded32 = "0";
  std::string bestBranded64 = "0";
  std::string bestOpenBuild32 = "0";
  std::string bestOpenBuild64 = "0";
  // The directories to record for each bitness; empty until one is settled.
  TextBuffer location64{};
  TextBuffer location32{};

  // The best version of a kind that is weighed: a branded or an open build.
  std::string& BestVersionOf(RuntimeKind kind);
};

// Runs FindEnvironmentRuntime, takes the listing, takes the JRE_HOME runtime when the
// environment says so, and handles each listed java.exe. Each runtime is started once, for all
// of its probes: a listed entry, and for a branded entry the homes its view registers.
JreSearchState SearchJreCandidates(CheckContext& check);

}  // namespace ravel
