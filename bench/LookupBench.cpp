// Lookups through the host interface, as a host makes them: this program
// links libLexo.so and nothing else of the library, and each pack has its
// own copy of it, next to the pack. Per operation family against plain
// containers; then reads from 1 to 8 threads; then the same lookups with 10^3
// to 10^6 host kinds registered.
//
// Options: --pack=NAME, --results=FILE (BenchSupport.h); --scale-max=N (the
// largest number of host kinds, 0 for none; 10^6 by default);
// --host-names=1 (host kinds named outside ASCII, as the long-names pack is).

#include <libintl.h>
#include <malloc.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "lexo/Lexo.h"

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

// --- names -------------------------------------------------------------

// Letter case by the C library's rules (C.UTF-8), independent of the
// library's own: the case variants passed to lookups that ignore case, and
// the keys of the baselines, folded beforehand.
template <class Map>
std::string MapChars(const std::string& s, Map map) {
  std::mbstate_t in{};
  std::mbstate_t out{};
  std::string result;
  char buf[MB_LEN_MAX];
  for (size_t i = 0; i < s.size();) {
    wchar_t c = 0;
    const size_t n = std::mbrtowc(&c, s.data() + i, s.size() - i, &in);
    if (n == 0 || n > s.size() - i) {  // NUL, or not UTF-8: kept as it is
      result += s[i++];
      in = std::mbstate_t{};
      continue;
    }
    const size_t m = std::wcrtomb(buf, static_cast<wchar_t>(map(static_cast<wint_t>(c))), &out);
    if (m == static_cast<size_t>(-1)) {
      result.append(s, i, n);
    } else {
      result.append(buf, m);
    }
    i += n;
  }
  return result;
}
std::string UpperCase(const std::string& s) {
  return MapChars(s, [](wint_t c) { return std::towupper(c); });
}
std::string Folded(const std::string& s) {
  return MapChars(s, [](wint_t c) { return std::towlower(std::towupper(c)); });
}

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

std::vector<int> GroupIds() {
  std::vector<int> ids;
  for (int group = 10001; group <= 10017; ++group) ids.push_back(group);
  return ids;
}

std::vector<int> NorthIds() { return {1, 2}; }

// Every (kind, code) of every label list of the catalogue's kinds.
std::vector<std::pair<int, int>> LabelCodes() {
  std::vector<std::pair<int, int>> codes;
  for (int kind : CatalogueKinds()) {
    CArray<int, int> values;
    Data()->GetEnumValues(kind, values);
    for (int i = 0; i < values.GetSize(); ++i) codes.emplace_back(kind, values[i]);
  }
  return codes;
}

// Spreads a sequence over its positions so that consecutive operations do
// not touch neighbouring entries.
template <class T>
std::vector<T> Shuffled(std::vector<T> items, uint32_t seed = 12345) {
  for (size_t i = items.size(); i > 1; --i) {
    seed = seed * 1664525u + 1013904223u;
    std::swap(items[i - 1], items[seed % i]);
  }
  return items;
}

// --- by number --------------------------------------------------------

