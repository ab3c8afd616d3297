#include "checks/listing_line.h"

#include "common/path_rules.h"

namespace ravel {

std::string ListedPath(const TextBuffer& line) {
  std::string text = TextOf(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool NextListedPath(CapturedOutput& listing, std::string& path) {
  TextBuffer piece{};
  bool insideLongLine = false;
  for (;;) {
    piece.fill('\0');
    if (!listing.NextLine(piece)) return false;
    const bool endsLine = PieceEndsLine(piece) || listing.AtEnd();
    const bool wholeLine = !insideLongLine && endsLine;
    insideLongLine = !endsLine;
    if (!wholeLine) continue;
    path = ListedPath(piece);
    if (IsAbsolutePath(path)) return true;
  }
}

}  // namespace ravel
