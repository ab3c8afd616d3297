#include "probes/update_level_probe.h"

#include "common/text.h"
#include "probes/build_text.h"

namespace ravel {

std::int32_t ReadUpdateLevel(const VersionOutput& output) {
  if (!output.HasLine(2)) return 0;
  return ToNumber(SplitVersionAndUpdate(CutBuildText(output.Line(2))).updateText);
}

}  // namespace ravel
