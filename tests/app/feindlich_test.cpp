// The program and the game against hostile files: FIFOs, devices, links,
// huge and broken files, empty and clashing level sets. Each case ends at
// once with its message and exit code and leaves every file as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    return testhilfe::ImOrdnerAusfuehren(ordner_, testhilfe::Zeitlimit(20) + KRIBBO_PROGRAMM + " " + argumente);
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

// A result that never arrives is no success: standard output on a full disk
// or closed, a set exported with gaps in its numbering, a picture of a level
// that cannot be read. Each case: its exit code, its message, and the folder
// as it was unless the command is meant to write there.
TEST_F(FeindlichProgramm, AResultThatNeverArrivesIsAFailure) {
  auto kistenSatz = [](FeindlichProgramm& t) {
    fs::create_directories(t.ordner_ / "satz/Level");
    for (int n : {1, 2, 5, 9}) t.Level(t.ordner_ / "satz/Level" / (std::to_string(n) + ".lev"), Raum({"@$x.Z"}));
    t.Text("satz/Level/puzzle.pas", "");
  };
  auto einLevel = [](FeindlichProgramm& t) {
    t.Level(t.ordner_ / "Level/1.lev", Raum({"@Z"}));
    t.Text("Level/puzzle.pas", "");
    t.Text("q.txt", Raum({"@$x.Z"}));
  };
  struct Fall {
    const char* argumente;
    const char* ausgabe;  // "/dev/full", "&-", or "" to catch it
    std::function<void(FeindlichProgramm&)> vorher;
    int code;
    const char* meldung;       // on standard error
    const char* aus = "";      // what standard output must hold, when caught
    bool schreibt = false;     // the command's own file lands in the folder
  };
  const char* voll = "Standardausgabe: Kein Platz mehr auf dem Datenträger";
  const char* zu = "die Standardausgabe ist geschlossen";
  const std::vector<Fall> faelle = {
      {"--version", "/dev/full", einLevel, 2, voll},
      {"--version", "&-", einLevel, 2, zu},
      {"--help", "&-", einLevel, 2, zu},
      {"--level-to-text Level/1.lev", "/dev/full", einLevel, 2, voll},
      {"--level-to-text Level/1.lev", "&-", einLevel, 2, zu},
      {"--replay 1 R", "/dev/full", einLevel, 2, voll},
      {"--replay 1 R", "&-", einLevel, 2, zu},
      {"--solve Level/1.lev", "/dev/full", einLevel, 2, voll},
      {"--solve Level/1.lev --shortest", "&-", einLevel, 2, zu},
      {"--check Level/1.lev", "/dev/full", einLevel, 2, voll},
      {"--export-sokoban satz -", "/dev/full", kistenSatz, 2, voll},
      {"--export-sokoban satz -", "&-", kistenSatz, 2, zu},
      // Nothing to print: a closed standard output is no reason to fail, and
      // no file the command writes takes its place.
      {"--text-to-level q.txt neu.lev", "&-", einLevel, 0, "", "", true},
      {"--export-sokoban satz neu.txt", "&-", kistenSatz, 0, "Lücke", "", true},
      // Every level of a set with gaps, the gaps named.
      {"--export-sokoban satz -", "", kistenSatz, 0, "Lücke in der Nummerierung: Level 3 bis 4 fehlen\n"
                                                     "Lücke in der Nummerierung: Level 6 bis 8 fehlen\n",
       "; Level 9\n"},
      // The level a picture shows: missing, a FIFO, a folder; in the set chosen.
      {"--screenshot bild.png", "", [](auto& t) { t.Text("Level/puzzle.pas", ""); }, 2,
       "Level/1.lev: Level-Datei fehlt oder ist nicht lesbar"},
      {"--screenshot bild.png", "", [](auto& t) { t.Fifo("Level/1.lev"); }, 2, "Level/1.lev: Level-Datei fehlt"},
      {"--screenshot bild.png --level 3", "", [](auto& t) { fs::create_directory(t.ordner_ / "Level/3.lev"); }, 2,
       "Level/3.lev: Level-Datei fehlt"},
      {"--levels satz --screenshot bild.png --level 5", "", kistenSatz, 0, "", "", true},
      {"--levels satz --screenshot bild.png --level 3", "", kistenSatz, 2, "satz/Level/3.lev: Level-Datei fehlt"},
  };
  for (const auto& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "Level");
    f.vorher(*this);
    const auto vorher = Stand();
    const auto [rc, aus, err] = testhilfe::ImOrdnerAusfuehren(
        ordner_, testhilfe::Zeitlimit(20) + KRIBBO_PROGRAMM + " " + f.argumente, f.ausgabe);
    const std::string fall = std::string(f.argumente) + " >" + f.ausgabe;
    EXPECT_EQ(rc, std::to_string(f.code)) << fall << "\n" << err;
    EXPECT_NE(err.find(f.meldung), std::string::npos) << fall << "\n" << err;
    if (!*f.ausgabe) {
      EXPECT_NE(aus.find(f.aus), std::string::npos) << fall << "\n" << aus;
    }
    if (!f.schreibt) {
      EXPECT_EQ(Stand(), vorher) << fall;
    }
  }
  // What the commands wrote with standard output closed is what they write
  // otherwise: nothing of theirs went astray into it.
  fs::remove_all(ordner_);
  fs::create_directories(ordner_ / "Level");
  kistenSatz(*this);
  einLevel(*this);
  for (const char* ausgabe : {"", "&-"}) {
    const std::string name = *ausgabe ? "zu" : "offen";
    testhilfe::ImOrdnerAusfuehren(ordner_, std::string(KRIBBO_PROGRAMM) + " --export-sokoban satz " + name + ".txt",
                                  ausgabe);
    testhilfe::ImOrdnerAusfuehren(ordner_, std::string(KRIBBO_PROGRAMM) + " --text-to-level q.txt " + name + ".lev",
                                  ausgabe);
  }
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "zu.txt"), testhilfe::DateiText(ordner_ / "offen.txt"));
  EXPECT_NE(testhilfe::DateiText(ordner_ / "zu.txt").find("; Level 9\n"), std::string::npos);
  EXPECT_EQ(testhilfe::DateiText(ordner_ / "zu.lev"), testhilfe::DateiText(ordner_ / "offen.lev"));
}

