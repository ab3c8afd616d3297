// What each runtime printed for "-version", captured once per check.
//
// A real java.exe takes 50-300 ms to start, and the same one usually turns up several times in
// one check: in JRE_HOME or JAVA_HOME, in the "where java" listing, under the JavaSoft keys, and
// for a second probe right after the first. Its banner does not change within a run, so every
// probe after the first reads the output captured the first time.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/version_output.h"
#include "system/machine.h"

namespace ravel {

// The text that tells runtimes apart: paths that differ only in letter case, as the ANSI code
// page folds it, or in doubled separators (an MSI's JavaHome ends in a backslash, so its
// java.exe is <home>\\bin\java.exe), name the same file.
std::string RuntimeIdentity(const std::string& javaExe);

// The outputs of the runtimes one check has started; lives for that check.
class RuntimeOutputs {
 public:
  explicit RuntimeOutputs(Machine& machine) : machine_(machine) {}
  RuntimeOutputs(const RuntimeOutputs&) = delete;
  RuntimeOutputs& operator=(const RuntimeOutputs&) = delete;

  // Starts now, side by side, the runtimes the check will surely ask about, those not started
  // before: so their starts overlap instead of following one another.
  void StartAhead(const std::vector<std::string>& javaExes);

  // The output of javaExe: of the start made for its identity (by the path then given), or of a
  // start made now. An empty output is kept like any other: a runtime that failed once is not
  // started again.
  VersionOutput Of(const std::string& javaExe);

 private:
  struct Runtime {
    std::string identity;
    std::string startedAs;                // the path it was started by
    std::optional<VersionOutput> output;  // once the check has asked for it
  };
  Runtime& Find(const std::string& javaExe, bool* isNew);

  Machine& machine_;
  // A check meets a handful of runtimes: a list is all the index it needs.
  std::vector<Runtime> runtimes_;
};

}  // namespace ravel
