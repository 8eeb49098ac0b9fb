// A console reporter that also remembers each benchmark's CPU time, so the run can end with
// the ratios between benchmarks measured side by side. With repetitions the median is used.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RatioGoal {
  const char* numerator;
  const char* denominator;
  double limit;  // the ratio must not exceed this
};

// The ratios the project measures itself by.
const std::vector<RatioGoal>& RatioGoals();

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints one line per goal whose two benchmarks both ran; false if a goal is missed.
  bool PrintRatios(std::FILE* out) const;

 private:
  std::map<std::string, double> nanoseconds_;  // per iteration, by benchmark name
  std::map<std::string, bool> fromMedian_;
};

}  // namespace bench
