/*
 * Runs the JDK check: the search-path listing first, then a registry fallback in the 64-bit and
 * then the 32-bit view, each only while no kit is found. One JdkSearch carries the verdict and
 * directory through all passes. Afterwards the verdict is logged and stored per user in NoSilent
 * mode, and a found directory becomes JAVA_HOME.
 */
#include "checks/jdk_check.h"

#include <string>

#include "checks/java_home.h"
#include "checks/jdk_search.h"
#include "common/contract.h"
#include "system/registry_writer.h"

namespace ravel {

void RunJdkCheck(Machine& machine, Trail& trail, CheckMode mode) {
  CheckContext check(machine, trail);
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
                 Reason::KitVerdict,
                 Bitness::None,
                 {},
                 search.verdict ? TextViewOf(search.jdkDirectory) : std::string_view()});
  // Outside NoSilent nothing goes to the setup key, yet JAVA_HOME is still updated.
  if (mode == CheckMode::NoSilent) {
    machine.RecordSetupValues(SetupKeyTarget::PerUser,
                              {VerdictFlag(contract::kJdkVerdictValue, search.verdict)});
  }
  // When no kit was found, JAVA_HOME is left untouched rather than removed.
  if (search.verdict) UpdateJavaHome(machine, TextOf(search.jdkDirectory));
}

}  // namespace ravel
