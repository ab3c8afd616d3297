#include "checks/listed_runtimes.h"

namespace ravel {
namespace {

ListingLine HowRead(const ListedJava& listed) {
  if (!listed.path) return ListingLine::NotInAnsiCodePage;
  return *listed.path == listed.written ? ListingLine::AsWritten : ListingLine::Converted;
}

}  // namespace

void ForEachListedRuntime(CheckContext& check, const JavaListing& listing,
                          const std::function<void(const std::string& javaExe)>& handle) {
  // Every listed runtime is run whatever it answers: all of them start now, side by side.
  std::vector<std::string> javaExes;
  for (const ListedJava& listed : listing.javas) {
    if (listed.path) javaExes.push_back(*listed.path);
  }
  check.runtimes.StartAhead(javaExes);
  for (const ListedJava& listed : listing.javas) {
    check.trail.Listed(listed.written, listed.path.value_or(""), HowRead(listed));
    if (listed.path) handle(*listed.path);
  }
}

}  // namespace ravel
