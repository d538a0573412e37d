// Box-pushing levels in the community's text format: what the reader accepts
// and refuses, where the goal goes, the level set it writes, and the way back
// to text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "loeser/loeser.h"
#include "testordner.h"
#include "formate/sokoban.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

std::string Datei(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

SokobanErgebnis Einzeln(const std::string& text) {
  const SokobanDatei d = SokobanLesen(text);
  EXPECT_EQ(d.levels.size(), 1u) << text;
  return d.levels.empty() ? SokobanErgebnis{} : SokobanUmwandeln(d.levels[0]);
}

// The level as the export writes it: the canonical text of what was read.
std::string Zurueck(const SokobanErgebnis& e) {
  std::string grund;
  auto t = e.codes ? SokobanText(*e.codes, &grund) : std::nullopt;
  EXPECT_TRUE(t) << grund;
  return t ? *t : std::string();
}

struct Fall {
  const char* name;
  const char* text;
  const char* brett;  // the level written back, or nullptr when skipped
  const char* grund;  // part of the reason for skipping
};

const Fall kFaelle[] = {
    {"schlicht", "#####\n#@$.#\n#####\n", "#####\n#@$.#\n#####\n", nullptr},
    {"Zaehler und Zeilenumbruch", "5#|#@$.#|5#\n", "#####\n#@$.#\n#####\n", nullptr},
    {"Zaehler mehrstellig", "12#\n#@$.7 #\n12#\n", "############\n#@$.       #\n############\n", nullptr},
    {"Minus und Unterstrich als Boden", "######\n#@$-.#\n#_####\n###\n",
     "######\n#@$ .#\n# ####\n###\n", nullptr},
    {"Windows-Zeilenenden", "#####\r\n#@$.#\r\n#####\r\n", "#####\n#@$.#\n#####\n", nullptr},
    {"Raum draussen ist kein Boden", "   #####   \n   #@$.#  \n   #####\n", "#####\n#@$.#\n#####\n", nullptr},
    {"Mauerreste draussen fallen weg", "#####  #\n#@$.#\n#####\n   #\n", "#####\n#@$.#\n#####\n", nullptr},
    {"ungleich lange Zeilen", "####\n#@ ###\n#$   #\n#.  ##\n####\n", "####\n#@ ###\n#$   #\n#.  ##\n#####\n",
     nullptr},
    // A box on a target stays a box on a target, movable or not; so does
    // the figure on a target.
    {"Kiste fest in der Ecke auf Zielfeld", "######\n#*@$.#\n######\n", "######\n#*@$.#\n######\n", nullptr},
    {"Figur auf Zielfeld", "######\n#+$ .#\n#  $ #\n######\n", "######\n#+$ .#\n#  $ #\n######\n", nullptr},
    {"bewegliche Kiste auf Zielfeld", "#######\n#@ *  #\n#     #\n#######\n", "#######\n#@ *  #\n#     #\n#######\n",
     nullptr},
    {"jede Kiste schon auf ihrem Zielfeld", "####\n#*@#\n####\n", "####\n#*@#\n####\n", nullptr},
    {"eingemauerte Kiste draussen", "#####\n#@$.#\n#####\n #*#\n ###\n", "#####\n#@$.#\n#####\n", nullptr},
    {"zu hoch, gedreht", "###\n#@#\n#$#\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n#.#\n###\n",
     "#############\n#.        $@#\n#############\n", nullptr},
    {"zu breit und zu hoch", "#####################\n#@$.                #\n#####################\n", nullptr,
     "zu groß: 21 × 3"},
    {"keine Figur", "#####\n# $.#\n#####\n", nullptr, "keine Figur"},
    {"zwei Figuren", "#####\n#@$.#\n#@$.#\n#####\n", nullptr, "2 Figuren"},
    {"mehr Kisten als Zielfelder", "######\n#@$$.#\n######\n", nullptr, "2 Kisten, aber 1 Zielfeld"},
    {"mehr Zielfelder als Kisten", "######\n#@$..#\n######\n", nullptr, "1 Kiste, aber 2 Zielfelder"},
    {"offen", "#####\n#@$. \n#####\n", nullptr, "nicht ganz von Mauern umschlossen"},
    {"Kiste draussen", "#####\n#@$.#\n#####  $\n", nullptr, "Kiste außerhalb der Mauern bei Spalte 8, Zeile 3"},
    {"keine Kiste", "###\n#@#\n###\n", nullptr, "keine Kiste zu schieben"},
    // Sizes are known before a row is laid out: far too wide or too tall
    // text is skipped at once with its size.
    {"Zaehler weit ueber das Brett", "1000#1000#\n#@$.#\n#####\n", nullptr, "zu groß: 2000 × 3 Felder im Text"},
    {"zu viele Zeilen", "#####\n#@$.#\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n"
     "#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n",
     nullptr, "zu groß: 5 × 108 Felder im Text"},
    {"Zaehler bis an die Grenze", "100#\n#@$.95 #\n100#\n", nullptr, "zu groß: 100 × 3 Felder mit Mauer"},
};

TEST(SokobanFormat, EveryCaseGivesItsBoardOrItsReason) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const SokobanErgebnis e = Einzeln(f.text);
    if (f.brett) {
      ASSERT_TRUE(e.codes) << e.grund;
      EXPECT_EQ(Zurueck(e), f.brett);
      EXPECT_TRUE(e.grund.empty());
    } else {
      EXPECT_FALSE(e.codes);
      EXPECT_NE(e.grund.find(f.grund), std::string::npos) << e.grund;
      EXPECT_TRUE(e.aenderungen.empty());
    }
  }
}

