// Runs both searches on every shipped level and prints their figures as a
// Markdown table: for the fast search keys, positions, seconds and memory;
// for the shortest search the same. Exits with 1 when a level is not solved
// within the limits, a fast answer does not play to a win, or the shortest
// solution is not as long as the recorded one.
//
//   levelsatz_messung [LEVELORDNER] [--max-seconds S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formate/levelsatz.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"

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
  kribbo::DateiFehler fehler;
  auto satz = kribbo::LevelSatzLesen(ordner, &fehler);
  if (!satz) {
    std::fprintf(stderr, "%s\n", fehler.Text().c_str());
    return 2;
  }
  std::printf("| Nr. | Name | schnell: Züge | Stellungen | Sekunden | MB | kürzeste: Züge | Stellungen | Sekunden | MB |\n");
  std::printf("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  bool gut = true;
  double summeS = 0, summeK = 0, maxS = 0;
  unsigned long long stellungenS = 0, stellungenK = 0;
  auto zuege = [](const kribbo::LoeserErgebnis& e) {
    return e.geloest ? std::to_string(e.tasten.size()) : (e.begrenzt ? "Grenze" : "unlösbar");
  };
  for (const auto& q : *satz) {
    const kribbo::LoeserErgebnis s = kribbo::SchnellLoesen(q.codes, grenzen);
    const kribbo::LoeserErgebnis k = kribbo::Loesen(q.codes, grenzen);
    summeS += s.sekunden;
    summeK += k.sekunden;
    if (s.sekunden > maxS) maxS = s.sekunden;
    stellungenS += s.besucht;
    stellungenK += k.besucht;
    std::printf("| %d | %s | %s | %llu | %.2f | %.0f | %s | %llu | %.2f | %.0f |\n", q.nummer, q.name.c_str(),
                zuege(s).c_str(), static_cast<unsigned long long>(s.besucht), s.sekunden, s.bytes / 1048576.0,
                zuege(k).c_str(), static_cast<unsigned long long>(k.besucht), k.sekunden, k.bytes / 1048576.0);
    std::fflush(stdout);
    const kribbo::Spielzustand anfang = kribbo::loeser::Motor::Anfang(q.codes);
    if (!s.geloest || !kribbo::loeser::SpieltZumSieg(anfang, s.tasten)) {
      std::fprintf(stderr, "Level %d: schnelle Suche ohne gültige Lösung\n", q.nummer);
      gut = false;
    }
    if (!k.geloest) {
      std::fprintf(stderr, "Level %d: nicht gelöst\n", q.nummer);
      gut = false;
    } else if (k.tasten.size() != q.loesung.size()) {
      std::fprintf(stderr, "Level %d: kürzeste Lösung %zu Züge, aufgezeichnet %zu\n", q.nummer, k.tasten.size(),
                   q.loesung.size());
      gut = false;
    }
  }
  std::printf("| | zusammen | | %llu | %.2f | | | %llu | %.2f | |\n", stellungenS, summeS, stellungenK, summeK);
  std::printf("\nschnelle Suche: längste %.2f s\n", maxS);
  return gut ? 0 : 1;
}
