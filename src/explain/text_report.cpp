/*
 * Builds the plain-text explain report from an Explanation: a header, every recorded step in
 * order, the registry changes that would be made, and what would happen to machine-wide JAVA_HOME.
 * StepWriter has one operator per step type, and std::visit picks it for each step. Every line
 * goes through StartStep or Detail, so labels line up in one column with their details indented
 * beneath. Texts from the machine pass through OneLine or Quoted before they are written.
 */
#include "explain/text_report.h"

#include <string_view>

#include "explain/value_text.h"
#include "explain/wording.h"

namespace ravel::explain {
namespace {

// Every step starts with a word of this width; what belongs to it is indented below.
constexpr std::size_t kLabelWidth = 10;
constexpr char kDetailIndent[] = "              ";

void StartStep(std::string& out, std::string_view label, std::string_view text) {
  out += "  ";
  out += label;
  // Pads short labels to the column: "read" (4 characters) gets 6 spaces, so its text starts 12
  // columns in, while a label of 10 or more characters gets a single space.
  out.append(label.size() < kLabelWidth ? kLabelWidth - label.size() : 1, ' ');
  out += text;
  out += '\n';
}

void Detail(std::string& out, std::string_view text) {
  out += kDetailIndent;
  out += text;
  out += '\n';
}

std::string Quoted(std::string_view text) { return "\"" + OneLine(text) + "\""; }

std::string ValueText(const StoredValue& value) {
  const std::size_t count = value.bytes.size();
  std::string text = TypeText(value.type) + ", " + std::to_string(count) +
                     (count == 1 ? " byte" : " bytes") + ": " + Hex(value.bytes, " ");
  // For types 1 and 2 the bytes also appear as quoted text, cut at the first zero byte by c_str().
  if (value.type == 1 || value.type == 2) {
    text += " (" + Quoted(std::string_view(value.bytes.c_str())) + ")";
  }
  return text;
}

std::string Place(RegRoot root, RegistryView view, std::string_view key) {
  std::string place = std::string(RootName(root)) + "\\" + std::string(key);
  // Only the local-machine root names a registry view; other roots are given without one.
  if (root == RegRoot::LocalMachine) place += ", " + std::string(ViewName(view)) + " view";
  return place;
}

struct StepWriter {
  std::string& out;

