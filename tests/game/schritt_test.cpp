// The step as a function: a table of moves whose timelines must come out in
// the order the game has always played them, and the solver's fast arrow
// against the full step on random boards.
#include <random>

#include "game/schritt.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

// The step's timeline for each key from the level's set-up, written down as
// the recorder writes effects.
std::vector<std::string> Zeitleisten(const std::string& text, const std::string& tasten) {
  SpeicherQuelle quelle(*TextZuLevel(text, nullptr));
  const Umgebung u{quelle, 43200.0};
  Spielstand s = Schritt(Spielstand{}, {Eingabe::Art::LevelStarten, 1}, u).stand;
  Aufnahme fx;
  for (char c : tasten) {
    Ergebnis e = Schritt(s, {Eingabe::Art::Taste, PfeilFuer(c)->taste}, u);
    Abspielen(e.zeitleiste, fx);
    s = std::move(e.stand);
  }
  return fx.ereignisse;
}

std::vector<std::string> Drehung(int zelle, int runden) {
  std::vector<std::string> e;
  for (int r = 0; r < runden; ++r) {
    for (int k = 1; k <= 4; ++k) {
      e.push_back("Figur " + std::to_string(zelle) + " imgBoing(" + std::to_string(k) + ")");
      e.push_back("Pause 0.001");
    }
  }
  return e;
}

std::vector<std::string> Bilder(int zelle, const char* name, bool rueckwaerts = false) {
  std::vector<std::string> e;
  for (int i = 1; i <= 7; ++i) {
    e.push_back("Ani " + std::to_string(zelle) + " " + name + "(" + std::to_string(rueckwaerts ? 8 - i : i) + ")");
    e.push_back("Pause 0.01");
  }
  return e;
}

std::vector<std::string> Folge(std::initializer_list<std::vector<std::string>> teile) {
  std::vector<std::string> aus;
  for (const auto& t : teile) aus.insert(aus.end(), t.begin(), t.end());
  return aus;
}

// The orders below are the ones the game recorded before moves became
// steps; the figure starts on cell 22 and looks right after the key.
TEST(Zeitleiste, EachMoveShowsAndSoundsInTheOrderTheGameAlwaysHad) {
  const std::vector<std::string> rechts = {"Figur 22 imgBoing(2)", "Figur 23 imgBoing(2)"};
  struct Fall {
    const char* was;
    std::vector<std::string> brett;
    const char* tasten;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {"box onto a target", {"@$x"}, "R", rechts},
      {"ball into a hole", {"@rR"}, "R", Folge({rechts, Bilder(24, "img1"), {"Klang Kugel.wav"}})},
      {"star pair", {"@*.*"}, "R",
       Folge({rechts, {"Zelle 25 imgSteine", "Zelle 24 imgSteine", "Pause 0.2", "Klang Stern.wav"}})},
      {"trapdoor opens", {"@$K.F"}, "R", Folge({rechts, {"Klang Knopf.wav"}, Bilder(26, "img2")})},
      {"teleport", {"@T..T"}, "R", Folge({rechts, {"Klang Beamer.wav"}, Drehung(23, 2), {"Figur 26 imgBoing(4)"}})},
      {"flag pair", {"@f.f"}, "RRRR",
       {"Figur 22 imgBoing(2)", "Figur 23 imgBoing(2)", "Figur 23 imgBoing(2)", "Klang Linie.wav",
        "Figur 24 imgBoing(2)", "Figur 24 imgBoing(2)", "Figur 25 imgBoing(2)", "Figur 25 imgBoing(2)", "Linie",
        "Klang Linie.wav", "Figur 26 imgBoing(2)"}},
      {"victory", {"@Z"}, "R", Folge({rechts, {"Klang Kribbo8.wav"}, Drehung(23, 4), {"Panel"}})},
      {"oil", {"@r2"}, "R", Folge({rechts, {"Zelle 24 imgBlaueKugel", "Klang Fleck.wav"}})},
      {"apple", {"@a"}, "R", Folge({rechts, {"Klang Apfel2.wav"}})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Zeitleisten(Raum(f.brett), f.tasten), f.erwartet);
  }
}

