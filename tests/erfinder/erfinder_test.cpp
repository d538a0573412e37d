// The level generator: the same seed gives the same levels whatever the
// threads, every level it makes is playable, holds what was asked for and
// is no walk of a few keys; the measures and the proofs of what works
// together are right on small levels drawn by hand; the seeds of a day.
#include "erfinder/erfinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "brett_text.h"
#include "game/effekte.h"
#include "game/quelle.h"
#include "game/spiel.h"
#include "werkzeuge/pruefung.h"
#include "ohne_root.h"
#include "testordner.h"
#include <sys/stat.h>

namespace kribbo {
namespace {

// The mechanisms a level holds, read from its text.
Mechaniken Enthalten(const LevelCodes& codes) {
  const std::string t = LevelZuText(codes);
  auto hat = [&](const char* zeichen) { return t.find_first_of(zeichen) != std::string::npos; };
  Mechaniken m = 0;
  if (hat("x")) m |= Bit(Mechanik::Kisten);
  if (hat("rbgRBG123")) m |= Bit(Mechanik::Kugeln);
  if (hat("*")) m |= Bit(Mechanik::Sterne);
  if (hat("KF")) m |= Bit(Mechanik::Falltueren);
  if (hat("T")) m |= Bit(Mechanik::Beamer);
  if (hat("f")) m |= Bit(Mechanik::Fahnen);
  if (hat("a")) m |= Bit(Mechanik::Aepfel);
  if (hat("o")) m |= Bit(Mechanik::Spur);
  return m;
}

// Whether any string of at most `tiefe` arrow keys solves the level, tried
// one by one on the engine (no solver involved).
bool KurzLoesbar(const LevelCodes& codes, int tiefe) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  std::function<bool(const Spielstand&, int)> suchen = [&](const Spielstand& s, int rest) {
    for (const Pfeil& p : kPfeile) {
      spiel.Laden(s);
      spiel.Form_KeyDown(p.taste);
      if (spiel.Geloest()) return true;
      if (rest > 1 && suchen(spiel.stand(), rest - 1)) return true;
    }
    return false;
  };
  return suchen(spiel.stand(), tiefe);
}

// The mechanisms a level's solution makes use of: one of the mechanism's
// tiles is stood on by the figure or changes under the keys (an object
// pushed off, onto or over it, an apple eaten).
Mechaniken Genutzt(const LevelCodes& codes, const std::string& loesung) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  bool beruehrt[Spalten + 1][Zeilen + 1] = {};
  auto merken = [&](const Spielstand& vor, const Spielstand& nach) {
    beruehrt[nach.SpielerX][nach.SpielerY] = true;
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y)
        if (vor.Feld[x][y] != nach.Feld[x][y]) beruehrt[x][y] = true;
  };
  merken(spiel.stand(), spiel.stand());
  for (char k : loesung) {
    const Spielstand vor = spiel.stand();
    spiel.Form_KeyDown(PfeilFuer(k)->taste);
    merken(vor, spiel.stand());
  }
  Mechaniken m = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!beruehrt[x][y]) continue;
      LevelCodes nur{};
      nur[x][y] = codes[x][y];
      m |= Enthalten(nur);
    }
  return m;
}

TEST(Erfinder, GleicheSaatGleicherLevelWievieleFaedenAuchLaufen) {
  ErfinderWunsch w;
  w.stufe = Stufe::Mittel;
  w.faeden = 1;
  const auto a = LevelErfinden(w, 4711, nullptr);
  w.faeden = 4;
  const auto b = LevelErfinden(w, 4711, nullptr);
  const auto c = LevelErfinden(w, 4712, nullptr);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->codes, b->codes);
  EXPECT_EQ(a->loesung, b->loesung);
  EXPECT_EQ(a->versuch, b->versuch);
  EXPECT_EQ(a->masse.stellungen, b->masse.stellungen);
  EXPECT_EQ(a->masse.note, b->masse.note);
  EXPECT_NE(a->codes, c->codes);
}

// Every mechanism the generator names (the editor's F7 line, the index) is
// one its level's shortest solution makes use of: no circle walled in, no
// flag or teleporter off the way, over many seeds and both lower grades.
TEST(Erfinder, JedeGenannteMechanikGehoertZurLoesung) {
  for (Stufe stufe : {Stufe::Leicht, Stufe::Mittel})
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
      ErfinderWunsch w;
      w.stufe = stufe;
      w.faeden = 1;
      const auto e = LevelErfinden(w, saat, nullptr);
      if (!e) continue;  // none found is allowed; a level found must hold to it
      const Mechaniken ungenutzt = e->masse.mechaniken & ~Genutzt(e->codes, e->loesung);
      EXPECT_EQ(ungenutzt, 0u) << StufeName(stufe) << ", Saat " << saat << ": " << MechanikenText(ungenutzt) << "\n"
                               << LevelZuText(e->codes);
    }
}

