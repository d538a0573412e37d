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

// Each test works below ordner_ from the folder fixture, with the progress folder one level down;
// nothing creates that folder before the first save, so Ablage must make it itself.
class AblageTest : public testhilfe::OrdnerTest {
 protected:
  // A saved game on level nr (the figure on the board, as a file must have it).
  static GespeichertesSpiel Spiel(const std::string& satz, int nr) {
    // The three empty brace groups leave the rest of the saved game at its defaults; only the
    // level number and the player's position are set below.
    GespeichertesSpiel g{satz, {}, {}, {}};
    g.stand.LevelNr = static_cast<Wert>(nr);
    g.stand.SpielerX = g.stand.SpielerY = 1;
    return g;
  }
  fs::path Ordner() const { return ordner_ / "Fortschritt"; }
  // Builds progress with levels 1 to levels, each solved in 3 moves and 1 push with keys RDL, and
  // zuletzt on the last one; the day cycles through nr % 9 + 1, so nr 9 gives 2025-02-01 and nr 10
  // gives 2025-02-02.
  Fortschritt Etwas(int levels) const {
    Fortschritt f;
    f.satz = "Microban";
    f.zuletzt = levels;
    for (int nr = 1; nr <= levels; ++nr) f.Eintragen({nr, 3, 1, "RDL"}, "2025-02-0" + std::to_string(nr % 9 + 1));
    return f;
  }
};

// Saving and loading give back equal progress, with sichern set and no message; a set with no file
// loads empty and silent.
TEST_F(AblageTest, ProgressRoundTripThroughItsFile) {
  const Ablage ablage(Ordner());
  const Fortschritt f = Etwas(30);
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", f, nullptr)) << "the folder is made on the way";
  // A set named by a plain string gets its name plus .txt as the file name.
  EXPECT_EQ(ablage.FortschrittPfad("Microban"), Ordner() / "Microban.txt");
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_EQ(g.fortschritt, f);
  EXPECT_TRUE(g.sichern);
  EXPECT_EQ(g.meldung, "");
  const auto keiner = ablage.FortschrittLaden("Kribbo");
  EXPECT_EQ(keiner.fortschritt.HoechstesLevel(), 0) << "no file: the first game of a set, nothing said";
  EXPECT_EQ(keiner.meldung, "");
}

// Leading dots, slashes and newlines become underscores and the empty name becomes Levelsatz,
// while non-ASCII letters stay; "../oben" turns its first dot and its slash into underscores and
// keeps the inner dot, giving _._oben.
TEST_F(AblageTest, SetNamesBecomeSafeFileNames) {
  const std::pair<std::string, std::string> faelle[] = {
      {"Microban", "Microban"}, {"../oben", "_._oben"}, {".versteckt", "_versteckt"},
      {"a/b", "a_b"},           {"", "Levelsatz"},      {"Zeile\nzwei", "Zeile_zwei"},
      {"Größe", "Größe"},
  };
  for (const auto& [satz, datei] : faelle) EXPECT_EQ(SatzDateiname(satz), datei) << satz;
  // Names are capped at 100 bytes; 99 x plus the two-byte ä would need 101, and a cut at 100 would
  // split the ä, so the whole letter is dropped and 99 bytes remain.
  EXPECT_LE(SatzDateiname(std::string(150, 'x')).size(), 100u);
  EXPECT_EQ(SatzDateiname(std::string(99, 'x') + "ä").size(), 99u) << "not cut inside a letter";
}

// Thirty times, a child rewrites the file endlessly and is killed at a random moment within 4 ms;
// each load afterwards must find one whole file with no message, never a torn one.
TEST_F(AblageTest, AKillWhileWritingLeavesTheOldProgressOrTheNew) {
  const Ablage ablage(Ordner());
  const Fortschritt a = Etwas(400), b = Etwas(401);
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", a, nullptr));
  // The fixed seed repeats the same kill times on every run.
  std::mt19937 zufall(21);
  for (int runde = 0; runde < 30; ++runde) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      // The child never leaves this loop, so it never runs the checks below; only SIGKILL ends it,
      // and its first write is b because i starts at 0.
      for (int i = 0;; ++i) ablage.FortschrittSichern("Microban", i % 2 ? a : b, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 4000));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    const auto g = ablage.FortschrittLaden("Microban");
    ASSERT_EQ(g.meldung, "") << "round " << runde;
    // Whole: every level of both (the writers merge), the last level of one.
    Fortschritt erwartet = b;
    // Taking zuletzt from the result leaves the levels as the only thing compared; the next
    // assertion then limits zuletzt to 400 or 401.
    erwartet.zuletzt = g.fortschritt.zuletzt;
    ASSERT_TRUE(g.fortschritt == a || g.fortschritt == erwartet) << "round " << runde;
    ASSERT_TRUE(g.fortschritt.zuletzt == 400 || g.fortschritt.zuletzt == 401) << "round " << runde;
  }
}

