/*
 * Checks the record file layer and the level files built on it. SatzDatei holds fixed-length
 * records numbered from 1: a tag in the first byte says how the value after it is stored, either
 * as a 16-bit or 32-bit little-endian number or as a counted string. LevelLesen and LevelSchreiben
 * map the 20×12 board onto 240 such records, column by column. The fixture's folder ordner_ holds
 * the files for creating, shortening, overwriting and read-only cases. DateiFehler carries the
 * path, the action, the error number and a German reason into one message text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "ohne_root.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class TempOrdner : public testhilfe::OrdnerTest {
 protected:
  // Writes the bytes under the given name in the fixture's folder and returns the full path, so a
  // case can hand a prepared file straight to LevelLesen.
  fs::path Schreib(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path p = ordner_ / name;
    testhilfe::DateiSchreiben(p, bytes);
    return p;
  }
  static std::vector<std::uint8_t> Lies(const fs::path& p) { return testhilfe::DateiBytes(p); }
};

// Builds one record of laenge bytes, zero-filled, that begins with the given bytes; a laenge below
// SatzLaenge gives a record cut short, as at the end of a file.
std::vector<std::uint8_t> Satz(std::initializer_list<std::uint8_t> anfang, std::size_t laenge = SatzLaenge) {
  std::vector<std::uint8_t> s(laenge, 0);
  std::copy(anfang.begin(), anfang.end(), s.begin());
  return s;
}

// Each case names the bytes, the record to read and either the number or the text expected. Tag 2
// is signed 16-bit little-endian (0x2c,0x01 is 0x012c = 300; 0xff,0xff is -1). Tag 3 is 32-bit
// (0x40,0x42,0x0f,0x00 is 0x000f4240 = 1000000). Tags 0 and 5 read as 0. In the string cases the
// leading number is how many characters follow, and a count that runs past the end yields only the
// characters present.
TEST(SatzDatei, ReadsEveryEncodingAndTheEnd) {
  struct Fall {
    const char* was;
    std::vector<std::uint8_t> bytes;
    int satz;
    std::int32_t zahl;
    std::string text;
  };
  // Joins whole records into one byte vector, so that the second record starts at byte SatzLaenge.
  auto verbinde = [](std::vector<std::vector<std::uint8_t>> teile) {
    std::vector<std::uint8_t> alle;
    for (auto& t : teile) alle.insert(alle.end(), t.begin(), t.end());
    return alle;
  };
  const std::vector<Fall> faelle = {
      {"empty file", {}, 1, 0, ""},
      {"tag 2", Satz({2, 0, 0x2c, 0x01}), 1, 300, ""},
      {"tag 2 negative", Satz({2, 0, 0xff, 0xff}), 1, -1, ""},
      {"tag 0", Satz({0, 0, 7, 7}), 1, 0, ""},
      {"tag 3", Satz({3, 0, 0x40, 0x42, 0x0f, 0x00}), 1, 1000000, ""},
      {"other tag reads 0", Satz({5, 0, 9, 0}), 1, 0, ""},
      {"counted string", Satz({4, 0, '1', '2', '3', '4'}), 1, 0, "1234"},
      {"second record", verbinde({Satz({2, 0, 1, 0}), Satz({2, 0, 12, 0})}), 2, 12, ""},
      {"record past the end", Satz({2, 0, 1, 0}), 2, 0, ""},
      {"last record cut after its value", verbinde({Satz({2, 0, 1, 0}), Satz({2, 0, 9, 0}, 4)}), 2, 9, ""},
      {"string cut short by the end", Satz({6, 0, 'a', 'b'}, 4), 1, 0x6206, "ab"},
      {"record number 0", Satz({2, 0, 1, 0}), 0, 0, ""},
  };
  // A case with expected text is read with LiesText, any other with LiesZahl; a record number of 0
  // or one past the end reads 0.
  for (const Fall& f : faelle) {
    const SatzDatei d(f.bytes);
    if (f.text.empty()) {
      EXPECT_EQ(d.LiesZahl(f.satz), f.zahl) << f.was;
    } else {
      EXPECT_EQ(d.LiesText(f.satz), f.text) << f.was;
    }
  }
}

// Starts from three records filled with 0xAA. Writing record 4 grows the data to four whole
// records. SchreibZahl3 on record 1 puts tag 3 at byte 0 and 12 at byte 2, and zeroes the record
// up to byte 127. Record 2 holds -2 as 0xfe,0xff. Record 3, at byte 256, is never written and
// keeps 0xAA.
TEST(SatzDatei, WritersWriteWholeZeroFilledRecords) {
  SatzDatei d(std::vector<std::uint8_t>(3 * SatzLaenge, 0xAA));
  d.SchreibZahl2(2, -2);
  d.SchreibText(4, "0815");
  d.SchreibZahl3(1, 12);
  ASSERT_EQ(d.Bytes().size(), 4 * SatzLaenge);
  EXPECT_EQ(d.Bytes()[0], 3);
  EXPECT_EQ(d.Bytes()[2], 12);
  EXPECT_EQ(d.Bytes()[127], 0);
  EXPECT_EQ(d.Bytes()[128 + 2], 0xfe);
  EXPECT_EQ(d.Bytes()[128 + 3], 0xff);
  EXPECT_EQ(d.Bytes()[256], 0xAA) << "record 3 untouched";
  EXPECT_EQ(d.LiesText(4), "0815");
  EXPECT_EQ(d.LiesZahl(2), -2);
}

// Opening a name that does not exist, in a folder that does, creates a file of length 0 and yields
// no bytes.
TEST_F(TempOrdner, OpeningAMissingFileCreatesItEmpty) {
  DateiFehler f;
  auto d = SatzDatei::Oeffnen(ordner_ / "7.lev", &f);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->Bytes().empty());
  EXPECT_TRUE(fs::exists(ordner_ / "7.lev"));
  EXPECT_EQ(fs::file_size(ordner_ / "7.lev"), 0u);
}

// The folder Level/ does not exist, so nothing can be created. Both Oeffnen and LevelSchreiben
// fail, and the message holds the relative tail of the path.
TEST_F(TempOrdner, AMissingFolderIsAnErrorThatNamesThePath) {
  DateiFehler f;
  auto d = SatzDatei::Oeffnen(ordner_ / "Level" / "1.lev", &f);
  EXPECT_FALSE(d);
  EXPECT_NE(f.Text().find("Level/1.lev"), std::string::npos) << f.Text();
  EXPECT_NE(f.Text().find("nicht gefunden"), std::string::npos) << f.Text();
  LevelCodes codes{};
  EXPECT_FALSE(LevelSchreiben(ordner_ / "Kribbo" / "1.lev", codes, &f));
  EXPECT_NE(f.Text().find("Kribbo/1.lev"), std::string::npos);
}

// A fixed seed of 7 makes the random codes 0..21 the same on every run. Cell (x,y) is record
// 12*(x-1)+y: (2,1) is record 13 at offset 12*128, and (3,1) is record 25 at offset 24*128. The
// whole file is 240 × 128 = 30720 bytes. Every record carries tag 2, a zero second byte and zeros
// from byte 4 on.
TEST_F(TempOrdner, LevelRoundTripIsColumnMajorByteForByte) {
  LevelCodes codes{};
  std::mt19937 zufall(7);
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) codes[x][y] = static_cast<Code>(zufall() % 22);
  codes[1][1] = Kachel::Mauer;
  codes[2][1] = Kachel::Start;
  codes[3][1] = Kachel::KisteAufParkplatz;  // the two codes of two layers are numbers like any other
  codes[3][2] = Kachel::StartAufParkplatz;
  const fs::path p = ordner_ / "3.lev";
  ASSERT_TRUE(LevelSchreiben(p, codes, nullptr));
  const auto bytes = Lies(p);
  ASSERT_EQ(bytes.size(), 30720u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[2], 12) << "record 1 is the top-left cell";
  EXPECT_EQ(bytes[12 * 128 + 2], 10) << "record 13 is cell (2,1)";
  EXPECT_EQ(bytes[24 * 128 + 2], 25) << "record 25 is cell (3,1)";
  EXPECT_EQ(bytes[25 * 128 + 2], 26) << "record 26 is cell (3,2)";
  for (std::size_t k = 0; k < 240; ++k) {
    EXPECT_EQ(bytes[k * 128], 2);
    EXPECT_EQ(bytes[k * 128 + 1], 0);
    for (std::size_t i = 4; i < 128; ++i) ASSERT_EQ(bytes[k * 128 + i], 0);
  }
  auto zurueck = LevelLesen(p, nullptr);
  ASSERT_TRUE(zurueck);
  EXPECT_EQ(*zurueck, codes);
  // Writing what was read gives the same bytes again.
  ASSERT_TRUE(LevelSchreiben(p, *zurueck, nullptr));
  EXPECT_EQ(Lies(p), bytes);
}

// 100 wall records end at record 100, which is cell (9,4) because 12*8+4 = 100. Every later cell
// reads as floor, and an empty file reads as an all-floor level.
TEST_F(TempOrdner, ShortAndEmptyLevelFilesReadZerosWhereRecordsAreMissing) {
  std::vector<std::uint8_t> hundert;
  for (int k = 0; k < 100; ++k) {
    auto s = Satz({2, 0, 12, 0});
    hundert.insert(hundert.end(), s.begin(), s.end());
  }
  auto codes = LevelLesen(Schreib("kurz.lev", hundert), nullptr);
  ASSERT_TRUE(codes);
  EXPECT_EQ((*codes)[9][4], Kachel::Mauer) << "record 100";
  EXPECT_EQ((*codes)[9][5], Kachel::Leer) << "record 101 is cell (9,5)";
  auto leer = LevelLesen(Schreib("leer.lev", {}), nullptr);
  ASSERT_TRUE(leer);
  EXPECT_EQ(*leer, LevelCodes{});
}

// A 40000-byte file of 0x55 is overwritten. Only the first 30720 bytes change, the tail up to byte
// 39999 keeps 0x55, and record 2's value byte (130) becomes 0. The folder count of 1 shows that
// the save leaves no second file.
TEST_F(TempOrdner, OverwritingALongerFileKeepsItsLengthAndTail) {
  std::vector<std::uint8_t> lang(40000, 0x55);
  const fs::path p = Schreib("12.lev", lang);
  LevelCodes codes{};
  codes[1][1] = Kachel::Mauer;
  ASSERT_TRUE(LevelSchreiben(p, codes, nullptr));
  const auto bytes = Lies(p);
  ASSERT_EQ(bytes.size(), 40000u);
  EXPECT_EQ(bytes[30720], 0x55);
  EXPECT_EQ(bytes[39999], 0x55);
  EXPECT_EQ(bytes[2], 12);
  EXPECT_EQ(bytes[130], 0);
  // No temporary file is left behind.
  int dateien = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(ordner_)) ++dateien;
  EXPECT_EQ(dateien, 1);
}

// Tag 3 with bytes 0,0,1,0 is 65536, which does not fit 16 bits, so the cell reads
// UngueltigerCode. The value 12 under tag 3 fits and reads as wall.
TEST_F(TempOrdner, TagThreeOutsideSixteenBitsIsAnUnknownCode) {
  auto codes = LevelLesen(Schreib("g.lev", Satz({3, 0, 0, 0, 1, 0})), nullptr);
  ASSERT_TRUE(codes);
  EXPECT_EQ((*codes)[1][1], UngueltigerCode);
  auto klein = LevelLesen(Schreib("k.lev", Satz({3, 0, 12, 0, 0, 0})), nullptr);
  EXPECT_EQ((*klein)[1][1], Kachel::Mauer);
}

// The file is made 0444 and the folder and file are handed to an ordinary user. The lambda runs as
// that user and returns 2 if reading fails, 3 if writing wrongly succeeds, and 0 with the error
// text otherwise. Afterwards the file still holds the wall at (1,1).
TEST_F(TempOrdner, AReadOnlyLevelIsReadButNotReplaced) {
  // As an ordinary user (nobody, when the tests run as root): root may write anything.
  LevelCodes codes{};
  codes[1][1] = Kachel::Mauer;
  const fs::path p = ordner_ / "ro.lev";
  ASSERT_TRUE(LevelSchreiben(p, codes, nullptr));
  ::chmod(p.c_str(), 0444);
  testhilfe::GehoertNutzer(ordner_);
  testhilfe::GehoertNutzer(p);
  const auto e = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    if (!LevelLesen(p, nullptr)) return 2;
    DateiFehler f;
    if (LevelSchreiben(p, LevelCodes{}, &f)) return 3;
    text = f.Text();
    return 0;
  });
  EXPECT_EQ(e.code, 0) << e.text;
  EXPECT_NE(e.text.find("ro.lev"), std::string::npos) << e.text;
  EXPECT_EQ((*LevelLesen(p, nullptr))[1][1], Kachel::Mauer);
}

// A failure says which file, what was being done and, where the system
// refused, its error number; the German reason comes from the error number.
TEST_F(TempOrdner, AFailureKeepsThePathTheActionAndTheErrorNumber) {
  // A folder and a FIFO stand where a regular file is expected. In the cases below err stays 0 for
  // these, since the refusal carries no system error number, while a missing path carries ENOENT.
  fs::create_directories(ordner_ / "ordner");
  ::mkfifo((ordner_ / "fifo").c_str(), 0644);
  struct Fall {
    const char* was;
    std::function<bool(DateiFehler*)> tun;
    fs::path pfad;
    Aktion aktion;
    int err;
    const char* grund;
  };
  const std::vector<Fall> faelle = {
      {"create in a missing folder", [&](DateiFehler* f) { return SatzDatei::Oeffnen(ordner_ / "fehlt/1.lev", f).has_value(); },
       ordner_ / "fehlt/1.lev", Aktion::Anlegen, ENOENT, "Datei oder Ordner nicht gefunden"},
      {"read a folder", [&](DateiFehler* f) { return DateiLesen(ordner_ / "ordner", 100, f).has_value(); },
       ordner_ / "ordner", Aktion::Lesen, 0, "Das ist ein Ordner, keine Datei"},
      {"read a missing file", [&](DateiFehler* f) { return DateiLesen(ordner_ / "nichts.txt", 100, f).has_value(); },
       ordner_ / "nichts.txt", Aktion::Lesen, ENOENT, "Datei oder Ordner nicht gefunden"},
      {"write over a FIFO", [&](DateiFehler* f) { return SicherSchreiben(ordner_ / "fifo", {1}, f); },
       ordner_ / "fifo", Aktion::Schreiben, 0, "Das ist eine benannte Pipe (FIFO), keine normale Datei"},
      {"write into a missing folder", [&](DateiFehler* f) { return SicherSchreiben(ordner_ / "fehlt/x", {1}, f); },
       ordner_ / "fehlt/x", Aktion::Anlegen, ENOENT, "Datei oder Ordner nicht gefunden"},
  };
  // Each operation runs twice, once with an error object, whose fields and "path: reason" text are
  // compared, and once with nullptr, which must still report failure.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    DateiFehler fehler;
    ASSERT_FALSE(f.tun(&fehler));
    EXPECT_EQ(fehler.pfad, f.pfad);
    EXPECT_EQ(fehler.aktion, f.aktion);
    EXPECT_EQ(fehler.err, f.err);
    EXPECT_EQ(fehler.grund, f.grund);
    EXPECT_EQ(fehler.Text(), f.pfad.string() + ": " + f.grund);
    EXPECT_TRUE(f.tun(nullptr) == false) << "no error object is fine too";
  }
  // Eigen with an empty path gives a text that is the reason alone, with no "path: " prefix.
  EXPECT_EQ(DateiFehler::Eigen({}, Aktion::Lesen, "Level 3 kommt zweimal vor").Text(), "Level 3 kommt zweimal vor");
}

}  // namespace
}  // namespace kribbo
