// The children the checks start on a simulated machine, as their tests look for them.
#pragma once

#include <string>
#include <vector>

namespace ravel::jre_fixtures {

// The command lines of the children, by kind. A runtime is started once, for all of its probes.
inline std::string RuntimeCommand(const std::string& javaExe) {
  return "\"" + javaExe + "\" -version";
}
inline const std::string kListingCommand = "where java";
// What every runtime's command line ends with.
inline const std::string kVersionArgument = "\" -version";

inline int CountContaining(const std::vector<std::string>& lines, const std::string& fragment) {
  int count = 0;
  for (const std::string& line : lines) count += line.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace ravel::jre_fixtures
