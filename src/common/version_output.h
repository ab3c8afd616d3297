// The lines of one java.exe's "-version" output that the probes read, numbered as they number
// them. The probes are functions of these lines alone; running the runtime is the caller's job.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_buffer.h"

namespace ravel {

class CapturedOutput;

// No probe reads further than line 3, the virtual-machine line.
inline constexpr std::size_t kVersionLinesRead = 3;

struct VersionOutput {
  // Element n-1 holds line n, as text up to its first zero byte; fewer elements mean the output
  // ended early (none when the runtime could not be started or printed nothing). A line is what
  // one NextLine call yields: at most 255 bytes, its line feed kept when it fits, so a long line
  // counts as several. The one exception is the options notices a launcher prints ahead of its
  // banner: each of them is skipped whole, however many pieces it arrives in, before numbering
  // starts.
  std::vector<std::string> lines;

  bool HasLine(std::size_t n) const { return lines.size() >= n; }
  // Line n, counted from 1; only when HasLine(n).
  const std::string& Line(std::size_t n) const { return lines[n - 1]; }
};

// The first kVersionLinesRead numbered lines of what a runtime wrote.
VersionOutput NumberVersionOutput(CapturedOutput& output);
// The same of the bytes as the runtime wrote them, read in text mode first.
VersionOutput NumberVersionOutput(std::string_view written);

// Tells, piece by piece in the order NextLine yields them, which pieces of a "-version" output
// are numbered lines and which belong to the notices ahead of the banner.
class VersionLineNumbering {
 public:
  // The piece must have been read into a buffer cleared just before the read.
  bool IsNumberedLine(const TextBuffer& piece);

 private:
  // Notices only count before the banner; one that follows a real line is an ordinary line.
  bool beforeBanner_ = true;
  bool insideNotice_ = false;  // a notice's line feed has not arrived yet
};

}  // namespace ravel
