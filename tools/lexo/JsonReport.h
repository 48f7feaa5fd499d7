// The whole dictionary as one JSON document (format 1: fields are only ever
// added), from the rows of Snapshot.h. Its shape is dump.schema.json.

#ifndef LEXO_TOOLS_JSON_REPORT_H_
#define LEXO_TOOLS_JSON_REPORT_H_

#include <cstdio>

#include "Snapshot.h"

namespace lexotool {

void PrintDumpJson(const Snapshot& snapshot, std::FILE* out);

}  // namespace lexotool

#endif  // LEXO_TOOLS_JSON_REPORT_H_
