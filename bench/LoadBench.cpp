// The load: dlopen of the library with the English pack next to it,
// GetLexoAPI, one call, dlclose; against the floor (one open of the same pack
// with the library's reader and one read of every identifier the library
// reads) and against the same texts in a gettext catalog, bound and read once
// each through dgettext.

#include <dlfcn.h>
#include <libintl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/StringSource.h"
#include "frame/Module.h"
#include "lexo/Lexo.h"
#include "tables/PackSchema.h"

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

// The library's own start-up and shut-down, without the dynamic loader's
// mapping of the library: the part of the load that is the library's work.
double StartUpOnce() {
  const double t0 = lexo_bench::NowNs();
  {
    lexo::frame::CLexoModule module;
    benchmark::DoNotOptimize(module.m_data.GetCount());
  }
  return lexo_bench::NowNs() - t0;
}

double FloorOnce() {
  const double t0 = lexo_bench::NowNs();
  const std::unique_ptr<lexo::StringSource> pack = lexo::FilePackEnv::OpenFile(LEXO_PACK_PATH);
  for (unsigned id : g_ids) {
    std::string text = pack->GetString(id);
    benchmark::DoNotOptimize(text);
  }
  return lexo_bench::NowNs() - t0;
}

// The peer as a host would meet it: a fresh process (gettext keeps every
// catalog it loaded for the life of a process, and a forked child would pay
// for copying its parent's pages), which binds the catalog, reads every text
// once, and reports the time this took.
double TimeGettextHere(const std::string& dir) {
  const double t0 = lexo_bench::NowNs();
  bindtextdomain("lexo", dir.c_str());
  for (const std::string& msgid : g_msgids) {
    std::string text = dgettext("lexo", msgid.c_str());
    benchmark::DoNotOptimize(text);
  }
  return lexo_bench::NowNs() - t0;
}

double GettextOnce() {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char self[] = "/proc/self/exe";
  char flag[] = "--gettext-peer";
  std::string dir = g_catalogDir;
  char* args[] = {self, flag, dir.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self, &actions, nullptr, args, environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  char buf[64] = {};
  const ssize_t got = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return std::atof(buf);
}

void BM_Load(benchmark::State& state) {
  double load = 0, floor = 0, peer = 0, startUp = 0;
  for (auto _ : state) {
    const double l = LoadOnce();
    floor += FloorOnce();
    startUp += StartUpOnce();
    peer += GettextOnce();
    load += l;
    state.SetIterationTime(l * 1e-9);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_us"] = load / n / 1e3;
  state.counters["floor_us"] = floor / n / 1e3;
  state.counters["gettext_us"] = peer / n / 1e3;
  state.counters["startup_us"] = startUp / n / 1e3;
  state.counters["ratio_floor"] = load / floor;
  state.counters["ratio_gettext"] = load / peer;
  char what[160];
  std::snprintf(what, sizeof what, "load %.0f us, floor %.0f us", load / n / 1e3, floor / n / 1e3);
  lexo_bench::Record("load / floor", load / floor, 3.0, what);
  std::snprintf(what, sizeof what, "load %.0f us, gettext %.0f us", load / n / 1e3, peer / n / 1e3);
  lexo_bench::Record("load / gettext", load / peer, 1.0, what);
  std::snprintf(what, sizeof what, "start-up and shut-down %.0f us (without dlopen), gettext %.0f us",
                startUp / n / 1e3, peer / n / 1e3);
  lexo_bench::Record("load without dlopen / gettext", startUp / peer, 0, what);
}
BENCHMARK(BM_Load)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) return 1;
  for (unsigned id : lexo::tables::PackIdentifiers()) g_msgids.push_back(std::to_string(id));
  if (argc == 3 && std::string(argv[1]) == "--gettext-peer") {
    const double elapsed = TimeGettextHere(argv[2]);
    // The peer must really translate, or it would be measuring misses.
    if (std::string(dgettext("lexo", "20003")) == "20003") return 1;
    std::printf("%.0f\n", elapsed);
    return 0;
  }
  if (!PrepareCatalogs()) {
    std::fprintf(stderr, "cannot prepare the gettext catalogs\n");
    return 1;
  }
  g_ids = lexo::tables::PackIdentifiers();
  if (GettextOnce() <= 0) {
    std::fprintf(stderr, "gettext does not translate from %s\n", LEXO_CATALOG_PATH);
    RemoveCatalogs();
    return 1;
  }
  std::printf("identifiers read: %zu\n", g_ids.size());
  const int result = lexo_bench::RunAndCheck(argc, argv, [] {});
  RemoveCatalogs();
  return result;
}
