// The C interface: each function calls one operation of the C++ interface
// through GetLexoAPI and carries its answer across in plain C types. Texts
// cross as UTF-8; on Windows they are converted from and to the ANSI code page
// that the C++ interface speaks there. No exception leaves a function.

#include "lexo/c.h"

#include <climits>
#include <cstring>
#include <list>
#include <string>
#include <utility>

#include "lexo/Lexo.h"
#include "lexo/Version.h"
#include "text/Utf8.h"
#if defined(_WIN32)
#include "text/CodePage.h"
#endif

namespace {

// These accessors ask GetLexoAPI again on each call and keep no pointer of their own. They are
// used inside the operations handed to the helpers below, so an exception raised while reaching an
// interface is caught along with the rest.
_Lexo::XLexoAPI& Api() { return *GetLexoAPI(); }
_Donnees::XLexoDataAPI& Data() { return *Api().GetDataAPI(); }
_Unit::XLexoUnitAPI& Units() { return *Api().GetUnitAPI(); }
_Unit::XLexoUnitConversionAPI& Conversions() { return *Api().GetUnitConversionAPI(); }
_GeoMag::XLexoGeoMagAPI& North() { return *Api().GetGeoMagAPI(); }
_Translate::XTranslateAPI& Registry() { return *Api().GetTranslateAPI(); }
_SignalK::XLexoSignalKAPI& SignalK() { return *Api().GetSignalKAPI(); }
_Lexo::XLexoPackAPI& Pack() { return *Api().GetPackAPI(); }

// R is deduced from the fallback, and the operation's result is converted to it. That is why
// callers returning a count pass size_t{0}: a plain 0 would make R an int and narrow the length.
// Since the function is noexcept, an exception that got past the catch would end the process.
template <class R, class F>
R Guarded(R fallback, F&& operation) noexcept {
  try {
    // Everything that can throw, including building the In texts, belongs inside the operation,
    // because only this call is covered by the try.
    return std::forward<F>(operation)();
  } catch (...) {
    return fallback;
  }
}

#if defined(_WIN32)
using lexo::text::CodePage;
#endif

// A text from the host in the form the C++ interface takes; spelled is false
// when the text names nothing there (not UTF-8, or on Windows not in the ANSI
// code page, which is checked by converting back: best-fit replacements and
// default characters do not survive that).
struct In {
  // A null pointer reads as an empty text. The value is filled even when spelled ends up false, so
  // callers test spelled before they pass the value on.
  explicit In(const char* utf8) {
    std::string text = utf8 != nullptr ? utf8 : "";
    // Validity is settled first, since the recoding below starts from UTF-8 and may only clear the
    // flag for a text that passed.
    spelled = lexo::text::utf8::IsValid(text);
#if defined(_WIN32)
    // An empty text needs no recoding, and neither does any text when the ANSI code page is itself
    // UTF-8; in both cases the bytes go through unchanged.
    if (spelled && !text.empty() && !lexo::text::AnsiIsUtf8()) {
      text = lexo::text::Recode(text, CodePage::kUtf8, CodePage::kAnsi, &spelled);
    }
#endif
    value = CString(std::move(text));
  }
  CString value;
  bool spelled = true;
};

// A text of the C++ interface in UTF-8.
std::string Utf8(const CString& text) {
#if defined(_WIN32)
  // Recode gets no flag here, unlike in In: this direction reports no failure and returns whatever
  // text the conversion gives.
  if (!lexo::text::AnsiIsUtf8()) return lexo::text::Recode(text.GetStdString(), CodePage::kAnsi, CodePage::kUtf8);
#endif
  return text.GetStdString();
}

// Writes text as snprintf does, cut at a character boundary; a byte that is
// not part of valid UTF-8 counts as one character. Returns the whole length.
size_t Write(const std::string& text, char* buffer, size_t size) {
  // A null buffer or a size of 0 writes nothing, not even the terminator, and still yields the
  // length, so a host can ask for the length first and allocate that plus one byte.
  if (buffer != nullptr && size > 0) {
    // One byte is held back for the terminator; the size check above keeps this subtraction from
    // wrapping. For "Nœud", 5 bytes long because œ takes two, a size of 3 leaves room for 2 bytes,
    // which would split the œ, so only "N" is kept and 5 is returned. A result equal to or above
    // size therefore means the text was cut.
    const size_t kept = lexo::text::utf8::PrefixOfBytes(text, size - 1);
    std::memcpy(buffer, text.data(), kept);
    buffer[kept] = '\0';
  }
  return text.size();
}

// Runs a text operation; an operation that cannot complete writes "".
template <class F>
size_t TextOut(char* buffer, size_t size, F&& operation) noexcept {
  // The operation yields its whole text before Write touches the buffer, so a failure inside it
  // cannot leave half a text behind. The host then reads an empty string and a length of 0, the
  // same as for a text that is really empty.
  try {
    return Write(operation(), buffer, size);
  } catch (...) {
    return Write(std::string(), buffer, size);
  }
}

// Differs from TextOut in that the operation yields a CString in the encoding of the C++
// interface, which is brought to UTF-8 here. Operations whose text is UTF-8 already go through
// TextOut instead.
template <class F>
size_t CStringOut(char* buffer, size_t size, F&& operation) noexcept {
  try {
#if defined(_WIN32)
    return Write(Utf8(operation()), buffer, size);
#else
    // The named local keeps the text alive until Write has copied from it.
    const CString text = operation();  // UTF-8 already: no copy
    return Write(text.GetStdString(), buffer, size);
#endif
  } catch (...) {
    return Write(std::string(), buffer, size);
  }
}

// Copies at most capacity items of a list; returns its length.
template <class Item, class List>
size_t ListOut(const List& list, Item* items, size_t capacity) {
  // Counting goes on after the array is full: a list of 5 with a capacity of 2 fills items[0] and
  // items[1] and returns 5, which tells the host how much room it needs. With null items the list
  // is only counted.
  size_t count = 0;
  for (const auto& item : list) {
    if (items != nullptr && count < capacity) items[count] = static_cast<Item>(item);
    ++count;
  }
  return count;
}

// A walk step: the slot on *type, or the end of the walk with no type.
template <class F>
int Step(int* type, F&& step) noexcept {
  // The slot receives the host's variable by reference and can advance it in place. A step that
  // throws also answers DataTypeEnd, so a loop waiting for that value stops instead of running on.
  if (type == nullptr) return DataTypeEnd;
  return Guarded(DataTypeEnd, [&] { return step(*type); });
}

// A conversion: the slot's answer; *result written only on success.
template <class F>
int Converted(double* result, F&& convert) noexcept {
  // The slot writes into a local, so a refused or throwing conversion leaves the host's variable
  // as it was. With a null result the host merely learns whether the conversion works.
  return Guarded(0, [&] {
    double value = 0.0;
    const bool done = convert(value);
    if (done && result != nullptr) *result = value;
    return done ? 1 : 0;
  });
}

// A lookup by name: the slot's answer, or notFound for a name that names
// nothing there.
template <class F>
int Lookup(const char* name, int notFound, F&& lookup) noexcept {
  // A name that is not spelled never reaches the slot. A null name does, as an empty text, and
  // gets whatever the slot answers for that.
  return Guarded(notFound, [&] {
    const In in(name);
    return in.spelled ? lookup(in.value) : notFound;
  });
}

// Not found for a label lookup: 0 when the kind has no labels.
int EnumNotFound(int type) {
  // The list is filled only because the call demands it; the returned flag alone decides. It lets
  // a host tell a kind without labels from a label that is missing.
  CArray<int, int> values;
  return Data().GetEnumValues(type, values) ? EnumValueNone : 0;
}

// The three label lookups differ only in the slot, passed as a member pointer whose signature must
// match the interface exactly. An exception gives EnumValueNone, even for a kind without labels.
int EnumLookup(int type, const char* name, int (_Donnees::XLexoDataAPI::*lookup)(const int&, const CString&)) noexcept {
  return Guarded(EnumValueNone, [&] {
    const In in(name);
    // The parentheses around Data().*lookup are required, because a call binds tighter than the
    // member pointer operator.
    return in.spelled ? (Data().*lookup)(type, in.value) : EnumNotFound(type);
  });
}

}  // namespace

