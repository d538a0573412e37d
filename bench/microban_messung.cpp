// Reads a shipped box-pushing collection as the build does (Microban unless
// another text is named) and lets the solver prove every level it takes
// solvable: the fast search first, and where it runs out of time the shortest
// search as a second try (either answer is replayed to a win; a search that
// ends without one proves there is none). Prints what was taken, changed and
// skipped (with the reasons), then per level the moves, positions and
// seconds, and at the end every level it could not prove within the limit.
// Exits with 1 when a level is proved to have no solution (the goal placement
// broke it), or when the fast search alone solved fewer than the share
// --mindestens asks for.
//
//   microban_messung [DATEI.txt] [--max-seconds S] [--max-positions N] [--nur-schnell] [--nur-kuerzeste]
//                    [--nur NR,NR,...] [--mindestens PROZENT] [--rueckwaerts-ab N]
//   (default 10 s a level; --nur-schnell leaves out the second try,
//   --nur-kuerzeste runs the shortest search alone; --max-positions bounds
//   each search by positions instead, the same on a busy machine, and the
//   shortest search then runs on one thread; --nur: only these numbers of
//   the collection; --rueckwaerts-ab: the fast search lets the backward
//   search have its turn after N positions, 0: at once)
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loeser/loeser.h"
#include "formate/sokoban.h"

