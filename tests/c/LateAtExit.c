/* A host that loads LexoC at run time and calls it from an exit handler it
 * registered before the load, as interpreters and plugin hosts do: the
 * handler runs after the library's own exit work. Every call there answers
 * as right after the load, registrations included.
 *   lexo_late_atexit LIBRARY */

#define _POSIX_C_SOURCE 200809L /* dlopen, nanosleep */

#include <stdlib.h>

#include "LateCalls.h"

static void LateCalls(void) {
  char text[256];
  ExpectReads();
  if (p_data_register("AtExitKind", 29, "Kind registered at exit", "AE") != -3) Fail("a registration");
  if (p_data_from_long_name("kind registered AT EXIT") != -3) Fail("the registered kind by name");
  if (p_translation_add("AtExitWord", "Word added at exit", "AW") != 1) Fail("a translation");
  p_translation_long_name("AtExitWord", 0, text, sizeof text);
  if (strcmp(text, "Word added at exit") != 0) Fail("the translation's long name");
  ExpectReads();
  printf("every late call answered as after the load\n");
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (atexit(LateCalls) != 0) return 2;
  LoadLexo(argv[1]);
  ExpectReads();
  return 0;
}
