/*
 * Answers the Machine interface through the free functions over Os, and runs the runtimes and the
 * where listing as bounded children in one ChildPool made here, so the run's bound counts from
 * construction. A start call submits and keeps a ticket. The matching RunRuntime or ListJavaPaths
 * awaits that ticket and forgets it, first starting the child when none was started. Starting a
 * runtime or listing that is already pending does nothing.
 */
#include "system/os_machine.h"

#include "common/contract.h"
#include "common/text_buffer.h"
#include "system/capture.h"
#include "system/file_exists.h"
#include "system/java_home.h"
#include "system/java_listing.h"
#include "system/registry_reader.h"

namespace ravel {

Machine::~Machine() = default;

OsMachine::OsMachine(Os& os)
    : os_(os), children_(os, RuntimesAtOnce(os.GetProcessorCount()), contract::kRunTimeLimitMs) {}

std::optional<std::string> OsMachine::ReadMachineString(RegistryView view, const std::string& key,
                                                        const std::string& name) {
  TextBuffer buffer{};
  if (!ravel::ReadMachineString(os_, view, key, name, buffer)) return std::nullopt;
  return TextOf(buffer);
}

std::vector<std::string> OsMachine::ListVersions(RegistryView view, const std::string& key) {
  return ListMachineSubkeys(os_, view, key);
}

void OsMachine::StartRuntimes(const std::vector<std::string>& javaExes) {
  for (const std::string& javaExe : javaExes) {
    // Keyed by path, so a runtime already pending is not submitted twice.
    if (runtimes_.count(javaExe) != 0) continue;
    // A path IsRunnablePath refuses gets no ticket, and RunRuntime then returns an empty run.
    if (const std::optional<ChildLaunch> launch = RuntimeLaunch(javaExe)) {
      runtimes_[javaExe] = children_.Submit(*launch, true);
    }
  }
}

RuntimeRun OsMachine::RunRuntime(const std::string& javaExe) {
  StartRuntimes({javaExe});
  const auto started = runtimes_.find(javaExe);
  if (started == runtimes_.end()) return {};  // a path that may not be started
  const PooledExit run = children_.Await(started->second);
  // Forgetting the ticket makes a later RunRuntime of the same path start it anew.
  runtimes_.erase(started);
  return RuntimeRun{RuntimeCommandLine(javaExe), NumberVersionOutput(run.exit.output), run.ending};
}

void OsMachine::StartJavaListing() {
  if (listing_ || listingLaunch_) return;
  listingLaunch_ = ListingLaunch(os_);
  if (listingLaunch_) listing_ = children_.Submit(*listingLaunch_, true);
}

JavaListing OsMachine::ListJavaPaths() {
  StartJavaListing();
  if (!listing_) return ReadJavaListing(os_, "", "");
  const PooledExit run = children_.Await(*listing_);
  JavaListing listing = ReadJavaListing(os_, listingLaunch_->applicationName, run.exit.output);
  listing.ending = run.ending;
  // Both are reset so that the next ListJavaPaths runs where again.
  listing_.reset();
  listingLaunch_.reset();
  return listing;
}

bool OsMachine::FileExists(const std::string& path) { return ravel::FileExists(os_, path); }

void OsMachine::RecordSetupValues(SetupKeyTarget target, const std::vector<SetupValue>& values) {
  ravel::RecordSetupValues(os_, target, values);
}

void OsMachine::SetJavaHome(const std::string& directory) { ravel::SetJavaHome(os_, directory); }

void OsMachine::RemoveJavaHome() { ravel::RemoveJavaHome(os_); }

}  // namespace ravel
