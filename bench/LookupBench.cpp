// Lookups after load, per operation family, against plain containers; the
// same at 10^3 to 10^6 host registrations; reads from 1 to 8 threads.

#include <libintl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "frame/Module.h"
#include "lexo/Lexo.h"
#include "platform/Text.h"

namespace {

constexpr int kBatch = 256;

// A host asks for the interfaces once and keeps the pointers.
_Lexo::XLexoAPI* const g_api = GetLexoAPI();
_Donnees::XLexoDataAPI* const g_data = g_api->GetDataAPI();
_Unit::XLexoUnitAPI* const g_units = g_api->GetUnitAPI();
_GeoMag::XLexoGeoMagAPI* const g_north = g_api->GetGeoMagAPI();
_Translate::XTranslateAPI* const g_registry = g_api->GetTranslateAPI();
_Donnees::XLexoDataAPI* Data() { return g_data; }
_Unit::XLexoUnitAPI* Units() { return g_units; }
_GeoMag::XLexoGeoMagAPI* North() { return g_north; }
_Translate::XTranslateAPI* Registry() { return g_registry; }

std::vector<int> CatalogueKinds() {
  std::vector<int> kinds;
  for (int kind = Data()->GetFirstType(); kind != DataTypeEnd; Data()->GetNextType(kind)) kinds.push_back(kind);
  return kinds;
}

std::vector<int> UnitIds() {
  std::vector<int> ids;
  for (int unit = 1; unit <= 55; ++unit) {
    if (!Units()->GetUnitInternalName(unit).IsEmpty()) ids.push_back(unit);
  }
  return ids;
}

// Spreads a sequence over its positions so that consecutive operations do
// not touch neighbouring entries.
template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
  uint32_t seed = 12345;
  for (size_t i = items.size(); i > 1; --i) {
    seed = seed * 1664525u + 1013904223u;
    std::swap(items[i - 1], items[seed % i]);
  }
  return items;
}

// --- by number --------------------------------------------------------

// ours(id) against std::map<int, std::string>::find of the same texts plus a
// copy of the text.
template <class Get>
void ByNumber(benchmark::State& state, const std::string& name, const std::vector<int>& ids, Get get) {
  std::map<int, std::string> baseline;
  for (int id : ids) baseline.emplace(id, get(id).GetStdString());
  const std::vector<int> order = Shuffled(ids);
  const size_t n = order.size();
  lexo_bench::Compare(
      state, "by number: " + name, 1.5, kBatch,
      [&](int i) {
        CString text = get(order[static_cast<size_t>(i) % n]);
        benchmark::DoNotOptimize(text);
      },
      [&](int i) {
        const auto it = baseline.find(order[static_cast<size_t>(i) % n]);
        std::string text = it == baseline.end() ? std::string() : it->second;
        benchmark::DoNotOptimize(text);
      });
}

