// Whether a file is there, as the program may tell it: by opening it.
#pragma once

#include <string>

#include "system/os.h"

namespace ravel {

// True when the file can be opened for reading in text mode; nothing is read.
bool FileExists(Os& os, const std::string& path);

}  // namespace ravel
