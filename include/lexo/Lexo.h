// Lexo: the naming dictionary of a marine navigation host.
//
// A host loads the library once (Lexo.dll on Windows, libLexo.so on Linux),
// calls GetLexoAPI and keeps the returned pointer for the life of its process.
//
// The library outlives every caller in its process: when the process exits,
// the library keeps its tables to the end, so that a call made after its own
// exit work (from an exit handler the host registered before it loaded the
// library, or from a thread still running while main returns) answers as
// before, registrations included. A host that unloads the library itself
// (FreeLibrary, dlclose) unloads it whole: every table is destroyed and the
// pack closed, and the pointer must not be used after that.
// The root interface hands out the interfaces: units, north references, data
// kinds (with the labels of coded values), the translation registry, unit
// conversions and the Signal K bridge.
//
// Every entry has a fixed number and internal name; its long and short names
// are read, when the library loads, from the string table of ResourceDLL.dll
// in the folder named by the environment variable LEXO_PACK_DIR when that is
// set and not empty, else in the host executable's folder. Swapping that
// file changes the language. The variable is read when the library loads: a
// host linked with the library that sets it in main() is too late and gets
// the pack the load found before main() ran; set it in the environment the
// host starts with, or set it and then open the library at run time (dlopen,
// LoadLibrary). XLexoPackAPI says which pack was read. After the load only
// one call reads the pack file again: registering a kind of group 29
// (XLexoDataAPI 18).
//
// Conventions of every operation below:
//  - nothing is thrown; a lookup that finds nothing answers with a fixed value
//    (stated per operation);
//  - returned strings and lists are new values owned by the caller;
//  - the interface objects belong to the library: never copy or delete them;
//  - reads may run on any number of threads at once; a call that registers or
//    sets something must not overlap any other call into the library.
//
// The interfaces are C++ classes called through their tables of virtual
// operations, whose slot order never changes: build the host with the same
// C++ ABI as the library.

#ifndef LEXO_LEXO_H_
#define LEXO_LEXO_H_

#include <list>

#include "lexo/Types.h"

#if defined(_WIN32)
#if defined(LEXO_BUILDING_LIBRARY)
#define LEXO_EXPORT __declspec(dllexport)
#else
#define LEXO_EXPORT __declspec(dllimport)
#endif
#else
#define LEXO_EXPORT __attribute__((visibility("default")))
#endif

// Fixed answers and identifiers.
inline constexpr int DataTypeEnd = 32000;   // end of a walk; "no data kind"
inline constexpr int EnumValueNone = -747;  // a label search that matched nothing
inline constexpr int NoUnit = 1;            // the no-unit entry, "PasDUnite"
inline constexpr int NoUnitGroup = 10000;   // the group of the no-unit entry

namespace _Unit {

using ::NoUnit;
using ::NoUnitGroup;

// Units of measure (ids 1 to 55 with gaps) and unit groups (10000 to 10017).
class XLexoUnitAPI {
 public:
  // 0. Localized name of a unit group; "" for an unknown group (and 10000).
  virtual CString GetGroupName(const int& group) = 0;
  // 1. Localized short name (symbol) of a unit; "" for an unknown unit.
  virtual CString GetUnitShortName(const int& unit) = 0;
  // 2. Localized long name of a unit; "" for an unknown unit.
  virtual CString GetUnitLongName(const int& unit) = 0;
  // 3. Internal name of a unit, e.g. "DistMetre"; "" for an unknown unit.
  virtual CString GetUnitInternalName(const int& unit) = 0;
  // 4. Lowest unit whose short name equals name ignoring case; -1 if none.
  virtual int GetUnitFromShortName(const CString& name) = 0;
  // 5. Lowest unit whose long name equals name ignoring case; -1 if none.
  virtual int GetUnitFromLongName(const CString& name) = 0;
  // 6. Lowest unit whose internal name equals name ignoring case; -1 if none.
  virtual int GetUnitFromInternalName(const CString& name) = 0;
  // 7. Lowest unit of which name is exactly (case-sensitive) the internal,
  //    long or short name, tried in that order per unit; -1 if none.
  virtual int GetUnitFromAnyName(const CString& name) = 0;
  // 8. Replaces the contents of units with the members of group, in member
  //    order; leaves it empty for an unknown group. Two groups list a member
  //    that has no unit entry of its own (its names are ""): 14 in group
  //    10002 and 51 in group 10016.
  virtual void GetUnitsOfGroup(const int& group, CUIntArray& units) = 0;
  // 9. The groups that contain unit, ascending; empty if none.
  virtual std::list<int> GetGroupsOfUnit(const int& unit) = 0;
  // 10. Whether unit is a member of group (displayed or not).
  virtual bool IsUnitInGroup(const int& unit, const int& group) = 0;
  // 11. Whether unit is a member that group displays.
  virtual bool IsUnitDisplayedInGroup(const int& unit, const int& group) = 0;
};

}  // namespace _Unit

