// The progress files on disk: written and read back, a kill while writing,
// and a damaged, unreadable or newer file.
#include "fortschritt/ablage.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "ohne_root.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class AblageTest : public testhilfe::OrdnerTest {
 protected:
  fs::path Ordner() const { return ordner_ / "Fortschritt"; }
  Fortschritt Etwas(int levels) const {
    Fortschritt f;
    f.satz = "Microban";
    f.zuletzt = levels;
    for (int nr = 1; nr <= levels; ++nr) f.Eintragen({nr, 3, 1, "RDL"}, "2025-02-0" + std::to_string(nr % 9 + 1));
    return f;
  }
};

TEST_F(AblageTest, ProgressRoundTripThroughItsFile) {
  const Ablage ablage(Ordner());
  const Fortschritt f = Etwas(30);
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", f, nullptr)) << "the folder is made on the way";
  EXPECT_EQ(ablage.FortschrittPfad("Microban"), Ordner() / "Microban.txt");
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_EQ(g.fortschritt, f);
  EXPECT_TRUE(g.sichern);
  EXPECT_EQ(g.meldung, "");
  const auto keiner = ablage.FortschrittLaden("Kribbo");
  EXPECT_EQ(keiner.fortschritt.HoechstesLevel(), 0) << "no file: the first game of a set, nothing said";
  EXPECT_EQ(keiner.meldung, "");
}

TEST_F(AblageTest, SetNamesBecomeSafeFileNames) {
  const std::pair<std::string, std::string> faelle[] = {
      {"Microban", "Microban"}, {"../oben", "_._oben"}, {".versteckt", "_versteckt"},
      {"a/b", "a_b"},           {"", "Levelsatz"},      {"Zeile\nzwei", "Zeile_zwei"},
      {"Größe", "Größe"},
  };
  for (const auto& [satz, datei] : faelle) EXPECT_EQ(SatzDateiname(satz), datei) << satz;
  EXPECT_LE(SatzDateiname(std::string(150, 'x')).size(), 100u);
  EXPECT_EQ(SatzDateiname(std::string(99, 'x') + "ä").size(), 99u) << "not cut inside a letter";
}

TEST_F(AblageTest, AKillWhileWritingLeavesTheOldProgressOrTheNew) {
  const Ablage ablage(Ordner());
  const Fortschritt a = Etwas(400), b = Etwas(401);
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", a, nullptr));
  std::mt19937 zufall(21);
  for (int runde = 0; runde < 30; ++runde) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      for (int i = 0;; ++i) ablage.FortschrittSichern("Microban", i % 2 ? a : b, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 4000));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    const auto g = ablage.FortschrittLaden("Microban");
    ASSERT_EQ(g.meldung, "") << "round " << runde;
    ASSERT_TRUE(g.fortschritt == a || g.fortschritt == b) << "round " << runde;
  }
}

TEST_F(AblageTest, ADamagedFileIsMovedAsideWithAMessageAndPlayGoesOnFresh) {
  const Ablage ablage(Ordner());
  fs::create_directories(Ordner());
  const fs::path pfad = ablage.FortschrittPfad("Microban");
  const std::string kaputt[] = {"kribbo-fortschritt 1\nlevel 1 geloest gestern\n", std::string("\0\0\x01", 3),
                                "ganz etwas anderes\n"};
  for (size_t i = 0; i < std::size(kaputt); ++i) {
    testhilfe::DateiSchreiben(pfad, kaputt[i]);
    const auto g = ablage.FortschrittLaden("Microban");
    EXPECT_EQ(g.fortschritt.HoechstesLevel(), 0);
    EXPECT_TRUE(g.sichern);
    const fs::path beiseite = Ordner() / (i == 0 ? "Microban.txt.beschaedigt" : "Microban.txt.beschaedigt-" + std::to_string(i + 1));
    EXPECT_EQ(testhilfe::DateiText(beiseite), kaputt[i]) << "kept, never overwritten: " << beiseite;
    EXPECT_FALSE(fs::exists(pfad));
    EXPECT_NE(g.meldung.find(pfad.string()), std::string::npos) << g.meldung;
    EXPECT_NE(g.meldung.find(beiseite.filename().string()), std::string::npos) << g.meldung;
  }
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", Etwas(2), nullptr));
  EXPECT_EQ(ablage.FortschrittLaden("Microban").fortschritt, Etwas(2));
}

