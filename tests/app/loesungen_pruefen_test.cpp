// kribbo --verify-solutions SATZ DATEI: good, wrong and damaged solution
// files against a small level set, and what it refuses.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "brett_text.h"
#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder holding the set "Satz" with two levels. As the tests below show,
// level 1 is solved by RDRR with one push and level 2 by RRR with none.
class LoesungenPruefen : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "Satz" / "Level");
    LevelDateiAusText(ordner_ / "Satz" / "Level" / "1.lev", Raum({"@$x.", "...Z"}));
    LevelDateiAusText(ordner_ / "Satz" / "Level" / "2.lev", Raum({"@a.Z"}));
  }
  // Writes the given text as loesungen.txt and runs the check on it against the named set,
  // returning exit code, standard output and standard error in that order.
  std::array<std::string, 3> Pruefen(const std::string& inhalt, const std::string& satz = "Satz") {
    testhilfe::DateiSchreiben(ordner_ / "loesungen.txt", std::string_view(inhalt));
    return testhilfe::ImOrdnerAusfuehren(ordner_, std::string(KRIBBO_PROGRAMM) + " --verify-solutions " + satz +
                                                      " loesungen.txt");
  }
};

TEST_F(LoesungenPruefen, AllSolvedGivesZeroAndALinePerSolution) {
  const auto vorher = testhilfe::OrdnerStand(ordner_ / "Satz");
  // The "#" line yields no report line and no count, so two lines of input give two results.
  const auto [code, aus, err] = Pruefen("1 RDRR\n# der zweite\n2 RRR\n");
  EXPECT_EQ(code, "0") << err;
  EXPECT_EQ(aus,
            "Level 1: gelöst, 4 Züge, 1 Schub\n"
            "Level 2: gelöst, 3 Züge, 0 Schübe\n"
            "2 von 2 Lösungen haben ihren Level gelöst.\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(testhilfe::OrdnerStand(ordner_ / "Satz"), vorher);  // nothing made or changed in the set
}

TEST_F(LoesungenPruefen, AWrongOrDamagedFileGivesOneAndSaysWhichLine) {
  const auto [code, aus, err] = Pruefen("1 RD\n2 RRR\nzwei RRR\n7 R\n2 RRX\n");
  EXPECT_EQ(code, "1") << err;
  EXPECT_EQ(aus,
            "Level 1: nicht gelöst (2 Züge, 1 Schub)\n"
            "Level 2: gelöst, 3 Züge, 0 Schübe\n"
            "Zeile 3: keine Levelnummer am Anfang\n"
            "Level 7: Satz/Level/7.lev: Level-Datei fehlt oder ist nicht lesbar\n"
            "Zeile 5: unbekannte Taste 'X' an Stelle 3 (erlaubt sind U R D L)\n"
            "1 von 3 Lösungen haben ihren Level gelöst; 2 Zeilen sind fehlerhaft.\n");
  // A missing level is only reported; the check never creates its file.
  EXPECT_FALSE(fs::exists(ordner_ / "Satz" / "Level" / "7.lev"));
}

TEST_F(LoesungenPruefen, AnEmptyFileSolvesNothing) {
  // With only comments and blank lines there is nothing to count, so the program exits 1 and
  // prints a single message instead of a summary.
  const auto [code, aus, err] = Pruefen("# nichts\n\n");
  EXPECT_EQ(code, "1");
  EXPECT_EQ(aus, "Keine Lösung in loesungen.txt.\n");
}

TEST_F(LoesungenPruefen, WhatCannotBeReadGivesTwoAndAMessage) {
  testhilfe::DateiSchreiben(ordner_ / "gut.txt", std::string_view("1 RDRR\n"));
  const std::pair<const char*, const char*> faelle[] = {
      {"Satz fehlt.txt", "kribbo: fehlt.txt: Datei oder Ordner nicht gefunden\n"},
      {"Satz Satz", "kribbo: Satz: "},
      {"KeinSatz gut.txt", "kribbo: KeinSatz: kein Levelsatz gefunden"},
      {"Satz", "kribbo: Aufruf: kribbo --verify-solutions SATZ DATEI"},
  };
  // Each case pairs the arguments with the start of the expected standard error; only that prefix
  // is compared, since the reason text after it may vary.
  for (const auto& [argumente, meldung] : faelle) {
    SCOPED_TRACE(argumente);
    const auto [code, aus, err] = testhilfe::ImOrdnerAusfuehren(
        ordner_, std::string(KRIBBO_PROGRAMM) + " --verify-solutions " + argumente);
    EXPECT_EQ(code, "2");
    EXPECT_EQ(aus, "");
    EXPECT_EQ(err.rfind(meldung, 0), 0u) << err;
  }
}

// A file of millions of short lines: the report comes line by line as it
// goes, so the program's memory stays that of a short file. Measured from
// outside (the largest resident size of a finished child, getrusage) and
// printed; the file itself (6 MiB here) is all that grows with its length.
TEST_F(LoesungenPruefen, MillionsOfLinesAreReportedAsTheyGoWithFlatMemory) {
  std::string inhalt;
  // 7 bytes for "1 RDRR\n", 6,000,000 for the "x" lines and 6 for "2 RRR\n" give 6,000,013 bytes,
  // within the reserve of 6,000,016.
  const int zeilen = 3'000'000;
  inhalt.reserve(zeilen * 2 + 16);
  inhalt += "1 RDRR\n";
  for (int i = 0; i < zeilen; ++i) inhalt += "x\n";
  inhalt += "2 RRR\n";
  testhilfe::DateiSchreiben(ordner_ / "lang.txt", std::string_view(inhalt));
  inhalt = std::string();
  const fs::path bericht = ordner_.string() + ".bericht";
  const auto [code, aus, err] = testhilfe::ImOrdnerAusfuehren(
      ordner_, std::string(KRIBBO_PROGRAMM) + " --verify-solutions Satz lang.txt", "'" + bericht.string() + "'");
  rusage r{};
  ::getrusage(RUSAGE_CHILDREN, &r);
  EXPECT_EQ(code, "1") << err;
  const std::string text = testhilfe::DateiText(bericht);
  fs::remove(bericht);
  // 3,000,000 error lines, plus two level lines and one summary line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), zeilen + 3);
  EXPECT_TRUE(text.starts_with("Level 1: gelöst, 4 Züge, 1 Schub\nZeile 2: keine Levelnummer am Anfang\n"))
      << "in the file's order: " << text.substr(0, 80);
  size_t ende = text.size();
  for (int i = 0; i < 4 && ende > 0; ++i) ende = text.rfind('\n', ende - 1);
  EXPECT_EQ(text.substr(ende + 1), "Zeile 3000001: keine Levelnummer am Anfang\n"
                 "Level 2: gelöst, 3 Züge, 0 Schübe\n"
                 "2 von 2 Lösungen haben ihren Level gelöst; 3000000 Zeilen sind fehlerhaft.\n");
  const long mib = r.ru_maxrss / 1024;
  std::printf("--verify-solutions, %d Zeilen (%.1f MiB): höchstens %ld MiB im Speicher\n", zeilen + 2,
              (zeilen * 2 + 13) / 1048576.0, mib);
  // Holding every line's report took about 500 MiB for this file.
  EXPECT_LT(mib, 150 * testhilfe::kBremse);
}

}  // namespace
}  // namespace kribbo