// A display number no X server answers on: neither its socket file nor an
// abstract socket of that name exists.
int FreieAnzeige() {
  const std::string unix = testhilfe::DateiText("/proc/net/unix");
  for (int n = 31999; n > 31000; --n) {
    const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
    if (!fs::exists(name) && unix.find(name + "\n") == std::string::npos) return n;
  }
  return 31999;
}

// Started without a display it can reach, every window of the game ends with
// its own German message and exit code 2, never with Qt's abort (134), and
// leaves the folder as it was.
TEST_F(FeindlichProgramm, WithoutAReachableDisplayTheGameSaysSo) {
  Level(ordner_ / "Level" / "1.lev", Raum({"@Z"}));
  Text("Level/puzzle.pas", "");
  fs::create_directories(ordner_ / "heim");
  const std::string anzeige = ":" + std::to_string(FreieAnzeige());
  struct Fall {
    std::string umgebung;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"DISPLAY=" + anzeige, "kein Bildschirm erreichbar (DISPLAY="},
      {"WAYLAND_DISPLAY=kribbo-gibt-es-nicht QT_QPA_PLATFORM=wayland",
       "kein Bildschirm erreichbar (QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=kribbo-gibt-es-nicht)"},
      {"QT_QPA_PLATFORM=gibt-es-nicht", "kein Bildschirm erreichbar (QT_QPA_PLATFORM=gibt-es-nicht)"},
      {"DISPLAY= WAYLAND_DISPLAY=", "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)"},
      {"", "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)"},
  };
  const auto vorher = Stand();
  for (const Fall& f : faelle) {
    for (const char* befehl : {"", "--einstellungen", "--editor", "--zoom 2"}) {
      const std::string zeile = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME='" +
                                (ordner_ / "heim").string() + "' " + f.umgebung + " " + testhilfe::Zeitlimit(20) + KRIBBO_PROGRAMM +
                                " " + befehl;
      const auto [rc, aus, err] = testhilfe::ImOrdnerAusfuehren(ordner_, zeile);
      const std::string fall = f.umgebung + " kribbo " + befehl;
      EXPECT_EQ(rc, "2") << fall << "\n" << err;
      // One line, the game's own: Qt's warnings before it gave up are not shown.
      EXPECT_EQ(err.rfind(std::string("kribbo: ") + f.meldung, 0), 0u) << fall << "\n" << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << fall << "\n" << err;
      EXPECT_NE(err.find("; Kribbo braucht eine grafische Oberfläche.\n"), std::string::npos) << fall << "\n" << err;
      EXPECT_EQ(aus, "") << fall;
      EXPECT_EQ(Stand(), vorher) << fall;
    }
  }
}

