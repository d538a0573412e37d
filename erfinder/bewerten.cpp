// Grading a candidate: the fast search throws out what cannot be solved, the
// shortest search gives the solution, which is played through the engine
// once more to measure it; searches on changed copies of the level prove
// which mechanisms the level cannot do without.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "board/brett.h"
#include "board/kacheln.h"
#include "erfinder/teile.h"
#include "game/effekte.h"
#include "game/quelle.h"
#include "game/spiel.h"

namespace kribbo::erfinder {

namespace {

bool IstObjekt(Code c) { return IstKugel(c) || c == Kachel::Kiste || c == Kachel::Stern; }

const char* ObjektName(Code c) {
  if (IstKugel(c)) return "Kugel";
  if (c == Kachel::Kiste) return "Kiste";
  return "Stern";
}

// What playing the shortest solution through the engine showed.
struct Verlauf {
  int schuebe = 0, linien = 0, wechsel = 0;
  bool alleBewegt = true;
  int genutzt = 0;                 // cells stood on by the figure or an object
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> benutzt{};
  bool geloest = false;
  std::string knopfDurch;          // the kind of object that first opened the trapdoors
  std::string nachBeamer;          // what the figure first did after its first teleport
  bool objektUeberApfel = false;   // an object went where an apple lay at the start
  // Cells the solution touches: the figure stands on it, or what lies there
  // changes (an object pushed off, onto or over it, an apple eaten).
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> beruehrt{};
};

Verlauf Nachspielen(const LevelCodes& codes, const std::string& tasten) {
  Verlauf v;
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);

  std::array<std::array<int, Zeilen + 1>, Spalten + 1> id{};
  auto& benutzt = v.benutzt;
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> apfel{};
  std::vector<bool> bewegt;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      id[x][y] = -1;
      const Code c = spiel.stand().Feld[x][y];
      apfel[x][y] = c == Kachel::Apfel;
      if (IstObjekt(c)) {
        id[x][y] = static_cast<int>(bewegt.size());
        bewegt.push_back(false);
        benutzt[x][y] = true;
      }
    }
  benutzt[spiel.stand().SpielerX][spiel.stand().SpielerY] = true;
  v.beruehrt[spiel.stand().SpielerX][spiel.stand().SpielerY] = true;

  int letztesObjekt = -1, letzteRichtung = -1;
  bool gebeamt = false;
  for (char k : tasten) {
    const Pfeil* pfeil = PfeilFuer(k);
    if (!pfeil) break;
    const Spielzustand vor = spiel.stand();
    spiel.Form_KeyDown(pfeil->taste);
    const Spielzustand& nach = spiel.stand();
    const int nx = vor.SpielerX + pfeil->dx, ny = vor.SpielerY + pfeil->dy;
    const int richtung = static_cast<int>(pfeil - kPfeile);
    const bool geschoben = AufBrett(nx, ny) && IstObjekt(vor.Feld[nx][ny]) && nach.SpielerX == nx && nach.SpielerY == ny;
    if (geschoben) {
      const int o = id[nx][ny];
      ++v.schuebe;
      if (o != letztesObjekt || richtung != letzteRichtung) ++v.linien;
      if (letztesObjekt >= 0 && o != letztesObjekt) ++v.wechsel;
      letztesObjekt = o;
      letzteRichtung = richtung;
      if (o >= 0) bewegt[static_cast<size_t>(o)] = true;
      const int nnx = nx + pfeil->dx, nny = ny + pfeil->dy;
      id[nx][ny] = -1;
      if (AufBrett(nnx, nny) && IstObjekt(nach.Feld[nnx][nny])) {
        id[nnx][nny] = o;
        benutzt[nnx][nny] = true;
        if (apfel[nnx][nny]) v.objektUeberApfel = true;
      }
      if (gebeamt && v.nachBeamer.empty()) v.nachBeamer = ObjektName(vor.Feld[nx][ny]);
    } else if (gebeamt && v.nachBeamer.empty()) {
      if (AufBrett(nx, ny) && vor.Feld[nx][ny] == Kachel::Apfel) v.nachBeamer = "Apfel";
      if (nach.FahnenZahl != vor.FahnenZahl) v.nachBeamer = "Fahne";
    }
    // Objects that sank, vanished or fell through an opening trapdoor; a
    // star that vanished beside a pushed one has done its part too.
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y)
        if (id[x][y] >= 0 && !IstObjekt(nach.Feld[x][y])) {
          if (vor.Feld[x][y] == Kachel::Stern) bewegt[static_cast<size_t>(id[x][y])] = true;
          id[x][y] = -1;
        }
    if (vor.FalltuerOffen == 0 && nach.FalltuerOffen == 1 && v.knopfDurch.empty()) {
      for (int x = 1; x <= Spalten; ++x)
        for (int y = 1; y <= Zeilen; ++y)
          if (nach.Boden[x][y] == Kachel::Knopf && IstObjekt(nach.Feld[x][y])) v.knopfDurch = ObjektName(nach.Feld[x][y]);
    }
    if (std::abs(nach.SpielerX - vor.SpielerX) + std::abs(nach.SpielerY - vor.SpielerY) > 1) gebeamt = true;
    benutzt[nach.SpielerX][nach.SpielerY] = true;
    v.beruehrt[nach.SpielerX][nach.SpielerY] = true;
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y)
        if (vor.Feld[x][y] != nach.Feld[x][y]) v.beruehrt[x][y] = true;
  }
  v.geloest = spiel.Geloest();
  v.alleBewegt = std::all_of(bewegt.begin(), bewegt.end(), [](bool b) { return b; });
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) v.genutzt += benutzt[x][y] && codes[x][y] != Kachel::Mauer;
  return v;
}

