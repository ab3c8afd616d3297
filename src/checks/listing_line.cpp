/*
 * Turns the captured "where java" output into runtime paths one line at a time. NextListedPath
 * reads pieces of the listing, keeps only whole lines that are absolute paths, and has
 * InAnsiCodePage spell each one in the ANSI code page and note it on the trail. Callers loop on
 * NextListedPath until it returns false.
 */
#include "checks/listing_line.h"

#include <algorithm>

#include "common/path_rules.h"

namespace ravel {
namespace {

// Every OEM and ANSI code page spells ASCII alike.
bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The line in the ANSI code page, noted; false when it cannot be spelled there.
bool InAnsiCodePage(CheckContext& check, const std::string& written, std::string& path) {
  // ASCII reads the same in both code pages, so the OS converter is called only for lines that
  // hold other bytes.
  if (IsAscii(written)) {
    path = written;
    check.trail.Listed(written, path, ListingLine::AsWritten);
    return true;
  }
  if (!check.os.ConvertOemToAnsi(written, path)) {
    check.trail.Listed(written, "", ListingLine::NotInAnsiCodePage);
    return false;
  }
  // A conversion can leave the text unchanged; such a line is noted as written.
  check.trail.Listed(written, path,
                     path == written ? ListingLine::AsWritten : ListingLine::Converted);
  return true;
}

}  // namespace

std::string ListedPath(const TextBuffer& line) {
  std::string text = TextOf(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool NextListedPath(CheckContext& check, CapturedOutput& listing, std::string& path) {
  TextBuffer piece{};
  bool insideLongLine = false;
  for (;;) {
    piece.fill('\0');
    if (!listing.NextLine(piece)) return false;
    // A last piece without a line feed still ends its line when the listing is at its end.
    const bool endsLine = PieceEndsLine(piece) || listing.AtEnd();
    const bool wholeLine = !insideLongLine && endsLine;
    // A piece that does not end its line marks the pieces after it as the rest of that line, so
    // the tail of a long line is never taken for a whole one.
    insideLongLine = !endsLine;
    if (!wholeLine) continue;
    const std::string written = ListedPath(piece);
    if (!IsAbsolutePath(written)) continue;
    if (InAnsiCodePage(check, written, path)) return true;
  }
}

}  // namespace ravel
