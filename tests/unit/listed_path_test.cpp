#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/listing_line.h"

namespace ravel {
namespace {

TEST(ListedPath, DropsOnlyAFinalLineFeed) {
  struct Case {
    std::string line;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"C:\\jdk\\bin\\java.exe\n", "C:\\jdk\\bin\\java.exe"},
      // The last line of a listing written without a line feed keeps its last character.
      {"C:\\jdk\\bin\\java.exe", "C:\\jdk\\bin\\java.exe"},
      {"\n", ""},
      {"", ""},
      {"C:\\a\nb\n", "C:\\a\nb"},  // only the final one
      {"C:\\jdk\\bin\\java.exe\r", "C:\\jdk\\bin\\java.exe\r"},
      {std::string(255, 'x'), std::string(255, 'x')},  // a piece of an overlong line
      {std::string(254, 'x') + "\n", std::string(254, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TextBuffer line{};
    StoreText(line, c.line);
    EXPECT_EQ(ListedPath(line), c.path);
  }
}

std::vector<std::string> ListedPaths(const std::string& listing) {
  CapturedOutput output(listing);
  std::vector<std::string> paths;
  std::string path;
  while (NextListedPath(output, path)) paths.push_back(path);
  return paths;
}

TEST(NextListedPath, TakesOnlyWholeLinesThatAreFullPaths) {
  const std::string longest = "C:\\" + std::string(238, 'x') + "\\bin\\java.exe";  // 254
  const std::string tooLong = longest + "x";                                       // 255
  struct Case {
    const char* name;
    std::string listing;
    std::vector<std::string> paths;
  };
  const std::vector<Case> cases = {
      {"the usual listing",
       "C:\\a\\bin\\java.exe\r\nD:\\b\\bin\\java.exe\r\n",
       {"C:\\a\\bin\\java.exe", "D:\\b\\bin\\java.exe"}},
      {"a share", "\\\\server\\share\\bin\\java.exe\n", {"\\\\server\\share\\bin\\java.exe"}},
      {"the last line without line feed", "C:\\a\\bin\\java.exe", {"C:\\a\\bin\\java.exe"}},
      {"254 characters and a line feed fit one piece", longest + "\r\n", {longest}},
      {"255 characters and a line feed do not",
       tooLong + "\r\nC:\\b\\bin\\java.exe\r\n",
       {"C:\\b\\bin\\java.exe"}},
      {"255 characters ending the listing are one piece", tooLong, {tooLong}},
      {"a line of three pieces whose last piece looks like a path",
       "C:\\" + std::string(507, 'x') + "C:\\evil\\java.exe\nC:\\b\\java.exe\n",
       {"C:\\b\\java.exe"}},
      {"relative lines that the current directory would answer",
       "e\r\nbin\\java.exe\r\n\\bin\\java.exe\r\nC:bin\\java.exe\r\n\\\\server\r\n\r\n",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListedPaths(c.listing), c.paths);
  }
}

}  // namespace
}  // namespace ravel
