// The page's conduct without a browser: who takes a key, input that waits
// while a timeline plays, undo and redo, the keypad by keys.
#include <gtest/gtest.h>

#include <string>

#include "brett_text.h"
#include "board/satzdatei.h"
#include "game/klaenge.h"
#include "testordner.h"
#include "web/seite.h"

namespace kribbo::web {
namespace {

constexpr int kStrg = 1, kUmsch = 2;

class SeiteTest : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    std::filesystem::create_directories(ordner_ / "Level");
    // Level 1: the house two steps to the right; level 2 somewhere else.
    LevelDateiAusText(ordner_ / "Level" / "1.lev", Raum({"@.Z"}));
    LevelDateiAusText(ordner_ / "Level" / "2.lev", Raum({"...", "..@Z"}));
    LevelDateiAusText(ordner_ / "Level" / "3.lev", Raum({"Z.@"}));
    SatzDatei codes;
    codes.SchreibText(1, "1111");
    codes.SchreibText(2, "2222");
    codes.SchreibText(3, "3333");
    ASSERT_TRUE(codes.Sichern(ordner_ / "Level" / "puzzle.pas", nullptr));
    seite_ = std::make_unique<Seite>(ordner_);
    for (int i = 1; i <= 10; ++i) seite_->KlangLaenge(std::string(KlangDatei(Siegesmelodie(i))), 1.5);
    Ruhen(seite_->Starten());
  }

  // Lets the timeline play to its end, as the page's timer would.
  void Ruhen(Auftrag a) {
    for (int i = 0; i < 10000 && a.wartenMs >= 0; ++i) a = seite_->Abgelaufen();
    ASSERT_FALSE(seite_->Beschaeftigt());
  }
  bool Zeigt(const std::string& stueck) const { return seite_->Bild().find(stueck) != std::string::npos; }

  std::unique_ptr<Seite> seite_;
};

TEST_F(SeiteTest, KeysThatComeWhileTheVictoryTunePlaysWaitAndAreTakenAsTheyMeanThen) {
  Ruhen(seite_->Taste("ArrowRight", 0));
  Auftrag a = seite_->Taste("ArrowRight", 0);  // into the house: solved
  ASSERT_EQ(a.klaenge.size(), 1u);
  EXPECT_EQ(a.klaenge[0].rfind("Kribbo", 0), 0u);
  EXPECT_EQ(a.wartenMs, 1500);  // the tune's length holds the game up
  EXPECT_TRUE(seite_->Beschaeftigt());
  EXPECT_TRUE(Zeigt("\"panel\":{\"sichtbar\":false"));  // the panel opens after the tune
  // Enter means OK once the panel is open; it waits until then.
  const Auftrag w = seite_->Taste("Enter", 0);
  EXPECT_EQ(w.wartenMs, -1);
  EXPECT_TRUE(w.klaenge.empty());
  EXPECT_TRUE(seite_->spiel().Geloest());  // not taken yet
  EXPECT_TRUE(Zeigt("\"level\":\"Level 1\""));
  Ruhen(seite_->Abgelaufen());
  EXPECT_FALSE(seite_->spiel().Geloest());
  EXPECT_TRUE(Zeigt("\"level\":\"Level 2\""));
  EXPECT_TRUE(Zeigt("\"panel\":{\"sichtbar\":false"));
}

TEST_F(SeiteTest, ThePanelShowsTheNextCodeAndTakesItsKeysFirst) {
  Ruhen(seite_->Taste("ArrowRight", 0));
  Ruhen(seite_->Taste("ArrowRight", 0));
  EXPECT_TRUE(Zeigt("\"panel\":{\"sichtbar\":true,\"nummer\":\"1\""));
  EXPECT_TRUE(Zeigt("\"code\":\"2222\""));
  Ruhen(seite_->Taste("Backspace", 0));  // no undo while the panel is open
  EXPECT_TRUE(seite_->spiel().Geloest());
  Ruhen(seite_->Taste(" ", 0));
  EXPECT_EQ(seite_->spiel().stand().LevelNr, 2);
}

TEST_F(SeiteTest, UndoAndRedoByTheWindowsKeys) {
  struct Fall {
    const char* key;
    int mods;
    int zuege;  // moves after the key
  };
  Ruhen(seite_->Taste("ArrowRight", 0));
  const Fall faelle[] = {
      {"Backspace", 0, 0}, {"y", kStrg, 1}, {"z", kStrg, 0}, {"Z", kStrg | kUmsch, 1},
      {"Backspace", kUmsch, 1},  // Shift+Backspace is no key of the game
      {"z", 0, 1},               // nor z alone
  };
  for (const Fall& f : faelle) {
    const Auftrag a = seite_->Taste(f.key, f.mods);
    EXPECT_EQ(a.wartenMs, -1) << f.key;  // at once, no sound, no pause
    EXPECT_EQ(seite_->spiel().stand().zaehler.zuege, f.zuege) << f.key << " " << f.mods;
  }
}

TEST_F(SeiteTest, TheKeypadByKeysAndClicks) {
  Ruhen(seite_->Taste("g", kStrg));
  EXPECT_TRUE(Zeigt("\"tastenfeld\":{\"sichtbar\":true"));
  Ruhen(seite_->Taste("3", 0));
  Ruhen(seite_->Klick(Steuer::Ziffer, 3));
  Ruhen(seite_->Taste("9", 0));
  Ruhen(seite_->Taste("Backspace", 0));  // the last digit, not a move
  EXPECT_TRUE(Zeigt("\"ziffern\":\"33\""));
  Ruhen(seite_->Taste("3", 0));
  Ruhen(seite_->Taste("3", 0));
  Ruhen(seite_->Taste("Enter", 0));
  EXPECT_EQ(seite_->spiel().stand().LevelNr, 3);
  EXPECT_TRUE(Zeigt("\"tastenfeld\":{\"sichtbar\":false"));
  EXPECT_TRUE(Zeigt("\"level\":\"Level 3\""));
  // Escape closes it and changes nothing else.
  Ruhen(seite_->Klick(Steuer::Geheimcode));
  Ruhen(seite_->Taste("Escape", 0));
  EXPECT_TRUE(Zeigt("\"tastenfeld\":{\"sichtbar\":false"));
  EXPECT_EQ(seite_->spiel().stand().LevelNr, 3);
}

}  // namespace
}  // namespace kribbo::web
