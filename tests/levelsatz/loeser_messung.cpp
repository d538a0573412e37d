// Runs the solver on every shipped level and prints its figures as a
// Markdown table (moves, positions, seconds, positions per second). Exits
// with 1 when a level is not solved within 60 s or when the shortest
// solution is not as long as the recorded one.
//
//   levelsatz_messung [LEVELORDNER] [--max-seconds S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/levelsatz.h"
#include "tools/loeser.h"

int main(int argc, char** argv) {
  std::string ordner = KRIBBO_LEVELS;
  kribbo::LoeserGrenzen grenzen;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--max-seconds") == 0 && i + 1 < argc) {
      grenzen.sekunden = std::atof(argv[++i]);
    } else {
      ordner = argv[i];
    }
  }
  std::string fehler;
  auto satz = kribbo::LevelSatzLesen(ordner, &fehler);
  if (!satz) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 2;
  }
  std::printf("| Nr. | Name | Züge | Stellungen | Sekunden | Stellungen/s |\n");
  std::printf("|---:|---|---:|---:|---:|---:|\n");
  bool gut = true;
  double summe = 0;
  unsigned long long stellungen = 0;
  for (const auto& q : *satz) {
    const kribbo::LoeserErgebnis e = kribbo::Loesen(q.codes, grenzen);
    summe += e.sekunden;
    stellungen += e.besucht;
    const std::string zuege = e.geloest ? std::to_string(e.tasten.size()) : (e.begrenzt ? "Grenze" : "unlösbar");
    std::printf("| %d | %s | %s | %llu | %.2f | %.0f |\n", q.nummer, q.name.c_str(), zuege.c_str(),
                static_cast<unsigned long long>(e.besucht), e.sekunden, e.sekunden > 0 ? e.besucht / e.sekunden : 0.0);
    std::fflush(stdout);
    if (!e.geloest) {
      std::fprintf(stderr, "Level %d: nicht gelöst\n", q.nummer);
      gut = false;
    } else if (e.tasten.size() != q.loesung.size()) {
      std::fprintf(stderr, "Level %d: kürzeste Lösung %zu Züge, aufgezeichnet %zu\n", q.nummer, e.tasten.size(),
                   q.loesung.size());
      gut = false;
    }
  }
  std::printf("| | zusammen | | %llu | %.2f | %.0f |\n", stellungen, summe, summe > 0 ? stellungen / summe : 0.0);
  return gut ? 0 : 1;
}
