// Playing by the mouse, measured: a walk and a push plan on the full board
// (18 x 10 inside the ring) with many objects, and the playback of a long
// key string. Prints the median and the slowest of many runs; the goals are
// a walk within 1 ms, a push plan within 50 ms, and a playback step well
// within the fastest speed's interval.
//
//   build/bench/maus_messung [RUNDEN]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "planer/schubplan.h"
#include "planer/vorfuehrung.h"
#include "planer/wegplan.h"

namespace {

using namespace kribbo;
using Uhr = std::chrono::steady_clock;

// 18 x 10 inside a ring of wall: boxes, balls, stars and walls spread over
// the floor, a few apples, holes, oil and a pair of teleporters.
const char* const kBrett[] = {
    "####################",
    "#@.....$....r....*.#",
    "#.$.#.....$...#..$.#",
    "#....$..b...$.....a#",
    "#.#.....#..*...$...#",
    "#...$.T....$...#...#",
    "#.*.....$.....B.$..#",
    "#...#..$...#.....T.#",
    "#.$....g..$...$....#",
    "##...$...#....*..$.#",
    "#.a#$....2...$....Z#",
    "####################",
};

struct Messung {
  double median, langsamste;  // milliseconds
};

Messung Messen(int runden, const std::function<void()>& f) {
  std::vector<double> ms;
  for (int i = 0; i < runden; ++i) {
    const auto t0 = Uhr::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

void Zeile(const char* was, const Messung& m, const char* ziel) {
  std::printf("%-60s Median %9.4f ms, langsamste %9.4f ms  (%s)\n", was, m.median, m.langsamste, ziel);
}

}  // namespace

int main(int argc, char** argv) {
  const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  std::string text;
  for (const char* z : kBrett) text += std::string(z) + "\n";
  DateiFehler fehler;
  const auto codes = TextZuLevel(text, &fehler);
  if (!codes) {
    std::fprintf(stderr, "%s\n", fehler.Text().c_str());
    return 2;
  }
  Spielstand anfang;
  static_cast<Spielzustand&>(anfang) = loeser::Motor::Anfang(*codes);
  int objekte = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) objekte += anfang.Feld[x][y] == Kachel::Kiste || IstKugel(anfang.Feld[x][y]) || anfang.Feld[x][y] == Kachel::Stern;
  std::printf("Brett 18 x 10 mit %d Objekten, %d Runden je Messung\n\n", objekte, runden);

  // Walks: to the far corner without changing anything, and into the
  // pocket behind the apple (which needs the search that lets the way
  // change things).
  const int ecke = ZellIndex(18, 11), apfelEcke = ZellIndex(2, 11);
  std::size_t laenge = 0;
  Zeile("Weg in die ferne Ecke (nichts ändert sich)", Messen(runden, [&] {
          Wegplan w(anfang);
          laenge = w.Tasten(ecke).value_or("").size();
        }),
        "Ziel <= 1 ms");
  std::printf("%60s %zu Tasten\n", "", laenge);
  Zeile("Weg hinter den Apfel (Suche, die Änderungen zulässt)", Messen(runden, [&] {
          Wegplan w(anfang);
          laenge = w.Tasten(apfelEcke).value_or("").size();
        }),
        "Ziel <= 1 ms");
  std::printf("%60s %zu Tasten\n", "", laenge);

  // Push plans: every box, ball and star of the board in turn; the slowest
  // of them is the figure to watch.
  std::vector<int> alle;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (anfang.Feld[x][y] == Kachel::Kiste || IstKugel(anfang.Feld[x][y]) || anfang.Feld[x][y] == Kachel::Stern)
        alle.push_back(ZellIndex(x, y));
  int schwerstes = alle.front();
  std::size_t meiste = 0;
  for (int o : alle) {
    const Schubplan p(anfang, o);
    if (p.Stellungen() > meiste) {
      meiste = p.Stellungen();
      schwerstes = o;
    }
  }
  std::size_t ziele = 0, stellungen = 0;
  Messung jeObjekt = Messen(std::max(1, runden / 10), [&] {
    for (int o : alle) ziele += Schubplan(anfang, o).Ziele().size();
  });
  jeObjekt.median /= static_cast<double>(alle.size());
  jeObjekt.langsamste /= static_cast<double>(alle.size());
  Zeile("Schubplan, Mittel über alle Objekte des Bretts", jeObjekt, "Ziel <= 50 ms");
  int fernstes = 0;
  const Messung schub = Messen(runden, [&] {
    const Schubplan p(anfang, schwerstes);
    ziele = p.Ziele().size();
    stellungen = p.Stellungen();
    for (int z : p.Ziele())
      if (!fernstes || p.Schuebe(z) > p.Schuebe(fernstes)) fernstes = z;
  });
  Zeile("Schubplan: Zielzellen des Objekts mit den meisten Stellungen", schub, "Ziel <= 50 ms");
  const Schubplan plan(anfang, schwerstes);
  Zeile("  dazu die Tasten zur fernsten Zielzelle, nachgespielt", Messen(runden, [&] {
          laenge = plan.Tasten(fernstes).value_or("").size();
        }),
        "beim Klick");
  std::printf("%60s %zu Zielzellen, %zu Stellungen; %d Schübe, %zu Tasten\n", "", ziele, stellungen,
              plan.Schuebe(fernstes), laenge);
  Zeile("  und alle Pläne dieses Objekts ausgeschrieben", Messen(std::max(1, runden / 10), [&] {
          for (int z : plan.Ziele()) laenge = plan.Tasten(z).value_or("").size();
        }),
        "nur zum Vergleich");

  // Playback: the push plan just found, each step without effects, a jump
  // anywhere and taking over at the end.
  std::mt19937 zufall(1);
  const std::string tasten = plan.Tasten(fernstes).value_or("");
  KeineEffekte still;
  Messung aufbau = Messen(std::max(1, runden / 20), [&] { Vorfuehrung v(still, std::make_unique<SpeicherQuelle>(*codes), 1, tasten); });
  Zeile("Vorführung aufbauen (der Schubplan, vorausberechnet)", aufbau, "einmal beim Start");
  Vorfuehrung v(still, std::make_unique<SpeicherQuelle>(*codes), 1, tasten);
  v.Springen(v.Laenge());
  std::printf("%60s %zu Tasten, am Ende %s\n", "", v.Laenge(),
              Schubplan(v.stand(), fernstes).Stellungen() > 0 ? "steht das Objekt auf der Zielzelle" : "FEHLER: kein Objekt am Ziel");
  v.Springen(0);
  Zeile("Vorführung: ein Schritt vor (ohne Klang und Pausen)", Messen(runden * 5, [&] {
          if (!v.Vor()) v.Springen(0);
        }),
        "schnellste Stufe: alle 40 ms ein Schritt");
  Zeile("Vorführung: ein Schritt zurück", Messen(runden * 5, [&] {
          if (!v.Zurueck()) v.Springen(v.Laenge());
        }),
        "sofort");
  Zeile("Vorführung: Sprung an eine beliebige Stelle", Messen(runden * 5, [&] { v.Springen(zufall() % (v.Laenge() + 1)); }),
        "sofort");
  v.Springen(v.Laenge());
  Zeile("Übernehmen am Ende", Messen(std::max(1, runden / 10), [&] { (void)v.Uebernehmen(); }),
        "einmal");
  return 0;
}
