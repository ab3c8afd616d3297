/*
 * Runs the JRE check for both bitnesses. SearchJreCandidates fills one JreSearchState from the
 * environment and the search path. Each bitness left with neither a verdict nor a listed branded
 * runtime then falls back to the JavaSoft keys of its view. The verdicts are logged, and per-user
 * flags are recorded in NoSilent mode; each found location is always recorded per machine in the
 * view of its bitness.
 */
#include "checks/jre_check.h"

#include <string>

#include "checks/jre_search.h"
#include "checks/registered_runtime.h"
#include "common/contract.h"
#include "system/registry_writer.h"

namespace ravel {
namespace {

void NoteVerdict(Trail& trail, RegistryView view, bool found, const TextBuffer& location) {
  trail.Decided({found ? Outcome::Found : Outcome::NotFound,
                 Reason::RuntimeVerdict,
                 BitnessOf(view),
                 {},
                 found ? TextViewOf(location) : std::string_view()});
}

// The fallback of one bitness: the runtime its view's JavaSoft keys register, when one serves.
void FallBackToRegisteredRuntime(CheckContext& check, RegistryView view, bool& verdict,
                                 TextBuffer& location) {
  const std::optional<std::string> registered = FindRegisteredRuntime(check, view);
  // With no registered runtime, verdict and location stay as the search left them.
  if (!registered) return;
  verdict = true;
  StoreText(location, *registered);
}

void RecordOutcome(Machine& machine, const JreSearchState& state, CheckMode mode) {
  if (mode == CheckMode::NoSilent) {
    machine.RecordSetupValues(SetupKeyTarget::PerUser,
                              {VerdictFlag(contract::kJreVerdict32Value, state.verdict32),
                               VerdictFlag(contract::kJreVerdict64Value, state.verdict64)});
  }
  // Locations are written in every mode: the 64-bit one under Machine64 and the 32-bit one under
  // Machine32.
  if (state.verdict64) {
    machine.RecordSetupValues(
        SetupKeyTarget::Machine64,
        {LocationValue(contract::kJavaLocationValue, TextOf(state.location64))});
  }
  if (state.verdict32) {
    machine.RecordSetupValues(
        SetupKeyTarget::Machine32,
        {LocationValue(contract::kJavaLocationValue, TextOf(state.location32))});
  }
}

}  // namespace

void RunJreCheck(Machine& machine, Trail& trail, CheckMode mode) {
  CheckContext check(machine, trail);
  JreSearchState state = SearchJreCandidates(check);
  // The fallback runs only for a bitness where the search set neither the verdict nor
  // brandedFound.
  if (!state.verdict64 && !state.brandedFound64) {
    FallBackToRegisteredRuntime(check, RegistryView::View64, state.verdict64, state.location64);
  }
  if (!state.verdict32 && !state.brandedFound32) {
    FallBackToRegisteredRuntime(check, RegistryView::View32, state.verdict32, state.location32);
  }
  // A listed branded runtime counts as found wherever its vendor's keys placed it.
  state.verdict64 = state.verdict64 || state.brandedFound64;
  state.verdict32 = state.verdict32 || state.brandedFound32;
  NoteVerdict(trail, RegistryView::View64, state.verdict64, state.location64);
  NoteVerdict(trail, RegistryView::View32, state.verdict32, state.location32);
  RecordOutcome(machine, state, mode);
}

}  // namespace ravel
