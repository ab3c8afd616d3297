/*
 * Renders an Explanation as an indented, ASCII-only JSON report. It has a header, one object per
 * step in order, the held-back changes under "wouldRecord", and JAVA_HOME before and after.
 * StepWriter is visited over the step variant and fills a fresh JsonObject for each step.
 * JsonObject wraps ordered_json, so keys appear in the order they are added.
 */
#include "explain/json_report.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "explain/json_text.h"
#include "explain/value_text.h"
#include "explain/wording.h"

namespace ravel::explain {
namespace {

// Members keep the order they are added in.
using Json = nlohmann::ordered_json;

// One JSON object being filled in. Every text goes in through BytesAsUtf8, which the library
// needs: it takes only UTF-8.
class JsonObject {
 public:
  // Key and value in one call; one name per type, so that a literal never turns into a bool.
  void StringMember(std::string_view name, std::string_view text) {
    Member(name, BytesAsUtf8(text));
  }
  void NumberMember(std::string_view name, std::int64_t number) { Member(name, number); }
  void BoolMember(std::string_view name, bool value) { Member(name, value); }
  void NullMember(std::string_view name) { Member(name, nullptr); }
  void StringsMember(std::string_view name, const std::vector<std::string>& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) array.push_back(BytesAsUtf8(text));
    Member(name, std::move(array));
  }
  // Setting a name again replaces its value but keeps its first position, as ordered_json does.
  void Member(std::string_view name, Json value) { json_[std::string(name)] = std::move(value); }

  // Called once, after the last member, to hand over the finished object.
  Json Take() { return std::move(json_); }

 private:
  Json json_ = Json::object();
};

// An absent value is written as null. Otherwise the bytes are given as hex with no separator, and
// as text up to the first NUL, since the text is built from c_str(); for example, "C:\x" followed
// by a NUL gives text "C:\x".
void WriteValue(JsonObject& json, std::string_view name, const std::optional<StoredValue>& value) {
  if (!value) {
    json.NullMember(name);
    return;
  }
  JsonObject object;
  object.StringMember("type", TypeText(value->type));
  object.NumberMember("typeNumber", value->type);
  object.StringMember("bytes", Hex(value->bytes, ""));
  object.StringMember("text", std::string_view(value->bytes.c_str()));
  json.Member(name, object.Take());
}

// Empty text becomes null, so an absent field is distinct from a present one.
void OptionalString(JsonObject& json, std::string_view name, std::string_view text) {
  if (text.empty()) {
    json.NullMember(name);
  } else {
    json.StringMember(name, text);
  }
}

struct StepWriter {
  JsonObject& json;

