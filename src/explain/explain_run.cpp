#include "explain/explain_run.h"

#include "checks/jdk_check.h"
#include "checks/jre_check.h"
#include "common/contract.h"
#include "common/text.h"
#include "explain/dry_run_os.h"
#include "explain/explaining_trail.h"
#include "explain/stored_value.h"

namespace ravel::explain {

Explanation ExplainCheck(Os& real, const CheckRequest& request) {
  SetActiveCodePage(real.LoadAnsiCodePage());
  Explanation explanation;
  explanation.type = request.type == CheckType::Jdk ? "java" : "jre";
  explanation.mode = request.mode == CheckMode::NoSilent ? "no-silent" : "silent";
  explanation.javaHomeNow =
      ReadStoredValue(real, RegRoot::LocalMachine, contract::kSystemEnvironmentKey,
                      contract::kOwnView32Flag, contract::kJavaHomeValue);
  // The children run here too: a broken runtime must not stop the report with a dialog.
  real.SetErrorMode(contract::kChildErrorMode);
  DryRunOs dryRun(real, explanation);
  ExplainingTrail trail(explanation);
  switch (request.type) {
    case CheckType::Jre:
      RunJreCheck(dryRun, trail, request.mode);
      break;
    case CheckType::Jdk:
      RunJdkCheck(dryRun, trail, request.mode);
      break;
    case CheckType::None:
      break;
  }
  return explanation;
}

}  // namespace ravel::explain
