// The solver: shortest answers that play, unsolvable levels called so, and
// limits reported as limits. Its packed positions, its dead-end pruning and
// its worker threads are checked against a plain breadth-first search over
// whole game states on small levels, one for each mechanism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include "loeser/loeser.h"
#include "loeser/freie_schritte.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/packordnung.h"
#include "loeser/rueckwaerts.h"
#include "loeser/speicher.h"
#include "loeser/tafeln.h"
#include "loeser/umkreis.h"
#include "loeser/waechter.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

// Everything of a position that later moves can depend on, spelled out.
std::string GanzerZustand(const Spielzustand& s) {
  std::string k(reinterpret_cast<const char*>(s.Feld.data()), sizeof s.Feld);
  k.append(reinterpret_cast<const char*>(s.Boden.data()), sizeof s.Boden);
  k.append(reinterpret_cast<const char*>(s.img.data()), sizeof s.img);
  for (int v : {int{s.SpielerX}, int{s.SpielerY}, int{s.FreieParkplaetze}, std::min(int{s.FahnenZahl}, 2),
                int{s.FahneX}, int{s.FahneY}, int{s.FalltuerOffen}, int{s.SpurModus}})
    k += std::to_string(v) + ",";
  return k;
}

// Length of the shortest solution by a search with nothing clever in it;
// -1 when there is none.
int KuerzesteLaenge(const Spielzustand& anfang) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>());
  spiel.VerlaufFuehren(false);
  Spielstand start;
  static_cast<Spielzustand&>(start) = anfang;
  std::deque<std::pair<Spielstand, int>> offen{{start, 0}};
  std::unordered_set<std::string> gesehen{GanzerZustand(anfang)};
  while (!offen.empty()) {
    const auto [z, tiefe] = offen.front();
    offen.pop_front();
    for (int taste : {Taste::Hoch, Taste::Rechts, Taste::Runter, Taste::Links}) {
      spiel.Laden(z);
      spiel.Form_KeyDown(taste);
      if (spiel.Geloest()) return tiefe + 1;
      if (gesehen.insert(GanzerZustand(spiel.stand())).second) offen.emplace_back(spiel.stand(), tiefe + 1);
    }
  }
  return -1;
}

int KuerzesteLaenge(const LevelCodes& codes) { return KuerzesteLaenge(loeser::Motor::Anfang(codes)); }

TEST(Loeser, FindsTheKnownShortestKeyString) {
  const LevelCodes codes = Ring({"@$.x..", ".....Z"});
  const LoeserErgebnis e = Loesen(codes, LoeserGrenzen{});
  ASSERT_TRUE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_EQ(e.tasten, "RRDRRR");
  EXPECT_TRUE(Loest(codes, e.tasten));
}

struct Mechanik {
  const char* name;
  std::vector<std::string> innen;
};

const Mechanik kMechaniken[] = {
    {"Aepfel", {"@a..a", ".a.a.", "a...Z"}},
    {"Kisten", {"@....", ".$$..", "..#x.", "...xZ"}},
    {"KugelnUndLoecher", {"@....", ".r.R.", ".b..B", "....Z"}},
    {"Oel", {"@....", ".r2.B", "....Z"}},
    {"KnopfUndFalltuer", {"@$..K", "....#", "###F#", "Z...."}},
    {"FalltuerSchlucktKugel", {"@$.K..", ".g.F..", "......", "#####F", ".....Z"}},
    {"Beamer", {"@.T#aT", "...#T.", "..#.Z."}},
    {"Fahnen", {"f.@.f", ".#.#.", "..Z.."}},
    {"Sterne", {"@*..*", ".*...", "....Z"}},
    {"Spur", {"@o....", "...r.R", "a....Z"}},
    // Leaving the circle onto a hole marks nothing: the board is the same
    // with the trail on or off, and only the way without it solves.
    {"SpurOhneMarke", {"@oG##", ".#.##", ".R.r.", "Z#..."}},
};

void PrintTo(const Mechanik& m, std::ostream* os) { *os << m.name; }

class LoeserGegenEinfacheSuche : public testing::TestWithParam<Mechanik> {};

TEST_P(LoeserGegenEinfacheSuche, SameShortestLengthAndTheAnswerPlays) {
  const LevelCodes codes = Ring(GetParam().innen);
  const int soll = KuerzesteLaenge(codes);
  ASSERT_GT(soll, 0) << "the example level must be solvable";
  const LoeserErgebnis e = Loesen(codes, LoeserGrenzen{});
  ASSERT_TRUE(e.geloest);
  EXPECT_EQ(static_cast<int>(e.tasten.size()), soll);
  EXPECT_TRUE(Loest(codes, e.tasten)) << e.tasten;
}

INSTANTIATE_TEST_SUITE_P(Mechaniken, LoeserGegenEinfacheSuche, testing::ValuesIn(kMechaniken),
                         [](const testing::TestParamInfo<Mechanik>& i) { return std::string(i.param.name); });

TEST(Loeser, UnsolvableLevelIsSearchedToTheEnd) {
  // Three cells to stand on, the goal walled off: the free walk over them
  // is one position.
  const LoeserErgebnis e = Loesen(Ring({"@..#Z"}), LoeserGrenzen{});
  EXPECT_FALSE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_EQ(e.ende, LoeserEnde::Unloesbar);
  EXPECT_TRUE(e.tasten.empty());
  EXPECT_EQ(e.besucht, 1u);
}

TEST(Loeser, BallStuckInACornerEndsTheSearch) {
  // The only move pushes the ball into the corner, where no hole can take
  // it: the search stops with the start position.
  const LoeserErgebnis e = Loesen(Ring({"@r.", "#.Z"}), LoeserGrenzen{});
  EXPECT_FALSE(e.geloest);
  EXPECT_FALSE(e.begrenzt);
  EXPECT_EQ(e.besucht, 1u);
}

