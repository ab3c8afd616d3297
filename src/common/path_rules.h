// Which texts may name a file or an installation that this elevated program starts.
#pragma once

#include <string_view>

namespace ravel {

// A full path: a drive letter, a colon and a separator (C:\...), or a server and a share
// (\\server\share...); either separator counts. Anything else would be looked up relative to
// the current directory or drive, which a standard user may control.
bool IsAbsolutePath(std::string_view path);

// A directory whose bin\java.exe may be started: a full path below a drive's root. The empty
// text, a drive root (C:, C:\) or a relative text never is, since any user may create
// C:\bin\java.exe or a folder in the current directory.
bool IsProbeableHome(std::string_view home);

}  // namespace ravel
