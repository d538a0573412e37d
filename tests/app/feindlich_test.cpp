// The program and the game against hostile files: FIFOs, devices, links,
// huge and broken files, empty and clashing level sets. Each case ends at
// once with its message and exit code and leaves every file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "board/leveltext.h"
#include "brett_text.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class FeindlichProgramm : public testhilfe::OrdnerTest {
 public:
  using OrdnerTest::ordner_;
  void Level(const fs::path& p, const std::string& text) { LevelDateiAusText(p, text); }
  void Fifo(const std::string& name) { ASSERT_EQ(::mkfifo((ordner_ / name).c_str(), 0644), 0); }
  void Text(const std::string& name, const std::string& text) { testhilfe::DateiSchreiben(ordner_ / name, text); }

 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "Level");
    ::alarm(120);
  }
  void TearDown() override {
    ::alarm(0);
    OrdnerTest::TearDown();
  }
  // Exit code (124: it hung and was stopped), stdout, stderr.
  std::array<std::string, 3> Programm(const std::string& argumente) {
    return testhilfe::ImOrdnerAusfuehren(ordner_, std::string("timeout 20 ") + KRIBBO_PROGRAMM + " " + argumente);
  }
  std::map<std::string, std::string> Stand() const { return testhilfe::OrdnerStand(ordner_); }
};

TEST_F(FeindlichProgramm, EveryCommandEndsWithItsMessage) {
  // A level whose cell (1,1) holds the tag-3 value 100000 and (2,1) code 24.
  auto fremdeDatei = [](FeindlichProgramm& t) {
    SatzDatei d;
    for (int k = 1; k <= 240; ++k) d.SchreibZahl2(k, 12);
    d.SchreibZahl3(1, 100000);
    d.SchreibZahl2(13, 24);
    ASSERT_TRUE(d.Sichern(t.ordner_ / "fremd.lev", nullptr));
  };
  struct Fall {
    const char* argumente;
    std::function<void(FeindlichProgramm&)> vorher;
    int code;
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"--text-to-level q.txt pipe.lev", [](auto& t) { t.Text("q.txt", Raum({"@Z"})); t.Fifo("pipe.lev"); }, 2, "FIFO"},
      {"--text-to-level pipe.txt neu.lev", [](auto& t) { t.Fifo("pipe.txt"); }, 2, "FIFO"},
      {"--text-to-level q.txt /dev/null", [](auto& t) { t.Text("q.txt", Raum({"@Z"})); }, 2, "Gerät"},
      {"--text-to-level q.txt weg.lev",
       [](auto& t) { t.Text("q.txt", Raum({"@Z"})); fs::create_symlink("/tmp/kribbo-nirgends/x.lev", t.ordner_ / "weg.lev"); },
       2, "die es nicht gibt"},
      {"--text-to-level gross.txt neu.lev", [](auto& t) { t.Text("gross.txt", std::string(70000, ';')); }, 2,
       "größer als 64 KiB"},
      {"--text-to-level d.txt neu.lev", [](auto& t) { t.Text("d.txt", Raum({"@ZD"})); }, 2, "nur im Spiel"},
      {"--level-to-text pipe.lev", [](auto& t) { t.Fifo("pipe.lev"); }, 2, "keine Level-Datei"},
      {"--level-to-text fremd.lev", fremdeDatei, 2, "(1,1) = 100000, (2,1) = 24"},
      {"--check fremd.lev", fremdeDatei, 1, "(1,1) = 100000 (passt nicht in 16 Bit"},
      {"--build-levels leer Level",
       [](auto& t) { fs::create_directory(t.ordner_ / "leer"); t.Text("Level/puzzle.pas", "alt"); }, 2,
       "keine Level-Quellen"},
      {"--build-levels fehlt Level", [](auto& t) { t.Text("Level/puzzle.pas", "alt"); }, 2, "nicht gefunden"},
      {"--build-levels q Level",
       [](auto& t) {
         fs::create_directory(t.ordner_ / "q");
         t.Text("q/7.txt", Raum({"@Z"}));
         t.Text("q/07.txt", Raum({"@Z"}));
       },
       2, "sind beide Level 7"},
      {"--build-levels q Level",
       [](auto& t) {
         fs::create_directory(t.ordner_ / "q");
         t.Text("q/2147483647.txt", Raum({"@Z"}));
       },
       2, "von 1 bis 32767"},
      {"--screenshot bild.png --level 99", [](auto&) {}, 2, "Level/99.lev: Level-Datei fehlt"},
      {"--screenshot bild.png --level 2", [](auto& t) { t.Fifo("Level/2.lev"); }, 2, "Level/2.lev: Level-Datei fehlt"},
      {"--screenshot pipe.png", [](auto& t) { t.Fifo("pipe.png"); }, 2, "FIFO"},
      {"--screenshot /dev/null", [](auto&) {}, 2, "Gerät"},
      {"--replay 1 RO",
       [](auto& t) {
         t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"}));
         t.Text("Level/puzzle.pas", "");
         t.Fifo("Level/2.lev");
       },
       2, "Level 2 kann nicht gelesen werden"},
      {"--replay 1 R",
       [](auto& t) {
         t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"}));
         t.Level(t.ordner_ / "Level" / "2.lev", Raum({"@Z"}));  // the panel shows level 2's code
         fs::create_symlink("/dev/zero", t.ordner_ / "Level" / "puzzle.pas");
       },
       2, "Geheimcodes können nicht gelesen werden"},
      {"--replay 1 G1P",
       [](auto& t) {
         t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"}));
         t.Fifo("Level/puzzle.pas");
       },
       2, "FIFO"},
  };
  for (const auto& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "Level");
    f.vorher(*this);
    const auto vorher = Stand();
    const auto [rc, aus, err] = Programm(f.argumente);
    EXPECT_EQ(rc, std::to_string(f.code)) << f.argumente << "\n" << err;
    EXPECT_NE((aus + err).find(f.meldung), std::string::npos) << f.argumente << "\n" << aus << err;
    EXPECT_EQ(Stand(), vorher) << f.argumente;
    if (f.code == 2) {
      EXPECT_EQ(aus, "") << f.argumente;
    }
  }
}

