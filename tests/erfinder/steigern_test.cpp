// The grades above "mittel": the wall search that lengthens a level keeps
// every proof, does not depend on the threads, and "meister" is a grade of
// its own on the command line.
#include <gtest/gtest.h>

#include <string>

#include "board/leveltext.h"
#include "erfinder/erfinder.h"
#include "erfinder/teile.h"
#include "werkzeuge/pruefung.h"

namespace kribbo {
namespace {

TEST(Stufen, JedeStufeHinUndZurueckUndMeisterKommtNachSchwer) {
  for (Stufe s : {Stufe::Leicht, Stufe::Mittel, Stufe::Schwer, Stufe::Meister}) {
    std::string fehler;
    EXPECT_EQ(StufeLesen(StufeName(s), &fehler), s) << StufeName(s) << fehler;
  }
  EXPECT_EQ(StufeLesen("Meister", nullptr), Stufe::Meister);
  std::string fehler;
  EXPECT_FALSE(StufeLesen("meisterin", &fehler));
  EXPECT_NE(fehler.find("meister"), std::string::npos) << fehler;
  EXPECT_GT(erfinder::BandFuer(Stufe::Meister).mindestZuege, erfinder::BandFuer(Stufe::Schwer).mindestZuege);
  EXPECT_GT(erfinder::GrenzenFuer(Stufe::Meister).kuerzest, erfinder::GrenzenFuer(Stufe::Schwer).kuerzest);
}

// A "schwer" level made without the wall search, then searched over its
// walls on one and on two threads: the same level, not shorter, still
// proved (shortest solution as the index says, every check of the grading
// holds again), and no near copy of the level it must differ from.
TEST(Steigern, LaengerMitAllenBeweisenUndGleichAufJedemFaden) {
  ErfinderWunsch w;
  w.stufe = Stufe::Schwer;
  w.erlaubt = w.pflicht = Bit(Mechanik::Kisten) | Bit(Mechanik::Falltueren);
  w.steigern = false;
  w.faeden = 2;
  const auto roh = LevelErfinden(w, 21, nullptr);
  ASSERT_TRUE(roh);

  ErfundenesLevel eins = *roh, zwei = *roh;
  const std::vector<LevelCodes> andere{roh->codes};
  erfinder::Steigern(eins, Stufe::Schwer, 21, nullptr, nullptr, 1);
  erfinder::Steigern(zwei, Stufe::Schwer, 21, nullptr, nullptr, 2);
  EXPECT_EQ(eins.codes, zwei.codes);
  EXPECT_EQ(eins.loesung, zwei.loesung);
  EXPECT_EQ(eins.masse.stellungen, zwei.masse.stellungen);
  EXPECT_EQ(eins.versuch, roh->versuch);

  const std::string text = LevelZuText(eins.codes);
  EXPECT_GE(eins.masse.zuege, roh->masse.zuege) << text;
  const PruefErgebnis p = LevelPruefen(eins.codes, LoeserGrenzen{});
  EXPECT_TRUE(p.Spielbar()) << text;
  EXPECT_EQ(p.loesung.tasten.size(), eins.loesung.size()) << text;
  const auto wieder = erfinder::Bewerten(eins.codes, Stufe::Schwer, nullptr, false);
  ASSERT_TRUE(wieder) << text;
  EXPECT_FALSE(wieder->masse.zusammenspiel.empty()) << text;

  // Told to stay away from the level it started from, it never ends as a near copy of it.
  ErfundenesLevel fern = *roh;
  erfinder::Steigern(fern, Stufe::Schwer, 21, nullptr, &andere, 2);
  if (fern.codes != roh->codes) EXPECT_FALSE(FastGleich(fern.codes, roh->codes)) << LevelZuText(fern.codes);
}

}  // namespace
}  // namespace kribbo