// Plain floor far from everything a solution used becomes wall: cells none
// of whose eight neighbours the figure or an object stood on, and unused
// ends between three walls.
LevelCodes Beschnitten(const LevelCodes& codes, const Verlauf& v) {
  LevelCodes neu = codes;
  for (int x = 2; x < Spalten; ++x)
    for (int y = 2; y < Zeilen; ++y) {
      if (codes[x][y] != Kachel::Leer) continue;
      bool nah = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) nah = nah || v.benutzt[x + dx][y + dy];
      if (!nah) neu[x][y] = Kachel::Mauer;
    }
  // Then the unused ends that stick out into the wall.
  for (bool weiter = true; weiter;) {
    weiter = false;
    for (int x = 2; x < Spalten; ++x)
      for (int y = 2; y < Zeilen; ++y) {
        if (neu[x][y] != Kachel::Leer || v.benutzt[x][y]) continue;
        const int mauern = (neu[x - 1][y] == Kachel::Mauer) + (neu[x + 1][y] == Kachel::Mauer) +
                           (neu[x][y - 1] == Kachel::Mauer) + (neu[x][y + 1] == Kachel::Mauer);
        if (mauern >= 3) {
          neu[x][y] = Kachel::Mauer;
          weiter = true;
        }
      }
  }
  return neu;
}

// The level with every cell of one kind changed into another.
LevelCodes Ersetzt(LevelCodes codes, bool (*welche)(Code), Code neu) {
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (welche(codes[x][y])) codes[x][y] = neu;
  return codes;
}

bool Hat(const LevelCodes& codes, bool (*welche)(Code)) {
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (welche(codes[x][y])) return true;
  return false;
}

// The mechanism a tile belongs to (0: none).
Mechaniken MechanikVon(Code c) {
  if (c == Kachel::Parkplatz) return Bit(Mechanik::Kisten);  // a box alone holds the button
  if (IstKugel(c) || IstOel(c) || (c >= Kachel::RotesLoch && c <= Kachel::GelbesLoch)) return Bit(Mechanik::Kugeln);
  if (c == Kachel::Stern) return Bit(Mechanik::Sterne);
  if (c == Kachel::Knopf || c == Kachel::Falltuer) return Bit(Mechanik::Falltueren);
  if (c == Kachel::Beamer) return Bit(Mechanik::Beamer);
  if (c == Kachel::Fahne) return Bit(Mechanik::Fahnen);
  if (c == Kachel::Apfel) return Bit(Mechanik::Aepfel);
  if (c == Kachel::Kreis) return Bit(Mechanik::Spur);
  return 0;
}

