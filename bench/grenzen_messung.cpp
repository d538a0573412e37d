// How closely the program keeps its time limit: runs kribbo --check,
// --solve --shortest and --solve with --max-seconds S on a level none of them
// finishes within S, and prints per run the wall time from start to exit as
// the caller sees it (start-up, search, freeing the memory, exit), how far
// it went over, and whether that is within 2 % of S or 0.2 s, whichever is
// larger. Exits with 1 when a run is not.
//
//   grenzen_messung [SEKUNDEN...] [--level DATEI.lev]
//
// Default: 1 2 5 10 20 60 seconds on a room of 28 boxes and 25 targets.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/leveltext.h"

extern char** environ;

namespace {

// Walls, a store of boxes and more targets than any search reaches the end
// of in a minute.
const char* const kLevel =
    "####################\n"
    "#@.....#...........#\n"
    "#.$$$$.#.$$$$$$$$..#\n"
    "#.$..$.#...........#\n"
    "#.$$$$...$$$$$$$$..#\n"
    "#......#...........#\n"
    "####.###...........#\n"
    "#xxxxxxxxxxxxxxxxxx#\n"
    "#xxxxxxx...........#\n"
    "#..................#\n"
    "#.................Z#\n"
    "####################\n";

// Runs the program with its output thrown away; exit code and wall seconds.
std::pair<int, double> Lauf(const std::vector<std::string>& argumente) {
  std::vector<char*> argv;
  for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ) != 0) return {-1, 0};
  int status = 0;
  waitpid(pid, &status, 0);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&aktionen);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, s};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<double> grenzen;
  std::string level;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc)
      level = argv[++i];
    else
      grenzen.push_back(std::atof(argv[i]));
  }
  if (grenzen.empty()) grenzen = {1, 2, 5, 10, 20, 60};
  if (level.empty()) {
    level = (std::filesystem::temp_directory_path() / ("kribbo-grenzen-" + std::to_string(getpid()) + ".lev")).string();
    kribbo::DateiFehler f;
    const auto codes = kribbo::TextZuLevel(kLevel, &f);
    if (!codes || !kribbo::LevelSchreiben(level, *codes, &f)) {
      std::fprintf(stderr, "%s\n", f.Text().c_str());
      return 2;
    }
  }
  const std::vector<std::vector<std::string>> befehle = {
      {"--check", level}, {"--solve", level, "--shortest"}, {"--solve", level}};
  std::printf("| Befehl | Grenze s | gemessen s | darüber s | erlaubt s | innerhalb |\n");
  std::printf("|---|---:|---:|---:|---:|---|\n");
  bool gut = true;
  for (const double s : grenzen) {
    for (const auto& b : befehle) {
      std::vector<std::string> argumente = {KRIBBO_PROGRAMM};
      argumente.insert(argumente.end(), b.begin(), b.end());
      char zahl[32];
      std::snprintf(zahl, sizeof zahl, "%g", s);
      argumente.insert(argumente.end(), {"--max-seconds", zahl});
      const auto [code, sekunden] = Lauf(argumente);
      const double erlaubt = std::max(0.02 * s, 0.2);
      const bool innerhalb = sekunden <= s + erlaubt && code == 1;
      gut = gut && innerhalb;
      std::string name = b[0] + (b.size() > 2 ? " " + b[2] : "");
      std::printf("| %s | %g | %.2f | %+.2f | %.2f | %s |\n", name.c_str(), s, sekunden, sekunden - s, erlaubt,
                  innerhalb ? "ja" : (code == 1 ? "nein" : ("nein, Exit-Code " + std::to_string(code)).c_str()));
      std::fflush(stdout);
    }
  }
  if (argc == 1 || level.find("kribbo-grenzen-") != std::string::npos) std::filesystem::remove(level);
  return gut ? 0 : 1;
}