// The settings file a FIFO (or a device): the game and the editor start
// without ever opening it, say so, and end on SIGTERM through their loop.
// The FIFO tells on a reader: a writer's open without blocking succeeds only
// while someone waits in open() to read it.
TEST_F(FeindlichProgramm, ASettingsFileThatIsNoFileNeverHoldsUpTheStart) {
  Level(ordner_ / "Level" / "1.lev", Raum({"@Z"}));
  Text("Level/puzzle.pas", "");
  fs::create_directories(ordner_ / "konfig" / "Kribbo");
  const fs::path fifo = ordner_ / "konfig" / "Kribbo" / "Kribbo.conf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(ordner_ / "lauf");
  fs::permissions(ordner_ / "lauf", fs::perms::owner_all);
  for (const char* befehl : {"", "--editor"}) {
    SCOPED_TRACE(std::string("kribbo ") + befehl);
    const fs::path fehler = ordner_.string() + ".stderr";
    const pid_t kind = ::fork();
    if (kind == 0) {
      ::setenv("HOME", (ordner_ / "heim").c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (ordner_ / "konfig").c_str(), 1);
      ::setenv("XDG_CONFIG_DIRS", (ordner_ / "system").c_str(), 1);
      ::setenv("XDG_DATA_HOME", (ordner_ / "daten").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", (ordner_ / "lauf").c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (::chdir(ordner_.c_str()) != 0) ::_exit(98);
      const int err = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(err, 2);
      if (*befehl) ::execl(KRIBBO_PROGRAMM, KRIBBO_PROGRAMM, befehl, static_cast<char*>(nullptr));
      else ::execl(KRIBBO_PROGRAMM, KRIBBO_PROGRAMM, static_cast<char*>(nullptr));
      ::_exit(99);
    }
    ASSERT_GT(kind, 0);
    // Until its signal handlers are there (the window's loop is next), or
    // until it is seen waiting on the FIFO.
    bool wartet = false, bereit = false;
    for (int i = 0; i < 400 * testhilfe::kBremse && !wartet && !bereit; ++i) {
      const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (w >= 0) {
        wartet = true;
        ::close(w);
        break;
      }
      const std::string status = testhilfe::DateiText("/proc/" + std::to_string(kind) + "/status");
      const size_t cgt = status.find("SigCgt:");
      if (cgt != std::string::npos && (std::stoull(status.substr(cgt + 7), nullptr, 16) >> (SIGTERM - 1)) & 1) bereit = true;
      ::usleep(50'000);
    }
    EXPECT_FALSE(wartet) << "the start hangs in open() on the FIFO";
    EXPECT_TRUE(bereit) << testhilfe::DateiText(fehler);
    ::usleep(200'000);  // into the loop
    ::kill(kind, wartet || !bereit ? SIGKILL : SIGTERM);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (bereit && !wartet) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
      EXPECT_NE(testhilfe::DateiText(fehler).find("kribbo: " + fifo.string() +
                                                  ": keine normale Datei (eine benannte Pipe); die Einstellungen werden bei diesem Start weder gelesen"),
                std::string::npos)
          << testhilfe::DateiText(fehler);
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo) << "left as it is";
    fs::remove(fehler);
  }
}

// Limits on a level no search finishes: each command stops at its limit
// with its exit code and message, well inside the 20 s the test gives it
// (timeout's 124 would show a limit run over), and writes nothing.
TEST_F(FeindlichProgramm, TheSolversLimitsEndEveryCommand) {
  Text("lager.txt",
       "####################\n"
       "#@.....#...........#\n"
       "#.$$$$.#.$$$$$$$$..#\n"
       "#.$..$.#...........#\n"
       "#.$$$$...$$$$$$$$..#\n"
       "#......#...........#\n"
       "####.###...........#\n"
       "#xxxxxxxxxxxxxxxxxx#\n"
       "#xxxxxxx...........#\n"
       "#..................#\n"
       "#.................Z#\n"
       "####################\n");
  ASSERT_EQ(Programm("--text-to-level lager.txt lager.lev")[0], "0");
  struct Fall {
    const char* argumente;
    int code;
    const char* meldung;  // on standard output
  };
  const Fall faelle[] = {
      {"--solve lager.lev --max-seconds 0.5", 1, "Keine Lösung innerhalb der Zeitgrenze gefunden."},
      {"--solve lager.lev --shortest --max-seconds 0.5", 1, "Keine Lösung innerhalb der Zeitgrenze gefunden."},
      {"--check lager.lev --max-seconds 0.5", 1, "Keine Lösung innerhalb der Grenzen des Lösers gefunden"},
      {"--solve lager.lev --shortest --max-memory 16", 3, "Speichergrenze erreicht"},
      // The memory runs out long before 60 s, even under the sanitizers.
      {"--check lager.lev --max-memory 16 --max-seconds 60", 3, "Speichergrenze des Lösers erreicht"},
  };
  const auto vorher = Stand();
  for (const Fall& f : faelle) {
    const auto [rc, aus, err] = Programm(f.argumente);
    EXPECT_EQ(rc, std::to_string(f.code)) << f.argumente << "\n" << err;
    EXPECT_NE(aus.find(f.meldung), std::string::npos) << f.argumente << "\n" << aus;
    EXPECT_EQ(Stand(), vorher) << f.argumente;
  }
}

}  // namespace
}  // namespace kribbo