TEST(SokobanFormat, ChangesAreListed) {
  const SokobanErgebnis fest = Einzeln("#####\n#@$.#\n#####\n #*#\n ###\n");
  ASSERT_EQ(fest.aenderungen.size(), 1u);
  EXPECT_NE(fest.aenderungen[0].find("Spalte 3, Zeile 4 ist eingemauert"), std::string::npos) << fest.aenderungen[0];
  // Boxes and the figure on targets are no change: the level holds them as they are.
  EXPECT_TRUE(Einzeln("######\n#+*$.#\n#   .#\n######\n").aenderungen.empty());
  const SokobanErgebnis gedreht = Einzeln("###\n#@#\n#$#\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n#.#\n###\n");
  ASSERT_EQ(gedreht.aenderungen.size(), 1u);
  EXPECT_NE(gedreht.aenderungen[0].find("gedreht"), std::string::npos);
  EXPECT_TRUE(Einzeln("#####\n#@$.#\n#####\n").aenderungen.empty());
}

TEST(SokobanFormat, LevelsTitlesAuthorsAndTheHeader) {
  const std::string text =
      "; Sammlung Probe\n"
      "; frei mit Nennung der Autorin\n"
      "\n"
      "; 1\n"
      "#####\n#@$.#\n#####\n"
      "Title: Unter dem Brett\n"
      "Author: A. Autorin\n"
      "; ohne Leerzeile dazwischen\n"
      "######\n#@$ .#\n######\n"
      "\n"
      "Title: Vor dem Brett\n"
      "\n"
      "#######\n#@$  .#\n#######\n"
      "'Freier Text'\n"
      "\n"
      "; 4\n"
      "'Freier Text davor'\n"
      "\n"
      "5#|#@$.#|5#\n";
  const SokobanDatei d = SokobanLesen(text);
  EXPECT_EQ(d.kopf, (std::vector<std::string>{"Sammlung Probe", "frei mit Nennung der Autorin"}));
  ASSERT_EQ(d.levels.size(), 4u);
  EXPECT_EQ(d.levels[0].titel, "Unter dem Brett");
  EXPECT_EQ(d.levels[0].autor, "A. Autorin");
  EXPECT_EQ(d.levels[0].zeile, 5);
  // A comment line directly above a board names it, as "Title:" does.
  EXPECT_EQ(d.levels[1].titel, "ohne Leerzeile dazwischen");
  EXPECT_EQ(d.levels[1].zeilen, (std::vector<std::string>{"######", "#@$ .#", "######"}));
  // After a blank line a title belongs to the next board; a free text line
  // under the board does not replace it.
  EXPECT_EQ(d.levels[2].titel, "Vor dem Brett");
  EXPECT_EQ(d.levels[3].titel, "Freier Text davor");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.levels[static_cast<size_t>(i)].nummer, i + 1);
  // Without a "Title:" the free text line under the board names it.
  const SokobanDatei d2 = SokobanLesen("#####\n#@$.#\n#####\n'Text'\n");
  ASSERT_EQ(d2.levels.size(), 1u);
  EXPECT_EQ(d2.levels[0].titel, "Text");
  // The header's last comment directly above the first board is its title,
  // not the header's; a "Title:" of the board's own comes first.
  const SokobanDatei d3 = SokobanLesen("; Sammlung\n; Erstes Brett\n#####\n#@$.#\n#####\n\n; Zweites\n#####\n#@$.#\n#####\n"
                                       "Title: Eigener Titel\n");
  EXPECT_EQ(d3.kopf, (std::vector<std::string>{"Sammlung"}));
  ASSERT_EQ(d3.levels.size(), 2u);
  EXPECT_EQ(d3.levels[0].titel, "Erstes Brett");
  EXPECT_EQ(d3.levels[1].titel, "Eigener Titel");
}

