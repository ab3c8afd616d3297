// The words in which the reports tell an installer author what a check decided and why.
#pragma once

#include <string>
#include <string_view>

#include "checks/trail.h"
#include "common/types.h"
#include "explain/explanation.h"

namespace ravel::explain {

// "passed over"; and its identifier for tools, "passed-over".
std::string_view OutcomeLabel(Outcome outcome);
std::string_view OutcomeId(Outcome outcome);

// The stable identifier of a reason, "java-home-lacks-compiler", as tools know it.
std::string_view ReasonId(Reason reason);
// One or two sentences on why the check took the decision's branch, with its paths and versions
// filled in.
std::string ReasonText(const DecisionStep& decision);

// "Java 11 runtime probe"; and "java11".
std::string_view ProbeName(RuntimeProbe probe);
std::string_view ProbeId(RuntimeProbe probe);
// "Branded64", the name the code and the tests use.
std::string_view KindId(RuntimeKind kind);
// "Java(TM), 64-bit", or why the runtime was unsuitable.
std::string KindText(RuntimeProbe probe, RuntimeKind kind);

// "64-bit", "32-bit", or "" for a decision that concerns no one bitness.
std::string_view BitnessName(Bitness bitness);

// "as-written", "converted" or "not-in-ansi-code-page"; and what it means in words.
std::string_view ListingLineId(ListingLine how);
std::string ListingLineText(ListingLine how);

// How a child's run ended: "ended", "at-time-limit", "cut-off-by-bound" or
// "not-started-by-bound"; and in words.
std::string_view EndingId(ChildEnding ending);
std::string EndingText(ChildEnding ending);

// "version", "listing" or "key-creation".
std::string_view PurposeId(ChildPurpose purpose);

}  // namespace ravel::explain
