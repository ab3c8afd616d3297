// The search half of the JDK check: every java.exe that "where java" lists, and the kits that
// the development-kit key registers.
#pragma once

#include <cstdint>

#include "checks/check_context.h"
#include "common/text_buffer.h"
#include "common/types.h"

namespace ravel {

// What the search leaves for the recording; lives for one check.
struct JdkSearch {
  bool verdict = false;              // a kit has been found
  TextBuffer jdkDirectory{};         // the chosen kit's directory, as delivered
  std::int32_t bestUpdateLevel = 0;  // highest update level taken from the listing
};

// Takes the listing and handles each listed java.exe while it stays open: an "AdoptOpenJDK" kit
// is ranked by its update level, a "Java(TM)" runtime defers to the kit registered for its
// bitness (RegistryCrossCheck) until a kit is found.
void SearchJdkListing(CheckContext& check, JdkSearch& search);

// For a "Java(TM)" runtime on the search path: the kit registered in the view of its bitness
// decides. The verdict becomes true when the current version's kit probes as the expected kind,
// or else the kit of highest update level among the view's other registered versions that
// does; otherwise it is false and jdkDirectory is emptied. No compiler is asked for here.
void RegistryCrossCheck(CheckContext& check, RegistryView view, RuntimeKind expected,
                        JdkSearch& search);

// When the search path gave nothing: the kit registered in the view (or, when the view names
// none, the directory an earlier pass left) is taken when it holds a compiler and its java.exe
// probes as the expected kind; failing that, the kit of highest update level among the view's
// other registered versions that does.
void RegistryFallbackPass(CheckContext& check, RegistryView view, RuntimeKind expected,
                          JdkSearch& search);

}  // namespace ravel
