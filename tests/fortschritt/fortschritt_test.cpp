// The progress of a set as text: written and read back, what a solution
// changes, and what a damaged or newer file reads as.
#include <gtest/gtest.h>

#include "fortschritt/fortschritt.h"

namespace kribbo {
namespace {

// Levels 1, 3 and 5 are solved, with codes on 3 and 900. The second solution of level 5, 5 moves
// and 0 pushes, wins only on pushes: moves stay 3 RRR, pushes become 0 DRRRU, and the day stays
// the first.
Fortschritt Beispiel() {
  Fortschritt f;
  f.satz = "Meine Level – äöü";
  f.zuletzt = 7;
  f.Eintragen({1, 4, 2, "RRDR"}, "2025-03-01");
  f.Eintragen({3, 2, 0, "UL"}, "2025-03-02");
  f.CodeGetippt(3);
  f.CodeGetippt(900);
  f.Eintragen({5, 3, 1, "RRR"}, "2025-03-04");
  f.Eintragen({5, 5, 0, "DRRRU"}, "2025-03-05");  // fewer pushes: another solution for that best
  return f;
}

// Writing and reading back gives equal progress; code 900 does not mark the level solved, and the
// untouched level 2 is Leer and gets no line.
TEST(FortschrittText, RoundTripKeepsEveryLevelAndItsBests) {
  const Fortschritt f = Beispiel();
  const std::string text = FortschrittText(f);
  const FortschrittGelesen g = FortschrittAusText(text);
  ASSERT_EQ(g.lage, FortschrittLage::Gelesen) << g.grund;
  EXPECT_EQ(g.fortschritt, f);
  EXPECT_EQ(g.fortschritt.Level(5).zuege, (Bestwert{3, "RRR"}));
  EXPECT_EQ(g.fortschritt.Level(5).schuebe, (Bestwert{0, "DRRRU"}));
  EXPECT_EQ(g.fortschritt.Level(5).geloestAm, "2025-03-04") << "the day it was first solved";
  EXPECT_TRUE(g.fortschritt.Level(900).code);
  EXPECT_FALSE(g.fortschritt.Level(900).geloest);
  EXPECT_TRUE(g.fortschritt.Level(2).Leer());
  // Readable: one line per level that has anything.
  EXPECT_NE(text.find("\nlevel 1 geloest 2025-03-01 zuege 4 RRDR schuebe 2 RRDR\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("level 2 "), std::string::npos);
}

// Damaged but readable files read as they would be written, so the text
// written back reads the same: control characters in the set's name stand as
// spaces, a level line with nothing on it as an untouched level.
TEST(FortschrittText, OddLinesReadAsTheyWouldBeWritten) {
  struct Fall {
    std::string text;
    std::string satz;
  };
  // The explicit length keeps the NUL inside the string; NUL and 0x11 both read as spaces. The
  // other cases end with a bare level line, with or without a newline.
  const Fall faelle[] = {
      {std::string("kribbo-fortschritt 1\nsatz Mic\0rel\x11stand\nlevel 2 geloest 2025-03-01\n", 67), "Mic rel stand"},
      {"kribbo-fortschritt 1\nsatz Microban\nzuletzt 4\nlevel 1", "Microban"},
      {"kribbo-fortschritt 1\nsatz M\nlevel 3\nlevel 2 code\n", "M"},
  };
  for (const Fall& fall : faelle) {
    const FortschrittGelesen g = FortschrittAusText(fall.text);
    ASSERT_EQ(g.lage, FortschrittLage::Gelesen) << g.grund;
    EXPECT_EQ(g.fortschritt.satz, fall.satz);
    EXPECT_TRUE(g.fortschritt.Level(1).Leer());
    EXPECT_TRUE(g.fortschritt.Level(3).Leer());
    // Writing back and reading again must give equal progress, so each odd input reads as its own
    // written form.
    const FortschrittGelesen wieder = FortschrittAusText(FortschrittText(g.fortschritt));
    ASSERT_EQ(wieder.lage, FortschrittLage::Gelesen) << wieder.grund;
    EXPECT_EQ(wieder.fortschritt, g.fortschritt) << fall.text;
  }
}

// A best changes only when the count is strictly lower: the tie at 10/4 keeps RRRRRRRRRR, and 12/3
// beats only the pushes. The keyless last solution, with 0 pushes, still counts as no record.
TEST(FortschrittText, WhatASolutionBeats) {
  struct Fall {
    Loesung l;
    bool erste, zuege, schuebe;
    int besteZuege, besteSchuebe;
  };
  // One level, solutions one after the other.
  const Fall folge[] = {
      {{2, 10, 4, "RRRRRRRRRR"}, true, false, false, 10, 4},
      {{2, 10, 4, "LLLLLLLLLL"}, false, false, false, 10, 4},  // as good: no record, the first stays
      {{2, 8, 5, "UUUUUUUU"}, false, true, false, 8, 4},
      {{2, 12, 3, "DDDDDDDDDDDD"}, false, false, true, 8, 3},
      {{2, 6, 1, "RRRRRR"}, false, true, true, 6, 1},
      {{2, 7, 0, ""}, false, false, false, 6, 1},  // no keys: solved, but no best
  };
  Fortschritt f;
  for (const Fall& fall : folge) {
    const Rekord r = f.Eintragen(fall.l, "2025-01-01");
    EXPECT_EQ(r.ersteLoesung, fall.erste) << fall.l.tasten;
    EXPECT_EQ(r.zuege, fall.zuege) << fall.l.tasten;
    EXPECT_EQ(r.schuebe, fall.schuebe) << fall.l.tasten;
    EXPECT_EQ(f.Level(2).zuege.anzahl, fall.besteZuege) << fall.l.tasten;
    EXPECT_EQ(f.Level(2).schuebe.anzahl, fall.besteSchuebe) << fall.l.tasten;
  }
  // The best moves' keys come from the 6-move solution, not the keyless one after it.
  EXPECT_EQ(f.Level(2).zuege.tasten, "RRRRRR");
  EXPECT_TRUE(f.Level(2).geloest);
}

TEST(FortschrittText, DamagedOrForeignTextsSayWhere) {
  struct Fall {
    const char* was;
    std::string text;
    const char* imGrund;
  };
  const std::string kopf = "kribbo-fortschritt 1\n";
  const Fall faelle[] = {
      {"empty", "", "keine Fortschrittsdatei"},
      {"another program's text", "[Einstellungen]\nfoo=1\n", "keine Fortschrittsdatei"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "keine Fortschrittsdatei"},
      {"unknown word", kopf + "level 1 geloest 2025-01-01 schnell\n", "Zeile 2"},
      {"level 0", kopf + "level 0 code\n", "Zeile 2"},
      {"level too high", kopf + "level 32768 code\n", "Zeile 2"},
      {"bad date", kopf + "# a comment\nlevel 1 geloest gestern\n", "Zeile 3"},
      {"keys that are no arrows", kopf + "level 1 zuege 2 RX\n", "Zeile 2"},
      {"moves and keys disagree", kopf + "level 1 zuege 3 RR\n", "Zeile 2"},
      {"more pushes than keys", kopf + "level 1 schuebe 3 RR\n", "Zeile 2"},
      {"a level twice", kopf + "level 4 code\nlevel 4 code\n", "Zeile 3"},
      {"cut in the middle of a line", kopf + "level 1 zuege 4 RR", "Zeile 2"},
      {"zuletzt without a number", kopf + "zuletzt\n", "Zeile 2"},
  };
  for (const Fall& f : faelle) {
    const FortschrittGelesen g = FortschrittAusText(f.text);
    EXPECT_EQ(g.lage, FortschrittLage::Fremd) << f.was;
    EXPECT_NE(g.grund.find(f.imGrund), std::string::npos) << f.was << ": " << g.grund;
    EXPECT_EQ(g.fortschritt, Fortschritt{}) << f.was;
  }
}

// A higher header number reads as Neuer, not Fremd, even with words this reader does not know
// after it; CRLF line ends read like plain ones.
TEST(FortschrittText, ANewerVersionIsToldApartFromADamagedFile) {
  const FortschrittGelesen g = FortschrittAusText("# von morgen\nkribbo-fortschritt 2\nlevel 1 sterne 3\n");
  EXPECT_EQ(g.lage, FortschrittLage::Neuer);
  EXPECT_EQ(FortschrittAusText("kribbo-fortschritt 1\r\nzuletzt 3\r\n").lage, FortschrittLage::Gelesen)
      << "a file that went through an editor with other line ends";
}

}  // namespace
}  // namespace kribbo
