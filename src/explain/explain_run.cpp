/*
 * Runs one check with its machine wrapped, so every question, answer and held-back write ends up
 * in the returned Explanation.
 */
#include "explain/explain_run.h"

#include "checks/run_check.h"
#include "common/contract.h"
#include "common/text.h"
#include "explain/explaining_machine.h"
#include "explain/explaining_trail.h"
#include "explain/stored_value.h"
#include "system/os_machine.h"

namespace ravel::explain {

Explanation ExplainCheck(Os& os, const CheckRequest& request) {
  SetActiveCodePage(os.LoadAnsiCodePage());
  // The children run here too: a broken runtime must not stop the report with a dialog.
  os.SetErrorMode(contract::kChildErrorMode);
  Explanation explanation;
  explanation.type = request.type == CheckType::Jdk ? "java" : "jre";
  explanation.mode = request.mode == CheckMode::NoSilent ? "no-silent" : "silent";
  // Read before the check runs, so javaHomeNow is the value before any change the run logs.
  explanation.javaHomeNow =
      ReadStoredValue(os, RegRoot::LocalMachine, contract::kSystemEnvironmentKey,
                      contract::kOwnView32Flag, contract::kJavaHomeValue);
  // The explaining machine wraps OsMachine, and the trail writes to the same explanation, so
  // machine steps and check notes interleave in call order.
  OsMachine machine(os);
  ExplainingMachine explaining(machine, os, explanation);
  ExplainingTrail trail(explanation);
  RunCheck(explaining, trail, request);
  return explanation;
}

}  // namespace ravel::explain
