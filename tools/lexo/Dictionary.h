// The subcommands of the lexo program that ask the dictionary: every answer
// comes from the library through the interfaces of GetLexoAPI, as a host
// gets it.

#ifndef LEXO_TOOLS_DICTIONARY_H_
#define LEXO_TOOLS_DICTIONARY_H_

#include <cstdio>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

namespace lexotool {

// Each returns the exit code: 0 success, 1 when something asked for was not
// found (said on err).
int OverviewCommand(_Lexo::XLexoAPI& api, const std::string& packInUse, std::FILE* out);
int DataCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
int UnitsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
int GroupsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
int NorthCommand(_Lexo::XLexoAPI& api, std::FILE* out);
int LabelsCommand(_Lexo::XLexoAPI& api, const std::vector<std::string>& kindsOrNames, std::FILE* out, std::FILE* err);
int FindCommand(_Lexo::XLexoAPI& api, const std::string& text, std::FILE* out, std::FILE* err);
int DumpCommand(_Lexo::XLexoAPI& api, bool json, std::FILE* out);
// VALUE FROM TO. Exit code 2 also for a VALUE that is not a number or an
// unknown unit, 1 when the units do not convert into each other.
int ConvertCommand(_Lexo::XLexoAPI& api, const std::string& value, const std::string& from, const std::string& to,
                   std::FILE* out, std::FILE* err);

}  // namespace lexotool

#endif  // LEXO_TOOLS_DICTIONARY_H_
