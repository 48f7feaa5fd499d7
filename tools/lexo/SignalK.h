// lexo signalk: the data kinds as Signal K paths, for a Signal K server.

#ifndef LEXO_TOOLS_SIGNALK_H_
#define LEXO_TOOLS_SIGNALK_H_

#include <cstdio>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

// args: everything after "signalk"; packRead: whether the library read a
// pack (outputs made of its names refuse without one). Returns the exit code.
int SignalKMain(_Lexo::XLexoAPI& api, bool packRead, const std::vector<std::string>& args, std::FILE* out,
                std::FILE* err);

#endif  // LEXO_TOOLS_SIGNALK_H_
