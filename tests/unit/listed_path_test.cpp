/*
 * Tests how the "where java" listing is read. ListedPath turns one stored text piece into a path
 * by dropping only a final line feed. ListedJavas splits captured listing output into entries,
 * each holding the bytes as written and, when the line is acceptable, its path in the ANSI code
 * page. The cases fix the length limit, with 254 characters plus a line feed fitting one piece,
 * and the rule that an overlong line is passed over whole. They also fix that relative paths are
 * rejected and that characters the ANSI code page lacks cost only their own line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/simulated_machine.h"
#include "system/java_listing.h"

namespace ravel {
namespace {

// A carriage return is not removed here, yet the CRLF listing case below yields paths without one.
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

// A default simulated machine is enough here; entries without a path are left out, so the
// comparison sees only accepted paths.
std::vector<std::string> ListedPaths(const std::string& listing) {
  sim::SimulatedMachine machine;
  std::vector<std::string> paths;
  for (const ListedJava& listed : ListedJavas(machine, CapturedOutput(listing))) {
    if (listed.path) paths.push_back(*listed.path);
  }
  return paths;
}
// In the three-piece case, "C:\" plus 507 characters fills exactly two pieces of 255, so the third
// piece is just "C:\evil\java.exe". It is still rejected, because it belongs to an overlong line.
TEST(ListedJavas, TakesOnlyWholeLinesThatAreFullPaths) {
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

// where writes in the OEM code page; the program starts runtimes and records locations in the
// ANSI one. "é" is 0x82 in code pages 437 and 850 and 0xE9 in 1252; "Ω" is 0xEA in 437 and has
// no form in 1252 (nor in 850, where a console program writes "?" for it).
TEST(ListedJavas, ReadsEachLineInTheAnsiCodePage) {
  const std::string ascii = "C:\\Java\\jdk-11\\bin\\java.exe";
  const std::string joseOem = "C:\\Users\\Jos\x82\\jdk\\bin\\java.exe";
  const std::string joseAnsi = "C:\\Users\\Jos\xE9\\jdk\\bin\\java.exe";
  const std::string omegaOem437 = "C:\\\xEA\\jdk\\bin\\java.exe";
  const std::string joseUtf8 = "C:\\Users\\Jos\xC3\xA9\\jdk\\bin\\java.exe";
  struct Case {
    const char* name;
    // The code page numbers set on the machine: ansi for starting runtimes and recording
    // locations, oem for what the listing is written in.
    unsigned ansi;
    unsigned oem;
    std::string listing;
    std::vector<ListedJava> javas;
  };
  const std::vector<Case> cases = {
      {"ASCII lines are taken as written", 1252, 437, ascii + "\r\n", {{ascii, ascii}}},
      {"code page 437: é is spelled anew",
       1252,
       437,
       joseOem + "\r\n" + ascii + "\r\n",
       {{joseOem, joseAnsi}, {ascii, ascii}}},
      {"code page 850: é is spelled anew", 1252, 850, joseOem + "\r\n", {{joseOem, joseAnsi}}},
      {"a character the ANSI code page lacks skips its line, not the next",
       1252,
       437,
       omegaOem437 + "\r\n" + ascii + "\r\n",
       {{omegaOem437, std::nullopt}, {ascii, ascii}}},
      {"UTF-8 on both sides: nothing changes",
       65001,
       65001,
       joseUtf8 + "\r\n",
       {{joseUtf8, joseUtf8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SimulatedMachine machine;
    machine.SetCodePageNumbers(c.ansi, c.oem);
    const std::vector<ListedJava> javas = ListedJavas(machine, CapturedOutput(c.listing));
    ASSERT_EQ(javas.size(), c.javas.size());
    for (std::size_t i = 0; i < javas.size(); ++i) {
      // written keeps the listing's bytes unchanged; path is the ANSI spelling, or nullopt when a
      // character has no form there.
      EXPECT_EQ(javas[i].written, c.javas[i].written);
      EXPECT_EQ(javas[i].path, c.javas[i].path);
    }
  }
}

}  // namespace
}  // namespace ravel