// The game itself: a special file where a level or the code file should be
// gives the fallback board and a message, and play goes on.
TEST_F(FeindlichProgramm, TheGameNeverHangsOnASpecialFile) {
  struct Fall {
    const char* was;
    std::function<void(FeindlichProgramm&)> vorher;
    std::function<void(Spiel&)> spielen;
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"level 1 at start is a FIFO", [](auto& t) { t.Fifo("Level/1.lev"); }, [](Spiel&) {}, "FIFO"},
      {"level 1 links to nothing",
       [](auto& t) { fs::create_symlink("../anderswo/1.lev", t.ordner_ / "Level" / "1.lev"); }, [](Spiel&) {},
       "die es nicht gibt"},
      {"the next level is a FIFO",
       [](auto& t) {
         t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"}));
         t.Text("Level/puzzle.pas", "");
         t.Fifo("Level/2.lev");
       },
       [](Spiel& s) { s.Form_KeyDown(Taste::Rechts); s.cmdOK_Click(); }, "Level 2 kann nicht gelesen werden"},
      {"the code file is a FIFO",
       [](auto& t) { t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"})); t.Fifo("Level/puzzle.pas"); },
       [](Spiel& s) { s.Label4_Click(); s.cmdPass_Click(1); s.cmdPassOK_Click(); }, "FIFO"},
      {"the code file is an endless device",
       [](auto& t) {
         t.Level(t.ordner_ / "Level" / "1.lev", Raum({"@Z"}));
         fs::create_symlink("/dev/zero", t.ordner_ / "Level" / "puzzle.pas");
       },
       [](Spiel& s) { s.Label4_Click(); s.cmdPass_Click(1); s.cmdPassOK_Click(); }, "Gerät"},
  };
  for (const auto& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "Level");
    f.vorher(*this);
    const auto vorher = Stand();
    Aufnahme fx;
    Spiel spiel(fx, ordner_);
    spiel.Form_Activate();
    f.spielen(spiel);
    ASSERT_FALSE(fx.meldungen.empty()) << f.was;
    EXPECT_NE(fx.meldungen.back().find(f.meldung), std::string::npos) << f.was << ": " << fx.meldungen.back();
    EXPECT_EQ(Stand(), vorher) << f.was;
    EXPECT_FALSE(fs::exists(ordner_ / "anderswo")) << f.was;
  }
}

}  // namespace
}  // namespace kribbo
