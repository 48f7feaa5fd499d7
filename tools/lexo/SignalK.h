// lexo signalk: the data kinds as Signal K paths, the meta a Signal K server
// passes on to every app (names, display units, member names, enumeration
// labels), and the idempotent merge of that meta into a server's
// baseDeltas.json. Every answer comes from the library through GetLexoAPI.

#ifndef LEXO_TOOLS_SIGNALK_H_
#define LEXO_TOOLS_SIGNALK_H_

#include <cstdio>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

namespace lexotool {

// args: everything after "signalk". packRead: whether the library found its
// language pack; without one, the JSON and the meta would carry no names, so
// the options that write them refuse. Exit code 0 success, 1 a file that cannot be read
// or written, 2 a usage error or bad input (nothing written).
int SignalKMain(_Lexo::XLexoAPI& api, bool packRead, const std::vector<std::string>& args, std::FILE* out,
                std::FILE* err);

// The base deltas of the library's pack with each unit group's own display
// unit: what --base-deltas writes.
nlohmann::ordered_json SignalKBaseDeltas(_Lexo::XLexoAPI& api);

// The merge of --merge-base-deltas on bytes alone: text (a server's
// baseDeltas.json, named path in messages) with deltas merged in, each
// element other than Lexo's own keeping its bytes. 0 and *merged (text itself
// when it holds that meta already), or 2 with the reason on err and *merged
// untouched.
int MergeBaseDeltasText(const nlohmann::ordered_json& deltas, const std::string& text, const std::string& path,
                        std::string* merged, std::FILE* err);

}  // namespace lexotool

#endif  // LEXO_TOOLS_SIGNALK_H_
