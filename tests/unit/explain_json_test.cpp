// The JSON report: valid JSON by a strict parser, the structure support tools rely on, and the
// machine's bytes given back exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "explain/json_report.h"
#include "explain/json_text.h"
#include "explain_fixtures.h"
#include "jre_fixtures.h"
#include "json_reading.h"
#include "machine_layout.h"
#include "sim/java_banners.h"

namespace ravel {
namespace {

using namespace banners;
using namespace explain_fixtures;
using namespace fixtures;
using namespace jre_fixtures;
using json_reading::Json;
using json_reading::Text;

// A 64-bit open build on the path; it fills the 64-bit location in the sample.
const std::string kOpen = "C:\\Java\\open-11";
// A runtime directory that a Western European machine could well have: an accented letter in
// Windows-1252 (0xE9) and a quote-free path with blanks and parentheses.
const std::string kAccented = "C:\\Program Files (x86)\\Caf\xE9\\jre";

// If parsing fails, the failure is recorded together with the report text, and a default Json is
// returned instead of letting the exception end the test.
Json ParsedReport(const Explanation& explanation) {
  const std::string text = explain::JsonReport(explanation);
  try {
    return json_reading::Parse(text);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what() << "\n" << text;
    return Json();
  }
}

// Names are kept in the order items() yields them, so the top-level test checks member order as
// well as names.
std::vector<std::string> MemberNames(const Json& object) {
  std::vector<std::string> names;
  for (const auto& member : object.items()) names.push_back(member.key());
  return names;
}

// The sample has the open build on the path, plus a 32-bit client VM under the accented path,
// reached only through the 32-bit registration. With no JAVA_HOME, the report says it is unchanged
// and its current value is null.
Explanation ExplainSample(sim::SimulatedMachine& machine) {
  Build(machine, MachineLayout{std::nullopt,
                               std::nullopt,
                               {Java{.home = kOpen, .banner = kAdopt11x64, .onPath = true},
                                Java{kAccented, Java11Adopt("11.0.10+9", Vm::Client32)}},
                               Registered(RegistryView::View32, kRuntimeKey, "11", kAccented)});
  return Explain(machine, CheckType::Jre, CheckMode::NoSilent);
}

TEST(ExplainJson, IsValidJsonWithTheDocumentedTopLevel) {
  sim::SimulatedMachine machine;
  const Json report = ParsedReport(ExplainSample(machine));
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(MemberNames(report), (std::vector<std::string>{"program", "type", "mode", "steps",
                                                           "wouldRecord", "javaHome"}));
  EXPECT_EQ(Text(report.at("type")), "jre");
  EXPECT_EQ(Text(report.at("mode")), "no-silent");
  EXPECT_TRUE(report.at("steps").is_array());
  EXPECT_TRUE(report.at("wouldRecord").is_array());
  EXPECT_EQ(Text(report.at("javaHome").at("change")), "unchanged");
  EXPECT_TRUE(report.at("javaHome").at("now").is_null());
}

TEST(ExplainJson, EveryStepSaysWhatItIsAndCarriesItsFields) {
  sim::SimulatedMachine machine;
  const Explanation explanation = ExplainSample(machine);
  const Json report = ParsedReport(explanation);
  ASSERT_EQ(report.at("steps").size(), explanation.steps.size());
  // These are the members each step kind must carry. A step whose kind is not listed stops the
  // test at the assertion below.
  const std::map<std::string, std::vector<std::string>> fields = {
      {"read", {"root", "key", "view", "name", "found", "text"}},
      {"subkeys", {"root", "key", "view", "names"}},
      {"listed", {"javaExe", "written", "reading", "explanation"}},
      {"run", {"commandLine", "purpose", "ran", "ending", "lines"}},
      {"probe", {"probe", "javaExe", "kind", "kindNumber", "meaning"}},
      {"version", {"javaExe", "versionText"}},
      {"update-level", {"javaExe", "level"}},
      {"decision",
       {"outcome", "reason", "bitness", "candidate", "location", "previousLocation", "comparedWith",
        "explanation"}},
  };
  std::map<std::string, int> seen;
  for (const Json& step : report.at("steps")) {
    const std::string name = Text(step.at("step"));
    ++seen[name];
    ASSERT_EQ(fields.count(name), 1u) << name;
    for (const std::string& field : fields.at(name)) {
      EXPECT_TRUE(step.contains(field)) << name << field;
    }
  }
  // These counts make sure the sample yields each common kind at least once, so the field check
  // above is not passing on nothing.
  EXPECT_GT(seen["read"], 0);
  EXPECT_GT(seen["run"], 0);
  EXPECT_GT(seen["probe"], 0);
  EXPECT_GT(seen["decision"], 0);
}

TEST(ExplainJson, ChildrenCarryLinesTwoAndThreeAndProbesTheirKind) {
  sim::SimulatedMachine machine;
  const Json report = ParsedReport(ExplainSample(machine));
  const std::string probeCommand = RuntimeCommand(kOpen + "\\bin\\java.exe");
  bool foundChild = false;
  bool foundProbe = false;
  for (const Json& step : report.at("steps")) {
    if (Text(step.at("step")) == "run" && Text(step.at("commandLine")) == probeCommand) {
      foundChild = true;
      EXPECT_EQ(Text(step.at("purpose")), "version");
      EXPECT_EQ(step.at("ran"), true);
      EXPECT_EQ(Text(step.at("line2")),
                "OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.10+9)\n");
      EXPECT_EQ(Text(step.at("line3")),
                "OpenJDK 64-Bit Server VM AdoptOpenJDK (build 11.0.10+9, mixed mode)\n");
    }
    if (Text(step.at("step")) == "probe" && Text(step.at("javaExe")) == kOpen + "\\bin\\java.exe") {
      foundProbe = true;
      EXPECT_EQ(Text(step.at("kind")), "OpenBuild64");
      // kindNumber gives the enum's number next to its name, so the two can be checked against
      // each other.
      EXPECT_EQ(step.at("kindNumber"), 4);
    }
  }
  EXPECT_TRUE(foundChild);
  EXPECT_TRUE(foundProbe);
}

TEST(ExplainJson, WouldRecordGivesViewTypeAndExactBytes) {
  sim::SimulatedMachine machine;
  const Json report = ParsedReport(ExplainSample(machine));
  std::vector<std::string> actions;
  for (const Json& change : report.at("wouldRecord")) actions.push_back(Text(change.at("action")));
  // The actions follow the same seven changes as the no-silent jre explanation.
  EXPECT_EQ(actions, (std::vector<std::string>{"create-key", "set", "set", "create-key", "set",
                                               "create-key", "set"}));
  const Json& perUser = report.at("wouldRecord").at(1);
  EXPECT_EQ(Text(perUser.at("root")), "HKCU");
  // A per-user change carries no registry view, which the JSON writes as null.
  EXPECT_TRUE(perUser.at("view").is_null());
  EXPECT_EQ(Text(perUser.at("name")), "Ravelcheck32");
  EXPECT_EQ(Text(perUser.at("value").at("type")), "REG_SZ");
  EXPECT_EQ(Text(perUser.at("value").at("bytes")), "31");
  const Json& location32 = report.at("wouldRecord").at(6);
  EXPECT_EQ(Text(location32.at("view")), "32-bit");
  EXPECT_EQ(Text(location32.at("value").at("text")), kAccented);
  // bytes is the stored value in uppercase hex with no separators, including the 0xE9 byte and the
  // final NUL. text gives back the raw path.
  EXPECT_EQ(Text(location32.at("value").at("bytes")),
            "433A5C50726F6772616D2046696C65732028783836295C436166E95C6A726500");
}

TEST(ExplainJson, TextsFromTheMachineComeBackByteForByte) {
  // The literal holds an embedded NUL. sizeof minus one drops only the array's own terminator;
  // std::string(kAwkward) would stop at the inner NUL.
  static constexpr char kAwkward[] = "zero \0 control \x01\x1F del \x7F high \x80\xFF";
  for (const std::string& text :
       {std::string("plain"), kAccented, std::string("quote \" backslash \\ tab \t cr \r lf \n"),
        std::string(kAwkward, sizeof kAwkward - 1)}) {
    Explanation explanation;
    explanation.type = text;
    // The fields are positional: command line, purpose, ran, lines and program, all given the
    // awkward text.
    explanation.steps.push_back(
        explain::ChildStep{text, explain::ChildPurpose::Listing, true, {text, text}, text});
    const Json report = ParsedReport(explanation);
    EXPECT_EQ(Text(report.at("type")), text);
    const Json& child = report.at("steps").at(0);
    EXPECT_EQ(Text(child.at("commandLine")), text);
    EXPECT_EQ(Text(child.at("program")), text);
    EXPECT_EQ(Text(child.at("lines").at(1)), text);
  }
}

TEST(ExplainJson, TheReportIsAsciiWithEveryOtherByteEscaped) {
  Explanation explanation;
  explanation.type = "caf\xE9 \x01 \x7F \x80\xFF";
  std::string report = explain::JsonReport(explanation);
  for (const char c : report) {
    // Every output character must be printable ASCII or a newline, so all other bytes reach the
    // report only as escapes.
    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
  }
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), '\n');
  for (char& c : report) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(report.find(R"("caf\u00e9 \u0001 \u007f \u0080\u00ff")"), std::string::npos) << report;
}

