// Finding the data from any folder: the working folder when it holds the
// levels, else the player's data folder, brought up to date from the shipped
// set; a clear message when there are no levels anywhere.
#include "app/datenordner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "board/satzdatei.h"
#include "ohne_root.h"
#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class Datenordner : public testing::Test {
 public:
  void SetUp() override {
    for (const char* o : {"arbeit", "versand/Level", "versand/wav"}) fs::create_directories(wurzel_ / o);
    Schreib("versand/Level/1.lev", "eins");
    Schreib("versand/Level/puzzle.pas", "codes");
    Schreib("versand/wav/Linie.wav", "klang");
  }
  void Schreib(const std::string& pfad, const std::string& inhalt) {
    fs::create_directories((wurzel_ / pfad).parent_path());
    testhilfe::DateiSchreiben(wurzel_ / pfad, inhalt);
  }
  std::string Lies(const std::string& pfad) { return testhilfe::DateiText(wurzel_ / pfad); }
  fs::path W(const char* p) const { return wurzel_ / p; }

  testhilfe::Testordner ordner_;
  const fs::path& wurzel_ = ordner_.pfad();
};

TEST_F(Datenordner, AWorkingFolderWithLevelsIsUsedAsItIs) {
  fs::create_directories(W("arbeit/Level"));
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("arbeit"));
  EXPECT_EQ(d.meldung, "");
  EXPECT_FALSE(fs::exists(W("benutzer")));  // nothing is copied then
}

TEST_F(Datenordner, FromAnEmptyFolderThePlayersFolderIsPreparedFromTheShippedSet) {
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("fehlt"), W("versand")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("benutzer"));
  EXPECT_EQ(d.meldung, "");
  EXPECT_EQ(Lies("benutzer/Level/1.lev"), "eins");
  EXPECT_EQ(Lies("benutzer/Level/puzzle.pas"), "codes");
  EXPECT_EQ(Lies("benutzer/wav/Linie.wav"), "klang");
  EXPECT_TRUE(fs::is_directory(W("benutzer/Kribbo")));
  EXPECT_TRUE(fs::is_directory(W("benutzer/1a")));
  EXPECT_TRUE(fs::is_empty(W("arbeit")));
}

TEST_F(Datenordner, OnlyMissingOrOlderFilesAreCopiedAndTheEditorsLevelsStay) {
  Schreib("benutzer/Level/1.lev", "alt");
  Schreib("benutzer/Level/puzzle.pas", "eigene");
  Schreib("benutzer/Kribbo/mein.lev", "meins");
  const auto jetzt = fs::file_time_type::clock::now();
  fs::last_write_time(W("benutzer/Level/1.lev"), jetzt - std::chrono::hours(1));
  fs::last_write_time(W("versand/Level/1.lev"), jetzt);
  fs::last_write_time(W("versand/Level/puzzle.pas"), jetzt - std::chrono::hours(2));
  fs::last_write_time(W("benutzer/Level/puzzle.pas"), jetzt);
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("benutzer"));
  EXPECT_EQ(Lies("benutzer/Level/1.lev"), "eins");         // the shipped one is newer
  EXPECT_EQ(Lies("benutzer/Level/puzzle.pas"), "eigene");  // the player's is newer
  EXPECT_EQ(Lies("benutzer/Kribbo/mein.lev"), "meins");
}

TEST_F(Datenordner, APreparedPlayersFolderIsUsedWithoutAShippedSet) {
  Schreib("benutzer/Level/1.lev", "eins");
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("fehlt")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("benutzer"));
  EXPECT_EQ(d.meldung, "");
}

TEST_F(Datenordner, NoLevelsAnywhereSaysWhereTheGameLooked) {
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("fehlt")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("arbeit"));
  EXPECT_NE(d.meldung.find("Kribbo hat keine Level gefunden."), std::string::npos) << d.meldung;
  for (const char* gesucht : {"arbeit/Level", "benutzer/Level", "fehlt/Level"})
    EXPECT_NE(d.meldung.find((wurzel_ / gesucht).string()), std::string::npos) << gesucht << "\n" << d.meldung;
  EXPECT_FALSE(fs::exists(W("benutzer")));  // nothing made for a game without levels
}

