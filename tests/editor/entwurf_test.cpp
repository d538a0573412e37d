// The editor model: painting, the border, the name filter and the files it
// lists, loads, saves and deletes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "board/satzdatei.h"
#include "editor/entwurf.h"
#include "editor_ordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Every test gets a fresh model over the fixture's folders, already activated; an activation that
// fails stops the test at once.
class EntwurfTest : public EditorOrdner {
 protected:
  void SetUp() override {
    EditorOrdner::SetUp();
    m = std::make_unique<EditorModell>(ordner_);
    ASSERT_TRUE(m->Form_Activate().Gelungen());
  }
  std::unique_ptr<EditorModell> m;

  // Chooses a palette code, then presses cell index 20*(y-1)+x, the same numbering the picture
  // array img uses.
  void Male(int code, int index) {
    m->imgBild_MouseDown(code);
    m->img_MouseDown(index);
  }
  // Types the name and presses Enter, as the window does.
  EditorErgebnis SichereAls(const std::string& name) {
    m->cmdSichern_Click();
    m->Text1 = name;
    int enter = 13;
    return m->Text1_KeyPress(enter);
  }
};

// Checks the state after activation or after loading an empty file: walls on every border cell of
// the 20×12 board and floor inside, in both the codes and the pictures.
void ErwarteLeerImRing(const EditorModell& m) {
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const bool rand = x == 1 || x == 20 || y == 1 || y == 12;
      EXPECT_EQ(m.Entwurf[x][y], rand ? Kachel::Mauer : Kachel::Leer) << x << "," << y;
      EXPECT_EQ(m.img[20 * (y - 1) + x], rand ? Bild::imgMauer : Bild::imgPlatte) << x << "," << y;
    }
  }
}

TEST_F(EntwurfTest, ActivationResetsEverything) {
  Male(Kachel::Kiste, 50);
  m->cmdSichern_Click();
  m->Text1 = "5";
  // A non-wall code is put on the border so that activation has to restore the wall ring itself.
  m->Entwurf[1][1] = Kachel::GelbeKugel;  // as a loaded file could leave it before Umrandung
  ASSERT_TRUE(m->Form_Activate().Gelungen());
  EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  EXPECT_EQ(m->Auswahl, Kachel::Leer);
  ErwarteLeerImRing(*m);
}

// No press on a border cell, and none on an index outside 1..240, may change a code or a picture.
TEST_F(EntwurfTest, BorderPressesChangeNothing) {
  m->imgBild_MouseDown(Kachel::Kiste);
  const LevelCodes vorher = m->Entwurf;
  const auto bilderVorher = m->img;
  // first and last cell of rows, every cell of rows 1 and 12, and indices that
  // are no cell at all
  std::vector<int> indizes = {0, -1, 241, 1000};
  // Each row's first and last cell are 20*(y-1)+1 and 20*y; rows 1 and 12 are x and 220+x. Index
  // 241 is one past the last cell.
  for (int y = 1; y <= 12; ++y) indizes.insert(indizes.end(), {20 * (y - 1) + 1, 20 * y});
  for (int x = 2; x <= 19; ++x) indizes.insert(indizes.end(), {x, 220 + x});
  for (int i : indizes) {
    m->img_MouseDown(i);
    EXPECT_EQ(m->Entwurf, vorher) << "index " << i;
    EXPECT_EQ(m->img, bilderVorher) << "index " << i;
  }
}

TEST_F(EntwurfTest, PressPaintsTheCellOfItsIndex) {
  struct Fall {
    int index, x, y;
  };
  // Index 22 is 20*1+2, cell (2,2); 219 is 20*10+19, cell (19,11); 125 is 20*6+5, cell (5,7).
  for (const Fall f : {Fall{22, 2, 2}, Fall{219, 19, 11}, Fall{39, 19, 2}, Fall{202, 2, 11}, Fall{125, 5, 7}}) {
    const LevelCodes vorher = m->Entwurf;
    Male(Kachel::Stern, f.index);
    LevelCodes erwartet = vorher;
    erwartet[f.x][f.y] = Kachel::Stern;
    EXPECT_EQ(m->Entwurf, erwartet) << "index " << f.index;
    EXPECT_EQ(m->img[f.index], Bild::imgStern) << "index " << f.index;
  }
}

TEST_F(EntwurfTest, EveryPaletteCodePaintsItsPicture) {
  for (int code : kPalettenCodes) {
    Male(code, 22);
    EXPECT_EQ(m->Entwurf[2][2], code);
    EXPECT_EQ(m->img[22], PalettenBild(code));
    EXPECT_NE(m->img[22], Bild::Keins);
    EXPECT_NE(m->img[22], Bild::Unbekannt);
  }
  EXPECT_EQ(PalettenBild(Kachel::Start), Bild::Startmarke);
  // The two tiles of two layers show what lies under the box or the start:
  // not the plain box, not the plain start marker.
  EXPECT_EQ(PalettenBild(Kachel::KisteAufParkplatz), Bild::ParkplatzMitKiste);
  EXPECT_EQ(PalettenBild(Kachel::StartAufParkplatz), Bild::ParkplatzMitStart);
  // painting floor again makes the cell floor; an index outside the palette keeps the choice
  Male(Kachel::Leer, 22);
  EXPECT_EQ(m->img[22], Bild::imgPlatte);
  // Only Apfel is a palette code among these four. The later presses name a code without a palette
  // place, KachelAnzahl and -1, and all of them leave the choice unchanged.
  m->imgBild_MouseDown(Kachel::Apfel);
  m->imgBild_MouseDown(Kachel::DrehFahne);
  m->imgBild_MouseDown(KachelAnzahl);
  m->imgBild_MouseDown(-1);
  EXPECT_EQ(m->Auswahl, Kachel::Apfel);
}