// Small boards, solvable and not: both searches say the same as the plain
// search, the fast answer plays to a win and the shortest one is shortest.
struct Brettchen {
  const char* name;
  std::vector<std::string> innen;
};

const Brettchen kBrettchen[] = {
    {"KistenReihe", {"@$.x.Z"}},
    {"KisteUmDieEcke", {"@....", ".$.#.", "..x.Z"}},
    {"ZweiKistenZweiZiele", {"#x..#", "@$$.Z", "#x..#"}},
    {"KisteInDerEcke", {"$@..", "...x", "...Z"}},
    {"KistenHintereinander", {"@$$x.Z"}},
    {"KugelOhneLoch", {"@.r..", "....Z"}},
    {"KugelGegenLochAndererFarbe", {"@rB.R", "....Z"}},
    {"KugelUeberOel", {"@r2.B", "....Z"}},
    {"ZielHinterMauer", {"@.$.#Z"}},
    {"ApfelUndZiel", {"@.a#", "...Z"}},
    {"EinStern", {"@*..Z"}},
    {"ZweiSterne", {"@*.*Z"}},
    {"BeamerInDieSackgasse", {"@.T#a", "...#T", "Z..##"}},
    {"FahnenPaar", {"@f.f.Z"}},
    {"SpurSperrt", {"@o...", ".$...", "..x.Z"}},
    {"KnopfOeffnetFalltuer", {"@$.K..", "######", "F.....", "....Z."}},
    // The figure starts in a niche and pushes out of it.
    {"StartInEinerNische", {"@$..x", "#...Z"}},
    // A niche with a teleporter: the figure arrives there with the box ahead.
    {"BeamerInEinerNische", {"T$..x", "#...Z", "@T..."}},
    // Both boxes can only slide along the top wall, whose one target they
    // would have to share: each alone could reach it.
    {"ZweiKistenEinWandParkplatz", {".$x$.", ".....", "@.x.Z"}},
    {"EineKisteAnDerWand", {".$x..", "..$..", "@.x.Z"}},
    // The goal far from the targets: after the last push the figure still
    // walks from beside a target to the goal.
    {"ZielFernDenParkplaetzen", {".x$@..", "####.#", "Z....."}},
    {"ZweiKistenZielFern", {"x$.$x.", "..@...", "####.#", "Z....."}},
};

void PrintTo(const Brettchen& b, std::ostream* os) { *os << b.name; }

class BeideSuchen : public testing::TestWithParam<Brettchen> {};

TEST_P(BeideSuchen, AgreeWithThePlainSearch) {
  const LevelCodes codes = Ring(GetParam().innen);
  const int soll = KuerzesteLaenge(codes);
  const LoeserErgebnis schnell = SchnellLoesen(codes, LoeserGrenzen{});
  const LoeserErgebnis kurz = Loesen(codes, LoeserGrenzen{});
  EXPECT_EQ(schnell.geloest, soll > 0);
  EXPECT_EQ(kurz.geloest, soll > 0);
  EXPECT_FALSE(schnell.begrenzt);
  EXPECT_FALSE(kurz.begrenzt);
  if (soll > 0) {
    EXPECT_TRUE(Loest(codes, schnell.tasten)) << schnell.tasten;
    EXPECT_GE(static_cast<int>(schnell.tasten.size()), soll);
    EXPECT_EQ(static_cast<int>(kurz.tasten.size()), soll);
    EXPECT_TRUE(Loest(codes, kurz.tasten)) << kurz.tasten;
  } else {
    EXPECT_EQ(schnell.ende, LoeserEnde::Unloesbar);
    EXPECT_EQ(kurz.ende, LoeserEnde::Unloesbar);
  }
  // A dead-end proof at the start exactly when there is no solution.
  const auto grund = SackgasseBeweisen(loeser::Motor::Anfang(codes), LoeserGrenzen{});
  EXPECT_EQ(grund.has_value(), soll < 0) << (grund ? *grund : "");
}

INSTANTIATE_TEST_SUITE_P(Brettchen, BeideSuchen, testing::ValuesIn(kBrettchen),
                         [](const testing::TestParamInfo<Brettchen>& i) { return std::string(i.param.name); });

// Every target needs a box of its own: where no box can be given one the
// fast search's estimate calls the position dead.
TEST(Loeser, BoxesThatWouldHaveToShareATargetAreDead) {
  struct Fall {
    std::vector<std::string> innen;
    bool tot;
  };
  const Fall faelle[] = {
      {{".$x$.", ".....", "@.x.Z"}, true},
      {{"x$.$x", ".....", "@...Z"}, false},
      {{"x$.$.", ".....", "@.x.Z"}, true},
      {{"x$...", "...$.", "@.x.Z"}, false},
      // One box more than targets: the spare one may stay on the wall.
      {{".$x$.", "..$..", "@.x.Z"}, false},
  };
  for (const Fall& f : faelle) {
    const LevelCodes codes = Ring(f.innen);
    const Spielzustand z = loeser::Motor::Anfang(codes);
    const loeser::Tafeln tafeln(z);
    const int soll = KuerzesteLaenge(codes);
    EXPECT_EQ(soll < 0, f.tot) << testing::PrintToString(f.innen);
    EXPECT_EQ(tafeln.Schaetzung(z) >= loeser::Tafeln::kTot, f.tot) << testing::PrintToString(f.innen);
  }
}

// A position after keys played from the start of a small level.
Spielzustand Nach(const std::vector<std::string>& innen, const std::string& tasten) {
  loeser::Motor m;
  m.Laden(loeser::Motor::Anfang(Ring(innen)));
  for (char t : tasten) EXPECT_FALSE(m.Druecken(loeser::TastenIndex(t)));
  return m.Zustand();
}