extern "C" {

// Hands out a constant directly, with no buffer and no call into the C++ interface, so it needs no
// guard.
const char* lexo_version(void) { return LEXO_VERSION; }

// The pack. Its path is UTF-8 already on every system.

int lexo_pack_loaded(void) {
  return Guarded(0, [] { return Pack().IsPackLoaded() ? 1 : 0; });
}
size_t lexo_pack_path(char* buffer, size_t size) {
  // TextOut is deliberate: CStringOut would treat these UTF-8 bytes as ANSI text on Windows and
  // garble any path with accented letters.
  return TextOut(buffer, size, [] { return Pack().GetPackPath().GetStdString(); });
}
size_t lexo_pack_language(char* buffer, size_t size) {
  return TextOut(buffer, size, [] { return Pack().GetPackLanguage().GetStdString(); });
}

// Data kinds.

int lexo_data_first(void) {
  // Start of the forward walk, which lexo_data_next then moves on. If the first kind cannot be
  // obtained the answer is DataTypeEnd, so no kind is offered.
  return Guarded(DataTypeEnd, [] { return Data().GetFirstType(); });
}
int lexo_data_end(void) {
  return Guarded(DataTypeEnd, [] { return Data().GetEndType(); });
}
int lexo_data_next(int* type) {
  // The lambda must take int& for the slot to advance the host's variable; a plain int would leave
  // the walk on the same kind.
  return Step(type, [](int& t) { return Data().GetNextType(t); });
}
int lexo_data_last(void) {
  return Guarded(DataTypeEnd, [] { return Data().GetLastType(); });
}
int lexo_data_reverse_end(void) {
  return Guarded(DataTypeEnd, [] { return Data().GetReverseEndType(); });
}
int lexo_data_previous(int* type) {
  return Step(type, [](int& t) { return Data().GetPreviousType(t); });
}
int lexo_data_from_secondary_number(int number) {
  return Guarded(DataTypeEnd, [&] { return Data().GetTypeFromSecondaryNumber(number); });
}
int lexo_data_secondary_number(int type) {
  // An operation that throws answers 1 here, not the 0 used by the neighbouring functions.
  return Guarded(1, [&] { return Data().GetSecondaryNumberFromType(type); });
}
int lexo_data_has_secondary_number(int type) {
  return Guarded(0, [&] { return Data().HasSecondaryNumber(type) ? 1 : 0; });
}
int lexo_data_group(int type) {
  return Guarded(0, [&] { return Data().GetGroup(type); });
}
size_t lexo_data_internal_name(int type, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Data().GetInternalName(type); });
}
size_t lexo_data_long_name(int type, int upper_case, char* buffer, size_t size) {
  // Any nonzero upper_case counts as true, following the C convention.
  return CStringOut(buffer, size, [&] { return Data().GetLongName(type, upper_case != 0); });
}
size_t lexo_data_short_name(int type, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Data().GetShortName(type); });
}
int lexo_data_from_internal_name(const char* name) {
  return Lookup(name, DataTypeEnd, [](const CString& n) { return Data().GetTypeFromInternalName(n); });
}
int lexo_data_from_long_name(const char* name) {
  return Lookup(name, DataTypeEnd, [](const CString& n) { return Data().GetTypeFromLongName(n); });
}
int lexo_data_from_short_name(const char* name) {
  return Lookup(name, DataTypeEnd, [](const CString& n) { return Data().GetTypeFromShortName(n); });
}
int lexo_data_from_any_name(const char* name) {
  return Lookup(name, DataTypeEnd, [](const CString& n) { return Data().GetTypeFromAnyName(n); });
}
void lexo_data_check_consistency(void) {
  // Guarded needs a value to return, hence the 0 that is dropped. An exception is swallowed, and
  // the host gets no sign of it.
  Guarded(0, [] {
    Data().CheckConsistency();
    return 0;
  });
}
int lexo_data_register(const char* internal_name, int group, const char* long_name, const char* short_name) {
  return Guarded(DataTypeEnd, [&] {
    const In internal(internal_name), longName(long_name), shortName(short_name);
    // One name that is not spelled refuses the whole registration before the C++ interface is
    // asked, so no kind is registered with part of its names. Null names count as empty and are
    // passed on.
    if (!internal.spelled || !longName.spelled || !shortName.spelled) return DataTypeEnd;
    return Data().RegisterDataType(internal.value, group, longName.value, shortName.value);
  });
}
int lexo_data_unit_group(int type) {
  return Guarded(NoUnitGroup, [&] { return Conversions().GetUnitGroupOfType(type); });
}

