// ravelcheck-explain.exe under Wine, 64-bit, on the demo machine: the key lines of its reports
// for both checks, a JSON report that parses, a registry and TEMP it leaves exactly as they
// were, and would-be values that the real ravelcheck.exe then records byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "demo_machine.h"
#include "json_reading.h"
#include "wine_machine.h"

namespace ravel::e2e {
namespace {

using json_reading::Text;

// Turns each pair of hex digits into one byte, so "3100" gives '1' followed by a zero byte. A
// trailing odd digit is dropped because the loop needs i + 1 < size. A non-hex pair makes
// std::stoi throw.
std::string Unhex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

class ExplainOnTheDemoMachine : public ::testing::Test {
 protected:
  // Resets the shared machine, lays out the demo, and snapshots the setup state so each test can
  // show that the explanation wrote nothing.
  void SetUp() override {
    machine_.Reset();
    demo_ = LayOutDemoMachine(machine_);
    before_ = machine_.SetupState();
  }

  // Failures here are non-fatal, so the caller still gets the output to check its lines.
  RunResult Explain(const std::vector<std::string>& args) {
    const RunResult run = machine_.RunExplain(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    return run;
  }

  // Each fragment is found as a substring anywhere in the report, in no particular order. That
  // lets partial pieces such as "(\"path\")" match inside longer lines. Each missing fragment
  // fails on its own, with the whole report printed.
  void ExpectLines(const std::string& report, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      EXPECT_NE(report.find(line), std::string::npos) << "missing: " << line << "\n" << report;
    }
  }