struct Sackgasse {
  const char* name;
  std::vector<std::string> innen;
  const char* tasten;  // played from the start; the position after them is dead
  const char* grund;   // a part of the German reason
};

const Sackgasse kSackgassen[] = {
    {"KisteInDerEcke", {"$...x", "@...Z"}, "", "Kiste auf (2,2)"},
    {"KisteAnDerWandOhneZiel", {".$..", "@...", "x..Z"}, "", "Kiste auf (3,2)"},
    {"ZweiKistenNebeneinanderAnDerWand", {"@....", ".....", "x$$xZ"}, "", "Kiste auf ("},
    {"KugelNebenKisteGefroren", {"Rr$...", "@.....", "....Z."}, "", "Kugel auf (3,2) steckt fest"},
    {"KugelOhneLochIhrerFarbe", {"@r...", "....B", "....Z"}, "", "kein Loch ihrer Farbe"},
    {"FalltuerHatKisteVerschluckt", {"@....", "K.$.F", "x..xZ"}, "", "weniger Kisten"},
    {"EinzelnerStern", {"@*...", "....Z"}, "", "einzelner Stern"},
    {"BeamerOhneRueckweg", {"T.T#@aT", "...#...", "Z..####"}, "DRRU", "Apfel auf (7,2)"},
    {"ZielHinterZweiKisten", {"@.$$.Z"}, "", "kein Weg mehr"},
    {"DritteFahne", {"@f.f.f", "....Z."}, "RRRR", "Fahne auf (7,2) kann nicht mehr aktiviert werden"},
    // The goal in a niche: the figure gets there only over the box's cell,
    // so it never pushes the box out.
    {"KisteVorDerNische", {"Z$..x", "#@...", "#...."}, "", "Kiste auf (3,2)"},
};

void PrintTo(const Sackgasse& s, std::ostream* os) { *os << s.name; }

class Sackgassen : public testing::TestWithParam<Sackgasse> {};

TEST_P(Sackgassen, AreProvedWithTheirReason) {
  const Spielzustand z = Nach(GetParam().innen, GetParam().tasten);
  const auto grund = SackgasseBeweisen(z, LoeserGrenzen{});
  ASSERT_TRUE(grund);
  EXPECT_NE(grund->find(GetParam().grund), std::string::npos) << *grund;
  // The proof is right: the plain search finds nothing from here either.
  LoeserGrenzen g;
  g.sekunden = 5;
  EXPECT_FALSE(SchnellLoesen(z, g).geloest);
}

INSTANTIATE_TEST_SUITE_P(Ursachen, Sackgassen, testing::ValuesIn(kSackgassen),
                         [](const testing::TestParamInfo<Sackgasse>& i) { return std::string(i.param.name); });

TEST(Loeser, HintFromTheMiddleOfAGamePlaysToAWin) {
  const std::vector<std::string> innen = {"@....", ".$$..", "..#x.", "...xZ"};
  for (const char* vorher : {"", "R", "RRD", "DDRR"}) {
    const Spielzustand z = Nach(innen, vorher);
    const LoeserErgebnis e = SchnellLoesen(z, LoeserGrenzen{});
    ASSERT_TRUE(e.geloest) << vorher;
    EXPECT_TRUE(loeser::SpieltZumSieg(z, e.tasten)) << vorher << " then " << e.tasten;
    EXPECT_FALSE(SackgasseBeweisen(z, LoeserGrenzen{})) << vorher;
  }
}

// Random play on the small boards: wherever a dead end is claimed, the plain
// search from there finds nothing either; elsewhere the shortest search
// from there finds what the plain one finds.
TEST(Loeser, DeadEndProofsHoldOnRandomPlay) {
  std::uint32_t zufall = 12345;
  auto naechste = [&] {
    zufall = zufall * 1664525u + 1013904223u;
    return zufall >> 16;
  };
  int beweise = 0;
  std::vector<std::vector<std::string>> bretter;
  for (const auto& m : kMechaniken) bretter.push_back(m.innen);
  for (const auto& b : kBrettchen) bretter.push_back(b.innen);
  for (const auto& innen : bretter) {
    const Spielzustand anfang = loeser::Motor::Anfang(Ring(innen));
    for (int lauf = 0; lauf < 8; ++lauf) {
      loeser::Motor m;
      m.Laden(anfang);
      for (int schritt = 0; schritt < 14; ++schritt) {
        if (m.Druecken(static_cast<int>(naechste() % 4))) break;
        const Spielzustand z = m.Zustand();
        LoeserGrenzen g;
        g.sekunden = 10;
        const auto grund = SackgasseBeweisen(z, g);
        if (grund) {
          ++beweise;
          EXPECT_LT(KuerzesteLaenge(z), 0) << *grund;
        } else if (schritt % 4 == 3) {
          // And the shortest search from here agrees with the plain one.
          const int soll = KuerzesteLaenge(z);
          const LoeserErgebnis e = KuerzestLoesen(z, g);
          EXPECT_EQ(e.geloest ? static_cast<int>(e.tasten.size()) : -1, soll) << e.tasten;
        }
        m.Laden(z);
      }
    }
  }
  EXPECT_GT(beweise, 0) << "the random play should run into some dead ends";
}

