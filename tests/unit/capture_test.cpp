/*
 * Tests how the capture code starts child programs on a simulated machine and reads what they
 * write. It covers the runtime probe, which runs a java.exe by its full path with -version and
 * reads its standard error, and the line reader that splits captured bytes into pieces as a
 * text-mode read would. It also covers the where listing started from the system directory and the
 * reg command runner. Each test builds a fresh SimulatedMachine, plants files or runtimes, calls
 * one entry point, then checks the recorded children, the stray commands and a before/after
 * snapshot that shows nothing was written.
 */
#include "system/capture.h"

#include <gtest/gtest.h>

#include "common/captured_output.h"
#include "common/contract.h"
#include "machine_names.h"
#include "sim/simulated_machine.h"
#include "system/command_runner.h"
#include "system/java_listing.h"

namespace ravel {
namespace {

using sim::OsCall;
using sim::Runtime;
using sim::SimulatedMachine;

// The application names the tests expect, so a program found through the current directory instead
// would show up as a mismatch in applicationName.
const std::string kSystemWhere = "C:\\Windows\\System32\\where.exe";
const std::string kSystemReg = "C:\\Windows\\System32\\reg.exe";

// Drains a CapturedOutput by calling NextLine into one reused buffer until it reports no more, so
// a long line yields several entries, as the CapturedOutput table shows; the capture is taken by
// value and consumed.
std::vector<std::string> ReadAll(CapturedOutput capture) {
  std::vector<std::string> lines;
  TextBuffer line{};
  while (capture.NextLine(line)) lines.push_back(TextOf(line));
  return lines;
}

// Wraps what CaptureVersionOutput returns in a CapturedOutput and reads it to the end, so tests
// compare whole lists of pieces.
std::vector<std::string> CaptureVersion(SimulatedMachine& machine, const std::string& javaExe) {
  return ReadAll(CapturedOutput(CaptureVersionOutput(machine, javaExe)));
}

// Programs planted in the folder an installer is often started from, where a search for a
// command's first word would look before the system directory.
void PlantInCurrentDirectory(SimulatedMachine& machine) {
  // The current directory is the planted folder, so any lookup relative to it would find these
  // files first.
  machine.SetCurrentDirectory("C:\\Users\\setup\\Downloads");
  // The interpreter, where and reg under several extensions, plus java.bat and e.bat, which later
  // tests pass in as runtime paths.
  for (const char* name : {"cmd.exe", "where.exe", "where.bat", "where.cmd", "reg.exe", "reg.bat",
                           "java.bat", "e.bat"}) {
    machine.AddFile(std::string("C:\\Users\\setup\\Downloads\\") + name, "planted");
  }
}

TEST(CaptureVersionOutput, StartsTheRuntimeByItsPathAndReadsItsStandardError) {
  SimulatedMachine machine;
  PlantInCurrentDirectory(machine);
  const std::string javaExe = "C:\\Program Files (x86)\\Java\\jre-11\\bin\\java.exe";
  // The first text goes to standard error and the second to standard output; only the three error
  // lines may come back.
  machine.AddRuntime(javaExe, Runtime{"line one\nline two\nline three\n", "on stdout\n"});
  // Taken before the capture so the final comparison shows no file was left behind.
  const std::string before = machine.Snapshot();

  EXPECT_EQ(CaptureVersion(machine, javaExe),
            (std::vector<std::string>{"line one\n", "line two\n", "line three\n"}));

  ASSERT_EQ(machine.Children().size(), 1u);
  const sim::ChildRecord& child = machine.Children()[0];
  EXPECT_EQ(child.applicationName, javaExe);
  // The command line quotes the path because of its spaces and parentheses, while applicationName
  // holds the bare path so nothing is searched for.
  EXPECT_EQ(child.commandLine, "\"" + javaExe + "\" -version");
  EXPECT_EQ(child.creationFlags, 0x08000020u);
  // Standard error, not standard output, is the stream recorded as captured.
  EXPECT_EQ(child.captured, ChildStream::Error);
  EXPECT_TRUE(machine.StrayCommands().empty());
  EXPECT_EQ(machine.Snapshot(), before);  // no file written anywhere
}

// Percent signs, ampersands, carets, exclamation marks, parentheses and a UNC share named 100% all
// reach the child unchanged: three lines come back and applicationName equals the path exactly.
TEST(CaptureVersionOutput, CharactersACommandInterpreterWouldInterpretAreRunLiterally) {
  for (const std::string& javaExe :
       {std::string("C:\\%ComSpec%\\bin\\java.exe"), std::string("C:\\a&b ^c!d (x)\\bin\\java.exe"),
        std::string("\\\\server\\share\\100%\\bin\\java.exe")}) {
    SCOPED_TRACE(javaExe);
    SimulatedMachine machine;
    machine.AddRuntime(javaExe, Runtime{"1\n2\n3\n"});
    EXPECT_EQ(CaptureVersion(machine, javaExe).size(), 3u);
    ASSERT_EQ(machine.Children().size(), 1u);
    EXPECT_EQ(machine.Children()[0].applicationName, javaExe);
    EXPECT_TRUE(machine.StrayCommands().empty());
  }
}

// Each path is refused before any child is recorded: one with a quote, a newline or a DEL byte, a
// relative, rooted-without-drive or drive-relative path, a bare name, batch files, a name not
// ending in java.exe, and the empty string.
TEST(CaptureVersionOutput, PathsThatCouldBeMisreadAreNeverStarted) {
  for (const std::string& javaExe :
       {std::string("C:\\x\" & calc & \"\\bin\\java.exe"), std::string("C:\\x\n\\bin\\java.exe"),
        std::string("C:\\x\x7F\\bin\\java.exe"), std::string("bin\\java.exe"),
        std::string("\\bin\\java.exe"), std::string("C:bin\\java.exe"), std::string("e"),
        std::string("C:\\Users\\setup\\Downloads\\java.bat"),
        std::string("C:\\Users\\setup\\Downloads\\JAVA.CMD"),
        std::string("C:\\Users\\setup\\Downloads\\bin\\java.exe.txt"), std::string()}) {
    SCOPED_TRACE(javaExe);
    SimulatedMachine machine;
    PlantInCurrentDirectory(machine);
    // A real runtime sits where bin\java.exe would resolve against the current directory, so only
    // the refusal keeps the result empty.
    machine.AddRuntime("C:\\Users\\setup\\Downloads\\bin\\java.exe", Runtime{"1\n2\n3\n"});
    EXPECT_TRUE(CaptureVersion(machine, javaExe).empty());
    EXPECT_TRUE(machine.Children().empty());
  }
}

TEST(CaptureVersionOutput, TempIsNeitherReadNorWritten) {
  // Files a standard user can leave in a shared TEMP, named as captures once were, change nothing.
  SimulatedMachine machine;
  // The planted files hold version-like text, so if the capture read any of them the returned
  // lines would differ from the runtime's 1, 2, 3.
  for (const char* name : {"Ravelcheck.txt", "JavaVer.txt", "AllJavaPath.txt"}) {
    machine.AddFile(kTemp + "\\" + name, "planted\nJava(TM) build 11.0.2+9-LTS)\n64-Bit\n");
  }
  machine.AddRuntime("C:\\jdk\\bin\\java.exe", Runtime{"1\n2\n3\n"});
  const std::string before = machine.Snapshot();
  EXPECT_EQ(CaptureVersion(machine, "C:\\jdk\\bin\\java.exe"),
            (std::vector<std::string>{"1\n", "2\n", "3\n"}));
  EXPECT_EQ(machine.Snapshot(), before);

  // With TEMP unset the capture still returns its three lines, showing it does not depend on that
  // variable.
  machine.UnsetEnvironment("TEMP");
  EXPECT_EQ(CaptureVersion(machine, "C:\\jdk\\bin\\java.exe").size(), 3u);
}

TEST(CaptureVersionOutput, ARuntimeThatCannotStartGivesNoLines) {
  SimulatedMachine machine;
  // A missing runtime still leaves one child record, marked not created, and gives no lines.
  EXPECT_TRUE(CaptureVersion(machine, "C:\\nowhere\\bin\\java.exe").empty());
  ASSERT_EQ(machine.Children().size(), 1u);
  EXPECT_FALSE(machine.Children()[0].created);

  machine.AddRuntime("C:\\jdk\\bin\\java.exe", Runtime{"1\n2\n3\n"});
  // The fault rule returns true for the calls that should fail, here every CreateProcess.
  machine.SetFaultRule(
      [](OsCall call, std::uint64_t, const std::string&) { return call == OsCall::CreateProcess; });
  EXPECT_TRUE(CaptureVersion(machine, "C:\\jdk\\bin\\java.exe").empty());
}

TEST(CaptureVersionOutput, StandardOutputIsNotRead) {
  SimulatedMachine machine;
  machine.AddRuntime("C:\\jdk\\bin\\java.exe", Runtime{"", "java version\nbuild\nvm\n"});
  EXPECT_TRUE(CaptureVersion(machine, "C:\\jdk\\bin\\java.exe").empty());
}

TEST(CaptureVersionOutput, HangingRuntimeIsEndedAtTheLimitAndWhatItPrintedCounts) {
  SimulatedMachine machine;
  // The third field makes the runtime hang after writing its three lines.
  machine.AddRuntime("C:\\jdk\\bin\\java.exe", Runtime{"1\n2\n3\n", "", true});
  EXPECT_EQ(CaptureVersion(machine, "C:\\jdk\\bin\\java.exe").size(), 3u);
  ASSERT_EQ(machine.Children().size(), 1u);
  EXPECT_TRUE(machine.Children()[0].timedOut);
  // Ended when the child time limit passed, and not before.
  EXPECT_EQ(machine.Children()[0].collectedAt - machine.Children()[0].startedAt,
            contract::kChildTimeLimitMs);
}

TEST(CaptureVersionOutput, KeepsAtMostTheOutputLimit) {
  SimulatedMachine machine;
  machine.AddRuntime("C:\\jdk\\bin\\java.exe",
                     Runtime{"first\n" + std::string(3 * 1024 * 1024, 'x') + "\nlast\n"});
  const auto lines = CaptureVersion(machine, "C:\\jdk\\bin\\java.exe");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "first\n");
  std::size_t kept = 0;
  for (const std::string& line : lines) kept += line.size();
  EXPECT_LE(kept, contract::kChildOutputLimit);
  EXPECT_GT(kept, contract::kChildOutputLimit - 8);  // the CR LF of the first line became LF
  EXPECT_NE(lines.back(), "last\n");
}

// What a child writes, read as the C library reads a text file, over 256-byte buffers.
TEST(CapturedOutput, ReadsAsATextFileWouldBeRead) {
  struct Case {
    const char* name;
    std::string written;
    std::vector<std::string> lines;
  };
  // Each piece holds at most 255 characters, leaving room for the terminator in the 256-byte
  // buffer. So 254 x plus LF fits in one piece, 255 x fills a piece and the LF comes alone, and
  // 299 x plus CR LF gives 255, then 44 x with LF, then "next".
  const std::vector<Case> cases = {
      {"CR LF arrives as LF", "a\r\nb\r\n", {"a\n", "b\n"}},
      {"a lone CR stays", "a\rb\r", {"a\rb\r"}},
      {"the first Ctrl-Z ends the text", "a\r\nb\x1A\r\nc\r\n", {"a\n", "b"}},
      {"last line without line feed", "a\nlast", {"a\n", "last"}},
      {"254 bytes and LF is one piece",
       std::string(254, 'x') + "\n",
       {std::string(254, 'x') + "\n"}},
      {"255 bytes and LF is two pieces",
       std::string(255, 'x') + "\n",
       {std::string(255, 'x'), "\n"}},
      {"300 bytes arrive as 255 and the rest",
       std::string(299, 'x') + "\r\nnext",
       {std::string(255, 'x'), std::string(44, 'x') + "\n", "next"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll(CapturedOutput(c.written)), c.lines);
  }
}

TEST(CapturedOutput, AZeroByteIsCopiedAndTheLineFeedBehindItStillEndsThePiece) {
  // The explicit length of 11 keeps the embedded zero; built from the literal alone the string
  // would stop at "ab".
  CapturedOutput output(std::string("ab\0cd\nnext\n", 11));
  TextBuffer piece{};
  ASSERT_TRUE(output.NextLine(piece));
  // TextOf stops at the zero byte, yet the LF copied after "cd" still marks the piece as ending
  // its line.
  EXPECT_EQ(TextOf(piece), "ab");
  EXPECT_TRUE(PieceEndsLine(piece));
  // Clears the buffer so the leftover "cd\n" behind the zero cannot mix into the next piece's
  // text.
  piece.fill('\0');
  ASSERT_TRUE(output.NextLine(piece));
  EXPECT_EQ(TextOf(piece), "next\n");
  EXPECT_TRUE(output.AtEnd());
}

TEST(CaptureJavaListing, StartsTheSystemWhereInTheSystemDirectorySoThatOnlyPathIsSearched) {
  SimulatedMachine machine;
  PlantInCurrentDirectory(machine);
  machine.AddRuntime("C:\\Users\\setup\\Downloads\\java.exe", Runtime{});
  machine.AddRuntime("C:\\Java\\A\\bin\\java.exe", Runtime{});
  machine.AddRuntime("C:\\Java\\B\\bin\\JAVA.EXE", Runtime{});
  // PATH lists system32 first, B with a trailing backslash, then A in quotes; the listing keeps
  // PATH order and the stored letter case JAVA.EXE.
  machine.SetEnvironment("PATH", "C:\\Windows\\system32;C:\\Java\\B\\bin\\;\"C:\\Java\\A\\bin\"");
  const std::string before = machine.Snapshot();

  // The program's own current directory, a Downloads folder here, is never searched.
  EXPECT_EQ(
      TakeJavaListing(machine).lines,
      (std::vector<std::string>{"C:\\Java\\B\\bin\\JAVA.EXE\n", "C:\\Java\\A\\bin\\java.exe\n"}));
  ASSERT_EQ(machine.Children().size(), 1u);
  EXPECT_EQ(machine.Children()[0].applicationName, kSystemWhere);
  EXPECT_EQ(machine.Children()[0].commandLine, "where java");
  // where runs with System32 as its current directory, so the java.exe planted in Downloads never
  // appears.
  EXPECT_EQ(machine.Children()[0].currentDirectory, "C:\\Windows\\System32");
  // The listing captures standard output, unlike the runtime probe, which captures standard error.
  EXPECT_EQ(machine.Children()[0].captured, ChildStream::Output);
  EXPECT_TRUE(machine.StrayCommands().empty());
  EXPECT_EQ(machine.Snapshot(), before);
}

TEST(CaptureJavaListing, NoSystemDirectoryNoListing) {
  SimulatedMachine machine;
  // A java.exe does sit in system32, yet without the system directory no where is started and the
  // listing stays empty.
  machine.AddRuntime("C:\\Windows\\system32\\java.exe", Runtime{});
  machine.SetFaultRule([](OsCall call, std::uint64_t, const std::string&) {
    return call == OsCall::GetSystemDirectory;
  });
  EXPECT_TRUE(TakeJavaListing(machine).lines.empty());
  EXPECT_TRUE(machine.Children().empty());
}

TEST(RunSystemCommand, StartsRegOfTheSystemDirectoryAndReportsCreationErrors) {
  SimulatedMachine machine;
  PlantInCurrentDirectory(machine);
  // Zero on success, with the key really created in the 64-bit view of HKCU and no stream
  // captured.
  EXPECT_EQ(RunSystemCommand(machine, contract::kRegProgram, "reg add HKCU\\SOFTWARE\\X /reg:64"),
            0u);
  ASSERT_EQ(machine.Children().size(), 1u);
  EXPECT_EQ(machine.Children()[0].applicationName, kSystemReg);
  EXPECT_EQ(machine.Children()[0].captured, ChildStream::None);
  EXPECT_TRUE(machine.KeyExists(kHkcu, k64, "SOFTWARE\\X"));
  EXPECT_TRUE(machine.StrayCommands().empty());

  machine.SetFaultRule(
      [](OsCall call, std::uint64_t, const std::string&) { return call == OsCall::CreateProcess; });
  // A failed creation returns 2 and still leaves a child record, making two.
  EXPECT_EQ(RunSystemCommand(machine, contract::kRegProgram, "reg add HKCU\\SOFTWARE\\Y /reg:64"),
            2u);

  machine.SetFaultRule([](OsCall call, std::uint64_t, const std::string&) {
    return call == OsCall::GetSystemDirectory;
  });
  EXPECT_EQ(RunSystemCommand(machine, contract::kRegProgram, "reg add HKCU\\SOFTWARE\\Z /reg:64"),
            2u);
  // Two after the third call: the success and the failed creation, with none added once the system
  // directory fails.
  EXPECT_EQ(machine.Children().size(), 2u);  // no child without a known system directory
}

}  // namespace
}  // namespace ravel
