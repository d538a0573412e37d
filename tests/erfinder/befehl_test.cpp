// kribbo --generate as a player calls it: a set that plays, the same set
// for the same arguments, and for bad arguments a German message and
// nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

using testhilfe::ImOrdnerAusfuehren;
using testhilfe::OrdnerStand;
namespace fs = std::filesystem;

// The tests treat element 0 as the exit status, 1 as standard output and 2 as error output.
class Erfinden : public testhilfe::OrdnerTest {
 protected:
  std::array<std::string, 3> Kribbo(const std::string& argumente) {
    // Runs the built program with ordner_ as the working folder, so the relative set folders A, B,
    // C and the others land there.
    return ImOrdnerAusfuehren(ordner_, std::string(KRIBBO_PROGRAMM) + " " + argumente);
  }
};

// Sets A and B share seed 21 and must match file for file; set C uses seed 22 and must differ in
// both levels.
TEST_F(Erfinden, GleicheArgumenteGleicherSatzDerSichSpielenLaesst) {
  const auto a = Kribbo("--generate A --count 2 --seed 21 --stufe leicht");
  ASSERT_EQ(a[0], "0") << a[2];
  EXPECT_NE(a[1].find("Levelsatz in A"), std::string::npos) << a[1];
  const auto b = Kribbo("--generate B --count 2 --seed 21 --stufe leicht");
  ASSERT_EQ(b[0], "0") << b[2];
  const auto c = Kribbo("--generate C --count 2 --seed 22 --stufe leicht");
  ASSERT_EQ(c[0], "0") << c[2];
  const auto satzA = OrdnerStand(ordner_ / "A"), satzB = OrdnerStand(ordner_ / "B"), satzC = OrdnerStand(ordner_ / "C");
  EXPECT_EQ(satzA, satzB);
  for (const char* datei : {"Level/1.lev", "Level/2.lev", "Level/puzzle.pas", "Inhalt.txt"})
    EXPECT_EQ(satzA.count(datei), 1u) << datei;
  // OrdnerStand lists the folder Level itself as well, hence five entries and not four.
  EXPECT_EQ(satzA.size(), 5u);  // the four and the folder Level
  EXPECT_NE(satzA.at("Level/1.lev"), satzC.at("Level/1.lev"));
  EXPECT_NE(satzA.at("Level/2.lev"), satzC.at("Level/2.lev"));

  // The solution the index gives for level 2 solves it in the game.
  const std::string inhalt = testhilfe::DateiText(ordner_ / "A/Inhalt.txt");
  std::smatch m;
  // Finds the line of level 2, then lazily skips lines indented by two spaces up to "  Lösung:",
  // and captures the moves made of U, R, D and L.
  ASSERT_TRUE(std::regex_search(inhalt, m, std::regex("Level 2: [^\\n]*\\n(?:  [^\\n]*\\n)*?  Lösung: ([URDL]+)")))
      << inhalt;
  // Replays the captured moves on level 2 of set A; the game's output must report "Erfolg":true.
  const auto spiel = Kribbo("--levels A --replay 2 " + m[1].str());
  ASSERT_EQ(spiel[0], "0") << spiel[2];
  EXPECT_NE(spiel[1].find("\"Erfolg\":true"), std::string::npos) << spiel[1];
}

