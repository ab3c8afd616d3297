// One runtime named by several sources, as on most real machines: in JRE_HOME or JAVA_HOME, on
// PATH twice in different letter case, under the JavaSoft keys of both views. Each check starts
// it once, however many of its probes read it, and records exactly what it records when every
// probe starts the runtime anew.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "machine_diff.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "on_simulated_machine.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using namespace banners;
using sim::RegistryValue;
using sim::SimulatedMachine;

using namespace fixtures;

// One parameter of the suite: the name becomes the test's name, type is passed as the check's
// argument, the layout, PATH folders, expected writes and started runtimes describe one
// installation reached through several differently spelled sources.
struct OnceCase {
  std::string name;
  const char* type;
  MachineLayout machine;             // none of its installations on PATH
  std::vector<std::string> path;     // folders ahead of the system ones, spelled as given
  std::vector<Write> writes;         // everything the run changes (mode=no-silent)
  std::vector<std::string> started;  // the java.exe started, in order
};

// Lets googletest print a failing parameter as just its name instead of the struct's raw bytes.
void PrintTo(const OnceCase& c, std::ostream* out) { *out << c.name; }

// Builds the expected per-user verdict in the 64-bit view of the setup key, with the value made by
// Verdict from the one character.
Write UserVerdict(const char* name, char verdict) {
  return {kHkcu, k64, kSetupKey, name, Verdict(verdict)};
}
// Builds the expected machine-wide JavaLocation record in the given view.
Write Location(RegistryView view, const std::string& home) {
  return {kHklm, view, kSetupKey, "JavaLocation", RegistryValue::String(home)};
}
// Builds the expected machine-wide JAVA_HOME in the 64-bit environment key.
Write JavaHome(const std::string& home) {
  return {kHklm, k64, kEnvironmentKey, "JAVA_HOME", RegistryValue::String(home)};
}

// Works on a copy so the shared case stays unchanged; the case's folders go ahead of the system
// path, spelled exactly as listed, so the runtime is reached only through them.
void LayOut(SimulatedMachine& machine, const OnceCase& c) {
  MachineLayout layout = c.machine;
  layout.pathEntries = c.path;
  layout.systemPath = kSystemPath;
  Build(machine, layout);
}

// Keeps only children whose command line ends in `" -version`, which are the runtime starts, in
// the order Children reports them; any other child is dropped.
std::vector<std::string> StartedRuntimes(const SimulatedMachine& machine) {
  std::vector<std::string> started;
  for (const sim::ChildRecord& child : machine.Children()) {
    if (child.commandLine.ends_with("\" -version")) started.push_back(child.applicationName);
  }
  return started;
}

const std::string kOpenKit11 = "C:\\Program Files\\Java\\jdk-11.0.10";
const std::string kOpenRuntime11 = "C:\\Java\\jre-11";
const std::string kBranded11 = "C:\\Program Files\\Java\\jre-11.0.2";
const std::string kBranded11x86Home = "C:\\Program Files (x86)\\Java\\jre-11.0.2";
const std::string kBrandedKit8 = "C:\\Program Files\\Java\\jdk1.8.0_281";
const std::string kBrandedKit8x86 = "C:\\Program Files (x86)\\Java\\jdk1.8.0_281";
const std::string kBrandedRuntime8 = "C:\\Program Files\\Java\\jre1.8.0_281";
const std::string kOpenKit8 = "C:\\Program Files\\AdoptOpenJDK\\jdk-8.0.282.8-hotspot";

