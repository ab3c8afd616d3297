// The trail the product runs its checks with, for the tests that do not read it.
#pragma once

#include "checks/trail.h"

namespace ravel {

inline Trail& QuietTrail() {
  static Trail trail;
  return trail;
}

}  // namespace ravel
