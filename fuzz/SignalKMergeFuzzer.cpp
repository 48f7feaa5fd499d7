// A Signal K server's baseDeltas.json from outside, merged with Lexo's meta
// by `lexo signalk --merge-base-deltas` (SignalK.cpp): any bytes as the
// file. A merge either refuses the bytes (the file keeps them) or gives
// bytes that a second merge leaves as they are; it never crashes.
//
// The merge runs on the bytes in memory, with the meta built once, so that a
// campaign reaches millions of inputs. One input in kFileEvery (chosen by its
// bytes, so that its coverage is the same on every run), and every input of a
// replay, also goes through the command on a real file, which must refuse
// the same inputs and write the same bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SignalK.h"
#include "lexo/Lexo.h"

namespace {

#if defined(LEXO_FUZZ_REPLAY)
constexpr uint32_t kFileEvery = 1;
#else
constexpr uint32_t kFileEvery = 1024;
#endif

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "baseDeltas merge: %s\n", what);
  std::abort();
}

struct Target {
  std::string folder;
  std::string path;
  std::FILE* sink = std::fopen("/dev/null", "w");
  Target() {
    char name[] = "/tmp/lexo-fuzz-merge-XXXXXX";
    Check(mkdtemp(name) != nullptr, "no folder for the file");
    folder = name;
    path = folder + "/baseDeltas.json";
  }
  ~Target() {
    std::remove(path.c_str());
    rmdir(folder.c_str());
  }
};

bool Read(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out), "the file cannot be written");
}

int MergeFile(const Target& target) {
  return lexotool::SignalKMain(*GetLexoAPI(), true, {"--merge-base-deltas", target.path}, target.sink, target.sink);
}

uint32_t Hash(const std::string& bytes) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

// The command on a real file holding input: the same answer as the merge in
// memory (merged: its bytes, or nullptr for a refusal), and a second run
// keeps the file.
void CheckFile(const Target& target, const std::string& input, const std::string* merged) {
  Write(target.path, input);
  const int first = MergeFile(target);
  std::string once;
  Check(Read(target.path, &once), "the file is gone after a merge");
  if (merged == nullptr) {
    Check(first == 2, "the command takes a file the merge refuses");
    Check(once == input, "a refused merge changed the file");
    return;
  }
  Check(first == 0, "the command refuses a file the merge takes");
  Check(once == *merged, "the command wrote other bytes than the merge");
  Check(MergeFile(target) == 0, "a merged file is refused by a second merge");
  std::string twice;
  Check(Read(target.path, &twice), "the file is gone after a second merge");
  Check(twice == once, "a second merge changed the merged file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Target target;  // removes its folder when the process ends
  static const nlohmann::ordered_json deltas = lexotool::SignalKBaseDeltas(*GetLexoAPI());
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string once;
  const int first = lexotool::MergeBaseDeltasText(deltas, input, target.path, &once, target.sink);
  Check(first == 0 || first == 2, "the merge gives an exit code of neither success nor bad input");
  if (first == 0) {
    std::string twice;
    Check(lexotool::MergeBaseDeltasText(deltas, once, target.path, &twice, target.sink) == 0,
          "merged bytes are refused by a second merge");
    Check(twice == once, "a second merge changed the merged bytes");
  } else {
    Check(once.empty(), "a refused merge gave bytes");
  }
  if (Hash(input) % kFileEvery == 0) CheckFile(target, input, first == 0 ? &once : nullptr);
  return 0;
}
