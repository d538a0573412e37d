// The level generator's figures: the time per level by difficulty and the
// spread of the measures over the levels made, and why candidates were
// thrown out.
//
//   build/bench/erfinder_messung [--anzahl N] [--stufe leicht|mittel|schwer|meister] [--saat S] [--faeden T]
//                                [--mit LISTE] [--gruende K] [--ohne-steigern 1] [--gebaute 1]
//
// Without --stufe all four are measured; --anzahl defaults to 100 levels
// each. --gruende K grades the first K candidates of each difficulty one by
// one (one thread) and counts the reasons they were thrown out.
// --ohne-steigern 1 leaves out the wall search of "schwer" and "meister"
// (the levels as they were before it). --gebaute 1 measures the shipped
// levels 20 to 25 the same way, for comparison.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "erfinder/erfinder.h"
#include "erfinder/teile.h"
#include "board/leveltext.h"
#include "formate/levelsatz.h"

using namespace kribbo;

namespace {

double Sekunden(std::chrono::steady_clock::time_point a) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

template <class T>
void Verteilung(const char* name, std::vector<T> w) {
  if (w.empty()) return;
  std::sort(w.begin(), w.end());
  auto q = [&](double p) { return static_cast<double>(w[static_cast<size_t>(p * static_cast<double>(w.size() - 1))]); };
  double summe = 0;
  for (T x : w) summe += static_cast<double>(x);
  std::printf("  %-14s min %9.0f  25%% %9.0f  Median %9.0f  75%% %9.0f  max %9.0f  Mittel %9.1f\n", name, q(0), q(0.25),
              q(0.5), q(0.75), q(1), summe / static_cast<double>(w.size()));
}

void Gruende(Stufe stufe, std::uint64_t saat, int k, Mechaniken mit) {
  ErfinderWunsch w;
  w.stufe = stufe;
  if (mit) w.erlaubt = w.pflicht = mit;
  std::map<std::string, int> zahl;
  std::map<std::string, double> zeit;
  const bool zeigen = std::getenv("ZEIGEN") != nullptr;
  const auto t0 = std::chrono::steady_clock::now();
  for (int j = 0; j < k; ++j) {
    erfinder::Zufall z(erfinder::Mischen(saat, static_cast<std::uint64_t>(j)));
    ErfinderWunsch wj = w;
    if (!mit) wj.pflicht = Bit(kMechaniken[j % MechanikAnzahl].mechanik);
    const Mechaniken m = erfinder::Auswaehlen(wj, z);
    const auto codes = erfinder::Bauen(stufe, m, z);
    if (!codes) {
      ++zahl["kein Raum"];
      continue;
    }
    std::string grund = "angenommen";
    const auto t1 = std::chrono::steady_clock::now();
    const auto e = erfinder::Bewerten(*codes, stufe, nullptr, false, &grund);
    ++zahl[grund];
    zeit[grund] += Sekunden(t1);
    if (zeigen) std::printf("%d %s %.2f s %s\n%s\n", j, grund.c_str(), Sekunden(t1), MechanikenText(m).c_str(),
                            LevelZuText(*codes).c_str());
  }
  std::printf("%s: %d Kandidaten in %.1f s\n", StufeName(stufe), k, Sekunden(t0));
  for (const auto& [g, n] : zahl) std::printf("  %-28s %5d  %6.1f s\n", g.c_str(), n, zeit[g]);
}

// The shipped levels 20 to 25, measured as the generator measures its own
// (with the limits of "meister": the shortest search of Meisterstück needs
// more positions than "schwer" allows).
void Gebaute() {
  DateiFehler fehler;
  const auto satz = LevelSatzLesen(KRIBBO_LEVELS, &fehler);
  if (!satz) {
    std::printf("Levelsatz: %s\n", fehler.Text().c_str());
    return;
  }
  std::vector<std::uint64_t> stellungen;
  std::vector<int> zuege, schuebe, linien, wechsel, noten;
  std::printf("gebaute Level 20 bis 25:\n");
  for (const auto& q : *satz) {
    if (q.nummer < 20 || q.nummer > 25) continue;
    const auto t = std::chrono::steady_clock::now();
    const auto e = LevelBewerten(q.codes, Stufe::Meister);
    if (!e) {
      std::printf("  %2d %-24s nicht gelöst in den Grenzen\n", q.nummer, q.name.c_str());
      continue;
    }
    const Masse& m = e->masse;
    std::printf("  %2d %-24s Züge %3d  Schübe %3d  Linien %3d  Wechsel %3d  Stellungen %8llu  Note %3d  (%.1f s)\n",
                q.nummer, q.name.c_str(), m.zuege, m.schuebe, m.linien, m.wechsel,
                static_cast<unsigned long long>(m.stellungen), m.note, Sekunden(t));
    zuege.push_back(m.zuege);
    schuebe.push_back(m.schuebe);
    linien.push_back(m.linien);
    wechsel.push_back(m.wechsel);
    stellungen.push_back(m.stellungen);
    noten.push_back(m.note);
  }
  Verteilung("Züge", zuege);
  Verteilung("Schübe", schuebe);
  Verteilung("Linien", linien);
  Verteilung("Wechsel", wechsel);
  Verteilung("Stellungen", stellungen);
  Verteilung("Note", noten);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int anzahl = 100, faeden = 0, gruende = 0;
  Mechaniken mit = 0;
  std::uint64_t saat = 1;
  std::vector<Stufe> stufen = {Stufe::Leicht, Stufe::Mittel, Stufe::Schwer, Stufe::Meister};
  bool steigern = true, gebaute = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string o = argv[i], v = argv[i + 1];
    if (o == "--anzahl") anzahl = std::stoi(v);
    else if (o == "--faeden") faeden = std::stoi(v);
    else if (o == "--saat") saat = std::stoull(v);
    else if (o == "--gruende") gruende = std::stoi(v);
    else if (o == "--ohne-steigern") steigern = v == "0";
    else if (o == "--gebaute") gebaute = v != "0";
    else if (o == "--mit") {
      std::string f;
      const auto m = MechanikenLesen(v, &f);
      if (!m) {
        std::fprintf(stderr, "%s\n", f.c_str());
        return 2;
      }
      mit = *m;
    }
    else if (o == "--stufe") {
      std::string f;
      const auto s = StufeLesen(v, &f);
      if (!s) {
        std::fprintf(stderr, "%s\n", f.c_str());
        return 2;
      }
      stufen = {*s};
    } else {
      std::fprintf(stderr, "unbekannt: %s\n", o.c_str());
      return 2;
    }
  }
  if (gebaute) Gebaute();
  if (anzahl <= 0) return 0;
  if (gruende > 0) {
    for (Stufe s : stufen) Gruende(s, saat, gruende, mit);
    return 0;
  }
  for (Stufe s : stufen) {
    ErfinderWunsch w;
    w.stufe = s;
    w.faeden = faeden;
    w.steigern = steigern;
    if (mit) w.erlaubt = w.pflicht = mit;
    std::vector<double> zeiten;
    std::vector<std::uint64_t> versuche, stellungen;
    std::vector<int> zuege, schuebe, linien, wechsel, genutzt, noten, spiel, mechaniken;
    auto t0 = std::chrono::steady_clock::now();
    const std::clock_t cpu0 = std::clock();
    auto letzte = t0;
    std::string fehler;
    const auto satz = SatzErfinden(w, anzahl, saat, nullptr,
                                   [&](int, const ErfundenesLevel& e) {
                                     zeiten.push_back(Sekunden(letzte));
                                     letzte = std::chrono::steady_clock::now();
                                     const Masse& m = e.masse;
                                     versuche.push_back(e.versuch + 1);
                                     zuege.push_back(m.zuege);
                                     schuebe.push_back(m.schuebe);
                                     linien.push_back(m.linien);
                                     wechsel.push_back(m.wechsel);
                                     stellungen.push_back(m.stellungen);
                                     genutzt.push_back(m.genutzt);
                                     noten.push_back(m.note);
                                     spiel.push_back(static_cast<int>(m.zusammenspiel.size()));
                                     mechaniken.push_back(std::popcount(m.mechaniken));
                                   },
                                   &fehler);
    if (!satz) {
      std::printf("%s: %s\n", StufeName(s), fehler.c_str());
      continue;
    }
    // Processor time of all threads: on a machine shared with other work the
    // wall time says little, this says what two free cores would take.
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    std::printf("%s: %d Level in %.1f s, %.2f s je Level; Rechenzeit %.2f s je Level (auf zwei freien Kernen etwa %.2f s)\n",
                StufeName(s), anzahl, Sekunden(t0), Sekunden(t0) / anzahl, cpu / anzahl, cpu / anzahl / 2);
    std::fflush(stdout);
    Verteilung("Sekunden x100", [&] {
      std::vector<int> v;
      for (double z : zeiten) v.push_back(static_cast<int>(z * 100));
      return v;
    }());
    Verteilung("Versuche", versuche);
    Verteilung("Züge", zuege);
    Verteilung("Schübe", schuebe);
    Verteilung("Linien", linien);
    Verteilung("Wechsel", wechsel);
    Verteilung("Stellungen", stellungen);
    Verteilung("genutzt %", genutzt);
    Verteilung("Mechaniken", mechaniken);
    Verteilung("Zusammenspiel", spiel);
    Verteilung("Note", noten);
  }
  return 0;
}