// Three damaged contents in turn: a bad date, binary bytes and foreign text. Each is renamed
// aside, never deleted. Earlier asides still exist, so the names count up: i 0 gives .beschaedigt,
// i 1 gives .beschaedigt-2 and i 2 gives .beschaedigt-3.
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
    // The message names both the original path and the file it was moved to.
    EXPECT_NE(g.meldung.find(pfad.string()), std::string::npos) << g.meldung;
    EXPECT_NE(g.meldung.find(beiseite.filename().string()), std::string::npos) << g.meldung;
  }
  // Once the damaged file is out of the way, saving works again and loads back equal.
  ASSERT_TRUE(ablage.FortschrittSichern("Microban", Etwas(2), nullptr));
  EXPECT_EQ(ablage.FortschrittLaden("Microban").fortschritt, Etwas(2));
}

// A directory at the file's path is renamed aside with its contents, and saving afterwards
// succeeds.
TEST_F(AblageTest, AFolderInThePlaceOfTheFileIsMovedAsideToo) {
  const Ablage ablage(Ordner());
  fs::create_directories(ablage.FortschrittPfad("Microban") / "drin");
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_NE(g.meldung, "");
  EXPECT_TRUE(fs::is_directory(Ordner() / "Microban.txt.beschaedigt" / "drin"));
  EXPECT_TRUE(ablage.FortschrittSichern("Microban", Etwas(1), nullptr));
}

// A file with a higher format number is read only: loading clears sichern, the message contains
// neueren, and the folder's state is identical before and after.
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
  // Valid progress is written, so only the permission bits can make the read fail.
  testhilfe::DateiSchreiben(pfad, FortschrittText(Etwas(3)));
  ::chmod(pfad.c_str(), 0);
  // Folder and file are given to the ordinary user, so only the mode bits decide what the child
  // may do, not who owns them.
  testhilfe::GehoertNutzer(Ordner());
  testhilfe::GehoertNutzer(pfad);
  // The child exits with 0 only if the load came back empty and still allows saving; its message
  // is passed back in text.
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
  // The folder's rights were restored first, so the file can be read back below.
  EXPECT_EQ(fest.code, 0) << fest.text;
  EXPECT_NE(fest.text.find("nicht gespeichert"), std::string::npos) << fest.text;
  EXPECT_EQ(testhilfe::DateiText(pfad), "kaputt\n");
}

// Two windows of the same set: each holds its own copy and writes it whole.
// The file keeps what both reached.
TEST_F(AblageTest, TwoWritersOfTheSameSetLoseNothingOfEachOther) {
  const Ablage ablage(Ordner());
  // SatzOrt pairs a set's name with its folder; the progress file is chosen by the folder.
  const SatzOrt ort{"Microban", ordner_ / "Microban"};
  Fortschritt a, b;
  a.satz = b.satz = "Microban";
  // a solves levels 1 and 2 on day 03 and types code 9; b solves 2 twice and 4 on day 01 and types
  // code 7. The merge keeps the earlier day and the lower counts per level: level 2 takes 4 moves
  // from UUUU and 1 push from LLLLLL.
  a.Eintragen({1, 3, 1, "RDL"}, "2025-02-03");
  a.Eintragen({2, 5, 2, "RRRRR"}, "2025-02-03");
  a.CodeGetippt(9);
  a.zuletzt = 3;
  b.Eintragen({2, 4, 3, "UUUU"}, "2025-02-01");
  b.Eintragen({2, 6, 1, "LLLLLL"}, "2025-02-01");
  b.Eintragen({4, 2, 0, "UD"}, "2025-02-04");
  b.CodeGetippt(7);
  b.zuletzt = 5;
  ASSERT_TRUE(ablage.FortschrittSichern(ort, a, nullptr));
  ASSERT_TRUE(ablage.FortschrittSichern(ort, b, nullptr));
  const Fortschritt f = ablage.FortschrittLaden(ort).fortschritt;
  EXPECT_TRUE(f.Level(1).geloest && f.Level(2).geloest && f.Level(4).geloest);
  EXPECT_EQ(f.Level(2).geloestAm, "2025-02-01") << "the earlier day";
  EXPECT_EQ(f.Level(2).zuege, (Bestwert{4, "UUUU"})) << "the fewer moves";
  EXPECT_EQ(f.Level(2).schuebe, (Bestwert{1, "LLLLLL"})) << "the fewer pushes";
  EXPECT_TRUE(f.Level(7).code && f.Level(9).code);
  EXPECT_EQ(f.zuletzt, 5) << "the last writer's level";

  // Many at once (the lock): each knows one level, the file ends with all.
  const SatzOrt viele{"Viele", ordner_ / "Viele"};
  // Twelve threads each save their own single level five times at once; every save merges with the
  // file, and the final file must still hold all twelve levels.
  std::vector<std::thread> schreiber;
  for (int nr = 1; nr <= 12; ++nr)
    schreiber.emplace_back([&, nr] {
      Fortschritt eins;
      eins.satz = "Viele";
      eins.Eintragen({nr, 1, 0, "R"}, "2025-02-01");
      for (int k = 0; k < 5; ++k) EXPECT_TRUE(ablage.FortschrittSichern(viele, eins, nullptr));
    });
  for (std::thread& t : schreiber) t.join();
  const Fortschritt alle = ablage.FortschrittLaden(viele).fortschritt;
  for (int nr = 1; nr <= 12; ++nr) EXPECT_TRUE(alle.Level(nr).geloest) << nr;
}

