// Solution files: what a line may hold and the German reason when it does
// not, writing and reading back, and the moves and pushes a solution counts.
#include <gtest/gtest.h>

#include "brett_text.h"
#include "planer/loesungsdatei.h"
#include "testordner.h"

namespace kribbo {
namespace {

// One line read on its own by LoesungenLesen. A level of 0 with no reason means a line that is
// skipped, such as a comment or a blank line, so it yields neither a solution nor a fault.
struct ZeilenFall {
  const char* zeile;
  int level;            // 0: no solution on this line
  const char* tasten;
  const char* grund;    // part of the reason; nullptr: no fault
};

// Spaces and tabs around and between the parts are accepted, and a trailing carriage return is
// dropped. 32767 is the highest level. A number too long to read is shown cut short with an
// ellipsis. Key positions count from 1 after the separating space, so in "3 RRx" the 'x' is at
// position 3. A space or a non-ASCII byte is named as a space or special character rather than
// printed.
const ZeilenFall kZeilen[] = {
    {"3 RRDLLU", 3, "RRDLLU", nullptr},
    {"  12\tUD  ", 12, "UD", nullptr},
    {"3 RRDLLU\r", 3, "RRDLLU", nullptr},
    {"32767 L", 32767, "L", nullptr},
    {"# 3 RR", 0, "", nullptr},
    {"   ", 0, "", nullptr},
    {"RRDL", 0, "", "keine Levelnummer am Anfang"},
    {"-3 RR", 0, "", "keine Levelnummer am Anfang"},
    {"0 RR", 0, "", "die Levelnummer 0 liegt nicht zwischen 1 und 32767"},
    {"32768 RR", 0, "", "die Levelnummer 32768 liegt nicht zwischen 1 und 32767"},
    {"99999999999999999999 R", 0, "", "die Levelnummer 999999999999... liegt nicht"},
    {"3", 0, "", "keine Tasten nach der Levelnummer"},
    {"3RR", 0, "", "nach der Levelnummer fehlt ein Leerzeichen"},
    {"3 RRx", 0, "", "unbekannte Taste 'x' an Stelle 3 (erlaubt sind U R D L)"},
    {"3 rr", 0, "", "unbekannte Taste 'r' an Stelle 1"},
    {"3 RR DD", 0, "", "unbekannte Taste ein Leer- oder Sonderzeichen an Stelle 3"},
    {"3 RR\xC3\xA4", 0, "", "ein Leer- oder Sonderzeichen an Stelle 3"},
};

TEST(Loesungsdatei, ReadsALineOrSaysWhyItIsNoSolution) {
  for (const ZeilenFall& f : kZeilen) {
    SCOPED_TRACE(f.zeile);
    const Loesungen l = LoesungenLesen(f.zeile);
    if (f.grund) {
      ASSERT_EQ(l.fehler.size(), 1u);
      EXPECT_EQ(l.fehler[0].zeile, 1);
      EXPECT_NE(l.fehler[0].grund.find(f.grund), std::string::npos) << l.fehler[0].grund;
      EXPECT_TRUE(l.zeilen.empty());
      continue;
    }
    // The message is only built when the expectation fails, and then fehler[0] exists.
    EXPECT_TRUE(l.fehler.empty()) << l.fehler[0].grund;
    ASSERT_EQ(l.zeilen.size(), f.level ? 1u : 0u);
    if (f.level) {
      EXPECT_EQ(l.zeilen[0].level, f.level);
      EXPECT_EQ(l.zeilen[0].tasten, f.tasten);
    }
  }
}

TEST(Loesungsdatei, CountsTheLinesOfTheFileAndGoesOnAfterABadOne) {
  const Loesungen l = LoesungenLesen("\xEF\xBB\xBF" "1 R\r\n\n# Kommentar\n2 Q\n2 UD\n3 L");
  ASSERT_EQ(l.zeilen.size(), 3u);
  EXPECT_EQ(l.zeilen[0].zeile, 1);
  EXPECT_EQ(l.zeilen[0].level, 1);
  EXPECT_EQ(l.zeilen[1].zeile, 5);
  EXPECT_EQ(l.zeilen[1].tasten, "UD");
  EXPECT_EQ(l.zeilen[2].zeile, 6);
  EXPECT_EQ(l.zeilen[2].tasten, "L");  // the last line needs no line end
  ASSERT_EQ(l.fehler.size(), 1u);
  EXPECT_EQ(l.fehler[0].zeile, 4);
}

class LoesungsdateiOrdner : public testhilfe::OrdnerTest {};

// The map's key order gives the sorted text. Level 4 has no keys, so it is left out, and only
// three levels come back. Writing refuses an existing file and leaves its content untouched.
TEST_F(LoesungsdateiOrdner, WritesByLevelNumberReadsBackAndLeavesAnExistingFileAlone) {
  const std::map<int, std::string> loesungen = {{10, "RRL"}, {2, "UD"}, {1, "L"}, {4, ""}};
  EXPECT_EQ(LoesungenAlsText(loesungen), "1 L\n2 UD\n10 RRL\n");
  const auto pfad = ordner_ / "beste.txt";
  DateiFehler fehler;
  ASSERT_TRUE(LoesungenSchreiben(pfad, loesungen, &fehler)) << fehler.Text();
  const auto gelesen = LoesungsdateiLesen(pfad, &fehler);
  ASSERT_TRUE(gelesen) << fehler.Text();
  std::map<int, std::string> zurueck;
  for (const auto& z : gelesen->zeilen) zurueck[z.level] = z.tasten;
  EXPECT_EQ(zurueck, (std::map<int, std::string>{{1, "L"}, {2, "UD"}, {10, "RRL"}}));

  testhilfe::DateiSchreiben(ordner_ / "alt.txt", std::string_view("meins"));
  EXPECT_FALSE(LoesungenSchreiben(ordner_ / "alt.txt", loesungen, &fehler));
  EXPECT_NE(fehler.Text().find("gibt es schon"), std::string::npos);
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "alt.txt"), "meins");
}

