/*
 * Turns a -version output into numbered lines. NumberedLines reads one piece per NextLine call
 * into a cleared buffer and keeps the pieces VersionLineNumbering counts, stopping after lastLine
 * lines or at the end.
 */
#include "probes/version_output.h"

#include "probes/banner_markers.h"
#include "system/capture.h"

namespace ravel {
namespace {

bool BeginsOptionsNotice(std::string_view line) {
  return line.starts_with(banner::kOptionsNotice) || line.starts_with(banner::kOptionsNote);
}

}  // namespace

bool VersionLineNumbering::IsNumberedLine(const TextBuffer& piece) {
  if (!beforeBanner_) return true;
  if (insideNotice_ || BeginsOptionsNotice(TextOf(piece))) {
    // A notice stays open until a piece ends its line, so one split over several pieces is skipped
    // whole.
    insideNotice_ = !PieceEndsLine(piece);
    return false;
  }
  beforeBanner_ = false;
  return true;
}

std::vector<std::string> ReadVersionOutput(Os& os, const std::string& javaExe,
                                           std::size_t lastLine) {
  return NumberedLines(CaptureVersionOutput(os, javaExe), lastLine);
}

std::vector<std::string> NumberedLines(CapturedOutput output, std::size_t lastLine) {
  std::vector<std::string> lines;
  VersionLineNumbering numbering;
  TextBuffer piece{};
  while (lines.size() < lastLine) {
    piece.fill('\0');
    if (!output.NextLine(piece)) break;
    if (numbering.IsNumberedLine(piece)) lines.push_back(TextOf(piece));
  }
  return lines;
}

}  // namespace ravel
