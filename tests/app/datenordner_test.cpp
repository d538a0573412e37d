// Finding the data from any folder: the working folder when it holds the
// levels, else the player's data folder, brought up to date from the shipped
// set; a clear message when there are no levels anywhere.
#include "app/datenordner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>

#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class Datenordner : public testing::Test {
 protected:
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

}  // namespace
}  // namespace kribbo
