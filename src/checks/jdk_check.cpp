#include "checks/jdk_check.h"

#include <string>

#include "checks/java_home.h"
#include "checks/jdk_search.h"
#include "common/contract.h"
#include "system/setup_key.h"

namespace ravel {

void RunJdkCheck(Os& os, Trail& trail, CheckMode mode) {
  CheckContext check(os, trail);
  JdkSearch search;
  SearchJdkListing(check, search);
  // Only branded kits are taken from the registry; the native view comes first.
  if (!search.verdict) {
    RegistryFallbackPass(check, RegistryView::View64, RuntimeKind::Branded64, search);
  }
  if (!search.verdict) {
    RegistryFallbackPass(check, RegistryView::View32, RuntimeKind::Branded32, search);
  }
  trail.Decided({search.verdict ? Outcome::Found : Outcome::NotFound,
                 "kit-verdict",
                 Bitness::None,
                 {},
                 search.verdict ? TextViewOf(search.jdkDirectory) : std::string_view()});
  if (mode == CheckMode::NoSilent) {
    RecordSetupValues(os, SetupKeyTarget::PerUser,
                      {VerdictFlag(contract::kJdkVerdictValue, search.verdict)});
  }
  if (search.verdict) UpdateJavaHome(os, TextOf(search.jdkDirectory));
}

}  // namespace ravel