TEST(PalettenBild, CodesWithoutPaletteEntryShowTheUnknownMark) {
  for (int code : {-1, int{Kachel::DrehFahne}, int{Kachel::FahnePaar}, int{Kachel::DrehFeld}, 99, 32767})
    EXPECT_EQ(PalettenBild(code), Bild::Unbekannt) << code;
}

// The handler only filters the key code it is given and leaves Text1 empty. The Enter at 13
// therefore saves nothing, and a second click reopens name entry.
TEST_F(EntwurfTest, TextFilterLetsOnlyDigitsBackspaceAndEnterThrough) {
  m->cmdSichern_Click();
  for (int c = 0; c < 0x3000; ++c) {
    int k = c;
    EXPECT_TRUE(m->Text1_KeyPress(k).Gelungen());
    const bool durch = (c >= '0' && c <= '9') || c == 8 || c == 13;
    EXPECT_EQ(k, durch ? c : 0) << "char " << c;
    if (c == 13) m->cmdSichern_Click();  // Enter left name entry; go back in
  }
  EXPECT_EQ(m->zustand, EditorModell::Zustand::NamenEingabe);
  EXPECT_TRUE(LevelDateien().empty());
}

// Expected bytes of a level file: record 12 * (x - 1) + y holds cell (x, y).
std::vector<std::uint8_t> LevelBytes(const LevelCodes& codes) {
  // 240 records of 128 bytes. Each has tag 2 and the code as 16-bit little-endian in bytes 2 and
  // 3; record 12*(x-1)+y starts at (x-1)*12+(y-1) times 128.
  std::vector<std::uint8_t> b(30720, 0);
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const std::size_t a = static_cast<std::size_t>((x - 1) * 12 + (y - 1)) * 128;
      b[a] = 2;
      b[a + 2] = static_cast<std::uint8_t>(codes[x][y] & 0xff);
      b[a + 3] = static_cast<std::uint8_t>((codes[x][y] >> 8) & 0xff);
    }
  }
  return b;
}

// The side file has 300 records. Records 1..10 are all zeros. Records 11..300 carry tag 2 with the
// value 0x64. Record 21 is then rewritten with tag 3 and the level number as 32-bit little-endian
// in bytes 2..5, replacing what the loop put there.
std::vector<std::uint8_t> NebenBytes(std::int32_t nummer) {
  std::vector<std::uint8_t> b(300 * 128, 0);
  for (int k = 11; k <= 300; ++k) {
    b[(k - 1) * 128] = 0x02;
    b[(k - 1) * 128 + 2] = 0x64;
  }
  const std::size_t r21 = 20 * 128;
  b[r21] = 3;
  for (int i = 0; i < 4; ++i) b[r21 + 2 + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(nummer) >> (8 * i)) & 0xff);
  return b;
}

TEST_F(EntwurfTest, SaveUnder12WritesLevelAndSideFileByteForByte) {
  // Index 42 is 20*2+2, cell (2,3); index 23 is cell (3,2).
  Male(Kachel::Kiste, 20 * 2 + 2);   // (2, 3)
  Male(Kachel::RoteKugel, 20 + 3);   // (3, 2)
  Male(Kachel::Start, 219);          // (19, 11)
  ASSERT_TRUE(SichereAls("12").Gelungen());

  const auto level = Lies(ordner_ / "Kribbo/12.lev");
  ASSERT_EQ(level.size(), 30720u);
  EXPECT_EQ(level, LevelBytes(m->Entwurf));
  // column-major, spot-checked by hand: record 1 is the wall at (1,1),
  // record 15 is (2,3), record 26 is (3,2), record 227 is (19,11)
  EXPECT_EQ(level[0], 2);
  EXPECT_EQ(level[2], 12);
  EXPECT_EQ(level[14 * 128 + 2], Kachel::Kiste);
  EXPECT_EQ(level[25 * 128 + 2], Kachel::RoteKugel);
  EXPECT_EQ(level[226 * 128 + 2], Kachel::Start);

  const auto neben = Lies(ordner_ / "1a/Kribbo._");
  EXPECT_EQ(neben, NebenBytes(12));
  const std::vector<std::uint8_t> satz21(neben.begin() + 20 * 128, neben.begin() + 20 * 128 + 6);
  // For the name 12, record 21 holds tag 3 and 12 (0x0C) in its low byte, with three zero bytes
  // after it.
  EXPECT_EQ(satz21, (std::vector<std::uint8_t>{0x03, 0x00, 0x0C, 0x00, 0x00, 0x00}));

  EXPECT_EQ(m->File1, std::vector<std::string>{"12.lev"});
  EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  EXPECT_TRUE(m->Text1.empty());
  EXPECT_EQ(m->Auswahl, Kachel::Start);  // the choice survives a save

  // a second save under the same name overwrites without asking, listed once
  Male(Kachel::Apfel, 22);
  ASSERT_TRUE(SichereAls("12").Gelungen());
  EXPECT_EQ(Lies(ordner_ / "Kribbo/12.lev"), LevelBytes(m->Entwurf));
  EXPECT_EQ(m->File1, std::vector<std::string>{"12.lev"});
}