#define BY_NUMBER(label, ids, expr)                                                            \
  BENCHMARK_CAPTURE(                                                                           \
      ByNumberCase, label, #label, [] { return ids; }, [](int id) -> CString { return expr; }) \
      ->UseManualTime()

template <class Ids, class Get>
void ByNumberCase(benchmark::State& state, const char* name, Ids ids, Get get) {
  ByNumber(state, name, ids(), get);
}

std::vector<int> GroupIds() {
  std::vector<int> ids;
  for (int group = 10001; group <= 10017; ++group) ids.push_back(group);
  return ids;
}
std::vector<int> NorthIds() { return {1, 2}; }
std::vector<int> LabelValues() {
  CArray<int, int> values;
  Data()->GetEnumValues(62, values);
  std::vector<int> out;
  for (int i = 0; i < values.GetSize(); ++i) out.push_back(values[i]);
  return out;
}

BY_NUMBER(GetInternalName, CatalogueKinds(), Data()->GetInternalName(id));
BY_NUMBER(GetLongName, CatalogueKinds(), Data()->GetLongName(id, false));
BY_NUMBER(GetShortName, CatalogueKinds(), Data()->GetShortName(id));
BY_NUMBER(GetUnitShortName, UnitIds(), Units()->GetUnitShortName(id));
BY_NUMBER(GetUnitLongName, UnitIds(), Units()->GetUnitLongName(id));
BY_NUMBER(GetUnitInternalName, UnitIds(), Units()->GetUnitInternalName(id));
BY_NUMBER(GetGroupName, GroupIds(), Units()->GetGroupName(id));
BY_NUMBER(GetGeoMagLongName, NorthIds(), North()->GetGeoMagLongName(id));
BY_NUMBER(GetGeoMagShortName, NorthIds(), North()->GetGeoMagShortName(id));
BY_NUMBER(GetEnumShortName, LabelValues(), Data()->GetEnumShortName(62, id));
BY_NUMBER(GetEnumLongName, LabelValues(), Data()->GetEnumLongName(62, id));

// Forward registry lookups, by internal name: against std::map<std::string,
// std::string> find plus copy, and against dgettext.
std::vector<std::string> InternalNames() {
  std::vector<std::string> names;
  for (int kind : CatalogueKinds()) names.push_back(Data()->GetInternalName(kind).GetStdString());
  return Shuffled(names);
}

template <class Get>
void Forward(benchmark::State& state, const char* name, Get get) {
  const std::vector<std::string> names = InternalNames();
  std::vector<CString> args(names.begin(), names.end());
  std::map<std::string, std::string> baseline;
  for (const std::string& key : names) baseline.emplace(key, get(CString(key)).GetStdString());
  const size_t n = names.size();
  lexo_bench::Compare(
      state, std::string("by number: ") + name, 1.5, kBatch,
      [&](int i) {
        CString text = get(args[static_cast<size_t>(i) % n]);
        benchmark::DoNotOptimize(text);
      },
      [&](int i) {
        const auto it = baseline.find(names[static_cast<size_t>(i) % n]);
        std::string text = it == baseline.end() ? std::string() : it->second;
        benchmark::DoNotOptimize(text);
      });
}
BENCHMARK_CAPTURE(Forward, GetLongNameFromInternalName, "GetLongNameFromInternalName", [](const CString& s) {
  return Registry()->GetLongNameFromInternalName(s, false);
})->UseManualTime();
BENCHMARK_CAPTURE(Forward, GetShortNameFromInternalName, "GetShortNameFromInternalName", [](const CString& s) {
  return Registry()->GetShortNameFromInternalName(s);
})->UseManualTime();

// The same forward lookup against a gettext catalog of the same texts
// (msgid = internal name), bound once.
void ForwardVsGettext(benchmark::State& state) {
  const std::vector<std::string> names = InternalNames();
  std::vector<CString> args(names.begin(), names.end());
  const size_t n = names.size();
  lexo_bench::Compare(
      state, "by number: GetLongNameFromInternalName vs dgettext", 1.5, kBatch,
      [&](int i) {
        CString text = Registry()->GetLongNameFromInternalName(args[static_cast<size_t>(i) % n], false);
        benchmark::DoNotOptimize(text);
      },
      [&](int i) {
        std::string text = dgettext("lexo_names", names[static_cast<size_t>(i) % n].c_str());
        benchmark::DoNotOptimize(text);
      });
}
BENCHMARK(ForwardVsGettext)->UseManualTime();

// --- by name ----------------------------------------------------------

// ours(arg) against std::unordered_map<std::string, int>::find of the
// pre-folded key; args are the names in another letter case where the
// lookup ignores case.
template <class Find>
void ByName(benchmark::State& state, const std::string& name, const std::vector<std::string>& names, bool foldArgs,
            Find find) {
  std::unordered_map<std::string, int> baseline;
  std::vector<std::string> keys;
  std::vector<CString> args;
  for (const std::string& n : Shuffled(names)) {
    const std::string key = lexo::text::ToUpper(n);
    baseline.emplace(key, static_cast<int>(keys.size()));
    keys.push_back(key);
    args.emplace_back(foldArgs ? key : n);
  }
  const size_t n = keys.size();
  lexo_bench::Compare(
      state, "by name: " + name, 3.0, kBatch,
      [&](int i) { benchmark::DoNotOptimize(find(args[static_cast<size_t>(i) % n])); },
      [&](int i) {
        const auto it = baseline.find(keys[static_cast<size_t>(i) % n]);
        benchmark::DoNotOptimize(it == baseline.end() ? -1 : it->second);
      });
}

template <class Names, class Find>
void ByNameCase(benchmark::State& state, const char* name, Names names, bool foldArgs, Find find) {
  ByName(state, name, names(), foldArgs, find);
}

std::vector<std::string> DataNames(int which) {
  std::vector<std::string> names;
  for (int kind : CatalogueKinds()) {
    const CString s = which == 0   ? Data()->GetInternalName(kind)
                      : which == 1 ? Data()->GetLongName(kind, false)
                                   : Data()->GetShortName(kind);
    names.push_back(s.GetStdString());
  }
  return names;
}
std::vector<std::string> UnitNames(int which) {
  std::vector<std::string> names;
  for (int unit : UnitIds()) {
    const CString s = which == 0   ? Units()->GetUnitInternalName(unit)
                      : which == 1 ? Units()->GetUnitLongName(unit)
                                   : Units()->GetUnitShortName(unit);
    names.push_back(s.GetStdString());
  }
  return names;
}
std::vector<std::string> NorthNames(int which) {
  std::vector<std::string> names;
  for (int ref : NorthIds()) {
    const CString s = which == 0   ? North()->GetGeoMagInternalName(ref)
                      : which == 1 ? North()->GetGeoMagLongName(ref)
                                   : North()->GetGeoMagShortName(ref);
    names.push_back(s.GetStdString());
  }
  return names;
}
std::vector<std::string> LabelNames(bool longNames) {
  std::vector<std::string> names;
  for (int value : LabelValues()) {
    const CString s = longNames ? Data()->GetEnumLongName(62, value) : Data()->GetEnumShortName(62, value);
    names.push_back(s.GetStdString());
  }
  return names;
}

#define BY_NAME(label, names, fold, expr)                                                              \
  BENCHMARK_CAPTURE(                                                                                   \
      ByNameCase, label, #label, [] { return names; }, fold, [](const CString& name) { return expr; }) \
      ->UseManualTime()

BY_NAME(GetTypeFromInternalName, DataNames(0), false, Data()->GetTypeFromInternalName(name));
BY_NAME(GetTypeFromLongName, DataNames(1), true, Data()->GetTypeFromLongName(name));
BY_NAME(GetTypeFromShortName, DataNames(2), true, Data()->GetTypeFromShortName(name));
BY_NAME(GetTypeFromAnyName, DataNames(1), false, Data()->GetTypeFromAnyName(name));
BY_NAME(GetUnitFromInternalName, UnitNames(0), true, Units()->GetUnitFromInternalName(name));
BY_NAME(GetUnitFromLongName, UnitNames(1), true, Units()->GetUnitFromLongName(name));
BY_NAME(GetUnitFromShortName, UnitNames(2), true, Units()->GetUnitFromShortName(name));
BY_NAME(GetUnitFromAnyName, UnitNames(1), false, Units()->GetUnitFromAnyName(name));
BY_NAME(GetGeoMagFromInternalName, NorthNames(0), true, North()->GetGeoMagFromInternalName(name));
BY_NAME(GetGeoMagFromLongName, NorthNames(1), true, North()->GetGeoMagFromLongName(name));
BY_NAME(GetGeoMagFromShortName, NorthNames(2), true, North()->GetGeoMagFromShortName(name));
BY_NAME(GetGeoMagFromAnyName, NorthNames(2), false, North()->GetGeoMagFromAnyName(name));
BY_NAME(GetInternalNameFromLongName, DataNames(1), true, Registry()->GetInternalNameFromLongName(name).GetLength());
BY_NAME(GetInternalNameFromShortName, DataNames(2), true, Registry()->GetInternalNameFromShortName(name).GetLength());
BY_NAME(GetInternalNameFromName, DataNames(2), true, Registry()->GetInternalNameFromName(name).GetLength());
BY_NAME(GetEnumValueFromShortName, LabelNames(false), false, Data()->GetEnumValueFromShortName(62, name));
BY_NAME(GetEnumValueFromLongName, LabelNames(true), false, Data()->GetEnumValueFromLongName(62, name));
BY_NAME(GetEnumValueFromName, LabelNames(true), false, Data()->GetEnumValueFromName(62, name));

// --- scale ------------------------------------------------------------

// A library state of its own with n host kinds and n further translations.
struct Scaled {
  std::unique_ptr<lexo::frame::CLexoModule> module;
  std::vector<std::string> internal, longNames, shortNames;  // of the registered kinds
  double bytesPerKind = 0;                                   // resident growth per RegisterDataType
  double heapPerKind = 0;                                    // allocated bytes per RegisterDataType
  double nameBytesPerKind = 0;
};

char g_name[64];
const char* Name(const char* pattern, int i) {
  std::snprintf(g_name, sizeof g_name, pattern, i);
  return g_name;
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

std::unique_ptr<Scaled> BuildScaled(int n) {
  auto s = std::make_unique<Scaled>();
  s->module = std::make_unique<lexo::frame::CLexoModule>();
  for (int i = 0; i < n; ++i) {
    s->internal.emplace_back(Name("HostKind%07d", i));
    s->longNames.emplace_back(Name("Host kind long name %07d", i));
    s->shortNames.emplace_back(Name("HK%07d", i));
  }
  double names = 0;
  for (int i = 0; i < n; ++i) {
    names +=
        static_cast<double>(s->internal[static_cast<size_t>(i)].size() + s->longNames[static_cast<size_t>(i)].size() +
                            s->shortNames[static_cast<size_t>(i)].size());
  }
  malloc_trim(0);
  const long rss0 = ResidentBytes();
  const size_t heap0 = mallinfo2().uordblks;
  for (int i = 0; i < n; ++i) {
    s->module->m_data.RegisterDataType(s->internal[static_cast<size_t>(i)], 7, s->longNames[static_cast<size_t>(i)],
                                       s->shortNames[static_cast<size_t>(i)]);
  }
  s->bytesPerKind = static_cast<double>(ResidentBytes() - rss0) / n;
  s->heapPerKind = static_cast<double>(mallinfo2().uordblks - heap0) / n;
  s->nameBytesPerKind = names / n;
  for (int i = 0; i < n; ++i) {
    s->module->m_translate.AddTranslation(Name("Extra%07d", i), Name("Extra long name %07d", i), Name("EX%07d", i));
  }
  return s;
}

// Cost per operation at each size, for the ratio of the largest to the smallest.
std::map<std::string, std::map<int, double>> g_scaleNs;

template <class Op>
double TimePerOp(int count, Op op) {
  const double t0 = lexo_bench::NowNs();
  for (int i = 0; i < count; ++i) op(i);
  return (lexo_bench::NowNs() - t0) / count;
}

void BM_Scale(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<Scaled> s = BuildScaled(n);
  lexo::data::CDataManager& data = s->module->m_data;
  lexo::translate::CRegistry& registry = s->module->m_translate;
  std::vector<size_t> order(static_cast<size_t>(n));
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  order = Shuffled(order);
  std::vector<std::string> upperLong, upperShort;
  for (size_t i : order) {
    upperLong.push_back(lexo::text::ToUpper(s->longNames[i]));
    upperShort.push_back(lexo::text::ToUpper(s->shortNames[i]));
  }
  // A host's working set: the same 1000 kinds at every size, so that their
  // share of the tables stays in the caches and only the algorithms' own
  // growth shows.
  std::vector<size_t> hot(std::min(order.size(), size_t{1000}));
  for (size_t i = 0; i < hot.size(); ++i) hot[i] = i;
  hot = Shuffled(hot);
  std::vector<std::string> hotUpperLong, hotUpperShort;
  for (size_t i : hot) {
    hotUpperLong.push_back(lexo::text::ToUpper(s->longNames[i]));
    hotUpperShort.push_back(lexo::text::ToUpper(s->shortNames[i]));
  }
  const auto hotAt = [&](int i) { return static_cast<size_t>(i) % hot.size(); };
  std::unordered_map<std::string, int> plain;
  for (int i = 0; i < n; ++i) plain.emplace(s->internal[static_cast<size_t>(i)], -3 - i);
  constexpr int kOps = 20000;
  const auto at = [&](int i) { return static_cast<size_t>(i) % order.size(); };
  std::map<std::string, double> ns;
  int more = 0;
  for (auto _ : state) {
    ns["RegisterDataType"] = TimePerOp(1000, [&](int i) {
      benchmark::DoNotOptimize(data.RegisterDataType(Name("MoreKind%07d", more + i), 7, "More long", "More"));
    });
    ns["AddTranslation"] = TimePerOp(1000, [&](int i) {
      benchmark::DoNotOptimize(registry.AddTranslation(Name("MoreName%07d", more + i), "More long", "More"));
    });
    more += 1000;
    // The plain container at the same size and in the same access order:
    // what the memory hierarchy alone costs as the table grows.
    ns["baseline std::unordered_map find"] = TimePerOp(kOps, [&](int i) {
      const auto it = plain.find(s->internal[order[at(i)]]);
      benchmark::DoNotOptimize(it == plain.end() ? -1 : it->second);
    });
    ns["GetTypeFromInternalName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromInternalName(s->internal[order[at(i)]])); });
    ns["GetTypeFromLongName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromLongName(upperLong[at(i)])); });
    ns["GetTypeFromShortName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromShortName(upperShort[at(i)])); });
    ns["GetTypeFromAnyName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromAnyName(upperShort[at(i)])); });
    ns["GetInternalNameFromLongName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromLongName(upperLong[at(i)])); });
    ns["GetInternalNameFromShortName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromShortName(upperShort[at(i)])); });
    ns["GetInternalNameFromName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromName(upperShort[at(i)])); });
    ns["hot: baseline std::unordered_map find"] = TimePerOp(kOps, [&](int i) {
      const auto it = plain.find(s->internal[hot[hotAt(i)]]);
      benchmark::DoNotOptimize(it == plain.end() ? -1 : it->second);
    });
    ns["hot: GetTypeFromInternalName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromInternalName(s->internal[hot[hotAt(i)]])); });
    ns["hot: GetTypeFromLongName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromLongName(hotUpperLong[hotAt(i)])); });
    ns["hot: GetTypeFromShortName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromShortName(hotUpperShort[hotAt(i)])); });
    ns["hot: GetTypeFromAnyName"] =
        TimePerOp(kOps, [&](int i) { benchmark::DoNotOptimize(data.GetTypeFromAnyName(hotUpperShort[hotAt(i)])); });
    ns["hot: GetInternalNameFromLongName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromLongName(hotUpperLong[hotAt(i)])); });
    ns["hot: GetInternalNameFromShortName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromShortName(hotUpperShort[hotAt(i)])); });
    ns["hot: GetInternalNameFromName"] = TimePerOp(
        kOps, [&](int i) { benchmark::DoNotOptimize(registry.GetInternalNameFromName(hotUpperShort[hotAt(i)])); });
  }
  for (const auto& [op, value] : ns) {
    state.counters[op + "_ns"] = value;
    g_scaleNs[op][n] = value;
  }
  state.counters["bytes_per_kind"] = s->bytesPerKind - s->nameBytesPerKind;
  state.counters["heap_per_kind"] = s->heapPerKind - s->nameBytesPerKind;
  if (n == 1000000) {
    const double beyond = std::max(s->bytesPerKind, s->heapPerKind) - s->nameBytesPerKind;
    char what[160];
    std::snprintf(what, sizeof what, "resident %.0f B, heap %.0f B, names %.0f B per kind", s->bytesPerKind,
                  s->heapPerKind, s->nameBytesPerKind);
    lexo_bench::Record("scale: bytes per kind beyond names", beyond, 512, what);
  }
  if (n == 1000000 && g_scaleNs.begin()->second.count(1000) != 0) {
    for (const auto& [op, bySize] : g_scaleNs) {
      char what[160];
      std::snprintf(what, sizeof what, "%.0f ns at 10^6, %.0f ns at 10^3", bySize.at(1000000), bySize.at(1000));
      lexo_bench::Record("scale 10^6/10^3: " + op, bySize.at(1000000) / bySize.at(1000),
                         op.find("baseline") != std::string::npos ? 0 : 2.0, what);
    }
  }
}
BENCHMARK(BM_Scale)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- threads ----------------------------------------------------------

std::mutex g_threadMutex;
std::map<int, double> g_throughput;  // reads per second, all threads together

void BM_ReadThreads(benchmark::State& state) {
  static const std::vector<int> kinds = CatalogueKinds();
  static const std::vector<std::string> longNames = DataNames(1);
  static const std::vector<std::string> unitNames = UnitNames(0);
  std::vector<CString> longArgs(longNames.begin(), longNames.end());
  std::vector<CString> unitArgs(unitNames.begin(), unitNames.end());
  size_t i = static_cast<size_t>(state.thread_index()) * 7;
  int64_t reads = 0;
  const double t0 = lexo_bench::NowNs();
  for (auto _ : state) {
    for (int k = 0; k < 64; ++k, ++i) {
      benchmark::DoNotOptimize(Data()->GetLongName(kinds[i % kinds.size()], false));
      benchmark::DoNotOptimize(Data()->GetTypeFromLongName(longArgs[i % longArgs.size()]));
      benchmark::DoNotOptimize(Units()->GetUnitFromInternalName(unitArgs[i % unitArgs.size()]));
      benchmark::DoNotOptimize(Registry()->GetInternalNameFromName(longArgs[i % longArgs.size()]));
      benchmark::DoNotOptimize(Data()->GetEnumValueFromName(62, longArgs[i % longArgs.size()]));
      reads += 5;
    }
  }
  const double seconds = (lexo_bench::NowNs() - t0) * 1e-9;
  state.SetItemsProcessed(reads);
  {
    std::lock_guard<std::mutex> lock(g_threadMutex);
    g_throughput[state.threads()] += static_cast<double>(reads) / seconds;
  }
}
// One run per thread count (fixed iterations), so each adds its rates once.
BENCHMARK(BM_ReadThreads)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime()->Iterations(20000);

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  bindtextdomain("lexo_names", LEXO_NAMES_CATALOG_DIR);
  if (std::string(dgettext("lexo_names", "VitFond")) == "VitFond") {
    std::fprintf(stderr, "gettext does not translate from %s\n", LEXO_NAMES_CATALOG_DIR);
    return 1;
  }
  return lexo_bench::RunAndCheck(argc, argv, [] {
    const double one = g_throughput[1];
    for (const auto& [threads, rate] : g_throughput) {
      if (threads == 1 || one <= 0) continue;
      char what[160];
      std::snprintf(what, sizeof what, "%.1f M reads/s vs %.1f M reads/s on 1 thread", rate / 1e6, one / 1e6);
      lexo_bench::Record("threads: throughput " + std::to_string(threads) + " / 1", rate / one, threads / 2.0, what,
                         true);
    }
  });
}