// Folds only ASCII a to z, leaving every other byte alone, so a path gets a second spelling that
// differs only in letter case.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Built once on first call. In each case the same installation is reached through two or more
// spellings, and started expects it once, by the spelling met first: in jdk_open_kit_listed_twice
// PATH lists the upper-case folder first, so that spelling is started and ends up in JAVA_HOME.
// Only jdk_32_bit_kit_registered_in_both_views expects two starts, because the 64-bit runtime on
// PATH and the 32-bit registered kit are different files.
const std::vector<OnceCase>& Cases() {
  static const std::vector<OnceCase> cases = {
      {"jre_open_kit_in_java_home",
       "type=jre",
       {std::nullopt,
        kOpenKit11,
        {{kOpenKit11, kAdopt11x64, true}},
        Join(Registered(k64, kRuntimeKey, "11", kOpenKit11),
             Registered(k32, kRuntimeKey, "11", Upper(kOpenKit11)))},
       {kOpenKit11 + "\\bin", Upper(kOpenKit11) + "\\BIN"},
       {UserVerdict("Ravelcheck32", '0'), UserVerdict("Ravelcheck64", '1'),
        Location(k64, kOpenKit11)},
       {kOpenKit11 + "\\bin\\java.exe"}},
      {"jre_open_runtime_in_jre_home",
       "type=jre",
       {kOpenRuntime11,
        std::nullopt,
        {{kOpenRuntime11, kAdopt11x64}},
        Join(Registered(k64, kRuntimeKey, "11", kOpenRuntime11),
             Registered(k32, kRuntimeKey, "11", Upper(kOpenRuntime11)))},
       {Upper(kOpenRuntime11) + "\\bin", kOpenRuntime11 + "\\bin"},
       {UserVerdict("Ravelcheck32", '0'), UserVerdict("Ravelcheck64", '1'),
        Location(k64, kOpenRuntime11)},
       {kOpenRuntime11 + "\\bin\\java.exe"}},
      {"jre_branded_runtime_in_jre_home",
       "type=jre",
       {kBranded11,
        std::nullopt,
        {{kBranded11, kBranded11x64}},
        Join(Registered(k64, kRuntimeKey, "11", kBranded11),
             Registered(k32, kRuntimeKey, "11", Upper(kBranded11)))},
       {kBranded11 + "\\bin", Upper(kBranded11) + "\\bin"},
       {UserVerdict("Ravelcheck32", '0'), UserVerdict("Ravelcheck64", '1'),
        Location(k64, kBranded11)},
       {kBranded11 + "\\bin\\java.exe"}},
      {"jre_branded_32_bit_runtime_listed_twice",
       "type=jre",
       {std::nullopt,
        std::nullopt,
        {{kBranded11x86Home, kBranded11x86}},
        Join(Registered(k64, kRuntimeKey, "11", Upper(kBranded11x86Home)),
             Registered(k32, kRuntimeKey, "11", kBranded11x86Home))},
       {kBranded11x86Home + "\\bin", Upper(kBranded11x86Home) + "\\BIN"},
       {UserVerdict("Ravelcheck32", '1'), UserVerdict("Ravelcheck64", '0'),
        Location(k32, kBranded11x86Home)},
       {kBranded11x86Home + "\\bin\\java.exe"}},
      {"jdk_branded_kit_listed_twice",
       "type=java",
       {std::nullopt,
        std::nullopt,
        {{kBrandedKit8, kBranded8u281x64, true}},
        Join(Registered(k64, kDevelopmentKitKey, "1.8", kBrandedKit8),
             Registered(k32, kDevelopmentKitKey, "1.8", Upper(kBrandedKit8)))},
       {kBrandedKit8 + "\\bin", Upper(kBrandedKit8) + "\\BIN"},
       {UserVerdict("QKJDKPrecheck", '1'), JavaHome(kBrandedKit8)},
       {kBrandedKit8 + "\\bin\\java.exe"}},
      // The 32-bit kit is probed by the cross-check and by both fallbacks.
      {"jdk_32_bit_kit_registered_in_both_views",
       "type=java",
       {std::nullopt,
        std::nullopt,
        {{kBrandedRuntime8, kBranded8u281x64}, {kBrandedKit8x86, kBranded8u281x86, true}},
        Join(Registered(k64, kDevelopmentKitKey, "1.8", kBrandedKit8x86),
             Registered(k32, kDevelopmentKitKey, "1.8", Upper(kBrandedKit8x86)))},
       {kBrandedRuntime8 + "\\bin", Upper(kBrandedRuntime8) + "\\BIN"},
       {UserVerdict("QKJDKPrecheck", '1'), JavaHome(Upper(kBrandedKit8x86))},
       {kBrandedRuntime8 + "\\bin\\java.exe", kBrandedKit8x86 + "\\bin\\java.exe"}},
      {"jdk_open_kit_listed_twice",
       "type=java",
       {std::nullopt, std::nullopt, {{kOpenKit8, kAdopt8u282x64, true}}, {}},
       {Upper(kOpenKit8) + "\\bin", kOpenKit8 + "\\bin"},
       {UserVerdict("QKJDKPrecheck", '1'), JavaHome(Upper(kOpenKit8))},
       {Upper(kOpenKit8) + "\\bin\\java.exe"}},
  };
  return cases;
}

class OneRuntimeManySources : public ::testing::TestWithParam<OnceCase> {};

// Two machines are laid out alike and only expected receives the case's writes, so any difference
// the run makes beyond them shows up when the changes are compared.
TEST_P(OneRuntimeManySources, StartsItOnceAndRecordsTheSame) {
  const OnceCase& c = GetParam();
  SimulatedMachine machine;
  LayOut(machine, c);
  SimulatedMachine expected;
  LayOut(expected, c);
  MakeWrites(expected, c.writes);
  // Taken before the run so that ExpectSameChanges can compare what the run changed with what the
  // writes change.
  const auto before = machine.SnapshotLines();

  // Three entries, matching the count passed to RunRavelcheck; no-silent mode is the one the
  // writes were listed for.
  const char* argv[] = {"ravelcheck.exe", c.type, "mode=no-silent"};
  EXPECT_EQ(RunRavelcheck(machine, 3, argv), 0);

  ExpectSameChanges(before, machine, expected);
  // Comparing the whole ordered list checks both that each runtime was started exactly once and by
  // which spelling.
  EXPECT_EQ(StartedRuntimes(machine), c.started);
  EXPECT_TRUE(machine.StrayCommands().empty());
}

// Each case's name becomes the test name's suffix, so names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Checks, OneRuntimeManySources, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ravel