TEST_F(Erfinden, FalscheArgumenteSchreibenNichts) {
  fs::create_directory(ordner_ / "voll");
  testhilfe::DateiSchreiben(ordner_ / "voll/brief.txt", "meins");
  testhilfe::DateiSchreiben(ordner_ / "datei", "x");
  fs::create_directory(ordner_ / "leer");
  struct Fall {
    std::string argumente;
    std::string meldung;
  };
  // Counts 0 and 1000 lie outside 1..999; the folder voll holds a file, datei is a plain file, and
  // --tempo is not a known option.
  const Fall faelle[] = {
      {"--generate neu --count 0", "--generate braucht --count N, eine ganze Zahl von 1 bis 999"},
      {"--generate neu --count 1000", "--generate braucht --count N, eine ganze Zahl von 1 bis 999"},
      {"--generate neu", "--generate braucht --count N"},
      {"--generate neu --count 2 --mit kisten,zauber", "--mit: \"zauber\" ist keine Mechanik; bekannt sind kisten,"},
      {"--generate neu --count 2 --mit ,", "--mit braucht mindestens eine Mechanik"},
      {"--generate neu --count 2 --stufe sehrschwer", "--stufe kennt leicht, mittel, schwer und meister"},
      {"--generate neu --count 2 --stufe mittel --mit fahnen", "--stufe mittel braucht zwei Mechaniken"},
      {"--generate neu --count 2 --stufe schwer --mit beamer,spur", "wird nichts geschoben"},
      {"--generate neu --count 2 --stufe leicht --mit kisten,kugeln,sterne,falltueren", "höchstens drei"},
      {"--generate neu --count 2 --seed morgen", "--seed braucht eine ganze Zahl"},
      {"--generate voll --count 1 --stufe leicht", "voll: der Ordner ist nicht leer"},
      {"--generate datei --count 1 --stufe leicht", "datei: das ist kein Ordner"},
      {"--generate neu --count 2 --tempo 3", "Aufruf: kribbo --generate ORDNER --count N [WAHL]"},
  };
  // The tree before the calls; after each bad call it must be unchanged, so no bad case may leave
  // a file or folder behind.
  const auto vorher = OrdnerStand(ordner_);
  for (const auto& f : faelle) {
    const auto r = Kribbo(f.argumente);
    EXPECT_EQ(r[0], "2") << f.argumente;
    EXPECT_NE(r[2].find("kribbo: "), std::string::npos) << f.argumente << ": " << r[2];
    EXPECT_NE(r[2].find(f.meldung), std::string::npos) << f.argumente << ": " << r[2];
    EXPECT_EQ(OrdnerStand(ordner_), vorher) << f.argumente;
  }
  // An empty folder is taken.
  const auto r = Kribbo("--generate leer --count 1 --seed 2 --stufe leicht --mit äpfel");
  EXPECT_EQ(r[0], "0") << r[2];
  EXPECT_TRUE(fs::exists(ordner_ / "leer/Level/1.lev"));
}

// Where the set cannot go is found before the first level is made (999 hard
// ones take an hour), and the message names the real reason. The unreadable
// and read-only folders: ErfinderZiel in erfinder_test.cpp.
TEST_F(Erfinden, EinZielDasSichNichtSchreibenLaesstWirdVorDemErstenLevelGemeldet) {
  // The quoted '' passes the shell an empty argument; "." and "neu/.." both name a folder that
  // already exists.
  const std::pair<std::string, std::string> faelle[] = {
      {"/proc/x", "/proc: hier lässt sich kein Ordner anlegen"},
      {"/proc/x/y", "/proc: hier lässt sich kein Ordner anlegen"},
      {".", ".: das ist kein eigener Ordner"},
      {"neu/..", "das ist kein eigener Ordner"},
      {"''", "kein Ordner angegeben"},
  };
  for (const auto& [ziel, meldung] : faelle) {
    // With 999 hard levels, a check made only after the levels are built would run far longer than
    // the Zeitlimit(20) prefix allows.
    const auto r = ImOrdnerAusfuehren(ordner_, testhilfe::Zeitlimit(20) + KRIBBO_PROGRAMM + " --generate " + ziel +
                                                   " --count 999 --seed 5 --stufe schwer");
    EXPECT_EQ(r[0], "2") << ziel << ": " << r[2];
    EXPECT_NE(r[2].find(meldung), std::string::npos) << ziel << ": " << r[2];
    EXPECT_EQ(r[2].find("nicht gefunden"), std::string::npos) << ziel << ": " << r[2];
    // Standard output must be empty, so no level was made before the error.
    EXPECT_EQ(r[1], "") << "not a level made: " << ziel;
  }
  // Folders still to be made on the way are no obstacle.
  const auto r = Kribbo("--generate tief/drin/Neu --count 1 --seed 2 --stufe leicht");
  EXPECT_EQ(r[0], "0") << r[2];
  EXPECT_TRUE(fs::exists(ordner_ / "tief/drin/Neu/Level/1.lev"));
}

}  // namespace
}  // namespace kribbo
