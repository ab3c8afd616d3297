// Runs one check against the machine with an explaining machine and an explaining trail.
#pragma once

#include "common/check_request.h"
#include "explain/explanation.h"
#include "system/os.h"

namespace ravel::explain {

// The check's own code, exactly as ravelcheck.exe runs it, with nothing written. Installs the
// machine's code page and error mode first, as the product does.
Explanation ExplainCheck(Os& os, const CheckRequest& request);

}  // namespace ravel::explain