Mechaniken MechanikenVon(const LevelCodes& codes) {
  Mechaniken m = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) m |= MechanikVon(codes[x][y]);
  return m;
}

// The mechanisms whose tiles the solution touches: a mechanism the level
// holds but the solution never touches (a circle walled in, a flag off the
// way) plays no part, and the level must not name it.
Mechaniken GenutzteMechaniken(const LevelCodes& codes, const Verlauf& v) {
  Mechaniken m = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (v.beruehrt[x][y]) m |= MechanikVon(codes[x][y]);
  return m;
}

// The grade. Box-pushing studies found the length of a solution a weak
// sign of difficulty and the changes between boxes, the runs of pushes and
// the search a solver needs stronger ones; here every mechanism that must
// work with another adds too.
int Note(const Masse& m) {
  const double suche = std::log2(1.0 + static_cast<double>(m.stellungen) / 64.0);
  return static_cast<int>(std::lround(m.zuege / 10.0 + 1.5 * m.linien + 2.0 * m.wechsel + 2.0 * suche +
                                      3.0 * static_cast<double>(m.zusammenspiel.size())));
}

}  // namespace

Grenzen GrenzenFuer(Stufe stufe) {
  switch (stufe) {
    case Stufe::Leicht: return {10'000, 40'000, 20'000};
    case Stufe::Mittel: return {15'000, 80'000, 30'000};
    case Stufe::Schwer: return {25'000, 150'000, 30'000};
    case Stufe::Meister: return {40'000, 1'000'000, 40'000};
  }
  return {15'000, 80'000, 30'000};
}

Band BandFuer(Stufe stufe) {
  switch (stufe) {
    case Stufe::Leicht: return {0, 22, 12};
    case Stufe::Mittel: return {22, 40, 25};
    case Stufe::Schwer: return {40, 1000, 40};
    case Stufe::Meister: return {50, 1000, 50};
  }
  return {22, 40, 25};
}

LoeserGrenzen Loesergrenzen(std::uint64_t stellungen, const std::atomic<bool>* abbruch) {
  LoeserGrenzen g;
  g.sekunden = 1e12;
  g.zustaende = stellungen;
  g.bytes = std::uint64_t{2} << 30;
  g.abbruch = abbruch;
  g.ueberallGleich = true;
  g.umkreis = 0;  // the rating reads the positions the search itself needed
  return g;
}

std::optional<ErfundenesLevel> Bewerten(const LevelCodes& roh, Stufe stufe, const std::atomic<bool>* abbruch,
                                        bool alles, std::string* grund) {
  LevelCodes codes = roh;
  auto nein = [&](const char* warum) -> std::optional<ErfundenesLevel> {
    if (grund) *grund = warum;
    return std::nullopt;
  };
  const Grenzen grenzen = GrenzenFuer(stufe);
  const Band band = BandFuer(stufe);
  if (!alles) {
    const LoeserErgebnis schnell = SchnellLoesen(codes, Loesergrenzen(grenzen.schnell, abbruch));
    if (!schnell.geloest) return nein("schnell nicht lösbar");
    if (static_cast<int>(schnell.tasten.size()) < band.mindestZuege) return nein("zu kurz");
    // Floor that even this roundabout solution never came near goes; the
    // solution still plays on what is left.
    const LevelCodes beschnitten = Beschnitten(codes, Nachspielen(codes, schnell.tasten));
    if (Nachspielen(beschnitten, schnell.tasten).geloest) codes = beschnitten;
  }
  const LoeserErgebnis kurz = Loesen(codes, Loesergrenzen(grenzen.kuerzest, abbruch));
  if (!kurz.geloest) return nein("nicht kürzest lösbar");

  ErfundenesLevel e;
  e.codes = codes;
  e.loesung = kurz.tasten;
  Masse& m = e.masse;
  m.zuege = static_cast<int>(kurz.tasten.size());
  m.stellungen = kurz.besucht;
  m.mechaniken = MechanikenVon(codes);
  if (!alles && m.zuege < band.mindestZuege) return nein("zu kurz");

  const Verlauf v = Nachspielen(codes, kurz.tasten);
  m.schuebe = v.schuebe;
  m.linien = v.linien;
  m.wechsel = v.wechsel;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) m.flaeche += codes[x][y] != Kachel::Mauer;
  m.genutzt = m.flaeche > 0 ? 100 * v.genutzt / m.flaeche : 0;
  if (!alles && !v.alleBewegt) return nein("ein Objekt bleibt stehen");
  if (!alles && (m.mechaniken & ~GenutzteMechaniken(codes, v)) != 0) return nein("eine Mechanik bleibt ungenutzt");
  if (!alles && m.genutzt < 40) return nein("Fläche ungenutzt");
  m.note = Note(m);  // without what works together: the most the level can still get is known
  if (!alles && m.note >= band.bis) return nein("zu schwer");

  // Which mechanisms the level cannot do without: each changed copy must be
  // proved unsolvable (a search that stops at its limit proves nothing).
  auto unloesbar = [&](const LevelCodes& anders) {
    return SchnellLoesen(anders, Loesergrenzen(grenzen.beweis, abbruch)).ende == LoeserEnde::Unloesbar;
  };
  const bool mehrere = std::popcount(m.mechaniken) >= 2;
  constexpr auto oel = [](Code c) { return IstOel(c); };
  constexpr auto tuer = [](Code c) { return c == Kachel::Falltuer; };
  constexpr auto stern = [](Code c) { return c == Kachel::Stern; };
  constexpr auto beamer = [](Code c) { return c == Kachel::Beamer; };
  constexpr auto fahne = [](Code c) { return c == Kachel::Fahne; };
  constexpr auto apfel = [](Code c) { return c == Kachel::Apfel; };
  constexpr auto kreis = [](Code c) { return c == Kachel::Kreis; };
  if (Hat(codes, oel) && unloesbar(Ersetzt(codes, oel, Kachel::Leer))) m.zusammenspiel.push_back("Kugel braucht Öl");
  if (!v.knopfDurch.empty() && unloesbar(Ersetzt(codes, tuer, Kachel::Mauer)))
    m.zusammenspiel.push_back(v.knopfDurch + " hält die Falltür offen");
  if (mehrere && Hat(codes, stern) && unloesbar(Ersetzt(codes, stern, Kachel::Mauer)))
    m.zusammenspiel.push_back("Sterne öffnen den Weg");
  if (!v.nachBeamer.empty() && unloesbar(Ersetzt(codes, beamer, Kachel::Mauer)))
    m.zusammenspiel.push_back("Beamer führt zu " + v.nachBeamer);
  if (mehrere && Hat(codes, fahne) && unloesbar(Ersetzt(codes, fahne, Kachel::Mauer)))
    m.zusammenspiel.push_back("Fahnen schließen den Weg");
  if (v.objektUeberApfel && unloesbar(Ersetzt(codes, apfel, Kachel::Mauer)))
    m.zusammenspiel.push_back("Apfel versperrt den Weg");
  if (mehrere && Hat(codes, kreis)) {
    const LoeserErgebnis ohne = Loesen(Ersetzt(codes, kreis, Kachel::Leer), Loesergrenzen(grenzen.kuerzest, abbruch));
    if (ohne.ende == LoeserEnde::Unloesbar || (ohne.geloest && static_cast<int>(ohne.tasten.size()) + 4 <= m.zuege))
      m.zusammenspiel.push_back("Spur erzwingt die Reihenfolge");
  }
  m.note = Note(m);
  if (alles) return e;
  if (stufe != Stufe::Leicht && m.zusammenspiel.empty()) return nein("kein Zusammenspiel");
  if (m.note < band.von || m.note >= band.bis) return nein(m.note < band.von ? "zu leicht" : "zu schwer");
  return e;
}

}  // namespace kribbo::erfinder
