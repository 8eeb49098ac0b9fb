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
  double limit;  // the ratio must not exceed this; 0 prints it for the record only
};

// A figure a benchmark reports as a counter of its own (a ratio it measured itself).
struct CounterGoal {
  const char* benchmark;
  const char* counter;
  double limit;
};

// A time a user waits for, which no ratio stands for.
struct TimeGoal {
  const char* benchmark;
  double limitMilliseconds;
};

// The ratios the project measures itself by.
const std::vector<RatioGoal>& RatioGoals();
const std::vector<CounterGoal>& CounterGoals();
const std::vector<TimeGoal>& TimeGoals();

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints one line per goal whose two benchmarks both ran; false if a goal is missed.
  bool PrintRatios(std::FILE* out) const;

 private:
  std::map<std::string, double> nanoseconds_;  // per iteration, by benchmark name
  std::map<std::string, bool> fromMedian_;
  std::map<std::string, double> counters_;  // by benchmark name + "." + counter name
};

}  // namespace bench
