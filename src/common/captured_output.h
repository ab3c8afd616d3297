// What a child wrote into a pipe, read as the C library reads a text file, line by line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/text_buffer.h"

namespace ravel {

// CR LF arrives as LF, and the first Ctrl-Z ends the text.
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

// True when the piece, read into a buffer cleared just before, holds the line feed that ends its
// line, even one behind a zero byte that hides it from the piece's text.
bool PieceEndsLine(const TextBuffer& piece);

}  // namespace ravel
