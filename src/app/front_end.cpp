#include "app/front_end.h"

#include "checks/jdk_check.h"
#include "checks/jre_check.h"
#include "checks/trail.h"
#include "common/check_request.h"
#include "common/contract.h"
#include "common/text.h"

namespace ravel {

int RunRavelcheck(Os& os, int argc, const char* const argv[]) {
  if (argc != 3) return 0;
  SetActiveCodePage(os.LoadAnsiCodePage());
  const CheckRequest request = ParseCommandLine(argc, argv);
  if (request.type == CheckType::None) return 0;
  os.SetErrorMode(contract::kChildErrorMode);
  // Nobody reads the product's trail: it keeps nothing.
  Trail trail;
  switch (request.type) {
    case CheckType::Jre:
      RunJreCheck(os, trail, request.mode);
      break;
    case CheckType::Jdk:
      RunJdkCheck(os, trail, request.mode);
      break;
    case CheckType::None:
      break;
  }
  return 0;
}

}  // namespace ravel