TEST_F(EntwurfTest, SideFileHoldsTheNameAsNumber) {
  struct Fall {
    const char* name;
    std::int32_t zahl;
  };
  // Leading zeros stay in the file name but not in the number. 2147483647 is the largest value a
  // 32-bit signed number can hold, and 65536 is the first that needs more than 16 bits.
  for (const Fall f : {Fall{"007", 7}, Fall{"0", 0}, Fall{"000", 0}, Fall{"2147483647", 2147483647},
                       Fall{"00002147483647", 2147483647}, Fall{"65536", 65536}}) {
    ASSERT_TRUE(SichereAls(f.name).Gelungen()) << f.name;
    EXPECT_TRUE(fs::exists(ordner_ / "Kribbo" / (std::string(f.name) + ".lev"))) << f.name;
    EXPECT_EQ(Lies(ordner_ / "1a/Kribbo._"), NebenBytes(f.zahl)) << f.name;
  }
}

// A side file of three bytes is left in place, so the check can see that a refused number does not
// touch it.
TEST_F(EntwurfTest, NameBeyond32BitsSavesTheLevelButNotTheSideFile) {
  Schreib("1a/Kribbo._", {1, 2, 3});
  for (const char* name : {"2147483648", "99999999999999999999"}) {
    const auto fehler = SichereAls(name);
    ASSERT_FALSE(fehler.Gelungen()) << name;
    // The level file is still written in full for each name, so both names end up in the list.
    EXPECT_EQ(Lies(ordner_ / "Kribbo" / (std::string(name) + ".lev")).size(), 30720u);
    EXPECT_EQ(Lies(ordner_ / "1a/Kribbo._"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_NE(fehler->text.find("wurde gesichert"), std::string::npos) << fehler->text;
    EXPECT_NE(fehler->text.find((ordner_ / "1a/Kribbo._").string()), std::string::npos) << fehler->text;
    EXPECT_NE(fehler->text.find("2147483647"), std::string::npos) << fehler->text;
    EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  }
  EXPECT_EQ(m->File1.size(), 2u);
}

TEST_F(EntwurfTest, SavingOverLongerFilesKeepsTheirTail) {
  // 300 records of 0xAB: the editor must rewrite every byte of its records,
  // zeros after the value included, and leave the rest alone.
  const std::vector<std::uint8_t> alt(300 * 128 + 50, 0xAB);
  // The level file is 300 records plus 50 bytes; the side file is 400 records plus 7 bytes.
  Schreib("Kribbo/5.lev", alt);
  std::vector<std::uint8_t> altNeben(400 * 128 + 7, 0xCD);
  Schreib("1a/Kribbo._", altNeben);
  ASSERT_TRUE(SichereAls("5").Gelungen());

  const auto level = Lies(ordner_ / "Kribbo/5.lev");
  ASSERT_EQ(level.size(), alt.size());
  auto erwartet = LevelBytes(m->Entwurf);
  // Only the first 240 records of the level file are expected to change; the bytes from 30720 on
  // stay 0xAB.
  erwartet.insert(erwartet.end(), alt.begin() + 30720, alt.end());
  EXPECT_EQ(level, erwartet);

  const auto neben = Lies(ordner_ / "1a/Kribbo._");
  ASSERT_EQ(neben.size(), altNeben.size());
  auto erwartetNeben = NebenBytes(5);
  // The side file's 300 records are rewritten in full; everything after byte 300*128 keeps 0xCD.
  erwartetNeben.insert(erwartetNeben.end(), altNeben.begin() + 300 * 128, altNeben.end());
  EXPECT_EQ(neben, erwartetNeben);
}

// Enter with no name ends name entry and creates no file in either folder.
TEST_F(EntwurfTest, EnterWithEmptyNameWritesNothing) {
  m->cmdSichern_Click();
  EXPECT_EQ(m->zustand, EditorModell::Zustand::NamenEingabe);
  int enter = 13;
  EXPECT_TRUE(m->Text1_KeyPress(enter).Gelungen());
  EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  EXPECT_TRUE(fs::is_empty(ordner_ / "Kribbo"));
  EXPECT_TRUE(fs::is_empty(ordner_ / "1a"));
}

// A box is chosen and painted before loading, to show that loading replaces the drawing but keeps
// the chosen tile.
TEST_F(EntwurfTest, LoadingAnEmptyFileShowsFloorInsideTheWallRing) {
  Schreib("Kribbo/3.lev", {});
  Male(Kachel::Kiste, 50);
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());
  ASSERT_TRUE(m->File1_Click("3.lev").Gelungen());
  ErwarteLeerImRing(*m);
  EXPECT_EQ(m->Auswahl, Kachel::Kiste);
}

TEST_F(EntwurfTest, LoadingPutsWallsOnTheBorderAndMarksUnknownCodes) {
  LevelCodes codes{};
  for (auto& spalte : codes) spalte.fill(Kachel::Kiste);
  // 99 has no palette picture, so its cell must show Bild::Unbekannt; the code itself is kept.
  codes[5][6] = 99;  // no palette picture
  codes[6][6] = Kachel::Start;
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/4.lev", codes, &df));
  ASSERT_TRUE(m->File1_Click("4.lev").Gelungen());
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const bool rand = x == 1 || x == 20 || y == 1 || y == 12;
      const Code c = rand ? Kachel::Mauer : codes[x][y];
      EXPECT_EQ(m->Entwurf[x][y], c) << x << "," << y;
      EXPECT_EQ(m->img[20 * (y - 1) + x], PalettenBild(c)) << x << "," << y;
    }
  }
  // Index 20*5+5 is cell (5,6), which holds 99; index 20*5+6 is cell (6,6), which holds the start
  // marker.
  EXPECT_EQ(m->img[20 * 5 + 5], Bild::Unbekannt);
  EXPECT_EQ(m->img[20 * 5 + 6], Bild::Startmarke);
  // saved again, the border holds walls
  ASSERT_TRUE(SichereAls("4").Gelungen());
  EXPECT_EQ(Lies(ordner_ / "Kribbo/4.lev"), LevelBytes(m->Entwurf));
}

