// Loads and unloads the built library repeatedly, as a host that unloads it
// would: every load starts from fresh tables, gives the same answers and the
// same error reports, and every unload tears the library down completely (run
// under LeakSanitizer or Valgrind, nothing may leak). Built next to the test
// pack and in a folder without one; LEXO_LOAD_CYCLES sets the number of
// cycles (1000 by default).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HostLoader.h"
#include "lexo/Lexo.h"

namespace {

int Cycles() {
  const char* text = std::getenv("LEXO_LOAD_CYCLES");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 1000;
}

// The names of every entry, read through every interface.
std::string Answers(_Lexo::XLexoAPI& api) {
  std::string out;
  auto add = [&out](const CString& s) { (out += s.GetStdString()) += '|'; };
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  for (int kind = data.GetFirstType(); kind != data.GetEndType(); data.GetNextType(kind)) {
    add(data.GetInternalName(kind));
    add(data.GetLongName(kind, false));
    add(data.GetShortName(kind));
    CArray<int, int> values;
    data.GetEnumValues(kind, values);
    for (int i = 0; i < values.GetSize(); ++i) {
      add(data.GetEnumShortName(kind, values[i]));
      add(data.GetEnumLongName(kind, values[i]));
    }
  }
  for (int unit = 1; unit <= 55; ++unit) {
    add(api.GetUnitAPI()->GetUnitLongName(unit));
    add(api.GetUnitAPI()->GetUnitShortName(unit));
  }
  for (int group = 10001; group <= 10017; ++group) add(api.GetUnitAPI()->GetGroupName(group));
  for (int reference = 1; reference <= 2; ++reference) add(api.GetGeoMagAPI()->GetGeoMagLongName(reference));
  return out;
}

TEST(LoadCycle, EveryLoadStartsFreshAndUnloadsCompletely) {
  const int cycles = Cycles();
  std::string firstAnswers;
  std::string firstReport;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    SCOPED_TRACE(cycle);
    host::Library library = nullptr;
    const std::string report = host::CaptureReports([&] { library = host::Load(LEXO_LIBRARY_PATH); });
    ASSERT_NE(library, nullptr) << host::LastError();
    LexoGetAPIFunction get = host::GetAPIFunction(library);
    ASSERT_NE(get, nullptr);
    _Lexo::XLexoAPI* api = get();
    _Donnees::XLexoDataAPI* data = api->GetDataAPI();
    EXPECT_EQ(data->GetInternalName(3), "VitFond");
    const std::string answers = Answers(*api);
    if (cycle == 0) {
      firstAnswers = answers;
      firstReport = report;
      EXPECT_EQ(host::CountReports(report), LEXO_TEST_WITH_PACK ? 0 : host::kOpeningsPerLoad);
    } else {
      ASSERT_EQ(answers, firstAnswers);
      ASSERT_EQ(report, firstReport);
    }
    ASSERT_EQ(data->RegisterDataType("Cycle", 25, "Cycle kind", "CK"), -3);  // no state survives
    api->GetTranslateAPI()->AddTranslation("CycleWord", "Cycle word", "CW");
    ASSERT_TRUE(host::Unload(library));
    ASSERT_FALSE(host::IsLoaded(LEXO_LIBRARY_PATH)) << "still loaded";
  }
}

}  // namespace
