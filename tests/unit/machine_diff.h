// What a run changed on a simulated machine, from its snapshot lines before and after, and the
// registry writes a run must make, stated as data.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/types.h"
#include "sim/simulated_machine.h"

namespace ravel {

struct MachineDiff {
  std::vector<std::string> added;    // lines only in the snapshot after
  std::vector<std::string> removed;  // lines only in the snapshot before
};

inline MachineDiff Diff(std::vector<std::string> before, std::vector<std::string> after) {
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  MachineDiff diff;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(diff.added));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(diff.removed));
  return diff;
}

// One registry value a run must write.
struct Write {
  RegRoot root;
  RegistryView view;
  std::string key;
  std::string name;
  sim::RegistryValue value;
};

// A verdict as the checks write it: REG_SZ, one character, its terminator left out.
inline sim::RegistryValue Verdict(char c) {
  return sim::RegistryValue{1, {static_cast<std::uint8_t>(c)}};
}

inline void MakeWrites(sim::SimulatedMachine& machine, const std::vector<Write>& writes) {
  for (const Write& write : writes) {
    machine.SetValue(write.root, write.view, write.key, write.name, write.value);
  }
}

// The run changed machine, whose snapshot lines were `before`, exactly as `wanted` differs from
// the same lines: nothing more, nothing less.
inline void ExpectSameChanges(const std::vector<std::string>& before,
                              const sim::SimulatedMachine& machine,
                              const sim::SimulatedMachine& wanted) {
  const MachineDiff actual = Diff(before, machine.SnapshotLines());
  const MachineDiff expected = Diff(before, wanted.SnapshotLines());
  EXPECT_EQ(actual.added, expected.added);
  EXPECT_EQ(actual.removed, expected.removed);
}

}  // namespace ravel
