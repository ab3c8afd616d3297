// Reads the two arguments and starts at most one check.
#pragma once

#include "system/os.h"

namespace ravel {

// The whole program: installs the machine's code page, runs the requested check, returns 0.
int RunRavelcheck(Os& os, int argc, const char* const argv[]);

}  // namespace ravel
