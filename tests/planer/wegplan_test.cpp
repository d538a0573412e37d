// Click to walk: the way to a clicked cell on boards with every kind of
// obstacle, played through the game with its effects; and the quiet area's
// shortcut held to the engine on random boards.
#include <gtest/gtest.h>

#include <random>

#include "planer/stellung.h"
#include "planer/wegplan.h"
#include "spiel_fixture.h"
#include "zufallsbrett.h"

namespace kribbo {
namespace {

// A cell counted inside the ring of Raum: column and row from 0.
int ImRing(int spalte, int zeile) { return ZellIndex(spalte + 2, zeile + 2); }

struct WegFall {
  const char* name;
  std::vector<std::string> innen;
  int spalte, zeile;    // the clicked cell
  int laenge;           // keys of the walk; -1: the cell is not reachable
  int endeSpalte = 0, endeZeile = 0;  // where the figure stands after the walk
  std::vector<std::string> klaenge = {};  // the sounds of the walk
  bool ruhig = false;   // nothing but the figure's cell changes
  const char* ersteZeileDanach = nullptr;  // the object layer's first row inside the ring after the walk
};

void PrintTo(const WegFall& f, std::ostream* os) { *os << f.name; }

const WegFall kWege[] = {
    {"Gerade", {"@...."}, 4, 0, 4, 4, 0, {}, true},
    {"UmDieKisteHerum", {"@$..", "...."}, 2, 0, 4, 2, 0, {}, true, ".$.."},
    {"VonMauernEingeschlossen", {"@#..", "##.."}, 2, 0, -1},
    {"NurDurchSchieben", {"@$.", "###"}, 2, 0, -1},
    {"DurchDenBeamer", {"@T#T."}, 4, 0, 2, 4, 0, {"Beamer.wav"}, true},
    {"InDenBeamerGeklickt", {"@T#T."}, 1, 0, 1, 3, 0, {"Beamer.wav"}, true},
    {"UeberDieSpur", {"@o..."}, 4, 0, 4, 4, 0, {"Spur.wav"}, false, ".oooo"},
    {"ApfelUmgangen", {"@a.", "..."}, 2, 0, 4, 2, 0, {}, true, ".a."},
    {"ApfelGegessen", {"@a."}, 2, 0, 2, 2, 0, {"Apfel2.wav"}, false, "..."},
    {"UeberDieFahne", {"@f."}, 2, 0, 2, 2, 0, {"Linie.wav"}, false, ".d."},
    {"UeberDasZielSolangeEtwasFehlt", {"@.Z.", "...r"}, 3, 0, 3, 3, 0, {}, true},
};

class WegTest : public SpielTest, public ::testing::WithParamInterface<WegFall> {};

TEST_P(WegTest, WalksThereAsTheArrowKeysWould) {
  const WegFall& f = GetParam();
  Starte(Raum(f.innen, '#'));
  const Spielstand vorher = spiel_->stand();
  Wegplan plan(vorher);
  const auto tasten = plan.Tasten(ImRing(f.spalte, f.zeile));
  if (f.laenge < 0) {
    EXPECT_FALSE(tasten) << *tasten;
    return;
  }
  ASSERT_TRUE(tasten);
  EXPECT_EQ(tasten->size(), static_cast<size_t>(f.laenge)) << *tasten;
  EXPECT_EQ(plan.Ruhig(ImRing(f.spalte, f.zeile)), f.ruhig);
  Tasten(*tasten);
  EXPECT_EQ(Figur(), std::make_pair(f.endeSpalte + 2, f.endeZeile + 2)) << *tasten;
  EXPECT_EQ(fx_.klaenge, f.klaenge) << *tasten;
  EXPECT_FALSE(planer::ObjekteVerschieden(vorher, spiel_->stand()));
  Spielstand ohneFigur = spiel_->stand();
  ohneFigur.SpielerX = vorher.SpielerX;
  ohneFigur.SpielerY = vorher.SpielerY;
  EXPECT_EQ(GleichePosition(vorher, ohneFigur), f.ruhig);
  if (f.ersteZeileDanach) {
    const std::string erwartet = f.ersteZeileDanach;
    EXPECT_EQ(SpielTest::Innen(2, 18).substr(0, erwartet.size()), erwartet);
  }
  EXPECT_FALSE(spiel_->Geloest());
}

INSTANTIATE_TEST_SUITE_P(Boards, WegTest, ::testing::ValuesIn(kWege),
                         [](const auto& info) { return std::string(info.param.name); });

class WegplanTest : public SpielTest {};

TEST_F(WegplanTest, AClickOnTheGoalThatSolvesWalksThereAndSolves) {
  Starte(Raum({"@..Z"}, '#'));
  Wegplan plan(spiel_->stand());
  const auto tasten = plan.Tasten(ImRing(3, 0));
  ASSERT_TRUE(tasten);
  EXPECT_EQ(*tasten, "RRR");
  Tasten(*tasten);
  EXPECT_TRUE(spiel_->Geloest());
}

TEST_F(WegplanTest, NothingToTheOwnCellNorWhileAPanelShows) {
  Starte(Raum({"@.Z"}, '#'));
  EXPECT_FALSE(Wegplan(spiel_->stand()).Tasten(ImRing(0, 0)));
  EXPECT_FALSE(Wegplan(spiel_->stand()).Tasten(0));
  Tasten("RR");
  ASSERT_TRUE(spiel_->Geloest());
  EXPECT_FALSE(Wegplan(spiel_->stand()).Tasten(ImRing(0, 0)));
  Tasten("O");  // the last level: the set starts again at level 1
  Tasten("G");
  ASSERT_TRUE(spiel_->stand().tastenfeld.frmPasswort);
  EXPECT_FALSE(Wegplan(spiel_->stand()).Tasten(ImRing(1, 0)));
}

// The quiet area takes plain steps without the engine; on boards of every
// tile it must find what pressing every key through the engine finds, and
// its ways must lead there through the engine.
TEST(RuhigesGebiet, TheShortcutFindsWhatTheEngineFinds) {
  std::mt19937 zufall(22);
  planer::RuhigesGebiet schnell, motor(true);
  int verglichen = 0;
  for (int brett = 0; brett < 300; ++brett) {
    const Spielzustand z = loeser::Motor::Anfang(Zufallsbrett(zufall, 8, 6, kAlleKacheln));
    schnell.Suchen(z);
    motor.Suchen(z);
    std::string basis, danach;
    planer::OhneFigur(z, basis);
    for (int c = 1; c <= Zellen; ++c) {
      ASSERT_EQ(schnell.Abstand(c), motor.Abstand(c)) << "Brett " << brett << ", Zelle " << c;
      ASSERT_EQ(schnell.TastenHinein(c).has_value(), motor.TastenHinein(c).has_value()) << brett << " " << c;
      if (schnell.Abstand(c) <= 0 || c == schnell.Siegzelle()) continue;
      loeser::Motor m;
      m.Laden(z);
      for (char t : schnell.Tasten(c)) ASSERT_FALSE(m.Druecken(loeser::TastenIndex(t)));
      EXPECT_EQ(ZellIndex(m.Zustand().SpielerX, m.Zustand().SpielerY), c) << brett;
      planer::OhneFigur(m.Zustand(), danach);
      EXPECT_EQ(danach, basis) << brett;
      ++verglichen;
    }
    EXPECT_EQ(schnell.Siegzelle(), motor.Siegzelle());
  }
  EXPECT_GT(verglichen, 1000);  // the boards are not all walled in
  EXPECT_LT(schnell.Motorfragen() * 2, motor.Motorfragen());
}

}  // namespace
}  // namespace kribbo