// Labels.

size_t lexo_enum_values(int type, int* values, size_t capacity) {
  return Guarded(size_t{0}, [&] {
    CArray<int, int> list;
    Data().GetEnumValues(type, list);
    // Copying stops at the capacity or at once for null values, while the size returned below is
    // that of the whole list: 4 labels with a capacity of 2 write two values and return 4.
    for (int i = 0; i < list.GetSize() && values != nullptr && static_cast<size_t>(i) < capacity; ++i) {
      values[i] = list[i];
    }
    return static_cast<size_t>(list.GetSize());
  });
}
size_t lexo_enum_short_name(int type, int value, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Data().GetEnumShortName(type, value); });
}
size_t lexo_enum_long_name(int type, int value, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Data().GetEnumLongName(type, value); });
}
int lexo_enum_from_short_name(int type, const char* name) {
  return EnumLookup(type, name, &_Donnees::XLexoDataAPI::GetEnumValueFromShortName);
}
int lexo_enum_from_long_name(int type, const char* name) {
  return EnumLookup(type, name, &_Donnees::XLexoDataAPI::GetEnumValueFromLongName);
}
int lexo_enum_from_name(int type, const char* name) {
  return EnumLookup(type, name, &_Donnees::XLexoDataAPI::GetEnumValueFromName);
}
int lexo_enum_set(int type, size_t count, const int* values, const char* const* long_names,
                  const char* const* short_names) {
  return Guarded(0, [&] {
    // CArray counts in int, so a larger count could not be held. A count of 0 passes both checks,
    // even with null arrays, and hands three empty arrays to SetEnumInfos.
    if (count > static_cast<size_t>(INT_MAX)) return 0;
    if (count > 0 && (values == nullptr || long_names == nullptr || short_names == nullptr)) return 0;
    CArray<int, int> codes;
    CArray<CString, const CString&> longs;
    CArray<CString, const CString&> shorts;
    for (size_t i = 0; i < count; ++i) {
      // All labels are converted before SetEnumInfos is called, so a bad one at any position
      // returns 0 without having changed the labels in place. A null entry inside an array reads
      // as an empty label.
      const In longName(long_names[i]), shortName(short_names[i]);
      if (!longName.spelled || !shortName.spelled) return 0;
      // The three arrays grow together, so that one index means the same label in each.
      codes.Add(values[i]);
      longs.Add(longName.value);
      shorts.Add(shortName.value);
    }
    return Data().SetEnumInfos(type, codes, longs, shorts) ? 1 : 0;
  });
}

