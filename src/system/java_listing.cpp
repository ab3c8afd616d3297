/*
 * Turns what where wrote into listed lines and runtime paths. ReadJavaListing reads the same text
 * twice: once keeping every piece, and once through ListedJavas, which keeps whole absolute lines
 * and spells each in the ANSI code page. TakeJavaListing runs where alone, or reads an empty
 * listing when the system directory is unknown.
 */
#include "system/java_listing.h"

#include <algorithm>

#include "common/contract.h"
#include "common/path_rules.h"
#include "system/command_runner.h"

namespace ravel {
namespace {

// Every OEM and ANSI code page spells ASCII alike.
bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> InAnsiCodePage(Os& os, const std::string& written) {
  // ASCII text is returned as it is, with no call to the Os.
  if (IsAscii(written)) return written;
  std::string ansi;
  if (!os.ConvertOemToAnsi(written, ansi)) return std::nullopt;
  return ansi;
}

std::vector<std::string> AllLines(CapturedOutput listing) {
  std::vector<std::string> lines;
  TextBuffer piece{};
  while (listing.NextLine(piece)) lines.push_back(TextOf(piece));
  return lines;
}

}  // namespace

std::string ListedPath(const TextBuffer& line) {
  std::string text = TextOf(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::vector<ListedJava> ListedJavas(Os& os, CapturedOutput listing) {
  std::vector<ListedJava> javas;
  TextBuffer piece{};
  bool insideLongLine = false;
  for (;;) {
    // Cleared so that no bytes of the previous piece remain in the buffer.
    piece.fill('\0');
    if (!listing.NextLine(piece)) return javas;
    const bool endsLine = PieceEndsLine(piece) || listing.AtEnd();
    const bool wholeLine = !insideLongLine && endsLine;
    // A 300-byte line comes as a 255-byte piece that does not end it, which sets insideLongLine,
    // then a piece that does end it; that second piece is not a whole line, is skipped, and resets
    // the flag.
    insideLongLine = !endsLine;
    if (!wholeLine) continue;
    std::string written = ListedPath(piece);
    if (!IsAbsolutePath(written)) continue;
    // A line that the ANSI code page cannot spell is still listed, with no path.
    std::optional<std::string> path = InAnsiCodePage(os, written);
    javas.push_back(ListedJava{std::move(written), std::move(path)});
  }
}

std::optional<ChildLaunch> ListingLaunch(Os& os) {
  const std::string systemDirectory = SystemDirectory(os);
  if (systemDirectory.empty()) return std::nullopt;
  // where searches its current directory before PATH. The program's own may be a Downloads
  // folder that any user can write to; the system directory is not.
  return LaunchOf(systemDirectory + contract::kWhereProgram, contract::kListingCommand,
                  ChildStream::Output, systemDirectory);
}

JavaListing ReadJavaListing(Os& os, const std::string& program, const std::string& written) {
  JavaListing listing;
  listing.program = program;
  listing.commandLine = contract::kListingCommand;
  listing.lines = AllLines(CapturedOutput(written));
  // Each reader is used up as it reads, so each pass gets its own.
  listing.javas = ListedJavas(os, CapturedOutput(written));
  return listing;
}

JavaListing TakeJavaListing(Os& os) {
  const std::optional<ChildLaunch> launch = ListingLaunch(os);
  if (!launch) return ReadJavaListing(os, "", "");
  return ReadJavaListing(os, launch->applicationName, RunChild(os, *launch).output);
}

}  // namespace ravel
