// The benchmark binary: starts the platform as a program does (face substitutions, then the
// toolkit, on the offscreen platform unless told otherwise), runs the benchmarks and prints
// the ratios that matter, with their goals, after the usual table.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "bench/ratio_report.h"
#include "platform/app/application.h"

namespace {

// glibc hands freed memory back to the system past its trim threshold and serves large blocks
// from fresh mappings, and it raises both thresholds as a program frees large blocks. So a
// window's 2 MB of pictures cost page faults in whichever benchmark runs first and not in the
// next. Fixed thresholds keep every benchmark in the state of a program that has run a while.
void FixAllocatorThresholds() {
  constexpr int kLargestHeapBlock = 32 << 20;  // glibc's own ceiling for the mmap threshold
  constexpr int kKeptFreeMemory = 256 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
}

}  // namespace

int main(int argc, char** argv) {
  FixAllocatorThresholds();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  forms::Application application(argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios(stdout) ? 0 : 1;
}