// Units.

size_t lexo_unit_group_name(int group, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Units().GetGroupName(group); });
}
size_t lexo_unit_short_name(int unit, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Units().GetUnitShortName(unit); });
}
size_t lexo_unit_long_name(int unit, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Units().GetUnitLongName(unit); });
}
size_t lexo_unit_internal_name(int unit, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Units().GetUnitInternalName(unit); });
}
int lexo_unit_from_short_name(const char* name) {
  // Unit lookups answer -1 for a name that is not spelled or a slot that throws, where data kinds
  // use DataTypeEnd.
  return Lookup(name, -1, [](const CString& n) { return Units().GetUnitFromShortName(n); });
}
int lexo_unit_from_long_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return Units().GetUnitFromLongName(n); });
}
int lexo_unit_from_internal_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return Units().GetUnitFromInternalName(n); });
}
int lexo_unit_from_any_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return Units().GetUnitFromAnyName(n); });
}
size_t lexo_units_of_group(int group, unsigned* units, size_t capacity) {
  return Guarded(size_t{0}, [&] {
    CUIntArray members;
    Units().GetUnitsOfGroup(group, members);
    size_t count = 0;
    for (int i = 0; i < members.GetSize(); ++i, ++count) {
      // The count also advances for units that do not fit, so the result is the size of the group
      // and not the number written.
      if (units != nullptr && count < capacity) units[count] = members[i];
    }
    return count;
  });
}
size_t lexo_groups_of_unit(int unit, int* groups, size_t capacity) {
  // The list is obtained inside the guard and, if it is a temporary, lives until ListOut has
  // finished copying.
  return Guarded(size_t{0}, [&] { return ListOut(Units().GetGroupsOfUnit(unit), groups, capacity); });
}
int lexo_unit_in_group(int unit, int group) {
  return Guarded(0, [&] { return Units().IsUnitInGroup(unit, group) ? 1 : 0; });
}
int lexo_unit_displayed_in_group(int unit, int group) {
  return Guarded(0, [&] { return Units().IsUnitDisplayedInGroup(unit, group) ? 1 : 0; });
}

