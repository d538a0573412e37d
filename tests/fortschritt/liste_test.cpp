// The level list's model: which levels open, which is selected, the sets
// and their titles, and the list read from folders.
#include "fortschritt/liste.h"

#include "board/titel.h"
#include "brett_text.h"
#include "fortschritt/ablage.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// "g" solved, "c" code typed, "-" nothing; one letter per level.
Fortschritt Aus(const std::string& stand) {
  // Each letter stands for the level after its index; a solved level is entered with 1 move, 0
  // pushes and the keys "R", and any letter other than g or c leaves its level without an entry.
  Fortschritt f;
  for (size_t i = 0; i < stand.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    if (stand[i] == 'g') f.Eintragen({nr, 1, 0, "R"}, "2025-01-01");
    if (stand[i] == 'c') f.CodeGetippt(nr);
  }
  return f;
}

// One character per entry, 'o' open and '.' locked, so that a whole list can be compared as one
// string.
std::string Offen(const std::vector<ListenLevel>& liste) {
  std::string s;
  for (const auto& l : liste) s += l.offen ? 'o' : '.';
  return s;
}

// Level 1 is always open; so is a solved level, the level after a solved one and a level reached
// by code. For example, "---cg" opens 1, 4 by its code, 5 as solved and 6 after it: "o..ooo.".
TEST(Liste, WhichLevelsOpen) {
  struct Fall {
    const char* was;
    std::string stand;
    bool alle;
    std::string offen;
  };
  const Fall faelle[] = {
      {"a first game: level 1", "", false, "o......"},
      {"solved ones and the next", "gg", false, "ooo...."},
      {"a gap: the level after each solved one", "g-g", false, "oooo..."},
      {"a typed code", "---c", false, "o..o..."},
      {"a solved level reached by its code", "---cg", false, "o..ooo."},
      {"the setting opens all", "", true, "ooooooo"},
      {"the last level solved", "------g", false, "o.....o"},
  };
  // The list always has 7 entries, however short the progress string is.
  for (const Fall& f : faelle) EXPECT_EQ(Offen(ListeBauen(7, Aus(f.stand), {}, f.alle)), f.offen) << f.was;
}

TEST(Liste, EntriesCarryTitlesMarksAndBests) {
  Fortschritt f = Aus("-c");
  f.Eintragen({1, 4, 2, "RRRR"}, "2025-01-01");
  const auto liste = ListeBauen(3, f, {{1, "Erste Schritte"}, {3, "Drei"}, {9, "nicht im Satz"}}, false);
  ASSERT_EQ(liste.size(), 3u);
  // Level 1 is solved, open and keeps its best of 4 moves and 2 pushes; level 2 is open by its
  // code and has no title; level 3 is locked. The title for level 9 is dropped because the set has
  // only 3 levels.
  EXPECT_EQ(liste[0], (ListenLevel{1, "Erste Schritte", true, false, true, 4, 2}));
  EXPECT_EQ(liste[1], (ListenLevel{2, "", false, true, true, std::nullopt, std::nullopt}));
  EXPECT_EQ(liste[2], (ListenLevel{3, "Drei", false, false, false, std::nullopt, std::nullopt}));
}

TEST(Liste, TheNextUnsolvedLevelIsSelected) {
  struct Fall {
    const char* was;
    std::string stand;
    int ab;  // the level being played
    int index;
  };
  const Fall faelle[] = {
      {"a first game", "", 1, 0},
      {"after the solved ones", "ggg", 1, 3},
      {"from the level being played on", "g-g", 3, 3},
      {"back to an earlier gap when nothing is open after", "g-ggg", 4, 1},
      {"all solved: the level being played", "ggggg", 3, 2},
  };
  // Vorwahl returns an index into the list. In "g-ggg" from level 4, level 5 is solved and is the
  // last level, so the search goes back to the gap at level 2, which is index 1.
  for (const Fall& f : faelle) EXPECT_EQ(Vorwahl(ListeBauen(5, Aus(f.stand), {}, false), f.ab), f.index) << f.was;
}