// Titles go into the index and the exported text: whatever bytes the source
// holds, they come out as valid UTF-8, one line each.
TEST(SokobanFormat, TitlesBecomeValidUtf8) {
  struct T {
    std::string zeile, titel;
  };
  const T faelle[] = {
      {"Title: Sch\xc3\xb6n", "Sch\xc3\xb6n"},             // UTF-8 stays
      {"Title: Sch\xf6n", "Sch\xc3\xb6n"},                 // Windows-1252 is read as such
      {"Title: \x93Gut\x94", "\xe2\x80\x9cGut\xe2\x80\x9d"},  // its quotation marks too
      {std::string("Title: a\0b\x01" "c", 12), "a b c"},     // control characters become spaces
      {"Title: \xc3(", "\xc3\x83("},                      // a broken sequence: the line is 1252
  };
  for (const T& f : faelle) {
    const SokobanDatei d = SokobanLesen("#####\n#@$.#\n#####\n" + f.zeile + "\n");
    ASSERT_EQ(d.levels.size(), 1u);
    EXPECT_EQ(d.levels[0].titel, f.titel) << f.zeile;
  }
}

TEST(SokobanFormat, TextWithoutBoardsHasNoLevels) {
  EXPECT_TRUE(SokobanLesen("").levels.empty());
  EXPECT_TRUE(SokobanLesen("; nur Kommentar\n\nHallo Welt\n3\n").levels.empty());
}

// Where the goal goes, shown on the Kribbo board: the row of the goal's text.
std::string GoalZeile(const LevelCodes& codes) {
  const std::string t = LevelZuText(codes);
  std::istringstream in(t);
  for (std::string z; std::getline(in, z);)
    if (z.find('Z') != std::string::npos) return z;
  return {};
}

TEST(SokobanGoal, APushFromTheGoalNeverChangesThePuzzle) {
  // The box stands in a corner and can never move, so the level has no
  // solution. The goal goes into the wall beside the box; a push from there
  // would take the box out of the corner and solve the level, but the figure
  // gets onto the goal only across the cell beside it, which is then empty.
  const SokobanErgebnis e = Einzeln("#######\n#$    #\n#  .  #\n#@    #\n#######\n");
  ASSERT_TRUE(e.codes) << e.grund;
  EXPECT_EQ(GoalZeile(*e.codes), "######Z$....########") << LevelZuText(*e.codes);
  LoeserGrenzen grenzen;
  grenzen.sekunden = 20;
  const LoeserErgebnis l = Loesen(*e.codes, grenzen);
  EXPECT_FALSE(l.geloest) << l.tasten;
  EXPECT_FALSE(l.begrenzt);
}