// Each display event carries the board as it stands at that moment: while
// the burst plays over the hole, the ball's old cell is already floor and
// the figure stands on it.
TEST(Zeitleiste, DisplayEventsCarryTheBoardOfTheirMoment) {
  SpeicherQuelle quelle(*TextZuLevel(Raum({"@rR"}), nullptr));
  const Umgebung u{quelle, 0};
  const Spielstand anfang = Schritt(Spielstand{}, {Eingabe::Art::LevelStarten, 1}, u).stand;
  const Ergebnis e = Schritt(anfang, {Eingabe::Art::Taste, Taste::Rechts}, u);
  int bilder = 0;
  for (const Ereignis& ereignis : e.zeitleiste) {
    const auto* z = std::get_if<zeit::Zeigen>(&ereignis);
    if (!z || z->teil != Teil::Ani) continue;
    ++bilder;
    EXPECT_TRUE(z->anzeige.imgAni.sichtbar);
    EXPECT_EQ(z->anzeige.imgAni.bild, img1(bilder));
    EXPECT_EQ(z->anzeige.img[23], Bild::imgPlatte);
    EXPECT_EQ(z->anzeige.figur.BoingZelle, 23);
  }
  EXPECT_EQ(bilder, 7);
  EXPECT_FALSE(e.stand.imgAni.sichtbar) << "the overlay is gone once the burst has played";
  EXPECT_EQ(anfang.img[23], Bild::imgRoteKugel) << "the position handed in stays as it was";
}

// Two ways to the same position give the same value: nothing of the rules'
// working (the cell last addressed, the arrow's step, a star's neighbours)
// stays behind in it.
TEST(Zeitleiste, OnePositionReachedTwoWaysIsOneValue) {
  auto nach = [](const std::string& text, const std::string& tasten) {
    SpeicherQuelle quelle(*TextZuLevel(text, nullptr));
    const Umgebung u{quelle, 0};
    Spielstand s = Schritt(Spielstand{}, {Eingabe::Art::LevelStarten, 1}, u).stand;
    for (char c : tasten) s = Schritt(s, {Eingabe::Art::Taste, PfeilFuer(c)->taste}, u).stand;
    return s;
  };
  // The star pushed, then a look up against the wall; and the same from the start.
  const Spielstand geschoben = nach(Raum({"@*."}), "RU");
  const Spielstand dort = nach(Raum({".@*"}), "U");
  ASSERT_TRUE(GleichePosition(geschoben, dort));
  EXPECT_EQ(geschoben, dort);
}

// The solver's arrow, which builds no timeline and knows where button and
// trapdoor lie, reaches the same positions as the full step, on boards of
// every tile (inside a ring of walls) with random keys.
TEST(Zeitleiste, TheFastArrowReachesWhatTheStepReaches) {
  std::mt19937 zufall(2024);
  int geloest = 0;
  for (int brett = 0; brett < 300; ++brett) {
    // Every third board holds nothing that must be cleared, so the goal
    // solves it when the figure gets there.
    const bool loesbar = brett % 3 == 0;
    std::string text;
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 20; ++x) {
        int code = static_cast<int>(zufall() % 40);
        if (code >= 22) code = 0;  // mostly floor
        if (code == Kachel::Start) code = 0;
        if (loesbar && (IstKugel(static_cast<Code>(code)) || code == Kachel::Stern || code == Kachel::Apfel ||
                        code == Kachel::Fahne || code == Kachel::Parkplatz))
          code = 0;
        if (x == 1 || x == 20 || y == 1 || y == 12) code = Kachel::Mauer;
        if (x == 2 && y == 2) code = Kachel::Start;
        text += ZeichenFuerCode(static_cast<Code>(code));
      }
      text += '\n';
    }
    SpeicherQuelle quelle(*TextZuLevel(text, nullptr));
    const Umgebung u{quelle, 0};
    Spielstand voll = Schritt(Spielstand{}, {Eingabe::Art::LevelStarten, 1}, u).stand;
    Spielstand schnell = voll;
    const Feste feste = Feste::Von(schnell);
    for (int k = 0; k < 60 && !voll.erfolg.Frame1; ++k) {
      const int t = static_cast<int>(zufall() % 4);
      voll = Schritt(voll, {Eingabe::Art::Taste, kPfeile[t].taste}, u).stand;
      const bool sieg = PfeilSchnell(schnell, t, feste);
      ASSERT_EQ(sieg, voll.erfolg.Frame1) << "board " << brett << ", key " << k;
      ASSERT_TRUE(GleichePosition(schnell, voll)) << "board " << brett << ", key " << k;
      if (sieg) ++geloest;
    }
  }
  EXPECT_GT(geloest, 0) << "some boards should be solved on the way";
}

}  // namespace
}  // namespace kribbo
