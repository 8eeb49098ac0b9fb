// The benchmark binary: starts the platform as a program does (face substitutions, then the
// toolkit, on the offscreen platform unless told otherwise), runs the benchmarks and prints
// the ratios that matter, with their goals, after the usual table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/ratio_report.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  forms::Application application(argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios(stdout) ? 0 : 1;
}