int main(int argc, char** argv) {
  std::string datei = KRIBBO_MICROBAN;
  kribbo::LoeserGrenzen grenzen;
  grenzen.sekunden = 10;
  grenzen.zustaende = 8'000'000;  // keeps one search under about 1 GB
  bool nurSchnell = false, nurKuerzeste = false, sekundenGesetzt = false, stellungenGesetzt = false;
  std::vector<int> nur;
  double mindestens = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--max-seconds") == 0 && i + 1 < argc) {
      grenzen.sekunden = std::atof(argv[++i]);
      sekundenGesetzt = true;
    } else if (std::strcmp(argv[i], "--max-positions") == 0 && i + 1 < argc) {
      grenzen.zustaende = std::strtoull(argv[++i], nullptr, 10);
      stellungenGesetzt = true;
    } else if (std::strcmp(argv[i], "--nur-kuerzeste") == 0) {
      nurKuerzeste = true;
    } else if (std::strcmp(argv[i], "--nur") == 0 && i + 1 < argc) {
      for (const char* p = argv[++i]; *p;) {
        char* ende = nullptr;
        nur.push_back(static_cast<int>(std::strtol(p, &ende, 10)));
        if (ende == p) break;
        p = *ende == ',' ? ende + 1 : ende;
      }
    } else if (std::strcmp(argv[i], "--mindestens") == 0 && i + 1 < argc) {
      mindestens = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--rueckwaerts-ab") == 0 && i + 1 < argc) {
      grenzen.rueckwaertsAb = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--nur-schnell") == 0) {
      nurSchnell = true;
    } else {
      datei = argv[i];
    }
  }
  if (stellungenGesetzt) {
    grenzen.ueberallGleich = true;
    if (!sekundenGesetzt) grenzen.sekunden = 1e9;
  }
  std::ifstream in(datei, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: kann nicht gelesen werden\n", datei.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string name = datei.substr(datei.find_last_of('/') + 1);
  // The import as the build runs it, timed; then each level's placement
  // alone, to name the slowest.
  auto uhr = [] { return std::chrono::steady_clock::now(); };
  auto sekunden = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  const auto beginn = uhr();
  const std::clock_t cpu = std::clock();
  const kribbo::SokobanImport imp = kribbo::SokobanEinlesen(text.str(), name);
  std::printf("%s: eingelesen in %.2f s (Prozessorzeit %.2f s), die Wahl des Ziels durch den Löser eingeschlossen\n",
              name.c_str(), sekunden(beginn, uhr()), static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC);
  {
    std::vector<std::pair<double, int>> dauer;
    for (const auto& l : kribbo::SokobanLesen(text.str()).levels) {
      const auto a = uhr();
      (void)kribbo::SokobanUmwandeln(l);
      dauer.emplace_back(sekunden(a, uhr()), l.nummer);
    }
    std::sort(dauer.rbegin(), dauer.rend());
    std::printf("am längsten:");
    for (std::size_t i = 0; i < dauer.size() && i < 5; ++i) std::printf(" Nr. %d %.2f s;", dauer[i].second, dauer[i].first);
    std::printf("\n");
  }
  std::printf("%zu Level gelesen: %d übernommen (davon %d geändert), %d übersprungen\n\n", imp.ergebnisse.size(),
              imp.Uebernommen(), imp.Geaendert(), imp.Uebersprungen());
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) std::printf("- Nr. %d übersprungen: %s\n", e.quelle.nummer, e.grund.c_str());
    else
      for (const auto& a : e.aenderungen) std::printf("- Nr. %d geändert: %s\n", e.quelle.nummer, a.c_str());
    if (e.codes && !e.hinweis.empty()) std::printf("- Nr. %d Hinweis: %s\n", e.quelle.nummer, e.hinweis.c_str());
  }
  std::printf("\n| Level | Nr. | Züge | Stellungen | Sekunden |\n|---:|---:|---:|---:|---:|\n");
  std::vector<std::string> offen, unloesbar;
  double summe = 0;
  unsigned long long stellungen = 0;
  int n = 0, gelaufen = 0, bewiesen = 0, schnell = 0;
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) continue;
    ++n;
    if (!nur.empty() && std::find(nur.begin(), nur.end(), e.quelle.nummer) == nur.end()) continue;
    ++gelaufen;
    kribbo::LoeserErgebnis l = nurKuerzeste ? kribbo::Loesen(*e.codes, grenzen) : kribbo::SchnellLoesen(*e.codes, grenzen);
    summe += l.sekunden;
    stellungen += l.besucht;
    if (l.geloest) ++schnell;
    if (!l.geloest && l.begrenzt && !nurSchnell && !nurKuerzeste) {
      const kribbo::LoeserErgebnis k = kribbo::Loesen(*e.codes, grenzen);
      summe += k.sekunden;
      stellungen += k.besucht;
      if (k.geloest || !k.begrenzt) l = k;
    }
    const std::string zuege = l.geloest ? std::to_string(l.tasten.size()) : (l.begrenzt ? "Grenze" : "unlösbar");
    std::printf("| %d | %d | %s | %llu | %.2f |\n", n, e.quelle.nummer, zuege.c_str(),
                static_cast<unsigned long long>(l.besucht), l.sekunden);
    std::fflush(stdout);
    const std::string name = "Level " + std::to_string(n) + " (Nr. " + std::to_string(e.quelle.nummer) + ")";
    if (l.geloest) ++bewiesen;
    else if (l.begrenzt) offen.push_back(name);
    else unloesbar.push_back(name);
  }
  std::printf("| | zusammen | | %llu | %.2f |\n\n", stellungen, summe);
  std::printf("Lösbar bewiesen: %d von %d; in %.0f s nicht bewiesen: %zu; unlösbar: %zu\n", bewiesen, gelaufen,
              grenzen.sekunden, offen.size(), unloesbar.size());
  for (const auto& o : offen) std::printf("  nicht bewiesen: %s\n", o.c_str());
  for (const auto& u : unloesbar) std::printf("  UNLÖSBAR: %s\n", u.c_str());
  const double anteil = gelaufen > 0 ? 100.0 * schnell / gelaufen : 100.0;
  std::printf("%s: %d von %d gelöst (%.1f %%)%s\n", nurKuerzeste ? "Kürzeste Suche allein" : "Schnelle Suche allein",
              schnell, gelaufen, anteil,
              mindestens > 0 ? (anteil >= mindestens ? ", genug" : ", ZU WENIG") : "");
  if (mindestens > 0 && anteil < mindestens) return 1;
  return unloesbar.empty() ? 0 : 1;
}
