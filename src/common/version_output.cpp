/*
 * Numbers a runtime's -version output by feeding each fgets-style piece to VersionLineNumbering,
 * which drops leading options notices, and keeps the first three numbered pieces.
 */
#include "common/version_output.h"

#include "common/captured_output.h"
#include "common/contract.h"

namespace ravel {
namespace {

bool BeginsOptionsNotice(std::string_view line) {
  return line.starts_with(contract::kOptionsNotice) || line.starts_with(contract::kOptionsNote);
}

}  // namespace

bool VersionLineNumbering::IsNumberedLine(const TextBuffer& piece) {
  if (!beforeBanner_) return true;
  // insideNotice_ tracks a notice split over several pieces until its line feed arrives, so its
  // later pieces, which do not begin with the notice text, are skipped too.
  if (insideNotice_ || BeginsOptionsNotice(TextOf(piece))) {
    insideNotice_ = !PieceEndsLine(piece);
    return false;
  }
  beforeBanner_ = false;
  return true;
}

VersionOutput NumberVersionOutput(CapturedOutput& output) {
  VersionOutput numbered;
  VersionLineNumbering numbering;
  TextBuffer piece{};
  while (numbered.lines.size() < kVersionLinesRead) {
    // Cleared before each read, as PieceEndsLine requires, because it scans the whole buffer.
    piece.fill('\0');
    if (!output.NextLine(piece)) break;
    if (numbering.IsNumberedLine(piece)) numbered.lines.push_back(TextOf(piece));
  }
  return numbered;
}

VersionOutput NumberVersionOutput(std::string_view written) {
  CapturedOutput output(written);
  return NumberVersionOutput(output);
}

}  // namespace ravel
