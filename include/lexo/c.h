/* Lexo: the naming dictionary of a marine navigation host, as a C interface.
 *
 * A host of any compiler or language links LexoC (libLexoC.so on Linux,
 * LexoC.dll on Windows) and calls these functions; LexoC calls the library
 * (libLexo.so, Lexo.dll) through GetLexoAPI. One function per operation of
 * every interface of lexo/Lexo.h, named lexo_<dictionary>_<operation>, with
 * that operation's answers, including every not-found value; the comments
 * below give each operation's meaning in short, Lexo.h gives it in full.
 *
 * The library loads, and reads the language pack, when LexoC is loaded: it
 * reads ResourceDLL.dll (LEXO_PACK_FILE_NAME) from the folder named by the
 * environment variable LEXO_PACK_DIR (LEXO_PACK_DIR_VARIABLE) when that is
 * set and not empty, else from the folder of the host executable. The
 * variable is read then, once: a host linked with LexoC that sets it in
 * main() is too late, the library has loaded before main() runs and keeps
 * the pack it read (by default the one beside the executable). Two ways
 * work: set it in the environment the host starts with (a launcher script,
 * the service's configuration), or set it and then open LexoC at run time
 * (dlopen, LoadLibrary) in a process that has not loaded it yet.
 * lexo_pack_loaded, lexo_pack_path and lexo_pack_language say what was read.
 *
 * The library outlives every caller in its process: when the process exits,
 * LexoC and the library keep their tables to the end, so that a call made
 * after their own exit work (from an atexit handler registered before LexoC
 * was loaded, or from a thread still running while main returns) answers as
 * before, registrations included. A host that unloads LexoC itself
 * (FreeLibrary, dlclose) unloads the library with it: every table is
 * destroyed and the pack closed, and no function may be called after that.
 *
 * Conventions of every function:
 *  - Only int, unsigned, double, size_t, const char* and pointers to them
 *    cross this interface. Booleans are int, 0 or 1.
 *  - Texts are UTF-8 on every system, in and out (on Windows LexoC converts
 *    from and to the ANSI code page the C++ interface speaks there).
 *  - Texts in: a NULL name is the empty name. A name that is not valid UTF-8,
 *    or on Windows that the ANSI code page cannot spell, names nothing: a
 *    lookup answers not-found, a registration fails, and the two functions
 *    that answer an unregistered internal name with the name itself
 *    (lexo_translation_long_name, lexo_translation_short_name) give it back.
 *  - Texts out, as snprintf: the function returns the length in bytes of the
 *    whole text (without its NUL) and, when size > 0, writes at most
 *    size - 1 bytes and a NUL, never cutting a UTF-8 character (a short
 *    buffer gets the longest prefix of whole characters). buffer may be NULL
 *    when size is 0, to ask the length; a NULL buffer writes nothing.
 *  - Lists out: the function returns the number of items and writes at most
 *    capacity of them; a NULL array writes nothing.
 *  - A NULL pointer for a number out writes nothing (the answer is still
 *    returned).
 *  - Nothing the host passes can crash the library or make it write outside
 *    what it was given.
 *  - Threads: reads may run on any number of threads at once; a function that
 *    registers or sets something (lexo_data_register, lexo_enum_set,
 *    lexo_translation_add, lexo_data_check_consistency) must not overlap any
 *    other call into the library.
 */

#ifndef LEXO_C_H_
#define LEXO_C_H_

#include <stddef.h>

#if defined(_WIN32)
#if defined(LEXO_C_BUILDING_LIBRARY)
#define LEXO_C_API __declspec(dllexport)
#else
#define LEXO_C_API __declspec(dllimport)
#endif
#else
#define LEXO_C_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Fixed answers and identifiers, the same as in lexo/Lexo.h. */
#define LEXO_DATA_TYPE_END 32000    /* end of a walk; "no data kind" */
#define LEXO_ENUM_VALUE_NONE (-747) /* a label search that matched nothing */
#define LEXO_NO_UNIT 1              /* the no-unit entry */
#define LEXO_NO_UNIT_GROUP 10000    /* the group of the no-unit entry */
#define LEXO_NOT_FOUND (-1)         /* a unit or north reference that no name names */
/* The text of an internal name that no name names (lexo_translation_internal_from_*). */
#define LEXO_NO_INTERNAL_NAME "---"

/* The environment variable naming the folder the pack is read from, and the
 * pack's file name. */