TEST(Liste, TheNextUnsolvedLevelAndTheListOfUnsolvedOnes) {
  struct Fall {
    const char* was;
    std::string stand;  // of 6 levels
    int nach;           // the level being played
    std::optional<int> wohin;
  };
  const Fall faelle[] = {
      {"the next one open and unsolved", "gg", 1, 3},
      {"solved and locked ones are passed by", "g-g-", 2, 4},
      {"a typed code opens a later level", "g-c", 2, 3},
      {"round to the front when nothing comes after", "-gggc", 5, 1},
      {"the level being played is not its own next", "g", 2, std::nullopt},
      {"everything solved", "gggggg", 6, std::nullopt},
  };
  // The result is a level number. In "-gggc" after 5, level 6 is locked because 5 is not solved,
  // so the search wraps round to level 1; with "g" after 2, the only open unsolved level is the
  // one being played, so there is none.
  for (const Fall& f : faelle) EXPECT_EQ(NaechsterUngeloester(ListeBauen(6, Aus(f.stand), {}, false), f.nach), f.wohin) << f.was;

  // Only the unsolved ones, in order; the selection finds its way among them.
  const auto rest = NurUngeloeste(ListeBauen(6, Aus("gg-g"), {}, false));
  std::vector<int> nummern;
  for (const auto& l : rest) nummern.push_back(l.nr);
  EXPECT_EQ(nummern, (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(Vorwahl(rest, 4), 1) << "level 5: the first open unsolved from 4 on";
  EXPECT_EQ(Vorwahl(rest, 1), 0);
  EXPECT_EQ(Vorwahl({}, 3), 0);
}

class ListenOrdner : public testhilfe::OrdnerTest {
 protected:
  // Writes levels 1..n as "n.lev" under Level, each with the same small board.
  void Satz(const fs::path& ordner, int levels) {
    fs::create_directories(ordner / "Level");
    for (int nr = 1; nr <= levels; ++nr) LevelDateiAusText(ordner / "Level" / (std::to_string(nr) + ".lev"), Raum({"@Z"}));
  }
};

TEST_F(ListenOrdner, TheSetsTheirLevelCountsAndTitles) {
  Satz(ordner_ / "haupt", 3);
  Satz(ordner_ / "hier" / "Levelsaetze" / "Zwei", 2);
  Satz(ordner_ / "hier" / "Levelsaetze" / "Microban", 5);
  Satz(ordner_ / "daten" / "Levelsaetze" / "Microban", 1);  // the same name again: the first counts
  Satz(ordner_ / "daten" / "Levelsaetze" / "Eigen", 1);
  fs::create_directories(ordner_ / "daten" / "Levelsaetze" / "leer ohne Level");
  // The main set comes first under its given name, then the subfolders of each search folder in
  // turn. A missing folder is passed by, the second "Microban" is dropped, and a folder without
  // levels is left out; within one folder Microban comes before Zwei.
  const auto saetze = SaetzeFinden({kHauptsatzName, ordner_ / "haupt"},
                                   {ordner_ / "hier" / "Levelsaetze", ordner_ / "fehlt", ordner_ / "daten" / "Levelsaetze"});
  const std::vector<SatzOrt> erwartet = {{"Kribbo", ordner_ / "haupt"},
                                         {"Microban", ordner_ / "hier" / "Levelsaetze" / "Microban"},
                                         {"Zwei", ordner_ / "hier" / "Levelsaetze" / "Zwei"},
                                         {"Eigen", ordner_ / "daten" / "Levelsaetze" / "Eigen"}};
  EXPECT_EQ(saetze, erwartet);

  // Levels are counted from 1.lev up to the first missing number: without 2.lev only 1 is counted,
  // and "02.lev" is not read as level 2.
  EXPECT_EQ(LevelAnzahl(ordner_ / "haupt"), 3);
  fs::remove(ordner_ / "haupt" / "Level" / "2.lev");
  EXPECT_EQ(LevelAnzahl(ordner_ / "haupt"), 1) << "the levels are 1..n without a gap";
  testhilfe::DateiSchreiben(ordner_ / "haupt" / "Level" / "02.lev", "x");
  EXPECT_EQ(LevelAnzahl(ordner_ / "haupt"), 1) << "02.lev is not level 2";
  EXPECT_EQ(LevelAnzahl(ordner_ / "fehlt"), 0);

  // A built set names its levels in Level/Titel.txt, an imported one in Inhalt.txt.
  testhilfe::DateiSchreiben(ordner_ / "haupt" / "Level" / kTitelDatei, TitelText({{1, "Erste Schritte"}, {3, "Drei"}}));
  EXPECT_EQ(SatzTitel(ordner_ / "haupt"), (std::map<int, std::string>{{1, "Erste Schritte"}, {3, "Drei"}}));
  testhilfe::DateiSchreiben(ordner_ / "hier" / "Levelsaetze" / "Microban" / "Inhalt.txt",
                            "Kribbo-Levelsatz, eingelesen mit kribbo --import-sokoban\nQuelle: m.txt\n\n"
                            "Level 1: Nr. 1 der Quelle, Code 123456\n  Titel: Anfang\n  Autor: D. S.\n"
                            "Level 2: Nr. 3 der Quelle, Code 654321\n  geändert: x\n"
                            "Level 3: Nr. 4 der Quelle, Code 111111\n  Titel: Mit: Doppelpunkt\n");
  // Titles are taken from "Titel:" lines under each "Level n:" line; level 2 has none and is left
  // out, and everything after the first colon is kept, so "Mit: Doppelpunkt" stays whole.
  EXPECT_EQ(SatzTitel(ordner_ / "hier" / "Levelsaetze" / "Microban"),
            (std::map<int, std::string>{{1, "Anfang"}, {3, "Mit: Doppelpunkt"}}));
}

TEST_F(ListenOrdner, AListFromTheFoldersAndTheProgressFiles) {
  Satz(ordner_ / "haupt", 3);
  Satz(ordner_ / "Levelsaetze" / "Zwei", 2);
  const Ablage ablage(ordner_ / "Fortschritt");
  ASSERT_TRUE(ablage.FortschrittSichern("Zwei", Aus("g"), nullptr));
  const Fortschritt laufend = Aus("gg");
  // Set 0 is the one being played, so it shows the in-memory progress "gg"; set 1 reads its file,
  // where only level 1 is solved.
  OrdnerListe liste({{"Kribbo", ordner_ / "haupt"}, {"Zwei", ordner_ / "Levelsaetze" / "Zwei"}}, 0, 3, &laufend,
                    ablage.ordner(), false);
  EXPECT_EQ(liste.Saetze(), (std::vector<std::string>{"Kribbo", "Zwei"}));
  EXPECT_EQ(Offen(liste.Level(0)), "ooo") << "the set being played shows the game's own progress";
  EXPECT_EQ(Offen(liste.Level(1)), "oo");
  EXPECT_TRUE(liste.Level(1)[0].geloest);
  // An index past the two sets gives an empty list.
  EXPECT_TRUE(liste.Level(2).empty());

  const auto ansicht = liste.Ansicht(1, 2);
  ASSERT_TRUE(ansicht);
  // Level 2 of "Zwei" is "@Z" inside the board's frame: the figure stands at (2,2), the goal at
  // (3,2), and cell 1 holds a wall.
  EXPECT_EQ(ansicht->figurZelle, ZellIndex(2, 2));
  EXPECT_EQ(ansicht->img[static_cast<size_t>(ZellIndex(3, 2))], Bild::imgZiel);
  EXPECT_EQ(ansicht->img[1], Bild::imgMauer);
  const auto vorher = testhilfe::OrdnerStand(ordner_);
  EXPECT_FALSE(liste.Ansicht(1, 7)) << "a level that is not there";
  EXPECT_EQ(testhilfe::OrdnerStand(ordner_), vorher) << "and no file is made for it";

  // A damaged progress file of another set reads as none and stays as it is.
  testhilfe::DateiSchreiben(ablage.FortschrittPfad("Zwei"), "kaputt");
  EXPECT_EQ(Offen(liste.Level(1)), "o.");
  EXPECT_EQ(testhilfe::DateiText(ablage.FortschrittPfad("Zwei")), "kaputt");
}

}  // namespace
}  // namespace kribbo
