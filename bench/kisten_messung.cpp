// The fast search on a folder of box-pushing puzzles, one level per file:
// N.lev (level files, as the game reads them) or N.txt (level texts). Prints
// a Markdown table (boxes, keys, positions, seconds, memory) and how many
// were solved within the time limit.
//
//   kisten_messung ORDNER [--max-seconds S] [--max-positions N] [--shortest]
//
// --max-positions limits the search by positions instead of time, which
// compares two versions of the search on a busy machine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "formate/levelsatz.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"

namespace fs = std::filesystem;

// Runs the chosen search on each numbered level of the folder, checks each answer by replaying it,
// and prints one row per level and then a summary. Returns 1 when a claimed solution does not play
// to a win, and 2 on a usage or folder error.
int main(int argc, char** argv) {
  std::string ordner;
  kribbo::LoeserGrenzen grenzen;
  grenzen.sekunden = 10;
  bool kuerzeste = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--max-seconds") == 0 && i + 1 < argc) {
      grenzen.sekunden = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--max-positions") == 0 && i + 1 < argc) {
      // The 10-second default stays in grenzen unless --max-seconds is also given, so a run with
      // only --max-positions still carries that time limit.
      grenzen.zustaende = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--shortest") == 0) {
      kuerzeste = true;

    } else {
      // Any other argument, including a misspelled option, is taken as the folder; a later one
      // replaces an earlier one.
      ordner = argv[i];
    }
  }
  if (ordner.empty()) {
    std::fprintf(stderr, "Aufruf: kisten_messung ORDNER [--max-seconds S] [--max-positions N] [--shortest]\n");
    return 2;
  }
  struct Level {
    long nummer;
    fs::path pfad;
  };
  std::vector<Level> levels;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(ordner, ec)) {
    const std::string stamm = e.path().stem().string();
    const std::string endung = e.path().extension().string();
    // Only stems of 1 to 9 decimal digits are taken, which keeps std::stol within long. For
    // example, "007.lev" is read as number 7.
    if ((endung != ".lev" && endung != ".txt") || stamm.empty() ||
        !std::all_of(stamm.begin(), stamm.end(), [](char c) { return c >= '0' && c <= '9'; }) || stamm.size() > 9)
      continue;
    levels.push_back({std::stol(stamm), e.path()});
  }
  // ec is set when the folder cannot be opened, and the loop above then does not run.
  if (ec || levels.empty()) {
    std::fprintf(stderr, "%s: keine Level (N.lev oder N.txt) gefunden\n", ordner.c_str());
    return 2;
  }
  // When "7.lev" and "7.txt" both exist, both are run, and the .lev file comes first by path
  // order.
  std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) {
    return a.nummer != b.nummer ? a.nummer < b.nummer : a.pfad < b.pfad;
  });

  std::printf("| Nr. | Kisten | Züge | Stellungen | Sekunden | MB |\n|---:|---:|---:|---:|---:|---:|\n");
  int geloest = 0, falsch = 0;
  double summe = 0, laengste = 0;
  std::uint64_t spitze = 0;
  std::vector<double> zeiten;
  for (const auto& l : levels) {
    kribbo::LevelCodes codes{};
    if (l.pfad.extension() == ".lev") {
      kribbo::DateiFehler f;
      auto c = kribbo::LevelLesen(l.pfad, &f);
      if (!c) {
        std::fprintf(stderr, "%s: %s\n", l.pfad.c_str(), f.Text().c_str());
        continue;
      }
      codes = *c;
    } else {
      kribbo::DateiFehler f;
      auto q = kribbo::QuelleLesen(l.pfad, &f);
      if (!q) {
        std::fprintf(stderr, "%s\n", f.Text().c_str());
        continue;
      }
      codes = q->codes;
    }
    int kisten = 0;
    // Counts box cells over columns 1 to 20 and rows 1 to 12 of codes.
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 12; ++y)
        if (codes[x][y] == kribbo::Kachel::Kiste) ++kisten;
    const kribbo::LoeserErgebnis e = kuerzeste ? kribbo::Loesen(codes, grenzen) : kribbo::SchnellLoesen(codes, grenzen);
    // A solution counts only if replaying its keys from the start position wins. A claimed
    // solution that does not win goes into falsch, and its row shows EndeText instead of a key
    // count.
    const bool gut = e.geloest && kribbo::loeser::SpieltZumSieg(kribbo::loeser::Motor::Anfang(codes), e.tasten);
    if (e.geloest && !gut) ++falsch;
    if (gut) ++geloest;
    // Unsolved runs add their time too, so the sum, the longest run and the median cover every
    // level that was read.
    summe += e.sekunden;
    laengste = std::max(laengste, e.sekunden);
    spitze = std::max(spitze, e.bytes);
    zeiten.push_back(e.sekunden);
    const std::string zuege = gut ? std::to_string(e.tasten.size()) : kribbo::EndeText(e.ende);
    std::printf("| %ld | %d | %s | %llu | %.2f | %.0f |\n", l.nummer, kisten, zuege.c_str(),
                static_cast<unsigned long long>(e.besucht), e.sekunden, e.bytes / 1048576.0);
    std::fflush(stdout);
  }
  std::sort(zeiten.begin(), zeiten.end());
  // For an even count this takes the upper middle value: with 4 times it takes index 2, the third
  // smallest.
  const double median = zeiten.empty() ? 0 : zeiten[zeiten.size() / 2];
  // zeiten.size() counts only levels that were read; files that failed to load are left out of the
  // total.
  std::printf("\n%d von %zu gelöst (%.1f %%) mit je höchstens %.0f s; zusammen %.1f s, Median %.2f s, "
              "längste %.2f s, Speicher höchstens %.0f MB\n",
              geloest, zeiten.size(), zeiten.empty() ? 0.0 : 100.0 * geloest / zeiten.size(), grenzen.sekunden, summe,
              median, laengste, spitze / 1048576.0);
  if (falsch) std::printf("%d Antworten spielten nicht zum Sieg\n", falsch);
  return falsch ? 1 : 0;
}
