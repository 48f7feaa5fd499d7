#include <stdio.h>
#include "lexo/c.h" /* link with LexoC: cc -std=c99 myhost.c -lLexoC */

int main(void) {
  char name[300];
  int sog = lexo_data_from_internal_name("VitFond"); /* 3, in every language */
  lexo_data_long_name(sog, 0, name, sizeof name);    /* "Speed over ground" in English, UTF-8 */
  int back = lexo_data_from_long_name(name);         /* 3: and back, ignoring case */
  printf("%d %s\n", sog, name);
  return sog == 3 && back == sog && lexo_data_from_any_name("?") == LEXO_DATA_TYPE_END ? 0 : 1;
}