// Conversions.

size_t lexo_unit_base_unit(int unit, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return Conversions().GetBaseUnit(unit); });
}
int lexo_unit_to_base(int unit, double value, double* result) {
  return Converted(result, [&](double& out) { return Conversions().ToBase(unit, value, out); });
}
int lexo_unit_from_base(int unit, double value, double* result) {
  return Converted(result, [&](double& out) { return Conversions().FromBase(unit, value, out); });
}
int lexo_unit_convert(int from, int to, double value, double* result) {
  // Both units are plain int and the compiler cannot notice a swap, so the order from, to has to
  // be kept here and in the slot.
  return Converted(result, [&](double& out) { return Conversions().Convert(from, to, value, out); });
}

// North references.

size_t lexo_north_short_name(int reference, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return North().GetGeoMagShortName(reference); });
}
size_t lexo_north_long_name(int reference, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return North().GetGeoMagLongName(reference); });
}
size_t lexo_north_internal_name(int reference, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return North().GetGeoMagInternalName(reference); });
}
int lexo_north_from_short_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return North().GetGeoMagFromShortName(n); });
}
int lexo_north_from_long_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return North().GetGeoMagFromLongName(n); });
}
int lexo_north_from_internal_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return North().GetGeoMagFromInternalName(n); });
}
int lexo_north_from_any_name(const char* name) {
  return Lookup(name, -1, [](const CString& n) { return North().GetGeoMagFromAnyName(n); });
}

// The translation registry.

