// The load, as a host meets it: dlopen of libLexo.so, GetLexoAPI, one call,
// dlclose, with the pack next to this program (each pack has its own copy of
// it). Against, in the same run:
// - the true floor (one read of the whole pack and one decoding of the
//   strings the library reads) plus the dlopen and dlclose of an empty
//   library, the part of the dynamic loader no library escapes;
// - gettext: the same texts compiled with msgfmt, bound and read once each
//   through dgettext, in a fresh process per load (gettext keeps every
//   catalog it loaded for the life of its process).
// The floor and the library's start-up without dlopen are timed in-process
// by lexo_bench_inproc, a child that never loads libLexo.so.
//
// Options: --pack=NAME, --results=FILE (BenchSupport.h), --runs=N (loads
// timed, 200 by default).

#include <dlfcn.h>
#include <libintl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "lexo/Lexo.h"

namespace {

// How many loads are timed between two runs of the in-process child, which
// times as many floors and start-ups itself.
constexpr int kInProcessEvery = 20;

std::string g_folder;  // this program's, the pack's and the catalogs'
std::vector<std::string> g_msgids;

double LoadOnce() {
  const double t0 = lexo_bench::NowNs();
  void* library = dlopen(LEXO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) std::abort();
  auto* get = reinterpret_cast<_Lexo::XLexoAPI* (*)()>(dlsym(library, "GetLexoAPI"));
  CString name = get()->GetDataAPI()->GetLongName(3, false);
  benchmark::DoNotOptimize(name);
  dlclose(library);
  return lexo_bench::NowNs() - t0;
}

double EmptyOnce() {
  const double t0 = lexo_bench::NowNs();
  void* library = dlopen(LEXO_EMPTY_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) std::abort();
  benchmark::DoNotOptimize(dlsym(library, "LexoBenchEmpty"));
  dlclose(library);
  return lexo_bench::NowNs() - t0;
}

// Runs a child with its output on a pipe; returns that output ("" on failure).
std::string RunChild(std::vector<std::string> args) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buf[256];
  for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

// The peer in its fresh process: binds the catalog, reads every text once.
double TimeGettextHere() {
  const double t0 = lexo_bench::NowNs();
  bindtextdomain("lexo_ids", (g_folder + "locale").c_str());
  for (const std::string& msgid : g_msgids) {
    std::string text = dgettext("lexo_ids", msgid.c_str());
    benchmark::DoNotOptimize(text);
  }
  return lexo_bench::NowNs() - t0;
}

// The peer's time, or 0 when it failed.
double GettextOnce() {
  const std::string out = RunChild({"/proc/self/exe", "--gettext-peer"});
  return out.empty() ? 0 : std::atof(out.c_str());
}

// The mean floor and start-up of `runs` runs in the in-process child.
void InProcessOnce(int runs, double* floor, double* startUp) {
  const std::string out = RunChild({LEXO_INPROC_PATH, g_folder + "ResourceDLL.dll", std::to_string(runs)});
  if (std::sscanf(out.c_str(), "%lf %lf", floor, startUp) != 2) std::abort();
}

void BM_Load(benchmark::State& state) {
  double load = 0, empty = 0, peer = 0, floor = 0, startUp = 0;
  int done = 0;
  for (auto _ : state) {
    const double l = LoadOnce();
    empty += EmptyOnce();
    const double p = GettextOnce();
    if (p <= 0) std::abort();
    peer += p;
    if (done++ % kInProcessEvery == 0) {
      double f = 0, s = 0;
      InProcessOnce(kInProcessEvery, &f, &s);
      floor += f * kInProcessEvery;
      startUp += s * kInProcessEvery;
    }
    load += l;
    state.SetIterationTime(l * 1e-9);
  }
  // The in-process figures are means over as many runs as there were loads,
  // rounded up to a whole batch.
  const double n = static_cast<double>(state.iterations());
  const double inProcessRuns = static_cast<double>((done + kInProcessEvery - 1) / kInProcessEvery * kInProcessEvery);
  const double loadUs = load / n / 1e3, emptyUs = empty / n / 1e3, peerUs = peer / n / 1e3;
  const double floorUs = floor / inProcessRuns / 1e3, startUpUs = startUp / inProcessRuns / 1e3;
  state.counters["load_us"] = loadUs;
  state.counters["empty_dlopen_us"] = emptyUs;
  state.counters["floor_us"] = floorUs;
  state.counters["gettext_us"] = peerUs;
  state.counters["startup_us"] = startUpUs;
  char what[200];
  std::snprintf(what, sizeof what, "load %.0f us; floor %.0f us + empty dlopen %.0f us", loadUs, floorUs, emptyUs);
  lexo_bench::Record("load / (floor + empty dlopen)", loadUs / (floorUs + emptyUs), 2.0, what);
  std::snprintf(what, sizeof what, "load %.0f us, gettext %.0f us", loadUs, peerUs);
  lexo_bench::Record("load / gettext", loadUs / peerUs, 1.0, what);
  std::snprintf(what, sizeof what, "start-up and shut-down %.0f us without dlopen, floor %.0f us", startUpUs, floorUs);
  lexo_bench::Record("load without dlopen / floor", startUpUs / floorUs, 0, what);
  std::snprintf(what, sizeof what, "dlopen and dlclose %.0f us beyond the start-up, empty library %.0f us",
                loadUs - startUpUs, emptyUs);
  lexo_bench::Record("dynamic loader: libLexo.so / empty library", (loadUs - startUpUs) / emptyUs, 0, what);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) return 1;
  g_folder = lexo_bench::ProgramFolder();
  // The peer reads what the library reads: one message per identifier.
  std::FILE* ids = std::fopen((g_folder + "identifiers.txt").c_str(), "r");
  if (ids == nullptr) {
    std::fprintf(stderr, "no %sidentifiers.txt\n", g_folder.c_str());
    return 1;
  }
  for (unsigned id; std::fscanf(ids, "%u", &id) == 1;) g_msgids.push_back(std::to_string(id));
  std::fclose(ids);
  if (argc == 2 && std::string(argv[1]) == "--gettext-peer") {
    const double elapsed = TimeGettextHere();
    // The peer must really translate, or it would be measuring misses.
    if (g_msgids.empty() || std::string(dgettext("lexo_ids", g_msgids.back().c_str())) == g_msgids.back()) return 1;
    std::printf("%.0f\n", elapsed);
    return 0;
  }
  lexo_bench::TakeOptions(argc, argv, {"runs"});
  if (GettextOnce() <= 0) {
    std::fprintf(stderr, "gettext does not translate from %slocale\n", g_folder.c_str());
    return 1;
  }
  benchmark::RegisterBenchmark("BM_Load", BM_Load)
      ->Iterations(lexo_bench::Option("runs", 200))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  std::printf("pack %s: %zu identifiers read\n", lexo_bench::TheOptions().pack.c_str(), g_msgids.size());
  return lexo_bench::RunAndCheck(argc, argv, [] {});
}
