// The replay command and the program's command line, on small fixture levels.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "board/leveltext.h"
#include "brett_text.h"
#include "programm.h"
#include "testordner.h"
#include "werkzeuge/replay.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Each test writes its levels into ./Level of its own folder, where Replay and the program look
// for level N unless --levels names another set.
class ReplayTest : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "Level");
  }
  void Level(int nr, const std::string& text) {
    LevelDateiAusText(ordner_ / "Level" / (std::to_string(nr) + ".lev"), text);
  }
  // Runs the program in the fixture folder; returns exit code, stdout, stderr.
  std::array<std::string, 3> Programm(const std::string& argumente, const std::string& umgebung = "") {
    // umgebung goes before the program on the shell line, so it can carry variable assignments or
    // an env prefix, as the language and display tests use.
    return testhilfe::ImOrdnerAusfuehren(ordner_, umgebung + " " + KRIBBO_PROGRAMM + " " + argumente);
  }
};

TEST_F(ReplayTest, PrintsTheStateAfterTheKeys) {
  Level(1, Raum({"@$x.", "...Z"}));
  Level(2, Raum({"@Z.r", ".f"}));
  DateiFehler fehler;
  // With the fourth argument true the sounds list stays empty, as the flag test shows. RDRR solves
  // level 1, and after the trailing x the state is that of level 2 with its code shown.
  auto json = Replay(ordner_, 1, "RDRRx", true, &fehler);
  ASSERT_TRUE(json) << fehler.Text();
  for (const char* teil :
       {"\"LevelNr\":2", "\"SpielerX\":5", "\"SpielerY\":3", "\"FreieParkplaetze\":0", "\"Erfolg\":true",
        "\"Figur\":\"imgBoing(4)\"", "\"Label1_2\":\"1\"", "\"Label3\":\"Der Geheimcode für Level 2 ist:\"",
        "\"Tastenfeld\":false", "\"Linie\":{\"sichtbar\":false,\"X1\":0,\"Y1\":0,\"X2\":0,\"Y2\":0}"}) {
    EXPECT_NE(json->find(teil), std::string::npos) << teil << "\n" << *json;
  }
  // The goal is not reached here: a red ball and a flag are left.
  json = Replay(ordner_, 2, "R", false, &fehler);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find("\"Erfolg\":false"), std::string::npos);
  EXPECT_NE(json->find("[12,0,7,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,12]"), std::string::npos);
  EXPECT_NE(json->find("\"imgFahne\""), std::string::npos);
}

TEST_F(ReplayTest, FlagPairAndTimerAndSounds) {
  Level(1, Raum({"@f.f"}));
  DateiFehler fehler;
  // The two Linie.wav entries and the visible line come from the pair of flags.
  auto json = Replay(ordner_, 1, "RRtttRR", false, &fehler);
  ASSERT_TRUE(json) << fehler.Text();
  EXPECT_NE(json->find("\"Klaenge\":[\"Linie.wav\",\"Linie.wav\"]"), std::string::npos) << *json;
  EXPECT_NE(json->find("\"Linie\":{\"sichtbar\":true,\"X1\":80.5,\"Y1\":48.5,\"X2\":144.5,\"Y2\":48.5}"),
            std::string::npos)
      << *json;
  EXPECT_NE(json->find("\"DrehBild\":3"), std::string::npos);
  EXPECT_NE(json->find("\"Fahne2\""), std::string::npos);
  // The same keys with the fourth argument true must leave the sounds list empty.
  json = Replay(ordner_, 1, "RRtttRR", true, &fehler);
  EXPECT_NE(json->find("\"Klaenge\":[]"), std::string::npos) << "gated sounds are off";
}

