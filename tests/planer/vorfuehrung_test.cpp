// Watching a solution: taking over at any step gives the game the replay of
// those keys would give, with the same history; a step forward has the
// effects of the key, a step back none.
#include <gtest/gtest.h>

#include "planer/vorfuehrung.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

// A box onto its target, a bump into the wall, an apple, a pair of flags and the goal.
const std::vector<std::string> kBrett = {"@$x.a", ".....", "f.f.Z"};
const std::string kLoesung = "RUDRRRUDLLLLDRRRR";

std::unique_ptr<SpeicherQuelle> Quelle() { return std::make_unique<SpeicherQuelle>(Ring(kBrett)); }

// The game after the first k keys, as --replay plays them.
std::unique_ptr<Spiel> Nachgespielt(Effekte& fx, size_t k) {
  auto spiel = std::make_unique<Spiel>(fx, Quelle());
  spiel->LevelStarten(1);
  DateiFehler fehler;
  EXPECT_TRUE(TastenFuettern(*spiel, kLoesung.substr(0, k), &fehler)) << fehler.Text();
  return spiel;
}

TEST(Vorfuehrung, TakingOverAtAnyStepIsTheReplayOfTheKeysSoFar) {
  ASSERT_TRUE(Loest(Ring(kBrett), kLoesung));
  Aufnahme still;
  Vorfuehrung v(still, Quelle(), 1, kLoesung);
  ASSERT_EQ(v.Laenge(), kLoesung.size());
  for (size_t k = 0; k <= kLoesung.size(); ++k) {
    SCOPED_TRACE("nach " + std::to_string(k) + " Tasten");
    v.Springen(k);
    const Vorfuehrung::Uebernahme u = v.Uebernehmen();
    Aufnahme fxA, fxB;
    Spiel uebernommen(fxA, Quelle());
    uebernommen.LevelStarten(1);
    uebernommen.Fortsetzen(u.stand, u.verlauf, {});
    const auto nachgespielt = Nachgespielt(fxB, k);
    ASSERT_TRUE(uebernommen.stand() == nachgespielt->stand());
    ASSERT_EQ(uebernommen.ZurueckMoeglich(), nachgespielt->ZurueckMoeglich());
    EXPECT_EQ(uebernommen.VorMoeglich(), 0u);
    // The player goes on from there: the rest of the keys solve the level alike.
    DateiFehler fehler;
    ASSERT_TRUE(TastenFuettern(uebernommen, kLoesung.substr(k), &fehler));
    ASSERT_TRUE(TastenFuettern(*nachgespielt, kLoesung.substr(k), &fehler));
    EXPECT_TRUE(uebernommen.Geloest());
    EXPECT_TRUE(uebernommen.stand() == nachgespielt->stand());
    // Before the panel's OK nothing can be taken back; after it, the level starts anew.
    ASSERT_TRUE(TastenFuettern(uebernommen, "OZ", &fehler));
    ASSERT_TRUE(TastenFuettern(*nachgespielt, "OZ", &fehler));
    EXPECT_TRUE(uebernommen.stand() == nachgespielt->stand());
  }
}

TEST(Vorfuehrung, TheHistoryTakenOverStepsBackAsThePlayersWould) {
  Aufnahme still, fxB;
  Vorfuehrung v(still, Quelle(), 1, kLoesung);
  const size_t k = kLoesung.size() - 1;  // just before the goal
  v.Springen(k);
  const Vorfuehrung::Uebernahme u = v.Uebernehmen();
  Aufnahme fxA;
  Spiel uebernommen(fxA, Quelle());
  uebernommen.Fortsetzen(u.stand, u.verlauf, {});
  const auto nachgespielt = Nachgespielt(fxB, k);
  // The bump into the wall changed nothing, so it is no step.
  EXPECT_EQ(u.verlauf.size(), k - 1);
  for (;;) {
    const bool a = uebernommen.Zurueck(), b = nachgespielt->Zurueck();
    ASSERT_EQ(a, b);
    ASSERT_TRUE(uebernommen.stand() == nachgespielt->stand());
    if (!a) break;
  }
  EXPECT_EQ(uebernommen.stand().SpielerX, 2);
  EXPECT_EQ(uebernommen.stand().SpielerY, 2);
}

TEST(Vorfuehrung, AStepForwardHasTheKeysEffectsAndAStepBackNone) {
  for (const bool soundAn : {true, false}) {
    SCOPED_TRACE(soundAn ? "Ton an" : "Ton aus");
    Aufnahme fx, erwartet;
    fx.soundAn = erwartet.soundAn = soundAn;
    Vorfuehrung v(fx, Quelle(), 1, kLoesung);
    EXPECT_TRUE(fx.ereignisse.empty());  // setting up shows nothing: the window shows the start itself
    auto nachgespielt = Nachgespielt(erwartet, 0);
    erwartet.Leeren();
    while (v.Vor()) {
    }
    EXPECT_TRUE(v.AmEnde());
    DateiFehler fehler;
    ASSERT_TRUE(TastenFuettern(*nachgespielt, kLoesung, &fehler));
    EXPECT_EQ(fx.ereignisse, erwartet.ereignisse);
    EXPECT_EQ(fx.klaenge, erwartet.klaenge);
    EXPECT_EQ(std::count(fx.klaenge.begin(), fx.klaenge.end(), "Apfel2.wav"), soundAn ? 1 : 0);
    EXPECT_TRUE(v.stand() == nachgespielt->stand());

    fx.Leeren();
    v.Zurueck();
    v.Springen(3);
    v.Springen(0);
    EXPECT_FALSE(v.Zurueck());
    EXPECT_TRUE(fx.ereignisse.empty());
    EXPECT_TRUE(v.stand() == Nachgespielt(erwartet, 0)->stand());
  }
}

TEST(Vorfuehrung, ShowsThePlayersBestSolutionElseTheSolvers) {
  const LevelCodes codes = Ring(kBrett);
  const LoeserGrenzen grenzen;
  const std::string umweg = "R" + std::string("UD") + kLoesung.substr(1);  // longer, still a solution
  ASSERT_TRUE(Loest(codes, umweg));
  EXPECT_EQ(LoesungZumZeigen(codes, umweg, grenzen).tasten, umweg);
  for (const std::optional<std::string>& beste : {std::optional<std::string>{}, std::optional<std::string>{"RRR"}}) {
    const LoeserErgebnis e = LoesungZumZeigen(codes, beste, grenzen);
    ASSERT_TRUE(e.geloest);
    EXPECT_TRUE(Loest(codes, e.tasten));
    EXPECT_LE(e.tasten.size(), kLoesung.size());
  }
  EXPECT_FALSE(LoesungZumZeigen(Ring({"@$#", "..Z", "..x"}), std::nullopt, grenzen).geloest);
}

}  // namespace
}  // namespace kribbo
