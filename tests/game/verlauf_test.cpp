// Taking moves back: every mechanism undoes to exactly the value before and
// redoes to exactly the value after, silently; what counts as a step; when
// the history is kept, dropped or frozen.
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Verlauf = SpielTest;

TEST_F(Verlauf, EveryMechanismUndoesAndRedoesExactlyAndSilently) {
  struct Fall {
    const char* was;
    std::vector<std::string> brett;
    std::string vorher;  // keys before the step under test
    char taste;          // the step: an arrow key, or N for "Neu"
  };
  const Fall faelle[] = {
      {"plain step", {"@.."}, "", 'R'},
      {"box onto a target", {"@$x."}, "", 'R'},
      {"box off a target", {"@$x.."}, "R", 'R'},
      {"ball sinks with a burst", {"@rR"}, "", 'R'},
      {"ball over oil takes its colour", {"@r1.."}, "", 'R'},
      {"star pair cleared", {"@*.*"}, "", 'R'},
      {"box on the button opens the trapdoors", {"@$K.", "...F"}, "", 'R'},
      {"box off the button closes them", {"@$K..", "...F."}, "R", 'R'},
      {"teleport", {"@T...T"}, "", 'R'},
      {"first flag starts turning", {"@f.."}, "R", 'R'},
      {"second flag draws the line", {"@f.f.."}, "RRR", 'R'},
      {"trail switched on", {"@o..."}, "R", 'R'},
      {"apple eaten", {"@a."}, "", 'R'},
      {"apple eaten by the trail", {"@oa."}, "R", 'R'},
      {"Neu", {"@$x.."}, "RR", 'N'},
  };
  for (const Fall& f : faelle) {
    Starte(Raum(f.brett));
    Tasten(f.vorher);
    const Spielstand vorher = spiel_->stand();
    if (f.taste == 'N') {
      spiel_->lblNeu_Click();
    } else {
      Tasten(std::string(1, f.taste));
    }
    const Spielstand nachher = spiel_->stand();
    ASSERT_FALSE(GleichePosition(vorher, nachher)) << f.was << ": the case must change the position";
    fx_.Leeren();
    ASSERT_TRUE(spiel_->Zurueck()) << f.was;
    EXPECT_TRUE(spiel_->stand() == vorher) << f.was;
    ASSERT_TRUE(spiel_->Vor()) << f.was;
    EXPECT_TRUE(spiel_->stand() == nachher) << f.was;
    EXPECT_TRUE(fx_.ereignisse.empty()) << f.was << ": " << fx_.ereignisse.front();
  }
}

TEST_F(Verlauf, StepsAndNonSteps) {
  // A turn against a wall or the board's edge, or any other key, changes no
  // position: it is no step.
  Starte(Raum({"@#"}));
  Tasten("RU");
  spiel_->Form_KeyDown(65);
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 0u);
  EXPECT_FALSE(spiel_->Zurueck());

  std::string ohneRand(20 * 12 + 12, '.');
  for (int y = 0; y < 12; ++y) ohneRand[static_cast<size_t>(y * 21 + 20)] = '\n';
  ohneRand[0] = '#';
  ohneRand[1] = '@';
  Starte(ohneRand);
  Tasten("U");
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 0u) << "the edge of a board without walls";

  // A step, then a turn: undo goes back before the step, figure picture and all.
  Starte(Raum({"@.#"}));
  const Spielstand anfang = spiel_->stand();
  Tasten("RR");
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 1u);
  spiel_->Zurueck();
  EXPECT_TRUE(spiel_->stand() == anfang);
}

TEST_F(Verlauf, ANewStepDropsTheRedoTail) {
  Starte(Raum({"@...."}));
  Tasten("RRR");
  spiel_->Zurueck();
  spiel_->Zurueck();
  EXPECT_EQ(spiel_->VorMoeglich(), 2u);
  Tasten("D");
  EXPECT_EQ(spiel_->VorMoeglich(), 0u);
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 2u);
  EXPECT_FALSE(spiel_->Vor());
}