  // This is one instance shared by every test, so its state carries over between tests. Only the
  // Reset in SetUp isolates them.
  WineMachine& machine_ = WineMachine::Shared();
  DemoMachine demo_;
  RegistryState before_;
};

TEST_F(ExplainOnTheDemoMachine, JreReportAndNothingWritten) {
  const std::string out = Explain({"type=jre", "mode=no-silent"}).out;
  const std::string open11Exe = demo_.open11 + "\\bin\\java.exe";
  ExpectLines(out,
              {
                  "ravelcheck-explain type=jre mode=no-silent",
                  ", 32-bit view JRE_HOME: not there",
                  ", 32-bit view JAVA_HOME: \"" + demo_.oldJavaHome + "\"",
                  "run       where java",
                  "listed    " + open11Exe,
                  "line 2: OpenJDK Runtime Environment AdoptOpenJDK (build 11.0.10+9)",
                  "line 3: OpenJDK 64-Bit Server VM AdoptOpenJDK (build 11.0.10+9, mixed mode)",
                  "probe     Java 11 runtime probe of " + open11Exe +
                      ": OpenJDK (not OpenJ9), 64-bit (OpenBuild64)",
                  "version   " + open11Exe + ": version text \"0.10\"",
                  "decision  passed over: " + demo_.openJ9 + "\\bin\\java.exe",
                  "decision  accepted: " + open11Exe,
                  "read      HKLM\\SOFTWARE\\JavaSoft\\JRE\\11, 32-bit view JavaHome: \"" +
                      demo_.branded11x86 + "\"",
                  "decision  accepted: " + demo_.branded11x86,
                  "held back reg add HKLM\\SOFTWARE\\Quillmark\\Setup /reg:32",
                  "set       HKLM\\SOFTWARE\\Quillmark\\Setup, 64-bit view JavaLocation",
                  "(\"" + demo_.open11 + "\")",
                  "It would stay as it is.",
              });
  // The jre report shows a held-back reg add, and the unchanged state and empty TEMP confirm that
  // nothing was carried out.
  EXPECT_EQ(machine_.SetupState(), before_);
  EXPECT_TRUE(machine_.TempFiles().empty());
}

TEST_F(ExplainOnTheDemoMachine, JdkReportAndNothingWritten) {
  // The arguments are given in the opposite order, yet the report header prints type before mode.
  const std::string out = Explain({"mode=no-silent", "type=java"}).out;
  const std::string adoptExe = demo_.adopt8 + "\\bin\\java.exe";
  // The "52 bytes" counts the 51-character adopt8 path plus its terminating zero. The verdict "1"
  // is a single byte, 0x31, with no terminator.
  ExpectLines(
      out,
      {
          "ravelcheck-explain type=java mode=no-silent",
          "decision  deferred to the registered home: " + demo_.branded8 + "\\bin\\java.exe",
          "Development Kit\\1.8, 64-bit view JavaHome: \"" + demo_.brandedKit8 + "\"",
          "line 2: OpenJDK Runtime Environment (AdoptOpenJDK)(build 1.8.0_282-b08)",
          "probe     Java 8 runtime probe of " + adoptExe + ": AdoptOpenJDK, 64-bit (OpenBuild64)",
          "update    " + adoptExe + ": update level 282",
          "decision  replaced the location: " + adoptExe,
          "set       HKCU\\SOFTWARE\\Quillmark\\Setup QKJDKPrecheck",
          "to REG_SZ, 1 byte: 31 (\"1\")",
          "JAVA_HOME (machine-wide) is now REG_EXPAND_SZ",
          "It would become REG_SZ, 52 bytes:",
          "(\"" + demo_.adopt8 + "\").",
      });
  EXPECT_EQ(machine_.SetupState(), before_);
  EXPECT_TRUE(machine_.TempFiles().empty());
}

// Runs both checks with --json and collects every "set" change. It then runs the real program and
// compares what the registry holds with those would-be bytes.
TEST_F(ExplainOnTheDemoMachine, JsonWouldBeValuesAreWhatTheProductThenRecords) {
  std::map<std::string, std::string> wouldRecord;  // "<root> <view> <name>" -> bytes
  for (const std::string type : {"jre", "java"}) {
    const std::string out = Explain({"type=" + type, "mode=no-silent", "--json"}).out;
    json_reading::Json report;
    ASSERT_NO_THROW(report = json_reading::Parse(out)) << out;
    EXPECT_EQ(Text(report.at("type")), type);
    for (const json_reading::Json& change : report.at("wouldRecord")) {
      if (Text(change.at("action")) != "set") continue;
      // HKCU changes carry a null view, so their keys read "HKCU - <name>".
      const std::string view = change.at("view").is_null() ? "-" : Text(change.at("view"));
      wouldRecord[Text(change.at("root")) + " " + view + " " + Text(change.at("name"))] =
          Unhex(Text(change.at("value").at("bytes")));
    }
  }
  EXPECT_EQ(machine_.SetupState(), before_);
  // Six changes are expected: three HKCU verdicts, JavaLocation in two views, and JAVA_HOME.
  // Because the map keys on root, view and name, a repeated key would shrink this count.
  ASSERT_EQ(wouldRecord.size(), 6u);

  // The real program runs only after the explanation's state was checked unchanged, so it starts
  // from the same machine.
  EXPECT_EQ(machine_.RunRavelcheck({"type=jre", "mode=no-silent"}).exitCode, 0);
  EXPECT_EQ(machine_.RunRavelcheck({"type=java", "mode=no-silent"}).exitCode, 0);
  // Windows keeps the terminator behind a one-byte verdict (see the foundation tests), so the
  // recorded data begin with the bytes the explanation gave.
  auto recorded = [&](const std::string& root, int view, const std::string& key,
                      const std::string& name) {
    const std::optional<RegValue> value = machine_.Value(root, view, key, name);
    return value ? value->bytes : std::string("<missing>");
  };
  // Only the verdicts are wrapped in Bytes(..., true). The would-be values for the locations and
  // JAVA_HOME already count their terminator, as the 52-byte JAVA_HOME does.
  EXPECT_EQ(recorded("HKCU", 64, kSetupKey, "Ravelcheck32"),
            Bytes(wouldRecord["HKCU - Ravelcheck32"], true));
  EXPECT_EQ(recorded("HKCU", 64, kSetupKey, "Ravelcheck64"),
            Bytes(wouldRecord["HKCU - Ravelcheck64"], true));
  EXPECT_EQ(recorded("HKCU", 64, kSetupKey, "QKJDKPrecheck"),
            Bytes(wouldRecord["HKCU - QKJDKPrecheck"], true));
  EXPECT_EQ(recorded("HKLM", 64, kSetupKey, "JavaLocation"),
            wouldRecord["HKLM 64-bit JavaLocation"]);
  EXPECT_EQ(recorded("HKLM", 32, kSetupKey, "JavaLocation"),
            wouldRecord["HKLM 32-bit JavaLocation"]);
  EXPECT_EQ(recorded("HKLM", 64, kEnvironmentKey, "JAVA_HOME"),
            wouldRecord["HKLM 32-bit JAVA_HOME"]);
}

// Unlike ravelcheck.exe, which exits 0 silently on a bad command line, the explain tool exits 2
// and prints its usage on stderr.
TEST_F(ExplainOnTheDemoMachine, AWrongCommandLineGetsTheUsage) {
  const RunResult run = machine_.RunExplain({"type=jre"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("usage: ravelcheck-explain"), std::string::npos);
  // Even the failed start must leave the setup state untouched.
  EXPECT_EQ(machine_.SetupState(), before_);
}

}  // namespace
}  // namespace ravel::e2e
