// The cost of the C interface over the C++ slot it calls: the same question
// through both, by number (a text out into a buffer) and by name.

#include <benchmark/benchmark.h>

#include <string>

#include "lexo/Lexo.h"
#include "lexo/c.h"

namespace {

void CxxLongName(benchmark::State& state) {
  _Donnees::XLexoDataAPI& data = *GetLexoAPI()->GetDataAPI();
  int kind = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.GetLongName(kind, false));
    kind = kind % 140 + 1;
  }
}
BENCHMARK(CxxLongName);

void CLongName(benchmark::State& state) {
  char buffer[300];
  int kind = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lexo_data_long_name(kind, 0, buffer, sizeof buffer));
    kind = kind % 140 + 1;
  }
}
BENCHMARK(CLongName);

void CxxFromLongName(benchmark::State& state) {
  _Donnees::XLexoDataAPI& data = *GetLexoAPI()->GetDataAPI();
  const CString name = data.GetLongName(3, false);
  for (auto _ : state) benchmark::DoNotOptimize(data.GetTypeFromLongName(name));
}
BENCHMARK(CxxFromLongName);

// As a C++ host asks with a text it holds: the CString is made per call.
void CxxFromLongNameText(benchmark::State& state) {
  _Donnees::XLexoDataAPI& data = *GetLexoAPI()->GetDataAPI();
  const std::string name = data.GetLongName(3, false).GetStdString();
  for (auto _ : state) benchmark::DoNotOptimize(data.GetTypeFromLongName(name.c_str()));
}
BENCHMARK(CxxFromLongNameText);

void CFromLongName(benchmark::State& state) {
  char name[300];
  lexo_data_long_name(3, 0, name, sizeof name);
  for (auto _ : state) benchmark::DoNotOptimize(lexo_data_from_long_name(name));
}
BENCHMARK(CFromLongName);

}  // namespace

BENCHMARK_MAIN();
