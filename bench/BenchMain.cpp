/*
 * Registers each benchmark as a pair of names that share a prefix, runs them all through Google
 * Benchmark with default options added, and collects results through a reporter subclass. The
 * reporter passes every run on to the console output, stores each successful median by its full
 * name, and remembers each pair prefix in the order its median first arrives. After all runs
 * finish, PrintRatios divides each pair's halvorn median by its baseline median. RegisterPair must
 * be called before RunPairs.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace halvorn::bench {
namespace {

constexpr const char* kHalvorn = "/halvorn";
constexpr const char* kBaseline = "/baseline";

// Shows the runs as the console reporter does, in plain text, and keeps each
// benchmark's median, in seconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Only median aggregates count, and runs that ended in an error are skipped.
      if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string& name = run.run_name.function_name;
      // The adjusted time is in the run's unit, so dividing by the unit's multiplier gives
      // seconds: 250 microseconds divided by 1e6 is 0.00025.
      medians_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (const auto pair = PairOf(name); !pair.empty() && std::find(order_.begin(), order_.end(), pair) == order_.end())
        order_.push_back(pair);
    }
  }

  // "ratio <name> <value>" for every pair whose two sides both ran.
  void PrintRatios() const {
    // Flushing first keeps the ratio lines after the console reporter's output.
    std::fflush(stdout);
    for (const std::string& pair : order_) {
      const auto halvorn = medians_.find(pair + kHalvorn);
      const auto baseline = medians_.find(pair + kBaseline);
      // A pair missing one side, or whose baseline is zero, prints no line, so no division by zero
      // happens.
      if (halvorn == medians_.end() || baseline == medians_.end() || baseline->second <= 0) continue;
      std::printf("ratio %s %.2f\n", pair.c_str(), halvorn->second / baseline->second);
    }
    std::fflush(stdout);
  }

 private:
  static std::string PairOf(const std::string& name) {
    for (const char* side : {kHalvorn, kBaseline}) {
      const std::size_t n = std::strlen(side);
      // "scan1k/halvorn" ends in "/halvorn" and is longer than it, so this returns "scan1k". A
      // name that is only the suffix returns empty, which ReportRuns ignores.
      if (name.size() > n && name.compare(name.size() - n, n, side) == 0) return name.substr(0, name.size() - n);
    }
    return {};
  }

  std::map<std::string, double> medians_;
  std::vector<std::string> order_;
};

bool HasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], option, std::strlen(option)) == 0) return true;
  return false;
}

}  // namespace

void RegisterPair(const std::string& name, BenchmarkFunction halvorn, BenchmarkFunction baseline, Timing timing) {
  for (const auto& [side, function] : {std::pair{kHalvorn, halvorn}, std::pair{kBaseline, baseline}}) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark((name + side).c_str(), function);
    b->Unit(benchmark::kMicrosecond);
    if (timing == Timing::kReported) b->UseManualTime();
    else b->UseRealTime();
  }
}

int RunPairs(int argc, char** argv) {
  std::vector<std::string> options;
  if (!HasOption(argc, argv, "--benchmark_repetitions")) options.emplace_back("--benchmark_repetitions=9");
  if (!HasOption(argc, argv, "--benchmark_enable_random_interleaving"))
    options.emplace_back("--benchmark_enable_random_interleaving=true");
  if (!HasOption(argc, argv, "--benchmark_report_aggregates_only"))
    options.emplace_back("--benchmark_report_aggregates_only=true");

  std::vector<char*> args(argv, argv + argc);
  // The pointers point into the strings in `options`, which must stay alive until Initialize is
  // done.
  for (std::string& option : options) args.push_back(option.data());
  int count = static_cast<int>(args.size());
  // The null entry ends the list the way argv ends, and `count` does not include it.
  args.push_back(nullptr);

  benchmark::Initialize(&count, args.data());
  // Initialize removes the flags it knows, so any argument left over makes the exit code 1.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios();
  return 0;
}

}  // namespace halvorn::bench
