// The trail a check leaves: each probe result and each decision, noted at the branch that makes
// it, for whoever wants to explain a run.
//
// The product's trail is this class itself, whose notes go nowhere. A check passes the texts of
// a note as views that live for the call, temporaries included; a trail that keeps a note copies
// them. The registry reads and the children of a run are not noted here: the OS seam sees them.
#pragma once

#include <cstdint>
#include <string_view>

#include "checks/reason.h"
#include "common/types.h"

namespace ravel {

// Which probe classified a runtime.
enum class RuntimeProbe { Java11Runtime, Java8Runtime };

// What became of one candidate, or of the check's question for one bitness.
enum class Outcome {
  Accepted,                  // it is the answer (for now)
  PassedOver,                // it plays no part
  ReplacedLocation,          // it took the place of an earlier candidate's directory
  DeferredToRegisteredHome,  // the JavaSoft keys of its view name the directory instead
  Found,                     // the check's verdict for the bitness or the kit: found
  NotFound,                  // the check's verdict: not found
};

enum class Bitness { None, Bits32, Bits64 };

// How a line of the "where java" listing, written in the OEM code page, was read.
enum class ListingLine {
  AsWritten,          // the same bytes in the ANSI code page (every ASCII line)
  Converted,          // spelled anew in the ANSI code page
  NotInAnsiCodePage,  // it holds a character the ANSI code page lacks: skipped
};

// Notes name their members in order while they stop at the location, and by name beyond it.
struct Decision {
  Outcome outcome = Outcome::PassedOver;
  Reason reason = Reason::NoEnvironmentRuntime;  // the branch taken
  Bitness bitness = Bitness::None;
  std::string_view candidate{};         // the java.exe or directory decided on
  std::string_view location{};          // the directory that the bitness or the kit has afterwards
  std::string_view previousLocation{};  // the directory it had before, when this replaced it
  std::string_view comparedWith{};      // the best version text it was weighed against
  // Or the best update level, for a kit ranked by its level; -1 for none.
  std::int32_t comparedLevel = -1;
};

class Trail {
 public:
  virtual ~Trail();

  // A line of the "where java" listing that names a runtime, as written and as the check reads
  // it ("" when it was skipped).
  virtual void Listed(std::string_view written, std::string_view javaExe, ListingLine how);
  // A probe's verdict on a runtime.
  virtual void Probed(RuntimeProbe probe, std::string_view javaExe, RuntimeKind kind);
  virtual void VersionRead(std::string_view javaExe, std::string_view versionText);
  virtual void UpdateLevelRead(std::string_view javaExe, std::int32_t level);
  virtual void Decided(const Decision& decision);
};

inline Bitness BitnessOf(RegistryView view) {
  return view == RegistryView::View64 ? Bitness::Bits64 : Bitness::Bits32;
}

inline Bitness BitnessOf(RuntimeKind kind) {
  return Is64Bit(kind) ? Bitness::Bits64 : Bitness::Bits32;
}

}  // namespace ravel
