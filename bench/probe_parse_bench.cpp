// What reading one "-version" output costs, on Linux with Google Benchmark, for real banners:
//  - Classify/*: the four classifiers the checks call (Java 8 and Java 11 kind, update level,
//    version text) on lines already numbered; no child, no capture.
//  - Capture/*: what the program does with the bytes the pipe delivered: the text-mode reading
//    of CapturedOutput (CR LF to LF, Ctrl-Z ends it) and the numbering of the lines the
//    classifiers read.
//  - Run/*: a whole start against the simulated machine, as a check's first probe of a runtime
//    pays it: the command line, the simulated runtime's output handed back as the pipe would,
//    the capture, the numbering and the four classifiers. The simulated machine's own
//    bookkeeping dominates; an upper bound. A check's later probes of the same runtime cost
//    one Classify each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/version_output.h"
#include "probes/java11_probe.h"
#include "probes/java8_probe.h"
#include "probes/update_level_probe.h"
#include "probes/version_string_probe.h"
#include "sim/java_banners.h"
#include "sim/simulated_machine.h"
#include "system/os_machine.h"

namespace {

using namespace ravel;

void ClassifyAll(const VersionOutput& output) {
  benchmark::DoNotOptimize(ClassifyJava8Runtime(output));
  benchmark::DoNotOptimize(ReadUpdateLevel(output));
  benchmark::DoNotOptimize(ClassifyJava11Runtime(output));
  benchmark::DoNotOptimize(ReadVersionString(output));
}

void Classify(benchmark::State& state, const std::string& banner) {
  // The banner as a Windows runtime writes it into the pipe, with CR LF.
  const VersionOutput output = NumberVersionOutput(sim::WithCrLf(banner));
  for (auto _ : state) ClassifyAll(output);
}

void Capture(benchmark::State& state, const std::string& banner) {
  const std::string written = sim::WithCrLf(banner);
  for (auto _ : state) {
    VersionOutput output = NumberVersionOutput(written);
    benchmark::DoNotOptimize(output);
  }
}

const std::string kJavaExe = "C:\\Program Files\\Java\\jre\\bin\\java.exe";

// A fresh simulated machine now and then: it records every child it runs.
std::unique_ptr<sim::SimulatedMachine> MachineWith(const std::string& banner) {
  auto machine = std::make_unique<sim::SimulatedMachine>();
  sim::Runtime runtime;
  runtime.stderrText = banner;
  machine->AddRuntime(kJavaExe, runtime);
  return machine;
}

void Run(benchmark::State& state, const std::string& banner) {
  auto machine = MachineWith(banner);
  for (auto _ : state) {
    ClassifyAll(OsMachine(*machine).RunRuntime(kJavaExe).output);
    if (machine->Children().size() >= 4096) {
      state.PauseTiming();
      machine = MachineWith(banner);
      state.ResumeTiming();
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(Classify, branded_8u281_x64, banners::kBranded8u281x64);
BENCHMARK_CAPTURE(Classify, adopt_8u282_x64, banners::kAdopt8u282x64);
BENCHMARK_CAPTURE(Classify, branded_11_x86, banners::kBranded11x86);
BENCHMARK_CAPTURE(Classify, adopt_11_x64, banners::kAdopt11x64);
BENCHMARK_CAPTURE(Classify, adopt_11_openj9, banners::kAdopt11OpenJ9);
BENCHMARK_CAPTURE(Classify, zulu_11_x64, banners::kZulu11x64);
BENCHMARK_CAPTURE(Classify, branded_17_x64, banners::kBranded17x64);

BENCHMARK_CAPTURE(Capture, branded_8u281_x64, banners::kBranded8u281x64);
BENCHMARK_CAPTURE(Capture, adopt_11_x64, banners::kAdopt11x64);
BENCHMARK_CAPTURE(Capture, adopt_11_openj9, banners::kAdopt11OpenJ9);

BENCHMARK_CAPTURE(Run, adopt_11_x64, banners::kAdopt11x64);
BENCHMARK_CAPTURE(Run, branded_8u281_x64, banners::kBranded8u281x64);
BENCHMARK_CAPTURE(Run, adopt_8u282_x64, banners::kAdopt8u282x64);

BENCHMARK_MAIN();
