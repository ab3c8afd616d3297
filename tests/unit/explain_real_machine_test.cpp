// The explain tool on a machine as installers leave it: registered versions listed and weighed,
// a registered home run and passed over before anything is recorded, and listing lines spelled
// anew in the ANSI code page or skipped, each shown in words and in JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/json_report.h"
#include "explain/text_report.h"
#include "explain/wording.h"
#include "explain_fixtures.h"
#include "installer_layouts.h"
#include "json_reading.h"
#include "machine_layout.h"
#include "machine_names.h"
#include "sim/java_banners.h"

namespace ravel {
namespace {

using namespace explain_fixtures;
using namespace installers;
using explain::ListedStep;
using explain::SubkeysStep;
using json_reading::Json;
using json_reading::Text;

const std::string kJdk11 = kProgramFiles + "\\Java\\jdk-11.0.4";
const std::string kJdk17 = kProgramFiles + "\\Java\\jdk-17.0.1";
const std::string kJdk11x86 = kProgramFilesX86 + "\\Java\\jdk-11.0.4";
const std::string kGone = "C:\\Gone\\jre-11";
const std::string kListed32 = "C:\\Tools\\jre-11-x86\\bin\\java.exe";
// C:\Users\José\jre8: é is 0x82 as where writes it (code page 437), 0xE9 in the ANSI code page.
const std::string kJoseAnsi = "C:\\Users\\Jos\xE9\\jre8\\bin\\java.exe";
const std::string kJoseOem = "C:\\Users\\Jos\x82\\jre8\\bin\\java.exe";
// Ω, 0xEA in code page 437, has no form in the ANSI code page.
const std::string kOmegaOem = "C:\\\xEA\\jre\\bin\\java.exe";

// 64-bit: branded JDK 11 and 17, the kit key's current version 17, the launcher running 17. 32-bit:
// a listed branded runtime whose view registers a deleted folder as the runtime key's current
// version and a 32-bit JDK 11 under the kit key. The listing also names a Java 8 in a folder with
// an accented name and a folder the ANSI code page cannot name.
class ExplainRealMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    using fixtures::Join;
    using fixtures::Registered;
    fixtures::Build(
        machine_,
        fixtures::Installed(
            {BrandedJdk("11.0.4", banners::Java11Branded("11.0.4+10-LTS")),
             BrandedJdk("17.0.1", banners::kBranded17x64),
             fixtures::MachineLayout{
                 .javas = {fixtures::Java{
                     .home = kJdk11x86, .banner = banners::kBranded11x86, .compiler = true}},
                 .registry =
                     Join(Join(Registered(k32, kRuntimeKey, "11", kGone),
                               fixtures::Version(k32, kJavaSoftKitKey, "11.0.4", kJdk11x86)),
                          {CurrentVersion(k64, kJavaSoftKitKey, "17.0.1")})},
             Launchers(kJavapath, banners::kBranded17x64)}));
    machine_.AddRuntime(kListed32, sim::Runtime{banners::kBranded11x86});
    machine_.AddRuntime(kJoseAnsi, sim::Runtime{banners::kBranded8u281x64});
    machine_.OverrideWhereOutput(kJavapath + "\\java.exe\r\n" + kJoseOem + "\r\n" + kOmegaOem +
                                 "\r\n" + kListed32 + "\r\n");
    explanation_ = Explain(machine_, CheckType::Jre, CheckMode::NoSilent);
  }

  sim::SimulatedMachine machine_;
  Explanation explanation_;
};

TEST_F(ExplainRealMachine, ListsTheRegisteredVersionsOfEachKeyAndView) {
  std::vector<std::string> listed;
  for (const SubkeysStep& step : StepsOf<SubkeysStep>(explanation_)) {
    std::string names;
    for (const std::string& name : step.names) names += " " + name;
    listed.push_back(std::string(step.view == k64 ? "64 " : "32 ") + step.key + ":" + names);
  }
  // The 32-bit entry weighs its view first, the 64-bit fallback then weighs its own.
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "32 " + kRuntimeKey + ": 11",
                        "32 " + kJavaSoftKitKey + ": 11.0.4",
                        "64 " + kRuntimeKey + ":",
                        "64 " + kJavaSoftKitKey + ": 11.0.4 17.0.1",
                    }));
}

