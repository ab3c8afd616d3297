#include "expected_children.h"

#include <cctype>
#include <set>
#include <string>

#include "realistic_layout.h"

namespace ravel::bench {
namespace {

// The runtimes a check asks about. The first question about a java.exe starts it; every later
// one, by the same path in any letter case, reads what that start printed.
class AskedRuntimes {
 public:
  void Ask(const std::string& javaExe) {
    std::string folded = javaExe;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    started_.insert(folded);
  }
  int Started() const { return static_cast<int>(started_.size()); }

 private:
  std::set<std::string> started_;
};

std::string JavaExeOf(const std::string& home) { return home + "\\bin\\java.exe"; }

// type=jre. Neither environment variable is set, so no environment runtime is asked about.
// Every listed runtime is asked which Java 11 build it is; an open Java 11 build then for its
// version, and so is a "Java(TM)" Java 11 build, with nothing registered for its view, unless
// an open build of its bitness came first. The Java 8 runtimes and kits are unsuitable after
// the first question. A bitness left without a runtime or a branded entry falls back to its
// view's registered home; nothing is registered, and an empty home is never asked about. Every
// runtime of the cycle has a folder of its own, so each listed one is one start. Then one
// "reg add" per key written: the per-user verdicts, and the location of each bitness found.
ExpectedChildren ExpectedJre(const std::vector<Installation>& layout) {
  ExpectedChildren expected;
  AskedRuntimes asked;
  expected.listings = 1;
  bool open64 = false;
  bool open32 = false;  // no open 32-bit build in the cycle: stays false
  bool branded32 = false;
  for (const Installation& java : layout) {
    const std::string javaExe = JavaExeOf(java.home);
    asked.Ask(javaExe);
    switch (java.flavor) {
      case Flavor::Open11x64:
        open64 = true;
        asked.Ask(javaExe);
        break;
      case Flavor::Branded11x86:
        if (!open32) {
          branded32 = true;
          asked.Ask(javaExe);
        }
        break;
      case Flavor::Branded8x64:
      case Flavor::OpenKit8x64:
        break;
    }
  }
  expected.runtimes = asked.Started();
  expected.regAdds = 1 + (open64 ? 1 : 0) + (open32 || branded32 ? 1 : 0);
  return expected;
}

// type=java. Every listed runtime is asked which Java 8 build it is. A "Java(TM)" Java 8
// runtime met while nothing is found yet is cross-checked against the kit registered for its
// view; nothing is registered, and an empty home is never asked about. An "AdoptOpenJDK" kit
// with its compiler is found and asked for its update level. With nothing found after the
// listing, the registry passes find no registered kit and ask nothing. Each listed runtime is
// one start. The verdict is recorded per user: one "reg add". JAVA_HOME is written without a
// child.
ExpectedChildren ExpectedJdk(const std::vector<Installation>& layout) {
  ExpectedChildren expected;
  AskedRuntimes asked;
  expected.listings = 1;
  for (const Installation& java : layout) {
    asked.Ask(JavaExeOf(java.home));
    if (java.flavor == Flavor::OpenKit8x64) asked.Ask(JavaExeOf(java.home));
  }
  expected.runtimes = asked.Started();
  expected.regAdds = 1;
  return expected;
}

// type=jre on the realistic machine. JRE_HOME is empty and not asked about; JAVA_HOME's runtime
// is asked which Java 11 build it is: an open 64-bit build with its compiler beside it, a kit,
// which keeps JRE_HOME out but gives no location. The listing: the Java 11 kit, the same
// java.exe as JAVA_HOME's, asked again and then for its version: an open 64-bit build, which
// settles the 64-bit answer, so the 64-bit view's registration is never asked about. The Java 8
// kit: asked, not Java 11. The 32-bit answer falls back to the 32-bit view, which registers no
// home. Two "reg add": the per-user verdicts and the 64-bit location.
ExpectedChildren ExpectedRealisticJre() {
  ExpectedChildren expected;
  AskedRuntimes asked;
  asked.Ask(JavaExeOf(kRealisticJava11Home));  // JAVA_HOME
  expected.listings = 1;
  asked.Ask(JavaExeOf(kRealisticJava11Home));  // listed, its kind
  asked.Ask(JavaExeOf(kRealisticJava11Home));  // its version
  asked.Ask(JavaExeOf(kRealisticJava8Home));   // listed, its kind
  expected.runtimes = asked.Started();
  expected.regAdds = 2;
  return expected;
}

// type=java on the realistic machine. The listing: the Java 11 kit, asked which Java 8 build it
// is: none. The Java 8 kit: a "Java(TM)" 64-bit build met while nothing is found, so the kit
// registered in the 64-bit view decides: its home is this very kit, whose java.exe is asked
// again and matches. Found after the listing: no registry pass. One "reg add", the per-user
// verdict; JAVA_HOME is written without a child.
ExpectedChildren ExpectedRealisticJdk() {
  ExpectedChildren expected;
  AskedRuntimes asked;
  expected.listings = 1;
  asked.Ask(JavaExeOf(kRealisticJava11Home));  // listed, its kind
  asked.Ask(JavaExeOf(kRealisticJava8Home));   // listed, its kind
  asked.Ask(JavaExeOf(kRealisticJava8Home));   // the registered kit's runtime
  expected.runtimes = asked.Started();
  expected.regAdds = 1;
  return expected;
}

}  // namespace

ExpectedChildren ExpectedFor(Check check, const std::vector<Installation>& layout) {
  return check == Check::Jre ? ExpectedJre(layout) : ExpectedJdk(layout);
}

ExpectedChildren ExpectedOnRealisticMachine(Check check) {
  return check == Check::Jre ? ExpectedRealisticJre() : ExpectedRealisticJdk();
}

}  // namespace ravel::bench