TEST_F(AblageTest, AFolderInThePlaceOfTheFileIsMovedAsideToo) {
  const Ablage ablage(Ordner());
  fs::create_directories(ablage.FortschrittPfad("Microban") / "drin");
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_NE(g.meldung, "");
  EXPECT_TRUE(fs::is_directory(Ordner() / "Microban.txt.beschaedigt" / "drin"));
  EXPECT_TRUE(ablage.FortschrittSichern("Microban", Etwas(1), nullptr));
}

TEST_F(AblageTest, ANewerGamesFileIsLeftAsItIsAndNotSavedOver) {
  const Ablage ablage(Ordner());
  fs::create_directories(Ordner());
  const std::string neuer = "kribbo-fortschritt 9\nlevel 1 sterne 3\n";
  testhilfe::DateiSchreiben(ablage.FortschrittPfad("Microban"), neuer);
  const auto vorher = testhilfe::OrdnerStand(Ordner());
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_FALSE(g.sichern);
  EXPECT_NE(g.meldung.find("neueren"), std::string::npos) << g.meldung;
  EXPECT_EQ(testhilfe::OrdnerStand(Ordner()), vorher);
}

TEST_F(AblageTest, AnUnreadableFileIsMovedAsideAndOneThatCannotBeMovedIsNotSavedOver) {
  // Permissions mean nothing to root: this part runs as an ordinary user.
  const Ablage ablage(Ordner());
  fs::create_directories(Ordner());
  const fs::path pfad = ablage.FortschrittPfad("Microban");
  testhilfe::DateiSchreiben(pfad, FortschrittText(Etwas(3)));
  ::chmod(pfad.c_str(), 0);
  testhilfe::GehoertNutzer(Ordner());
  testhilfe::GehoertNutzer(pfad);
  const auto kind = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    const auto g = ablage.FortschrittLaden("Microban");
    text = g.meldung;
    return g.sichern && g.fortschritt.HoechstesLevel() == 0 ? 0 : 1;
  });
  EXPECT_EQ(kind.code, 0) << kind.text;
  EXPECT_NE(kind.text.find("nicht lesen"), std::string::npos) << kind.text;
  EXPECT_TRUE(fs::exists(Ordner() / "Microban.txt.beschaedigt"));

  // The folder cannot be written: the file stays, and nothing replaces it.
  testhilfe::DateiSchreiben(pfad, "kaputt\n");
  testhilfe::GehoertNutzer(pfad);
  ::chmod(Ordner().c_str(), 0555);
  const auto fest = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    const auto g = ablage.FortschrittLaden("Microban");
    text = g.meldung;
    return !g.sichern ? 0 : 1;
  });
  ::chmod(Ordner().c_str(), 0755);
  EXPECT_EQ(fest.code, 0) << fest.text;
  EXPECT_NE(fest.text.find("nicht gespeichert"), std::string::npos) << fest.text;
  EXPECT_EQ(testhilfe::DateiText(pfad), "kaputt\n");
}

TEST_F(AblageTest, TheSetPlayedLast) {
  const Ablage ablage(Ordner());
  EXPECT_FALSE(ablage.ZuletztLesen());
  ASSERT_TRUE(ablage.ZuletztSchreiben({"Mein Satz", "/pfad/mit leer/Satz"}, nullptr));
  const auto z = ablage.ZuletztLesen();
  ASSERT_TRUE(z);
  EXPECT_EQ(z->satz, "Mein Satz");
  EXPECT_EQ(z->ordner, "/pfad/mit leer/Satz");
  testhilfe::DateiSchreiben(ablage.ZuletztPfad(), "irgendwas\n");
  EXPECT_FALSE(ablage.ZuletztLesen()) << "only a pointer: a foreign one is ignored";
  EXPECT_TRUE(ablage.ZuletztSchreiben({"Kribbo", "/a"}, nullptr));
  EXPECT_EQ(ablage.ZuletztLesen()->satz, "Kribbo") << "and written over";
  testhilfe::DateiSchreiben(ablage.ZuletztPfad(), "kribbo-zuletzt 2\nsatz X\n");
  EXPECT_TRUE(ablage.ZuletztSchreiben({"Kribbo", "/a"}, nullptr));
  EXPECT_EQ(testhilfe::DateiText(ablage.ZuletztPfad()), "kribbo-zuletzt 2\nsatz X\n") << "a newer game's stays";
}

}  // namespace
}  // namespace kribbo
