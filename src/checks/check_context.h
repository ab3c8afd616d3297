// What every step of one check works with.
#pragma once

#include "checks/runtime_outputs.h"
#include "checks/trail.h"
#include "system/os.h"

namespace ravel {

struct CheckContext {
  CheckContext(Os& anOs, Trail& aTrail) : os(anOs), trail(aTrail), runtimes(anOs) {}

  Os& os;
  Trail& trail;
  // Each runtime the check probes is started once, however many sources name it.
  RuntimeOutputs runtimes;
};

}  // namespace ravel