  void operator()(const RegistryReadStep& s) const {
    StartStep(out, "read",
              Place(RegRoot::LocalMachine, s.view, s.key) + " " + s.valueName + ": " +
                  (s.found ? Quoted(s.text) : "not there"));
  }
  void operator()(const SubkeysStep& s) const {
    std::string names;
    // Joins the quoted names with ", "; an empty list prints none.
    for (const std::string& name : s.names) names += (names.empty() ? "" : ", ") + Quoted(name);
    StartStep(
        out, "subkeys",
        Place(RegRoot::LocalMachine, s.view, s.key) + ": " + (names.empty() ? "none" : names));
  }
  void operator()(const ListedStep& s) const {
    // A line with characters missing from the ANSI code page is reported as skipped, with its text
    // as written, and nothing else follows.
    if (s.how == ListingLine::NotInAnsiCodePage) {
      StartStep(out, "skipped", Quoted(s.written) + "  (a line of the \"where java\" listing)");
      Detail(out, ListingLineText(s.how));
      return;
    }
    StartStep(out, "listed", OneLine(s.javaExe) + "  (a line of the \"where java\" listing)");
    // An as-written line adds no detail; only a converted one also shows the original text.
    if (s.how == ListingLine::Converted) {
      Detail(out, ListingLineText(s.how) + " As written: " + Quoted(s.written));
    }
  }
  void operator()(const ChildStep& s) const {
    const bool started = s.ending != ChildEnding::NotStartedByBound;
    // A step that did not run gives "held back"; one that ran but ended as NotStartedByBound gives
    // "not run"; any other gives "run".
    StartStep(out, !s.ran ? "held back" : started ? "run" : "not run", OneLine(s.commandLine));
    if (s.ending != ChildEnding::Ended) Detail(out, EndingText(s.ending));
    // A runtime's command line names it already; where and reg come from the system directory.
    if (!s.commandLine.starts_with("\"" + s.program + "\"")) {
      Detail(out, "program: " + OneLine(s.program));
    }
    if (s.purpose != ChildPurpose::VersionOutput) return;
    if (s.lines.empty()) Detail(out, "(no output read)");
    for (std::size_t line = 2; line <= 3; ++line) {
      if (s.lines.size() >= line) {
        Detail(out, "line " + std::to_string(line) + ": " + OneLine(s.lines[line - 1]));
      }
    }
  }
  void operator()(const ProbeStep& s) const {
    StartStep(out, "probe",
              std::string(ProbeName(s.probe)) + " of " + OneLine(s.javaExe) + ": " +
                  KindText(s.probe, s.kind) + " (" + std::string(KindId(s.kind)) + ")");
  }
  void operator()(const VersionStep& s) const {
    StartStep(out, "version", OneLine(s.javaExe) + ": version text " + Quoted(s.versionText));
  }
  void operator()(const UpdateLevelStep& s) const {
    StartStep(out, "update", OneLine(s.javaExe) + ": update level " + std::to_string(s.level));
  }
  void operator()(const DecisionStep& s) const {
    std::string head(OutcomeLabel(s.outcome));
    // A candidate wins over bitness; bitness shows in parentheses only when there is no candidate
    // and it is not None.
    if (!s.candidate.empty()) {
      head += ": " + OneLine(s.candidate);
    } else if (s.bitness != Bitness::None) {
      head += " (" + std::string(BitnessName(s.bitness)) + ")";
    }
    StartStep(out, "decision", head);
    Detail(out, OneLine(ReasonText(s)));
  }
};

void WriteChange(std::string& out, const RegistryChange& change) {
  if (change.kind == ChangeKind::CreateKey) {
    StartStep(out, "create", Place(change.root, change.view, change.key));
    Detail(out, "by running: " + OneLine(change.commandLine));
    return;
  }
  const bool sets = change.kind == ChangeKind::SetValue;
  StartStep(out, sets ? "set" : "delete",
            Place(change.root, change.view, change.key) + " " + change.valueName);
  if (sets) Detail(out, "to " + ValueText(change.value));
  // Both set and delete show the value as it stands now, or "not there".
  Detail(out, "now " + (change.current ? ValueText(*change.current) : "not there"));
}

void WriteJavaHome(std::string& out, const Explanation& explanation) {
  const std::string now = explanation.javaHomeNow ? ValueText(*explanation.javaHomeNow) : "not set";
  const JavaHomeAfter after = WouldLeaveJavaHome(explanation);
  out += "JAVA_HOME (machine-wide) is now " + now + ".\n";
  switch (after.change) {
    case JavaHomeAfter::Change::Unchanged:
      out += "It would stay as it is.\n";
      break;
    case JavaHomeAfter::Change::Set:
      out += "It would become " + ValueText(*after.value) + ".\n";
      break;
    case JavaHomeAfter::Change::Removed:
      out += "It would be removed.\n";
      break;
  }
}

}  // namespace

std::string TextReport(const Explanation& explanation) {
  std::string out = "ravelcheck-explain type=" + explanation.type + " mode=" + explanation.mode +
                    "\nThe same check as ravelcheck.exe, run on this machine with nothing "
                    "written.\n\nWhat the check read, ran and decided, in order:\n";
  // Steps are written in the order the explanation holds them.
  for (const Step& step : explanation.steps) std::visit(StepWriter{out}, step);
  out += "\nWhat ravelcheck.exe would record (none of it was done):\n";
  if (explanation.changes.empty()) out += "  nothing\n";
  // Changes follow in their recorded order; an empty list prints a single "nothing" line.
  for (const RegistryChange& change : explanation.changes) WriteChange(out, change);
  out += '\n';
  WriteJavaHome(out, explanation);
  return out;
}

}  // namespace ravel::explain
