#include "checks/runtime_outputs.h"

#include <utility>

#include "common/text.h"
#include "system/capture.h"

namespace ravel {

VersionOutput RunRuntime(Os& os, const std::string& javaExe) {
  CapturedOutput written = CaptureVersionOutput(os, javaExe);
  return NumberVersionOutput(written);
}

VersionOutput RuntimeOutputs::Of(const std::string& javaExe) {
  std::string folded = javaExe;
  LowerInPlace(folded);
  for (const auto& [path, output] : byFoldedPath_) {
    if (path == folded) return output;
  }
  byFoldedPath_.emplace_back(std::move(folded), RunRuntime(os_, javaExe));
  return byFoldedPath_.back().second;
}

}  // namespace ravel
