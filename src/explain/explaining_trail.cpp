/*
 * Turns each note the check makes into a step appended to the explanation, in call order. Each
 * string view is copied into an owned string, so the steps outlive the check's buffers.
 */
#include "explain/explaining_trail.h"

#include <string>
#include <variant>

namespace ravel::explain {

void ExplainingTrail::Listed(std::string_view written, std::string_view javaExe, ListingLine how) {
  explanation_.steps.push_back(ListedStep{std::string(javaExe), std::string(written), how});
}

void ExplainingTrail::Probed(RuntimeProbe probe, std::string_view javaExe, RuntimeKind kind) {
  explanation_.steps.push_back(ProbeStep{probe, std::string(javaExe), kind});
}

void ExplainingTrail::VersionRead(std::string_view javaExe, std::string_view versionText) {
  explanation_.steps.push_back(VersionStep{std::string(javaExe), std::string(versionText)});
}

void ExplainingTrail::UpdateLevelRead(std::string_view javaExe, std::int32_t level) {
  explanation_.steps.push_back(UpdateLevelStep{std::string(javaExe), level});
}

void ExplainingTrail::Decided(const Decision& decision) {
  // A kit is weighed against a level, a runtime against a version text; the reports show either.
  const bool byLevel = decision.comparedLevel >= 0;
  explanation_.steps.push_back(DecisionStep{
      decision.outcome, decision.reason, decision.bitness, std::string(decision.candidate),
      std::string(decision.location), std::string(decision.previousLocation),
      byLevel ? std::to_string(decision.comparedLevel) : std::string(decision.comparedWith)});
}

}  // namespace ravel::explain