TEST(SokobanGoal, PlacedWhereTheFigureGetsToItAtTheEnd) {
  struct G {
    const char* text;
    const char* zeile;  // the board row that holds the goal
  };
  const G faelle[] = {
      // The wall left of the start: a push from there would move a box
      // standing on the start, but no box can ever get there.
      {"#####\n#@$.#\n#####\n", "#######Z@$x#########"},
      // Never beside a target (the box on it at the end would shut the goal
      // off): in this corridor the first cell in scan order beside no target
      // is the one above the box.
      {"######\n#.$@ #\n######\n", "#########Z##########"},
      // The room at the top is reached only across the upper target, and the
      // last box always comes down from it onto that target, so the figure
      // ends in the room: the solver sends the goal there, not to the larger
      // floor below, where the figure never gets back to.
      {"     #####\n     #   ##\n     #    #\n ######   #\n##     #. #\n# $ $ @  ##\n# ######.#\n"
       "#        #\n##########\n",
       "#########Z...#######"},
  };
  for (const G& f : faelle) {
    SCOPED_TRACE(f.text);
    const SokobanErgebnis e = Einzeln(f.text);
    ASSERT_TRUE(e.codes) << e.grund;
    EXPECT_EQ(GoalZeile(*e.codes), f.zeile) << LevelZuText(*e.codes);
    LoeserGrenzen grenzen;
    grenzen.sekunden = 20;
    const LoeserErgebnis l = Loesen(*e.codes, grenzen);
    ASSERT_TRUE(l.geloest) << LevelZuText(*e.codes);
    EXPECT_TRUE(Loest(*e.codes, l.tasten));
  }
}

TEST(SokobanCodes, SixDigitsUniqueAndTheSameForTheSameText) {
  const auto a = SokobanCodes("Text A", 500);
  ASSERT_EQ(a.size(), 500u);
  EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size());
  for (const auto& c : a) {
    ASSERT_EQ(c.size(), 6u);
    EXPECT_NE(c[0], '0');
    EXPECT_EQ(c.find_first_not_of("0123456789"), std::string::npos);
  }
  EXPECT_EQ(SokobanCodes("Text A", 500), a);
  EXPECT_NE(SokobanCodes("Text B", 500), a);
}

using SokobanSatz = testhilfe::OrdnerTest;

const char* const kDrei =
    "; Probe\n\n"
    "#####\n#@$.#\n#####\nTitle: Eins\n\n"
    "######\n#@$ .#\n#@ $ #\n######\n\n"
    "######\n#@$ .#\n######\nTitle: Drei\nAuthor: B. Autor\n";

TEST_F(SokobanSatz, WritesLevelsCodesAndIndex) {
  const SokobanImport imp = SokobanEinlesen(kDrei, "probe.txt");
  EXPECT_EQ(imp.Uebernommen(), 2);
  EXPECT_EQ(imp.Uebersprungen(), 1);
  DateiFehler fehler;
  ASSERT_TRUE(SatzSchreiben(imp, ordner_ / "satz", &fehler)) << fehler.Text();
  DateiFehler f;
  const auto eins = LevelLesen(ordner_ / "satz/Level/1.lev", &f);
  const auto zwei = LevelLesen(ordner_ / "satz/Level/2.lev", &f);
  ASSERT_TRUE(eins && zwei);
  EXPECT_EQ(*eins, *imp.ergebnisse[0].codes);
  EXPECT_EQ(*zwei, *imp.ergebnisse[2].codes);
  EXPECT_FALSE(fs::exists(ordner_ / "satz/Level/3.lev"));
  auto pas = SatzDatei::Oeffnen(ordner_ / "satz/Level/puzzle.pas", &f);
  ASSERT_TRUE(pas);
  EXPECT_EQ(pas->LiesText(1), imp.codes[0]);
  EXPECT_EQ(pas->LiesText(2), imp.codes[1]);
  EXPECT_EQ(pas->LiesText(3), "");
  const std::string inhalt = Datei(ordner_ / "satz" / kInhaltDatei);
  for (const char* teil : {"Quelle: probe.txt", "  Probe", "übernommen: 2", "übersprungen: 1",
                           "Level 1: Nr. 1 der Quelle, Code ", "  Titel: Eins", "Level 2: Nr. 3 der Quelle",
                           "  Titel: Drei", "  Autor: B. Autor", "Nr. 2 der Quelle (Zeile 8): 2 Figuren"})
    EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
  // The set plays like the main one: the first level with the solver's keys.
  LoeserGrenzen grenzen;
  const LoeserErgebnis l = Loesen(*eins, grenzen);
  ASSERT_TRUE(l.geloest);
  EXPECT_TRUE(Loest(*eins, l.tasten));
}