// Z takes a step back and Y does it again, silently: the JSON is that of the
// key string without the steps taken back.
TEST_F(ReplayTest, UndoAndRedoLetters) {
  Level(1, Raum({"@$x..", "a...."}));
  DateiFehler fehler;
  struct Fall {
    const char* mit;
    const char* ohne;
  };
  // In each pair ohne is mit with the undone steps dropped. RRZZY is R, R, two steps back and one
  // again, so R. RRZZZZZ shows that Z at the start does nothing, RZYYY that Y past the last undone
  // step does nothing, and RRZLZ that a new key after Z is itself undone by the next Z.
  for (const Fall& f : {Fall{"RRZ", "R"}, Fall{"RRZZY", "R"}, Fall{"RDZY", "RD"}, Fall{"DZ", ""}, Fall{"DZY", "D"},
                        Fall{"RRZZZZZ", ""}, Fall{"RZYYY", "R"}, Fall{"RRZLZ", "R"}}) {
    const auto mit = Replay(ordner_, 1, f.mit, false, &fehler);
    const auto ohne = Replay(ordner_, 1, f.ohne, false, &fehler);
    ASSERT_TRUE(mit && ohne) << fehler.Text();
    std::string erwartet = *ohne;
    // When only the undone part held D, the step onto the apple below the start, mit keeps
    // Apfel2.wav in its sounds while ohne's list is empty, so the expected text is patched.
    if (std::string(f.mit).find('D') != std::string::npos && std::string(f.ohne).find('D') == std::string::npos) {
      // The apple's sound was heard before the step was taken back.
      const auto pos = erwartet.find("\"Klaenge\":[]");
      ASSERT_NE(pos, std::string::npos);
      // 12 is the length of "Klaenge":[] here: nine characters for the quoted name, one colon and
      // two brackets.
      erwartet.replace(pos, 12, "\"Klaenge\":[\"Apfel2.wav\"]");
    }
    EXPECT_TRUE(*mit == erwartet) << f.mit;
  }
}

TEST_F(ReplayTest, ClicksOnlyWhereThePlayerCouldClick) {
  Level(1, Raum({"@Z"}));
  Level(2, Raum({".@Z"}));
  SatzDatei codes;
  codes.SchreibText(1, "1111");
  codes.SchreibText(2, "2222");
  // The codes for both levels are saved as Level/puzzle.pas beside the level files, and the keypad
  // cases below rely on them.
  ASSERT_TRUE(codes.Sichern(ordner_ / "Level" / "puzzle.pas", nullptr));
  DateiFehler fehler;
  // O without the panel, digits and P without the keypad do nothing.
  auto json = Replay(ordner_, 1, "O12P", false, &fehler);
  EXPECT_NE(json->find("\"Klaenge\":[]"), std::string::npos) << *json;
  // R reaches Z and ends level 1; O then opens level 2, which starts unsolved.
  json = Replay(ordner_, 1, "RO", false, &fehler);
  EXPECT_NE(json->find("\"LevelNr\":2"), std::string::npos);
  EXPECT_NE(json->find("\"Erfolg\":false"), std::string::npos);
  EXPECT_NE(json->find("\"SpielerX\":3"), std::string::npos);
  // G opens the keypad. Seven 2s are typed but only six reach lblPass, so the entry stops at six
  // digits.
  json = Replay(ordner_, 1, "G2222222", false, &fehler);
  EXPECT_NE(json->find("\"Tastenfeld\":true"), std::string::npos);
  EXPECT_NE(json->find("\"lblPass\":\"222222\""), std::string::npos);
  // Typing level 2's code 2222 and confirming with P moves to level 2, with richtig.wav followed
  // by Linie.wav at the end of the sounds.
  json = Replay(ordner_, 1, "G2222PG", false, &fehler);
  EXPECT_NE(json->find("\"LevelNr\":2"), std::string::npos);
  EXPECT_NE(json->find("\"richtig.wav\",\"Linie.wav\"]"), std::string::npos) << *json;
}

// Each bad call must end with a nonzero exit code and name its problem on standard error.
TEST_F(ReplayTest, CommandLineErrorsAreClearAndNonZero) {
  Level(1, Raum({"@Z"}));
  struct Fall {
    const char* argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"--replay 1 RQ", "unbekannte Taste 'Q'"},
      {"--replay 7 R", "Level/7.lev"},
      {"--replay x R", "Aufruf: kribbo --replay"},
      {"--replay 1", "Aufruf: kribbo --replay"},
      {"--replay 1 R --laut", "Aufruf: kribbo --replay"},
      {"--level-to-text fehlt.lev", "fehlt.lev"},
      {"--frobnicate", "unbekannter Aufruf"},
  };
  for (const Fall& f : faelle) {
    const auto [rc, aus, err] = Programm(f.argumente);
    EXPECT_NE(rc, "0") << f.argumente;
    EXPECT_NE(err.find(f.meldung), std::string::npos) << f.argumente << ": " << err;
  }
  // The failed replay of the missing level 7 must not create that file.
  EXPECT_FALSE(fs::exists(ordner_ / "Level" / "7.lev")) << "a replay never leaves files behind";
  const auto [rc, aus, err] = Programm("--replay 1 R");
  EXPECT_EQ(rc, "0") << err;
  EXPECT_EQ(aus.front(), '{');
}

