/*
 * Tests how version output is split into numbered lines. At most three lines are kept, each with
 * its line feed, and input is read in pieces of at most 255 bytes. Option notices before the
 * banner are dropped whole, however many pieces they span. OutputOf reads a simulated machine's
 * output, and Numbered keeps only the resulting lines so each test compares plain strings.
 */
#include "common/version_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/contract.h"
#include "probe_runner.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"

namespace ravel {
namespace {

using namespace banners;
using Lines = std::vector<std::string>;

Lines Numbered(const std::string& output) { return OutputOf(output).lines; }

TEST(NumberVersionOutput, NumbersTheFirstThreeLines) {
  // The fourth line is dropped, since only three lines are numbered.
  EXPECT_EQ(Numbered(kAdopt11OpenJ9 + "a fourth line\n"),
            (Lines{"openjdk version \"11.0.10\" 2021-01-19\n",
                   "OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.10+9)\n",
                   FirstLines(LinesAfter(kAdopt11OpenJ9, 2), 1)}));
  // A shorter output ends the reading.
  EXPECT_EQ(Numbered("only line\n"), (Lines{"only line\n"}));
  // Empty output gives no lines at all, not a single empty line.
  EXPECT_EQ(Numbered(""), Lines{});
}

TEST(NumberVersionOutput, ALongLineThatIsNoNoticeCountsAsSeveral) {
  const std::string warning = LongWarningLine();
  EXPECT_EQ(Numbered(warning + kBranded8u281x64),
            (Lines{warning.substr(0, 255), warning.substr(255), FirstLines(kBranded8u281x64, 1)}));
  // Not even when the rest of that line begins like a notice.
  const std::string head(255, 'x');
  // The notice text follows 255 'x' bytes with no line feed between them, so it continues that
  // line instead of starting one, and it is kept rather than skipped.
  EXPECT_EQ(Numbered(head + kToolOptionsNotice + kBranded8u281x64),
            (Lines{head, kToolOptionsNotice, FirstLines(kBranded8u281x64, 1)}));
}

TEST(NumberVersionOutput, SkipsEveryPieceOfEachLeadingNotice) {
  struct Case {
    const char* name;
    std::string notices;
  };
  // Each case puts its notices before kBranded11x64, and the expected lines are the banner's own
  // three, which shows that every notice piece was removed.
  const std::vector<Case> cases = {
      {"one notice", kToolOptionsNotice},
      {"a notice and a launcher note", kJavaOptionsNotice + kJdkOptionsNote},
      {"a notice of three pieces", LongToolOptionsNotice()},
      {"a notice whose line feed arrives alone", NoticeFillingOnePiece()},
      {"a long note after a notice",
       kToolOptionsNotice + "NOTE: Picked up JDK_JAVA_OPTIONS: " + std::string(300, 'o') + "\n"},
      // A zero byte hides the rest of a piece from its text, not its line feed.
      {"a notice with a zero byte", std::string("Picked up _JAVA_OPTIONS: -Da=\0b\n", 32)},
      {"a long notice with a zero byte in its first piece",
       std::string("Picked up _JAVA_OPTIONS: \0", 26) + std::string(300, 'z') + "\n"},
  };
  // The loop makes one check per case, so the trace names the case that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Numbered(c.notices + kBranded11x64),
              (Lines{FirstLines(kBranded11x64, 1), FirstLines(LinesAfter(kBranded11x64, 1), 1),
                     LinesAfter(kBranded11x64, 2)}));
  }
}

TEST(NumberVersionOutput, OnlyLinesThatBeginANoticeBeforeTheBannerAreSkipped) {
  // A leading blank, lower case, a different prefix or a bare "Picked up" keeps a line, and so
  // does a notice after the banner. Output made only of notices gives no lines, even when the last
  // one is cut off.
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"java version \"1.8.0_281\"\n" + kToolOptionsNotice + "third\n",
       {"java version \"1.8.0_281\"\n", kToolOptionsNotice, "third\n"}},
      {" Picked up _JAVA_OPTIONS: -Xmx1g\nsecond\n",
       {" Picked up _JAVA_OPTIONS: -Xmx1g\n", "second\n"}},
      {"picked up _JAVA_OPTIONS: -Xmx1g\nsecond\n",
       {"picked up _JAVA_OPTIONS: -Xmx1g\n", "second\n"}},
      {"Picked up\nsecond\n", {"Picked up\n", "second\n"}},
      {"Note: Picked up JDK_JAVA_OPTIONS: x\nsecond\n",
       {"Note: Picked up JDK_JAVA_OPTIONS: x\n", "second\n"}},
      {kToolOptionsNotice + kJdkOptionsNote, {}},
      {"Picked up _JAVA_OPTIONS: -Xmx1g", {}},  // the output ends inside the notice
      {"", {}},
  };
  for (const auto& [output, expected] : cases) {
    SCOPED_TRACE(output);
    EXPECT_EQ(Numbered(output), expected);
  }
}

}  // namespace
}  // namespace ravel
