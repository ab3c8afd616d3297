#include "system/capture.h"

#include <cstring>

#include "common/contract.h"
#include "common/path_rules.h"
#include "system/command_runner.h"

namespace ravel {
namespace {

constexpr char kCtrlZ = '\x1A';

std::string AsTextMode(std::string_view written) {
  std::string text;
  text.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == kCtrlZ) break;
    if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n') continue;
    text += written[i];
  }
  return text;
}

// Windows hands a .bat or .cmd application to the command interpreter behind the caller's back.
bool NamesAnExe(const std::string& path) {
  constexpr std::string_view kExe = ".exe";
  if (path.size() < kExe.size()) return false;
  for (std::size_t i = 0; i < kExe.size(); ++i) {
    const char c = path[path.size() - kExe.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kExe[i]) return false;
  }
  return true;
}

}  // namespace

CapturedOutput::CapturedOutput(std::string_view written) : text_(AsTextMode(written)) {}

bool CapturedOutput::NextLine(TextBuffer& line) {
  if (AtEnd()) return false;
  std::size_t n = 0;
  while (n < line.size() - 1 && position_ < text_.size()) {
    const char c = text_[position_++];
    line[n++] = c;
    if (c == '\n') break;
  }
  line[n] = '\0';
  return true;
}

bool PieceEndsLine(const TextBuffer& piece) {
  return std::memchr(piece.data(), '\n', piece.size()) != nullptr;
}

bool IsRunnablePath(const std::string& path) {
  if (!IsAbsolutePath(path) || !NamesAnExe(path)) return false;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // A quote would end the quoting of the program's own name on its command line.
    if (byte == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

CapturedOutput CaptureVersionOutput(Os& os, const std::string& javaExe) {
  if (!IsRunnablePath(javaExe)) return {};
  const std::string commandLine = "\"" + javaExe + "\"" + contract::kVersionArgument;
  return CapturedOutput(RunChild(os, javaExe, commandLine, ChildStream::Error).output);
}

CapturedOutput CaptureJavaListing(Os& os) {
  const std::string systemDirectory = SystemDirectory(os);
  if (systemDirectory.empty()) return {};
  // where searches its current directory before PATH. The program's own may be a Downloads
  // folder that any user can write to; the system directory is not.
  return CapturedOutput(RunChild(os, systemDirectory + contract::kWhereProgram,
                                 contract::kListingCommand, ChildStream::Output, systemDirectory)
                            .output);
}

}  // namespace ravel