TEST_F(ReplayTest, LevelTextRoundTripIsByteExact) {
  Level(1, Raum({"@$xrRgG1bB2T*fKFao", "Z3"}));
  const auto [rc, text, err] = Programm("--level-to-text Level/1.lev");
  ASSERT_EQ(rc, "0") << err;
  {
    // The inner block closes the stream, so l.txt is complete before the program reads it. The
    // leading name line must not change the level written.
    std::ofstream(ordner_ / "l.txt") << "; Name: Probe\n" << text;
  }
  const auto [rc2, aus2, err2] = Programm("--text-to-level l.txt neu.lev");
  ASSERT_EQ(rc2, "0") << err2;
  std::ifstream a(ordner_ / "Level" / "1.lev", std::ios::binary), b(ordner_ / "neu.lev", std::ios::binary);
  const std::string x(std::istreambuf_iterator<char>(a), {}), y(std::istreambuf_iterator<char>(b), {});
  // The level file has 30720 bytes, and the rebuilt one must match it byte for byte.
  EXPECT_EQ(x.size(), 30720u);
  EXPECT_EQ(x, y);
}

// --screenshot --level N looks for level N in the set --levels names, not in ./Level.
TEST_F(ReplayTest, AScreenshotOfALevelOfAnotherSet) {
  Level(1, Raum({"@Z"}));
  fs::create_directories(ordner_ / "satz" / "Level");
  LevelDateiAusText(ordner_ / "satz" / "Level" / "1.lev", Raum({"@Z"}));
  // Level 3 of satz has a row of boxes that level 1 lacks, so its picture must differ.
  LevelDateiAusText(ordner_ / "satz" / "Level" / "3.lev", Raum({"$$$$$$$$$", "@Z"}));
  const auto [rc, aus, err] = Programm("--levels satz --screenshot drei.png --level 3");
  ASSERT_EQ(rc, "0") << err;
  EXPECT_FALSE(fs::exists(ordner_ / "Level" / "3.lev")) << "nothing made in ./Level";
  const auto [rc1, aus1, err1] = Programm("--levels satz --screenshot eins.png");
  ASSERT_EQ(rc1, "0") << err1;
  EXPECT_NE(testhilfe::DateiText(ordner_ / "drei.png"), testhilfe::DateiText(ordner_ / "eins.png")) << "level 3 is shown";
  // A level missing from satz fails with exit 2 and names its path inside satz.
  const auto [rc2, aus2, err2] = Programm("--levels satz --screenshot x.png --level 2");
  EXPECT_EQ(rc2, "2");
  EXPECT_NE(err2.find("satz/Level/2.lev: Level-Datei fehlt"), std::string::npos) << err2;
}

TEST_F(ReplayTest, NoDisplayGivesAClearMessage) {
  for (const char* was : {"", "--editor", "--einstellungen"}) {
    // env -u removes the display variables, so the program finds no screen. Started with no
    // argument, as editor or as settings window, it must then exit 2 with a message.
    const auto [rc, aus, err] = Programm(was, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(rc, "2") << was;
    EXPECT_NE(err.find("kein Bildschirm"), std::string::npos) << was << ": " << err;
  }
}

}  // namespace
}  // namespace kribbo