namespace _GeoMag {

// The north references: 1 geographic ("RefNordGeo"), 2 magnetic ("RefNordMag").
class XLexoGeoMagAPI {
 public:
  // 0. Localized short name; "" for an unknown number.
  virtual CString GetGeoMagShortName(const int& reference) = 0;
  // 1. Localized long name; "" for an unknown number.
  virtual CString GetGeoMagLongName(const int& reference) = 0;
  // 2. Internal name; "" for an unknown number.
  virtual CString GetGeoMagInternalName(const int& reference) = 0;
  // 3. Lowest reference whose short name equals name ignoring case; -1 if none.
  virtual int GetGeoMagFromShortName(const CString& name) = 0;
  // 4. Lowest reference whose long name equals name ignoring case; -1 if none.
  virtual int GetGeoMagFromLongName(const CString& name) = 0;
  // 5. Lowest reference whose internal name equals name ignoring case; -1 if none.
  virtual int GetGeoMagFromInternalName(const CString& name) = 0;
  // 6. Lowest reference of which name is exactly the internal, long or short
  //    name, tried in that order; -1 if none.
  virtual int GetGeoMagFromAnyName(const CString& name) = 0;
};

}  // namespace _GeoMag

namespace _Donnees {

using ::DataTypeEnd;
using ::EnumValueNone;

// Data kinds: the catalogue (1 to 144 without 38, 47, 48, 49), the sentinel
// DataTypeEnd, and negative kinds registered by the host; plus the labels of
// the coded values of a data kind. The load itself registers two sample
// kinds, -1 ("BrizelDataTestor3000++") and -2 ("Tumo Testor"), so the host's
// own kinds start at -3.
class XLexoDataAPI {
 public:
  // 0. First kind of a forward walk of the catalogue: 1.
  virtual int GetFirstType() = 0;
  // 1. End of a forward walk: DataTypeEnd.
  virtual int GetEndType() = 0;
  // 2. Steps type to the next catalogue kind, or to DataTypeEnd when the step
  //    leaves 1..144 (also from a host kind); returns the value reached before
  //    that replacement (145 after 144).
  virtual int GetNextType(int& type) = 0;
  // 3. First kind of a backward walk: 144.
  virtual int GetLastType() = 0;
  // 4. End of a backward walk: DataTypeEnd.
  virtual int GetReverseEndType() = 0;
  // 5. Steps type to the previous catalogue kind, as GetNextType (0 before 1).
  virtual int GetPreviousType(int& type) = 0;
  // 6. The kind of a secondary number (1 to 40); DataTypeEnd otherwise.
  virtual int GetTypeFromSecondaryNumber(int number) = 0;
  // 7. The secondary number of a kind; 1 for a kind without one.
  virtual int GetSecondaryNumberFromType(const int& type) = 0;
  // 8. Whether a kind has a secondary number.
  virtual bool HasSecondaryNumber(const int& type) = 0;
  // 9. The group of a kind; 0 for an unknown kind.
  virtual int GetGroup(const int& type) = 0;
  // 10. Internal name of a kind, e.g. "VitFond"; "" for an unknown kind.
  virtual CString GetInternalName(const int& type) = 0;
  // 11. Localized long name, upper-cased when upperCase; "" for an unknown kind.
  //     The names of a kind are those the translation registry holds under
  //     its internal name. DataTypeEnd has the empty internal name: its names
  //     are "" unless the host registers a translation under the empty name
  //     (AddTranslation("", ...)), which gives it those names while its group
  //     stays 0 ("unknown").
  virtual CString GetLongName(const int& type, bool upperCase) = 0;
  // 12. Localized short name; "" for an unknown kind (DataTypeEnd: as 11).
  virtual CString GetShortName(const int& type) = 0;
  // 13. Lowest kind whose internal name is exactly name; DataTypeEnd if none.
  virtual int GetTypeFromInternalName(const CString& name) = 0;
  // 14. The kind of a long name, through the translation registry: the
  //     first internal name (in byte order) whose registered long name equals
  //     name ignoring case (as GetInternalNameFromLongName), then the kind
  //     whose internal name is exactly that one, else the lowest kind whose
  //     internal name equals it ignoring case; DataTypeEnd if none. So the
  //     answer can be a kind whose own names are others: a translation added
  //     under "VITFOND" with long name "Foo bar" makes "Foo bar" answer 3
  //     (VitFond), and a later registration (a kind whose internal name sorts
  //     first, or equals a registry key ignoring case) can change the answer
  //     for a name the host never touched.
  virtual int GetTypeFromLongName(const CString& name) = 0;
  // 15. As 14 with the short names.
  virtual int GetTypeFromShortName(const CString& name) = 0;
  // 16. By internal, then long, then short name; DataTypeEnd if none.
  //  As 14: a host kind can answer before a catalogue kind that has the same
  //  localized name.
  virtual int GetTypeFromAnyName(const CString& name) = 0;
  // 17. Re-runs the start-up consistency pass; changes nothing after load.
  virtual void CheckConsistency() = 0;
  // 18. Registers a kind of the host's own and returns its (negative) number.
  //     An internal name the table holds already (exact) is not registered
  //     again: with the same group and the names the registry holds for it
  //     now (ignoring case) the call returns that kind's number, positive for
  //     a catalogue kind (RegisterDataType("VitFond", 3, "Speed over ground",
  //     "SOG") returns 3); otherwise, and for an empty internal name, it
  //     returns DataTypeEnd and changes nothing.
  //     The names go to the translation registry as AddTranslation(internal,
  //     long, short) would, without its answer: when the registry holds the
  //     internal name already (an earlier AddTranslation), the new kind takes
  //     the registry's names, the names passed are dropped, and an identical
  //     repeat of the call then returns DataTypeEnd (they differ from the
  //     registry's).
  //     Group 29 gives the kind the two-state labels of the values 0 and 1,
  //     composed from the pack file as the load composes labels: the file is
  //     opened again, once per label text (4 openings), so the texts are
  //     those of the file on disk at that moment, and where it cannot be
  //     opened each opening reports it as the load does (4 error boxes on
  //     Windows, 4 lines on standard error elsewhere) and the labels are "".
  virtual int RegisterDataType(const CString& internalName, const int& group, const CString& longName,
                               const CString& shortName) = 0;
  // 19. Replaces values with the labelled codes of a kind, in label order;
  //     false (and empty) when the kind has no labels.
  virtual bool GetEnumValues(const int& type, CArray<int, int>& values) = 0;
  // 20. Short label of a code; "" when the kind or the code has none.
  virtual CString GetEnumShortName(const int& type, int value) = 0;
  // 21. Long label of a code; "" when the kind or the code has none.
  virtual CString GetEnumLongName(const int& type, int value) = 0;
  // 22. First code whose short label is exactly name; EnumValueNone if none;
  //     0 when the kind has no labels.
  virtual int GetEnumValueFromShortName(const int& type, const CString& name) = 0;
  // 23. As 22 with the long labels.
  virtual int GetEnumValueFromLongName(const int& type, const CString& name) = 0;
  // 24. As 22, testing each code's short then long label.
  virtual int GetEnumValueFromName(const int& type, const CString& name) = 0;
  // 25. Gives labels to a kind of group 25 that has none: the three arrays
  //     must have the same, non-zero size; a repeated code keeps its first
  //     names. True when stored, or when the kind already holds exactly these
  //     labels; false otherwise, with nothing changed.
  virtual bool SetEnumInfos(const int& type, const CArray<int, int>& values,
                            const CArray<CString, const CString&>& longNames,
                            const CArray<CString, const CString&>& shortNames) = 0;
};

}  // namespace _Donnees