// Choosing a list entry during name entry ends it and clears the typed name.
TEST_F(EntwurfTest, ChoosingAnEntryEndsNameEntry) {
  Schreib("Kribbo/1.lev", {});
  m->cmdSichern_Click();
  m->Text1 = "77";
  ASSERT_TRUE(m->File1_Click("1.lev").Gelungen());
  EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  m->cmdSichern_Click();
  EXPECT_TRUE(m->Text1.empty());
}

TEST_F(EntwurfTest, FileListSortsNumbersByValueThenOtherNames) {
  // Names that must not be listed: x.txt has another extension, .versteckt.lev is hidden, and
  // 8.lev is made a folder.
  for (const char* n : {"10.lev", "9.lev", "abc.lev", "Zed.lev", "007.lev", "7.lev", "100000000000000000000.lev",
                        "x.txt", ".versteckt.lev", "2.LEV", "1a.lev"})
    Schreib(std::string("Kribbo/") + n, {});
  fs::create_directory(ordner_ / "Kribbo/8.lev");
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());
  // Numbers sort by value, even one beyond 64 bits. 007 and 7 have equal value and 007 comes
  // first. 2.LEV is listed despite its upper-case extension. Other names follow the numbers, with
  // abc.lev before Zed.lev, an order plain byte comparison would reverse.
  EXPECT_EQ(m->File1, (std::vector<std::string>{"2.LEV", "007.lev", "7.lev", "9.lev", "10.lev",
                                                "100000000000000000000.lev", "1a.lev", "abc.lev", "Zed.lev"}));
}

TEST_F(EntwurfTest, DeleteRemovesOnlyTheChosenFile) {
  Schreib("Kribbo/1.lev", {});
  Schreib("Kribbo/2.lev", {});
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());

  // nothing chosen: nothing happens
  EXPECT_TRUE(m->cmdLöschen_Click().Gelungen());
  EXPECT_EQ(LevelDateien(), (std::vector<std::string>{"1.lev", "2.lev"}));

  // Painting, loading 2.lev and painting again gives a drawing that deleting the file must not
  // touch.
  Male(Kachel::Apfel, 22);
  ASSERT_TRUE(m->File1_Click("2.lev").Gelungen());
  Male(Kachel::Apfel, 23);
  const LevelCodes gezeigt = m->Entwurf;
  EXPECT_TRUE(m->cmdLöschen_Click().Gelungen());
  EXPECT_EQ(LevelDateien(), std::vector<std::string>{"1.lev"});
  EXPECT_EQ(m->File1, std::vector<std::string>{"1.lev"});
  // After deleting, nothing is chosen, so a second delete would do nothing.
  EXPECT_EQ(m->File1Wahl, "");
  EXPECT_EQ(m->Entwurf, gezeigt);
  // and it can be saved again
  ASSERT_TRUE(SichereAls("2").Gelungen());
  EXPECT_EQ(Lies(ordner_ / "Kribbo/2.lev"), LevelBytes(gezeigt));
}