#define LEXO_PACK_DIR_VARIABLE "LEXO_PACK_DIR"
#define LEXO_PACK_FILE_NAME "ResourceDLL.dll"

/* The version of the library, "major.minor.patch". */
LEXO_C_API const char* lexo_version(void);

/* --- The language pack the library read when it loaded. --- */

/* 1 when the load opened a pack and read its strings; 0 when the file was
 * missing or not a readable module, or gave none of the texts the load asked
 * for (a file cut short, some other module; lexo_pack_path then gives ""
 * too), in which case every localized name is "" (lookups by internal name
 * keep working). */
LEXO_C_API int lexo_pack_loaded(void);
/* The path of the module the load read, as the library opened it (the folder
 * and LEXO_PACK_FILE_NAME); "" when no pack was read. */
LEXO_C_API size_t lexo_pack_path(char* buffer, size_t size);
/* The language of the module's strings, from its LANGUAGE statement, as a
 * language code without territory ("fr", "nb"), the name of the pack's
 * folder in lang/; "" when no pack was read, or when its strings are in
 * several languages or in one without a known code. */
LEXO_C_API size_t lexo_pack_language(char* buffer, size_t size);

/* --- Data kinds: the catalogue 1 to 144 (without 38, 47, 48, 49), and the
 * negative kinds registered by the host (its first is -3). --- */

/* First kind of a forward walk (1) and its end (LEXO_DATA_TYPE_END). */
LEXO_C_API int lexo_data_first(void);
LEXO_C_API int lexo_data_end(void);
/* Steps *type to the next catalogue kind, or to LEXO_DATA_TYPE_END when the
 * step leaves 1..144; returns the value reached before that replacement.
 * With a NULL type: LEXO_DATA_TYPE_END. */
LEXO_C_API int lexo_data_next(int* type);
/* First kind of a backward walk (144) and its end (LEXO_DATA_TYPE_END). */
LEXO_C_API int lexo_data_last(void);
LEXO_C_API int lexo_data_reverse_end(void);
/* As lexo_data_next, backwards. */
LEXO_C_API int lexo_data_previous(int* type);
/* The kind of a secondary number (1 to 40); LEXO_DATA_TYPE_END otherwise. */
LEXO_C_API int lexo_data_from_secondary_number(int number);
/* The secondary number of a kind; 1 for a kind without one. */
LEXO_C_API int lexo_data_secondary_number(int type);
LEXO_C_API int lexo_data_has_secondary_number(int type);
/* The group of a kind; 0 for an unknown kind. */
LEXO_C_API int lexo_data_group(int type);
/* Internal ("VitFond"), localized long (upper-cased when upper_case) and
 * short name of a kind; "" for an unknown kind. The names are those the
 * translation registry holds under the kind's internal name, so
 * LEXO_DATA_TYPE_END, whose internal name is empty, has the names registered
 * under the empty name (lexo_translation_add("" or NULL, ...)) while its
 * group stays 0. */
LEXO_C_API size_t lexo_data_internal_name(int type, char* buffer, size_t size);
LEXO_C_API size_t lexo_data_long_name(int type, int upper_case, char* buffer, size_t size);
LEXO_C_API size_t lexo_data_short_name(int type, char* buffer, size_t size);
/* The kind of an internal name (exact), long or short name (ignoring case),
 * or any of them (internal, then long, then short); LEXO_DATA_TYPE_END if
 * none. Long and short names are looked up in the translation registry: the
 * first internal name (in byte order) whose long (short) name equals name
 * ignoring case, then the kind whose internal name is exactly that one, else
 * the lowest kind whose internal name equals it ignoring case. The answer can
 * be a kind whose own names are others (lexo_translation_add("VITFOND",
 * "Foo bar", "FB") makes "Foo bar" answer 3), and a later registration can
 * change the answer for a name the host never touched. */
LEXO_C_API int lexo_data_from_internal_name(const char* name);
LEXO_C_API int lexo_data_from_long_name(const char* name);
LEXO_C_API int lexo_data_from_short_name(const char* name);
LEXO_C_API int lexo_data_from_any_name(const char* name);
/* Re-runs the start-up consistency pass; changes nothing after load. */
LEXO_C_API void lexo_data_check_consistency(void);
/* Registers a kind of the host's own and returns its (negative) number. An
 * internal name the table holds already is not registered again: with the
 * same group and the names the registry holds for it now (ignoring case) the
 * call returns that kind's number, positive for a catalogue kind ("VitFond",
 * 3, "Speed over ground", "SOG" returns 3); otherwise, and for an empty
 * internal name, LEXO_DATA_TYPE_END, with nothing changed. When the
 * translation registry holds the internal name already (an earlier
 * lexo_translation_add), the new kind takes the registry's names and the
 * names passed are dropped (an identical repeat then returns
 * LEXO_DATA_TYPE_END). A kind of group 29 gets the two-state labels of the
 * values 0 and 1, read from the pack file again: 4 openings, so the texts of
 * the file on disk then, and where it cannot be opened 4 error reports (as
 * at the load) and empty labels. */
