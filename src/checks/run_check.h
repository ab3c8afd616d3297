// The one dispatch from a command-line request to the check it asks for.
#pragma once

#include "checks/trail.h"
#include "common/check_request.h"
#include "system/machine.h"

namespace ravel {

// Runs the check the request names, once; a request for no check does nothing.
void RunCheck(Machine& machine, Trail& trail, const CheckRequest& request);

}  // namespace ravel
