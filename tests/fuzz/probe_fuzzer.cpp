// libFuzzer target: each input is what a runtime's pipe delivers for "-version". The four
// classifiers run on it, as the program reads it, and must keep the rules of probe_rules.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/probe_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string written(reinterpret_cast<const char*>(data), size);
  ravel::fuzz::ProbeResults results;
  const std::string broken = ravel::fuzz::CheckClassifiersOn(written, results);
  if (!broken.empty()) {
    std::fprintf(stderr, "rule broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