TEST_F(Datenordner, TheEditorWorksInThePlayersFolderOrInAFolderWithKribbo) {
  DatenWahl d = DatenordnerFinden(W("arbeit"), {}, W("benutzer"), true);
  EXPECT_EQ(d.basis, W("benutzer"));
  EXPECT_EQ(d.meldung, "");
  EXPECT_TRUE(fs::is_directory(W("benutzer/Kribbo")));
  EXPECT_TRUE(fs::is_directory(W("benutzer/1a")));
  fs::create_directories(W("arbeit/Kribbo"));
  d = DatenordnerFinden(W("arbeit"), {}, W("benutzer"), true);
  EXPECT_EQ(d.basis, W("arbeit"));
}

// The program itself, started in an empty folder with a prepared data
// folder, shows level 1 of the shipped set: the same picture as in the build
// folder.
TEST_F(Datenordner, TheProgramStartedInAnEmptyFolderShowsTheShippedLevelOne) {
  const fs::path programm = KRIBBO_PROGRAMM;
  const fs::path bau = programm.parent_path();
  ASSERT_TRUE(fs::exists(bau / "Level" / "1.lev")) << "the level set is built with the program";
  fs::create_directories(W("xdg/kribbo"));
  fs::copy(bau / "Level", W("xdg/kribbo/Level"), fs::copy_options::recursive);
  auto lauf = [&](const fs::path& ordner, const fs::path& bild) {
    const std::string befehl = "cd '" + ordner.string() + "' && XDG_DATA_HOME='" + W("xdg").string() + "' '" +
                               programm.string() + "' --screenshot '" + bild.string() + "' 2>'" +
                               (wurzel_ / "err.txt").string() + "'";
    return std::system(befehl.c_str());
  };
  ASSERT_EQ(lauf(W("arbeit"), W("leer.png")), 0) << Lies("err.txt");
  EXPECT_EQ(Lies("err.txt"), "");
  ASSERT_EQ(lauf(bau, W("bau.png")), 0) << Lies("err.txt");
  EXPECT_EQ(Lies("leer.png"), Lies("bau.png"));
  EXPECT_TRUE(fs::is_empty(W("arbeit")));
}

// Each file of the shipped set against the player's copy: what the copy
// holds and how old it is decides whether it is replaced.
TEST_F(Datenordner, EachCopyIsComparedByContent) {
  using Uhr = fs::file_time_type::clock;
  struct Fall {
    const char* was;
    const char* kopie;  // nullptr: none
    int stundenAlt;     // the copy's age against the shipped file (negative: newer)
    const char* danach;
    bool neuGeschrieben;
    bool zeitWieGeliefert = false;  // the copy then bears the shipped file's time
  };
  const Fall faelle[] = {
      {"missing", nullptr, 0, "eins-ganz", true},
      {"empty, left by a full disk, newer", "", -1, "eins-ganz", true},
      {"cut short by a full disk, newer", "eins-g", -1, "eins-ganz", true},
      {"the player's own, newer", "meins", -1, "meins", false},
      {"the player's own of the same length, newer", "eins-mein", -1, "eins-mein", false},
      {"different and older: an update", "eins-alt", 1, "eins-ganz", true},
      {"different, of the same length and older: an update", "eins-halb", 1, "eins-ganz", true},
      // Not written again, but as new as the shipped file from now on, so
      // the next start need not read it.
      {"the same and older", "eins-ganz", 1, "eins-ganz", false, true},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(W("benutzer"));
    Schreib("versand/Level/1.lev", "eins-ganz");
    const auto geliefert = Uhr::now() - std::chrono::hours(10);
    fs::last_write_time(W("versand/Level/1.lev"), geliefert);
    if (f.kopie) {
      Schreib("benutzer/Level/1.lev", f.kopie);
      fs::last_write_time(W("benutzer/Level/1.lev"), geliefert - std::chrono::hours(f.stundenAlt));
    }
    // The safe writer puts a new file in place: another inode.
    struct stat vorher {};
    if (f.kopie) ASSERT_EQ(::stat(W("benutzer/Level/1.lev").c_str(), &vorher), 0);
    const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
    EXPECT_EQ(d.basis, W("benutzer")) << f.was;
    EXPECT_EQ(d.meldung, "") << f.was;
    EXPECT_EQ(Lies("benutzer/Level/1.lev"), f.danach) << f.was;
    if (f.kopie) {
      struct stat nachher {};
      ASSERT_EQ(::stat(W("benutzer/Level/1.lev").c_str(), &nachher), 0);
      EXPECT_EQ(nachher.st_ino != vorher.st_ino, f.neuGeschrieben) << f.was;
      if (f.zeitWieGeliefert) EXPECT_EQ(fs::last_write_time(W("benutzer/Level/1.lev")), geliefert) << f.was;
    }
  }
}

