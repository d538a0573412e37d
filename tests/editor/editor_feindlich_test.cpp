// The editor's saves against hostile names and left-over temporary files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/entwurf.h"
#include "editor_ordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// The fixture adds a 60-second alarm around each test, so a save that blocks on a FIFO ends the
// run instead of hanging it.
class EditorFeindlich : public EditorOrdner {
 protected:
  void SetUp() override {
    EditorOrdner::SetUp();
    ::alarm(60);  // a save that blocks must fail the run, not stall it
  }
  // The alarm is cancelled before the folder is removed, so it cannot fire during a later test.
  void TearDown() override {
    ::alarm(0);
    EditorOrdner::TearDown();
  }
  // Opens name entry, sets the name and sends Enter (13) through the key handler; the handler's
  // result is the save's outcome.
  EditorErgebnis Sichere(EditorModell& m, const std::string& name) {
    m.cmdSichern_Click();
    m.Text1 = name;
    int enter = 13;
    return m.Text1_KeyPress(enter);
  }
};

// Each case rebuilds both folders and plants a special file where the level or the side file
// Kribbo._ goes. levelGesichert is true only in the side-file cases, where the level itself is
// written and the message says so.
TEST_F(EditorFeindlich, SpecialFilesAreRefusedWithAGermanMessage) {
  struct Fall {
    const char* was;
    void (*bauen)(const fs::path& basis);
    const char* meldung;
    bool levelGesichert;
  };
  const std::vector<Fall> faelle = {
      {"level name is a FIFO", [](const fs::path& b) { ::mkfifo((b / "Kribbo" / "5.lev").c_str(), 0644); }, "FIFO", false},
      {"level name is a folder", [](const fs::path& b) { fs::create_directory(b / "Kribbo" / "5.lev"); }, "Ordner", false},
      {"level name links out of the folder",
       [](const fs::path& b) { fs::create_symlink("../1a/x.lev", b / "Kribbo" / "5.lev"); }, "die es nicht gibt", false},
      {"side file is a FIFO", [](const fs::path& b) { ::mkfifo((b / "1a" / "Kribbo._").c_str(), 0644); }, "FIFO", true},
      {"side file links to a device",
       [](const fs::path& b) { fs::create_symlink("/dev/zero", b / "1a" / "Kribbo._"); }, "Gerät", true},
  };
  for (const auto& f : faelle) {
    // The folder is removed whole, so the FIFO, folder or link of the previous case cannot affect
    // the next one.
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "Kribbo");
    fs::create_directories(ordner_ / "1a");
    f.bauen(ordner_);
    EditorModell m(ordner_);
    m.Form_Activate();
    const auto fehler = Sichere(m, "5");
    ASSERT_FALSE(fehler.Gelungen()) << f.was;
    EXPECT_NE(fehler->text.find(f.meldung), std::string::npos) << f.was << ": " << fehler->text;
    EXPECT_EQ(fehler->text.find("wurde gesichert (") != std::string::npos, f.levelGesichert) << f.was;
    // symlink_status does not follow a link, so a link left at the level name never counts as a
    // regular file.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(ordner_ / "Kribbo" / "5.lev")), f.levelGesichert) << f.was;
  }
}

TEST_F(EditorFeindlich, LongNamesSaveWhileTheFileNameFits) {
  EditorModell m(ordner_);
  m.Form_Activate();
  // 251 digits and ".lev" are 255 bytes: the file fits; the number does not
  // fit the side file, which the message says.
  const std::string lang(251, '1');
  auto fehler = Sichere(m, lang);
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("größer als 2147483647"), std::string::npos) << fehler->text;
  EXPECT_TRUE(fs::exists(ordner_ / "Kribbo" / (lang + ".lev")));
  EXPECT_EQ(m.File1, std::vector<std::string>{lang + ".lev"});
  // One more digit makes a 256-byte file name, which is refused with the German too-long message.
  fehler = Sichere(m, lang + "1");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("Der Dateiname ist zu lang"), std::string::npos) << fehler->text;
}

// The child exits at once and is reaped, so its pid belongs to no running process. Temporary names
// that carry it look like the leftovers of a killed save.
TEST_F(EditorFeindlich, TemporaryFilesOfAKilledSaveAreNeverListedAndGoAtTheNextStart) {
  const pid_t tot = ::fork();
  if (tot == 0) ::_exit(0);
  ::waitpid(tot, nullptr, 0);
  const std::string rest = ".kribbo-tmp-" + std::to_string(tot) + "-Xy12ab";
  Schreib("Kribbo/" + rest, std::vector<std::uint8_t>(100, 2));
  Schreib("1a/" + rest, std::vector<std::uint8_t>(100, 2));
  EditorModell m(ordner_);
  m.Form_Activate();
  // Activation neither lists the leftover nor keeps it: both copies, in Kribbo/ and in 1a/, are
  // gone.
  EXPECT_TRUE(m.File1.empty());
  EXPECT_FALSE(fs::exists(ordner_ / "Kribbo" / rest));
  EXPECT_FALSE(fs::exists(ordner_ / "1a" / rest));
}

// The reason is the file layer's German text as it stands, not marked as the
// system's own words.
TEST_F(EditorFeindlich, TheReasonIsTheGermanTextOfTheFileError) {
  fs::create_directories(ordner_ / "Kribbo" / "5.lev");
  EditorModell m(ordner_);
  m.Form_Activate();
  const auto fehler = Sichere(m, "5");
  ASSERT_FALSE(fehler.Gelungen());
  // The expected text has three lines: the level that was not saved, the normalised path, and the
  // reason exactly as the file layer words it.
  EXPECT_EQ(fehler->text, "Level 5 wurde nicht gesichert.\nDatei: " + (ordner_ / "Kribbo" / "5.lev").lexically_normal().string() +
                              "\nGrund: Das ist ein Ordner, keine Datei");
}

}  // namespace
}  // namespace kribbo
