// A level drawn and saved in the editor, copied into Level/, plays in the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/entwurf.h"
#include "testordner.h"
#include "werkzeuge/replay.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

TEST(EditorZumSpiel, ASavedLevelPlaysThroughTheReplay) {
  const testhilfe::Testordner testordner;
  const fs::path& ordner = testordner.pfad();
  fs::create_directories(ordner / "Kribbo");
  fs::create_directories(ordner / "1a");
  fs::create_directories(ordner / "Level");

  EditorModell editor(ordner);
  ASSERT_TRUE(editor.Form_Activate().Gelungen());
  auto male = [&](int code, int x, int y) {
    editor.imgBild_MouseDown(code);
    editor.img_MouseDown(20 * (y - 1) + x);
  };
  male(Kachel::Start, 2, 2);
  male(Kachel::Kiste, 4, 2);
  male(Kachel::Parkplatz, 5, 2);
  male(Kachel::Ziel, 6, 3);
  editor.cmdSichern_Click();
  editor.Text1 = "4";  // what the text box holds once "4" has been typed
  int enter = 13;
  ASSERT_TRUE(editor.Text1_KeyPress(enter).Gelungen());
  ASSERT_TRUE(fs::exists(ordner / "Kribbo" / "4.lev"));
  fs::copy_file(ordner / "Kribbo" / "4.lev", ordner / "Level" / "4.lev");

  DateiFehler fehler;
  auto json = Replay(ordner, 4, "RRDRR", false, &fehler);
  ASSERT_TRUE(json) << fehler.Text();
  EXPECT_NE(json->find("\"Erfolg\":true"), std::string::npos) << *json;
  // The only level of this set: the panel says so and OK leads to level 1.
  EXPECT_NE(json->find("\"LevelNr\":1,"), std::string::npos);
  EXPECT_NE(json->find("alle Level gelöst"), std::string::npos);
}

}  // namespace
}  // namespace kribbo
