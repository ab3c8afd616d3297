/*
 * Builds the cycle machines' Java installations and installs the same list on either a Wine
 * machine or the simulated machine. BenchLayout gives installation i the flavor kCycle[i % 4],
 * that flavor's banner and a folder of its own under C:\e2e. PathEntries joins their bin folders
 * in list order, and both LayOut overloads walk the list in that order, so the two machines hold
 * the same runtimes and the same PATH order. Only the Wine overload can also write a stub wait
 * beside each runtime.
 */
#include "bench_layout.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/java_banners.h"
#include "sim/simulated_machine.h"
#include "wine_machine.h"

namespace ravel::bench {

std::vector<Installation> BenchLayout(int count) {
  static const Flavor kCycle[] = {Flavor::Open11x64, Flavor::Branded8x64, Flavor::OpenKit8x64,
                                  Flavor::Branded11x86};
  std::vector<Installation> layout;
  for (int i = 0; i < count; ++i) {
    char home[32];
    // Two digits at least: i = 3 gives C:\e2e\rt03, and i = 100 widens to rt100, which still fits
    // the 32 bytes.
    std::snprintf(home, sizeof home, "C:\\e2e\\rt%02d", i);
    // Worked case: i = 5 gives 5 % 4 = 1, a Branded8x64 runtime.
    const Flavor flavor = kCycle[i % 4];
    std::string banner;
    switch (flavor) {
      case Flavor::Open11x64:
        banner = banners::kAdopt11x64;
        break;
      case Flavor::Branded8x64:
        banner = banners::kBranded8u281x64;
        break;
      case Flavor::OpenKit8x64:
        banner = banners::kAdopt8u282x64;
        break;
      case Flavor::Branded11x86:
        banner = banners::kBranded11x86;
        break;
    }
    layout.push_back(Installation{home, banner, flavor});
  }
  return layout;
}

std::string PathEntries(const std::vector<Installation>& layout) {
  std::string entries;
  for (const Installation& java : layout) {
    // The separator goes only between entries: two installations give
    // "C:\e2e\rt00\bin;C:\e2e\rt01\bin", and an empty layout gives "".
    entries += (entries.empty() ? "" : ";") + java.home + "\\bin";
  }
  return entries;
}

std::uint32_t StubWaitMilliseconds() {
  const char* text = std::getenv("RAVEL_BENCH_STUB_WAIT_MS");
  // Unset gives 0; so does text strtoul cannot read, which leaves the wait files out.
  return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 0;
}

void LayOut(e2e::WineMachine& machine, const std::vector<Installation>& layout) {
  const std::uint32_t wait = StubWaitMilliseconds();
  for (const Installation& java : layout) {
    // A kit is laid out from its home; every other flavor gets only its java.exe.
    if (java.flavor == Flavor::OpenKit8x64) {
      machine.AddKit(java.home, java.banner);
    } else {
      machine.AddRuntime(java.home + "\\bin\\java.exe", java.banner);
    }
    // The wait file is written only for a positive wait, so with 0 no extra file appears.
    if (wait > 0) machine.AddFile(java.home + "\\bin\\java.wait", std::to_string(wait));
  }
  machine.SetPathPrefix(PathEntries(layout));
}

void LayOut(sim::SimulatedMachine& machine, const std::vector<Installation>& layout) {
  for (const Installation& java : layout) {
    if (java.flavor == Flavor::OpenKit8x64) {
      machine.AddKit(java.home, java.banner);
    } else {
      sim::Runtime runtime;
      runtime.stderrText = java.banner;
      machine.AddRuntime(java.home + "\\bin\\java.exe", runtime);
    }
  }
  const std::string entries = PathEntries(layout);
  // An empty layout leaves just the system folders, with no leading semicolon.
  machine.SetEnvironment(
      "PATH", (entries.empty() ? "" : entries + ";") + "C:\\windows\\system32;C:\\windows");
}

}  // namespace ravel::bench
