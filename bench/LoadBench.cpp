// The load: dlopen of the library with the English pack next to it,
// GetLexoAPI, one call, dlclose; against the floor (one open of the same pack
// with the library's reader and one read of every identifier the library
// reads) and against the same texts in a gettext catalog, bound and read once
// each through dgettext.

#include <dlfcn.h>
#include <libintl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "PackIds.h"
#include "frame/ResourceStrings.h"
#include "lexo/Lexo.h"

namespace {

constexpr int kRuns = 200;

std::string g_catalogDir;
std::vector<unsigned> g_ids;
std::vector<std::string> g_msgids;

double LoadOnce() {
  const double t0 = lexo_bench::NowNs();
  void* library = dlopen(LEXO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) std::abort();
  auto* get = reinterpret_cast<_Lexo::XLexoAPI* (*)()>(dlsym(library, "GetLexoAPI"));
  const int kind = 3;
  CString name = get()->GetDataAPI()->GetLongName(kind, false);
  benchmark::DoNotOptimize(name);
  dlclose(library);
  return lexo_bench::NowNs() - t0;
}

double FloorOnce() {
  const double t0 = lexo_bench::NowNs();
  lexo::CResourceStrings pack{std::string(LEXO_PACK_PATH)};
  for (unsigned id : g_ids) {
    std::string text = pack.GetString(id);
    benchmark::DoNotOptimize(text);
  }
  return lexo_bench::NowNs() - t0;
}

// gettext keeps every catalog it loaded for the life of the process, so each
// run binds and reads in a child of its own, which starts with none loaded;
// the child times itself and reports through a pipe.
double GettextOnce() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    const double t0 = lexo_bench::NowNs();
    bindtextdomain("lexo", g_catalogDir.c_str());
    for (const std::string& msgid : g_msgids) {
      std::string text = dgettext("lexo", msgid.c_str());
      benchmark::DoNotOptimize(text);
    }
    const double elapsed = lexo_bench::NowNs() - t0;
    _exit(write(fds[1], &elapsed, sizeof elapsed) == sizeof elapsed ? 0 : 1);
  }
  close(fds[1]);
  double elapsed = 0;
  if (read(fds[0], &elapsed, sizeof elapsed) != sizeof elapsed) std::abort();
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return elapsed;
}

void BM_Load(benchmark::State& state) {
  double load = 0, floor = 0, peer = 0;
  for (auto _ : state) {
    const double l = LoadOnce();
    floor += FloorOnce();
    peer += GettextOnce();
    load += l;
    state.SetIterationTime(l * 1e-9);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_us"] = load / n / 1e3;
  state.counters["floor_us"] = floor / n / 1e3;
  state.counters["gettext_us"] = peer / n / 1e3;
  state.counters["ratio_floor"] = load / floor;
  state.counters["ratio_gettext"] = load / peer;
  char what[160];
  std::snprintf(what, sizeof what, "load %.0f us, floor %.0f us", load / n / 1e3, floor / n / 1e3);
  lexo_bench::Record("load / floor", load / floor, 3.0, what);
  std::snprintf(what, sizeof what, "load %.0f us, gettext %.0f us", load / n / 1e3, peer / n / 1e3);
  lexo_bench::Record("load / gettext", load / peer, 1.0, what);
}
BENCHMARK(BM_Load)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMicrosecond);

bool Translates() {
  const pid_t child = fork();
  if (child == 0) {
    bindtextdomain("lexo", g_catalogDir.c_str());
    _exit(std::string(dgettext("lexo", "20003")) != "20003" ? 0 : 1);
  }
  int status = 1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder holding the catalog where gettext looks for it.
bool PrepareCatalogs() {
  char pattern[] = "/tmp/lexo-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return false;
  g_catalogDir = pattern;
  if (mkdir((g_catalogDir + "/C.UTF-8").c_str(), 0700) != 0) return false;
  if (mkdir((g_catalogDir + "/C.UTF-8/LC_MESSAGES").c_str(), 0700) != 0) return false;
  return symlink(LEXO_CATALOG_PATH, (g_catalogDir + "/C.UTF-8/LC_MESSAGES/lexo.mo").c_str()) == 0;
}

void RemoveCatalogs() {
  unlink((g_catalogDir + "/C.UTF-8/LC_MESSAGES/lexo.mo").c_str());
  rmdir((g_catalogDir + "/C.UTF-8/LC_MESSAGES").c_str());
  rmdir((g_catalogDir + "/C.UTF-8").c_str());
  rmdir(g_catalogDir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr || !PrepareCatalogs()) {
    std::fprintf(stderr, "cannot prepare the gettext catalogs\n");
    return 1;
  }
  g_ids = lexo_bench::PackIds();
  for (unsigned id : g_ids) g_msgids.push_back(std::to_string(id));
  // The peer must really translate, or it would be measuring misses; checked
  // in a child, so that the parent never loads the catalog.
  if (GettextOnce() <= 0 || !Translates()) {
    std::fprintf(stderr, "gettext does not translate from %s\n", LEXO_CATALOG_PATH);
    RemoveCatalogs();
    return 1;
  }
  std::printf("identifiers read: %zu\n", g_ids.size());
  const int result = lexo_bench::RunAndCheck(argc, argv, [] {});
  RemoveCatalogs();
  return result;
}
