// Everything an explained run saw, decided and would have written, in the order it happened.
//
// The explaining machine adds every question a check asked the machine with its answer (the
// registry reads and lists, the children) and the writes it held back; the explaining trail adds
// what the check found out and decided; the report writers only read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "checks/trail.h"
#include "common/types.h"
#include "system/child_pool.h"
#include "system/os.h"

namespace ravel::explain {

struct RegistryReadStep {
  RegistryView view = RegistryView::View32;
  std::string key;
  std::string valueName;
  bool found = false;
  std::string text;  // what the check received; "" when not found
};

// The subkeys of a registry key, as the check listed them.
struct SubkeysStep {
  RegistryView view = RegistryView::View32;
  std::string key;
  std::vector<std::string> names;
};

// A line of the "where java" listing that the check takes up next.
struct ListedStep {
  std::string javaExe;  // the path in the ANSI code page; "" when the line was skipped
  std::string written;  // the line as where wrote it, in the OEM code page
  ListingLine how = ListingLine::AsWritten;
};

enum class ChildPurpose { VersionOutput, Listing, KeyCreation };

struct ChildStep {
  std::string commandLine;
  ChildPurpose purpose = ChildPurpose::VersionOutput;
  bool ran = false;  // false: held back, as every child that could change the machine is
  // The lines of what it wrote: for a "-version" output the first three as the probes number
  // them (element 1 is line 2), for the listing every line as read.
  std::vector<std::string> lines;
  std::string program;                      // the full path it was (or would have been) started by
  ChildEnding ending = ChildEnding::Ended;  // cut off by the run's bound, for one
};

struct ProbeStep {
  RuntimeProbe probe = RuntimeProbe::Java11Runtime;
  std::string javaExe;
  RuntimeKind kind = RuntimeKind::Unsuitable;
};

struct VersionStep {
  std::string javaExe;
  std::string versionText;
};

struct UpdateLevelStep {
  std::string javaExe;
  std::int32_t level = 0;
};

struct DecisionStep {
  Outcome outcome = Outcome::PassedOver;
  Reason reason = Reason::NoEnvironmentRuntime;
  Bitness bitness = Bitness::None;
  std::string candidate;
  std::string location;
  std::string previousLocation;
  std::string comparedWith;
};

using Step = std::variant<RegistryReadStep, SubkeysStep, ListedStep, ChildStep, ProbeStep,
                          VersionStep, UpdateLevelStep, DecisionStep>;

// A registry value as stored: its type and its bytes.
struct StoredValue {
  std::uint32_t type = 0;
  std::string bytes;
  bool operator==(const StoredValue&) const = default;
};

enum class ChangeKind { CreateKey, SetValue, DeleteValue };

// One change the real program would have made.
struct RegistryChange {
  ChangeKind kind = ChangeKind::SetValue;
  RegRoot root = RegRoot::LocalMachine;
  RegistryView view = RegistryView::View32;  // for HKEY_CURRENT_USER it says nothing
  std::string key;
  std::string valueName;               // SetValue and DeleteValue
  StoredValue value;                   // SetValue
  std::optional<StoredValue> current;  // what the value holds now; nullopt when it is not there
  std::string commandLine;             // CreateKey
};

struct Explanation {
  std::string type;  // "jre" or "java", as on the command line
  std::string mode;  // "silent" or "no-silent"
  std::vector<Step> steps;
  std::vector<RegistryChange> changes;
  std::optional<StoredValue> javaHomeNow;  // the machine-wide JAVA_HOME before the run
};

// What the run would leave in the machine-wide JAVA_HOME.
struct JavaHomeAfter {
  enum class Change { Unchanged, Set, Removed } change = Change::Unchanged;
  std::optional<StoredValue> value;  // the value afterwards; nullopt when there is none
};

JavaHomeAfter WouldLeaveJavaHome(const Explanation& explanation);

}  // namespace ravel::explain
