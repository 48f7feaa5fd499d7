// A Signal K server's baseDeltas.json from outside, merged with Lexo's meta
// by `lexo signalk --merge-base-deltas` (SignalK.cpp): any bytes as the
// file. A merge either writes nothing (the file keeps its bytes) or writes a
// file that a second merge leaves as it is; it never crashes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SignalK.h"
#include "lexo/Lexo.h"

namespace {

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

void Write(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Check(static_cast<bool>(out), "the file cannot be written");
}

int Merge(const Target& target) {
  return lexotool::SignalKMain(*GetLexoAPI(), true, {"--merge-base-deltas", target.path}, target.sink, target.sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Target target_at_exit;  // removes its folder when the process ends
  const Target* const target = &target_at_exit;
  Write(target->path, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const int first = Merge(*target);
  std::string once;
  Check(Read(target->path, &once), "the file is gone after a merge");
  if (first != 0) {
    Check(once == input, "a refused merge changed the file");
    return 0;
  }
  Check(Merge(*target) == 0, "a merged file is refused by a second merge");
  std::string twice;
  Check(Read(target->path, &twice), "the file is gone after a second merge");
  Check(twice == once, "a second merge changed the merged file");
  return 0;
}