TEST_F(EntwurfTest, RefusedFileOperationsAreReportedWithPath) {
  // A folder where the file should be refuses every file operation, even to root.
  fs::create_directory(ordner_ / "Kribbo/6.lev");
  auto fehler = SichereAls("6");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("nicht gesichert"), std::string::npos) << fehler->text;
  EXPECT_NE(fehler->text.find((ordner_ / "Kribbo/6.lev").string()), std::string::npos) << fehler->text;
  EXPECT_FALSE(fs::exists(ordner_ / "1a/Kribbo._")) << "side file written for an unsaved level";

  fehler = m->File1_Click("6.lev");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("nicht geladen"), std::string::npos) << fehler->text;
  // A failed load keeps the entry chosen, so the delete that follows aims at 6.lev.
  EXPECT_EQ(m->File1Wahl, "6.lev");
  fehler = m->cmdLöschen_Click();
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("nicht gelöscht"), std::string::npos) << fehler->text;
  EXPECT_TRUE(fs::is_directory(ordner_ / "Kribbo/6.lev"));

  // a file that vanished before its deletion
  Schreib("Kribbo/7.lev", {});
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());
  // The choice is set by hand and the file is then removed, so the delete finds nothing.
  // Afterwards the list is refreshed and shows no entries.
  m->File1Wahl = "7.lev";
  fs::remove(ordner_ / "Kribbo/7.lev");
  fehler = m->cmdLöschen_Click();
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find((ordner_ / "Kribbo/7.lev").string()), std::string::npos) << fehler->text;
  EXPECT_NE(fehler->text.find("nicht gefunden"), std::string::npos) << fehler->text;
  EXPECT_TRUE(m->File1.empty());

  // the side file refused: the level stays saved and the message says so
  fs::create_directory(ordner_ / "1a/Kribbo._");
  // The side file's place is taken by a folder, so the level is written but the side file is not.
  fehler = SichereAls("8");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_TRUE(fs::exists(ordner_ / "Kribbo/8.lev"));
  EXPECT_NE(fehler->text.find("wurde gesichert"), std::string::npos) << fehler->text;
  EXPECT_NE(fehler->text.find((ordner_ / "1a/Kribbo._").string()), std::string::npos) << fehler->text;
}

TEST_F(EntwurfTest, MissingFoldersAreReportedAndNothingIsWritten) {
  fs::remove_all(ordner_ / "Kribbo");
  // Activation reports the missing folder, yet still resets the drawing.
  auto fehler = m->Form_Activate();
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find((ordner_ / "Kribbo").string()), std::string::npos) << fehler->text;
  ErwarteLeerImRing(*m);  // the editor still works

  fehler = SichereAls("3");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("fehlt"), std::string::npos) << fehler->text;
  // A save into a missing Kribbo/ neither creates that folder nor writes the side file.
  EXPECT_FALSE(fs::exists(ordner_ / "Kribbo"));
  EXPECT_TRUE(fs::is_empty(ordner_ / "1a"));
  EXPECT_FALSE(m->File1_Click("3.lev").Gelungen());
  EXPECT_FALSE(fs::exists(ordner_ / "Kribbo"));

  fs::create_directory(ordner_ / "Kribbo");
  fs::remove_all(ordner_ / "1a");
  // With 1a/ missing, the level is written and listed. The message says it was saved and names 1a;
  // the folder is not created.
  fehler = SichereAls("3");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_EQ(Lies(ordner_ / "Kribbo/3.lev").size(), 30720u);
  EXPECT_NE(fehler->text.find("wurde gesichert"), std::string::npos) << fehler->text;
  EXPECT_NE(fehler->text.find((ordner_ / "1a").string()), std::string::npos) << fehler->text;
  EXPECT_FALSE(fs::exists(ordner_ / "1a"));
  EXPECT_EQ(m->File1, std::vector<std::string>{"3.lev"});
}

// Cell index of (x,y) in the picture array; for example Zelle(1,5) is 81.
constexpr int Zelle(int x, int y) { return 20 * (y - 1) + x; }

TEST_F(EntwurfTest, DragPaintsEveryCellPassedOnceAndKeepsTheBorder) {
  m->imgBild_MouseDown(Kachel::Mauer);
  const LevelCodes vorher = m->Entwurf;
  // From the left border to the right border of row 5: the pointer reports
  // some cells twice and jumps over others, as a quick hand does.
  m->StrichAnfang(Zelle(1, 5));
  std::vector<int> gemalt;
  // The pointer reports some cells twice and skips from 3 to 7 and from 12 to 19. Each inner cell
  // 2..19 must come back exactly once and in order, while the border cells 1 and 20 never come
  // back.
  for (int x : {1, 2, 2, 3, 7, 7, 12, 19, 20, 20}) {
    auto neu = m->StrichBis(Zelle(x, 5));
    gemalt.insert(gemalt.end(), neu.begin(), neu.end());
  }
  m->StrichEnde();
  std::vector<int> erwartet;
  for (int x = 2; x <= 19; ++x) erwartet.push_back(Zelle(x, 5));
  EXPECT_EQ(gemalt, erwartet);
  LevelCodes soll = vorher;
  for (int x = 2; x <= 19; ++x) soll[x][5] = Kachel::Mauer;
  EXPECT_EQ(m->Entwurf, soll);

  // A diagonal jump fills the cells between; leaving the board breaks the
  // line, so coming back elsewhere draws no line across.
  struct Fall {
    std::vector<int> weg;            // what the pointer reports after the press at (3,3)
    std::vector<int> erwarteteZellen;
  };
  // Each path starts from a press at (3,3). Index 0 lies off the board and breaks the line, so the
  // next cell is painted alone. In the last path (3,1) and (3,12) are border cells and are
  // skipped.
  const Fall faelle[] = {
      {{Zelle(6, 6)}, {Zelle(4, 4), Zelle(5, 5), Zelle(6, 6)}},
      {{Zelle(7, 4)}, {Zelle(4, 3), Zelle(5, 4), Zelle(6, 4), Zelle(7, 4)}},  // halfway rounds away from the start
      {{0, Zelle(10, 10)}, {Zelle(10, 10)}},
      {{Zelle(3, 2), Zelle(3, 1), 0, Zelle(3, 12)}, {Zelle(3, 2)}},  // the border is skipped and stays wall
  };
  for (const Fall& f : faelle) {
    // Each path starts from a freshly activated board, so cells painted by earlier paths are not
    // counted.
    m->Form_Activate();
    m->imgBild_MouseDown(Kachel::Apfel);
    m->StrichAnfang(Zelle(3, 3));
    std::vector<int> zellen;
    for (int i : f.weg) {
      auto neu = m->StrichBis(i);
      zellen.insert(zellen.end(), neu.begin(), neu.end());
    }
    m->StrichEnde();
    EXPECT_EQ(zellen, f.erwarteteZellen) << "first step to " << f.weg.front();
    for (int i : zellen) EXPECT_EQ(m->img[static_cast<std::size_t>(i)], Bild::imgApfel) << i;
    EXPECT_EQ(m->Entwurf[3][1], Kachel::Mauer);
    EXPECT_EQ(m->Entwurf[3][12], Kachel::Mauer);
  }
}

