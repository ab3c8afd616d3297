/*
 * A file counts as present when it opens for reading; it is closed at once.
 */
#include "system/file_exists.h"

namespace ravel {

bool FileExists(Os& os, const std::string& path) {
  const FileStream stream = os.OpenTextFile(path);
  if (stream == 0) return false;
  os.CloseFile(stream);
  return true;
}

}  // namespace ravel