// A missing file reports its path. A directory cannot be read either and gets a non-empty reason.
TEST_F(LoesungsdateiOrdner, AFileThatCannotBeReadIsSaidSo) {
  DateiFehler fehler;
  EXPECT_FALSE(LoesungsdateiLesen(ordner_ / "fehlt.txt", &fehler));
  EXPECT_EQ(fehler.pfad, ordner_ / "fehlt.txt");
  EXPECT_FALSE(LoesungsdateiLesen(ordner_, &fehler));
  EXPECT_FALSE(fehler.grund.empty());
}

struct PruefFall {
  const char* tasten;
  bool geloest;
  int zuege, schuebe, ungenutzt;
  const char* zeile;
};

// In RRDR, the first R puts the box on its target and the second pushes it off again. The player
// then reaches Z with the box out of place, so the level is not solved. The 3 passed to PruefZeile
// only sets the level number in the text.
TEST(Loesungsdatei, CountsMovesAndPushesOfASolution) {
  const LevelCodes codes = Ring({"@$x.", "...Z"});
  const PruefFall faelle[] = {
      {"RDRR", true, 4, 1, 0, "Level 3: gelöst, 4 Züge, 1 Schub"},
      {"UURDRR", true, 4, 1, 0, "Level 3: gelöst, 4 Züge, 1 Schub"},  // bumps into the wall are no moves
      {"RDRRLL", true, 4, 1, 2, "Level 3: gelöst, 4 Züge, 1 Schub; 2 Tasten danach ohne Wirkung"},
      {"RD", false, 2, 1, 0, "Level 3: nicht gelöst (2 Züge, 1 Schub)"},
      {"DRRR", false, 4, 0, 0, "Level 3: nicht gelöst (4 Züge, 0 Schübe)"},  // on the goal before the box is in place
      {"RRDR", false, 4, 2, 0, "Level 3: nicht gelöst (4 Züge, 2 Schübe)"},
  };
  for (const PruefFall& f : faelle) {
    SCOPED_TRACE(f.tasten);
    const Nachpruefung n = LoesungNachpruefen(codes, f.tasten);
    EXPECT_EQ(n.geloest, f.geloest);
    EXPECT_EQ(n.zuege, f.zuege);
    EXPECT_EQ(n.schuebe, f.schuebe);
    EXPECT_EQ(n.ungenutzt, f.ungenutzt);
    EXPECT_EQ(PruefZeile(3, n), f.zeile);
  }
}

}  // namespace
}  // namespace kribbo
