// The trail of an explained run: keeps every note of the check, in order, among the registry
// reads and children that the dry-run seam records.
#pragma once

#include "checks/trail.h"
#include "explain/explanation.h"

namespace ravel::explain {

class ExplainingTrail final : public Trail {
 public:
  explicit ExplainingTrail(Explanation& explanation) : explanation_(explanation) {}

  void Listed(std::string_view written, std::string_view javaExe, ListingLine how) override;
  void Probed(RuntimeProbe probe, std::string_view javaExe, RuntimeKind kind) override;
  void VersionRead(std::string_view javaExe, std::string_view versionText) override;
  void UpdateLevelRead(std::string_view javaExe, std::int32_t level) override;
  void Decided(const Decision& decision) override;

 private:
  Explanation& explanation_;
};

}  // namespace ravel::explain
