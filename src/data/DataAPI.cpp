// The data-kind interface: the numbering functions, the module's data-kind
// dictionary and its labels.

#include "data/Numbering.h"
#include "frame/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _Donnees {
namespace {

using lexo::Guarded;

// The module is fetched at each call rather than stored, so constructing g_dataAPI during static
// initialization does not touch it.
CDataManager& Data() { return _Lexo::TheModule().m_data; }
CEnumInfosManager& Labels() { return _Lexo::TheModule().m_labels; }

// A stateless adapter: numbering calls go to the free functions of the namespace, names and groups
// to Data(), labels to Labels(). Strings are converted here, so the dictionaries take names in
// GetStdString's form and their results go back as CString.
class CDataAPI final : public XLexoDataAPI {
 public:
  int GetFirstType() override { return kFirstType; }
  int GetEndType() override { return kDataTypeEnd; }
  // The namespace must be spelled out: inside the class the plain name finds this member first,
  // and the call would recurse without end. The same holds for the other numbering functions
  // below.
  int GetNextType(int& type) override { return _Donnees::GetNextType(type); }
  int GetLastType() override { return kLastType; }
  // Forward and reverse walks end on the same value, so one comparison serves both directions.
  int GetReverseEndType() override { return kDataTypeEnd; }
  int GetPreviousType(int& type) override { return _Donnees::GetPreviousType(type); }
  int GetTypeFromSecondaryNumber(int number) override { return _Donnees::GetTypeFromSecondaryNumber(number); }
  int GetSecondaryNumberFromType(const int& type) override { return _Donnees::GetSecondaryNumberFromType(type); }
  bool HasSecondaryNumber(const int& type) override { return _Donnees::HasSecondaryNumber(type); }

  int GetGroup(const int& type) override { return Data().GetGroup(type); }
  CString GetInternalName(const int& type) override {
    // The CString is built inside the lambda, so that making the result runs under Guarded along
    // with the lookup.
    return Guarded(CString(), [&] { return CString(Data().GetInternalName(type)); });
  }
  CString GetLongName(const int& type, bool upperCase) override {
    return Guarded(CString(), [&] { return CString(Data().GetLongName(type, upperCase)); });
  }
  CString GetShortName(const int& type) override {
    return Guarded(CString(), [&] { return CString(Data().GetShortName(type)); });
  }
  // The reverse lookups yield a plain int and call the dictionary directly, outside Guarded.
  int GetTypeFromInternalName(const CString& name) override {
    return Data().GetTypeFromInternalName(name.GetStdString());
  }
  int GetTypeFromLongName(const CString& name) override { return Data().GetTypeFromLongName(name.GetStdString()); }
  int GetTypeFromShortName(const CString& name) override { return Data().GetTypeFromShortName(name.GetStdString()); }
  int GetTypeFromAnyName(const CString& name) override { return Data().GetTypeFromAnyName(name.GetStdString()); }

  void CheckConsistency() override {
    // The names are checked before the labels; an exception from the first check skips the second.
    // The true and false only give Guarded a result type, and the value is dropped.
    Guarded(false, [] {
      Data().CheckConsistency();
      Labels().CheckEnumInfos();
      return true;
    });
  }
  int RegisterDataType(const CString& internalName, const int& group, const CString& longName,
                       const CString& shortName) override {
    // The value handed to Guarded is the one that ends a walk over the kinds, not zero or a
    // negative number chosen here. The string conversions sit in the lambda so that they are
    // guarded too.
    return Guarded(kDataTypeEnd, [&] {
      return Data().RegisterDataType(internalName.GetStdString(), group, longName.GetStdString(),
                                     shortName.GetStdString());
    });
  }

  // No copy is made: whatever the label dictionary writes lands directly in the caller's array.
  bool GetEnumValues(const int& type, CArray<int, int>& values) override {
    return Guarded(false, [&] { return Labels().GetEnumValues(type, values); });
  }
  CString GetEnumShortName(const int& type, int value) override {
    return Guarded(CString(), [&] { return CString(Labels().GetEnumShortName(type, value)); });
  }
  CString GetEnumLongName(const int& type, int value) override {
    return Guarded(CString(), [&] { return CString(Labels().GetEnumLongName(type, value)); });
  }
  int GetEnumValueFromShortName(const int& type, const CString& name) override {
    return Labels().GetEnumValueFromShortName(type, name.GetStdString());
  }
  int GetEnumValueFromLongName(const int& type, const CString& name) override {
    return Labels().GetEnumValueFromLongName(type, name.GetStdString());
  }
  int GetEnumValueFromName(const int& type, const CString& name) override {
    return Labels().GetEnumValueFromName(type, name.GetStdString());
  }
  // The arrays are passed on as they are, without the conversion to standard strings that
  // RegisterDataType does.
  bool SetEnumInfos(const int& type, const CArray<int, int>& values, const CArray<CString, const CString&>& longNames,
                    const CArray<CString, const CString&>& shortNames) override {
    return Guarded(false, [&] { return Labels().SetEnumInfos(type, values, longNames, shortNames); });
  }
};

CDataAPI g_dataAPI;

}  // namespace

// Gives the same static object at each call; the caller does not own it and must not delete it.
XLexoDataAPI* TheDataAPI() { return &g_dataAPI; }

}  // namespace _Donnees