TEST_F(EntwurfTest, UndoAndRedoTakeBackWholeDrags) {
  const LevelCodes leer = m->Entwurf;
  EXPECT_FALSE(m->Rueckgaengig());
  EXPECT_FALSE(m->Wiederholen());

  m->imgBild_MouseDown(Kachel::Kiste);
  m->StrichAnfang(Zelle(2, 2));
  m->StrichBis(Zelle(9, 2));
  m->StrichEnde();
  const LevelCodes nachStrich = m->Entwurf;
  Male(Kachel::Stern, Zelle(5, 5));  // a single press is a step of its own
  const LevelCodes nachKlick = m->Entwurf;
  // a press that changes nothing is no step
  Male(Kachel::Stern, Zelle(5, 5));
  m->StrichAnfang(Zelle(1, 1));
  m->StrichEnde();

  ASSERT_TRUE(m->Rueckgaengig());
  EXPECT_EQ(m->Entwurf, nachStrich);
  ASSERT_TRUE(m->Rueckgaengig());
  EXPECT_EQ(m->Entwurf, leer);
  EXPECT_EQ(m->img[Zelle(4, 2)], Bild::imgPlatte);
  EXPECT_FALSE(m->Rueckgaengig());
  ASSERT_TRUE(m->Wiederholen());
  EXPECT_EQ(m->Entwurf, nachStrich);
  EXPECT_EQ(m->img[Zelle(4, 2)], Bild::imgKiste);
  ASSERT_TRUE(m->Wiederholen());
  EXPECT_EQ(m->Entwurf, nachKlick);
  EXPECT_FALSE(m->Wiederholen());

  // undo during a drag ends the drag first and takes it back whole
  m->StrichAnfang(Zelle(2, 8));
  m->StrichBis(Zelle(6, 8));
  ASSERT_TRUE(m->Rueckgaengig());
  EXPECT_EQ(m->Entwurf, nachKlick);
  EXPECT_FALSE(m->StrichLaeuft());

  // a new step after an undo drops what could have been redone
  ASSERT_TRUE(m->Rueckgaengig());
  Male(Kachel::Apfel, Zelle(8, 8));
  EXPECT_FALSE(m->Wiederholen());

  // loading forgets every step
  Schreib("Kribbo/1.lev", {});
  ASSERT_TRUE(m->File1_Click("1.lev").Gelungen());
  EXPECT_FALSE(m->KannRueckgaengig());
  EXPECT_FALSE(m->Rueckgaengig());
}

TEST_F(EntwurfTest, UnsavedMeansDifferentFromTheLastLoadOrSave) {
  // Unsaved compares the drawing with the state of the last load or save, not with the number of
  // edits.
  EXPECT_FALSE(m->Ungesichert());  // the empty level of activation
  EXPECT_EQ(m->LevelName(), "");
  Male(Kachel::Apfel, Zelle(4, 4));
  EXPECT_TRUE(m->Ungesichert());
  ASSERT_TRUE(SichereAls("12").Gelungen());
  EXPECT_FALSE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "12");
  EXPECT_EQ(m->File1Wahl, "12.lev");  // the list shows what was just saved

  Male(Kachel::Kiste, Zelle(5, 5));
  EXPECT_TRUE(m->Ungesichert());
  ASSERT_TRUE(m->Rueckgaengig());  // back to the saved state
  EXPECT_FALSE(m->Ungesichert());
  ASSERT_TRUE(m->Wiederholen());
  EXPECT_TRUE(m->Ungesichert());
  // Painting the cell back to floor by hand makes the drawing equal to the saved state again.
  Male(Kachel::Leer, Zelle(5, 5));  // painted back by hand: nothing differs
  EXPECT_FALSE(m->Ungesichert());

  // a failed save leaves the drawing unsaved
  Male(Kachel::Kiste, Zelle(6, 6));
  // A folder in place of 13.lev makes the save fail, so the drawing stays unsaved and the level
  // name stays 12.
  fs::create_directory(ordner_ / "Kribbo/13.lev");
  EXPECT_FALSE(SichereAls("13").Gelungen());
  EXPECT_TRUE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "12");

  // loading: the loaded level, border walls included, is the saved state
  LevelCodes codes{};
  codes[1][1] = Kachel::Apfel;
  codes[7][7] = Kachel::Ziel;
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/007.lev", codes, &df));
  // The file holds an apple at (1,1), but loading puts a wall on the border; the loaded result,
  // wall included, counts as saved.
  ASSERT_TRUE(m->File1_Click("007.lev").Gelungen());
  EXPECT_FALSE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "007");

  ASSERT_TRUE(m->Form_Activate().Gelungen());
  EXPECT_FALSE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "");
}