  // Read and subkeys steps carry no root; they are always written as HKLM.
  void operator()(const RegistryReadStep& s) const {
    json.StringMember("step", "read");
    json.StringMember("root", "HKLM");
    json.StringMember("key", s.key);
    json.StringMember("view", ViewName(s.view));
    json.StringMember("name", s.valueName);
    json.BoolMember("found", s.found);
    json.StringMember("text", s.text);
  }
  void operator()(const SubkeysStep& s) const {
    json.StringMember("step", "subkeys");
    json.StringMember("root", "HKLM");
    json.StringMember("key", s.key);
    json.StringMember("view", ViewName(s.view));
    json.StringsMember("names", s.names);
  }
  void operator()(const ListedStep& s) const {
    json.StringMember("step", "listed");
    json.StringMember("javaExe", s.javaExe);
    json.StringMember("written", s.written);
    json.StringMember("reading", ListingLineId(s.how));
    json.StringMember("explanation", ListingLineText(s.how));
  }
  void operator()(const ChildStep& s) const {
    json.StringMember("step", "run");
    json.StringMember("commandLine", s.commandLine);
    json.StringMember("program", s.program);
    json.StringMember("purpose", PurposeId(s.purpose));
    json.BoolMember("ran", s.ran);
    json.StringMember("ending", EndingId(s.ending));
    // line2 and line3 come from lines[1] and lines[2], and are null when there are too few; with
    // two lines, line2 is set and line3 is null.
    if (s.purpose == ChildPurpose::VersionOutput) {
      OptionalString(json, "line2", s.lines.size() >= 2 ? std::string_view(s.lines[1]) : "");
      OptionalString(json, "line3", s.lines.size() >= 3 ? std::string_view(s.lines[2]) : "");
    }
    json.StringsMember("lines", s.lines);
  }
  void operator()(const ProbeStep& s) const {
    json.StringMember("step", "probe");
    json.StringMember("probe", ProbeId(s.probe));
    json.StringMember("javaExe", s.javaExe);
    json.StringMember("kind", KindId(s.kind));
    // The enum's underlying integer, next to its name.
    json.NumberMember("kindNumber", static_cast<std::int64_t>(s.kind));
    json.StringMember("meaning", KindText(s.probe, s.kind));
  }
  void operator()(const VersionStep& s) const {
    json.StringMember("step", "version");
    json.StringMember("javaExe", s.javaExe);
    json.StringMember("versionText", s.versionText);
  }
  void operator()(const UpdateLevelStep& s) const {
    json.StringMember("step", "update-level");
    json.StringMember("javaExe", s.javaExe);
    json.NumberMember("level", s.level);
  }
  void operator()(const DecisionStep& s) const {
    json.StringMember("step", "decision");
    json.StringMember("outcome", OutcomeId(s.outcome));
    json.StringMember("reason", ReasonId(s.reason));
    // Null when BitnessName gives empty text.
    OptionalString(json, "bitness", BitnessName(s.bitness));
    json.StringMember("candidate", s.candidate);
    json.StringMember("location", s.location);
    json.StringMember("previousLocation", s.previousLocation);
    json.StringMember("comparedWith", s.comparedWith);
    json.StringMember("explanation", ReasonText(s));
  }
};

std::string_view ActionId(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::CreateKey:
      return "create-key";
    case ChangeKind::SetValue:
      return "set";
    case ChangeKind::DeleteValue:
      return "delete";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

Json ChangeObject(const RegistryChange& change) {
  JsonObject json;
  json.StringMember("action", ActionId(change.kind));
  json.StringMember("root", RootName(change.root));
  // The view is given only for HKLM; for other roots it is null.
  OptionalString(json, "view",
                 change.root == RegRoot::LocalMachine ? ViewName(change.view) : std::string_view());
  json.StringMember("key", change.key);
  // A key creation carries its command line and no value name. A set carries the new value and
  // "now", and a deletion carries only "now".
  if (change.kind == ChangeKind::CreateKey) {
    json.StringMember("commandLine", change.commandLine);
  } else {
    json.StringMember("name", change.valueName);
    if (change.kind == ChangeKind::SetValue) WriteValue(json, "value", change.value);
    WriteValue(json, "now", change.current);
  }
  return json.Take();
}

std::string_view ChangeId(JavaHomeAfter::Change change) {
  switch (change) {
    case JavaHomeAfter::Change::Unchanged:
      return "unchanged";
    case JavaHomeAfter::Change::Set:
      return "set";
    case JavaHomeAfter::Change::Removed:
      return "removed";
  }
  return "";
}

}  // namespace

std::string JsonReport(const Explanation& explanation) {
  JsonObject json;
  json.StringMember("program", "ravelcheck-explain");
  json.StringMember("type", explanation.type);
  json.StringMember("mode", explanation.mode);
  // The steps and changes arrays are always present, even when empty.
  Json steps = Json::array();
  for (const Step& step : explanation.steps) {
    JsonObject object;
    std::visit(StepWriter{object}, step);
    steps.push_back(object.Take());
  }
  json.Member("steps", std::move(steps));
  Json changes = Json::array();
  for (const RegistryChange& change : explanation.changes) changes.push_back(ChangeObject(change));
  json.Member("wouldRecord", std::move(changes));
  // What JAVA_HOME would become is derived from the logged changes by WouldLeaveJavaHome.
  const JavaHomeAfter after = WouldLeaveJavaHome(explanation);
  JsonObject javaHome;
  WriteValue(javaHome, "now", explanation.javaHomeNow);
  javaHome.StringMember("change", ChangeId(after.change));
  WriteValue(javaHome, "after", after.value);
  json.Member("javaHome", javaHome.Take());
  // ensure_ascii: the code points above 127, the machine's bytes among them, come out as \u00XX
  // escapes, so the report is plain ASCII whatever the console's code page.
  return json.Take().dump(2, ' ', true) + "\n";
}

}  // namespace ravel::explain