// Sets are told apart by their folder, not their name: two sets called "Neu"
// and two names equal in their first 100 bytes keep their own progress and
// saved game; a set in the data folder keeps its progress when the whole data
// folder moves; the name stays readable inside the file.
TEST_F(AblageTest, SetsOfTheSameNameKeepTheirOwnProgress) {
  const fs::path daten = ordner_ / "daten";
  const Ablage ablage(daten / "Fortschritt");
  const std::string lang(100, 'x');
  // Each pair is alike either by name (both Neu) or by its first 100 bytes. Progress and a saved
  // game written for the first must not show up for the second.
  const std::pair<SatzOrt, SatzOrt> paare[] = {
      {{"Neu", ordner_ / "a" / "Neu"}, {"Neu", ordner_ / "b" / "Neu"}},
      {{lang + "1", ordner_ / (lang + "1")}, {lang + "2", ordner_ / (lang + "2")}},
  };
  for (const auto& [eins, zwei] : paare) {
    Fortschritt f;
    f.Eintragen({3, 1, 0, "R"}, "2025-02-01");
    ASSERT_TRUE(ablage.FortschrittSichern(eins, f, nullptr));
    ASSERT_TRUE(ablage.StandSichern(eins, Spiel(eins.name, 3), nullptr));
    EXPECT_NE(ablage.FortschrittPfad(eins), ablage.FortschrittPfad(zwei));
    EXPECT_EQ(ablage.FortschrittLaden(zwei).fortschritt.HoechstesLevel(), 0) << zwei.name;
    const auto stand = ablage.StandLaden(zwei);
    EXPECT_FALSE(stand.spiel) << zwei.name;
    EXPECT_EQ(stand.meldung, "") << "the other set's saved game is not taken for a damaged one";
    EXPECT_TRUE(ablage.StandLaden(eins).spiel);
    const std::string text = testhilfe::DateiText(ablage.FortschrittPfad(eins));
    EXPECT_NE(text.find("\nsatz " + eins.name + "\n"), std::string::npos) << text;
    // A comment line in the file records the set's folder, as a full path for a folder outside the
    // data folder.
    EXPECT_NE(text.find("# Ordner: " + eins.ordner.string() + "\n"), std::string::npos) << text;
    EXPECT_LE(ablage.FortschrittPfad(eins).filename().string().size(), 100u);
  }

  // A set inside the data folder is recorded relative to it, as Levelsaetze/Drin, so an Ablage at
  // the moved folder still finds the progress after daten is renamed.
  const SatzOrt drin{"Drin", daten / "Levelsaetze" / "Drin"};
  Fortschritt f;
  f.Eintragen({2, 1, 0, "R"}, "2025-02-01");
  ASSERT_TRUE(ablage.FortschrittSichern(drin, f, nullptr));
  EXPECT_NE(testhilfe::DateiText(ablage.FortschrittPfad(drin)).find("# Ordner: Levelsaetze/Drin\n"), std::string::npos);
  fs::rename(daten, ordner_ / "umgezogen");
  const Ablage neu(ordner_ / "umgezogen" / "Fortschritt");
  EXPECT_TRUE(neu.FortschrittLaden({"Drin", ordner_ / "umgezogen" / "Levelsaetze" / "Drin"}).fortschritt.Level(2).geloest)
      << "the data folder moved with its sets";
  // The main set gets an empty Kennung and keeps the plain file name Kribbo.txt, whatever its
  // folder.
  EXPECT_EQ(ablage.Kennung({kHauptsatzName, ordner_ / "irgendwo"}), "") << "the main set stays Kribbo.txt";
  EXPECT_EQ(ablage.FortschrittPfad({kHauptsatzName, ordner_}), daten / "Fortschritt" / "Kribbo.txt");
}