namespace kribbo {
namespace {

// The solver's command line: limits are read strictly, each way to stop has
// its message and exit code.
TEST_F(ReplayTest, SolverLimitsAndExitCodes) {
  Level(1, Raum({"@$x.", "...Z"}));
  // Apples everywhere: found fast, but the shortest way is far beyond small limits.
  Level(2, Raum({"@aaaaaaaaaaaaa#Z", "aaaaaaaaaaaaaa#.", "aaaaaaaaaaaaaa#."}));
  struct Fall {
    const char* argumente;
    const char* code;
    const char* text;  // in stdout or stderr
  };
  // The exit codes are 0 for solved, 1 for no solution within the time limit, 2 for a bad call and
  // 3 for the memory limit reached. inf, nan and 1e999, which is out of range for a double, are
  // refused like 0 and 100000. --max-memory 16 is accepted where 8 is not.
  const Fall faelle[] = {
      {"--solve Level/1.lev", "0", "RDRR"},
      {"--solve Level/1.lev --shortest", "0", "RDRR"},
      {"--solve Level/1.lev --max-seconds inf", "2", "--max-seconds braucht eine Zahl"},
      {"--solve Level/1.lev --max-seconds nan", "2", "--max-seconds braucht eine Zahl"},
      {"--solve Level/1.lev --max-seconds 1e999", "2", "--max-seconds braucht eine Zahl"},
      {"--solve Level/1.lev --max-seconds 0", "2", "--max-seconds braucht eine Zahl"},
      {"--solve Level/1.lev --max-seconds 100000", "2", "--max-seconds braucht eine Zahl"},
      {"--solve Level/1.lev --max-memory 8", "2", "--max-memory braucht eine Zahl"},
      {"--solve Level/1.lev --max-memory abc", "2", "--max-memory braucht eine Zahl"},
      {"--check Level/1.lev --shortest", "2", "unbekanntes Argument: --shortest"},
      {"--solve Level/2.lev --shortest --max-memory 16", "3", "Speichergrenze erreicht"},
      {"--check Level/2.lev --max-memory 16", "3", "Speichergrenze des Lösers erreicht"},
      {"--solve Level/2.lev --shortest --max-seconds 0.2", "1", "Keine Lösung innerhalb der Zeitgrenze"},
      {"--solve Level/2.lev --max-seconds 5", "0", "Stellungen in"},
  };
  for (const Fall& f : faelle) {
    const auto [code, aus, fehler] = Programm(f.argumente);
    EXPECT_EQ(code, f.code) << f.argumente << "\n" << aus << fehler;
    // The text is looked for in standard output and standard error together, so each case can name
    // it without saying which stream carries it.
    EXPECT_NE((aus + fehler).find(f.text), std::string::npos) << f.argumente << "\n" << aus << fehler;
  }
}

// --sprache changes the windows only: the replay's JSON and what the command
// line says stay German and byte for byte the same; a language the game does
// not have is refused in German, before anything runs.
TEST_F(ReplayTest, SpracheAendertKeinenReplay) {
  Level(1, Raum({"@$x.", "...Z"}));
  // HOME and XDG_CONFIG_HOME point into the test folder, so a settings file written because of
  // --sprache would show up under konfig, which is checked below.
  const std::string umgebung = "HOME='" + ordner_.string() + "' XDG_CONFIG_HOME='" + ordner_.string() + "/konfig'";
  const auto deutsch = Programm("--replay 1 RDRRx", umgebung);
  ASSERT_EQ(deutsch[0], "0") << deutsch[2];
  // --sprache before or after the replay, and the German choice, must give the same exit code,
  // standard output and standard error as no choice at all.
  for (const char* wahl : {"--sprache en --replay 1 RDRRx", "--replay 1 RDRRx --sprache en", "--sprache de --replay 1 RDRRx"}) {
    const auto r = Programm(wahl, umgebung);
    EXPECT_EQ(r, deutsch) << wahl;
  }
  EXPECT_FALSE(fs::exists(ordner_ / "konfig" / "Kribbo" / "Kribbo.conf")) << "a replay keeps no language";
  // An unknown language is refused with exit 2, nothing on standard output and exactly this line
  // on standard error.
  const auto falsch = Programm("--sprache fr --replay 1 RDRRx", umgebung);
  EXPECT_EQ(falsch[0], "2");
  EXPECT_EQ(falsch[1], "");
  EXPECT_EQ(falsch[2], "kribbo: --sprache braucht de (deutsch) oder en (englisch)\n");
  // --sprache as the last argument, with no value, is refused too.
  const auto ohne = Programm("--replay 1 RDRRx --sprache", umgebung);
  EXPECT_EQ(ohne[0], "2");
  EXPECT_NE(ohne[2].find("--sprache braucht de (deutsch) oder en (englisch)"), std::string::npos) << ohne[2];
}

}  // namespace
}  // namespace kribbo
