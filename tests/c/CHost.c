/* A host written in C alone: loads LexoC as a host does (dlopen or
 * LoadLibrary), resolves every function of lexo/c.h by name and calls each.
 * Run with a pack and without one:
 *   lexo_c_host LIBRARY pack|none
 * The checks hold for any language pack: internal names, numbers and lists
 * are the same in every language, and every localized name reads back to its
 * entry. Exits with 0 when every check passes. On Windows the error boxes of
 * a load without a pack are answered as they open, and counted. */

#if !defined(_WIN32)
#define _POSIX_C_SOURCE 200809L /* dup, fileno, dlopen */
#endif

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "CFunctions.h"
#include "lexo/c.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#define DECLARE(name) static __typeof__(&name) p_##name;
LEXO_C_FUNCTIONS(DECLARE)

static int failures = 0;

#define CHECK(condition)                                                      \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

#define CHECK_TEXT(call, expected)                                                                       \
  do {                                                                                                   \
    char text_[512];                                                                                     \
    const size_t length_ = (call);                                                                       \
    if (length_ != strlen(expected) || strcmp(text_, expected) != 0) {                                   \
      fprintf(stderr, "%s:%d: %s gave \"%s\" (%u), expected \"%s\"\n", __FILE__, __LINE__, #call, text_, \
              (unsigned)length_, expected);                                                              \
      ++failures;                                                                                        \
    }                                                                                                    \
  } while (0)
/* CHECK_TEXT's call writes into text_ of size OUT_TEXT. */
#define OUT_TEXT text_, sizeof text_

/* --- Loading, and the reports of a load --- */

#if defined(_WIN32)

static int boxes = 0;

