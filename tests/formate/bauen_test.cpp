// The level-set builder on broken, hostile and clashing sources, and on the
// target it replaces: it checks everything first, refuses what it cannot
// build with a message, and swaps the whole set or leaves the old one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "board/leveltext.h"
#include "board/titel.h"
#include "brett_text.h"
#include "testordner.h"
#include "formate/levelsatz.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// A playable little level whose top row says which one it is.
std::string Quelle(char kennung, const std::string& kopf = "") {
  // Puts any extra header text first, then the line "; Code: <letter>42", then a one-row room
  // "@Z<letter>"; AByteOrderMarkIsNoFault finds that letter's code at codes[4][2].
  return kopf + "; Code: " + std::string(1, kennung) + "42\n" + Raum({std::string("@Z") + kennung});
}

// Sources go into ordner_/quellen. alarm(120) ends the whole test process by SIGALRM if a test
// runs past two minutes, and TearDown cancels it so that no alarm reaches a later test.
class Bauen : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "quellen");
    ::alarm(120);
  }
  void TearDown() override {
    ::alarm(0);
    OrdnerTest::TearDown();
  }
  void Schreib(const std::string& name, const std::string& text) { testhilfe::DateiSchreiben(ordner_ / "quellen" / name, text); }
  static std::map<std::string, std::string> Stand(const fs::path& o) { return testhilfe::OrdnerStand(o); }
  // When reading fails, the && skips LevelSatzBauen, so the target is not touched and fehler holds
  // the reading error.
  bool Baue(const fs::path& quellen, const fs::path& ziel, DateiFehler* fehler) {
    auto satz = LevelSatzLesen(quellen, fehler);
    return satz && LevelSatzBauen(*satz, ziel, fehler);
  }
};

// Only digit strings with a value from 1 to 32767 give a number, leading zeros allowed, so "0007"
// is 7. Signs, spaces, hex, exponents, trailing letters, zero and anything larger come back empty,
// which value_or turns into 0 here.
TEST(LevelNummer, OnlyPlainNumbersInRangeAreLevels) {
  const std::vector<std::pair<std::string, int>> faelle = {
      {"7", 7}, {"07", 7}, {"0007", 7}, {"1", 1}, {"32767", 32767},
      {"0", 0}, {"00", 0}, {"32768", 0}, {"1000000", 0}, {"2147483647", 0}, {"99999999999999999999", 0},
      {"7abc", 0}, {"1e5", 0}, {"+7", 0}, {"-7", 0}, {" 7", 0}, {"7 ", 0}, {"", 0}, {"0x10", 0},
  };
  for (const auto& [name, nummer] : faelle) EXPECT_EQ(NummerAusName(name).value_or(0), nummer) << name;
}

// A first good build leaves a target whose exact file names and contents every refusal below must
// keep.
TEST_F(Bauen, RefusesBrokenSourcesWithAMessageAndLeavesTheTarget) {
  // The target holds a built set that must survive every refusal.
  Schreib("1.txt", Quelle('a'));
  DateiFehler fehler;
  ASSERT_TRUE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << fehler.Text();
  const auto alt = Stand(ordner_ / "Level");
  ASSERT_EQ(alt.size(), 2u);

  struct Fall {
    const char* was;
    std::function<void()> quellen;  // into an emptied source folder
    const char* meldung;
  };
  // Two names that give the same number clash. The play-only case puts 'D' in place of the board's
  // letter; searching from index 10 passes the header's letter at index 8. The UTF-16 case starts
  // with the byte-order mark FF FE. In the last case one broken file refuses the whole set, and
  // the message names that file.
  const std::vector<Fall> faelle = {
      {"empty folder", [] {}, "keine Level-Quellen"},
      {"only other files", [&] { Schreib("liesmich.md", "x"); }, "keine Level-Quellen"},
      {"clashing numbers", [&] { Schreib("7.txt", Quelle('a')); Schreib("07.txt", Quelle('b')); }, "sind beide Level 7"},
      {"letters after the number", [&] { Schreib("7abc.txt", Quelle('a')); }, "nur Ziffern"},
      {"exponent", [&] { Schreib("1e5.txt", Quelle('a')); }, "nur Ziffern"},
      {"number zero", [&] { Schreib("0.txt", Quelle('a')); }, "von 1 bis 32767"},
      {"number too large", [&] { Schreib("2147483647.txt", Quelle('a')); }, "von 1 bis 32767"},
      {"a million", [&] { Schreib("1000000.txt", Quelle('a')); }, "von 1 bis 32767"},
      {"FIFO as source", [&] { ::mkfifo((ordner_ / "quellen" / "3.txt").c_str(), 0644); }, "FIFO"},
      {"folder as source", [&] { fs::create_directory(ordner_ / "quellen" / "3.txt"); }, "Ordner"},
      {"huge source", [&] { Schreib("3.txt", std::string(MaxLevelTextBytes + 1, ';')); }, "größer als 64 KiB"},
      {"play-only code", [&] { auto q = Quelle('a'); q[q.find('a', 10)] = 'D'; Schreib("3.txt", q); }, "entsteht nur im Spiel"},
      {"CR-only line ends",
       [&] {
         auto q = Quelle('a');
         std::replace(q.begin(), q.end(), '\n', '\r');
         Schreib("3.txt", q);
       },
       "nur mit CR"},
      {"NUL byte", [&] { auto q = Quelle('a'); q[q.size() - 5] = '\0'; Schreib("3.txt", q); }, "NUL-Byte"},
      {"UTF-16", [&] { Schreib("3.txt", "\xFF\xFE;\0 \0"); }, "UTF-16"},
      {"one good, one broken", [&] { Schreib("1.txt", Quelle('b')); Schreib("2.txt", "kaputt\n"); }, "2.txt"},
  };
  // The folder is emptied and refilled for each case. fehler is reused, so each refusal must write
  // its own message for the find to test anything.
  for (const auto& f : faelle) {
    fs::remove_all(ordner_ / "quellen");
    fs::create_directory(ordner_ / "quellen");
    f.quellen();
    EXPECT_FALSE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << f.was;
    EXPECT_NE(fehler.Text().find(f.meldung), std::string::npos) << f.was << ": " << fehler.Text();
    EXPECT_EQ(Stand(ordner_ / "Level"), alt) << f.was;
  }
  EXPECT_FALSE(Baue(ordner_ / "fehlt", ordner_ / "Level", &fehler));
  EXPECT_NE(fehler.Text().find("nicht gefunden"), std::string::npos) << fehler.Text();
  EXPECT_EQ(Stand(ordner_ / "Level"), alt);
}

