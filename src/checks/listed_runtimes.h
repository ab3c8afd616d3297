// The runtimes that "where java" lists, taken up one by one.
#pragma once

#include <functional>
#include <string>

#include "checks/check_context.h"

namespace ravel {

// Hands each java.exe that the listing names, in the ANSI code page, to handle in the
// listing's order, noting each line on the trail as it is taken up. A line the ANSI code page
// cannot spell is noted and passed over.
void ForEachListedRuntime(CheckContext& check, const JavaListing& listing,
                          const std::function<void(const std::string& javaExe)>& handle);

}  // namespace ravel