struct Wunsch {
  const char* name;
  Stufe stufe;
  Mechaniken mit;  // 0: mixed
};

void PrintTo(const Wunsch& w, std::ostream* aus) { *aus << w.name; }

class JederLevel : public testing::TestWithParam<Wunsch> {};

// Every level made is playable, has the mechanisms asked for and no other,
// is not solved by any six keys, and from "mittel" on proves that two
// mechanisms work together.
TEST_P(JederLevel, SpielbarWieGewuenschtUndNichtGleichGeloest) {
  const Wunsch& f = GetParam();
  ErfinderWunsch w;
  w.stufe = f.stufe;
  if (f.mit) w.erlaubt = w.pflicht = f.mit;
  std::string fehler;
  const auto satz = SatzErfinden(w, 2, 99, nullptr, {}, &fehler);
  ASSERT_TRUE(satz) << fehler;
  ASSERT_EQ(satz->size(), 2u);
  for (const auto& e : *satz) {
    const std::string text = LevelZuText(e.codes);
    const PruefErgebnis p = LevelPruefen(e.codes, LoeserGrenzen{});
    EXPECT_TRUE(p.Spielbar()) << text << (p.fehler.empty() ? "" : p.fehler[0]);
    EXPECT_EQ(p.loesung.tasten.size(), e.loesung.size()) << text;  // the index's length is the shortest
    if (f.mit) {
      EXPECT_EQ(Enthalten(e.codes), f.mit) << text;
    }
    EXPECT_EQ(Enthalten(e.codes), e.masse.mechaniken) << text;
    EXPECT_FALSE(KurzLoesbar(e.codes, 6)) << text;
    if (f.stufe != Stufe::Leicht) {
      EXPECT_FALSE(e.masse.zusammenspiel.empty()) << text;
    }
  }
  EXPECT_FALSE(FastGleich((*satz)[0].codes, (*satz)[1].codes));
}

INSTANTIATE_TEST_SUITE_P(
    Wuensche, JederLevel,
    testing::Values(Wunsch{"LeichtGemischt", Stufe::Leicht, 0}, Wunsch{"MittelGemischt", Stufe::Mittel, 0},
                    Wunsch{"LeichtSterne", Stufe::Leicht, Bit(Mechanik::Sterne)},
                    Wunsch{"MittelKugeln", Stufe::Mittel, Bit(Mechanik::Kugeln)},
                    Wunsch{"MittelKistenFalltueren", Stufe::Mittel, Bit(Mechanik::Kisten) | Bit(Mechanik::Falltueren)},
                    Wunsch{"MittelBeamerAepfelSpur", Stufe::Mittel,
                           Bit(Mechanik::Beamer) | Bit(Mechanik::Aepfel) | Bit(Mechanik::Spur) | Bit(Mechanik::Kugeln)},
                    Wunsch{"SchwerKistenFahnen", Stufe::Schwer, Bit(Mechanik::Kisten) | Bit(Mechanik::Fahnen)}),
    [](const testing::TestParamInfo<Wunsch>& i) { return i.param.name; });

// The measures of the shortest solution, on levels whose solution is clear.
TEST(Erfinder, MasseDerKuerzestenLoesung) {
  struct Fall {
    const char* name;
    std::vector<std::string> innen;
    int zuege, schuebe, linien, wechsel;
  };
  const Fall faelle[] = {
      // one box three cells to its target, then home
      {"EineKiste", {"@$..x.", "......Z"}, 7, 3, 1, 0},
      // two boxes: one line each, one change between them
      {"ZweiKisten", {"Z.....", "@$.x..", "......", ".$.x.."}, 0, 4, 2, 1},
      // one box around a corner: two lines of the same box
      {"UmDieEcke", {"......", "@$...#", "###..#", "###x.Z"}, 0, 4, 2, 0},
  };
  for (const auto& f : faelle) {
    const auto e = LevelBewerten(Ring(f.innen), Stufe::Leicht);
    ASSERT_TRUE(e) << f.name;
    if (f.zuege) {
      EXPECT_EQ(e->masse.zuege, f.zuege) << f.name;
    }
    EXPECT_EQ(e->masse.schuebe, f.schuebe) << f.name;
    EXPECT_EQ(e->masse.linien, f.linien) << f.name;
    EXPECT_EQ(e->masse.wechsel, f.wechsel) << f.name;
  }
}

