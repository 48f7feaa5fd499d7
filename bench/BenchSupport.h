// Helpers shared by the benchmark programs: timing an operation side by side
// with its baseline in the same run, the options every program takes, the
// target check printed at the end and the results file the summary reads.

#ifndef LEXO_BENCH_BENCH_SUPPORT_H_
#define LEXO_BENCH_BENCH_SUPPORT_H_

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace lexo_bench {

// One figure against its limit: passes when value <= limit (or, for a
// "more is better" figure, when value >= limit); limit 0: a reference figure.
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

inline bool Passes(const Check& check) {
  return check.atLeast ? check.value >= check.limit : check.value <= check.limit;
}

inline double NowNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// The options of every benchmark program, taken out of argv before Google
// Benchmark reads it: --pack=NAME (printed with the results), --results=FILE
// (where the checks are written for the summary), and program-specific ones
// (--NAME=VALUE, read with Option).
struct Options {
  std::string pack = "default";
  std::string results;
  std::map<std::string, std::string> extra;
};

inline Options& TheOptions() {
  static Options options;
  return options;
}

inline void TakeOptions(int& argc, char** argv, const std::vector<std::string>& known) {
  Options& options = TheOptions();
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool taken = false;
    for (const std::string& name : known) {
      const std::string prefix = "--" + name + "=";
      if (arg.compare(0, prefix.size(), prefix) == 0) {
        options.extra[name] = arg.substr(prefix.size());
        taken = true;
      }
    }
    if (arg.compare(0, 7, "--pack=") == 0) {
      options.pack = arg.substr(7);
    } else if (arg.compare(0, 10, "--results=") == 0) {
      options.results = arg.substr(10);
    } else if (!taken) {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

inline long Option(const std::string& name, long otherwise) {
  const auto it = TheOptions().extra.find(name);
  return it == TheOptions().extra.end() ? otherwise : std::strtol(it->second.c_str(), nullptr, 10);
}

// The folder of the running program, with its final slash: each pack's
// copy of a program lies in a folder with the pack and its catalogs.
inline std::string ProgramFolder() {
  std::vector<char> path(PATH_MAX + 1, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), PATH_MAX);
  if (n <= 0) return "./";
  std::string folder(path.data(), static_cast<size_t>(n));
  return folder.substr(0, folder.rfind('/') + 1);
}

// Times ours(i) and base(i) for i in [0, batch) alternately, once per
// benchmark iteration, and reports the cost per operation of each and their
// ratio as counters; the benchmark's own time is ours. The ratio is recorded
// for the target check under name (limit 0: as a reference figure).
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
  char what[160];
  std::snprintf(what, sizeof what, "%.1f ns vs %.1f ns", perOurs, perBase);
  Record(name, perOurs / perBase, limit, what);
}

// Writes the checks for the summary, one per line: pack, target, value,
// limit, whether more is better, met, figures (tab-separated).
inline void WriteResults() {
  const Options& options = TheOptions();
  if (options.results.empty()) return;
  std::FILE* out = std::fopen(options.results.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", options.results.c_str());
    return;
  }
  for (const auto& [name, check] : Checks()) {
    std::fprintf(out, "%s\t%s\t%.6g\t%.6g\t%d\t%d\t%s\n", options.pack.c_str(), name.c_str(), check.value, check.limit,
                 check.atLeast ? 1 : 0, check.limit > 0 && Passes(check) ? 1 : 0, check.what.c_str());
  }
  std::fclose(out);
}

// Runs the benchmarks named on the command line, then prints every check
// (met or MISSED) and writes the results file. A missed target is printed,
// not turned into a failure: the figures depend on the machine. afterRun may
// record checks from figures gathered across benchmarks.
template <class AfterRun>
int RunAndCheck(int argc, char** argv, AfterRun afterRun) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  afterRun();
  int failed = 0;
  std::printf("\npack %s\n%-60s %10s %8s  %-6s %s\n", TheOptions().pack.c_str(), "target", "value", "limit", "result",
              "figures");
  for (const auto& [name, check] : Checks()) {
    if (check.limit <= 0) {
      std::printf("%-60s %10.3f %9s  %-6s %s\n", name.c_str(), check.value, "", "(ref)", check.what.c_str());
      continue;
    }
    const bool pass = Passes(check);
    if (!pass) ++failed;
    std::printf("%-60s %10.3f %s%7.2f  %-6s %s\n", name.c_str(), check.value, check.atLeast ? ">=" : "<=", check.limit,
                pass ? "met" : "MISSED", check.what.c_str());
  }
  size_t targets = 0;
  for (const auto& [name, check] : Checks()) targets += check.limit > 0 ? 1 : 0;
  std::printf("pack %s: %d of %zu targets missed\n", TheOptions().pack.c_str(), failed, targets);
  WriteResults();
  return 0;
}

}  // namespace lexo_bench

#endif  // LEXO_BENCH_BENCH_SUPPORT_H_
