// Helpers shared by the benchmark programs: timing an operation side by side
// with its baseline in the same run, and the target check printed at the end.

#ifndef LEXO_BENCH_BENCH_SUPPORT_H_
#define LEXO_BENCH_BENCH_SUPPORT_H_

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace lexo_bench {

// One figure against its limit: passes when value <= limit (or, for a
// "more is better" figure, when value >= limit).
struct Check {
  double value = 0;
  double limit = 0;
  bool atLeast = false;
  std::string what;
};

inline std::map<std::string, Check>& Checks() {
  static std::map<std::string, Check> checks;
  return checks;
}

inline void Record(const std::string& name, double value, double limit, const std::string& what, bool atLeast = false) {
  Checks()[name] = Check{value, limit, atLeast, what};
}

inline double NowNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Times ours(i) and base(i) for i in [0, batch) alternately, once per
// benchmark iteration, and reports the cost per operation of each and their
// ratio as counters; the benchmark's own time is ours. The ratio is recorded
// for the target check under name when limit > 0.
template <class Ours, class Base>
void Compare(benchmark::State& state, const std::string& name, double limit, int batch, Ours ours, Base base) {
  double oursNs = 0;
  double baseNs = 0;
  for (auto _ : state) {
    const double t0 = NowNs();
    for (int i = 0; i < batch; ++i) ours(i);
    const double t1 = NowNs();
    for (int i = 0; i < batch; ++i) base(i);
    const double t2 = NowNs();
    oursNs += t1 - t0;
    baseNs += t2 - t1;
    state.SetIterationTime((t1 - t0) * 1e-9);
  }
  const double ops = static_cast<double>(state.iterations()) * batch;
  const double perOurs = oursNs / ops;
  const double perBase = baseNs / ops;
  state.counters["ours_ns"] = perOurs;
  state.counters["base_ns"] = perBase;
  state.counters["ratio"] = perOurs / perBase;
  state.SetItemsProcessed(static_cast<int64_t>(ops));
  if (limit > 0) {
    char what[160];
    std::snprintf(what, sizeof what, "%.1f ns vs %.1f ns", perOurs, perBase);
    Record(name, perOurs / perBase, limit, what);
  }
}

// Runs the benchmarks named on the command line, then prints every check.
// A missed target is printed, not turned into a failure: the figures depend
// on the machine.
// afterRun may record checks from figures gathered across benchmarks.
template <class AfterRun>
int RunAndCheck(int argc, char** argv, AfterRun afterRun) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  afterRun();
  int failed = 0;
  std::printf("\n%-56s %10s %8s  %-6s %s\n", "target", "value", "limit", "result", "figures");
  for (const auto& [name, check] : Checks()) {
    if (check.limit <= 0) {  // a reference figure, no target
      std::printf("%-56s %10.3f %9s  %-6s %s\n", name.c_str(), check.value, "", "(ref)", check.what.c_str());
      continue;
    }
    const bool pass = check.atLeast ? check.value >= check.limit : check.value <= check.limit;
    if (!pass) ++failed;
    std::printf("%-56s %10.3f %s%7.2f  %-6s %s\n", name.c_str(), check.value, check.atLeast ? ">=" : "<=", check.limit,
                pass ? "met" : "MISSED", check.what.c_str());
  }
  size_t targets = 0;
  for (const auto& [name, check] : Checks()) targets += check.limit > 0 ? 1 : 0;
  std::printf("%d of %zu targets missed\n", failed, targets);
  return 0;
}

}  // namespace lexo_bench

#endif  // LEXO_BENCH_BENCH_SUPPORT_H_