TEST_F(Verlauf, NeuCanBeTakenBackAndANewLevelStartsAFreshHistory) {
  Level(2, Raum({"@."}));
  Starte(Raum({"@$x", "..Z"}));
  Tasten("R");
  const Spielstand geschoben = spiel_->stand();
  spiel_->lblNeu_Click();
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 2u);
  spiel_->Zurueck();
  EXPECT_TRUE(spiel_->stand() == geschoben) << "Neu pressed by mistake gives the level back";
  spiel_->Vor();
  spiel_->lblNeu_Click();  // Neu right after Neu changes nothing: no step
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 2u);

  Tasten("RDR");  // solved: the panel shows
  ASSERT_TRUE(spiel_->Geloest());
  const size_t schritte = spiel_->ZurueckMoeglich();
  EXPECT_FALSE(spiel_->Zurueck()) << "nothing happens while the panel shows";
  EXPECT_EQ(spiel_->ZurueckMoeglich(), schritte);
  spiel_->cmdOK_Click();
  EXPECT_EQ(spiel_->stand().LevelNr, 2);
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 0u);
}

// "Neu" on the success panel starts the next level as OK does: the solved
// level is not brought back by undo.
TEST_F(Verlauf, OkOrNeuOnThePanelLeaveNothingToTakeBack) {
  for (const char taste : {'O', 'N'}) {
    Level(2, Raum({"@.."}));
    Starte(Raum({"@Z"}));
    Tasten("R");
    ASSERT_TRUE(spiel_->Geloest());
    fx_.Leeren();
    Tasten(std::string(1, taste));
    EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Linie.wav"}) << taste;
    EXPECT_EQ(spiel_->stand().LevelNr, 2) << taste;
    EXPECT_FALSE(spiel_->Geloest()) << taste;
    EXPECT_EQ(spiel_->ZurueckMoeglich(), 0u) << taste;
    EXPECT_FALSE(spiel_->Zurueck()) << taste;
    EXPECT_EQ(spiel_->stand().LevelNr, 2) << taste;
  }
}

TEST_F(Verlauf, TheKeypadFreezesTheHistoryAndAWrongCodeIsAStep) {
  Codes({"111", "222"});
  Level(2, Raum({"@."}));
  Starte(Raum({"@..Z"}));
  Tasten("R");
  const Spielstand gegangen = spiel_->stand();
  spiel_->Label4_Click();
  EXPECT_FALSE(spiel_->Zurueck());
  spiel_->cmdPass_Click(9);
  spiel_->cmdPassOK_Click();  // wrong: the level starts again
  EXPECT_EQ(spiel_->stand().SpielerX, 2);
  ASSERT_TRUE(spiel_->Zurueck());
  EXPECT_TRUE(spiel_->stand() == gegangen);

  spiel_->Label4_Click();
  for (int d : {2, 2, 2}) spiel_->cmdPass_Click(d);
  spiel_->cmdPassOK_Click();
  EXPECT_EQ(spiel_->stand().LevelNr, 2);
  EXPECT_EQ(spiel_->ZurueckMoeglich(), 0u);
}

TEST_F(Verlauf, TheRotatingFlagTurnsOnFromWhereItIs) {
  Starte(Raum({"@f..."}));
  Tasten("RRttt");
  EXPECT_EQ(spiel_->stand().DrehBild, 3);
  Tasten("Rtt");
  spiel_->Zurueck();
  EXPECT_EQ(spiel_->stand().DrehBild, 5);
  EXPECT_EQ(BildAn(3, 2), Dreh(5));
  EXPECT_EQ(spiel_->stand().SpielerX, 4);
  Tasten("t");
  EXPECT_EQ(BildAn(3, 2), Dreh(6));
}

}  // namespace
}  // namespace kribbo