TEST_F(Bauen, AByteOrderMarkIsNoFault) {
  Schreib("1.txt", "\xEF\xBB\xBF" + Quelle('a'));
  DateiFehler fehler;
  auto satz = LevelSatzLesen(ordner_ / "quellen", &fehler);
  ASSERT_TRUE(satz) << fehler.Text();
  EXPECT_EQ((*satz)[0].codes[4][2], *CodeFuerZeichen('a'));
}

// Each case takes a snapshot of the whole test folder first, so a refusal may neither change the
// target nor leave anything beside it.
TEST_F(Bauen, RefusesATargetThatIsNoLevelSet) {
  Schreib("1.txt", Quelle('a'));
  auto satz = LevelSatzLesen(ordner_ / "quellen", nullptr);
  ASSERT_TRUE(satz);
  struct Fall {
    const char* was;
    std::function<fs::path()> ziel;
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"a file", [&] { std::ofstream(ordner_ / "datei") << "x"; return ordner_ / "datei"; }, "kein Ordner"},
      {"a folder with other files",
       [&] {
         fs::create_directory(ordner_ / "Level");
         std::ofstream(ordner_ / "Level" / "notizen.txt") << "meins";
         return ordner_ / "Level";
       },
       "notizen.txt"},
      {"a link into nothing", [&] { fs::create_symlink("fehlt", ordner_ / "Level"); return ordner_ / "Level"; }, "ins Leere"},
  };
  for (const auto& f : faelle) {
    fs::remove_all(ordner_ / "Level");
    const fs::path ziel = f.ziel();
    const auto vorher = Stand(ordner_);
    DateiFehler fehler;
    EXPECT_FALSE(LevelSatzBauen(*satz, ziel, &fehler)) << f.was;
    EXPECT_NE(fehler.Text().find(f.meldung), std::string::npos) << f.was << ": " << fehler.Text();
    EXPECT_EQ(Stand(ordner_), vorher) << f.was;
  }
  // An empty set is refused, and no folder is created for its target.
  EXPECT_FALSE(LevelSatzBauen({}, ordner_ / "neu", nullptr)) << "an empty set";
  EXPECT_FALSE(fs::exists(ordner_ / "neu"));
}

TEST_F(Bauen, ReplacesTheWholeSetAndKeepsALinkedTarget) {
  // Old set: levels 1 to 3; new set: levels 1 and 2. Level 3 must go.
  for (const char* n : {"1.txt", "2.txt", "3.txt"}) Schreib(n, Quelle('a'));
  // Level is a symbolic link to echt. The rebuild must write through it and keep the link, even
  // when the target is given with a trailing slash.
  fs::create_directory(ordner_ / "echt");
  fs::create_symlink("echt", ordner_ / "Level");
  DateiFehler fehler;
  ASSERT_TRUE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << fehler.Text();
  // The second set drops level 3 and gives level 2 the letter b, so a merge instead of a swap
  // would leave a 3.lev behind.
  fs::remove(ordner_ / "quellen" / "3.txt");
  Schreib("2.txt", Quelle('b'));
  ASSERT_TRUE(Baue(ordner_ / "quellen", (ordner_ / "Level").string() + "/", &fehler)) << fehler.Text();
  EXPECT_TRUE(fs::is_symlink(ordner_ / "Level"));
  const auto neu = Stand(ordner_ / "echt");
  EXPECT_EQ(neu.size(), 3u);
  EXPECT_TRUE(neu.count("2.lev") && !neu.count("3.lev"));
  EXPECT_EQ((*LevelLesen(ordner_ / "Level" / "2.lev", nullptr))[4][2], *CodeFuerZeichen('b'));
  // IstZwischenName marks the builder's working names, and none may remain beside the target after
  // a good build.
  for (const auto& e : fs::directory_iterator(ordner_))
    EXPECT_FALSE(IstZwischenName(e.path().filename().string())) << e.path();
}

