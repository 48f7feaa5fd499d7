// The load's in-process figures, in a program of their own that links the
// library's layers and never loads libLexo.so (so that no process holds two
// copies of the library's code). The load benchmark runs it as a child:
//
//   lexo_bench_inproc PACK RUNS
//
// prints, as "floor_ns startup_ns", the mean over RUNS (after one run to warm
// up) of:
// - the true floor of a load: one open and one read of the whole pack file,
//   then one decoding of each string the library reads from UTF-16 into a
//   UTF-8 string (as the library keeps it), from where the pack's string
//   blocks lie (found once, before timing), by a plain decoder of its own:
//   what any reader of the pack must do, whatever its own decoder costs;
// - the library's start-up and shut-down without the dynamic loader: the
//   module built on that pack, then destroyed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/StringSource.h"
#include "frame/Module.h"
#include "os/ResourceFile.h"
#include "pe/PeImage.h"
#include "pe/ResourceStringBlock.h"
#include "pe/ResourceTree.h"
#include "tables/PackSchema.h"

namespace {

namespace platform = lexo::platform;

// Where each string the library reads lies: its block's place in the file
// and its index in the block.
struct StringPlace {
  uint64_t offset;
  uint64_t size;
  uint32_t index;
};

bool Locate(const std::string& path, std::vector<StringPlace>* places) {
  platform::ResourceReason reason;
  const std::unique_ptr<platform::ResourceFile> file = platform::ResourceFile::Open(path, &reason);
  if (file == nullptr) return false;
  platform::ByteSourceWindow window(*file, file->TakeHead());
  platform::PeImage image;
  if (!image.Parse(window).ok()) return false;
  const platform::StringBlockIndex index =
      platform::IndexStringBlocks(window, image, platform::LanguagePreference::FromEnvironment());
  for (unsigned id : lexo::tables::PackIdentifiers()) {
    const platform::StringBlockLocation* block = index.Find(id / platform::kStringsPerBlock + 1);
    if (block != nullptr) places->push_back({block->offset, block->size, id % platform::kStringsPerBlock});
  }
  return !places->empty();
}

uint32_t Unit(const unsigned char* p) { return p[0] | (uint32_t{p[1]} << 8); }

// The UTF-8 form of `units` UTF-16LE code units, up to the first U+0000 and
// at most max_chars characters; an unpaired surrogate becomes U+FFFD. The
// length is counted first, then the text written in place.
std::string Decode(const unsigned char* raw, size_t units, size_t max_chars) {
  size_t bytes = 0;
  size_t end = 0;
  for (size_t chars = 0; end < units && chars < max_chars; ++chars) {
    const uint32_t u = Unit(raw + 2 * end);
    if (u == 0) break;
    const bool pair = u >= 0xD800 && u <= 0xDBFF && end + 1 < units && Unit(raw + 2 * end + 2) >= 0xDC00 &&
                      Unit(raw + 2 * end + 2) <= 0xDFFF;
    bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : pair ? 4 : 3;
    end += pair ? 2 : 1;
  }
  std::string out(bytes, '\0');
  char* o = out.data();
  for (size_t i = 0; i < end; ++i) {
    uint32_t cp = Unit(raw + 2 * i);
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      const uint32_t next = i + 1 < end ? Unit(raw + 2 * i + 2) : 0;
      if (cp <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      } else {
        cp = 0xFFFD;
      }
    }
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// String `index` of the block at data (size bytes, checked), decoded.
std::string ReadString(const unsigned char* data, uint64_t size, uint32_t index) {
  uint64_t pos = 0;
  for (uint32_t i = 0; i < index && pos + 2 <= size; ++i) pos += 2 + 2 * uint64_t{Unit(data + pos)};
  if (pos + 2 > size) return std::string();
  const uint64_t units = Unit(data + pos);
  if (2 * units > size - pos - 2) return std::string();
  return Decode(data + pos + 2, static_cast<size_t>(units), lexo::kMaxStringChars);
}

double FloorOnce(const std::string& path, const std::vector<StringPlace>& places) {
  const double t0 = lexo_bench::NowNs();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) std::abort();
  std::vector<unsigned char> bytes(static_cast<size_t>(st.st_size));
  if (read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  close(fd);
  std::vector<std::string> texts(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const StringPlace& place = places[i];
    texts[i] = ReadString(bytes.data() + place.offset, place.size, place.index);
  }
  benchmark::DoNotOptimize(texts.data());
  texts.clear();
  return lexo_bench::NowNs() - t0;
}

double StartUpOnce(const std::string& path) {
  const double t0 = lexo_bench::NowNs();
  {
    lexo::frame::CLexoModule module(std::make_unique<lexo::FilePackEnv>(path));
    benchmark::DoNotOptimize(module.m_data.GetCount());
  }
  return lexo_bench::NowNs() - t0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PACK RUNS\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const int runs = std::atoi(argv[2]);
  std::vector<StringPlace> places;
  if (runs <= 0 || !Locate(path, &places)) {
    std::fprintf(stderr, "cannot read the string blocks of %s\n", path.c_str());
    return 1;
  }
  FloorOnce(path, places);
  StartUpOnce(path);
  double floor = 0;
  double startUp = 0;
  for (int i = 0; i < runs; ++i) {
    floor += FloorOnce(path, places);
    startUp += StartUpOnce(path);
  }
  std::printf("%.0f %.0f\n", floor / runs, startUp / runs);
  return 0;
}
