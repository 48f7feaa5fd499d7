// The data-kind interface: the numbering functions, the module's data-kind
// dictionary and its labels.

#include "core/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"
#include "tables/Numbering.h"

namespace _Donnees {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;
namespace tables = lexo::tables;

// Reached through the module on each call, so the interface object stores no pointer to a
// dictionary.
lexo::data::CDataManager& Data() { return lexo::frame::TheModule().m_data; }
lexo::labels::CLabelManager& Labels() { return lexo::frame::TheModule().m_labels; }

// Adapts the host's data-kind calls to three sources: the numbering functions, the data-kind
// dictionary and the labels. The first argument of Guarded is what the host receives if the
// operation throws, so it has to suit the meaning of each result.
class CDataAPI final : public XLexoDataAPI {
 public:
  int GetFirstType() override { return tables::kFirstType; }
  // The same end marker serves both directions, so a forward and a backward walk over the kinds
  // stop on the same value.
  int GetEndType() override { return DataTypeEnd; }
  int GetNextType(int& type) override {
    // Stepping uses the numbering functions alone and does not consult the dictionary.
    return Guarded(DataTypeEnd, [&] { return tables::GetNextType(type); });
  }
  int GetLastType() override { return tables::kLastType; }
  int GetReverseEndType() override { return DataTypeEnd; }
  int GetPreviousType(int& type) override {
    return Guarded(DataTypeEnd, [&] { return tables::GetPreviousType(type); });
  }
  int GetTypeFromSecondaryNumber(int number) override {
    return Guarded(DataTypeEnd, [&] { return tables::GetTypeFromSecondaryNumber(number); });
  }
  int GetSecondaryNumberFromType(const int& type) override {
    // The answer after a failure is 1 here, not the DataTypeEnd of the opposite lookup, because
    // the result is a secondary number and not a kind.
    return Guarded(1, [&] { return tables::GetSecondaryNumberFromType(type); });
  }
  bool HasSecondaryNumber(const int& type) override {
    return Guarded(false, [&] { return tables::HasSecondaryNumber(type); });
  }

  int GetGroup(const int& type) override {
    return Guarded(0, [&] { return Data().GetGroup(type); });
  }
  CString GetInternalName(const int& type) override {
    // The CString is built inside the guarded operation, so running out of memory while making the
    // host's string also ends in an empty answer.
    return GuardedOrEmpty([&] { return CString(Data().GetInternalName(type)); });
  }
  CString GetLongName(const int& type, bool upperCase) override {
    return GuardedOrEmpty([&] { return CString(Data().GetLongName(type, upperCase)); });
  }
  CString GetShortName(const int& type) override {
    return GuardedOrEmpty([&] { return CString(Data().GetShortName(type)); });
  }
  int GetTypeFromInternalName(const CString& name) override {
    // The name is converted inside the operation too, so a failure there reads as a name that was
    // not found.
    return Guarded(DataTypeEnd, [&] { return Data().GetTypeFromInternalName(name.GetStdString()); });
  }
  int GetTypeFromLongName(const CString& name) override {
    return Guarded(DataTypeEnd, [&] { return Data().GetTypeFromLongName(name.GetStdString()); });
  }
  int GetTypeFromShortName(const CString& name) override {
    return Guarded(DataTypeEnd, [&] { return Data().GetTypeFromShortName(name.GetStdString()); });
  }
  int GetTypeFromAnyName(const CString& name) override {
    return Guarded(DataTypeEnd, [&] { return Data().GetTypeFromAnyName(name.GetStdString()); });
  }

  void CheckConsistency() override {
    // Both checks share one guarded operation: if the data check throws, the label check is
    // skipped.
    Guarded([] {
      Data().CheckConsistency();
      Labels().CheckEnumInfos();
    });
  }
  int RegisterDataType(const CString& internalName, const int& group, const CString& longName,
                       const CString& shortName) override {
    // All three names are converted before the dictionary is called, so a failed conversion
    // registers nothing and answers DataTypeEnd.
    return Guarded(DataTypeEnd, [&] {
      return Data().RegisterDataType(internalName.GetStdString(), group, longName.GetStdString(),
                                     shortName.GetStdString());
    });
  }

  bool GetEnumValues(const int& type, CArray<int, int>& values) override {
    // The host's array is handed to the labels directly and nothing here restores it after a
    // failure, so the returned bool decides whether its contents count.
    return Guarded(false, [&] { return Labels().GetEnumValues(type, values); });
  }
  CString GetEnumShortName(const int& type, int value) override {
    return GuardedOrEmpty([&] { return CString(Labels().GetEnumShortName(type, value)); });
  }
  CString GetEnumLongName(const int& type, int value) override {
    return GuardedOrEmpty([&] { return CString(Labels().GetEnumLongName(type, value)); });
  }
  int GetEnumValueFromShortName(const int& type, const CString& name) override {
    // These reverse lookups answer with an enum value and not a kind, hence EnumValueNone in place
    // of DataTypeEnd.
    return Guarded(EnumValueNone, [&] { return Labels().GetEnumValueFromShortName(type, name.GetStdString()); });
  }
  int GetEnumValueFromLongName(const int& type, const CString& name) override {
    return Guarded(EnumValueNone, [&] { return Labels().GetEnumValueFromLongName(type, name.GetStdString()); });
  }
  int GetEnumValueFromName(const int& type, const CString& name) override {
    return Guarded(EnumValueNone, [&] { return Labels().GetEnumValueFromName(type, name.GetStdString()); });
  }
  bool SetEnumInfos(const int& type, const CArray<int, int>& values, const CArray<CString, const CString&>& longNames,
                    const CArray<CString, const CString&>& shortNames) override {
    // The arrays go through unconverted, unlike the single names above, with the long names ahead
    // of the short ones. Swapping the two would still compile, as their types are the same.
    return Guarded(false, [&] { return Labels().SetEnumInfos(type, values, longNames, shortNames); });
  }
};

CDataAPI g_dataAPI;

}  // namespace

// The host gets a pointer to one static object, the same on every call, and must not delete it.
XLexoDataAPI* TheDataAPI() { return &g_dataAPI; }

}  // namespace _Donnees