TEST_F(EntwurfTest, DeletingTheDrawingsOwnLevelLeavesItUnsaved) {
  Schreib("Kribbo/1.lev", {});
  Schreib("Kribbo/2.lev", {});
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());
  ASSERT_TRUE(m->File1_Click("2.lev").Gelungen());
  // Deleting an entry other than the drawing's own level keeps that level's name and its saved
  // state.
  m->File1Wahl = "1.lev";  // another entry chosen: the drawing keeps its level
  ASSERT_TRUE(m->cmdLöschen_Click().Gelungen());
  EXPECT_FALSE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "2");
  m->File1Wahl = "2.lev";
  ASSERT_TRUE(m->cmdLöschen_Click().Gelungen());
  EXPECT_TRUE(m->Ungesichert());
  EXPECT_EQ(m->LevelName(), "");
  ASSERT_TRUE(SichereAls("2").Gelungen());
  EXPECT_FALSE(m->Ungesichert());
}

// Levels 1 to 7 hold different contents, so each case tests one reason to ask or not ask before
// overwriting.
TEST_F(EntwurfTest, OverwriteOfADifferentLevelIsRecognised) {
  Male(Kachel::Apfel, Zelle(4, 4));
  ASSERT_TRUE(SichereAls("1").Gelungen());
  const LevelCodes eins = m->Entwurf;
  Male(Kachel::Kiste, Zelle(5, 5));
  LevelCodes anders = eins;
  anders[9][9] = Kachel::Stern;
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/2.lev", anders, &df));
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/3.lev", m->Entwurf, &df));
  Schreib("Kribbo/4.lev", {});
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/7.lev", anders, &df));
  fs::create_directory(ordner_ / "Kribbo/5.lev");

  struct Fall {
    const char* name;
    bool fragt;
  };
  // The expected answers: the drawing's own level is not asked about, another level is, a file
  // that holds exactly the drawing is not, an empty file is, an unreadable one is, a missing one
  // is not, and an empty name is not.
  for (const Fall f : {Fall{"1", false},    // the drawing's own level
                       Fall{"2", true},     // another level
                       Fall{"3", false},    // holds exactly the drawing: nothing is lost
                       Fall{"4", true},     // an empty file is another (empty) level
                       Fall{"5", true},     // unreadable: the designer decides
                       Fall{"6", false},    // no file yet
                       Fall{"", false}}) {
    EXPECT_EQ(m->UeberschreibtAnderenLevel(f.name), f.fragt) << f.name;
  }
  // loaded from "7.LEV": saving as 7 writes another file, "7.lev"
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/7.LEV", eins, &df));
  ASSERT_TRUE(m->File1Auffrischen().Gelungen());
  ASSERT_TRUE(m->File1_Click("7.LEV").Gelungen());
  EXPECT_EQ(m->LevelName(), "7");
  EXPECT_TRUE(m->UeberschreibtAnderenLevel("7"));
  bool gesichert = true;
  EXPECT_TRUE(m->UnterEigenemNamenSichern(&gesichert).Gelungen());
  EXPECT_FALSE(gesichert);
}

// Saving under the drawing's own name needs a numeric level name. With no name, or with "alt",
// nothing is written and gesichert is false, while the call still succeeds.
TEST_F(EntwurfTest, SavingUnderItsOwnNameNeedsANumber) {
  bool gesichert = true;
  Male(Kachel::Apfel, Zelle(4, 4));
  EXPECT_TRUE(m->UnterEigenemNamenSichern(&gesichert).Gelungen());
  EXPECT_FALSE(gesichert);
  EXPECT_TRUE(LevelDateien().empty());

  Schreib("Kribbo/alt.lev", {});
  ASSERT_TRUE(m->File1_Click("alt.lev").Gelungen());
  Male(Kachel::Apfel, Zelle(4, 4));
  EXPECT_TRUE(m->UnterEigenemNamenSichern(&gesichert).Gelungen());
  EXPECT_FALSE(gesichert);
  EXPECT_EQ(Lies(ordner_ / "Kribbo/alt.lev").size(), 0u);

  ASSERT_TRUE(SichereAls("8").Gelungen());
  Male(Kachel::Kiste, Zelle(5, 5));
  // The save under the drawing's own name goes to 8.lev and leaves the open name entry, with its
  // typed 99, as it was.
  m->cmdSichern_Click();  // name entry in progress keeps its state and text
  m->Text1 = "99";
  EXPECT_TRUE(m->UnterEigenemNamenSichern(&gesichert).Gelungen());
  EXPECT_TRUE(gesichert);
  EXPECT_EQ(Lies(ordner_ / "Kribbo/8.lev"), LevelBytes(m->Entwurf));
  EXPECT_EQ(m->zustand, EditorModell::Zustand::NamenEingabe);
  EXPECT_EQ(m->Text1, "99");
  EXPECT_FALSE(fs::exists(ordner_ / "Kribbo/99.lev"));
}

