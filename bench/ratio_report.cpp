#include "bench/ratio_report.h"

namespace bench {

const std::vector<RatioGoal>& RatioGoals() {
  static const std::vector<RatioGoal> goals = {
      // The page against what a Qt programmer would write for it.
      {"BM_SamplePageFirstPaint", "BM_SamplePageFirstPaint_PlainQt", 1.0},
      // For the record only: a window that draws no text is no floor for one that does.
      {"BM_SamplePageFirstPaint", "BM_BareQtWindowFirstPaint", 0},
      {"BM_CharsetGridRepaint", "BM_CharsetGridRepaint_OneFont", 1.2},
      {"BM_CharsetGridRepaint", "BM_CharsetGridRepaint_QtDrawText", 0.5},
      // Against one pass that only reads every byte.
      {"BM_DecodeEntityText/1048576", "BM_ScanBytes/1048576", 10},
      {"BM_ParseHexBytes/1048576", "BM_ScanBytes/1048576", 5},
      // 1 MiB is 1024 times 1 KiB: a linear cost stays near 1024.
      {"BM_DecodeEntityText/1048576", "BM_DecodeEntityText/1024", 1300},
      {"BM_ParseHexBytes/1048576", "BM_ParseHexBytes/1024", 1300},
      // 1 MiB is 10.24 times 100 KiB pasted into a text box.
      {"BM_TextBoxPaste_OneLine/1048576/iterations:3",
       "BM_TextBoxPaste_OneLine/102400/iterations:3", 10},
      {"BM_TextBoxPaste_SpacedHex/1048576/iterations:3",
       "BM_TextBoxPaste_SpacedHex/102400/iterations:3", 10},
  };
  return goals;
}

const std::vector<CounterGoal>& CounterGoals() {
  static const std::vector<CounterGoal> goals = {
      // Peak memory growth while decoding, against the text handed over plus the buffer.
      {"BM_DecodeEntityTextMemory/67108864/iterations:1", "growth_per_input_and_output", 1.05},
      // The page's first paint against the plain Qt page's, measured in turn (median of pairs).
      {"BM_SamplePageFirstPaint_Interleaved/iterations:400", "cpu_ratio", 1.1},
  };
  return goals;
}

const std::vector<TimeGoal>& TimeGoals() {
  static const std::vector<TimeGoal> goals = {
      // A megabyte on one line pasted into a text box.
      {"BM_TextBoxPaste_OneLine/1048576/iterations:3", 1000},
      {"BM_TextBoxPaste_SpacedHex/1048576/iterations:3", 1000},
      // Opening "Inspect glyph" for the first time.
      {"BM_InspectorOpen", 50},
  };
  return goals;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    const std::string name = run.run_name.str();
    if (!median && fromMedian_[name]) continue;
    nanoseconds_[name] =
        run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    fromMedian_[name] = median;
    for (const auto& [counter, value] : run.counters) counters_[name + "." + counter] = value;
  }
}

bool RatioReporter::PrintRatios(std::FILE* out) const {
  bool allMet = true;
  std::fprintf(out, "\n%-60s %9s %7s  %s\n", "ratio (CPU time, medians)", "measured", "goal", "");
  for (const RatioGoal& goal : RatioGoals()) {
    const auto num = nanoseconds_.find(goal.numerator);
    const auto den = nanoseconds_.find(goal.denominator);
    const std::string label = std::string(goal.numerator) + " / " + goal.denominator;
    if (num == nanoseconds_.end() || den == nanoseconds_.end() || den->second <= 0) {
      std::fprintf(out, "%-60s %9s %7s  not measured\n", label.c_str(), "-", "");
      continue;
    }
    const double ratio = num->second / den->second;
    if (goal.limit <= 0) {
      std::fprintf(out, "%-60s %9.2f %7s  for the record\n", label.c_str(), ratio, "-");
      continue;
    }
    const bool met = ratio <= goal.limit;
    allMet = allMet && met;
    std::fprintf(out, "%-60s %9.2f <=%5g  %s\n", label.c_str(), ratio, goal.limit,
                 met ? "met" : "MISSED");
  }
  for (const CounterGoal& goal : CounterGoals()) {
    const auto found = counters_.find(std::string(goal.benchmark) + "." + goal.counter);
    const std::string label = std::string(goal.benchmark) + " " + goal.counter;
    if (found == counters_.end()) {
      std::fprintf(out, "%-60s %9s %7s  not measured\n", label.c_str(), "-", "");
      continue;
    }
    const bool met = found->second <= goal.limit;
    allMet = allMet && met;
    std::fprintf(out, "%-60s %9.2f <=%5g  %s\n", label.c_str(), found->second, goal.limit,
                 met ? "met" : "MISSED");
  }
  for (const TimeGoal& goal : TimeGoals()) {
    const auto found = nanoseconds_.find(goal.benchmark);
    const std::string label = std::string(goal.benchmark) + " (ms)";
    if (found == nanoseconds_.end()) {
      std::fprintf(out, "%-60s %9s %7s  not measured\n", label.c_str(), "-", "");
      continue;
    }
    const double milliseconds = found->second / 1e6;
    const bool met = milliseconds <= goal.limitMilliseconds;
    allMet = allMet && met;
    std::fprintf(out, "%-60s %9.1f <=%5g  %s\n", label.c_str(), milliseconds,
                 goal.limitMilliseconds, met ? "met" : "MISSED");
  }
  return allMet;
}

}  // namespace bench
