// The "where java" listing, read as the paths of the runtimes it names.
#pragma once

#include <string>

#include "checks/check_context.h"
#include "common/text_buffer.h"
#include "system/capture.h"

namespace ravel {

// The line's text without its final line feed. A line that does not end in a line feed (the
// last line of a listing written without one) is taken whole: cutting its last character would
// name a different file.
std::string ListedPath(const TextBuffer& line);

// The next line of the listing that can name a runtime, in the ANSI code page. where writes in
// the OEM code page, as every console program does into a pipe; a line is spelled anew in the
// ANSI code page, in which the program starts runtimes and records locations, and skipped when
// it holds a character that code page lacks. A line longer than one 255-byte piece is passed
// over whole, since none of its pieces is the path where listed; so is a line that is not an
// absolute path, which would be started from the current directory. False at the end of the
// listing.
bool NextListedPath(CheckContext& check, CapturedOutput& listing, std::string& path);

}  // namespace ravel