/* Answers (OK) every message box this thread opens, once it is set up. */
static LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPRETSTRUCT* message = (const CWPRETSTRUCT*)lParam;
    char cls[16] = "";
    if (message->message == WM_INITDIALOG && GetClassNameA(message->hwnd, cls, sizeof cls) > 0 &&
        lstrcmpA(cls, "#32770") == 0) {
      ++boxes;
      PostMessageA(message->hwnd, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(NULL, code, wParam, lParam);
}

static HMODULE library;

/* The error reports a registration shows: the boxes answered meanwhile. */
static int RegisterCounting(const char* name, int group, int* kind) {
  const int before = boxes;
  *kind = p_lexo_data_register(name, group, name, name);
  return boxes - before;
}

/* Loads the library; returns the number of error reports its load showed, or
 * -1. The library it needs (Lexo.dll) is looked for beside it. */
static int Load(const char* path) {
  char system[MAX_PATH];
  size_t i;
  if (strlen(path) >= sizeof system) return -1;
  for (i = 0; path[i] != '\0'; ++i) system[i] = path[i] == '/' ? '\\' : path[i];
  system[i] = '\0';
  if (SetWindowsHookExA(WH_CALLWNDPROCRET, AnswerBox, NULL, GetCurrentThreadId()) == NULL) return -1;
  library = LoadLibraryExA(system, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
  return library != NULL ? boxes : -1;
}

/* Through a function pointer of no type: GetProcAddress gives one. */
#define RESOLVE(name)                                                              \
  p_##name = (__typeof__(p_##name))(void (*)(void))GetProcAddress(library, #name); \
  CHECK(p_##name != NULL);

#else

static void* library;

/* The reports go to standard error: counted from a temporary file. */
static FILE* capture;
static int saved = -1;

static int BeginCapture(void) {
  capture = tmpfile();
  saved = dup(2);
  if (capture == NULL || saved < 0) return 0;
  fflush(stderr);
  dup2(fileno(capture), 2);
  return 1;
}

/* The number of reports since BeginCapture, or -1 for any other output. */
static int EndCapture(void) {
  const char line[] = "Error: Cannot load ResourceDLL.DLL\n";
  char buffer[sizeof line];
  int reports = 0;
  size_t n;
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  rewind(capture);
  while ((n = fread(buffer, 1, sizeof line - 1, capture)) == sizeof line - 1) {
    if (memcmp(buffer, line, sizeof line - 1) != 0) reports = -1;
    if (reports >= 0) ++reports;
  }
  if (n != 0) reports = -1;
  fclose(capture);
  return reports;
}

static int Load(const char* path) {
  int reports;
  if (!BeginCapture()) return -1;
  library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  reports = EndCapture();
  return library != NULL ? reports : -1;
}

static int RegisterCounting(const char* name, int group, int* kind) {
  if (!BeginCapture()) return -1;
  *kind = p_lexo_data_register(name, group, name, name);
  return EndCapture();
}

/* The POSIX way to store what dlsym gives in a function pointer. */
#define RESOLVE(name)                           \
  *(void**)(&p_##name) = dlsym(library, #name); \
  CHECK(p_##name != NULL);

#endif

/* --- Checks --- */

/* The catalogue walk, forwards and backwards, and secondary numbers. */
static void Walks(void) {
  int kind, count = 0, secondaries = 0;
  CHECK(p_lexo_data_first() == 1);
  CHECK(p_lexo_data_end() == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_last() == 144);
  CHECK(p_lexo_data_reverse_end() == LEXO_DATA_TYPE_END);
  for (kind = p_lexo_data_first(); kind != p_lexo_data_end() && count < 1000; p_lexo_data_next(&kind)) {
    ++count;
    if (p_lexo_data_has_secondary_number(kind)) {
      ++secondaries;
      CHECK(p_lexo_data_from_secondary_number(p_lexo_data_secondary_number(kind)) == kind);
    } else {
      CHECK(p_lexo_data_secondary_number(kind) == 1);
    }
  }
  CHECK(count == 140);
  CHECK(secondaries > 0 && secondaries <= 40);
  count = 0;
  for (kind = p_lexo_data_last(); kind != p_lexo_data_reverse_end() && count < 1000; p_lexo_data_previous(&kind)) {
    ++count;
  }
  CHECK(count == 140);
  kind = 144;
  CHECK(p_lexo_data_next(&kind) == 145 && kind == LEXO_DATA_TYPE_END);
  kind = 1;
  CHECK(p_lexo_data_previous(&kind) == 0 && kind == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_next(NULL) == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_previous(NULL) == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_from_secondary_number(0) == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_group(INT_MIN) == 0);
  CHECK(!p_lexo_data_has_secondary_number(INT_MAX));
  p_lexo_data_check_consistency();
  CHECK(p_lexo_data_from_internal_name("Tumo Testor") == -2);
}

/* Texts out as snprintf: lengths, short buffers, NULL buffers. */
static void TextsOut(void) {
  char small[8];
  memset(small, '#', sizeof small);
  CHECK_TEXT(p_lexo_data_internal_name(3, OUT_TEXT), "VitFond");
  CHECK(p_lexo_data_internal_name(3, NULL, 0) == 7);
  CHECK(p_lexo_data_internal_name(3, NULL, 100) == 7);
  CHECK(p_lexo_data_internal_name(3, small, 4) == 7 && strcmp(small, "Vit") == 0 && small[4] == '#');
  CHECK(p_lexo_data_internal_name(3, small, 1) == 7 && small[0] == '\0' && small[1] == 'i');
  CHECK_TEXT(p_lexo_data_internal_name(38, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_data_long_name(INT_MIN, 1, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_data_short_name(0, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_unit_internal_name(7, OUT_TEXT), "DistMetre");
  CHECK_TEXT(p_lexo_unit_internal_name(1, OUT_TEXT), "PasDUnite");
  CHECK_TEXT(p_lexo_unit_short_name(1, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_unit_group_name(LEXO_NO_UNIT_GROUP, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_north_internal_name(1, OUT_TEXT), "RefNordGeo");
  CHECK_TEXT(p_lexo_north_internal_name(3, OUT_TEXT), "");
  CHECK(strlen(p_lexo_version()) >= 5 && strcmp(p_lexo_version(), LEXO_VERSION) == 0);
}

/* Every localized name reads back to its entry, also in other letter case;
 * without a pack every localized name is empty. */
static void LocalizedNames(int withPack) {
  char name[512], upper[512];
  int kind, unit, reference, group, named = 0;
  for (kind = p_lexo_data_first(); kind != p_lexo_data_end(); p_lexo_data_next(&kind)) {
    p_lexo_data_long_name(kind, 0, name, sizeof name);
    p_lexo_data_long_name(kind, 1, upper, sizeof upper);
    if (!withPack) {
      CHECK(name[0] == '\0' && upper[0] == '\0');
      CHECK(p_lexo_data_short_name(kind, NULL, 0) == 0);
      continue;
    }
    CHECK(name[0] != '\0');
    CHECK(p_lexo_data_from_long_name(name) == kind);
    CHECK(p_lexo_data_from_long_name(upper) == kind);
    CHECK(p_lexo_data_from_any_name(name) == kind);
    p_lexo_data_short_name(kind, name, sizeof name);
    CHECK(p_lexo_data_from_short_name(name) == kind);
    p_lexo_data_internal_name(kind, name, sizeof name);
    CHECK(p_lexo_data_from_internal_name(name) == kind);
    p_lexo_translation_long_name(name, 0, upper, sizeof upper);
    CHECK(p_lexo_data_from_long_name(upper) == kind);
  }
  for (unit = 0; unit <= 60; ++unit) {
    if (p_lexo_unit_internal_name(unit, name, sizeof name) == 0) continue;
    CHECK(p_lexo_unit_from_internal_name(name) == unit);
    if (p_lexo_unit_long_name(unit, name, sizeof name) == 0) continue;
    ++named;
    CHECK(p_lexo_unit_from_long_name(name) == unit);
    p_lexo_unit_short_name(unit, name, sizeof name);
    CHECK(p_lexo_unit_short_name(p_lexo_unit_from_short_name(name), upper, sizeof upper) == strlen(name));
    if (name[0] != '\0') CHECK(p_lexo_unit_from_any_name(name) != LEXO_NOT_FOUND);
  }
  CHECK(withPack ? named > 40 : named == 0);
  for (group = 10001; group <= 10017; ++group) CHECK((p_lexo_unit_group_name(group, NULL, 0) > 0) == withPack);
  for (reference = 1; reference <= 2; ++reference) {
    p_lexo_north_long_name(reference, name, sizeof name);
    CHECK((name[0] != '\0') == withPack);
    if (withPack) {
      CHECK(p_lexo_north_from_long_name(name) == reference);
      CHECK(p_lexo_north_from_any_name(name) == reference);
      p_lexo_north_short_name(reference, name, sizeof name);
      CHECK(p_lexo_north_from_short_name(name) == reference);
    }
  }
  CHECK(p_lexo_north_from_internal_name("refnordmag") == 2);
  CHECK(p_lexo_north_from_any_name("REFNORDGEO") == LEXO_NOT_FOUND);
  /* NULL is the empty name, which names the entries whose name is empty. */
  CHECK(p_lexo_north_from_short_name(NULL) == p_lexo_north_from_short_name(""));
  if (withPack) CHECK(p_lexo_north_from_short_name(NULL) == LEXO_NOT_FOUND);
  CHECK(p_lexo_unit_from_any_name("DistMetre") == 7);
  CHECK(p_lexo_unit_from_long_name("no such unit") == LEXO_NOT_FOUND);
  CHECK(p_lexo_data_from_any_name(NULL) == p_lexo_data_from_any_name(""));
  if (withPack) CHECK(p_lexo_data_from_any_name(NULL) == LEXO_DATA_TYPE_END);
}

/* Lists out: the whole count, at most capacity items written. */
static void Lists(void) {
  unsigned members[8];
  int groups[8], values[40];
  const unsigned expected[] = {8, 9, 10, 7, 14};
  memset(members, 0, sizeof members);
  CHECK(p_lexo_units_of_group(10002, NULL, 0) == 5);
  CHECK(p_lexo_units_of_group(10002, NULL, 8) == 5);
  CHECK(p_lexo_units_of_group(10002, members, 2) == 5 && members[0] == 8 && members[1] == 9 && members[2] == 0);
  CHECK(p_lexo_units_of_group(10002, members, 8) == 5 && memcmp(members, expected, sizeof expected) == 0);
  CHECK(p_lexo_units_of_group(12345, members, 8) == 0);
  CHECK(p_lexo_groups_of_unit(7, groups, 8) == 3 && groups[0] == 10002 && groups[1] == 10003 && groups[2] == 10004);
  CHECK(p_lexo_groups_of_unit(INT_MIN, groups, 8) == 0);
  CHECK(p_lexo_unit_in_group(3, 10001) == 1 && p_lexo_unit_displayed_in_group(3, 10001) == 0);
  CHECK(p_lexo_unit_in_group(INT_MAX, INT_MIN) == 0 && p_lexo_unit_displayed_in_group(7, 10002) == 1);
  CHECK(p_lexo_enum_values(142, values, 40) == 5 && values[0] == 0 && values[1] == 1 && values[2] == 4 &&
        values[3] == 2 && values[4] == 3);
  CHECK(p_lexo_enum_values(142, NULL, 40) == 5);
  CHECK(p_lexo_enum_values(58, values, 1) == 28);
  CHECK(p_lexo_enum_values(3, values, 40) == 0);
}

/* Labels, and labels a host gives its own kind. */
static void Labels(int withPack) {
  char name[512];
  int values[4];
  const int codes[] = {2, 5};
  const char* const longNames[] = {"Two", NULL};
  const char* const shortNames[] = {"2", "5"};
  int kind, value, count = 0;
  for (kind = p_lexo_data_first(); kind != p_lexo_data_end(); p_lexo_data_next(&kind)) {
    int all[64];
    size_t n = p_lexo_enum_values(kind, all, 64), i;
    for (i = 0; i < n && i < 64; ++i) {
      ++count;
      if (p_lexo_enum_short_name(kind, all[i], name, sizeof name) > 0) {
        value = p_lexo_enum_from_short_name(kind, name);
        CHECK(value != LEXO_ENUM_VALUE_NONE && p_lexo_enum_from_name(kind, name) == value);
      }
      CHECK((p_lexo_enum_long_name(kind, all[i], name, sizeof name) > 0) == withPack);
      if (withPack) CHECK(p_lexo_enum_from_long_name(kind, name) != LEXO_ENUM_VALUE_NONE);
    }
  }
  CHECK(count > 100);
  CHECK(p_lexo_enum_from_name(62, "no such label") == LEXO_ENUM_VALUE_NONE);
  CHECK(p_lexo_enum_from_short_name(3, "x") == 0);
  CHECK(p_lexo_enum_from_long_name(3, "\xff") == 0);
  CHECK(p_lexo_enum_from_long_name(62, "\xff") == LEXO_ENUM_VALUE_NONE);
  CHECK_TEXT(p_lexo_enum_short_name(62, INT_MIN, OUT_TEXT), "");

  kind = p_lexo_data_register("CHostStates", 25, "C host states", "CHSt");
  CHECK(kind < 0);
  CHECK(p_lexo_enum_set(kind, 2, NULL, longNames, shortNames) == 0);
  CHECK(p_lexo_enum_set(kind, 0, codes, longNames, shortNames) == 0);
  CHECK(p_lexo_enum_values(kind, values, 4) == 0);
  CHECK(p_lexo_enum_set(kind, 2, codes, longNames, shortNames) == 1);
  CHECK(p_lexo_enum_set(kind, 2, codes, longNames, shortNames) == 1);
  CHECK(p_lexo_enum_values(kind, values, 4) == 2 && values[0] == 2 && values[1] == 5);
  CHECK_TEXT(p_lexo_enum_long_name(kind, 2, OUT_TEXT), "Two");
  CHECK_TEXT(p_lexo_enum_long_name(kind, 5, OUT_TEXT), "");
  CHECK(p_lexo_enum_from_short_name(kind, "5") == 5);
  CHECK(p_lexo_enum_from_name(kind, "Two") == 2);
}

/* Registrations, texts in UTF-8 and names that name nothing. */
static void Registrations(void) {
  char small[16];
  int kind = p_lexo_data_register("CHostKind", 3, "C host speed", "CHS");
  CHECK(kind < 0 && kind != LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_register("CHostKind", 3, "c HOST speed", "chs") == kind);
  CHECK(p_lexo_data_register("CHostKind", 3, "Other", "CHS") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_register(NULL, 3, "Nameless", "NL") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_register("CHostBad", 3, "Bad \xff", "CHB") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_from_internal_name("CHostKind") == kind);
  CHECK(p_lexo_data_from_short_name("CHS") == kind);
  CHECK_TEXT(p_lexo_data_long_name(kind, 1, OUT_TEXT), "C HOST SPEED");
  CHECK(p_lexo_data_unit_group(kind) == LEXO_NO_UNIT_GROUP);

  /* "Température": the é is two bytes, at 4 and 5, and never cut. */
  CHECK(p_lexo_translation_add("CHostTemp", "Temp\xc3\xa9rature", "T\xc3\xa9") == 1);
  CHECK(p_lexo_translation_add("CHostTemp", "TEMP\xc3\x89RATURE", "t\xc3\xa9") == 1);
  CHECK(p_lexo_translation_add("CHostTemp", "Other", "T") == 0);
  CHECK_TEXT(p_lexo_translation_long_name("CHostTemp", 0, OUT_TEXT), "Temp\xc3\xa9rature");
  CHECK_TEXT(p_lexo_translation_long_name("CHostTemp", 1, OUT_TEXT), "TEMP\xc3\x89RATURE");
  CHECK_TEXT(p_lexo_translation_short_name("CHostTemp", OUT_TEXT), "T\xc3\xa9");
  CHECK(p_lexo_translation_long_name("CHostTemp", 0, small, 5) == 12 && strcmp(small, "Temp") == 0);
  CHECK(p_lexo_translation_long_name("CHostTemp", 0, small, 6) == 12 && strcmp(small, "Temp") == 0);
  CHECK(p_lexo_translation_long_name("CHostTemp", 0, small, 7) == 12 && strcmp(small, "Temp\xc3\xa9") == 0);
  CHECK(p_lexo_translation_short_name("CHostTemp", small, 3) == 3 && strcmp(small, "T") == 0);
  CHECK_TEXT(p_lexo_translation_internal_from_long_name("temp\xc3\xa9rature", OUT_TEXT), "CHostTemp");
  CHECK_TEXT(p_lexo_translation_internal_from_short_name("T\xc3\x89", OUT_TEXT), "CHostTemp");
  CHECK_TEXT(p_lexo_translation_internal_from_name("T\xc3\xa9", OUT_TEXT), "CHostTemp");
  CHECK_TEXT(p_lexo_translation_internal_from_name("nothing at all", OUT_TEXT), LEXO_NO_INTERNAL_NAME);
  CHECK_TEXT(p_lexo_translation_internal_from_long_name("\xff\xfe", OUT_TEXT), LEXO_NO_INTERNAL_NAME);
  CHECK(p_lexo_translation_internal_from_short_name(NULL, NULL, 0) ==
        p_lexo_translation_internal_from_short_name("", NULL, 0));
  CHECK_TEXT(p_lexo_translation_long_name("Unregistered", 1, OUT_TEXT), "Unregistered");
  CHECK_TEXT(p_lexo_translation_short_name("\xc3", OUT_TEXT), "\xc3");
  CHECK_TEXT(p_lexo_translation_long_name(NULL, 0, OUT_TEXT), "");

  /* Greek letters: UTF-8 everywhere, but no ANSI code page of Western
   * Windows spells them, so there the name names nothing. */
#if defined(_WIN32)
  CHECK(p_lexo_translation_add("CHostGreek", "\xce\xa9\xce\xbb\xce\xb2", "\xce\xa9") == 0);
  CHECK_TEXT(p_lexo_translation_long_name("CHostGreek", 0, OUT_TEXT), "CHostGreek");
  CHECK_TEXT(p_lexo_translation_long_name("\xce\xa9", 0, OUT_TEXT), "\xce\xa9");
#else
  CHECK(p_lexo_translation_add("CHostGreek", "\xce\xa9\xce\xbb\xce\xb2", "\xce\xa9") == 1);
  CHECK_TEXT(p_lexo_translation_long_name("CHostGreek", 0, OUT_TEXT), "\xce\xa9\xce\xbb\xce\xb2");
#endif
  CHECK(p_lexo_data_from_any_name("\xce\xa9\xce\xbb\xce\xb2 no kind") == LEXO_DATA_TYPE_END);
}

/* The pack the load read: the file in LEXO_PACK_DIR, in the language its
 * folder is named for; nothing without a pack. */
static void PackRead(int withPack) {
  char path[4096], language[64];
  const char* folder = getenv(LEXO_PACK_DIR_VARIABLE);
  const size_t length = p_lexo_pack_path(path, sizeof path);
  const char* slash;
  CHECK(folder != NULL);
  if (folder == NULL) return;
  CHECK(p_lexo_pack_loaded() == withPack);
  CHECK(p_lexo_pack_language(language, sizeof language) == strlen(language));
  CHECK(p_lexo_pack_path(NULL, 0) == length);
  if (!withPack) {
    CHECK(length == 0 && path[0] == '\0');
    CHECK(language[0] == '\0');
    return;
  }
  CHECK(length == strlen(folder) + 1 + strlen(LEXO_PACK_FILE_NAME));
  CHECK(strncmp(path, folder, strlen(folder)) == 0);
  CHECK(length < sizeof path && strcmp(path + length - strlen(LEXO_PACK_FILE_NAME), LEXO_PACK_FILE_NAME) == 0);
  slash = strrchr(folder, '/');
  if (slash == NULL || (strrchr(folder, '\\') != NULL && strrchr(folder, '\\') > slash)) slash = strrchr(folder, '\\');
  CHECK(slash != NULL && strcmp(language, slash + 1) == 0);
}

/* The interplays of registrations and lookups that lexo/c.h states. Run
 * last: they give names to LEXO_DATA_TYPE_END and to VitFond's key. */
static void Interplays(int withPack) {
  char longName[512], shortName[512];
  int kind, second, reports;
  /* A translation first: the kind registered later takes its names, and
   * the same registration again is refused, its names being others now. */
  CHECK(p_lexo_translation_add("CHostPre", "C host pre", "CHP") == 1);
  kind = p_lexo_data_register("CHostPre", 3, "C host other", "CHO");
  CHECK(kind < 0 && kind != LEXO_DATA_TYPE_END);
  CHECK_TEXT(p_lexo_data_long_name(kind, 0, OUT_TEXT), "C host pre");
  CHECK(p_lexo_data_from_long_name("C host other") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_register("CHostPre", 3, "C host other", "CHO") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_data_register("CHostPre", 3, "C HOST PRE", "chp") == kind);

  /* Lookups by long and short name answer through the registry's keys. */
  CHECK(p_lexo_translation_add("VITFOND", "C host foo bar", "CHFB") == 1);
  CHECK(p_lexo_data_from_long_name("c host foo bar") == 3);
  CHECK(p_lexo_data_from_short_name("chfb") == 3);
  CHECK(p_lexo_translation_add("chostx", "C host x long", "CHXL") == 1);
  CHECK(p_lexo_data_from_long_name("C host x long") == LEXO_DATA_TYPE_END);
  kind = p_lexo_data_register("CHOSTX", 3, "C host x other", "CHXO");
  CHECK(p_lexo_data_from_long_name("C host x long") == kind);
  second = p_lexo_data_register("CHostX", 3, "C host x second", "CHXS");
  CHECK(second < kind && p_lexo_data_from_long_name("C host x long") == second);

  /* A catalogue kind with its own names: its own, positive, number. */
  p_lexo_data_long_name(1, 0, longName, sizeof longName);
  p_lexo_data_short_name(1, shortName, sizeof shortName);
  CHECK(p_lexo_data_register("Lat", 1, longName, shortName) == 1);
  CHECK(p_lexo_data_register("Lat", 2, longName, shortName) == LEXO_DATA_TYPE_END);

  /* "---" registers, and its reverse lookups read as not found. */
  CHECK(p_lexo_translation_add(LEXO_NO_INTERNAL_NAME, "C host dash", "CHD") == 1);
  CHECK_TEXT(p_lexo_translation_long_name(LEXO_NO_INTERNAL_NAME, 0, OUT_TEXT), "C host dash");
  CHECK_TEXT(p_lexo_translation_internal_from_long_name("C host dash", OUT_TEXT), LEXO_NO_INTERNAL_NAME);

  /* The empty internal name names LEXO_DATA_TYPE_END, whose group stays 0. */
  CHECK_TEXT(p_lexo_data_long_name(LEXO_DATA_TYPE_END, 0, OUT_TEXT), "");
  CHECK(p_lexo_translation_add(NULL, "C host empty", "CHE") == 1);
  CHECK_TEXT(p_lexo_data_long_name(LEXO_DATA_TYPE_END, 0, OUT_TEXT), "C host empty");
  CHECK_TEXT(p_lexo_data_short_name(LEXO_DATA_TYPE_END, OUT_TEXT), "CHE");
  CHECK(p_lexo_data_group(LEXO_DATA_TYPE_END) == 0);
  CHECK_TEXT(p_lexo_data_internal_name(LEXO_DATA_TYPE_END, OUT_TEXT), "");

  /* A kind of group 29 reads its two labels from the pack again: four
   * openings, each reported when there is no pack. */
  reports = RegisterCounting("CHostFlag", 29, &kind);
  CHECK(kind < 0 && kind != LEXO_DATA_TYPE_END);
  CHECK(reports == (withPack ? 0 : 4));
  CHECK(p_lexo_enum_values(kind, NULL, 0) == 2);
  CHECK((p_lexo_enum_long_name(kind, 1, NULL, 0) > 0) == withPack);
  reports = RegisterCounting("CHostPlain", 3, &kind);
  CHECK(kind < 0 && reports == 0);
}

/* Conversions and Signal K: the answers hold together whatever they are. */
static void ConversionsAndSignalK(void) {
  const int numbers[] = {INT_MIN, -1, 0, 1, 3, 7, 8, 29, 55, 56, INT_MAX};
  char path[512];
  size_t i, j;
  int kind;
  for (i = 0; i < sizeof numbers / sizeof numbers[0]; ++i) {
    const int unit = numbers[i];
    double result = 12345.0;
    const int done = p_lexo_unit_to_base(unit, 2.0, &result);
    CHECK(done == 0 || done == 1);
    CHECK(done || result == 12345.0);
    CHECK(p_lexo_unit_to_base(unit, 2.0, NULL) == done);
    result = 12345.0;
    CHECK(p_lexo_unit_from_base(unit, 2.0, &result) == done);
    CHECK(done || result == 12345.0);
    CHECK(p_lexo_unit_from_base(unit, 2.0, NULL) == done);
    CHECK(p_lexo_unit_base_unit(unit, path, sizeof path) == strlen(path));
    for (j = 0; j < sizeof numbers / sizeof numbers[0]; ++j) {
      result = 12345.0;
      const int converted = p_lexo_unit_convert(unit, numbers[j], 2.0, &result);
      CHECK(converted || result == 12345.0);
      CHECK(p_lexo_unit_convert(unit, numbers[j], 2.0, NULL) == converted);
    }
  }
  CHECK(p_lexo_data_unit_group(INT_MIN) == LEXO_NO_UNIT_GROUP);
  for (kind = p_lexo_data_first(); kind != p_lexo_data_end(); p_lexo_data_next(&kind)) {
    const int group = p_lexo_data_unit_group(kind);
    CHECK(group >= LEXO_NO_UNIT_GROUP && group <= 10017);
    /* A target's path that the own vessel shares reads as the own vessel's. */
    if (p_lexo_signalk_path(kind, path, sizeof path) > 0) {
      CHECK(p_lexo_signalk_type(path) == kind || p_lexo_signalk_path_context(kind) == 2);
    }
    CHECK(p_lexo_signalk_enum_code(kind, "no such value") == LEXO_ENUM_VALUE_NONE);
    CHECK(p_lexo_signalk_enum_value(kind, INT_MIN, path, sizeof path) == strlen(path));
  }
  CHECK(p_lexo_signalk_type("") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_signalk_type(NULL) == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_signalk_type("\xff") == LEXO_DATA_TYPE_END);
  CHECK(p_lexo_signalk_enum_code(62, NULL) == LEXO_ENUM_VALUE_NONE);
  CHECK_TEXT(p_lexo_signalk_path(INT_MIN, OUT_TEXT), "");

  /* North references, units, contexts and members of the paths. */
  CHECK_TEXT(p_lexo_signalk_path_of_north(6, 1, OUT_TEXT), "navigation.headingTrue");
  CHECK_TEXT(p_lexo_signalk_path_of_north(6, 2, OUT_TEXT), "navigation.headingMagnetic");
  CHECK_TEXT(p_lexo_signalk_path_of_north(3, 2, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_signalk_path_of_north(6, 3, OUT_TEXT), "");
  CHECK(p_lexo_signalk_type("navigation.headingMagnetic") == 6);
  CHECK(p_lexo_signalk_north_of_path("navigation.headingMagnetic") == 2);
  CHECK(p_lexo_signalk_north_of_path("navigation.headingTrue") == 1);
  CHECK(p_lexo_signalk_north_of_path("navigation.speedOverGround") == 0);
  CHECK(p_lexo_signalk_north_of_path(NULL) == 0);
  CHECK(p_lexo_signalk_type("electrical.batteries.house.voltage") == 19);
  CHECK(p_lexo_signalk_type("environment.outside.humidity") == 61);
  CHECK(p_lexo_signalk_enum_code(110, "ais-sart") == 14);
  CHECK_TEXT(p_lexo_signalk_path_units(1, OUT_TEXT), "deg");
  CHECK_TEXT(p_lexo_signalk_path_units(3, OUT_TEXT), "m/s");
  CHECK_TEXT(p_lexo_signalk_path_units(13, OUT_TEXT), "");
  CHECK_TEXT(p_lexo_signalk_path_member(1, OUT_TEXT), "latitude");
  CHECK_TEXT(p_lexo_signalk_path_member(3, OUT_TEXT), "");
  CHECK(p_lexo_signalk_path_context(3) == 1);
  CHECK(p_lexo_signalk_path_context(85) == 2);
  CHECK(p_lexo_signalk_path_context(13) == 0);
  {
    double result = 0.0;
    CHECK(p_lexo_signalk_from(1, 45.0, 2, &result) == 1 && result == 45.0);
    CHECK(p_lexo_signalk_to(3, 29, 1.0, &result) == 1 && result - 1852.0 / 3600 < 1e-12 &&
          result - 1852.0 / 3600 > -1e-12);
    CHECK(p_lexo_signalk_from(3, 1.0, 29, NULL) == 1);
    result = 12345.0;
    CHECK(p_lexo_signalk_from(3, 1.0, 7, &result) == 0 && result == 12345.0);
    CHECK(p_lexo_signalk_to(13, 33, 1.0, &result) == 0 && result == 12345.0);
  }
}

int main(int argc, char** argv) {
  int reports, withPack;
  if (argc != 3) {
    fprintf(stderr, "usage: lexo_c_host LIBRARY pack|none\n");
    return 2;
  }
  withPack = strcmp(argv[2], "pack") == 0;
  reports = Load(argv[1]);
  if (reports < 0) {
    fprintf(stderr, "cannot load %s\n", argv[1]);
    return 1;
  }
  /* Units, north references and data kinds open the pack once each, and
   * every label text once: two for each of the 142 labels. */
  CHECK(reports == (withPack ? 0 : 3 + 2 * 142));
  LEXO_C_FUNCTIONS(RESOLVE)
  if (failures > 0) return 1;
  Walks();
  TextsOut();
  PackRead(withPack);
  LocalizedNames(withPack);
  Lists();
  Labels(withPack);
  Registrations();
  ConversionsAndSignalK();
  Interplays(withPack);
  printf("%s: %d failed checks (%s)\n", failures == 0 ? "passed" : "FAILED", failures, argv[2]);
  return failures == 0 ? 0 : 1;
}
