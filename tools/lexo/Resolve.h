// The arguments of the dictionary subcommands resolved into entries of the
// dictionary, as the library answers for them, and what is said when one is
// not found. Arguments are in the library's form (on Windows the ANSI code
// page, as the program's arguments come).

#ifndef LEXO_TOOLS_RESOLVE_H_
#define LEXO_TOOLS_RESOLVE_H_

#include <cstdio>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

namespace lexotool {

// A whole decimal integer, or false.
bool ParseInt(const std::string& text, int* value);
// A whole decimal or hexadecimal floating-point number (also inf and nan),
// or false. Out-of-range values take the infinity or zero they round to.
bool ParseDouble(const std::string& text, double* value);

// A data kind by number (one the dictionary knows) or by any name, as
// GetTypeFromAnyName finds it.
bool ResolveKind(_Lexo::XLexoAPI& api, const std::string& arg, int* kind);
// A unit by number, by any name exactly, else by one name ignoring case.
bool ResolveUnit(_Lexo::XLexoAPI& api, const std::string& arg, int* unit);
// A unit group by number or by its name ignoring case.
bool ResolveGroup(_Lexo::XLexoAPI& api, const std::string& arg, int* group);

// "lexo: no WHAT has the number or name "ARG"HINT." on err.
void SayNotFound(std::FILE* err, const char* what, const std::string& arg, const std::string& hint = std::string());

enum class Entity { kDataKind, kUnit, kUnitGroup };

// The entries the arguments name, in their order; each argument that names
// none is said on err (for a data kind whose internal name it matches only
// ignoring case, with the hint that internal names are exact). *status is 1
// when one was not found, else 0.
std::vector<int> ResolveAll(_Lexo::XLexoAPI& api, Entity entity, const std::vector<std::string>& args, std::FILE* err,
                            int* status);

}  // namespace lexotool

#endif  // LEXO_TOOLS_RESOLVE_H_