// What works together is proved by the level without it being unsolvable;
// where there is a way round, nothing is claimed.
TEST(Erfinder, ZusammenspielNurWennBewiesen) {
  struct Fall {
    const char* name;
    std::vector<std::string> innen;
    std::string erwartet;  // "" for nothing at all
  };
  const Fall faelle[] = {
      {"KugelMussDurchsOel", {"@.......", "..r.2..B", "......#Z"}, "Kugel braucht Öl"},
      {"KugelHatEigenesLoch", {"@.......", "..r.2..B", "R.....#Z"}, ""},
      {"FalltuerMitUmweg", {"#####F##", "@$.K.#.Z", "........", "#####.##"}, ""},
      {"KisteHaeltFalltuer", {"@$.K..F.Z", "......####"}, "Kiste hält die Falltür offen"},
      {"SterneImWeg", {"@....a", "..*...", "#####*", "Z....."}, "Sterne öffnen den Weg"},
      {"SterneAllein", {"@.....", "..*...", "#####*", "Z....."}, ""},
  };
  for (const auto& f : faelle) {
    const auto e = LevelBewerten(Ring(f.innen), Stufe::Mittel);
    ASSERT_TRUE(e) << f.name;
    std::string alle;
    for (const auto& z : e->masse.zusammenspiel) alle += z + ";";
    if (f.erwartet.empty())
      EXPECT_EQ(alle, "") << f.name;
    else
      EXPECT_NE(alle.find(f.erwartet), std::string::npos) << f.name << ": " << alle;
  }
}

TEST(Erfinder, FastKopienAuchVerschobenUndGespiegelt) {
  const LevelCodes a = Ring({"@.$...x..", "..###....", "......Z.."});
  LevelCodes verschoben = Ring({"#@.$...x..", "#..###....", "#......Z.."});
  LevelCodes gespiegelt{};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) gespiegelt[Spalten + 1 - x][y] = a[x][y];
  const LevelCodes kisteWoanders = Ring({"@.....x..", "..###.$..", "......Z.."});
  const LevelCodes anders = Ring({"@....#####", ".r..2....B", "#####...Z."});
  EXPECT_EQ(Abstand(a, verschoben), 0);
  EXPECT_EQ(Abstand(a, gespiegelt), 0);
  EXPECT_TRUE(FastGleich(a, kisteWoanders));
  EXPECT_FALSE(FastGleich(a, anders));
}

TEST(Erfinder, SaatAusZahlOderDatum) {
  struct Fall {
    const char* text;
    bool gueltig;
  };
  const Fall faelle[] = {
      {"0", true},           {"18446744073709551615", true}, {"18446744073709551616", false},
      {"-1", false},         {"", false},                    {"12a", false},
      {"2024-02-29", true},  {"2023-02-29", false},          {"2024-13-01", false},
      {"2024-04-31", false}, {"2024-4-1", false},            {"0000-01-01", false},
  };
  for (const auto& f : faelle) EXPECT_EQ(SaatLesen(f.text).has_value(), f.gueltig) << f.text;
  EXPECT_EQ(SaatLesen("18446744073709551615"), 18446744073709551615ULL);
  EXPECT_EQ(SaatLesen("2024-02-29"), SaatDesTages(2024, 2, 29));
  std::set<std::uint64_t> tage;
  for (int t = 1; t <= 31; ++t) tage.insert(*SaatDesTages(2025, 1, t));
  tage.insert(*SaatDesTages(2026, 1, 1));
  EXPECT_EQ(tage.size(), 32u);  // every day a puzzle of its own
}

TEST(Erfinder, CodesSechsstelligUndVerschieden) {
  const auto codes = ErfinderCodes(3, 500);
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 500u);
  for (const auto& c : codes) EXPECT_TRUE(c.size() == 6 && c.find_first_not_of("0123456789") == std::string::npos) << c;
  EXPECT_EQ(codes, ErfinderCodes(3, 500));
  EXPECT_NE(codes, ErfinderCodes(4, 500));
}

// The check before the first level: a folder the player may not write, one
// on a read-only file system (as an ordinary user a folder without write
// permission stands for it: the same refusal of mkdir), and a free one.
TEST(ErfinderZiel, EinOrdnerOhneSchreibrechtWirdVorherGenanntUndNichtsBleibtZurueck) {
  const std::filesystem::path ordner = testhilfe::NeuerOrdner();
  std::filesystem::create_directories(ordner / "fest");
  std::filesystem::create_directories(ordner / "frei");
  testhilfe::GehoertNutzer(ordner / "fest");
  testhilfe::GehoertNutzer(ordner / "frei");
  ::chmod((ordner / "fest").c_str(), 0555);
  const auto kind = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    DateiFehler f;
    if (ErfinderZielPruefen(ordner / "fest" / "Neu", &f)) return 1;
    text = f.Text();
    DateiFehler g;
    if (!ErfinderZielPruefen(ordner / "frei" / "a" / "b", &g)) return text = g.Text(), 2;
    return 0;
  });
  ::chmod((ordner / "fest").c_str(), 0755);
  EXPECT_EQ(kind.code, 0) << kind.text;
  EXPECT_NE(kind.text.find((ordner / "fest").string() + ": Zugriff verweigert"), std::string::npos) << kind.text;
  EXPECT_TRUE(std::filesystem::is_empty(ordner / "fest"));
  EXPECT_TRUE(std::filesystem::is_empty(ordner / "frei")) << "the trial folder is gone again";
  testhilfe::Wegraeumen(ordner);
}

}  // namespace
}  // namespace kribbo