int lexo_translation_add(const char* internal_name, const char* long_name, const char* short_name) {
  return Guarded(0, [&] {
    const In internal(internal_name), longName(long_name), shortName(short_name);
    // As with registering a kind, the three texts are accepted together or not at all.
    if (!internal.spelled || !longName.spelled || !shortName.spelled) return 0;
    return Registry().AddTranslation(internal.value, longName.value, shortName.value) ? 1 : 0;
  });
}
size_t lexo_translation_long_name(const char* internal_name, int upper_case, char* buffer, size_t size) {
  return TextOut(buffer, size, [&] {
    const In in(internal_name);
    // A name that is not spelled is given back byte for byte, so the host still has something to
    // show. It is already in the host's form, which is why TextOut is used and only the registry's
    // answer goes through Utf8.
    if (!in.spelled) return std::string(internal_name != nullptr ? internal_name : "");
    return Utf8(Registry().GetLongNameFromInternalName(in.value, upper_case != 0));
  });
}
size_t lexo_translation_short_name(const char* internal_name, char* buffer, size_t size) {
  return TextOut(buffer, size, [&] {
    const In in(internal_name);
    if (!in.spelled) return std::string(internal_name != nullptr ? internal_name : "");
    return Utf8(Registry().GetShortNameFromInternalName(in.value));
  });
}
size_t lexo_translation_internal_from_long_name(const char* name, char* buffer, size_t size) {
  return TextOut(buffer, size, [&] {
    const In in(name);
    // Here the name is not echoed: the host gets the fixed LEXO_NO_INTERNAL_NAME, since its own
    // text returned could be mistaken for an internal name.
    return in.spelled ? Utf8(Registry().GetInternalNameFromLongName(in.value)) : LEXO_NO_INTERNAL_NAME;
  });
}
size_t lexo_translation_internal_from_short_name(const char* name, char* buffer, size_t size) {
  return TextOut(buffer, size, [&] {
    const In in(name);
    return in.spelled ? Utf8(Registry().GetInternalNameFromShortName(in.value)) : LEXO_NO_INTERNAL_NAME;
  });
}
size_t lexo_translation_internal_from_name(const char* name, char* buffer, size_t size) {
  return TextOut(buffer, size, [&] {
    const In in(name);
    return in.spelled ? Utf8(Registry().GetInternalNameFromName(in.value)) : LEXO_NO_INTERNAL_NAME;
  });
}

// Signal K.

size_t lexo_signalk_path(int type, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return SignalK().GetPath(type); });
}
int lexo_signalk_type(const char* path) {
  return Lookup(path, DataTypeEnd, [](const CString& p) { return SignalK().GetTypeFromPath(p); });
}
size_t lexo_signalk_enum_value(int type, int value, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return SignalK().GetEnumSignalKValue(type, value); });
}
int lexo_signalk_enum_code(int type, const char* value) {
  // Goes through Lookup and not EnumLookup, so a value that is not spelled gives EnumValueNone
  // whether or not the kind has labels.
  return Lookup(value, EnumValueNone,
                [&](const CString& v) { return SignalK().GetEnumValueFromSignalKValue(type, v); });
}
size_t lexo_signalk_path_of_north(int type, int reference, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return SignalK().GetPathOfNorth(type, reference); });
}
int lexo_signalk_north_of_path(const char* path) {
  // The fallback is 0, unlike the -1 of the north lookups by name.
  return Lookup(path, 0, [](const CString& p) { return SignalK().GetNorthOfPath(p); });
}
size_t lexo_signalk_path_units(int type, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return SignalK().GetPathUnits(type); });
}
int lexo_signalk_from(int type, double value, int unit, double* result) {
  // The value comes before the unit here, while lexo_signalk_to takes the unit first. Numbers
  // convert silently between int and double, so a mixed-up order would compile.
  return Converted(result, [&](double& out) { return SignalK().FromSignalK(type, value, unit, out); });
}
int lexo_signalk_to(int type, int unit, double value, double* result) {
  return Converted(result, [&](double& out) { return SignalK().ToSignalK(type, unit, value, out); });
}
int lexo_signalk_path_context(int type) {
  return Guarded(0, [&] { return SignalK().GetPathContext(type); });
}
size_t lexo_signalk_path_member(int type, char* buffer, size_t size) {
  return CStringOut(buffer, size, [&] { return SignalK().GetPathMember(type); });
}

}  // extern "C"