// Small rooms of boxes alone, drawn at random: walls, the start, the goal,
// boxes and as many targets (now and then one box more).
std::vector<std::vector<std::string>> KistenRaeume(int anzahl, int breite) {
  std::mt19937 zufall(2024);
  std::vector<std::vector<std::string>> raeume;
  while (static_cast<int>(raeume.size()) < anzahl) {
    std::vector<std::string> innen(4, std::string(static_cast<size_t>(breite), '.'));
    std::vector<std::pair<int, int>> frei;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < breite; ++x) {
        if (zufall() % 7 == 0) innen[y][x] = '#';
        else frei.emplace_back(x, y);
      }
    }
    std::shuffle(frei.begin(), frei.end(), zufall);
    const int kisten = 2 + static_cast<int>(zufall() % 3), extra = zufall() % 4 == 0 ? 1 : 0;
    std::string teile = "@Z" + std::string(kisten + extra, '$') + std::string(kisten, 'x');
    if (frei.size() < teile.size()) continue;
    for (size_t i = 0; i < teile.size(); ++i) innen[frei[i].second][frei[i].first] = teile[i];
    raeume.push_back(innen);
  }
  return raeume;
}

// A corral the figure is shut out of: where the solver calls the position
// dead, the plain search finds nothing either; where it keeps only the
// pushes into the corral and the position can be solved, one of those
// pushes leads on to a solution. Checked on random play in random rooms.
TEST(Loeser, CorralPushesKeepASolution) {
  std::mt19937 zufall(7);
  int korrale = 0, tote = 0;
  for (const auto& innen : KistenRaeume(40, 5)) {
    const Spielzustand anfang = loeser::Motor::Anfang(Ring(innen));
    for (int lauf = 0; lauf < 6; ++lauf) {
      loeser::Motor m;
      m.Laden(anfang);
      for (int schritt = 0; schritt < 16; ++schritt) {
        if (m.Druecken(static_cast<int>(zufall() % 4))) break;
        const Spielzustand z = m.Zustand();
        m.Laden(z);
        const loeser::Tafeln tafeln(z);
        ASSERT_TRUE(tafeln.NurKisten());
        std::vector<int> gebiet;
        int abstand[Zellen + 1];
        loeser::FreieSchritte(z).Gebiet(z, gebiet, abstand);
        std::uint32_t bits[(Zellen + 32) / 32 + 1] = {};
        for (int c : gebiet) bits[c >> 5] |= 1u << (c & 31);
        std::vector<std::pair<int, int>> schuebe;
        if (!tafeln.Korral(z, bits, schuebe)) continue;
        ++korrale;
        const bool loesbar = KuerzesteLaenge(z) > 0;
        if (schuebe.empty()) {
          ++tote;
          EXPECT_FALSE(loesbar) << "a corral called dead in a solvable position";
          continue;
        }
        if (!loesbar) continue;
        bool weiter = false;
        for (const auto& [zelle, taste] : schuebe) {
          Spielzustand vor = z;
          vor.SpielerX = static_cast<Wert>(IndexX(zelle));
          vor.SpielerY = static_cast<Wert>(IndexY(zelle));
          loeser::Motor n;
          n.Laden(vor);
          if (n.Druecken(taste) || KuerzesteLaenge(n.Zustand()) > 0) weiter = true;
        }
        EXPECT_TRUE(weiter) << "no push into the corral keeps the position solvable";
      }
    }
  }
  EXPECT_GT(korrale, 20) << "random play should shut the figure out often";
  EXPECT_GT(tote, 0);
}

// In a level of boxes alone the figure's area is found on a bit picture of
// the empty cells: the same cells, in the same order and at the same
// distances as a walk that asks the general rule (Frei) for every cell.
TEST(Loeser, FreeAreaOfBoxLevelsFollowsTheGeneralRule) {
  std::mt19937 zufall(11);
  int mitZiel = 0;
  for (const auto& innen : KistenRaeume(30, 6)) {
    const Spielzustand anfang = loeser::Motor::Anfang(Ring(innen));
    const loeser::FreieSchritte frei(anfang);
    loeser::Motor m;
    m.Laden(anfang);
    for (int schritt = 0; schritt < 30; ++schritt) {
      if (m.Druecken(static_cast<int>(zufall() % 4))) break;
      const Spielzustand z = m.Zustand();
      m.Laden(z);
      std::vector<int> gebiet;
      int abstand[Zellen + 1];
      frei.Gebiet(z, gebiet, abstand);
      const bool zielFrei = !loeser::FreieSchritte::SiegBereit(z);
      std::vector<int> soll{ZellIndex(z.SpielerX, z.SpielerY)};
      std::vector<int> sollAbstand(Zellen + 1, -1);
      sollAbstand[static_cast<size_t>(soll[0])] = 0;
      if (frei.Frei(z, z.SpielerX, z.SpielerY, zielFrei)) {
        for (size_t i = 0; i < soll.size(); ++i) {
          const int c = soll[i];
          for (int t = 0; t < 4; ++t) {
            const int nx = IndexX(c) + loeser::kDx[t], ny = IndexY(c) + loeser::kDy[t];
            if (!frei.Frei(z, nx, ny, zielFrei)) continue;
            const int n = ZellIndex(nx, ny);
            if (sollAbstand[static_cast<size_t>(n)] >= 0) continue;
            sollAbstand[static_cast<size_t>(n)] = sollAbstand[static_cast<size_t>(c)] + 1;
            soll.push_back(n);
            if (z.Feld[nx][ny] == Kachel::Ziel) ++mitZiel;
          }
        }
      }
      ASSERT_EQ(gebiet, soll) << testing::PrintToString(innen) << " after " << schritt << " keys";
      for (int c : gebiet) EXPECT_EQ(abstand[c], sollAbstand[static_cast<size_t>(c)]);
    }
  }
  EXPECT_GT(mitZiel, 0) << "the goal should lie in some areas";
}

// Corrals by hand, each with what the solver may conclude from it.
struct KorralFall {
  const char* name;
  std::vector<std::string> innen;
  const char* tasten;  // played from the start
  int schuebe;         // pushes into the corral; -1: no corral that prunes
};