namespace _Translate {

// The translation registry: internal name -> long and short names, and back.
// Every data kind is registered here under its internal name.
class XTranslateAPI {
 public:
  // 0. Registers a triple; true when now registered (also for a repeat with
  //    the same names ignoring case), false when internalName is already
  //    registered with other names (nothing changes). No name is refused for
  //    its content: the empty internal name names DataTypeEnd (see
  //    XLexoDataAPI 11), and "---" can be registered, but the reverse lookups
  //    3 to 5 then answer "---" for its names, which reads as not found. A
  //    triple for the internal name of a data kind (or of one registered
  //    later) gives that kind these names (XLexoDataAPI 11, 14, 18).
  virtual bool AddTranslation(const CString& internalName, const CString& longName, const CString& shortName) = 0;
  // 1. Long name registered under internalName (exact), upper-cased when
  //    upperCase; internalName itself, unchanged, when not registered.
  virtual CString GetLongNameFromInternalName(const CString& internalName, bool upperCase) = 0;
  // 2. Short name registered under internalName; internalName when not registered.
  virtual CString GetShortNameFromInternalName(const CString& internalName) = 0;
  // 3. First internal name (in byte order) whose long name equals name
  //    ignoring case; "---" if none.
  virtual CString GetInternalNameFromLongName(const CString& name) = 0;
  // 4. As 3 with the short names.
  virtual CString GetInternalNameFromShortName(const CString& name) = 0;
  // 5. As 3, then as 4 when 3 finds nothing; "---" if neither finds it.
  virtual CString GetInternalNameFromName(const CString& name) = 0;
};

}  // namespace _Translate