// Every set shipped beside the main one comes along, whatever its name.
TEST_F(Datenordner, EveryShippedSetComesAlong) {
  Schreib("versand/Levelsaetze/Erste/Level/1.lev", "a1");
  Schreib("versand/Levelsaetze/Erste/Level/puzzle.pas", "ac");
  Schreib("versand/Levelsaetze/Noch eine/Level/1.lev", "b1");
  Schreib("versand/Levelsaetze/Noch eine/Inhalt.txt", "Inhalt");
  const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
  EXPECT_EQ(d.meldung, "");
  for (const char* datei : {"Levelsaetze/Erste/Level/1.lev", "Levelsaetze/Erste/Level/puzzle.pas",
                            "Levelsaetze/Noch eine/Level/1.lev", "Levelsaetze/Noch eine/Inhalt.txt"})
    EXPECT_EQ(Lies(std::string("benutzer/") + datei), Lies(std::string("versand/") + datei)) << datei;
}

// A disk that fills up while the data folder is brought up to date: each copy
// arrives whole or not at all, the message names what failed, the game plays
// the shipped set, and the next start with room completes the folder.
TEST_F(Datenordner, AFailedCopyLeavesNoCutFileAndTheShippedSetIsPlayed) {
  Schreib("versand/Levelsaetze/Erste/Level/1.lev", "a1");
  const std::set<std::string> voll = {"puzzle.pas", "Linie.wav"};
  int versucht = 0;
  const DatenSchreiber halbVoll = [&](const fs::path& p, const std::vector<std::uint8_t>& b, DateiFehler* f) {
    ++versucht;
    if (!voll.count(p.filename().string())) return SicherSchreiben(p, b, f);
    *f = DateiFehler::System(p, Aktion::Schreiben, ENOSPC);
    return false;
  };
  DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false, halbVoll);
  EXPECT_EQ(versucht, 4);
  EXPECT_EQ(d.basis, W("versand"));
  for (const std::string& teil : {W("benutzer/Level/puzzle.pas").string() + ": Kein Platz mehr auf dem Datenträger",
                                 W("benutzer/wav/Linie.wav").string() + ": Kein Platz mehr auf dem Datenträger",
                                 "Kribbo spielt diesmal die mitgelieferten Level aus " + W("versand").string()})
    EXPECT_NE(d.meldung.find(teil), std::string::npos) << teil << "\n" << d.meldung;
  const auto stand = testhilfe::OrdnerStand(W("benutzer"));
  EXPECT_EQ(stand.count("Level/puzzle.pas") + stand.count("wav/Linie.wav"), 0u);
  EXPECT_EQ(Lies("benutzer/Level/1.lev"), "eins");
  EXPECT_EQ(Lies("benutzer/Levelsaetze/Erste/Level/1.lev"), "a1");

  d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
  EXPECT_EQ(d.basis, W("benutzer"));
  EXPECT_EQ(d.meldung, "");
  EXPECT_EQ(Lies("benutzer/Level/puzzle.pas"), "codes");
  EXPECT_EQ(Lies("benutzer/wav/Linie.wav"), "klang");
}

// No data folder to be had: the message says why, the game plays the
// shipped set where it lies, and what stands in the way stays as it was.
TEST_F(Datenordner, WithoutADataFolderTheShippedSetIsPlayed) {
  struct Fall {
    const char* was;
    std::function<void(Datenordner&)> vorher;
    const char* benutzer;  // "" for none (neither HOME nor XDG_DATA_HOME)
    bool editor;
    const char* basis;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"HOME and XDG_DATA_HOME unset", [](auto&) {}, "", false, "versand", "weder HOME noch XDG_DATA_HOME ist gesetzt"},
      {"the data folder is a file", [](auto& t) { t.Schreib("benutzer", "eine Datei"); }, "benutzer", false, "versand",
       "benutzer: Das ist eine Datei, kein Ordner"},
      {"its Level/ is a file", [](auto& t) { t.Schreib("benutzer/Level", "eine Datei"); }, "benutzer", false, "versand",
       "benutzer/Level: Das ist eine Datei, kein Ordner"},
      {"a level of it is a folder", [](auto& t) { fs::create_directories(t.W("benutzer/Level/1.lev")); }, "benutzer",
       false, "versand", "benutzer/Level/1.lev: Das ist ein Ordner"},
      {"the editor, the data folder a file", [](auto& t) { t.Schreib("benutzer", "eine Datei"); }, "benutzer", true,
       "arbeit", "Der Editor arbeitet im aktuellen Ordner"},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(W("benutzer"));
    f.vorher(*this);
    const auto vorher = testhilfe::OrdnerStand(wurzel_);
    const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, *f.benutzer ? W(f.benutzer) : fs::path(),
                                          f.editor);
    EXPECT_EQ(d.basis, W(f.basis)) << f.was;
    EXPECT_NE(d.meldung.find(f.meldung), std::string::npos) << f.was << "\n" << d.meldung;
    EXPECT_EQ(d.meldung.find("keine Level gefunden"), std::string::npos) << f.was;
    // Whatever could be made or copied may be there; nothing that was there changed.
    const auto nachher = testhilfe::OrdnerStand(wurzel_);
    for (const auto& [pfad, was] : vorher) {
      EXPECT_EQ(nachher.count(pfad) ? nachher.at(pfad) : "fehlt", was) << f.was << ": " << pfad;
    }
  }
}

