// The dictionary's tables as plain text, from the rows of Snapshot.h.

#ifndef LEXO_TOOLS_TEXT_REPORT_H_
#define LEXO_TOOLS_TEXT_REPORT_H_

#include <cstdio>
#include <string>
#include <vector>

#include "Snapshot.h"

namespace lexotool {

void PrintDataTable(const std::vector<DataKindRow>& rows, std::FILE* out);
// The data kinds that have a Signal K path, with their path and units.
void PrintSignalKTable(const std::vector<DataKindRow>& rows, std::FILE* out);
void PrintUnitTable(const std::vector<UnitRow>& rows, std::FILE* out);
void PrintGroupTable(const std::vector<GroupRow>& rows, std::FILE* out);
void PrintNorthTable(const std::vector<NorthRow>& rows, std::FILE* out);
// Every label of every data kind, one row each.
void PrintAllLabels(const std::vector<DataKindRow>& rows, std::FILE* out);
// The labels of one data kind under its title; first: no blank line before.
void PrintLabelsOf(const DataKindRow& row, bool first, std::FILE* out);
// Every table, titled.
void PrintDump(const Snapshot& snapshot, std::FILE* out);

// The short overview: what each dictionary holds, with an example, and the
// pack in use (a path, or why there is none).
void PrintOverview(const Snapshot& snapshot, const std::string& packInUse, std::FILE* out);

}  // namespace lexotool

#endif  // LEXO_TOOLS_TEXT_REPORT_H_