const KorralFall kKorralFaelle[] = {
    // The box shuts an empty target off: it is pushed in from where it stands.
    {"LeererParkplatzDahinter", {"@..$x", "....#", "....Z"}, "", 1},
    // The box stands on its target and shuts only floor off: nothing inside
    // needs it to move, the other box and target are elsewhere.
    {"FertigerKorralBleibtZu", {"@.$x.", "....#", ".$x.Z"}, "RR", -1},
    // The box can be pushed along the corral's edge: no corral that prunes.
    {"SchubAmRandEntlang", {"#x###", "@$..Z", "....."}, "", -1},
    // The target in a corner behind two boxes, with walls where the figure
    // would have to stand: no push ever gets a box in, the position is dead.
    {"NieZuOeffnen", {"x$#..", "$...@", "#...Z"}, "", 0},
};

void PrintTo(const KorralFall& f, std::ostream* os) { *os << f.name; }

class Korrale : public testing::TestWithParam<KorralFall> {};

TEST_P(Korrale, AreFoundWithTheirPushes) {
  const Spielzustand z = Nach(GetParam().innen, GetParam().tasten);
  const loeser::Tafeln tafeln(z);
  std::vector<int> gebiet;
  int abstand[Zellen + 1];
  loeser::FreieSchritte(z).Gebiet(z, gebiet, abstand);
  std::uint32_t bits[(Zellen + 32) / 32 + 1] = {};
  for (int c : gebiet) bits[c >> 5] |= 1u << (c & 31);
  std::vector<std::pair<int, int>> schuebe;
  const bool gefunden = tafeln.Korral(z, bits, schuebe);
  EXPECT_EQ(gefunden ? static_cast<int>(schuebe.size()) : -1, GetParam().schuebe);
  const bool loesbar = KuerzesteLaenge(z) > 0;
  EXPECT_EQ(loesbar, GetParam().schuebe != 0) << "the example must be solvable exactly when it is not dead";
  EXPECT_EQ(SchnellLoesen(z, LoeserGrenzen{}).geloest, loesbar);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Korrale, testing::ValuesIn(kKorralFaelle),
                         [](const testing::TestParamInfo<KorralFall>& i) { return std::string(i.param.name); });

// The same rooms from the start: the fast search, which keeps only the
// pushes into a corral, solves exactly those the plain search solves.
TEST(Loeser, FastSearchWithCorralsSolvesWhatThePlainSearchSolves) {
  for (const auto& innen : KistenRaeume(40, 5)) {
    const LevelCodes codes = Ring(innen);
    const bool loesbar = KuerzesteLaenge(codes) > 0;
    const LoeserErgebnis e = SchnellLoesen(codes, LoeserGrenzen{});
    EXPECT_FALSE(e.begrenzt);
    EXPECT_EQ(e.geloest, loesbar) << testing::PrintToString(innen);
    if (e.geloest) {
      EXPECT_TRUE(Loest(codes, e.tasten)) << e.tasten;
    }
  }
}

// The shortest search on random rooms of boxes (some with a box more than
// targets): as long as the plain search's answer, whether its batches are
// shared by several threads or run on one, and the same keys every time.
TEST(Loeser, ShortestSearchInBoxRoomsMatchesThePlainSearch) {
  LoeserGrenzen einer;
  einer.ueberallGleich = true;
  for (const auto& innen : KistenRaeume(40, 5)) {
    const LevelCodes codes = Ring(innen);
    const int soll = KuerzesteLaenge(codes);
    const LoeserErgebnis mehrere = Loesen(codes, LoeserGrenzen{});
    const LoeserErgebnis nochmal = Loesen(codes, LoeserGrenzen{});
    const LoeserErgebnis allein = Loesen(codes, einer);
    // The end's surroundings learnt at once and cut after a few positions:
    // the bound outside them is their depth + 1, and the answer must stay a
    // shortest one.
    LoeserGrenzen knapp;
    knapp.umkreisAb = 0;
    knapp.umkreis = 30;
    const LoeserErgebnis gekappt = Loesen(codes, knapp);
    knapp.umkreis = 300;
    const LoeserErgebnis weniger = Loesen(codes, knapp);
    for (const LoeserErgebnis* e : {&mehrere, &allein, &gekappt, &weniger}) {
      EXPECT_FALSE(e->begrenzt);
      EXPECT_EQ(e->geloest, soll > 0) << testing::PrintToString(innen);
      if (e->geloest) {
        EXPECT_EQ(static_cast<int>(e->tasten.size()), soll) << testing::PrintToString(innen);
        EXPECT_TRUE(Loest(codes, e->tasten)) << e->tasten;
      }
    }
    EXPECT_EQ(mehrere.tasten, nochmal.tasten);
    EXPECT_EQ(mehrere.besucht, nochmal.besucht);
  }
}

