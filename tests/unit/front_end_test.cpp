/*
 * Tests for ravelcheck.exe's command line and entry point. ParseCommandLine turns the two
 * arguments after the program name into a CheckRequest: type= and mode= prefixes and their values
 * are matched whatever their case, and anything unreadable gives CheckType::None. RunRavelcheck
 * returns 0 whether or not a check runs; for a malformed or unknown command line it leaves the
 * simulated machine as it was. The last test checks the error mode each started child receives.
 */
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/check_request.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

// Puts the program name first, so each case lists only the user's arguments and argc counts the
// program name as main's does.
CheckRequest Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "ravelcheck.exe");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// The expected mode is compared only when a check type is expected.
struct DispatchCase {
  std::vector<const char*> args;
  CheckType type;
  CheckMode mode;
};

TEST(ParseCommandLine, SelectsTheCheckAndMode) {
  const std::vector<DispatchCase> cases = {
      {{"type=jre", "mode=silent"}, CheckType::Jre, CheckMode::Silent},
      {{"type=jre", "mode=no-silent"}, CheckType::Jre, CheckMode::NoSilent},
      {{"type=java", "mode=silent"}, CheckType::Jdk, CheckMode::Silent},
      {{"type=java", "mode=no-silent"}, CheckType::Jdk, CheckMode::NoSilent},
      {{"TYPE=JRE", "Mode=No-Silent"}, CheckType::Jre, CheckMode::NoSilent},
      {{"mode=silent", "type=java"}, CheckType::Jdk, CheckMode::Silent},
      // A later argument of the same kind replaces the earlier one.
      {{"mode=no-silent", "mode=silent"}, CheckType::None, CheckMode::Silent},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[1]);
    const CheckRequest request = Parse(c.args);
    EXPECT_EQ(request.type, c.type);
    // For a request that runs nothing, the mode is not part of the contract.
    if (c.type != CheckType::None) {
      EXPECT_EQ(request.mode, c.mode);
    }
  }
}

// Every case must give CheckType::None: a wrong argument count, no mode, a prefix read by position
// rather than by keyword, a trailing space, an unknown value, an empty value or a bare word.
TEST(ParseCommandLine, OddCommandLinesRunNothing) {
  const std::vector<std::vector<const char*>> cases = {
      {},
      {"type=jre"},
      {"type=jre", "mode=silent", "extra"},
      {"type=jre", "type=java"},               // mode stays empty
      {"xtype=jre", "mode=silent"},            // first five characters dropped: "=jre"
      {"type=jremode=silent", "mode=silent"},  // taken as the type only
      {"type=jre", "mode=silent "},
      {"type=jre", "mode=quiet"},
      {"type=", "mode=silent"},
      {"type=jre", "silent"},
      {"jre", "mode=silent"},
  };
  for (const auto& args : cases) {
    // Only the size is printed, because a vector of char pointers would print as addresses.
    EXPECT_EQ(Parse(args).type, CheckType::None) << ::testing::PrintToString(args.size());
  }
}

// argc 1, 2 and 4 over the same array. CallCount of 0 means no machine call at all, not just no
// write.
TEST(RunRavelcheck, WrongArgumentCountTouchesNothingAndReturnsZero) {
  sim::SimulatedMachine machine;
  const std::string before = machine.Snapshot();
  const char* args[] = {"ravelcheck.exe", "type=jre", "mode=silent", "extra"};
  for (int argc : {1, 2, 4}) {
    EXPECT_EQ(RunRavelcheck(machine, argc, args), 0);
  }
  EXPECT_EQ(machine.CallCount(), 0u);
  EXPECT_EQ(machine.Snapshot(), before);
}

// jdk is not a type word (java selects the kit check), so nothing starts and the exit code is
// still 0.
TEST(RunRavelcheck, UnknownTypeStartsNoChildAndReturnsZero) {
  sim::SimulatedMachine machine;
  const std::string before = machine.Snapshot();
  const char* args[] = {"ravelcheck.exe", "type=jdk", "mode=silent"};
  EXPECT_EQ(RunRavelcheck(machine, 3, args), 0);
  EXPECT_TRUE(machine.Children().empty());
  EXPECT_EQ(machine.Snapshot(), before);
}

// SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX: a broken java.exe ends
// with an error code instead of showing a dialog, to nobody when the installer runs unattended.
TEST(RunRavelcheck, EveryChildStartsWithErrorDialogsOff) {
  // 0x8003 is SEM_FAILCRITICALERRORS (0x1) | SEM_NOGPFAULTERRORBOX (0x2) | SEM_NOOPENFILEERRORBOX
  // (0x8000). Both check types are run, so children of each path are covered.
  for (const char* type : {"type=jre", "type=java"}) {
    SCOPED_TRACE(type);
    sim::SimulatedMachine machine;
    machine.AddRuntime("C:\\Java\\jdk\\bin\\java.exe", sim::Runtime{});
    machine.SetEnvironment("PATH", "C:\\Java\\jdk\\bin;C:\\Windows\\system32");
    const char* args[] = {"ravelcheck.exe", type, "mode=no-silent"};
    EXPECT_EQ(RunRavelcheck(machine, 3, args), 0);
    // At least three children, so the loop cannot pass with none checked.
    ASSERT_GE(machine.Children().size(), 3u);  // where, the runtime, reg add
    for (const sim::ChildRecord& child : machine.Children()) {
      EXPECT_EQ(child.errorMode, 0x8003u) << child.commandLine;
    }
  }
}

}  // namespace
}  // namespace ravel
