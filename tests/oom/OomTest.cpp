// Allocation failure, the N-th allocation at a time: an operator new that
// fails the N-th allocation it is asked for, looped over N for the module's
// construction (texts from memory and from the test pack beside this
// program) and for every registration and setter, until an operation
// completes without meeting the failure. A failed construction still gives a
// module that answers every call, with every entry it could build (names it
// could not read empty, as with a missing pack); a failed registration
// changes nothing, and the same registration made again succeeds.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/StringSource.h"
#include "frame/Module.h"
#include "tables/Catalogue.h"
#include "tables/PackSchema.h"

namespace {

// 0: no failure planned; else the allocations left until the one that fails.
long g_countdown = 0;
bool g_failed = false;  // whether the planned failure happened

void* Allocate(std::size_t size) {
  if (g_countdown > 0 && --g_countdown == 0) {
    g_failed = true;
    throw std::bad_alloc();
  }
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (g_countdown > 0 && --g_countdown == 0) {
    g_failed = true;
    throw std::bad_alloc();
  }
  const std::size_t align = static_cast<std::size_t>(alignment);
  void* p = std::aligned_alloc(align, (size + align - 1) / align * align);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// Runs operation with the n-th allocation failing; whether it failed there.
// The operation lets the failure out or not: either way it counts.
bool FailingAt(long n, const std::function<void()>& operation) {
  g_failed = false;
  g_countdown = n;
  try {
    operation();
  } catch (const std::bad_alloc&) {
  }
  g_countdown = 0;
  return g_failed;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using lexo::frame::CLexoModule;
using lexo::tables::kDataTypeEnd;

// A module in storage of its own, built while allocations may fail (the
// storage itself is not allocated then).
class ModuleSlot {
 public:
  void Build(const std::function<std::unique_ptr<lexo::PackEnv>()>& env) {
    m_module.reset();
    if (env) {
      std::unique_ptr<lexo::PackEnv> made = env();
      m_module.emplace(std::move(made));
    } else {
      m_module.emplace();
    }
  }
  void Reset() { m_module.reset(); }
  CLexoModule& operator*() { return *m_module; }
  CLexoModule* operator->() { return &*m_module; }
  bool Built() const { return m_module.has_value(); }

 private:
  std::optional<CLexoModule> m_module;
};

std::unique_ptr<lexo::PackEnv> MemoryTexts() {
  return std::make_unique<lexo::MemoryPackEnv>(
      std::map<unsigned, std::string>{{20003, "Speed over ground, a name long enough for the heap"},
                                      {10003, "SOG"},
                                      {21011, "m"},
                                      {22011, "Metres, a name long enough for the heap"},
                                      {38003, "Depth"},
                                      {39011, "True north"},
                                      {39001, "T"},
                                      {6, "Valeur"},
                                      {7, "Yes"}});
}

// A name as the module built without a failure gives it, or "" where a
// failure left it unread.
void ExpectNameOrEmpty(const std::string& name, const std::string& full, const std::string& what) {
  if (!name.empty()) {
    EXPECT_EQ(name, full) << what;
  }
}

// Every answer of built against the same module built without a failure.
void ExpectSoundLoad(CLexoModule& built, CLexoModule& full) {
  for (const lexo::tables::CatalogueRow* row = lexo::tables::CatalogueBegin(); row != lexo::tables::CatalogueEnd();
       ++row) {
    const int kind = row->kind;
    ASSERT_EQ(built.m_data.GetInternalName(kind), row->internalName) << kind;
    ASSERT_EQ(built.m_data.GetGroup(kind), row->group) << kind;
    ASSERT_EQ(built.m_data.GetTypeFromInternalName(row->internalName), kind);
    ExpectNameOrEmpty(built.m_data.GetLongName(kind, false), full.m_data.GetLongName(kind, false), "long name");
    ExpectNameOrEmpty(built.m_data.GetShortName(kind), full.m_data.GetShortName(kind), "short name");
    const lexo::labels::CEnumExtraInfos* labels = built.m_labels.Find(kind);
    const lexo::labels::CEnumExtraInfos* fullLabels = full.m_labels.Find(kind);
    if (labels == nullptr) continue;  // a kind whose list found no memory
    ASSERT_NE(fullLabels, nullptr) << kind;
    CArray<int, int> values;
    labels->GetValues(values);
    for (int i = 0; i < values.GetSize(); ++i) {
      ExpectNameOrEmpty(labels->LongNameOf(values[i]), fullLabels->LongNameOf(values[i]), "label");
      ExpectNameOrEmpty(labels->ShortNameOf(values[i]), fullLabels->ShortNameOf(values[i]), "label");
    }
  }
  EXPECT_EQ(built.m_data.GetCount(), full.m_data.GetCount());
  EXPECT_EQ(built.m_data.GetInternalName(-2), full.m_data.GetInternalName(-2));
  for (int unit = 0; unit <= 56; ++unit) {
    const std::string internal = full.m_units.GetUnitInternalName(unit);
    ASSERT_EQ(built.m_units.GetUnitInternalName(unit), internal) << unit;
    ExpectNameOrEmpty(built.m_units.GetUnitLongName(unit), full.m_units.GetUnitLongName(unit), "unit");
    if (!internal.empty()) {
      EXPECT_EQ(built.m_units.GetUnitFromInternalName(internal), unit);
    }
  }
  for (int group = 10000; group <= 10017; ++group) {
    ASSERT_EQ(built.m_units.GetGroupUnitCount(group), full.m_units.GetGroupUnitCount(group)) << group;
    ExpectNameOrEmpty(built.m_units.GetGroupName(group), full.m_units.GetGroupName(group), "group");
  }
  for (int reference = 1; reference <= 2; ++reference) {
    ASSERT_EQ(built.m_north.GetGeoMagInternalName(reference), full.m_north.GetGeoMagInternalName(reference));
    ExpectNameOrEmpty(built.m_north.GetGeoMagLongName(reference), full.m_north.GetGeoMagLongName(reference), "north");
  }
  // Later calls answer, registrations included.
  EXPECT_EQ(built.m_data.RegisterDataType("AfterFailure", 29, "After failure", "AF"), -3);
  EXPECT_EQ(built.m_data.GetTypeFromLongName("AFTER FAILURE"), -3);
  EXPECT_NE(built.m_labels.Find(-3), nullptr);
}

void LoopOverConstruction(const std::function<std::unique_ptr<lexo::PackEnv>()>& env) {
  ModuleSlot full;
  full.Build(env);
  ModuleSlot built;
  long n = 1;
  for (; n < 1000000; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    built.Reset();
    const bool failed = FailingAt(n, [&] { built.Build(env); });
    if (!built.Built()) {
      // Only making the environment, before the module, may fail this way.
      ASSERT_TRUE(failed);
      continue;
    }
    ExpectSoundLoad(*built, *full);
    if (::testing::Test::HasFatalFailure() || !failed) break;
  }
  EXPECT_GT(n, 100);  // the construction allocates, and every allocation failed once
  std::printf("%ld allocations, each failed once\n", n - 1);
}

TEST(AllocationFailure, ModuleFromMemoryLoadsWhatItCan) { LoopOverConstruction(MemoryTexts); }

TEST(AllocationFailure, ModuleFromThePackLoadsWhatItCan) {
  LoopOverConstruction([] { return std::make_unique<lexo::FilePackEnv>(); });
}

TEST(AllocationFailure, DefaultModuleLoadsWhatItCan) {
  // The pack session itself made while allocations fail.
  LoopOverConstruction(nullptr);
}

// What a registration may change, read without allocating much.
struct Counts {
  size_t kinds, translations, labels;
  bool operator==(const Counts& other) const {
    return kinds == other.kinds && translations == other.translations && labels == other.labels;
  }
};

Counts CountsOf(CLexoModule& module) {
  return Counts{module.m_data.GetCount(), module.m_translate.GetCount(), module.m_labels.GetCount()};
}

// One registration: its setup (never failing), the registration itself, its
// answer, and what shows it was made.
struct Registration {
  const char* name;
  std::function<void(CLexoModule&)> setup;
  std::function<long(CLexoModule&)> run;
  long answer;
  std::function<bool(CLexoModule&)> made;
};

const std::string kLong = "Nom long assez long pour le tas: \xc3\xa9\xc3\xa8\xc3\xa0 0123456789";
const std::string kShort = "Court \xc3\xa9\xc3\xa8 0123456789 abcdefghijklmnopq";

std::vector<Registration> Registrations() {
  return {
      {"RegisterDataType", nullptr,
       [](CLexoModule& m) {
         return m.m_data.RegisterDataType("Enregistr\xc3\xa9 un peu long 0123456789", 3, kLong, kShort);
       },
       -3, [](CLexoModule& m) { return m.m_data.GetTypeFromShortName(kShort) == -3; }},
      {"RegisterDataType of group 29", nullptr,
       [](CLexoModule& m) {
         return m.m_data.RegisterDataType("Deux \xc3\xa9tats un peu long 0123456789", 29, kLong, kShort);
       },
       -3, [](CLexoModule& m) { return m.m_labels.Find(-3) != nullptr && m.m_data.GetTypeFromLongName(kLong) == -3; }},
      {"RegisterDataType of a key the registry holds in another case",
       [](CLexoModule& m) { m.m_translate.AddTranslation("vitfond", kLong, kShort); },
       [](CLexoModule& m) { return m.m_data.RegisterDataType("VITFOND", 7, kShort + " other", kLong + " other"); }, -3,
       [](CLexoModule& m) { return m.m_data.GetTypeFromInternalName("VITFOND") == -3; }},
      {"AddTranslation", nullptr,
       [](CLexoModule& m) {
         return static_cast<long>(m.m_translate.AddTranslation("Traduit un peu long 0123456789", kLong, kShort));
       },
       1,
       [](CLexoModule& m) {
         return m.m_translate.GetInternalNameFromLongName(kLong) == "Traduit un peu long 0123456789";
       }},
      {"AddTranslation of a catalogue key in another case", nullptr,
       [](CLexoModule& m) { return static_cast<long>(m.m_translate.AddTranslation("VITFOND", kLong, kShort)); }, 1,
       [](CLexoModule& m) { return m.m_data.GetTypeFromLongName(kLong) == 3; }},
      {"SetEnumInfos",
       [](CLexoModule& m) { m.m_data.RegisterDataType("Cod\xc3\xa9 un peu long 0123456789", 25, "Coded", "C"); },
       [](CLexoModule& m) {
         CArray<int, int> values;
         CArray<CString, const CString&> longNames, shortNames;
         for (int code = 0; code < 5; ++code) {
           values.Add(code);
           longNames.Add(CString((kLong + std::to_string(code)).c_str()));
           shortNames.Add(CString((kShort + std::to_string(code)).c_str()));
         }
         return static_cast<long>(m.m_labels.SetEnumInfos(-3, values, longNames, shortNames));
       },
       1, [](CLexoModule& m) { return m.m_labels.GetEnumValueFromLongName(-3, kLong + "4") == 4; }},
      {"CheckConsistency", nullptr,
       [](CLexoModule& m) {
         m.m_data.CheckConsistency();
         return static_cast<long>(m.m_labels.CheckEnumInfos());
       },
       1, [](CLexoModule& m) { return m.m_data.GetInternalName(-1) == "BrizelDataTestor3000++"; }},
  };
}

TEST(AllocationFailure, RegistrationsAreAllOrNothingAndCanBeMadeAgain) {
  // After earlier translations too, so that the registry and its indexes
  // grow during the registration.
  for (const Registration& registration : Registrations()) {
    for (int prior : {0, 60, 250}) {
      SCOPED_TRACE(registration.name + std::string(" after ") + std::to_string(prior) + " translations");
      long n = 1;
      for (; n < 100000; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        ModuleSlot module;
        module.Build(MemoryTexts);
        for (int i = 0; i < prior; ++i) {
          module->m_translate.AddTranslation("Earlier " + std::to_string(i), "Earlier long " + std::to_string(i),
                                             "E" + std::to_string(i));
        }
        if (registration.setup) registration.setup(*module);
        const Counts before = CountsOf(*module);
        const bool madeBefore = registration.made(*module);
        long answer = 0;
        bool answered = false;
        const bool failed = FailingAt(n, [&] {
          answer = registration.run(*module);
          answered = true;
        });
        if (answered) {
          // Completed, the failure met or not (a failure it recovered from).
          ASSERT_EQ(answer, registration.answer);
          ASSERT_TRUE(registration.made(*module));
          if (!failed) break;
          continue;
        }
        ASSERT_TRUE(CountsOf(*module) == before) << "a failed registration changed the tables";
        ASSERT_EQ(registration.made(*module), madeBefore);
        ASSERT_EQ(registration.run(*module), registration.answer) << "made again";
        ASSERT_TRUE(registration.made(*module));
      }
      EXPECT_GT(n, 1);
      std::printf("%s after %d translations: %ld allocations, each failed once\n", registration.name, prior, n - 1);
    }
  }
}

}  // namespace
