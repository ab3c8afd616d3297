/*
 * Entry point: with exactly two arguments, installs the machine's ANSI code page, parses a check
 * request and runs it against an OsMachine with a throwaway trail; every path returns 0.
 */
#include "app/front_end.h"

#include "checks/run_check.h"
#include "checks/trail.h"
#include "common/check_request.h"
#include "common/contract.h"
#include "common/text.h"
#include "system/os_machine.h"

namespace ravel {

int RunRavelcheck(Os& os, int argc, const char* const argv[]) {
  // Any other argument count runs nothing, and the exit code is the same as after a check.
  if (argc != 3) return 0;
  SetActiveCodePage(os.LoadAnsiCodePage());
  const CheckRequest request = ParseCommandLine(argc, argv);
  if (request.type == CheckType::None) return 0;
  // The error mode changes only once a request names a check that will run.
  os.SetErrorMode(contract::kChildErrorMode);
  OsMachine machine(os);
  // Nobody reads the product's trail: it keeps nothing.
  Trail trail;
  RunCheck(machine, trail, request);
  return 0;
}

}  // namespace ravel
