/* What the hosts of late calls share: LexoC loaded at run time, a few of its
 * functions resolved by name, the answers read right after the load, and a
 * check of the same calls against them later. */

#ifndef LEXO_TESTS_C_LATE_CALLS_H_
#define LEXO_TESTS_C_LATE_CALLS_H_

#ifndef _POSIX_C_SOURCE
#define _POSIX_C_SOURCE 200809L
#endif

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "lexo/c.h"

static __typeof__(&lexo_data_long_name) p_data_long_name;
static __typeof__(&lexo_data_from_long_name) p_data_from_long_name;
static __typeof__(&lexo_data_register) p_data_register;
static __typeof__(&lexo_unit_short_name) p_unit_short_name;
static __typeof__(&lexo_enum_long_name) p_enum_long_name;
static __typeof__(&lexo_translation_add) p_translation_add;
static __typeof__(&lexo_translation_long_name) p_translation_long_name;

/* The answers right after the load. */
static char kind_name[256], unit_name[256], label[256];

/* Stops the process at once with a message (exit handlers may be running). */
static void Fail(const char* what) {
  fprintf(stderr, "late call: %s\n", what);
  fflush(stderr);
  _exit(1);
}

static void* Resolve(void* library, const char* name) {
  void* function = dlsym(library, name);
  if (function == NULL) Fail(name);
  return function;
}

/* Loads LexoC from path and reads the answers the later calls must give. */
static void LoadLexo(const char* path) {
  void* library = dlopen(path, RTLD_NOW);
  if (library == NULL) Fail(dlerror());
  *(void**)&p_data_long_name = Resolve(library, "lexo_data_long_name");
  *(void**)&p_data_from_long_name = Resolve(library, "lexo_data_from_long_name");
  *(void**)&p_data_register = Resolve(library, "lexo_data_register");
  *(void**)&p_unit_short_name = Resolve(library, "lexo_unit_short_name");
  *(void**)&p_enum_long_name = Resolve(library, "lexo_enum_long_name");
  *(void**)&p_translation_add = Resolve(library, "lexo_translation_add");
  *(void**)&p_translation_long_name = Resolve(library, "lexo_translation_long_name");
  p_data_long_name(3, 0, kind_name, sizeof kind_name);
  p_unit_short_name(29, unit_name, sizeof unit_name);
  p_enum_long_name(62, 1, label, sizeof label);
  if (kind_name[0] == '\0' || unit_name[0] == '\0' || label[0] == '\0') Fail("no names after the load");
}

/* The lookups, answered as right after the load. */
static void ExpectReads(void) {
  char text[256];
  p_data_long_name(3, 0, text, sizeof text);
  if (strcmp(text, kind_name) != 0) Fail("data kind 3's long name");
  if (p_data_from_long_name(kind_name) != 3) Fail("the kind of its long name");
  p_unit_short_name(29, text, sizeof text);
  if (strcmp(text, unit_name) != 0) Fail("unit 29's short name");
  p_enum_long_name(62, 1, text, sizeof text);
  if (strcmp(text, label) != 0) Fail("the label of code 1 of kind 62");
}

#endif /* LEXO_TESTS_C_LATE_CALLS_H_ */
