#include "checks/environment_runtime.h"

#include <string>
#include <string_view>

#include "checks/runtime_home.h"
#include "common/contract.h"
#include "common/text_buffer.h"
#include "system/registry_reader.h"

namespace ravel {
namespace {

std::string ReadEnvironmentValue(Os& os, const char* name) {
  TextBuffer buffer{};
  ReadMachineString(os, RegistryView::View32, contract::kSystemEnvironmentKey, name, buffer);
  return TextOf(buffer);
}

EnvironmentRuntime Settle(CheckContext& check, EnvironmentRuntime found, std::string_view reason,
                          std::string_view candidate) {
  const bool taken = TakesJreHome(found);
  check.trail.Decided({taken ? Outcome::Accepted : Outcome::PassedOver, reason, Bitness::Bits64,
                       candidate, taken ? candidate : std::string_view()});
  return found;
}

}  // namespace

EnvironmentRuntime FindEnvironmentRuntime(CheckContext& check) {
  const std::string jreHome = ReadEnvironmentValue(check.os, contract::kJreHomeValue);
  const std::string javaHome = ReadEnvironmentValue(check.os, contract::kJavaHomeValue);
  RuntimeKind jreHomeKind = ClassifyRuntimeHome(check, jreHome, RuntimeProbe::Java11Runtime);
  RuntimeKind javaHomeKind = ClassifyRuntimeHome(check, javaHome, RuntimeProbe::Java11Runtime);
  // JRE_HOME is meant to name a bare runtime and JAVA_HOME a kit; a variable that names the
  // other kind of installation is not what its name promises and is disregarded.
  if (HasJavaCompiler(check.os, jreHome)) {
    jreHomeKind = RuntimeKind::Unsuitable;
    check.trail.Decided({Outcome::PassedOver, "jre-home-holds-compiler", Bitness::Bits64, jreHome});
  }
  if (!HasJavaCompiler(check.os, javaHome)) {
    javaHomeKind = RuntimeKind::Unsuitable;
    if (!javaHome.empty()) {
      check.trail.Decided(
          {Outcome::PassedOver, "java-home-lacks-compiler", Bitness::Bits64, javaHome});
    }
  }

  if (jreHomeKind == RuntimeKind::Branded64) {
    return Settle(check, EnvironmentRuntime::JreHomeRuntime, "jre-home-branded-runtime", jreHome);
  }
  if (javaHomeKind == RuntimeKind::Branded64) {
    return Settle(check, EnvironmentRuntime::JavaHomeKit, "java-home-branded-kit", javaHome);
  }
  if (jreHomeKind == RuntimeKind::OpenBuild64) {
    // The kit's own runtime folder, spelled exactly so, is the runtime the kit installed.
    return jreHome == javaHome + contract::kNestedRuntimeSuffix
               ? Settle(check, EnvironmentRuntime::JreHomeRuntime, "jre-home-is-java-home-runtime",
                        jreHome)
               : Settle(check, EnvironmentRuntime::JreHomeOpenRuntime, "jre-home-open-runtime",
                        jreHome);
  }
  if (javaHomeKind == RuntimeKind::OpenBuild64) {
    return Settle(check, EnvironmentRuntime::JavaHomeKit, "java-home-open-kit", javaHome);
  }
  return Settle(check, EnvironmentRuntime::None, "no-environment-runtime", "");
}

}  // namespace ravel