TEST_F(SokobanSatz, ReplacesItsOwnSetButNoOtherFolder) {
  const SokobanImport drei = SokobanEinlesen(kDrei, "probe.txt");
  DateiFehler fehler;
  ASSERT_TRUE(SatzSchreiben(drei, ordner_ / "satz", &fehler)) << fehler.Text();
  // A second import over the first: one level only, the old level 2 goes.
  const SokobanImport eins = SokobanEinlesen("#####\n#@$.#\n#####\n", "eins.txt");
  ASSERT_TRUE(SatzSchreiben(eins, ordner_ / "satz", &fehler)) << fehler.Text();
  EXPECT_TRUE(fs::exists(ordner_ / "satz/Level/1.lev"));
  EXPECT_FALSE(fs::exists(ordner_ / "satz/Level/2.lev"));
  EXPECT_NE(Datei(ordner_ / "satz" / kInhaltDatei).find("Quelle: eins.txt"), std::string::npos);
  // A folder with someone's files is left as it is.
  fs::create_directories(ordner_ / "fremd/Level");
  { std::ofstream(ordner_ / "fremd/Level/1.lev") << "meins"; }
  EXPECT_FALSE(SatzSchreiben(eins, ordner_ / "fremd", &fehler));
  EXPECT_NE(fehler.Text().find("nicht leer"), std::string::npos) << fehler.Text();
  EXPECT_EQ(Datei(ordner_ / "fremd/Level/1.lev"), "meins");
  { std::ofstream(ordner_ / "datei") << "x"; }
  EXPECT_FALSE(SatzSchreiben(eins, ordner_ / "datei", &fehler));
  EXPECT_EQ(Datei(ordner_ / "datei"), "x");
}

TEST_F(SokobanSatz, ExportListsWhatItCannotWrite) {
  const SokobanImport imp = SokobanEinlesen(kDrei, "probe.txt");
  DateiFehler fehler;
  ASSERT_TRUE(SatzSchreiben(imp, ordner_ / "satz", &fehler)) << fehler.Text();
  // A level of the game's own kind beside them: an apple cannot be written.
  LevelCodes apfel = *imp.ergebnisse[2].codes;
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 20; ++x)
      if (apfel[x][y] == Kachel::Leer) apfel[x][y] = Kachel::Apfel;
  DateiFehler f;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "satz/Level/3.lev", apfel, &f));
  std::vector<std::string> weg;
  const auto text = SatzAlsSokoban(ordner_ / "satz", &weg, &fehler);
  ASSERT_TRUE(text) << fehler.Text();
  ASSERT_EQ(weg.size(), 1u);
  EXPECT_NE(weg[0].find("Level 3: enthält Code 21"), std::string::npos) << weg[0];
  EXPECT_NE(text->find("; Level 1\n\n#####\n#@$.#\n#####\nTitle: Eins\n"), std::string::npos) << *text;
  EXPECT_NE(text->find("Title: Drei\nAuthor: B. Autor\n"), std::string::npos) << *text;
  EXPECT_FALSE(SatzAlsSokoban(ordner_ / "leer", &weg, &fehler));
  EXPECT_NE(fehler.Text().find("kein Levelsatz"), std::string::npos);
  std::string grund;
  LevelCodes zweiStarts = *imp.ergebnisse[0].codes;
  zweiStarts[2][2] = Kachel::Start;
  zweiStarts[3][2] = Kachel::Start;
  EXPECT_FALSE(SokobanText(zweiStarts, &grund));
  EXPECT_NE(grund.find("3 Startfelder"), std::string::npos) << grund;
}

