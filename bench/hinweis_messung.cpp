// How long the hint (H in the game) takes to answer. Walks every position
// of every recorded solution of the shipped levels and of every Microban
// level the fast search solves (its own answer, found first within
// --max-seconds), asks for the hint's first step there exactly as the game
// does (HinweisLoesung with the hint's limits, then HinweisPlanen) and
// prints the distribution of the time to answer: median, 90 %, 99 %, the largest, and the slowest positions.
//
//   hinweis_messung [--max-seconds S] [--jede N] [--ohne-microban] [--levels ORDNER] [--microban DATEI.txt]
//
// --jede N asks only at every N-th position of each solution (the first
// always), for a shorter run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "berater/stufen.h"
#include "formate/levelsatz.h"
#include "formate/sokoban.h"
#include "loeser/loeser.h"
#include "loeser/motor.h"

namespace {

struct Messung {
  double sekunden;
  std::string wo;  // set, level and key number
};

struct Loesungsweg {
  std::string name;
  kribbo::LevelCodes codes;
  std::string tasten;
};

}  // namespace

int main(int argc, char** argv) {
  std::string levels = KRIBBO_LEVELS, microban = KRIBBO_MICROBAN;
  double loeseSekunden = 10;
  int jede = 1;
  bool mitMicroban = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--max-seconds") == 0 && i + 1 < argc) {
      loeseSekunden = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--jede") == 0 && i + 1 < argc) {
      jede = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--ohne-microban") == 0) {
      mitMicroban = false;
    } else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
      levels = argv[++i];
    } else if (std::strcmp(argv[i], "--microban") == 0 && i + 1 < argc) {
      microban = argv[++i];
    } else {
      std::fprintf(stderr,
                   "Aufruf: hinweis_messung [--max-seconds S] [--jede N] [--ohne-microban] [--levels ORDNER] "
                   "[--microban DATEI.txt]\n");
      return 2;
    }
  }

  std::vector<Loesungsweg> wege;
  kribbo::DateiFehler fehler;
  auto satz = kribbo::LevelSatzLesen(levels, &fehler);
  if (!satz) {
    std::fprintf(stderr, "%s\n", fehler.Text().c_str());
    return 2;
  }
  for (const auto& q : *satz) wege.push_back({"Level " + std::to_string(q.nummer), q.codes, q.loesung});
  const size_t eigene = wege.size();
  int microbanUngeloest = 0;
  if (mitMicroban) {
    std::ifstream in(microban, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: kann nicht gelesen werden\n", microban.c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const kribbo::SokobanImport imp = kribbo::SokobanEinlesen(text.str(), "Microban.txt");
    kribbo::LoeserGrenzen g;
    g.sekunden = loeseSekunden;
    for (const auto& e : imp.ergebnisse) {
      if (!e.codes) continue;
      const kribbo::LoeserErgebnis l = kribbo::SchnellLoesen(*e.codes, g);
      if (!l.geloest) {
        ++microbanUngeloest;
        continue;
      }
      wege.push_back({"Microban Nr. " + std::to_string(e.quelle.nummer), *e.codes, l.tasten});
    }
  }

  std::vector<Messung> messungen;
  int ohneAntwort = 0, falsch = 0;
  for (const auto& w : wege) {
    kribbo::loeser::Motor m;
    m.Laden(kribbo::loeser::Motor::Anfang(w.codes));
    for (size_t i = 0; i < w.tasten.size(); ++i) {
      if (i % static_cast<size_t>(jede) == 0) {
        const kribbo::Spielzustand stellung = m.Zustand();
        const auto start = std::chrono::steady_clock::now();
        const kribbo::LoeserErgebnis e = kribbo::HinweisLoesung(stellung, kribbo::HinweisGrenzen());
        if (e.geloest && !kribbo::HinweisPlanen(stellung, e.tasten)) ++falsch;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        messungen.push_back({s, w.name + ", Taste " + std::to_string(i + 1)});
        if (!e.geloest) ++ohneAntwort;
        else if (!kribbo::loeser::SpieltZumSieg(stellung, e.tasten)) ++falsch;
      }
      const int t = kribbo::loeser::TastenIndex(w.tasten[i]);
      if (t < 0 || m.Druecken(t)) break;
    }
  }
  if (messungen.empty()) {
    std::printf("keine Stellungen\n");
    return 2;
  }

  std::vector<Messung> sortiert = messungen;
  std::sort(sortiert.begin(), sortiert.end(), [](const Messung& a, const Messung& b) { return a.sekunden < b.sekunden; });
  auto anteil = [&](double p) {
    const size_t i = std::min(sortiert.size() - 1, static_cast<size_t>(p * static_cast<double>(sortiert.size())));
    return sortiert[i].sekunden;
  };
  const auto ueber = [&](double grenze) {
    return std::count_if(sortiert.begin(), sortiert.end(), [&](const Messung& m) { return m.sekunden > grenze; });
  };
  std::printf("%zu Lösungswege (%zu eigene Level, %zu aus Microban; %d Microban-Level in %.0f s nicht gelöst), "
              "%zu Stellungen gefragt (jede %d.)\n\n",
              wege.size(), eigene, wege.size() - eigene, microbanUngeloest, loeseSekunden, sortiert.size(), jede);
  std::printf("| Median | 90 %% | 99 %% | längste | über 1 s | über 8 s |\n|---:|---:|---:|---:|---:|---:|\n");
  std::printf("| %.3f s | %.3f s | %.3f s | %.2f s | %ld | %ld |\n\n", anteil(0.5), anteil(0.9), anteil(0.99),
              sortiert.back().sekunden, static_cast<long>(ueber(1.0)), static_cast<long>(ueber(8.0)));
  std::printf("Die langsamsten:\n");
  for (size_t i = 0; i < 5 && i < sortiert.size(); ++i) {
    const Messung& m = sortiert[sortiert.size() - 1 - i];
    std::printf("  %.2f s  %s\n", m.sekunden, m.wo.c_str());
  }
  if (ohneAntwort) std::printf("%d Stellungen ohne Hinweis\n", ohneAntwort);
  if (falsch) std::printf("%d Hinweise spielten nicht zum Sieg\n", falsch);
  return falsch ? 1 : 0;
}