// get(id) against std::map<Id, std::string>::find of the same texts plus a
// copy of the text.
template <class Id, class Get>
void ByNumber(benchmark::State& state, const std::string& name, double limit, const std::vector<Id>& ids, Get get) {
  std::map<Id, std::string> baseline;
  for (const Id& id : ids) baseline.emplace(id, get(id).GetStdString());
  const std::vector<Id> order = Shuffled(ids);
  const size_t n = order.size();
  lexo_bench::Compare(
      state, "by number: " + name, limit, kBatch,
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

template <class Ids, class Get>
void ByNumberCase(benchmark::State& state, const char* name, double limit, Ids ids, Get get) {
  ByNumber(state, name, limit, ids(), get);
}

#define BY_NUMBER(label, limit, ids, expr)                                                                    \
  BENCHMARK_CAPTURE(                                                                                          \
      ByNumberCase, label, #label, limit, [] { return ids; }, [](const auto& id) -> CString { return expr; }) \
      ->UseManualTime()

BY_NUMBER(GetInternalName, 1.5, CatalogueKinds(), Data()->GetInternalName(id));
BY_NUMBER(GetLongName, 1.5, CatalogueKinds(), Data()->GetLongName(id, false));
BY_NUMBER(GetLongName upper case, 3.0, CatalogueKinds(), Data()->GetLongName(id, true));
BY_NUMBER(GetShortName, 1.5, CatalogueKinds(), Data()->GetShortName(id));
BY_NUMBER(GetUnitShortName, 1.5, UnitIds(), Units()->GetUnitShortName(id));
BY_NUMBER(GetUnitLongName, 1.5, UnitIds(), Units()->GetUnitLongName(id));
BY_NUMBER(GetUnitInternalName, 1.5, UnitIds(), Units()->GetUnitInternalName(id));
BY_NUMBER(GetGroupName, 1.5, GroupIds(), Units()->GetGroupName(id));
BY_NUMBER(GetGeoMagLongName, 1.5, NorthIds(), North()->GetGeoMagLongName(id));
BY_NUMBER(GetGeoMagShortName, 1.5, NorthIds(), North()->GetGeoMagShortName(id));
BY_NUMBER(GetGeoMagInternalName, 1.5, NorthIds(), North()->GetGeoMagInternalName(id));
BY_NUMBER(GetEnumShortName, 1.5, LabelCodes(), Data()->GetEnumShortName(id.first, id.second));
BY_NUMBER(GetEnumLongName, 1.5, LabelCodes(), Data()->GetEnumLongName(id.first, id.second));

// Forward registry lookups, by internal name, against std::map<std::string,
// std::string> find plus copy, and against dgettext.
std::vector<std::string> InternalNames() {
  std::vector<std::string> names;
  for (int kind : CatalogueKinds()) names.push_back(Data()->GetInternalName(kind).GetStdString());
  return Shuffled(names);
}

template <class Get>
void Forward(benchmark::State& state, const char* name, double limit, Get get) {
  const std::vector<std::string> names = InternalNames();
  std::vector<CString> args(names.begin(), names.end());
  std::map<std::string, std::string> baseline;
  for (const std::string& key : names) baseline.emplace(key, get(CString(key)).GetStdString());
  const size_t n = names.size();
  lexo_bench::Compare(
      state, std::string("by number: ") + name, limit, kBatch,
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
BENCHMARK_CAPTURE(Forward, GetLongNameFromInternalName, "GetLongNameFromInternalName", 1.5, [](const CString& s) {
  return Registry()->GetLongNameFromInternalName(s, false);
})->UseManualTime();
// Upper-cased, as GetLongName(kind, true): at most 3 times.
BENCHMARK_CAPTURE(Forward, GetLongNameFromInternalName_upper, "GetLongNameFromInternalName upper case", 3.0,
                  [](const CString& s) { return Registry()->GetLongNameFromInternalName(s, true); })
    ->UseManualTime();
BENCHMARK_CAPTURE(Forward, GetShortNameFromInternalName, "GetShortNameFromInternalName", 1.5, [](const CString& s) {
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

// One lookup of a name: the argument (the name in upper case where the
// lookup ignores case), the baseline's key (the name folded, or as it is)
// and, for label lookups, the kind.
struct NameArg {
  CString arg;
  std::string key;
  int kind;
};

// find(arg, kind) against std::unordered_map<std::string, int>::find of the
// key folded beforehand. Every argument must be found (a miss would time
// another path): a name the lookup misses is reported.
template <class Find>
void ByName(benchmark::State& state, const std::string& name, const std::vector<NameArg>& names, int notFound,
            Find find) {
  std::unordered_map<std::string, int> baseline;
  for (const NameArg& n : names) baseline.emplace(n.key, static_cast<int>(baseline.size()));
  for (const NameArg& n : names) {
    if (find(n.arg, n.kind) == notFound) {
      lexo_bench::Record("by name: " + name, 999, 3.0, "not found: " + n.arg.GetStdString());
      state.SkipWithError("a name is not found");
      return;
    }
  }
  const std::vector<NameArg> args = Shuffled(names);
  const size_t n = args.size();
  lexo_bench::Compare(
      state, "by name: " + name, 3.0, kBatch,
      [&](int i) {
        const NameArg& a = args[static_cast<size_t>(i) % n];
        benchmark::DoNotOptimize(find(a.arg, a.kind));
      },
      [&](int i) {
        const auto it = baseline.find(args[static_cast<size_t>(i) % n].key);
        benchmark::DoNotOptimize(it == baseline.end() ? -1 : it->second);
      });
}

template <class Names, class Find>
void ByNameCase(benchmark::State& state, const char* name, Names names, int notFound, Find find) {
  ByName(state, name, names(), notFound, find);
}

// Names of entries, as lookups take them: ignoring case, in upper case.
template <class Get>
std::vector<NameArg> Args(const std::vector<int>& ids, bool ignoreCase, Get get) {
  std::vector<NameArg> args;
  for (int id : ids) {
    const std::string name = get(id).GetStdString();
    args.push_back({CString(ignoreCase ? UpperCase(name) : name), ignoreCase ? Folded(name) : name, 0});
  }
  return args;
}

// which: 0 internal, 1 long, 2 short.
std::vector<NameArg> DataNames(int which, bool ignoreCase) {
  return Args(CatalogueKinds(), ignoreCase, [which](int kind) {
    return which == 0   ? Data()->GetInternalName(kind)
           : which == 1 ? Data()->GetLongName(kind, false)
                        : Data()->GetShortName(kind);
  });
}
std::vector<NameArg> UnitNames(int which, bool ignoreCase) {
  return Args(UnitIds(), ignoreCase, [which](int unit) {
    return which == 0   ? Units()->GetUnitInternalName(unit)
           : which == 1 ? Units()->GetUnitLongName(unit)
                        : Units()->GetUnitShortName(unit);
  });
}
std::vector<NameArg> NorthNames(int which, bool ignoreCase) {
  return Args(NorthIds(), ignoreCase, [which](int ref) {
    return which == 0   ? North()->GetGeoMagInternalName(ref)
           : which == 1 ? North()->GetGeoMagLongName(ref)
                        : North()->GetGeoMagShortName(ref);
  });
}
// Every label of every list, exactly (label lookups are exact).
std::vector<NameArg> LabelNames(bool longNames) {
  std::vector<NameArg> args;
  for (const auto& [kind, code] : LabelCodes()) {
    const std::string name =
        (longNames ? Data()->GetEnumLongName(kind, code) : Data()->GetEnumShortName(kind, code)).GetStdString();
    args.push_back({CString(name), std::to_string(kind) + '\n' + name, kind});
  }
  return args;
}

// A registry answer as a number: -1 for the placeholder of "not found".
int Answer(const CString& key) { return key == "---" ? -1 : key.GetLength(); }

#define BY_NAME(label, names, notFound, expr)                                        \
  BENCHMARK_CAPTURE(                                                                 \
      ByNameCase, label, #label, [] { return names; }, notFound,                     \
      [](const CString& name, int kind) { return (static_cast<void>(kind), expr); }) \
      ->UseManualTime()

BY_NAME(GetTypeFromInternalName, DataNames(0, false), DataTypeEnd, Data()->GetTypeFromInternalName(name));
BY_NAME(GetTypeFromLongName, DataNames(1, true), DataTypeEnd, Data()->GetTypeFromLongName(name));
BY_NAME(GetTypeFromShortName, DataNames(2, true), DataTypeEnd, Data()->GetTypeFromShortName(name));
// Short names: the internal and long names are tried first, and miss.
BY_NAME(GetTypeFromAnyName, DataNames(2, true), DataTypeEnd, Data()->GetTypeFromAnyName(name));
BY_NAME(GetUnitFromInternalName, UnitNames(0, true), -1, Units()->GetUnitFromInternalName(name));
BY_NAME(GetUnitFromLongName, UnitNames(1, true), -1, Units()->GetUnitFromLongName(name));
BY_NAME(GetUnitFromShortName, UnitNames(2, true), -1, Units()->GetUnitFromShortName(name));
BY_NAME(GetUnitFromAnyName, UnitNames(2, false), -1, Units()->GetUnitFromAnyName(name));
BY_NAME(GetGeoMagFromInternalName, NorthNames(0, true), -1, North()->GetGeoMagFromInternalName(name));
BY_NAME(GetGeoMagFromLongName, NorthNames(1, true), -1, North()->GetGeoMagFromLongName(name));
BY_NAME(GetGeoMagFromShortName, NorthNames(2, true), -1, North()->GetGeoMagFromShortName(name));
BY_NAME(GetGeoMagFromAnyName, NorthNames(2, false), -1, North()->GetGeoMagFromAnyName(name));
BY_NAME(GetInternalNameFromLongName, DataNames(1, true), -1, Answer(Registry()->GetInternalNameFromLongName(name)));
BY_NAME(GetInternalNameFromShortName, DataNames(2, true), -1, Answer(Registry()->GetInternalNameFromShortName(name)));
// Short names: the long names are tried first, and miss.
BY_NAME(GetInternalNameFromName, DataNames(2, true), -1, Answer(Registry()->GetInternalNameFromName(name)));
BY_NAME(GetEnumValueFromShortName, LabelNames(false), EnumValueNone, Data()->GetEnumValueFromShortName(kind, name));
BY_NAME(GetEnumValueFromLongName, LabelNames(true), EnumValueNone, Data()->GetEnumValueFromLongName(kind, name));
BY_NAME(GetEnumValueFromName, LabelNames(true), EnumValueNone, Data()->GetEnumValueFromName(kind, name));

// --- threads ----------------------------------------------------------

std::mutex g_threadMutex;
std::map<int, double> g_throughput;  // reads per second, all threads together

void BM_ReadThreads(benchmark::State& state) {
  static const std::vector<int> kinds = CatalogueKinds();
  static const std::vector<NameArg> longNames = DataNames(1, true);
  static const std::vector<NameArg> unitNames = UnitNames(0, true);
  size_t i = static_cast<size_t>(state.thread_index()) * 7;
  int64_t reads = 0;
  const double t0 = lexo_bench::NowNs();
  for (auto _ : state) {
    for (int k = 0; k < 64; ++k, ++i) {
      const CString& longName = longNames[i % longNames.size()].arg;
      benchmark::DoNotOptimize(Data()->GetLongName(kinds[i % kinds.size()], false));
      benchmark::DoNotOptimize(Data()->GetTypeFromLongName(longName));
      benchmark::DoNotOptimize(Units()->GetUnitFromInternalName(unitNames[i % unitNames.size()].arg));
      benchmark::DoNotOptimize(Registry()->GetInternalNameFromName(longName));
      benchmark::DoNotOptimize(Data()->GetEnumValueFromName(62, longName));
      reads += 5;
    }
  }
  const double seconds = (lexo_bench::NowNs() - t0) * 1e-9;
  state.SetItemsProcessed(reads);
  std::lock_guard<std::mutex> lock(g_threadMutex);
  g_throughput[state.threads()] += static_cast<double>(reads) / seconds;
}
// One run per thread count (fixed iterations), so each adds its rates once.
BENCHMARK(BM_ReadThreads)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime()->Iterations(20000);

// --- scale ------------------------------------------------------------

// Host kinds registered so far, through the interface, in this process: the
// sizes run in ascending order, each adding to the last.
long g_hostKinds = 0;
long g_translations = 0;
std::map<std::string, std::map<long, double>> g_scaleNs;

// Host names of kind i (its internal, long and short name), or of the extra
// translation i.
std::string HostName(int which, long i, bool extra) {
  const bool greek = lexo_bench::Option("host-names", 0) == 1;
  static const char* const kPatterns[2][2][3] = {
      {{"HostKind%07ld", "Host kind long name %07ld", "HK%07ld"}, {"Extra%07ld", "Extra long name %07ld", "EX%07ld"}},
      {{"ΕίδοςΞενιστή%07ld", "Είδος δεδομένων του ξενιστή, όνομα μακρύ %07ld", "ΕΞ%07ld"},
       {"Επιπλέον%07ld", "Επιπλέον μετάφραση, όνομα μακρύ %07ld", "ΕΠ%07ld"}}};
  char name[128];
  std::snprintf(name, sizeof name, kPatterns[greek ? 1 : 0][extra ? 1 : 0][which], i);
  return name;
}

double NameBytes(long from, long to) {
  double bytes = 0;
  for (long i = from; i < to; ++i) {
    for (int which = 0; which < 3; ++which) bytes += static_cast<double>(HostName(which, i, false).size());
  }
  return bytes;
}

// The C heap in use: the arena's blocks and the large blocks the allocator
// maps apart (the tables' slot arrays among them).
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// ours(arg) against a plain std::unordered_map of as many keys as the
// library's table holds (the names of every host kind and of every extra
// translation, folded where the lookup ignores case), probed in the same
// loop with the same names.
template <class Ours>
void ScaleLookup(benchmark::State& state, long n, const std::string& op, int which, bool ignoreCase,
                 const std::vector<long>& sample, Ours ours) {
  std::unordered_map<std::string, long> plain;
  plain.reserve(static_cast<size_t>(2 * n));
  for (long i = 0; i < n; ++i) {
    for (bool extra : {false, true}) {
      const std::string name = HostName(which, i, extra);
      plain.emplace(ignoreCase ? Folded(name) : name, extra ? -i : i);
    }
  }
  std::vector<CString> args;
  std::vector<std::string> keys;
  for (long i : sample) {
    const std::string name = HostName(which, i, false);
    args.emplace_back(ignoreCase ? UpperCase(name) : name);
    keys.push_back(ignoreCase ? Folded(name) : name);
  }
  // Short alternating batches, so that both meet the machine in the same
  // state; a first round, not timed, warms both alike.
  constexpr size_t kScaleBatch = 16;
  constexpr int kRounds = 3;
  const size_t count = sample.size();
  double oursNs = 0, plainNs = 0;
  for (int round = -1; round < kRounds; ++round) {
    if (round == 0) oursNs = plainNs = 0;
    for (size_t start = 0; start < count; start += kScaleBatch) {
      const size_t end = std::min(count, start + kScaleBatch);
      const double t0 = lexo_bench::NowNs();
      for (size_t i = start; i < end; ++i) benchmark::DoNotOptimize(ours(args[i]));
      const double t1 = lexo_bench::NowNs();
      for (size_t i = start; i < end; ++i) {
        const auto it = plain.find(keys[i]);
        benchmark::DoNotOptimize(it == plain.end() ? -1 : it->second);
      }
      plainNs += lexo_bench::NowNs() - t1;
      oursNs += t1 - t0;
    }
  }
  const double perOurs = oursNs / static_cast<double>(count * kRounds);
  const double perPlain = plainNs / static_cast<double>(count * kRounds);
  state.counters[op + "_ns"] = perOurs;
  state.counters[op + "_plain_ns"] = perPlain;
  g_scaleNs[op][n] = perOurs / perPlain;
  char what[160];
  std::snprintf(what, sizeof what, "%.0f ns vs %.0f ns", perOurs, perPlain);
  lexo_bench::Record("scale " + std::to_string(n) + ": " + op + " / unordered_map", perOurs / perPlain,
                     n >= 1000000 ? 1.5 : 0, what);
}

void BM_Scale(benchmark::State& state) {
  const long n = static_cast<long>(state.range(0));
  for (auto _ : state) {
    // Registrations from the last size to this one: their amortized cost,
    // and the heap they take beyond their names.
    const long from = g_hostKinds;
    std::vector<CString> names[3];
    for (long i = from; i < n; ++i) {
      for (int which = 0; which < 3; ++which) names[which].emplace_back(HostName(which, i, false));
    }
    malloc_trim(0);
    const size_t heap0 = HeapInUse();
    const double t0 = lexo_bench::NowNs();
    for (size_t i = 0; i < names[0].size(); ++i) {
      benchmark::DoNotOptimize(Data()->RegisterDataType(names[0][i], 7, names[1][i], names[2][i]));
    }
    const double t1 = lexo_bench::NowNs();
    const double heap = static_cast<double>(HeapInUse()) - static_cast<double>(heap0);
    for (auto& list : names) std::vector<CString>().swap(list);
    std::vector<CString> extra[3];
    for (long i = g_translations; i < n; ++i) {
      for (int which = 0; which < 3; ++which) extra[which].emplace_back(HostName(which, i, true));
    }
    const double t2 = lexo_bench::NowNs();
    for (size_t i = 0; i < extra[0].size(); ++i) {
      benchmark::DoNotOptimize(Registry()->AddTranslation(extra[0][i], extra[1][i], extra[2][i]));
    }
    const double t3 = lexo_bench::NowNs();
    for (auto& list : extra) std::vector<CString>().swap(list);
    const double added = static_cast<double>(n - from);
    g_scaleNs["RegisterDataType"][n] = (t1 - t0) / added;
    g_scaleNs["AddTranslation"][n] = (t3 - t2) / static_cast<double>(n - g_translations);
    g_hostKinds = n;
    g_translations = n;
    state.counters["RegisterDataType_ns"] = (t1 - t0) / added;
    state.counters["AddTranslation_ns"] = (t3 - t2) / added;
    state.counters["heap_per_kind"] = (heap - NameBytes(from, n)) / added;
    if (n >= 1000000) {
      char what[160];
      std::snprintf(what, sizeof what, "heap %.0f B, names %.0f B per kind", heap / added, NameBytes(from, n) / added);
      lexo_bench::Record("scale: bytes per kind beyond names", (heap - NameBytes(from, n)) / added, 512, what);
    }

    // Lookups of random host kinds of the whole table.
    std::vector<long> sample;
    uint32_t seed = 777;
    for (int i = 0; i < 20000; ++i) {
      seed = seed * 1664525u + 1013904223u;
      sample.push_back(static_cast<long>(seed % static_cast<uint32_t>(n)));
    }
    ScaleLookup(state, n, "GetTypeFromInternalName", 0, false, sample,
                [](const CString& s) { return Data()->GetTypeFromInternalName(s); });
    ScaleLookup(state, n, "GetTypeFromLongName", 1, true, sample,
                [](const CString& s) { return Data()->GetTypeFromLongName(s); });
    ScaleLookup(state, n, "GetInternalNameFromLongName", 1, true, sample,
                [](const CString& s) { return Answer(Registry()->GetInternalNameFromLongName(s)); });
    ScaleLookup(state, n, "GetTypeFromShortName", 2, true, sample,
                [](const CString& s) { return Data()->GetTypeFromShortName(s); });
    ScaleLookup(state, n, "GetTypeFromAnyName", 2, true, sample,
                [](const CString& s) { return Data()->GetTypeFromAnyName(s); });
    ScaleLookup(state, n, "GetInternalNameFromShortName", 2, true, sample,
                [](const CString& s) { return Answer(Registry()->GetInternalNameFromShortName(s)); });
    ScaleLookup(state, n, "GetInternalNameFromName", 2, true, sample,
                [](const CString& s) { return Answer(Registry()->GetInternalNameFromName(s)); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  lexo_bench::TakeOptions(argc, argv, {"scale-max", "host-names"});
  bindtextdomain("lexo_names", (lexo_bench::ProgramFolder() + "locale").c_str());
  const std::string probe = InternalNames().front();
  if (std::string(dgettext("lexo_names", probe.c_str())) == probe) {
    std::fprintf(stderr, "gettext does not translate from %slocale\n", lexo_bench::ProgramFolder().c_str());
    return 1;
  }
  // Last: the host kinds stay registered.
  const long scaleMax = lexo_bench::Option("scale-max", 1000000);
  if (scaleMax >= 1000) {
    benchmark::internal::Benchmark* scale = benchmark::RegisterBenchmark("BM_Scale", BM_Scale);
    for (long n = 1000; n <= scaleMax; n *= 10) scale->Arg(n);
    scale->Iterations(1)->Unit(benchmark::kMillisecond);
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
    // Registrations: amortized over each growth step, at the largest size
    // against the first.
    for (const char* op : {"RegisterDataType", "AddTranslation"}) {
      const std::map<long, double>& bySize = g_scaleNs[op];
      if (bySize.size() < 2) continue;
      char what[160];
      std::snprintf(what, sizeof what, "%.0f ns at %ld, %.0f ns at %ld", bySize.rbegin()->second,
                    bySize.rbegin()->first, bySize.begin()->second, bySize.begin()->first);
      lexo_bench::Record(std::string("scale ") + std::to_string(bySize.rbegin()->first) + "/" +
                             std::to_string(bySize.begin()->first) + ": " + op + ", amortized",
                         bySize.rbegin()->second / bySize.begin()->second, bySize.rbegin()->first >= 1000000 ? 1.5 : 0,
                         what);
    }
  });
}
