// What every step of one check works with.
#pragma once

#include "checks/runtime_outputs.h"
#include "checks/trail.h"
#include "system/machine.h"

namespace ravel {

struct CheckContext {
  CheckContext(Machine& aMachine, Trail& aTrail)
      : machine(aMachine), trail(aTrail), runtimes(aMachine) {}

  Machine& machine;
  Trail& trail;
  // Each runtime the check probes is started once, however many sources name it.
  RuntimeOutputs runtimes;
};

}  // namespace ravel