namespace _Unit {

// Conversions between units, through the SI unit each converts to, and the
// unit group in which the values of a data kind are shown.
class XLexoUnitConversionAPI {
 public:
  // 0. The SI unit that unit converts to, spelled as Signal K spells it
  //    ("m", "m/s", "rad", "K", "Pa", "m3", "s", "ratio", ...); "" when the
  //    unit has no fixed conversion (the no-unit entry, months, years, an
  //    unknown number).
  virtual CString GetBaseUnit(const int& unit) = 0;
  // 1. value in unit, converted to the base unit; false (result untouched)
  //    when the unit has no conversion.
  virtual bool ToBase(const int& unit, double value, double& result) = 0;
  // 2. value in the base unit, converted to unit; false as 1.
  virtual bool FromBase(const int& unit, double value, double& result) = 0;
  // 3. value in fromUnit, converted to toUnit; true with result set when both
  //    convert to the same base unit, false with result untouched otherwise.
  //    The gradient group's % and degrees convert through the slope's
  //    tangent (100 % is 45 degrees).
  virtual bool Convert(const int& fromUnit, const int& toUnit, double value, double& result) = 0;
  // 4. The unit group in which the values of a data kind are shown;
  //    NoUnitGroup for kinds whose values have no unit, unknown numbers and
  //    host kinds.
  virtual int GetUnitGroupOfType(const int& type) = 0;
};

}  // namespace _Unit

