// The children of one run, started side by side.
//
// A child is submitted, starts as soon as fewer than the pool's number run, and is awaited when
// its output is wanted; meanwhile the others run and those queued behind start as places free
// up. One wait watches all running children (no polling). Each child is ended, with everything
// it started, when the child time limit passes. Children of the run's bound (the runtimes and
// the listing) are ended when the run's bound passes, and those not started by then are never
// started; each of them then counts as a child that wrote what it wrote, often nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "system/os.h"

namespace ravel {

// How a child's run ended.
enum class ChildEnding {
  Ended,              // by itself, or it could not be created
  AtTimeLimit,        // ended when the child time limit passed
  CutOffByBound,      // ended when the run's bound passed
  NotStartedByBound,  // never started: the run's bound had passed
};

struct PooledExit {
  ChildExit exit;
  ChildEnding ending = ChildEnding::Ended;
};

// A pool whose children are never cut off by a bound.
inline constexpr std::uint32_t kNoBound = 0xFFFFFFFF;

// How many runtimes a machine with the given number of processors starts side by side.
std::size_t RuntimesAtOnce(std::uint32_t processors);

class ChildPool {
 public:
  using Ticket = std::size_t;

  // atOnce children run side by side; the run's bound counts from now.
  ChildPool(Os& os, std::size_t atOnce, std::uint32_t boundMilliseconds);
  ChildPool(const ChildPool&) = delete;
  ChildPool& operator=(const ChildPool&) = delete;
  // Ends whatever still runs.
  ~ChildPool();

  // Queues the child; bounded children are those of the run's bound.
  Ticket Submit(ChildLaunch launch, bool bounded);
  // Waits until the child has ended and gives what it left.
  PooledExit Await(Ticket ticket);

 private:
  enum class State { Queued, Running, Done };
  struct Entry {
    ChildLaunch launch;
    bool bounded = false;
    State state = State::Queued;
    ChildId id = 0;
    std::uint32_t startedAt = 0;
    ChildEnding endingAsked = ChildEnding::Ended;  // why the pool ended it, if it did
    PooledExit result;
  };

  bool BoundPassed();
  void StartWhatFits();
  void WaitForOne();
  void Finish(Entry& entry, ChildEnding ending, ChildExit exit);

  Os& os_;
  std::size_t atOnce_;
  std::uint32_t boundStart_;
  std::uint32_t bound_;
  std::vector<Entry> entries_;
  std::size_t running_ = 0;
};

}  // namespace ravel