TEST_F(EntwurfTest, EscapeLeavesNameEntryWithoutSaving) {
  m->cmdSichern_Click();
  m->Text1 = "4";
  m->NamenEingabeAbbrechen();
  EXPECT_EQ(m->zustand, EditorModell::Zustand::Malen);
  EXPECT_TRUE(m->Text1.empty());
  EXPECT_TRUE(LevelDateien().empty());
  EXPECT_TRUE(fs::is_empty(ordner_ / "1a"));
}

// The set for test play lies in ProbeOrt, under a temporary-file name that carries this process's
// id. It holds only Level/1.lev, with the same bytes a save writes, and it puts nothing into the
// editor's folders.
TEST_F(EntwurfTest, TestPlaySetHoldsTheDrawingAsSavedAndTouchesNothingElse) {
  Male(Kachel::Start, Zelle(2, 2));
  Male(Kachel::Ziel, Zelle(5, 2));
  Male(Kachel::Kiste, Zelle(3, 3));
  fs::path probe;
  ASSERT_TRUE(m->ProbeLevelsatzAnlegen(&probe).Gelungen());
  ASSERT_FALSE(probe.empty());
  // named as a save's temporary files, with this process's id
  EXPECT_TRUE(IstZwischenName(probe.filename().string())) << probe;
  EXPECT_NE(probe.filename().string().find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << probe;
  EXPECT_EQ(probe.parent_path(), EditorModell::ProbeOrt());
  EXPECT_TRUE(LevelDateien().empty());
  EXPECT_TRUE(fs::is_empty(ordner_ / "1a"));
  ASSERT_TRUE(SichereAls("5").Gelungen());
  EXPECT_EQ(Lies(probe / "Level/1.lev"), Lies(ordner_ / "Kribbo/5.lev"));
  std::vector<std::string> inhalt;
  for (const auto& e : fs::recursive_directory_iterator(probe)) inhalt.push_back(fs::relative(e.path(), probe).string());
  std::sort(inhalt.begin(), inhalt.end());
  EXPECT_EQ(inhalt, (std::vector<std::string>{"Level", "Level/1.lev"}));
  fs::remove_all(probe);

  // a folder that cannot hold the set: a German message, nothing left behind
  Schreib("kein-ordner", {1});
  // A regular file given as the place makes creation fail with a German message.
  auto fehler = m->ProbeLevelsatzAnlegen(ordner_ / "kein-ordner");
  ASSERT_FALSE(fehler.Gelungen());
  EXPECT_NE(fehler->text.find("kann nicht ausprobiert werden"), std::string::npos) << fehler->text;
  EXPECT_NE(fehler->text.find("kein Ordner"), std::string::npos) << fehler->text;
}

// A test-play set left by an editor that was killed goes at the next start;
// one of a process that still runs, and anything else, stays.
TEST_F(EntwurfTest, TestPlaySetsOfKilledEditorsGoAtTheNextStart) {
  const fs::path tmp = ordner_ / "tmp";
  fs::create_directories(tmp);
  // TMPDIR is pointed at a folder inside the base folder, so ProbeOrt lies there, and the old
  // value is restored at the end.
  const char* vorher = std::getenv("TMPDIR");
  const std::string alt = vorher ? vorher : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  ASSERT_EQ(EditorModell::ProbeOrt(), tmp);
  // The child exits at once and is reaped, so the set named with its pid looks left behind by a
  // killed editor.
  const pid_t tot = ::fork();
  if (tot == 0) ::_exit(0);
  ::waitpid(tot, nullptr, 0);
  const std::string totesSpiel = ".kribbo-tmp-" + std::to_string(tot) + "-aB3xYz";
  const std::string lebendesSpiel = ".kribbo-tmp-" + std::to_string(::getpid()) + "-aB3xYz";
  // Three sets are planted: one of the dead pid, one of this running process, and one with a name
  // of another kind.
  for (const auto& name : {totesSpiel, lebendesSpiel, std::string("kribbo-probe-fremd")}) {
    fs::create_directories(tmp / name / "Level");
    std::ofstream(tmp / name / "Level" / "1.lev") << "x";
  }
  EXPECT_TRUE(m->Form_Activate().Gelungen());
  EXPECT_FALSE(fs::exists(tmp / totesSpiel));
  EXPECT_TRUE(fs::exists(tmp / lebendesSpiel / "Level" / "1.lev"));
  EXPECT_TRUE(fs::exists(tmp / "kribbo-probe-fremd"));
  if (vorher) ::setenv("TMPDIR", alt.c_str(), 1);
  else ::unsetenv("TMPDIR");
}

// Each palette code's description holds a ": " followed by more than ten characters. Codes without
// a palette place get an empty description.
TEST(KachelBeschreibung, EveryPaletteCodeIsNamedAndExplained) {
  for (int code : kPalettenCodes) {
    const std::string t = KachelBeschreibung(code);
    const auto doppelpunkt = t.find(": ");
    ASSERT_NE(doppelpunkt, std::string::npos) << code;
    EXPECT_GT(t.size(), doppelpunkt + 10) << code;
  }
  for (int code : {-1, int{Kachel::DrehFahne}, int{Kachel::DrehFeld}, 99})
    EXPECT_EQ(KachelBeschreibung(code), "") << code;
}

}  // namespace
}  // namespace kribbo