TEST_F(ExplainRealMachine, RunsTheRegisteredHomesAndSaysWhichServes) {
  std::vector<std::string> reasons;
  for (const DecisionStep& step : StepsOf<DecisionStep>(explanation_)) {
    reasons.push_back(std::string(explain::ReasonId(step.reason)) + " " + step.candidate);
  }
  EXPECT_EQ(reasons, (std::vector<std::string>{
                         "no-environment-runtime ",
                         "not-accepted-java-11 " + kJavapath + "\\java.exe",
                         "not-accepted-java-11 " + kJoseAnsi,
                         "registered-home-not-of-bitness " + kGone,
                         "registered-version-newer " + kJdk11x86,
                         "registered-version-decides " + kListed32,
                         "registered-runtime-not-of-bitness " + kJdk17,
                         "registered-version-newer " + kJdk11,
                         "runtime-verdict ",
                         "runtime-verdict ",
                     }));
  const std::string report = explain::TextReport(explanation_);
  for (const char* words :
       {"register \"C:\\Gone\\jre-11\" for their current version, but it is not a 32-bit Java 11",
        "newest other version that the JavaSoft keys of the 32-bit registry view register",
        "subkeys   HKLM\\SOFTWARE\\JavaSoft\\JDK, 64-bit view: \"11.0.4\", \"17.0.1\"",
        "subkeys   HKLM\\SOFTWARE\\JavaSoft\\JRE, 64-bit view: none"}) {
    EXPECT_NE(report.find(words), std::string::npos) << words << "\n" << report;
  }
}

TEST_F(ExplainRealMachine, ShowsEachListingLineAsWrittenAndAsRead) {
  const std::vector<ListedStep> lines = StepsOf<ListedStep>(explanation_);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].written, kJoseOem);
  EXPECT_EQ(lines[1].javaExe, kJoseAnsi);
  EXPECT_EQ(lines[1].how, ListingLine::Converted);
  EXPECT_EQ(lines[2].written, kOmegaOem);
  EXPECT_EQ(lines[2].javaExe, "");
  EXPECT_EQ(lines[2].how, ListingLine::NotInAnsiCodePage);
  const std::string report = explain::TextReport(explanation_);
  EXPECT_NE(report.find("skipped   \"" + kOmegaOem + "\""), std::string::npos) << report;
  EXPECT_NE(report.find("Spelled anew in the ANSI code page"), std::string::npos);

  const Json json = json_reading::Parse(explain::JsonReport(explanation_));
  std::vector<std::string> readings;
  std::vector<std::string> subkeys;
  for (const Json& step : json.at("steps")) {
    if (Text(step.at("step")) == "listed") {
      readings.push_back(Text(step.at("reading")) + " " + Text(step.at("written")) + " -> " +
                         Text(step.at("javaExe")));
    }
    if (Text(step.at("step")) == "subkeys" && Text(step.at("view")) == "64-bit") {
      for (const Json& name : step.at("names")) subkeys.push_back(Text(name));
    }
  }
  EXPECT_EQ(readings, (std::vector<std::string>{
                          "as-written " + kJavapath + "\\java.exe -> " + kJavapath + "\\java.exe",
                          "converted " + kJoseOem + " -> " + kJoseAnsi,
                          "not-in-ansi-code-page " + kOmegaOem + " -> ",
                          "as-written " + kListed32 + " -> " + kListed32,
                      }));
  EXPECT_EQ(subkeys, (std::vector<std::string>{"11.0.4", "17.0.1"}));
}

TEST_F(ExplainRealMachine, WouldRecordTheRuntimesTheRegistryNames) {
  std::vector<std::string> recorded;
  for (const explain::RegistryChange& change : explanation_.changes) {
    if (change.valueName == "JavaLocation") {
      recorded.push_back(std::string(change.view == k64 ? "64 " : "32 ") +
                         std::string(change.value.bytes.c_str()));
    }
  }
  EXPECT_EQ(recorded, (std::vector<std::string>{"64 " + kJdk11, "32 " + kJdk11x86}));
}

}  // namespace
}  // namespace ravel