// A data folder the player may not write in, as an ordinary user (also
// when the tests run as root).
TEST_F(Datenordner, AFolderThePlayerMayNotWriteInIsNotUsed) {
  Schreib("benutzer/Level/2.lev", "zwei");
  ::chmod(W("benutzer/Level").c_str(), 0555);
  const auto vorher = testhilfe::OrdnerStand(W("benutzer"));
  const testhilfe::KindErgebnis e = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    const DatenWahl d = DatenordnerFinden(W("arbeit"), {W("versand")}, W("benutzer"), false);
    text = d.basis.string() + "\n" + d.meldung;
    return 0;
  });
  ASSERT_EQ(e.code, 0) << e.text;
  EXPECT_EQ(e.text.substr(0, e.text.find('\n')), W("versand").string());
  EXPECT_NE(e.text.find("Zugriff verweigert"), std::string::npos) << e.text;
  EXPECT_EQ(testhilfe::OrdnerStand(W("benutzer")), vorher);
}

// The program as a package installs it, in a folder of its own:
// usr/games/kribbo and usr/share/kribbo/ with the build's Level/ and wav/ and
// two small extra sets, "Probe" and "Zweite Sammlung". The program finds
// usr/share/kribbo beside its own folder, as the installed one does.
class Installiert : public testing::Test {
 public:
  static void SetUpTestSuite() {
    wurzel_ = new testhilfe::Testordner("installiert");
    const fs::path bau = fs::path(KRIBBO_PROGRAMM).parent_path();
    const fs::path teilen = Geliefert();
    fs::create_directories(Programm().parent_path());
    fs::create_directories(teilen);
    std::error_code ec;
    fs::create_hard_link(KRIBBO_PROGRAMM, Programm(), ec);
    if (ec) fs::copy_file(KRIBBO_PROGRAMM, Programm());
    fs::copy(bau / "Level", teilen / "Level", fs::copy_options::recursive);
    fs::copy(bau / "wav", teilen / "wav", fs::copy_options::recursive);
    for (const char* satz : {"Probe", "Zweite Sammlung"}) {
      fs::create_directories(teilen / "Levelsaetze" / satz / "Level");
      for (const char* datei : {"1.lev", "puzzle.pas"})
        fs::copy_file(bau / "Level" / datei, teilen / "Levelsaetze" / satz / "Level" / datei);
    }
    testhilfe::DateiSchreiben(teilen / "Levelsaetze/Zweite Sammlung/Inhalt.txt", "Zweite Sammlung\n");
  }
  static void TearDownTestSuite() { delete wurzel_; }

  static fs::path Programm() { return *wurzel_ / "usr/games/kribbo"; }
  static fs::path Geliefert() { return *wurzel_ / "usr/share/kribbo"; }

  // A folder's entries as OrdnerStand gives them, a file's bytes replaced by
  // a checksum: short enough to show when a test fails.
  static std::map<std::string, std::string> Stand(const fs::path& ordner) {
    std::map<std::string, std::string> stand = testhilfe::OrdnerStand(ordner);
    for (auto& [pfad, was] : stand) {
      if (was.rfind("datei:", 0) != 0) continue;
      const size_t inhalt = was.find(':', 6);
      std::uint64_t h = 1469598103934665603ull;
      for (size_t i = inhalt + 1; i < was.size(); ++i) h = (h ^ static_cast<unsigned char>(was[i])) * 1099511628211ull;
      was = was.substr(0, inhalt) + ":" + std::to_string(h);
    }
    return stand;
  }
  // Every file the package ships, by its path below usr/share/kribbo.
  static std::map<std::string, std::string> Lieferung() {
    std::map<std::string, std::string> dateien;
    for (const auto& [pfad, was] : Stand(Geliefert()))
      if (was.rfind("datei:", 0) == 0) dateien[pfad] = was;
    return dateien;
  }