// The end's surroundings, learnt backwards and cut off at a few sizes:
// wherever random play in solvable random rooms of boxes leads, and at every
// position along a shortest answer, the keys it gives are never more than
// the plain search needs from there, inside and outside (outside at least
// one more than its depth, and more where the level's own bound falls short
// on every position of a whole layer). Cut small, all three occur, and the
// bound outside meets the exact keys on some positions of the answers, so a
// bound one too high would show.
TEST(Loeser, TheEndsSurroundingsNeverPromiseTooMuch) {
  std::mt19937 zufall(11);
  int raeume = 0, innen = 0, aussen = 0, darueber = 0, genau = 0;
  for (const auto& raum : KistenRaeume(200, 5)) {
    const LevelCodes codes = Ring(raum);
    const Spielzustand anfang = loeser::Motor::Anfang(codes);
    const loeser::Tafeln tafeln(anfang);
    if (!loeser::RueckwaertsMoeglich(anfang, tafeln) || KuerzesteLaenge(anfang) < 0) continue;
    if (++raeume > 24) break;
    std::vector<std::pair<Spielzustand, int>> stellungen;  // with the plain search's keys from there
    loeser::Motor m;
    m.Laden(anfang);
    for (int schritt = 0; schritt < 12; ++schritt) {
      const Spielzustand z = m.Zustand();
      stellungen.emplace_back(z, KuerzesteLaenge(z));
      if (m.Druecken(static_cast<int>(zufall() % 4))) break;
    }
    // Along a shortest answer the keys left are known without a search.
    const LoeserErgebnis kuerzeste = Loesen(codes, LoeserGrenzen{});
    ASSERT_TRUE(kuerzeste.geloest);
    m.Laden(anfang);
    for (size_t i = 0; i < kuerzeste.tasten.size(); ++i) {
      stellungen.emplace_back(m.Zustand(), static_cast<int>(kuerzeste.tasten.size() - i));
      m.Druecken(loeser::TastenIndex(kuerzeste.tasten[i]));
    }
    for (std::uint64_t hoechstens : {1u, 5u, 30u, 100u, 400u, 1'000'000u}) {
      const loeser::Umkreis umkreis(anfang, tafeln, hoechstens, nullptr);
      ASSERT_GT(umkreis.Anzahl(), 0u);
      for (const auto& [z, soll] : stellungen) {
        const int schranke = umkreis.Schranke(z);
        if (soll >= 0) {
          EXPECT_LE(schranke, soll) << testing::PrintToString(raum) << ", at most " << hoechstens;
        }
        if (umkreis.Drin(z)) {
          ++innen;
        } else {
          EXPECT_GT(schranke, umkreis.Tiefe());
          ++aussen;
          darueber += schranke > umkreis.Tiefe() + 1;
          genau += schranke > umkreis.Tiefe() + 1 && schranke == soll;
        }
      }
    }
  }
  EXPECT_GT(raeume, 5);
  EXPECT_GT(innen, 0);
  EXPECT_GT(aussen, 0);
  EXPECT_GT(darueber, 0);
  EXPECT_GT(genau, 0);
}

// The lower bound counts the walk after the last push: one push onto the
// target and three steps from beside it to the goal, exactly the answer.
TEST(Loeser, LowerBoundCountsTheWalkAfterTheLastPush) {
  const LevelCodes codes = Ring({"@$x", "...", "Z.."});
  const Spielzustand anfang = loeser::Motor::Anfang(codes);
  ASSERT_EQ(KuerzesteLaenge(codes), 4);
  EXPECT_EQ(loeser::Tafeln(anfang).Schranke(anfang), 4);
}

// The backward search pulls boxes from the solved position. On the random
// rooms (and the same rooms with a second goal) it finds a way exactly when
// the plain search does, and its keys play to a win: alone, joined to
// positions of random play from the start handed in as the forward search
// would hand them (the figure on the first cell of its area), and inside the
// fast search when that calls it at once.
TEST(Loeser, BackwardSearchSolvesWhatThePlainSearchSolves) {
  std::mt19937 zufall(5);
  int gerechnet = 0, getroffen = 0;
  std::vector<std::vector<std::string>> raeume = KistenRaeume(40, 5);
  for (int i = 0; i < 15; ++i) {
    std::vector<std::string> zwei = raeume[static_cast<size_t>(i)];
    for (auto& zeile : zwei)
      if (const size_t p = zeile.find('.'); p != std::string::npos) {
        zeile[p] = 'Z';
        break;
      }
    raeume.push_back(zwei);
  }
  for (const auto& innen : raeume) {
    const LevelCodes codes = Ring(innen);
    const Spielzustand anfang = loeser::Motor::Anfang(codes);
    const loeser::Tafeln tafeln(anfang);
    if (!loeser::RueckwaertsMoeglich(anfang, tafeln)) continue;  // one box more than targets
    ++gerechnet;
    const bool loesbar = KuerzesteLaenge(codes) > 0;
    const loeser::FreieSchritte frei(anfang);
    std::uint64_t besucht = 0;
    const std::string allein = loeser::RueckwaertsLoesen(anfang, frei, LoeserGrenzen{}, besucht);
    EXPECT_EQ(!allein.empty(), loesbar) << testing::PrintToString(innen);
    if (!allein.empty()) {
      EXPECT_TRUE(Loest(codes, allein)) << allein;
    }

    // Positions of random play and along the answer just found, each with
    // the keys that lead there.
    std::vector<std::pair<Spielzustand, std::string>> vorne{{anfang, ""}};
    for (const bool zufaellig : {true, false}) {
      const std::string folge = zufaellig ? std::string(12, '?') : allein;
      loeser::Motor m;
      m.Laden(anfang);
      std::string gespielt;
      for (size_t i = 0; i + 1 < folge.size(); ++i) {
        const int t = zufaellig ? static_cast<int>(zufall() % 4) : loeser::TastenIndex(folge[i]);
        if (m.Druecken(t)) break;
        gespielt += loeser::kBuchstabe[t];
        vorne.emplace_back(m.Zustand(), gespielt);
      }
    }
    for (auto& [z, tasten] : vorne) {
      std::vector<int> gebiet;
      int abstand[Zellen + 1];
      frei.Gebiet(z, gebiet, abstand);
      const int erste = *std::min_element(gebiet.begin(), gebiet.end());
      z.SpielerX = static_cast<Wert>(IndexX(erste));
      z.SpielerY = static_cast<Wert>(IndexY(erste));
    }
    loeser::Vorwaerts vorwaerts;
    vorwaerts.treffpunkte = [&](const std::function<void(const Spielzustand&, std::uint32_t)>& je) {
      for (std::uint32_t i = 0; i < vorne.size(); ++i) je(vorne[i].first, i);
    };
    std::uint32_t letzter = 0;
    vorwaerts.vorweg = [&](std::uint32_t i) {
      letzter = i;
      return vorne[i].second;
    };
    const std::string mit = loeser::RueckwaertsLoesen(anfang, frei, LoeserGrenzen{}, besucht, &vorwaerts);
    EXPECT_EQ(!mit.empty(), loesbar) << testing::PrintToString(innen);
    if (!mit.empty()) {
      EXPECT_TRUE(Loest(codes, mit)) << mit;
      EXPECT_EQ(mit.rfind(vorne[letzter].second, 0), 0u) << "the keys start with those to the meeting point";
      if (letzter > 0) ++getroffen;
    }

    LoeserGrenzen sofort;
    sofort.rueckwaertsAb = 0;
    const LoeserErgebnis e = SchnellLoesen(codes, sofort);
    EXPECT_FALSE(e.begrenzt);
    EXPECT_EQ(e.geloest, loesbar);
    if (e.geloest) {
      EXPECT_TRUE(Loest(codes, e.tasten)) << e.tasten;
    }
  }
  EXPECT_GT(gerechnet, 30);
  EXPECT_GT(getroffen, 0) << "some answers should join a position of the random play";
}