// Files of the older naming (the set's name alone) are moved over when their
// set is played first; one that names another set stays where it is.
TEST_F(AblageTest, FilesOfTheOlderNamingAreMovedOverOnce) {
  const Ablage ablage(Ordner());
  fs::create_directories(Ordner());
  const SatzOrt ort{"Neu", ordner_ / "Neu"};
  Fortschritt alt;
  alt.satz = "Neu";
  alt.Eintragen({1, 1, 0, "R"}, "2024-12-24");
  alt.Eintragen({2, 2, 0, "RR"}, "2024-12-25");
  const std::string altText = FortschrittText(alt);
  testhilfe::DateiSchreiben(Ordner() / "Neu.txt", altText);
  testhilfe::DateiSchreiben(Ordner() / "Neu.spielstand", StandBytes(Spiel("Neu", 2)));
  // The list reads it before the set is played, changing nothing.
  EXPECT_EQ(ablage.FortschrittLesen(ort).value_or(Fortschritt{}).HoechstesLevel(), 2);
  EXPECT_TRUE(fs::exists(Ordner() / "Neu.txt"));

  // FortschrittLaden moves the old .txt to the new path unchanged, and StandLaden moves the old
  // .spielstand the same way.
  const auto f = ablage.FortschrittLaden(ort);
  EXPECT_EQ(f.meldung, "");
  EXPECT_EQ(f.fortschritt.Level(2).zuege, (Bestwert{2, "RR"}));
  EXPECT_EQ(testhilfe::DateiText(ablage.FortschrittPfad(ort)), altText) << "moved, byte for byte";
  EXPECT_FALSE(fs::exists(Ordner() / "Neu.txt"));
  const auto s = ablage.StandLaden(ort);
  ASSERT_TRUE(s.spiel);
  EXPECT_EQ(s.spiel->stand.LevelNr, 2);
  EXPECT_FALSE(fs::exists(Ordner() / "Neu.spielstand"));

  // Two long names alike in their first 100 bytes shared one file: it is the
  // other set's, so it stays for that one.
  const std::string lang(100, 'y');
  // The old file holds the progress of the set ending in A. The set ending in B has the same first
  // 100 bytes but a different satz line, so B loads nothing and both old files stay for A.
  Fortschritt anderer;
  anderer.satz = lang + "A";
  anderer.Eintragen({1, 1, 0, "R"}, "2024-12-24");
  testhilfe::DateiSchreiben(Ordner() / (lang + ".txt"), FortschrittText(anderer));
  testhilfe::DateiSchreiben(Ordner() / (lang + ".spielstand"), StandBytes(Spiel(lang + "A", 1)));
  const SatzOrt b{lang + "B", ordner_ / "B"};
  EXPECT_EQ(ablage.FortschrittLaden(b).fortschritt.HoechstesLevel(), 0);
  const auto sb = ablage.StandLaden(b);
  EXPECT_FALSE(sb.spiel);
  EXPECT_EQ(sb.meldung, "");
  EXPECT_TRUE(fs::exists(Ordner() / (lang + ".txt")));
  EXPECT_TRUE(fs::exists(Ordner() / (lang + ".spielstand")));
  // A still finds its level in the old file that was left for it.
  EXPECT_TRUE(ablage.FortschrittLaden({lang + "A", ordner_ / "A"}).fortschritt.Level(1).geloest);
}

// An editor that writes a UTF-8 byte-order mark: the file is read as it is.
TEST_F(AblageTest, AByteOrderMarkIsReadOver) {
  const Ablage ablage(Ordner());
  fs::create_directories(Ordner());
  // The hand-written file starts with a BOM and a comment line and uses CRLF line ends; it still
  // reads without a message and is not moved aside.
  testhilfe::DateiSchreiben(ablage.FortschrittPfad("Microban"),
                            "\xEF\xBB\xBF# von Hand\r\nkribbo-fortschritt 1\r\nlevel 2 geloest 2025-01-02\r\n");
  const auto g = ablage.FortschrittLaden("Microban");
  EXPECT_EQ(g.meldung, "");
  EXPECT_TRUE(g.fortschritt.Level(2).geloest);
  EXPECT_FALSE(fs::exists(Ordner() / "Microban.txt.beschaedigt"));
  // Also when the header is the first line.
  EXPECT_EQ(FortschrittAusText("\xEF\xBB\xBFkribbo-fortschritt 1\nlevel 1 code\n").lage, FortschrittLage::Gelesen);
}

// Nothing is stored at first; a set is then written and read back with spaces kept in the name and
// folder. A foreign file reads as nothing and is written over, but a file with a higher format
// number stays untouched while the write still reports success.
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
