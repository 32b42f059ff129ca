// Runs the cases in interleaved repetitions, so that a change in the machine's load meets both sides of a
// ratio alike, and prints the ratios of their median processor times.
#include <cstdio>
#include <map>

#include "Bench.h"

namespace {

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
  }

  /// A median arrives after its repetitions and replaces them; a single repetition has none.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        GetErrorStream() << run.benchmark_name() << ": " << run.error_message << '\n';
        fFailed = true;
      } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        fMilliseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void Finalize() override {
    std::printf("\n%-22s %10s   %-22s %10s %8s %8s\n", "case", "ms", "yardstick", "ms", "ratio", "at most");
    for (const Case::Row& row : Case::Rows())
      if (fMilliseconds.contains(row.ours)) Print(row);
  }

  bool Failed() const { return fFailed; }

 private:
  void Print(const Case::Row& row) const {
    const double ours = fMilliseconds.at(row.ours);
    std::printf("%-22s %10.3f", row.ours.c_str(), ours);
    if (const auto found = fMilliseconds.find(row.yardstick); found != fMilliseconds.end()) {
      const double ratio = ours / found->second;
      std::printf("   %-22s %10.3f %8.3f %8.2f%s", row.yardstick.c_str(), found->second, ratio, row.limit,
                  ratio > row.limit ? "  MISSED" : "");
    }
    std::printf("\n");
  }

  std::map<std::string, double> fMilliseconds;
  bool fFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
  // The caller's options come after these, and so override them.
  std::string defaults[] = {"--benchmark_repetitions=11", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> arguments{argv[0]};
  for (std::string& option : defaults) arguments.push_back(option.data());
  arguments.insert(arguments.end(), argv + 1, argv + argc);

  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  cv::setNumThreads(1);
  RatioReporter reporter;
  const bool ran = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
  benchmark::Shutdown();
  return ran && !reporter.Failed() ? 0 : 1;
}
