// The pool of a run's children on the simulated machine, whose clock moves only while the pool
// waits: how many run at once, in which order they start, when one is ended, and what the run's
// bound does to those that run and those still queued.
#include "system/child_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/contract.h"
#include "sim/simulated_machine.h"
#include "system/capture.h"

namespace ravel {
namespace {

using sim::Runtime;
using sim::SimulatedMachine;

std::string JavaExeNumber(int n) { return "C:\\Java\\r" + std::to_string(n) + "\\bin\\java.exe"; }

// n runtimes, each printing its number, the i-th running the given milliseconds (hanging for
// none).
std::vector<std::string> AddRuntimes(SimulatedMachine& machine,
                                     const std::vector<std::optional<std::uint32_t>>& runs) {
  std::vector<std::string> javaExes;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    javaExes.push_back(JavaExeNumber(static_cast<int>(i)));
    machine.AddRuntime(javaExes.back(),
                       Runtime{std::to_string(i) + "\n", "", !runs[i], runs[i].value_or(0)});
  }
  return javaExes;
}

TEST(RuntimesAtOnce, TwoPerProcessorFromFourToEight) {
  EXPECT_EQ(RuntimesAtOnce(1), 4u);
  EXPECT_EQ(RuntimesAtOnce(2), 4u);
  EXPECT_EQ(RuntimesAtOnce(3), 6u);
  EXPECT_EQ(RuntimesAtOnce(4), 8u);
  EXPECT_EQ(RuntimesAtOnce(64), 8u);
}

TEST(ChildPool, RunsAtMostItsNumberAtOnceAndStartsTheQueueInOrder) {
  SimulatedMachine machine;
  const auto javaExes = AddRuntimes(machine, {900, 100, 500, 300, 200, 700});
  ChildPool pool(machine, 3, kNoBound);
  std::vector<ChildPool::Ticket> tickets;
  for (const std::string& javaExe : javaExes) {
    tickets.push_back(pool.Submit(*RuntimeLaunch(javaExe), true));
  }
  // Three started at once; the rest wait for a place.
  ASSERT_EQ(machine.Children().size(), 3u);
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    const PooledExit exit = pool.Await(tickets[i]);
    EXPECT_EQ(exit.exit.output, std::to_string(i) + "\r\n");
    EXPECT_EQ(exit.ending, ChildEnding::Ended);
  }
  EXPECT_EQ(machine.MostChildrenAtOnce(), 3u);
  std::vector<std::string> started;
  for (const sim::ChildRecord& child : machine.Children()) started.push_back(child.applicationName);
  EXPECT_EQ(started, javaExes);
  // 0 and 1 and 2 start at 0; 3 when 1 ends (100), 4 when 3 ends (400), 5 when 2 ends (500);
  // the last, 5, ends at 1200.
  EXPECT_EQ(machine.Children()[3].startedAt, 100u);
  EXPECT_EQ(machine.Children()[4].startedAt, 400u);
  EXPECT_EQ(machine.Children()[5].startedAt, 500u);
  EXPECT_EQ(machine.Now(), 1200u);
}

TEST(ChildPool, EndsAChildAtItsTimeLimitAndKeepsWhatItWrote) {
  SimulatedMachine machine;
  const auto javaExes = AddRuntimes(machine, {std::nullopt, 50});
  ChildPool pool(machine, 4, kNoBound);
  const auto hung = pool.Submit(*RuntimeLaunch(javaExes[0]), true);
  const auto quick = pool.Submit(*RuntimeLaunch(javaExes[1]), true);
  EXPECT_EQ(pool.Await(quick).ending, ChildEnding::Ended);
  EXPECT_EQ(machine.Now(), 50u);
  const PooledExit exit = pool.Await(hung);
  EXPECT_EQ(exit.ending, ChildEnding::AtTimeLimit);
  EXPECT_TRUE(exit.exit.ended);
  EXPECT_EQ(exit.exit.output, "0\r\n");
  EXPECT_EQ(machine.Now(), contract::kChildTimeLimitMs);
}

// Four at a time, every runtime hanging: two rounds end at the child limit, and the bound, twice
// that limit, passes as the second round is ended; the rest never start.
TEST(ChildPool, TheBoundEndsWhatRunsAndStartsNothingMore) {
  SimulatedMachine machine;
  const auto javaExes = AddRuntimes(machine, std::vector<std::optional<std::uint32_t>>(20));
  machine.AddFile("C:\\Windows\\System32\\reg.exe", "MZ");
  ChildPool pool(machine, 4, contract::kRunTimeLimitMs);
  std::vector<ChildPool::Ticket> tickets;
  for (const std::string& javaExe : javaExes) {
    tickets.push_back(pool.Submit(*RuntimeLaunch(javaExe), true));
  }
  std::vector<ChildEnding> endings;
  for (const ChildPool::Ticket ticket : tickets) endings.push_back(pool.Await(ticket).ending);
  EXPECT_EQ(machine.Now(), contract::kRunTimeLimitMs);
  for (std::size_t i = 0; i < endings.size(); ++i) {
    SCOPED_TRACE(i);
    const ChildEnding expected = i < 4   ? ChildEnding::AtTimeLimit
                                 : i < 8 ? ChildEnding::CutOffByBound
                                         : ChildEnding::NotStartedByBound;
    EXPECT_EQ(endings[i], expected);
  }
  EXPECT_EQ(machine.Children().size(), 8u);
  // A child outside the bound (a reg add) still runs after it.
  const PooledExit late = pool.Await(
      pool.Submit(ChildLaunch{"C:\\Windows\\System32\\reg.exe", "reg add HKCU\\SOFTWARE\\X /reg:64",
                              0, "", ChildStream::None, 0},
                  false));
  EXPECT_TRUE(late.exit.created);
  EXPECT_EQ(late.ending, ChildEnding::Ended);
}

TEST(ChildPool, AChildThatCannotStartEndsAtOnceAndFreesItsPlace) {
  SimulatedMachine machine;
  const auto javaExes = AddRuntimes(machine, {100});
  ChildPool pool(machine, 1, kNoBound);
  const auto missing = pool.Submit(*RuntimeLaunch("C:\\Nowhere\\bin\\java.exe"), true);
  const auto present = pool.Submit(*RuntimeLaunch(javaExes[0]), true);
  const PooledExit failed = pool.Await(missing);
  EXPECT_FALSE(failed.exit.created);
  EXPECT_EQ(failed.exit.code, static_cast<std::uint32_t>(kErrorFileNotFound));
  EXPECT_EQ(pool.Await(present).exit.output, "0\r\n");
}

// A pool that goes away with children still running ends them.
TEST(ChildPool, EndsWhatStillRunsWhenItGoesAway) {
  SimulatedMachine machine;
  const auto javaExes = AddRuntimes(machine, {std::nullopt, std::nullopt});
  {
    ChildPool pool(machine, 4, kNoBound);
    pool.Submit(*RuntimeLaunch(javaExes[0]), true);
    pool.Submit(*RuntimeLaunch(javaExes[1]), true);
  }
  ASSERT_EQ(machine.Children().size(), 2u);
  EXPECT_TRUE(machine.Children()[0].timedOut);
  EXPECT_TRUE(machine.Children()[1].timedOut);
}

}  // namespace
}  // namespace ravel
