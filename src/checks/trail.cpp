/*
 * Gives every Trail note an empty body, so the base trail discards its notes and a subclass
 * overrides only the ones it keeps.
 */
#include "checks/trail.h"

namespace ravel {

Trail::~Trail() = default;
void Trail::Listed(std::string_view, std::string_view, ListingLine) {}
void Trail::Probed(RuntimeProbe, std::string_view, RuntimeKind) {}
void Trail::VersionRead(std::string_view, std::string_view) {}
void Trail::UpdateLevelRead(std::string_view, std::int32_t) {}
void Trail::Decided(const Decision&) {}

}  // namespace ravel