 private:
  static testhilfe::Testordner* wurzel_;
};
testhilfe::Testordner* Installiert::wurzel_ = nullptr;

// The player's data folder against what a start finds there: a first start,
// files a full disk cut short, the player's own level, a disk that fills up
// now, a data folder that is a file, no HOME, a folder the player may not
// write in, the extra sets by name. Each run under timeout, with its exit
// code, its message and the data folder before and after.
TEST_F(Installiert, TheDataFolderUnderAttack) {
  const auto lieferung = Lieferung();
  ASSERT_GT(lieferung.size(), 30u);
  const std::string zwei = testhilfe::DateiText(Geliefert() / "Level/2.lev");
  enum class Danach {
    WieGeliefert,  // the data folder holds every shipped file as shipped (and what the player had besides)
    OhneSchnitt,   // every shipped file in it is whole or missing, none cut
    Unveraendert,  // the data folder is as it was
  };
  struct Fall {
    const char* was;
    std::function<void(const fs::path& daten)> vorher;
    std::string umgebung;  // HOME and XDG_DATA_HOME are those of the test unless set here
    std::string befehl;
    int code;
    const char* meldung;  // "" for none
    Danach danach;
    bool alsNutzer = false;
  };
  // A disk with room for 26000 bytes per file: the level files have 30720,
  // the picture and most sounds less.
  const std::string voll = "prlimit --fsize=26000 ";
  const std::vector<Fall> faelle = {
      {"first start", [](const fs::path&) {}, "", "--screenshot bild.png", 0, "", Danach::WieGeliefert},
      {"files cut by an earlier full disk",
       [&](const fs::path& d) {
         fs::create_directories(d / "Level");
         fs::create_directories(d / "wav");
         fs::create_directories(d / "Levelsaetze/Probe/Level");
         testhilfe::DateiSchreiben(d / "Level/1.lev", "");
         testhilfe::DateiSchreiben(d / "Level/2.lev", zwei.substr(0, 4000));
         testhilfe::DateiSchreiben(d / "wav/Linie.wav", "RIFF");
         testhilfe::DateiSchreiben(d / "Levelsaetze/Probe/Level/1.lev", "");
       },
       "", "--screenshot bild.png", 0, "", Danach::WieGeliefert},
      {"the player's own level 2 stays",
       [](const fs::path& d) {
         fs::create_directories(d / "Level");
         testhilfe::DateiSchreiben(d / "Level/2.lev", std::string(30720, '\3'));
       },
       "", "--screenshot bild.png", 0, "", Danach::OhneSchnitt},
      {"the disk fills up", [](const fs::path&) {}, "", voll + "%p --screenshot bild.png", 0,
       "Level/1.lev: Die Datei ist zu groß", Danach::OhneSchnitt},
      {"the data folder is a file",
       [](const fs::path& d) { testhilfe::DateiSchreiben(d, "keine Daten"); }, "", "--screenshot bild.png", 0,
       "kribbo: Das ist eine Datei, kein Ordner", Danach::Unveraendert},
      {"neither HOME nor XDG_DATA_HOME", [](const fs::path&) {}, "-u HOME -u XDG_DATA_HOME", "--screenshot bild.png",
       0, "weder HOME noch XDG_DATA_HOME ist gesetzt", Danach::Unveraendert},
      {"a data folder the player may not write in",
       [](const fs::path& d) {
         fs::create_directories(d);
         ::chmod(d.c_str(), 0555);
       },
       "", "--screenshot bild.png", 0, "Zugriff verweigert", Danach::Unveraendert, true},
      {"an extra set by name, from any folder", [](const fs::path&) {}, "",
       "--levels 'Zweite Sammlung' --screenshot bild.png", 0, "", Danach::WieGeliefert},
      {"an extra set without a data folder", [](const fs::path&) {}, "-u HOME -u XDG_DATA_HOME",
       "--levels Probe --screenshot bild.png", 0, "weder HOME noch XDG_DATA_HOME ist gesetzt", Danach::Unveraendert},
      {"kribbo-start's way in", [](const fs::path&) {}, "", "--datenordner --replay 1 R", 0, "",
       Danach::WieGeliefert},
      {"a set nowhere to be found", [](const fs::path&) {}, "", "--levels Keiner --replay 1 R", 2,
       "Keiner: kein Levelsatz gefunden", Danach::WieGeliefert},
  };
  std::string bildGeliefert;
  for (const Fall& f : faelle) {
    testhilfe::Testordner lauf("lauf");
    const fs::path arbeit = lauf / "arbeit", xdg = lauf / "xdg", daten = xdg / "kribbo";
    fs::create_directories(arbeit);
    fs::create_directories(xdg);
    f.vorher(daten);
    if (f.alsNutzer) testhilfe::GehoertNutzer(arbeit);
    if (f.alsNutzer) testhilfe::GehoertNutzer(lauf.pfad());
    // The data folder's entries, or the bytes of what stands in its place.
    auto datenStand = [&] {
      return fs::is_directory(daten) || !fs::exists(daten) ? Stand(daten)
                                                            : std::map<std::string, std::string>{{"", testhilfe::DateiText(daten)}};
    };
    const auto vorher = datenStand();
    std::string befehl = f.befehl;
    const std::string programm = "'" + Programm().string() + "'";
    if (befehl.find("%p") != std::string::npos)
      befehl.replace(befehl.find("%p"), 2, programm);
    else
      befehl = programm + " " + befehl;
    // A write beyond a file size limit fails (EFBIG) instead of ending the program.
    const std::string zeile = "env -u XDG_RUNTIME_DIR HOME='" + lauf.pfad().string() + "' XDG_DATA_HOME='" +
                              xdg.string() + "' " + (f.umgebung.empty() ? "" : "env " + f.umgebung + " ") +
                              "sh -c \"trap '' XFSZ; timeout 20 " + befehl + "\"";
    std::array<std::string, 3> ergebnis;
    if (f.alsNutzer) {
      const testhilfe::KindErgebnis k = testhilfe::AlsNormalerNutzer([&](std::string& text) {
        const auto e = testhilfe::ImOrdnerAusfuehren(arbeit, zeile);
        text = e[2];
        return std::stoi(e[0]);
      });
      ergebnis = {std::to_string(k.code), "", k.text};
    } else {
      ergebnis = testhilfe::ImOrdnerAusfuehren(arbeit, zeile);
    }
    const auto& [rc, aus, err] = ergebnis;
    EXPECT_EQ(rc, std::to_string(f.code)) << f.was << "\n" << err;
    if (*f.meldung) {
      EXPECT_NE(err.find(f.meldung), std::string::npos) << f.was << "\n" << err;
    } else {
      EXPECT_EQ(err, "") << f.was;
    }
    EXPECT_EQ(err.find("keine Level gefunden"), std::string::npos) << f.was << "\n" << err;

    // The picture shows the shipped level 1, also when the data folder failed.
    if (f.befehl.find("--screenshot") != std::string::npos && f.code == 0) {
      const std::string bild = testhilfe::DateiText(arbeit / "bild.png");
      if (bildGeliefert.empty()) bildGeliefert = bild;
      EXPECT_FALSE(bild.empty()) << f.was;
      EXPECT_TRUE(bild == bildGeliefert) << f.was << ": the picture is not the shipped level 1";
    }
    const auto nachher = datenStand();
    switch (f.danach) {
      case Danach::WieGeliefert:
        for (const auto& [pfad, was] : lieferung) EXPECT_EQ(nachher.count(pfad) ? nachher.at(pfad) : "fehlt", was) << f.was << ": " << pfad;
        break;
      case Danach::OhneSchnitt:
        for (const auto& [pfad, was] : nachher) {
          if (!lieferung.count(pfad) || vorher.count(pfad)) continue;
          EXPECT_EQ(was, lieferung.at(pfad)) << f.was << ": " << pfad << " is cut";
        }
        for (const auto& [pfad, was] : vorher) EXPECT_EQ(nachher.at(pfad), was) << f.was << ": " << pfad;
        break;
      case Danach::Unveraendert:
        EXPECT_EQ(nachher, vorher) << f.was;
        break;
    }
    if (f.befehl.find("--replay") != std::string::npos && f.code == 0) {
      EXPECT_NE(aus.find("\"LevelNr\":1"), std::string::npos) << f.was << "\n" << aus;
    }
    ::chmod(daten.c_str(), 0755);
  }
}

}  // namespace
}  // namespace kribbo