TEST(ExplainJson, EachByteAboveAsciiBecomesTheCodePointOfTheSameNumber) {
  EXPECT_EQ(explain::BytesAsUtf8("plain \x01\x7F"), "plain \x01\x7F");
  // Each byte from 0x80 to 0xFF becomes the two-byte UTF-8 form of the same code point, so 0xE9
  // becomes C3 A9. Bytes below 0x80, NUL included, pass unchanged.
  EXPECT_EQ(explain::BytesAsUtf8("caf\xE9 \x80\xBF\xC0\xFF"),
            "caf\xC3\xA9 \xC2\x80\xC2\xBF\xC3\x80\xC3\xBF");
  EXPECT_EQ(explain::BytesAsUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(ExplainJson, TheParserRejectsWhatIsNotJson) {
  // The parser rejects a trailing comma, a missing comma, a missing colon, a raw control byte, two
  // top-level values, duplicate keys at the top or nested, and a raw high byte.
  for (const std::string& text :
       {std::string("{\"a\": 1,}"), std::string("[1 2]"), std::string("{\"a\" 1}"),
        std::string("\"raw \x01 byte\""), std::string("{} {}"), std::string("{\"a\":1,\"a\":2}"),
        std::string("[{\"b\":{},\"b\":1}]"), std::string("\"caf\xE9\"")}) {
    EXPECT_THROW(json_reading::Parse(text), std::exception) << text;
  }
  // The same key in different objects is allowed.
  EXPECT_NO_THROW(json_reading::Parse(R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})"));
}

TEST(ExplainJson, TextTakesOnlyStringsOfCodePointsUpToFF) {
  // Text turns each code point up to 0xFF back into one byte, NUL included. Higher code points and
  // non-string values throw.
  EXPECT_EQ(Text(json_reading::Parse(R"("caf\u00e9 \u00FF \u0000")")),
            std::string("caf\xE9 \xFF \0", 8));
  EXPECT_THROW(Text(json_reading::Parse(R"("\u0100")")), std::exception);
  EXPECT_THROW(Text(json_reading::Parse(R"("\u20ac")")), std::exception);
  EXPECT_THROW(Text(json_reading::Parse("1")), std::exception);
  EXPECT_THROW(Text(json_reading::Parse("null")), std::exception);
}

}  // namespace
}  // namespace ravel
