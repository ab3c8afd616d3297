/*
 * Sends the request to the JRE or JDK check, passing the machine, the trail and the request's
 * mode; a None request runs nothing.
 */
#include "checks/run_check.h"

#include "checks/jdk_check.h"
#include "checks/jre_check.h"

namespace ravel {

void RunCheck(Machine& machine, Trail& trail, const CheckRequest& request) {
  switch (request.type) {
    case CheckType::Jre:
      RunJreCheck(machine, trail, request.mode);
      break;
    case CheckType::Jdk:
      RunJdkCheck(machine, trail, request.mode);
      break;
    case CheckType::None:
      break;
  }
}

}  // namespace ravel