// The sources' names go with the set, for the level list and the window
// title; a set built again with them in place is still a level set.
TEST_F(Bauen, TheLevelsNamesGoIntoTitelTxt) {
  // Only levels 1 and 3 carry a Name header. The title file has one line per named level, its
  // number and then its name, with ö and & kept as written.
  Schreib("1.txt", Quelle('a', "; Name: Erste Schritte\n"));
  Schreib("2.txt", Quelle('b'));
  Schreib("3.txt", Quelle('a', "; Name: Größer & weiter\n"));
  DateiFehler fehler;
  ASSERT_TRUE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << fehler.Text();
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "Level" / kTitelDatei), "1 Erste Schritte\n3 Größer & weiter\n");
  EXPECT_EQ(TitelAusText(testhilfe::DateiText(ordner_ / "Level" / kTitelDatei)),
            (std::map<int, std::string>{{1, "Erste Schritte"}, {3, "Größer & weiter"}}));
  // Building again into a target that now holds kTitelDatei must succeed, so the title file does
  // not count as a foreign file.
  ASSERT_TRUE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << fehler.Text();
}

TEST_F(Bauen, AFailureHalfWayLeavesTheOldSet) {
  Schreib("1.txt", Quelle('a'));
  DateiFehler fehler;
  ASSERT_TRUE(Baue(ordner_ / "quellen", ordner_ / "Level", &fehler)) << fehler.Text();
  const auto alt = Stand(ordner_ / "Level");
  // Level 300 makes puzzle.pas 38,400 bytes: more than this process may write.
  Schreib("1.txt", Quelle('b'));
  Schreib("300.txt", Quelle('b'));
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit and the ignored SIGXFSZ apply only to the forked child. A write past 35000 bytes
    // then fails with EFBIG instead of ending the process, so the builder sees an ordinary write
    // error.
    const rlimit grenze{35000, 35000};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    // The exit code carries the result back: 0 built, 1 refused with the too-large message, 2
    // refused for any other reason. _exit skips the exit handlers inherited from the test process.
    DateiFehler f;
    const bool gut = Baue(ordner_ / "quellen", ordner_ / "Level", &f);
    ::_exit(gut ? 0 : f.Text().find("Die Datei ist zu groß") != std::string::npos ? 1 : 2);
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Stand(ordner_ / "Level"), alt);
  for (const auto& e : fs::directory_iterator(ordner_))
    EXPECT_FALSE(IstZwischenName(e.path().filename().string())) << e.path();
}

TEST_F(Bauen, AKillAtAnyMomentLeavesTheOldSetOrTheNew) {
  // Set a holds levels 1 to 4 with the letter a; set b holds levels 1 to 3 with level 1 changed to
  // b. Building b and then a records the exact state each one leaves.
  for (const char* n : {"1.txt", "2.txt", "3.txt", "4.txt"}) Schreib(n, Quelle('a'));
  auto a = LevelSatzLesen(ordner_ / "quellen", nullptr);
  fs::remove(ordner_ / "quellen" / "4.txt");
  Schreib("1.txt", Quelle('b'));
  auto b = LevelSatzLesen(ordner_ / "quellen", nullptr);
  ASSERT_TRUE(a && b);
  const fs::path ziel = ordner_ / "Level";
  ASSERT_TRUE(LevelSatzBauen(*b, ziel, nullptr));
  const auto standB = Stand(ziel);
  ASSERT_TRUE(LevelSatzBauen(*a, ziel, nullptr));
  const auto standA = Stand(ziel);
  // The fixed seed makes the kill delays, from 0 to 19999 microseconds, the same on every run.
  std::mt19937 zufall(5);
  int mitte = 0;
  for (int runde = 0; runde < 30; ++runde) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      // The child builds b, a, b, a and so on without end until it is killed, so the kill lands at
      // varying points of a build.
      for (int i = 0;; ++i) LevelSatzBauen(i % 2 ? *a : *b, ziel, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 20000));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    const auto stand = Stand(ziel);
    ASSERT_TRUE(stand == standA || stand == standB) << "round " << runde << ": " << stand.size() << " files";
    // Rounds that left set b are only recorded as a property and not asserted, since any split
    // between the two sets is allowed.
    mitte += stand == standB;
  }
  // The next build clears what the killed builders left beside the target.
  ASSERT_TRUE(LevelSatzBauen(*a, ziel, nullptr));
  for (const auto& e : fs::directory_iterator(ordner_))
    EXPECT_FALSE(IstZwischenName(e.path().filename().string())) << e.path();
  RecordProperty("rounds_with_new_set", mitte);
}

}  // namespace
}  // namespace kribbo