// Tunnels of targets: found where a one-wide dead end holds targets only
// (at least three, room before the mouth for a box and the figure behind
// it), with the far end first; not where the order cannot be kept from the
// start or the level is not one of boxes alone.
struct TunnelFall {
  const char* name;
  std::vector<std::string> innen;
  std::vector<std::pair<int, int>> tunnel;  // as Ring places them: x + 2, y + 2; empty: none
};
void PrintTo(const TunnelFall& f, std::ostream* os) { *os << f.name; }
const TunnelFall kTunnelFaelle[] = {
    {"column", {"#x###", "#x###", "#x###", "#...#", "@$$$Z"}, {{3, 2}, {3, 3}, {3, 4}}},
    {"row", {"xxx..", "####.", "@$$$Z"}, {{2, 2}, {3, 2}, {4, 2}}},
    {"box already deepest", {"#X###", "#x###", "#x###", "#...#", "@$$.Z"}, {{3, 2}, {3, 3}, {3, 4}}},
    {"too short", {"#x###", "#x###", "#...#", "@$$.Z"}, {}},
    {"floor in between", {"#x###", "#.###", "#x###", "#x###", "#...#", "@$$$Z"}, {}},
    {"wall behind the mouth", {"#x###", "#x###", "#x###", "#....", "@#$$$", "....Z"}, {}},
    {"box halfway in", {"#x###", "#X###", "#x###", "#...#", "@$$.Z"}, {}},
    {"open at the far end", {"#x...", "#x###", "#x###", "#...#", "@$$$Z"}, {}},
    {"a ball in the level", {"#x###", "#x###", "#x###", "#...#", "@$$$Z", "r.R.."}, {}},
};
class Tunnel : public testing::TestWithParam<TunnelFall> {};
TEST_P(Tunnel, IsFoundWithItsOrder) {
  const TunnelFall& f = GetParam();
  const Spielzustand z = loeser::Motor::Anfang(Ring(f.innen));
  const auto tunnel = loeser::Packordnung::Finden(z, loeser::Tafeln(z));
  ASSERT_EQ(tunnel.has_value(), !f.tunnel.empty());
  if (!tunnel) return;
  ASSERT_EQ(tunnel->Laenge(), static_cast<int>(f.tunnel.size()));
  for (size_t i = 0; i < f.tunnel.size(); ++i)
    EXPECT_EQ(tunnel->Ziel(static_cast<int>(i)), ZellIndex(f.tunnel[i].first, f.tunnel[i].second)) << i;
}
INSTANTIATE_TEST_SUITE_P(Faelle, Tunnel, testing::ValuesIn(kTunnelFaelle),
                         [](const testing::TestParamInfo<TunnelFall>& i) {
                           std::string n = i.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

// The turn that fills a tunnel from its far end loses no answer: on random
// rooms below a tunnel of three targets it solves exactly what the whole
// fast search (itself checked against the plain search above) solves, and
// its keys, several pushes at a time into the tunnel, play to a win.
TEST(Loeser, TheTunnelTurnSolvesWhatTheFastSearchSolves) {
  std::mt19937 zufall(11);
  int geloest = 0, unloesbar = 0;
  for (int n = 0; n < 40; ++n) {
    const int p = static_cast<int>(zufall() % 5);
    std::vector<std::string> innen(3, "#####");
    for (auto& zeile : innen) zeile[static_cast<size_t>(p)] = 'x';
    std::vector<std::pair<int, int>> frei;
    for (int y = 0; y < 4; ++y) {
      std::string zeile(5, '.');
      for (int x = 0; x < 5; ++x) {
        if (y < 2 && x == p) continue;  // the mouth and the cell behind it
        if (zufall() % 6 == 0) zeile[static_cast<size_t>(x)] = '#';
        else frei.emplace_back(x, y + 3);
      }
      innen.push_back(zeile);
    }
    // Boxes in the two middle rows away from the side walls (boxes on a wall
    // could rarely reach the tunnel), the rest anywhere.
    std::shuffle(frei.begin(), frei.end(), zufall);
    std::stable_partition(frei.begin(), frei.end(), [](const auto& c) { return c.first > 0 && c.first < 4 && (c.second == 4 || c.second == 5); });
    const bool mehr = zufall() % 2 == 0;  // a target in the room as well
    const std::string teile = mehr ? "$$$$@Zx" : "$$$@Z";
    if (frei.size() < teile.size()) continue;
    for (size_t i = 0; i < teile.size(); ++i) innen[static_cast<size_t>(frei[i].second)][static_cast<size_t>(frei[i].first)] = teile[i];
    const LevelCodes codes = Ring(innen);
    const Spielzustand anfang = loeser::Motor::Anfang(codes);
    const auto tunnel = loeser::Packordnung::Finden(anfang, loeser::Tafeln(anfang));
    ASSERT_TRUE(tunnel) << testing::PrintToString(innen);
    const LoeserErgebnis ganz = SchnellLoesen(codes, LoeserGrenzen{});
    const LoeserErgebnis turn = loeser::TunnelLoesen(anfang, *tunnel, LoeserGrenzen{});
    ASSERT_FALSE(ganz.begrenzt);
    EXPECT_EQ(turn.geloest, ganz.geloest) << testing::PrintToString(innen);
    EXPECT_FALSE(turn.begrenzt);
    if (turn.geloest) {
      EXPECT_TRUE(Loest(codes, turn.tasten)) << turn.tasten;
      ++geloest;
    } else {
      ++unloesbar;
    }
  }
  EXPECT_GT(geloest, 5);
  EXPECT_GT(unloesbar, 2);
}

TEST(Loeser, AFlagABoxCanHideIsNoDeadEnd) {
  // The pair is complete and the third flag can never be activated, but a
  // box pushed onto it hides it, and then the goal counts.
  const Spielzustand z = Nach({"@f.f.f", "......", ".$....", "Z....."}, "RRRR");
  EXPECT_EQ(z.FahnenZahl, 2);
  EXPECT_FALSE(SackgasseBeweisen(z, LoeserGrenzen{}));
  const LoeserErgebnis e = SchnellLoesen(z, LoeserGrenzen{});
  ASSERT_TRUE(e.geloest);
  EXPECT_TRUE(loeser::SpieltZumSieg(z, e.tasten)) << e.tasten;
}

TEST(Loeser, MemoryLimitAndCancelStopTheSearch) {
  const LevelCodes gross = Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a.", "a.a.a.a.a.a.a.a.a"});
  LoeserGrenzen speicher;
  speicher.bytes = 1 << 20;  // less than the first table takes
  for (const LoeserErgebnis& e : {Loesen(gross, speicher), SchnellLoesen(gross, speicher)}) {
    EXPECT_EQ(e.ende, LoeserEnde::Speicher);
    EXPECT_TRUE(e.begrenzt);
    EXPECT_FALSE(e.geloest);
  }
  std::atomic<bool> abbruch{true};
  LoeserGrenzen halt;
  halt.abbruch = &abbruch;
  const LoeserErgebnis e = Loesen(gross, halt);
  EXPECT_EQ(e.ende, LoeserEnde::Abgebrochen);
  EXPECT_FALSE(SackgasseBeweisen(loeser::Motor::Anfang(gross), halt)) << "a cancelled search proves nothing";

  // Cancelled from another thread while it runs.
  std::atomic<bool> spaeter{false};
  LoeserGrenzen lauf;
  lauf.abbruch = &spaeter;
  std::thread t([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    spaeter = true;
  });
  const LoeserErgebnis l = Loesen(gross, lauf);
  t.join();
  EXPECT_TRUE(l.geloest || l.ende == LoeserEnde::Abgebrochen);
}

TEST(Loeser, LimitsAreReportedAsLimits) {
  const LevelCodes gross = Ring({"@.a.a.a.a.a.a.a.Z", ".a.a.a.a.a.a.a.a.", "a.a.a.a.a.a.a.a.a"});
  const LoeserErgebnis stellungen = Loesen(gross, LoeserGrenzen{60.0, 100});
  EXPECT_TRUE(stellungen.begrenzt);
  EXPECT_FALSE(stellungen.geloest);
  EXPECT_GT(stellungen.besucht, 100u);

  const LoeserErgebnis zeit = Loesen(gross, LoeserGrenzen{0.0, 30'000'000});
  EXPECT_TRUE(zeit.begrenzt);
  EXPECT_FALSE(zeit.geloest);
  EXPECT_EQ(zeit.ende, LoeserEnde::Zeit);
}

// Growing the store's table takes seconds for millions of positions; with
// the time up it gives up and the store goes on with the table it has,
// growing only when the table is nine tenths full. Nothing is lost either
// way, and the store never runs full.
TEST(Loeser, TheStoreKeepsEveryPositionWhenTheClockStopsItsGrowth) {
  for (const double sekunden : {0.0, 3600.0}) {
    LoeserGrenzen grenzen;
    grenzen.sekunden = sekunden;
    const loeser::Waechter waechter(grenzen);
    loeser::Speicher speicher;
    speicher.Begrenzen(&waechter);
    constexpr std::uint32_t kAnzahl = 300'000;
    auto einfuegen = [&](std::uint32_t k) {
      std::uint8_t b[8];
      std::memcpy(b, &k, 4);
      std::memcpy(b + 4, "pos", 4);
      return speicher.Einfuegen(b, sizeof b, loeser::Streuwert(b, sizeof b), k, 0);
    };
    for (std::uint32_t k = 0; k < kAnzahl; ++k) {
      const auto [id, neu] = einfuegen(k);
      ASSERT_TRUE(neu) << k;
      ASSERT_EQ(id, k);
    }
    for (std::uint32_t k = 0; k < kAnzahl; ++k) {
      const auto [id, neu] = einfuegen(k);
      ASSERT_FALSE(neu) << k;
      ASSERT_EQ(id, k);
      ASSERT_EQ(speicher[id].vater, k);
    }
    EXPECT_EQ(speicher.Anzahl(), kAnzahl);
  }
}

}  // namespace
}  // namespace kribbo
