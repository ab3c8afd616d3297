#include "replay_list.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

namespace ravel::bench {
namespace {

// When a child may start, in the order the stages run.
enum class Stage {
  WithListing,  // the listing, and type=jre's runtimes of JRE_HOME and JAVA_HOME
  Listed,       // the listed runtimes, once the stage above has ended
  Alone,        // everything else, one at a time, once everything above has ended
};

bool Names(const std::vector<std::string>& javaExes, const std::string& application) {
  return std::any_of(javaExes.begin(), javaExes.end(), [&](const std::string& javaExe) {
    return Folded(javaExe) == Folded(application);
  });
}

Stage StageOf(const ChildCommand& child, const BenchMachine& layout, Check check) {
  const std::string application = Folded(child.application);
  const std::string name = application.substr(application.find_last_of('\\') + 1);
  if (name == "where.exe") return Stage::WithListing;
  if (name != "java.exe") return Stage::Alone;
  if (check == Check::Jre && Names(layout.environmentJavaExes, application)) {
    return Stage::WithListing;
  }
  return Names(layout.listedJavaExes, application) ? Stage::Listed : Stage::Alone;
}

const char* StreamName(ChildStream stream) {
  switch (stream) {
    case ChildStream::Output:
      return "out";
    case ChildStream::Error:
      return "err";
    case ChildStream::None:
      break;
  }
  return "none";
}

}  // namespace

std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

int ReplayPlan::Waves(int atOnce) const {
  int waves = 0;
  for (const int group : groups) waves += (group + std::max(atOnce, 1) - 1) / std::max(atOnce, 1);
  return waves;
}

ReplayPlan PlanReplay(const std::vector<ChildCommand>& traced,
                      const std::vector<ChildCommand>& simulated, const BenchMachine& layout,
                      Check check) {
  // The stream of each traced child from a simulated child of the same program and command
  // line, each simulated child used once: the two start the same children, not always in the
  // same order.
  std::vector<bool> used(simulated.size(), false);
  std::vector<std::pair<Stage, ChildCommand>> children;
  for (const ChildCommand& child : traced) {
    ChildCommand listed = child;
    for (std::size_t s = 0; s < simulated.size(); ++s) {
      if (used[s] || simulated[s].commandLine != child.commandLine ||
          Folded(simulated[s].application) != Folded(child.application)) {
        continue;
      }
      used[s] = true;
      listed.captured = simulated[s].captured;
      break;
    }
    children.emplace_back(StageOf(child, layout, check), listed);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  ReplayPlan plan;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto& [stage, child] = children[i];
    const bool after = i == 0 || stage == Stage::Alone || children[i - 1].first != stage;
    if (after) plan.groups.push_back(0);
    ++plan.groups.back();
    if (stage == Stage::Listed) ++plan.listed;
    plan.list += std::string(StreamName(child.captured)) + "\t" + (after ? "after" : "with") +
                 "\t" + child.application + "\t" + child.commandLine + "\n";
  }
  return plan;
}

}  // namespace ravel::bench
