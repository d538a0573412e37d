// kribbo --optimize-solutions SATZ EIN AUS: the new file holds per level the
// better of the given and the found solution, never a longer one and never
// one that does not solve; the given file and any file already there stay
// as they are; bad calls say what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brett_text.h"
#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder ordner_ from OrdnerTest. SetUp lays out the level set Satz there,
// and the program finds its files under Satz/Level/N.lev, as the message for the missing level 7
// shows.
class LoesungenVerbessern : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "Satz" / "Level");
    // 1: push the box onto its place, then home (RDRR); 2: an apple on the
    // way home (RRR); 3: the box stands in a corner, no solution.
    LevelDateiAusText(ordner_ / "Satz" / "Level" / "1.lev", Raum({"@$x.", "...Z"}));
    // Level 2 has no box, so its solutions report 0 pushes; RRR walks over the apple to Z.
    LevelDateiAusText(ordner_ / "Satz" / "Level" / "2.lev", Raum({"@a.Z"}));
    LevelDateiAusText(ordner_ / "Satz" / "Level" / "3.lev", Raum({"$@x.Z"}));
  }
  // Runs the program with the given arguments in the test folder and returns its exit code,
  // standard output and standard error as text, in that order.
  std::array<std::string, 3> Ausfuehren(const std::string& argumente) {
    return testhilfe::ImOrdnerAusfuehren(ordner_, std::string(KRIBBO_PROGRAMM) + " " + argumente);
  }
};

TEST_F(LoesungenVerbessern, NeverLongerAlwaysSolvingAndTheKnownShortest) {
  // In the first case the totals add up as 6 + 5 = 11 moves given and 4 + 3 = 7 found, with 1 push
  // either way. A given line that does not solve counts in neither total, which is why the fourth
  // case reports 0 → 0.
  const struct {
    const char* name;
    std::string ein;
    std::string code;
    std::string bericht;  // standard output
    std::string aus;      // the new file; "" when none is written
  } faelle[] = {
      {"a detour in each level becomes the shortest solution", "1 RLRDRR\n2 RLRRR\n", "0",
       "Level 1: 6 Züge, 1 Schub → 4 Züge, 1 Schub\n"
       "Level 2: 5 Züge, 0 Schübe → 3 Züge, 0 Schübe\n"
       "2 Level, davon 2 kürzer: 11 → 7 Züge, 1 → 1 Schübe; Lösungen in aus.txt\n",
       "1 RDRR\n2 RRR\n"},
      {"the shortest stays, byte for byte", "1 RDRR\n", "0",
       "Level 1: 4 Züge, 1 Schub → schon die kürzeste\n"
       "1 Level, davon 0 kürzer: 4 → 4 Züge, 1 → 1 Schübe; Lösungen in aus.txt\n",
       "1 RDRR\n"},
      {"of several lines for a level the best counts, keys after the end included", "2 RLRRR\n2 RRRLL\n# x\n", "0",
       "Level 2: 3 Züge, 0 Schübe → schon die kürzeste\n"
       "1 Level, davon 0 kürzer: 3 → 3 Züge, 0 → 0 Schübe; Lösungen in aus.txt\n",
       "2 RRRLL\n"},
      {"a solution that does not solve is replaced", "1 RD\n", "0",
       "Level 1: nicht gelöst → 4 Züge, 1 Schub\n"
       "1 Level, davon 0 kürzer: 0 → 0 Züge, 0 → 0 Schübe; Lösungen in aus.txt\n",
       "1 RDRR\n"},
      {"a level without a solution, a missing level and a broken line are left out and said",
       "2 RRR\nzwei R\n3 RRR\n7 R\n", "1",
       "Zeile 2: keine Levelnummer am Anfang\n"
       "Level 2: 3 Züge, 0 Schübe → schon die kürzeste\n"
       "Level 3: nicht gelöst → keine Lösung (Unlösbar.)\n"
       "Level 7: Satz/Level/7.lev: Level-Datei fehlt oder ist nicht lesbar\n"
       "1 Level, davon 0 kürzer: 3 → 3 Züge, 0 → 0 Schübe; 2 Level ohne Lösung; 1 Zeile ist fehlerhaft; "
       "Lösungen in aus.txt\n",
       "2 RRR\n"},
      {"nothing that solves: no file", "3 R\n", "1",
       "Level 3: nicht gelöst → keine Lösung (Unlösbar.)\n"
       "0 Level, davon 0 kürzer: 0 → 0 Züge, 0 → 0 Schübe; 1 Level ohne Lösung; nichts geschrieben.\n",
       ""},
      {"no solution in the file", "# nichts\n\n", "1", "Keine Lösung in ein.txt.\n", ""},
  };
  // Each case writes ein.txt afresh and removes aus.txt first. The program refuses an output that
  // already exists, as the last test shows, and a file left by the case before would also fool the
  // existence check below.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::DateiSchreiben(ordner_ / "ein.txt", std::string_view(f.ein));
    fs::remove(ordner_ / "aus.txt");
    const auto [code, bericht, err] = Ausfuehren("--optimize-solutions Satz ein.txt aus.txt");
    EXPECT_EQ(code, f.code) << err;
    EXPECT_EQ(bericht, f.bericht);
    EXPECT_EQ(testhilfe::DateiText(ordner_ / "ein.txt"), f.ein);
    // An empty aus marks a case that writes nothing, so aus.txt must exist exactly when content is
    // expected.
    EXPECT_EQ(fs::exists(ordner_ / "aus.txt"), !f.aus.empty());
    if (f.aus.empty()) continue;
    EXPECT_EQ(testhilfe::DateiText(ordner_ / "aus.txt"), f.aus);
    // and the game's own check agrees
    const auto [pcode, pbericht, perr] = Ausfuehren("--verify-solutions Satz aus.txt");
    EXPECT_EQ(pcode, "0") << pbericht << perr;
  }
}

