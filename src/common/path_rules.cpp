/*
 * Tests only the leading characters of a path text for a drive or share prefix, without touching
 * the file system, and accepts both backslash and slash as separators.
 */
#include "common/path_rules.h"

namespace ravel {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}

// \\server\share: two separators, a server name, a separator and a share name.
bool StartsWithShare(std::string_view path) {
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
  std::size_t i = 2;
  const std::size_t serverStart = i;
  while (i < path.size() && !IsSeparator(path[i])) ++i;
  // Rejects a text with no server name, such as \\, and a server name with nothing after it, such
  // as \\srv.
  if (i == serverStart || i == path.size()) return false;
  ++i;
  return i < path.size() && !IsSeparator(path[i]);
}

bool OnlySeparatorsFrom(std::string_view path, std::size_t position) {
  for (std::size_t i = position; i < path.size(); ++i) {
    if (!IsSeparator(path[i])) return false;
  }
  return true;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  return StartsWithDrive(path) || StartsWithShare(path);
}

bool IsProbeableHome(std::string_view home) {
  // A share is probeable even at its top, as in \\srv\share, unlike a drive root.
  if (StartsWithShare(home)) return true;
  return StartsWithDrive(home) && !OnlySeparatorsFrom(home, 3);
}

}  // namespace ravel
