#include "explain/explaining_trail.h"

#include <string>
#include <variant>

namespace ravel::explain {
namespace {

bool IsRunOf(const Step& step, std::string_view javaExe) {
  const ChildStep* child = std::get_if<ChildStep>(&step);
  return child != nullptr && child->purpose == ChildPurpose::VersionOutput &&
         child->program == javaExe;
}

}  // namespace

void ExplainingTrail::Probed(RuntimeProbe probe, std::string_view javaExe, RuntimeKind kind,
                             bool listed) {
  std::vector<Step>& steps = explanation_.steps;
  if (listed) {
    // A listed runtime is named before what was done with it: ahead of its run when this probe
    // started it, which is the step just recorded.
    const auto at =
        !steps.empty() && IsRunOf(steps.back(), javaExe) ? steps.end() - 1 : steps.end();
    steps.insert(at, ListedStep{std::string(javaExe)});
  }
  steps.push_back(ProbeStep{probe, std::string(javaExe), kind});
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
      decision.outcome, std::string(decision.reason), decision.bitness,
      std::string(decision.candidate), std::string(decision.location),
      std::string(decision.previousLocation),
      byLevel ? std::to_string(decision.comparedLevel) : std::string(decision.comparedWith)});
}

}  // namespace ravel::explain
