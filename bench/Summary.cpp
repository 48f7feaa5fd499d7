// Prints the targets of every pack side by side, from the results files the
// benchmark programs write (--results): one row per target, one column per
// pack, each cell the figure and met or MISSED ("-": not measured there),
// then the machine the figures were measured on.
//
//   lexo_bench_summary RESULTS...

#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Cell {
  double value = 0;
  double limit = 0;
  bool atLeast = false;
  bool met = false;
};

// The processor, its cores, the system and the compiler, and the load at the
// end of the run: ratios depend on them.
void PrintMachine() {
  std::string cpu = "unknown processor";
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    if (line.compare(0, 10, "model name") == 0 && line.find(':') != std::string::npos) {
      cpu = line.substr(line.find(':') + 2);
      break;
    }
  }
  struct utsname system {};
  const bool named = uname(&system) == 0;
  double load[3] = {0, 0, 0};
  const bool loaded = getloadavg(load, 3) == 3;
  std::printf("machine: %s, %u cores, %s %s, g++ %s", cpu.c_str(), std::thread::hardware_concurrency(),
              named ? system.sysname : "?", named ? system.release : "?", __VERSION__);
  if (loaded) std::printf(", load average %.2f %.2f %.2f at the end", load[0], load[1], load[2]);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> packs;
  std::map<std::string, std::map<std::string, Cell>> targets;  // target -> pack -> cell
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string pack, target, value, limit, atLeast, met;
      if (!std::getline(fields, pack, '\t') || !std::getline(fields, target, '\t') ||
          !std::getline(fields, value, '\t') || !std::getline(fields, limit, '\t') ||
          !std::getline(fields, atLeast, '\t') || !std::getline(fields, met, '\t')) {
        continue;
      }
      if (std::stod(limit) <= 0) continue;  // reference figures stay in each program's own table
      bool known = false;
      for (const std::string& p : packs) known = known || p == pack;
      if (!known) packs.push_back(pack);
      targets[target][pack] = Cell{std::stod(value), std::stod(limit), atLeast == "1", met == "1"};
    }
  }
  std::printf("\n%-58s %-8s", "target (ratio; limit)", "limit");
  for (const std::string& pack : packs) std::printf(" %-14s", pack.c_str());
  std::printf("\n");
  std::map<std::string, int> missed;
  for (const auto& [target, byPack] : targets) {
    const Cell& first = byPack.begin()->second;
    std::printf("%-58s %s%-6.2f", target.c_str(), first.atLeast ? ">=" : "<=", first.limit);
    for (const std::string& pack : packs) {
      const auto it = byPack.find(pack);
      if (it == byPack.end()) {
        std::printf(" %-14s", "-");
        continue;
      }
      char cell[32];
      std::snprintf(cell, sizeof cell, "%.2f %s", it->second.value, it->second.met ? "met" : "MISSED");
      std::printf(" %-14s", cell);
      if (!it->second.met) ++missed[pack];
    }
    std::printf("\n");
  }
  for (const std::string& pack : packs) std::printf("pack %s: %d targets missed\n", pack.c_str(), missed[pack]);
  PrintMachine();
  return 0;
}
