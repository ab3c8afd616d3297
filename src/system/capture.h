// Runs a child whose output the system reads, the "-version" banner of one java.exe or the
// "where java" listing, and hands that output out line by line. The output comes through a pipe
// that only the child holds: no file, no folder another user could write to, is ever involved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/text_buffer.h"
#include "system/os.h"

namespace ravel {

// What a child wrote, read as the C library reads a text file: CR LF arrives as LF, and the
// first Ctrl-Z ends it.
class CapturedOutput {
 public:
  CapturedOutput() = default;
  explicit CapturedOutput(std::string_view written);

  // The next line, C fgets style over 256 bytes: at most 255 bytes, the line feed kept when it
  // fits, so a longer line arrives in pieces. False at the end.
  bool NextLine(TextBuffer& line);
  bool AtEnd() const { return position_ >= text_.size(); }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

// Starts javaExe by its path with the command line `"<javaExe>" -version` and captures its
// standard error. A path that is not absolute, does not name an .exe, or holds a double quote
// or a control character, is never started: the capture then has no lines.
CapturedOutput CaptureVersionOutput(Os& os, const std::string& javaExe);

// Starts the system directory's where.exe with `where java`, in the system directory so that
// only PATH is searched, and captures its standard output, as written in the OEM code page.
CapturedOutput CaptureJavaListing(Os& os);

// True when the piece, read into a buffer cleared just before, holds the line feed that ends its
// line, even one behind a zero byte that hides it from the piece's text.
bool PieceEndsLine(const TextBuffer& piece);

// True when the path may be started: absolute, naming an .exe (Windows would hand a .bat or
// .cmd to the command interpreter), with no double quote and no control character.
bool IsRunnablePath(const std::string& path);

}  // namespace ravel
