/*
 * Reads exactly two arguments into a check type and a mode; a missing or unknown mode gives the
 * default request, which runs no check.
 */
#include "common/check_request.h"

#include <string>
#include <string_view>

#include "common/text.h"

namespace ravel {
namespace {

constexpr std::string_view kTypeKeyword = "type=";
constexpr std::string_view kModeKeyword = "mode=";

}  // namespace

CheckRequest ParseCommandLine(int argc, const char* const argv[]) {
  if (argc != 3) return {};
  std::string typeText;
  std::string modeText;
  // When both arguments carry the same keyword, the second one's text wins. An argument that holds
  // both keywords counts as a type.
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    LowerInPlace(argument);
    // The keyword's own five characters are dropped wherever it stood, as installers have
    // always seen it behave.
    if (Contains(argument, kTypeKeyword)) {
      // With five characters dropped, "/mode=silent" would leave "=silent", which matches neither
      // mode, so a prefixed keyword asks for no check.
      typeText = Mid(argument, static_cast<int>(kTypeKeyword.size()));
    } else if (Contains(argument, kModeKeyword)) {
      modeText = Mid(argument, static_cast<int>(kModeKeyword.size()));
    }
  }
  CheckRequest request;
  // The mode is decided first: even a valid type gives no check without one of the two mode words.
  if (modeText == "silent") {
    request.mode = CheckMode::Silent;
  } else if (modeText == "no-silent") {
    request.mode = CheckMode::NoSilent;
  } else {
    return {};
  }
  // An unknown type keeps None alongside a valid mode, so the request still names no check.
  if (typeText == "jre") request.type = CheckType::Jre;
  if (typeText == "java") request.type = CheckType::Jdk;
  return request;
}

}  // namespace ravel
