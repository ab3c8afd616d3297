/*
 * Runs submitted children at most atOnce_ at a time. Submit appends an entry and starts what fits;
 * Await alternates StartWhatFits and WaitForOne until its entry is Done. Entries go Queued,
 * Running, Done and are never removed, and running_ counts the Running ones. WaitForOne waits on
 * every running child until the nearest deadline, then either collects the one that ended or asks
 * the Os to end those past a limit, recording why in endingAsked.
 */
#include "system/child_pool.h"

#include <algorithm>

#include "common/contract.h"

namespace ravel {
namespace {

constexpr std::uint32_t kForever = kNoBound;

// Milliseconds left of a span that started at start; 0 once it has passed.
std::uint32_t Left(std::uint32_t now, std::uint32_t start, std::uint32_t span) {
  if (span == kForever) return kForever;
  // Unsigned subtraction stays right across a tick-count wrap: start 0xFFFFFF00 and now 0x100 give
  // 0x200.
  const std::uint32_t elapsed = now - start;  // wraps as GetTickCount does
  return elapsed >= span ? 0 : span - elapsed;
}

}  // namespace

std::size_t RuntimesAtOnce(std::uint32_t processors) {
  // The 64-bit product cannot wrap before the clamp: 3 processors give 6, then held inside the
  // contract's range.
  const std::uint64_t twice = 2ull * processors;
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(twice, contract::kFewestRuntimesAtOnce,
                                                            contract::kMostRuntimesAtOnce));
}

// An atOnce of 0 is raised to 1; otherwise nothing would ever start and Await would loop forever.
ChildPool::ChildPool(Os& os, std::size_t atOnce, std::uint32_t boundMilliseconds)
    : os_(os),
      atOnce_(std::max<std::size_t>(atOnce, 1)),
      boundStart_(os.GetTickCount()),
      bound_(boundMilliseconds) {}

// Queued entries were never started and need nothing here.
ChildPool::~ChildPool() {
  for (Entry& entry : entries_) {
    if (entry.state != State::Running) continue;
    os_.EndChild(entry.id);
    os_.CollectChild(entry.id);
  }
}

ChildPool::Ticket ChildPool::Submit(ChildLaunch launch, bool bounded) {
  Entry entry;
  entry.launch = std::move(launch);
  entry.bounded = bounded;
  entries_.push_back(std::move(entry));
  StartWhatFits();
  // Entries are only appended, so the index stays a valid ticket.
  return entries_.size() - 1;
}

PooledExit ChildPool::Await(Ticket ticket) {
  // Each pass first starts what fits, because a finished child frees a place; the recheck catches
  // an entry that StartWhatFits itself finished without starting it.
  while (entries_[ticket].state != State::Done) {
    StartWhatFits();
    if (entries_[ticket].state == State::Done) break;
    WaitForOne();
  }
  // The result is moved out, so a second Await of the same ticket gets a moved-from one.
  return std::move(entries_[ticket].result);
}

bool ChildPool::BoundPassed() { return Left(os_.GetTickCount(), boundStart_, bound_) == 0; }

void ChildPool::Finish(Entry& entry, ChildEnding ending, ChildExit exit) {
  // A Queued entry finished by the bound or a failed start never took a place.
  if (entry.state == State::Running) --running_;
  entry.state = State::Done;
  entry.result = PooledExit{std::move(exit), ending};
}

void ChildPool::StartWhatFits() {
  for (Entry& entry : entries_) {
    // Entries are scanned in submission order, so children start first come, first served.
    if (running_ >= atOnce_) return;
    if (entry.state != State::Queued) continue;
    if (entry.bounded && BoundPassed()) {
      Finish(entry, ChildEnding::NotStartedByBound, ChildExit{});
      continue;
    }
    const long started = os_.StartChild(entry.launch, &entry.id);
    // A failed creation is Done at once, with the error in code, and takes no place.
    if (started != kErrorSuccess) {
      Finish(entry, ChildEnding::Ended,
             ChildExit{false, static_cast<std::uint32_t>(started), false, {}});
      continue;
    }
    entry.state = State::Running;
    // The child time limit counts from here, so time spent queued does not use it up.
    entry.startedAt = os_.GetTickCount();
    ++running_;
  }
}

// Waits until a running child ends or the first limit passes, and ends what has outlived its
// limit.
void ChildPool::WaitForOne() {
  std::vector<ChildId> running;
  const std::uint32_t now = os_.GetTickCount();
  std::uint32_t wait = kForever;
  for (const Entry& entry : entries_) {
    if (entry.state != State::Running) continue;
    running.push_back(entry.id);
    if (entry.endingAsked != ChildEnding::Ended) continue;  // ended already, about to report
    // With no running child asking for a deadline, wait stays kForever.
    wait = std::min(wait, Left(now, entry.startedAt, contract::kChildTimeLimitMs));
    if (entry.bounded) wait = std::min(wait, Left(now, boundStart_, bound_));
  }
  if (running.empty()) return;
  ChildId ended = 0;
  if (os_.WaitForChildren(running, wait, &ended)) {
    for (Entry& entry : entries_) {
      if (entry.state == State::Running && entry.id == ended) {
        // The reason is the one the pool asked for, or Ended when the child ended by itself.
        Finish(entry, entry.endingAsked, os_.CollectChild(ended));
        return;
      }
    }
    return;
  }
  // The wait timed out, so the tick count is read again. When both the bound and the time limit
  // have passed, the bound is recorded.
  const std::uint32_t later = os_.GetTickCount();
  const bool boundPassed = BoundPassed();
  for (Entry& entry : entries_) {
    if (entry.state != State::Running || entry.endingAsked != ChildEnding::Ended) continue;
    if (entry.bounded && boundPassed) {
      entry.endingAsked = ChildEnding::CutOffByBound;
    } else if (Left(later, entry.startedAt, contract::kChildTimeLimitMs) == 0) {
      entry.endingAsked = ChildEnding::AtTimeLimit;
    } else {
      continue;
    }
    // EndChild only asks; the entry stays Running until a later wait reports the end.
    os_.EndChild(entry.id);
  }
}

}  // namespace ravel
