// The "where java" listing: the system directory's where.exe, started in the system directory so
// that only PATH is searched, and its lines read as the paths of the runtimes it names.
#pragma once

#include <optional>
#include <string>

#include "common/captured_output.h"
#include "common/text_buffer.h"
#include "system/machine.h"
#include "system/os.h"

namespace ravel {

// Starting where in the system directory; nullopt when that directory is unknown.
std::optional<ChildLaunch> ListingLaunch(Os& os);
// The listing that the program wrote.
JavaListing ReadJavaListing(Os& os, const std::string& program, const std::string& written);
// Runs where and reads what it wrote.
JavaListing TakeJavaListing(Os& os);

// The line's text without its final line feed. A line that does not end in a line feed (the
// last line of a listing written without one) is taken whole: cutting its last character would
// name a different file.
std::string ListedPath(const TextBuffer& line);

// The lines of the listing that can name a runtime. A line longer than one 255-byte piece is
// passed over whole, since none of its pieces is the path where listed; so is a line that is not
// an absolute path, which would be started from the current directory. where writes in the OEM
// code page, as every console program does into a pipe; each line is spelled anew in the ANSI
// code page, in which the program starts runtimes and records locations, or has no path when it
// holds a character that code page lacks.
std::vector<ListedJava> ListedJavas(Os& os, CapturedOutput listing);

}  // namespace ravel
