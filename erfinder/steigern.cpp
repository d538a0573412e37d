// The wall search: a level that passed is made longer one wall at a time.
// A wall on a cell that the shortest solution never uses leaves that
// solution as it is, so only the cells it uses are tried; of a round of
// them, the one whose level has the longest shortest solution (and passes
// every proof of Bewerten again) is kept.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "board/brett.h"
#include "board/kacheln.h"
#include "erfinder/teile.h"
#include "game/effekte.h"
#include "game/quelle.h"
#include "game/spiel.h"

namespace kribbo::erfinder {

namespace {

struct Runden {
  int zellen;  // cells tried per round
  int runden;  // rounds at most
};

Runden RundenFuer(Stufe stufe) { return stufe == Stufe::Meister ? Runden{8, 6} : Runden{5, 4}; }

// Plain floor the figure or an object stands on while the solution plays.
std::vector<std::pair<int, int>> GenutzteZellen(const LevelCodes& codes, const std::string& tasten) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> benutzt{};
  for (char k : tasten) {
    const Pfeil* pfeil = PfeilFuer(k);
    if (!pfeil) break;
    const Spielzustand vor = spiel.stand();
    spiel.Form_KeyDown(pfeil->taste);
    const Spielzustand& nach = spiel.stand();
    benutzt[nach.SpielerX][nach.SpielerY] = true;
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y)
        if (nach.Feld[x][y] != vor.Feld[x][y]) benutzt[x][y] = true;
  }
  std::vector<std::pair<int, int>> zellen;
  for (int x = 2; x < Spalten; ++x)
    for (int y = 2; y < Zeilen; ++y)
      if (benutzt[x][y] && codes[x][y] == Kachel::Leer) zellen.emplace_back(x, y);
  return zellen;
}

// How demanding a level is, for choosing among changes that lengthen it:
// the length, the changes between objects and the search it needs.
double Wert(const Masse& m) {
  return m.zuege + 4.0 * m.wechsel + 6.0 * std::log2(1.0 + static_cast<double>(m.stellungen) / 64.0);
}

}  // namespace

bool Anspruchsvoll(const Masse& m, Stufe stufe) {
  switch (stufe) {
    case Stufe::Schwer: return m.wechsel >= 3;
    case Stufe::Meister: return m.wechsel >= 4 && m.stellungen >= 30'000;
    default: return true;
  }
}

void Steigern(ErfundenesLevel& level, Stufe stufe, std::uint64_t saat, const std::atomic<bool>* abbruch,
              const std::vector<LevelCodes>* andere, unsigned faeden) {
  const Runden r = RundenFuer(stufe);
  faeden = std::max(1u, faeden);
  for (int runde = 0; runde < r.runden; ++runde) {
    if (abbruch && abbruch->load()) return;
    auto zellen = GenutzteZellen(level.codes, level.loesung);
    Zufall zufall(Mischen(Mischen(saat, 0x57e16e11ULL), static_cast<std::uint64_t>(runde)));
    zufall.Mischen(zellen);
    if (static_cast<int>(zellen.size()) > r.zellen) zellen.resize(static_cast<size_t>(r.zellen));

    std::vector<std::optional<ErfundenesLevel>> ergebnisse(zellen.size());
    std::mutex mx;
    size_t naechste = 0;
    auto arbeiten = [&] {
      for (;;) {
        size_t i;
        {
          std::lock_guard<std::mutex> l(mx);
          if (naechste >= zellen.size()) return;
          i = naechste++;
        }
        LevelCodes codes = level.codes;
        codes[zellen[i].first][zellen[i].second] = Kachel::Mauer;
        auto e = Bewerten(codes, stufe, abbruch, false);
        // Longer, better by the measures, and not a walk through a maze: the
        // search may lose at most a quarter of its positions.
        if (!e || e->masse.zuege <= level.masse.zuege || Wert(e->masse) <= Wert(level.masse) ||
            e->masse.stellungen * 4 < level.masse.stellungen * 3)
          continue;
        if (andere && std::any_of(andere->begin(), andere->end(),
                                  [&](const LevelCodes& a) { return FastGleich(e->codes, a); }))
          continue;
        ergebnisse[i] = std::move(e);
      }
    };
    std::vector<std::thread> helfer;
    for (unsigned f = 1; f < faeden && f < zellen.size(); ++f) {
      try {
        helfer.emplace_back(arbeiten);
      } catch (const std::system_error&) {
        break;
      }
    }
    arbeiten();
    for (auto& h : helfer) h.join();

    // The best by its measures; of equals the first drawn.
    std::optional<size_t> beste;
    for (size_t i = 0; i < ergebnisse.size(); ++i)
      if (ergebnisse[i] && (!beste || Wert(ergebnisse[i]->masse) > Wert(ergebnisse[*beste]->masse))) beste = i;
    if (!beste) return;
    const std::uint64_t versuch = level.versuch;
    level = std::move(*ergebnisse[*beste]);
    level.versuch = versuch;
  }
}

}  // namespace kribbo::erfinder
