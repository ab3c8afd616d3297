/*
 * Converts a child's raw pipe bytes to C text-mode form once, then hands them out fgets-style in
 * pieces that fit a TextBuffer.
 */
#include "common/captured_output.h"

#include <cstring>

namespace ravel {
namespace {

constexpr char kCtrlZ = '\x1A';

std::string AsTextMode(std::string_view written) {
  std::string text;
  text.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == kCtrlZ) break;
    // Only a CR directly followed by LF is dropped; a lone CR stays, and so does a CR that is the
    // last byte.
    if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n') continue;
    text += written[i];
  }
  return text;
}

}  // namespace

CapturedOutput::CapturedOutput(std::string_view written) : text_(AsTextMode(written)) {}

bool CapturedOutput::NextLine(TextBuffer& line) {
  if (AtEnd()) return false;
  std::size_t n = 0;
  // One byte is held back for the terminator, so a piece in the 256-byte buffer holds at most 255
  // bytes.
  while (n < line.size() - 1 && position_ < text_.size()) {
    const char c = text_[position_++];
    line[n++] = c;
    if (c == '\n') break;
  }
  line[n] = '\0';
  return true;
}

bool PieceEndsLine(const TextBuffer& piece) {
  // Scans the whole buffer rather than stopping at the first zero, so stale bytes left from an
  // earlier piece would count unless the buffer was cleared.
  return std::memchr(piece.data(), '\n', piece.size()) != nullptr;
}

}  // namespace ravel