namespace _SignalK {

// Data kinds as Signal K paths (relative to the vessel whose value it is) and
// labelled codes as Signal K enumeration values. Every operation only reads
// fixed tables: any number of threads may call them at once.
class XLexoSignalKAPI {
 public:
  // 0. The path of a data kind ("navigation.speedOverGround"; a member of an
  //    object value as "navigation.attitude.roll"; a device's own identifier
  //    as * in "electrical.batteries.*.voltage"; of a direction, the path
  //    referred to true north); "" when Signal K has no path for it.
  virtual CString GetPath(const int& type) = 0;
  // 1. The data kind of a path, exact and case-sensitive; DataTypeEnd if none.
  //    Also the path under magnetic north (4), a path with any one non-empty
  //    segment without a dot in place of a *, and the other paths that
  //    Signal K servers write for the same quantity
  //    ("environment.outside.humidity"). A path that a kind of the own vessel
  //    and a kind of another vessel share ("name") answers the own vessel's.
  virtual int GetTypeFromPath(const CString& path) = 0;
  // 2. The Signal K value of a code of a labelled kind whose path carries an
  //    enumeration; "" where there is none.
  virtual CString GetEnumSignalKValue(const int& type, int value) = 0;
  // 3. The code of a Signal K enumeration value, exact and case-sensitive,
  //    also of the other values servers send for a code ("ais-sart");
  //    EnumValueNone if none.
  virtual int GetEnumValueFromSignalKValue(const int& type, const CString& value) = 0;
  // 4. The path of a kind under a north reference: 1 (geographic) answers as
  //    GetPath, 2 (magnetic) the magnetic path
  //    ("navigation.headingMagnetic"); "" when the kind has no path under
  //    that reference, or for another number.
  virtual CString GetPathOfNorth(const int& type, const int& reference) = 0;
  // 5. The north reference of a path that GetTypeFromPath knows: 1 true,
  //    2 magnetic; 0 for a path without north reference and for a path that
  //    names no kind.
  virtual int GetNorthOfPath(const CString& path) = 0;
  // 6. The units of the kind's value as Signal K carries it ("m/s", "rad"):
  //    "deg" for latitude and longitude (1, 2), else the base unit of the
  //    kind's unit group; "" for a kind without path or without units.
  virtual CString GetPathUnits(const int& type) = 0;
  // 7. value as the kind's path carries it (in GetPathUnits), converted to
  //    unit, a member of the kind's unit group. A kind without units takes
  //    its value as it is into the no-unit entry. False, with result
  //    untouched, for a kind without path, a unit outside the kind's group,
  //    or a unit without conversion (months, years).
  virtual bool FromSignalK(const int& type, double value, const int& unit, double& result) = 0;
  // 8. The reverse of 7: value in unit, converted to the path's units; false
  //    as 7.
  virtual bool ToSignalK(const int& type, const int& unit, double value, double& result) = 0;
  // 9. Whose value the path is: 1 the own vessel (vessels.self), 2 another
  //    vessel, in that vessel's context (a target's CPA, beam or name); 0
  //    for a kind without path.
  virtual int GetPathContext(const int& type) = 0;
  // 10. The member of an object value that GetPath's path ends in
  //     ("latitude" of navigation.position for kind 1, "roll" of
  //     navigation.attitude): a delta carries the path without it and the
  //     member in its value; "" for a leaf path and for a kind without path.
  virtual CString GetPathMember(const int& type) = 0;
};

}  // namespace _SignalK

namespace _Lexo {

// Which language pack the library read when it loaded. The load opens
// ResourceDLL.dll in the folder named by LEXO_PACK_DIR when that is set and
// not empty, else in the host executable's folder; what it found then stays
// the answer for the library's life.
class XLexoPackAPI {
 public:
  // 0. Whether the load opened a pack and read its strings. False when the
  //    file was missing or not a readable module, or when the module gave
  //    none of the texts the load asked for (a file cut short, some other
  //    module; its path is then "" too): every localized name is then ""
  //    (the lookups by internal name keep working).
  virtual bool IsPackLoaded() = 0;
  // 1. The path of the module the load read, in UTF-8 on every system (a
  //    folder name may hold characters the ANSI code page lacks); "" when no
  //    pack was read.
  virtual CString GetPackPath() = 0;
  // 2. The language of the module's strings, from its LANGUAGE statement, as
  //    a language code without territory ("fr" for French of France or of
  //    Canada, "nb" for Norwegian Bokmal): the name of the pack's folder in
  //    lang/. "" when no pack was read, or when its strings are in several
  //    languages or in one without a known code.
  virtual CString GetPackLanguage() = 0;
};

// The root interface. Each operation returns the same pointer on every call.
class XLexoAPI {
 public:
  virtual _Unit::XLexoUnitAPI* GetUnitAPI() = 0;                      // 0
  virtual _GeoMag::XLexoGeoMagAPI* GetGeoMagAPI() = 0;                // 1
  virtual _Donnees::XLexoDataAPI* GetDataAPI() = 0;                   // 2
  virtual _Translate::XTranslateAPI* GetTranslateAPI() = 0;           // 3
  virtual _Unit::XLexoUnitConversionAPI* GetUnitConversionAPI() = 0;  // 4
  virtual _SignalK::XLexoSignalKAPI* GetSignalKAPI() = 0;             // 5
  virtual XLexoPackAPI* GetPackAPI() = 0;                             // 6
};

}  // namespace _Lexo

// The library's only export: the root interface, the same pointer on every
// call, never null. The library has finished loading before it can be called.
extern "C" LEXO_EXPORT _Lexo::XLexoAPI* GetLexoAPI();

// The type of GetLexoAPI, for hosts that resolve it at run time.
typedef _Lexo::XLexoAPI* (*LexoGetAPIFunction)();

#endif  // LEXO_LEXO_H_
