// Eight threads calling every read operation of every interface at once,
// after load, in loops; each must see the answers one thread sees alone. Run
// under ThreadSanitizer (tsan preset) it also proves that the reads share no
// unsynchronised writes.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "HostSupport.h"

namespace {

// This runs during static initialisation, before any test starts. GoogleTest takes ownership of
// the environment, so nothing here may delete it.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new host::LoadBeforeAllTests);

// The bar closes each answer, so neighbours can't run together: 1 then 23 gives "1|23|" and 12
// then 3 gives "12|3|", where bare text would be "123" both times. An empty answer still leaves
// its bar.
void Add(std::string& out, const CString& s) { (out += s.GetStdString()) += '|'; }
// Unsigned, int and bool answers all arrive here by integral conversion, so true is written as
// "1|".
void Add(std::string& out, long long n) { (out += std::to_string(n)) += '|'; }

// One pass over every read operation, with the arguments that reach each of
// their answers: every entry, the names of every entry, and misses.
std::string ReadEverything() {
  _Unit::XLexoUnitAPI& units = host::Units();
  _GeoMag::XLexoGeoMagAPI& north = host::North();
  _Donnees::XLexoDataAPI& data = host::Data();
  _Translate::XTranslateAPI& registry = host::Registry();
  _Unit::XLexoUnitConversionAPI& conversions = host::Conversions();
  _SignalK::XLexoSignalKAPI& signalk = host::SignalK();
  std::string out;

  for (int group = 9999; group <= 10018; ++group) {
    Add(out, units.GetGroupName(group));
    CUIntArray members;
    // A new array for each group, so no member of the previous group can be counted again.
    units.GetUnitsOfGroup(group, members);
    for (int i = 0; i < members.GetSize(); ++i) Add(out, members[i]);
  }
  for (int unit = 0; unit <= 56; ++unit) {
    const CString names[] = {units.GetUnitShortName(unit), units.GetUnitLongName(unit),
                             units.GetUnitInternalName(unit)};
    // Each name goes to all four lookups, not only its own, so a short name also exercises the
    // long and internal lookups, whether they hit or miss.
    for (const CString& name : names) {
      Add(out, name);
      Add(out, units.GetUnitFromShortName(name));
      Add(out, units.GetUnitFromLongName(name));
      Add(out, units.GetUnitFromInternalName(name));
      Add(out, units.GetUnitFromAnyName(name));
    }
    for (int group : units.GetGroupsOfUnit(unit)) Add(out, group);
    Add(out, units.IsUnitInGroup(unit, 10002));
    Add(out, units.IsUnitDisplayedInGroup(unit, 10002));
    Add(out, conversions.GetBaseUnit(unit));
    // A refused conversion leaves its result untouched, so these zeros are what gets written then.
    // Uninitialised values could differ between threads.
    double values[3] = {0, 0, 0};
    Add(out, conversions.ToBase(unit, 12.5, values[0]));
    Add(out, conversions.FromBase(unit, 12.5, values[1]));
    // Unit 7 is the metre, so this succeeds for units of length only: 12.5 of unit 8 gives 12500,
    // while a knot is refused and records 0.
    Add(out, conversions.Convert(unit, 7, 12.5, values[2]));
    for (double value : values) Add(out, std::to_string(value));
  }
  for (int reference = 0; reference <= 3; ++reference) {
    const CString names[] = {north.GetGeoMagShortName(reference), north.GetGeoMagLongName(reference),
                             north.GetGeoMagInternalName(reference)};
    for (const CString& name : names) {
      Add(out, name);
      Add(out, north.GetGeoMagFromShortName(name));
      Add(out, north.GetGeoMagFromLongName(name));
      Add(out, north.GetGeoMagFromInternalName(name));
      Add(out, north.GetGeoMagFromAnyName(name));
    }
  }

  Add(out, data.GetFirstType());
  Add(out, data.GetEndType());
  Add(out, data.GetLastType());
  Add(out, data.GetReverseEndType());
  for (int number = 0; number <= 41; ++number) Add(out, data.GetTypeFromSecondaryNumber(number));
  // The literal -3 is the host kind that the test registers before the first pass. The catalogue
  // kinds are appended below.
  std::vector<int> kinds = {-3, -2, -1, 0, 145, DataTypeEnd};
  // GetNextType moves the loop variable itself. Comparing with != assumes nothing about the order
  // of the kind numbers.
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) kinds.push_back(kind);
  for (int kind = data.GetLastType(); kind != data.GetReverseEndType(); data.GetPreviousType(kind)) Add(out, kind);
  for (int kind : kinds) {
    Add(out, data.GetSecondaryNumberFromType(kind));
    Add(out, data.HasSecondaryNumber(kind));
    Add(out, data.GetGroup(kind));
    const CString internal = data.GetInternalName(kind);
    const CString names[] = {internal, data.GetLongName(kind, false), data.GetLongName(kind, true),
                             data.GetShortName(kind)};
    for (const CString& name : names) {
      Add(out, name);
      Add(out, data.GetTypeFromInternalName(name));
      Add(out, data.GetTypeFromLongName(name));
      Add(out, data.GetTypeFromShortName(name));
      Add(out, data.GetTypeFromAnyName(name));
      Add(out, registry.GetInternalNameFromLongName(name));
      Add(out, registry.GetInternalNameFromShortName(name));
      Add(out, registry.GetInternalNameFromName(name));
    }
    Add(out, registry.GetLongNameFromInternalName(internal, true));
    Add(out, registry.GetShortNameFromInternalName(internal));
    CArray<int, int> values;
    Add(out, data.GetEnumValues(kind, values));
    for (int i = 0; i < values.GetSize(); ++i) {
      const CString labels[] = {data.GetEnumShortName(kind, values[i]), data.GetEnumLongName(kind, values[i])};
      for (const CString& label : labels) {
        Add(out, label);
        Add(out, data.GetEnumValueFromShortName(kind, label));
        Add(out, data.GetEnumValueFromLongName(kind, label));
        Add(out, data.GetEnumValueFromName(kind, label));
      }
    }
    // Asked for every kind, with or without labels, so the miss is read each time.
    Add(out, data.GetEnumShortName(kind, -1));
    Add(out, data.GetEnumValueFromName(kind, "no such label"));
    Add(out, conversions.GetUnitGroupOfType(kind));
    const CString path = signalk.GetPath(kind);
    Add(out, path);
    Add(out, signalk.GetTypeFromPath(path));
    for (int i = 0; i < values.GetSize(); ++i) {
      const CString value = signalk.GetEnumSignalKValue(kind, values[i]);
      Add(out, value);
      Add(out, signalk.GetEnumValueFromSignalKValue(kind, value));
    }
  }
  return out;
}

TEST(Concurrency, EightThreadsReadingSeeWhatOneSees) {
  ASSERT_NE(host::g_library.api, nullptr);
  // Labels for a host kind, so that host entries are read too.
  const int kind = host::Data().RegisterDataType("ConcurrentFlag", 29, "Concurrent flag", "CF");
  // ReadEverything knows the host kind only as -3. With any other number its entries would
  // silently go unread.
  ASSERT_EQ(kind, -3);
  // Registering is a write, so it has to be finished before this reference pass and before any
  // thread starts.
  const std::string expected = ReadEverything();

  constexpr int kThreads = 8;
  constexpr int kRounds = 20;
  // One int per thread: each thread writes its own element only, so the counting needs no lock and
  // adds no race to the test.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is copied because the loop goes on changing it. The rest is captured by reference,
    // which holds because every thread is joined before those locals end.
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        if (ReadEverything() != expected) ++mismatches[static_cast<size_t>(t)];
      }
    });
  }
  // Joining also orders each thread's writes before the reads of mismatches below.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[static_cast<size_t>(t)], 0) << "thread " << t;
}

}  // namespace
