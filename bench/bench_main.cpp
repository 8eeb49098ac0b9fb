// The benchmark binary: starts the platform as a program does (face substitutions, then the
// toolkit, on the offscreen platform unless told otherwise), runs the benchmarks and prints
// the ratios that matter, with their goals, after the usual table. It exits with 0 once it
// has measured, a missed goal marked in the table; with --check a missed goal exits with 1.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says for every popup menu that it cannot raise the menu or grab the
// keyboard: the copy benchmarks open thousands of menus, and those lines would bury the table.
void DropOffscreenLimits(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qtHandler) {
    qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// Takes --check out of the arguments (Google Benchmark refuses what it does not know).
bool TakeCheckOption(int& argc, char** argv) {
  bool check = false;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strcmp(argv[i], "--check") == 0) {
      check = true;
      continue;
    }
    argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return check;
}

}  // namespace

int main(int argc, char** argv) {
  FixAllocatorThresholds();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const bool check = TakeCheckOption(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  qtHandler = qInstallMessageHandler(DropOffscreenLimits);
  forms::Application application(argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const bool allMet = reporter.PrintRatios(stdout);
  return check && !allMet ? 1 : 0;
}