LEXO_C_API int lexo_data_register(const char* internal_name, int group, const char* long_name, const char* short_name);
/* The unit group in which the values of a kind are shown; LEXO_NO_UNIT_GROUP
 * for kinds without a unit, unknown numbers and host kinds. */
LEXO_C_API int lexo_data_unit_group(int type);

/* --- Labels of the coded values of a data kind. --- */

/* The labelled codes of a kind, in label order; 0 when it has no labels. */
LEXO_C_API size_t lexo_enum_values(int type, int* values, size_t capacity);
/* Short and long label of a code; "" when the kind or the code has none. */
LEXO_C_API size_t lexo_enum_short_name(int type, int value, char* buffer, size_t size);
LEXO_C_API size_t lexo_enum_long_name(int type, int value, char* buffer, size_t size);
/* The first code whose short label, long label, or either (short first) is
 * exactly name; LEXO_ENUM_VALUE_NONE if none; 0 when the kind has no labels. */
LEXO_C_API int lexo_enum_from_short_name(int type, const char* name);
LEXO_C_API int lexo_enum_from_long_name(int type, const char* name);
LEXO_C_API int lexo_enum_from_name(int type, const char* name);
/* Gives labels to a host kind of group 25 that has none: count codes with
 * their long and short labels (count > 0; a repeated code keeps its first
 * labels). 1 when stored, or when the kind already holds exactly these
 * labels; 0 otherwise (also for a NULL array), with nothing changed. */
LEXO_C_API int lexo_enum_set(int type, size_t count, const int* values, const char* const* long_names,
                             const char* const* short_names);

/* --- Units of measure (1 to 55 with gaps) and unit groups (10000 to 10017). --- */

/* Localized name of a unit group; "" for an unknown group (and 10000). */
LEXO_C_API size_t lexo_unit_group_name(int group, char* buffer, size_t size);
/* Localized short name (symbol), long name and internal name ("DistMetre")
 * of a unit; "" for an unknown unit. */
LEXO_C_API size_t lexo_unit_short_name(int unit, char* buffer, size_t size);
LEXO_C_API size_t lexo_unit_long_name(int unit, char* buffer, size_t size);
LEXO_C_API size_t lexo_unit_internal_name(int unit, char* buffer, size_t size);
/* The lowest unit whose short, long or internal name equals name ignoring
 * case; from_any: of which name is exactly the internal, long or short name.
 * LEXO_NOT_FOUND if none. */
LEXO_C_API int lexo_unit_from_short_name(const char* name);
LEXO_C_API int lexo_unit_from_long_name(const char* name);
LEXO_C_API int lexo_unit_from_internal_name(const char* name);
LEXO_C_API int lexo_unit_from_any_name(const char* name);
/* The members of a group, in member order; 0 for an unknown group. */
LEXO_C_API size_t lexo_units_of_group(int group, unsigned* units, size_t capacity);
/* The groups that contain a unit, ascending; 0 if none. */
LEXO_C_API size_t lexo_groups_of_unit(int unit, int* groups, size_t capacity);
/* Whether a unit is a member of a group; whether one the group displays. */
LEXO_C_API int lexo_unit_in_group(int unit, int group);
LEXO_C_API int lexo_unit_displayed_in_group(int unit, int group);

/* --- Conversions between units, through the SI unit each converts to. --- */

/* The base unit of a unit as Signal K spells it ("m", "m/s", "rad", "K",
 * ...); "" when the unit has no fixed conversion. */
LEXO_C_API size_t lexo_unit_base_unit(int unit, char* buffer, size_t size);
/* value in unit to the base unit, and back; 0 (result untouched) when the
 * unit has no conversion. */
LEXO_C_API int lexo_unit_to_base(int unit, double value, double* result);
LEXO_C_API int lexo_unit_from_base(int unit, double value, double* result);
/* value in unit from to unit to; 1 with *result set when both convert to the
 * same base unit, 0 with *result untouched otherwise. */