// The shipped collections: what becomes of their levels and why (only those
// larger than the board stay out, and one whose walls run diagonally all
// round: no wall cell touches a single floor cell and every floor cell is in
// reach of a box, so no goal leaves the puzzle as it was); then export and
// import again gives the same levels, titles and text.
TEST_F(SokobanSatz, ShippedCollectionsImportedSkippedAndRoundTrip) {
  struct Sammlung {
    const char* datei;
    const char* dank;  // a line of the credit at the top
    int titelNr;       // a level whose title stands as free text under it (0: none)
    const char* titel;
    std::size_t gelesen;
    int uebernommen, gedreht;
    int ohneZiel;  // the level without a place for the goal (0: none)
  };
  const Sammlung sammlungen[] = {
      {"Microban.txt", "155 levels by David W. Skinner.", 44, "Duh!", 155, 150, 4, 0},
      {"Microban-II.txt", "135 levels by David W. Skinner.", 0, "", 135, 122, 11, 68},
  };
  for (const Sammlung& m : sammlungen) {
    SCOPED_TRACE(m.datei);
    const std::string quelle = Datei(fs::path(KRIBBO_QUELLEN) / "data/sokoban" / m.datei);
    const SokobanImport imp = SokobanEinlesen(quelle, m.datei);
    ASSERT_EQ(imp.ergebnisse.size(), m.gelesen);
    EXPECT_NE(std::find(imp.kopf.begin(), imp.kopf.end(), m.dank), imp.kopf.end());
    if (m.titelNr > 0) {
      EXPECT_EQ(imp.ergebnisse[static_cast<size_t>(m.titelNr - 1)].quelle.titel, m.titel);
    }
    for (const auto& e : imp.ergebnisse)
      if (!e.codes) {
        const char* grund = e.quelle.nummer == m.ohneZiel ? "kein Platz für das Ziel" : "zu groß";
        EXPECT_EQ(e.grund.rfind(grund, 0), 0u) << "Nr. " << e.quelle.nummer << ": " << e.grund;
      }
    EXPECT_EQ(imp.Uebernommen(), m.uebernommen);
    EXPECT_EQ(imp.Geaendert(), m.gedreht);
    EXPECT_EQ(imp.Uebersprungen(), static_cast<int>(m.gelesen) - m.uebernommen);

    const fs::path satz = ordner_ / m.datei;
    DateiFehler fehler;
    ASSERT_TRUE(SatzSchreiben(imp, satz, &fehler)) << fehler.Text();
    std::vector<std::string> weg;
    const auto text = SatzAlsSokoban(satz, &weg, &fehler);
    ASSERT_TRUE(text) << fehler.Text();
    EXPECT_TRUE(weg.empty());
    const SokobanImport wieder = SokobanEinlesen(*text, "zurueck.txt");
    ASSERT_EQ(wieder.Uebernommen(), imp.Uebernommen());
    EXPECT_EQ(wieder.Uebersprungen(), 0);
    EXPECT_EQ(wieder.Geaendert(), 0);
    size_t n = 0;
    for (const auto& e : imp.ergebnisse) {
      if (!e.codes) continue;
      const auto& w = wieder.ergebnisse[n++];
      EXPECT_EQ(*w.codes, *e.codes) << "Nr. " << e.quelle.nummer;
      EXPECT_EQ(w.quelle.titel, e.quelle.titel);
    }
    ASSERT_TRUE(SatzSchreiben(wieder, ordner_ / "wieder" / m.datei, &fehler)) << fehler.Text();
    EXPECT_EQ(SatzAlsSokoban(ordner_ / "wieder" / m.datei, &weg, &fehler), text);
  }
}

}  // namespace
}  // namespace kribbo
