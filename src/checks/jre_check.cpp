#include "checks/jre_check.h"

#include <string>

#include "checks/jre_search.h"
#include "checks/registered_runtime.h"
#include "common/contract.h"
#include "system/setup_key.h"

namespace ravel {
namespace {

void NoteVerdict(Trail& trail, RegistryView view, bool found, const TextBuffer& location) {
  trail.Decided({found ? Outcome::Found : Outcome::NotFound,
                 "runtime-verdict",
                 BitnessOf(view),
                 {},
                 found ? TextViewOf(location) : std::string_view()});
}

void RecordOutcome(Os& os, const JreSearchState& state, CheckMode mode) {
  if (mode == CheckMode::NoSilent) {
    RecordSetupValues(os, SetupKeyTarget::PerUser,
                      {VerdictFlag(contract::kJreVerdict32Value, state.verdict32),
                       VerdictFlag(contract::kJreVerdict64Value, state.verdict64)});
  }
  if (state.verdict64) {
    RecordSetupValues(os, SetupKeyTarget::Machine64,
                      {LocationValue(contract::kJavaLocationValue, TextOf(state.location64))});
  }
  if (state.verdict32) {
    RecordSetupValues(os, SetupKeyTarget::Machine32,
                      {LocationValue(contract::kJavaLocationValue, TextOf(state.location32))});
  }
}

}  // namespace

void RunJreCheck(Os& os, Trail& trail, CheckMode mode) {
  CheckContext check(os, trail);
  JreSearchState state = SearchJreCandidates(check);
  if (!state.verdict64 && !state.brandedFound64) {
    state.verdict64 = FindRegisteredRuntime(check, RegistryView::View64, state.location64);
  }
  if (!state.verdict32 && !state.brandedFound32) {
    state.verdict32 = FindRegisteredRuntime(check, RegistryView::View32, state.location32);
  }
  // A listed branded runtime counts as found wherever its vendor's keys placed it.
  state.verdict64 = state.verdict64 || state.brandedFound64;
  state.verdict32 = state.verdict32 || state.brandedFound32;
  NoteVerdict(trail, RegistryView::View64, state.verdict64, state.location64);
  NoteVerdict(trail, RegistryView::View32, state.verdict32, state.location32);
  RecordOutcome(os, state, mode);
}

}  // namespace ravel