LEXO_C_API int lexo_unit_convert(int from, int to, double value, double* result);

/* --- North references: 1 geographic, 2 magnetic. --- */

/* Localized short and long name, internal name; "" for an unknown number. */
LEXO_C_API size_t lexo_north_short_name(int reference, char* buffer, size_t size);
LEXO_C_API size_t lexo_north_long_name(int reference, char* buffer, size_t size);
LEXO_C_API size_t lexo_north_internal_name(int reference, char* buffer, size_t size);
/* As the unit lookups; LEXO_NOT_FOUND if none. */
LEXO_C_API int lexo_north_from_short_name(const char* name);
LEXO_C_API int lexo_north_from_long_name(const char* name);
LEXO_C_API int lexo_north_from_internal_name(const char* name);
LEXO_C_API int lexo_north_from_any_name(const char* name);

/* --- The translation registry: internal name -> long and short names. --- */

/* Registers a triple; 1 when now registered (also for a repeat with the same
 * names ignoring case), 0 when internal_name is registered with other names.
 * No name is refused for its content: "" (or NULL) names LEXO_DATA_TYPE_END,
 * and LEXO_NO_INTERNAL_NAME ("---") can be registered, but the reverse
 * lookups below then answer "---" for its names, which reads as not found.
 * A triple for a data kind's internal name gives that kind these names (see
 * lexo_data_long_name, lexo_data_register). */
LEXO_C_API int lexo_translation_add(const char* internal_name, const char* long_name, const char* short_name);
/* The long (upper-cased when upper_case) and short name registered under
 * internal_name (exact); internal_name itself, unchanged, when not registered. */
LEXO_C_API size_t lexo_translation_long_name(const char* internal_name, int upper_case, char* buffer, size_t size);
LEXO_C_API size_t lexo_translation_short_name(const char* internal_name, char* buffer, size_t size);
/* The first internal name (in byte order) whose long name, short name, or
 * long then short name equals name ignoring case; "---" if none. */
LEXO_C_API size_t lexo_translation_internal_from_long_name(const char* name, char* buffer, size_t size);
LEXO_C_API size_t lexo_translation_internal_from_short_name(const char* name, char* buffer, size_t size);
LEXO_C_API size_t lexo_translation_internal_from_name(const char* name, char* buffer, size_t size);

/* --- Signal K: data kinds as paths, coded values as enumeration values. --- */

/* The path of a data kind ("navigation.speedOverGround"); "" if none. */
LEXO_C_API size_t lexo_signalk_path(int type, char* buffer, size_t size);
/* The data kind of a path, exact; LEXO_DATA_TYPE_END if none. */
LEXO_C_API int lexo_signalk_type(const char* path);
/* The Signal K value of a code of a labelled kind; "" where there is none. */
LEXO_C_API size_t lexo_signalk_enum_value(int type, int value, char* buffer, size_t size);
/* The code of a Signal K enumeration value (also of another value servers
 * send for it); LEXO_ENUM_VALUE_NONE if none. */
LEXO_C_API int lexo_signalk_enum_code(int type, const char* value);
/* The path of a kind under north reference 1 (as lexo_signalk_path) or 2
 * (magnetic); "" if the kind has none under it, or for another number. */
LEXO_C_API size_t lexo_signalk_path_of_north(int type, int reference, char* buffer, size_t size);
/* The north reference of a path: 1 true, 2 magnetic; 0 for a path without
 * north reference or that names no kind. */
LEXO_C_API int lexo_signalk_north_of_path(const char* path);
/* The units of the path's value: "deg" for latitude and longitude, else the
 * base unit of the kind's unit group; "" without path or units. */
LEXO_C_API size_t lexo_signalk_path_units(int type, char* buffer, size_t size);
/* value as the path carries it, converted to unit of the kind's unit group
 * (lexo_signalk_from), and back (lexo_signalk_to); 1 with *result set, 0
 * with *result untouched for a kind without path, a unit outside its group
 * or without conversion. */
LEXO_C_API int lexo_signalk_from(int type, double value, int unit, double* result);
LEXO_C_API int lexo_signalk_to(int type, int unit, double value, double* result);
/* 1 the own vessel's value, 2 another vessel's (in its context); 0 no path. */
LEXO_C_API int lexo_signalk_path_context(int type);
/* The member of an object value the path ends in ("latitude"); "" for a leaf
 * path or no path. */
LEXO_C_API size_t lexo_signalk_path_member(int type, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif

#endif /* LEXO_C_H_ */
