// The lexo program's readers of translators' files under libFuzzer: any
// bytes, read as a pack source and as a PO file, give an answer (the texts,
// or a refusal naming a line of the input), never a crash; and every text a
// source yields reads back alike from the string literal lexo writes for it
// in the sources it makes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PoFile.h"
#include "RcSource.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t lines = 1;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;

  lexotool::RcSource source;
  lexotool::RcProblem error;
  if (lexotool::ParseRcSource(bytes, &source, &error)) {
    for (const lexotool::RcProblem& problem : source.problems) Require(problem.line >= 1 && problem.line <= lines);
    for (const auto& [id, text] : source.texts) {
      Require(id <= 0xFFFF && source.lines.count(id) == 1);
      lexotool::RcSource again;
      lexotool::RcProblem againError;
      Require(lexotool::ParseRcSource("STRINGTABLE\nBEGIN\n  1 " + lexotool::RcStringLiteral(text) + "\nEND\n", &again,
                                      &againError));
      Require(again.texts.count(1) == 1 && again.texts.at(1) == text);
    }
  } else {
    Require(error.line >= 1 && error.line <= lines && !error.message.empty());
  }

  std::vector<lexotool::PoEntry> entries;
  size_t line = 0;
  std::string message;
  if (!lexotool::ParsePo(bytes, &entries, &line, &message)) {
    Require(line >= 1 && line <= lines && !message.empty());
  }
  return 0;
}