// A search stopped by its time keeps the given solution as it is.
TEST_F(LoesungenVerbessern, TheGivenStaysWhenTheSearchRunsOutOfTime) {
  // Builds the game's levels from the source tree's data/levels into the set Spiel, whose level 2
  // is then read by the optimizer.
  ASSERT_EQ(Ausfuehren("--build-levels '" KRIBBO_QUELLEN "/data/levels' Spiel/Level")[0], "0");
  const std::string loesung =
      "2 RRRRDDLLDDDDDDRDULUULLRRUURRRRRUUUURRRRLDDRDURRUURRRRDDLLDDDDDDDULLUULLRRDDDLLLLLULL\n";
  testhilfe::DateiSchreiben(ordner_ / "ein.txt", std::string_view(loesung));
  // 0.001 is the lowest limit --max-seconds accepts, per the bad-call table. Running out of time
  // still exits 0 and keeps the 84-move line byte for byte.
  const auto [code, bericht, err] = Ausfuehren("--optimize-solutions Spiel ein.txt aus.txt --max-seconds 0.001");
  EXPECT_EQ(code, "0") << err;
  EXPECT_EQ(bericht,
            "Level 2: 84 Züge, 0 Schübe → unverändert (Keine Lösung innerhalb der Zeitgrenze gefunden.)\n"
            "1 Level, davon 0 kürzer: 84 → 84 Züge, 0 → 0 Schübe; Lösungen in aus.txt\n");
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "aus.txt"), loesung);
}

// Every bad call must exit 2, print nothing on standard output, begin standard error with its
// message and leave the folder as it was. Naming the input itself as output is refused like any
// existing file.
TEST_F(LoesungenVerbessern, BadCallsSayWhatIsWrongAndTouchNothing) {
  testhilfe::DateiSchreiben(ordner_ / "ein.txt", std::string_view("2 RLRRR\n"));
  testhilfe::DateiSchreiben(ordner_ / "da.txt", std::string_view("meins\n"));
  const std::pair<const char*, const char*> faelle[] = {
      {"Satz ein.txt da.txt", "kribbo: da.txt: gibt es schon; bitte einen neuen Namen angeben\n"},
      {"Satz ein.txt ein.txt", "kribbo: ein.txt: gibt es schon; bitte einen neuen Namen angeben\n"},
      {"Satz fehlt.txt aus.txt", "kribbo: fehlt.txt: Datei oder Ordner nicht gefunden\n"},
      {"KeinSatz ein.txt aus.txt", "kribbo: KeinSatz: kein Levelsatz gefunden"},
      {"Satz ein.txt kein/Ordner/aus.txt", "kribbo: kein/Ordner/aus.txt: "},
      {"Satz ein.txt aus.txt --max-seconds 0",
       "kribbo: --max-seconds braucht eine Zahl von Sekunden zwischen 0.001 und 86400\n"},
      {"Satz ein.txt", "kribbo: Aufruf: kribbo --optimize-solutions SATZ EIN AUS [--max-seconds S]\n"},
      {"Satz ein.txt aus.txt --shortest",
       "kribbo: Aufruf: kribbo --optimize-solutions SATZ EIN AUS [--max-seconds S]\n"},
  };
  // One snapshot taken before the loop serves every case, so a call that wrote or left a file
  // fails that case and all later ones.
  const auto vorher = testhilfe::OrdnerStand(ordner_);
  for (const auto& [argumente, meldung] : faelle) {
    SCOPED_TRACE(argumente);
    const auto [code, aus, err] = Ausfuehren(std::string("--optimize-solutions ") + argumente);
    EXPECT_EQ(code, "2");
    EXPECT_EQ(aus, "");
    // rfind at position 0 checks that stderr starts with the message; for the output in a missing
    // folder only the path part is fixed, and the rest is left open.
    EXPECT_EQ(err.rfind(meldung, 0), 0u) << err;
    EXPECT_EQ(testhilfe::OrdnerStand(ordner_), vorher);
  }
}

}  // namespace
}  // namespace kribbo
