// What the checks ask of the machine they run on, in their own words.
//
// The runtimes and the listing run as children side by side: a check starts those it will
// surely ask about as soon as it knows them, and then asks for each output in its own order.
// The checks see a machine only through this interface. OsMachine answers on the Win32-shaped
// seam (os.h), where the byte-exact behaviour lives: buffer sizes, access masks, views, the
// pipe, the code pages, the one `reg add` before a retry. Whoever wants to watch a check (the
// explain tool) wraps this interface and sees each question with its answer as the checks
// asked it. No answer reports a failure: what cannot be read is not there, what cannot be
// written is simply missing afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/types.h"
#include "common/version_output.h"
#include "system/child_pool.h"
#include "system/setup_key.h"

namespace ravel {

// What starting a runtime with "-version" gave.
struct RuntimeRun {
  // The command line it was started with; "" when the path may not be started and nothing was.
  std::string commandLine;
  // What it wrote on standard error, numbered as the probes read it; no lines when it could not
  // be started, printed nothing or was ended at the time limit.
  VersionOutput output;
  ChildEnding ending = ChildEnding::Ended;
};

// One line of the "where java" listing that names a file by its full path.
struct ListedJava {
  std::string written;  // as where wrote it, in the OEM code page
  std::optional<std::string>
      path;  // in the ANSI code page; nullopt when it cannot be spelled there
};

// What "where java" listed.
struct JavaListing {
  std::string program;             // the where.exe started; "" when none could be
  std::string commandLine;         // "where java"
  std::vector<std::string> lines;  // every line as read, for whoever explains a run
  std::vector<ListedJava> javas;   // the lines that name a java.exe, in order
  ChildEnding ending = ChildEnding::Ended;
};

class Machine {
 public:
  virtual ~Machine();

  // A value under HKEY_LOCAL_MACHINE\key in the view, as stored, whatever its type; nullopt when
  // the key or value is missing or unreadable, or the value does not fit 255 bytes and a
  // terminator.
  virtual std::optional<std::string> ReadMachineString(RegistryView view, const std::string& key,
                                                       const std::string& name) = 0;
  // The versions registered under HKEY_LOCAL_MACHINE\key in the view: its subkeys' names, in the
  // registry's order; none when the key is missing.
  virtual std::vector<std::string> ListVersions(RegistryView view, const std::string& key) = 0;
  // Starts these runtimes now, side by side with the other children, for the RunRuntime that
  // will surely follow for each; a path that may not be started is left out.
  virtual void StartRuntimes(const std::vector<std::string>& javaExes) = 0;
  // The output of javaExe with "-version": of the start above, or of one made now.
  virtual RuntimeRun RunRuntime(const std::string& javaExe) = 0;
  // Starts "where java" now, side by side with the other children.
  virtual void StartJavaListing() = 0;
  // The java.exe files that "where java" finds on PATH: of the start above, or of one made now.
  virtual JavaListing ListJavaPaths() = 0;
  // Whether the file can be opened for reading.
  virtual bool FileExists(const std::string& path) = 0;

  // Writes the values under the setup key of the target, creating the key when it is missing.
  virtual void RecordSetupValues(SetupKeyTarget target, const std::vector<SetupValue>& values) = 0;
  // The machine-wide JAVA_HOME: set to the directory as REG_SZ, or removed.
  virtual void SetJavaHome(const std::string& directory) = 0;
  virtual void RemoveJavaHome() = 0;
};

}  // namespace ravel
