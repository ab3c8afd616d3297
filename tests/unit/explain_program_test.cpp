// ravelcheck-explain's command line: the two arguments of ravelcheck.exe read the same way, plus
// --json; a command line that asks for no check gets the usage and exit code 2.
#include "explain/explain_program.h"

#include <gtest/gtest.h>

#include "json_reading.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using explain::ParseExplainCommandLine;
using explain::RunExplainProgram;

// The array's length N becomes argc, so argc always counts argv[0] and can never disagree with the
// array.
template <std::size_t N>
explain::ExplainRequest Parse(const char* const (&argv)[N]) {
  return ParseExplainCommandLine(static_cast<int>(N), argv);
}

// Keywords and values match whatever their case, and the value java selects CheckType::Jdk;
// without --json the request asks for the text report.
TEST(ExplainCommandLine, ReadsTheTwoArgumentsAsTheProductDoes) {
  const char* const plain[] = {"ravelcheck-explain", "MODE=No-Silent", "Type=JAVA"};
  const auto request = Parse(plain);
  EXPECT_EQ(request.check.type, CheckType::Jdk);
  EXPECT_EQ(request.check.mode, CheckMode::NoSilent);
  EXPECT_FALSE(request.json);
}

// Each of the three placements gives the same request, with --json never taken as the type or the
// mode.
TEST(ExplainCommandLine, TakesJsonAnywhere) {
  const char* const first[] = {"x", "--json", "type=jre", "mode=silent"};
  const char* const middle[] = {"x", "type=jre", "--json", "mode=silent"};
  const char* const last[] = {"x", "type=jre", "mode=silent", "--json"};
  for (const auto& request : {Parse(first), Parse(middle), Parse(last)}) {
    EXPECT_TRUE(request.json);
    EXPECT_EQ(request.check.type, CheckType::Jre);
    EXPECT_EQ(request.check.mode, CheckMode::Silent);
  }
}

// Three malformed command lines: argc 2, argc 4 with a stray word, and an unknown mode value. Each
// must produce exit code 2, empty standard output and the usage on standard error. The last two
// checks show that nothing was started and no key was opened, so the usage comes before the
// machine is touched.
TEST(ExplainCommandLine, AskingForNoCheckGivesTheUsageAndExitCode2) {
  sim::SimulatedMachine machine;
  const char* const tooFew[] = {"x", "type=jre"};
  const char* const tooMany[] = {"x", "type=jre", "mode=silent", "extra"};
  const char* const wrongMode[] = {"x", "type=jre", "mode=quiet"};
  for (const auto& [argc, argv] :
       {std::pair{2, tooFew}, std::pair{4, tooMany}, std::pair{3, wrongMode}}) {
    const auto output = RunExplainProgram(machine, argc, argv);
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_EQ(output.out, "");
    // rfind with position 0 matches only at the start, so this checks that err begins with the
    // usage text.
    EXPECT_EQ(output.err.rfind("usage: ravelcheck-explain", 0), 0u);
  }
  EXPECT_TRUE(machine.Children().empty());
  EXPECT_TRUE(machine.KeyOpens().empty());
}

// A good request prints its report on standard output with exit code 0. In text form the first
// line repeats the program and its two arguments.
TEST(ExplainProgram, PrintsTheTextReportOrTheJsonReport) {
  sim::SimulatedMachine machine;
  const char* const text[] = {"x", "type=java", "mode=silent"};
  const auto textOutput = RunExplainProgram(machine, 3, text);
  EXPECT_EQ(textOutput.exitCode, 0);
  EXPECT_EQ(textOutput.err, "");
  EXPECT_EQ(textOutput.out.rfind("ravelcheck-explain type=java mode=silent\n", 0), 0u);

  const char* const json[] = {"x", "type=java", "mode=silent", "--json"};
  const auto jsonOutput = RunExplainProgram(machine, 4, json);
  EXPECT_EQ(jsonOutput.exitCode, 0);
  // The whole output must parse as one JSON document, whose type reads "java", the argument's own
  // word, and not the enum name.
  const json_reading::Json parsed = json_reading::Parse(jsonOutput.out);
  EXPECT_EQ(json_reading::Text(parsed.at("type")), "java");
  EXPECT_EQ(json_reading::Text(parsed.at("mode")), "silent");
}

}  // namespace
}  // namespace ravel
