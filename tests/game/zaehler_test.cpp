// Moves and pushes: what counts, undo and redo, a new attempt; the keys of
// the moves as the history holds them.
#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Zaehlung = SpielTest;

TEST_F(Zaehlung, MovesAndPushesOfEachKindOfStep) {
  struct Fall {
    const char* was;
    std::vector<std::string> brett;
    std::string tasten;
    int zuege, schuebe;
    std::string folge;  // the moves' keys
  };
  const Fall faelle[] = {
      {"plain steps", {"@..."}, "RRL", 3, 0, "RRL"},
      {"into a wall: only a turn", {"@#"}, "RU", 0, 0, ""},
      {"a box pushed twice", {"@$.."}, "RR", 2, 2, "RR"},
      {"a blocked box: no move", {"@$#"}, "R", 0, 0, ""},
      {"walking after a push", {"@$..", "...."}, "RDR", 3, 1, "RDR"},
      {"a ball sinks", {"@rR"}, "R", 1, 1, "R"},
      {"a star pushed", {"@*.."}, "R", 1, 1, "R"},
      {"an apple eaten is a move, no push", {"@a."}, "RR", 2, 0, "RR"},
      {"a teleport is one move", {"@T...T."}, "R", 1, 0, "R"},
      {"keys that are no arrows", {"@.."}, "xtR", 1, 0, "R"},
  };
  for (const Fall& f : faelle) {
    Starte(Raum(f.brett));
    Tasten(f.tasten);
    EXPECT_EQ(spiel_->stand().zaehler.zuege, f.zuege) << f.was;
    EXPECT_EQ(spiel_->stand().zaehler.schuebe, f.schuebe) << f.was;
    EXPECT_EQ(spiel_->Zugfolge(), f.folge) << f.was;
  }
}

TEST_F(Zaehlung, UndoTakesTheCountsBackRedoGivesThemAgain) {
  Starte(Raum({"@.$..", "....."}));
  Tasten("RRR");  // step, push, push
  ASSERT_EQ(spiel_->stand().zaehler.schuebe, 2);
  Tasten("Z");
  EXPECT_EQ(spiel_->stand().zaehler.zuege, 2);
  EXPECT_EQ(spiel_->stand().zaehler.schuebe, 1);
  EXPECT_EQ(spiel_->Zugfolge(), "RR");
  Tasten("ZY");
  EXPECT_EQ(spiel_->stand().zaehler.zuege, 2);
  EXPECT_EQ(spiel_->stand().zaehler.schuebe, 1);
  // A new move after undo replaces the move taken back.
  Tasten("D");
  EXPECT_EQ(spiel_->stand().zaehler.zuege, 3);
  EXPECT_EQ(spiel_->stand().zaehler.schuebe, 1);
  EXPECT_EQ(spiel_->Zugfolge(), "RRD");
}

TEST_F(Zaehlung, NeuStartsAtZeroAndUndoOfNeuBringsTheCountsBack) {
  Starte(Raum({"@$.."}));
  Tasten("RR");
  Tasten("N");
  EXPECT_EQ(spiel_->stand().zaehler, Zaehler{});
  EXPECT_EQ(spiel_->Zugfolge(), "");
  Tasten("R");
  EXPECT_EQ(spiel_->Zugfolge(), "R") << "moves before Neu are not part of this attempt";
  Tasten("ZZ");
  EXPECT_EQ(spiel_->stand().zaehler.zuege, 2);
  EXPECT_EQ(spiel_->Zugfolge(), "RR");
}

TEST_F(Zaehlung, TheSolvingMoveCountsAndItsKeysSolveTheLevel) {
  Starte(Raum({"@.$.x", "....Z"}));
  Tasten("RRRDR");  // the box onto its target, then down and onto the goal
  ASSERT_TRUE(spiel_->Geloest()) << "keys of this board";
  const std::string folge = spiel_->Zugfolge();
  EXPECT_EQ(static_cast<int>(folge.size()), spiel_->stand().zaehler.zuege);
  Starte(Raum({"@.$.x", "....Z"}));
  Tasten(folge);
  EXPECT_TRUE(spiel_->Geloest());
}

}  // namespace
}  // namespace kribbo
