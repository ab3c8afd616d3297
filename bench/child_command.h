// One child process as its creation saw it.
#pragma once

#include <string>

#include "system/os.h"

namespace ravel::bench {

struct ChildCommand {
  std::string application;
  std::string commandLine;
  // The stream the program reads through a pipe; Wine's trace does not show it, so only the
  // simulated machine's children carry it.
  ChildStream captured = ChildStream::None;
};

}  // namespace ravel::bench
