// The puzzle of the day: the same level for the same date, another for
// another date, the one the command line makes from the date; and the set
// that keeps the days' levels: a day put in twice keeps its level, the next
// day comes after it, and no level file there is ever written over.
#include "erfinder/tagesraetsel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "board/titel.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

TEST(Tagesraetsel, TheSameDateGivesTheSameLevelAndOtherDatesOthers) {
  // 2026-12-24 needs more than the first candidates of "mittel": its level is "leicht".
  struct Fall {
    const char* tag;
    Stufe stufe;
  };
  const Fall faelle[] = {{"2026-12-13", Stufe::Mittel},
                         {"2026-12-14", Stufe::Mittel},
                         {"2027-02-28", Stufe::Mittel},
                         {"2028-02-29", Stufe::Mittel},
                         {"2026-12-24", Stufe::Leicht}};
  std::map<std::string, LevelCodes> gesehen;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tag);
    const auto d = DatumLesen(f.tag);
    ASSERT_TRUE(d);
    std::string fehler;
    const auto a = TagesraetselErfinden(*d, nullptr, &fehler);
    ASSERT_TRUE(a) << fehler;
    EXPECT_EQ(a->stufe, f.stufe);
    // A second time, on one thread: the same level, the same code.
    const auto b = TagesraetselErfinden(*d, nullptr, &fehler, 1);
    ASSERT_TRUE(b) << fehler;
    EXPECT_EQ(a->level.codes, b->level.codes);
    EXPECT_EQ(a->code, b->code);
    EXPECT_EQ(a->code.size(), 6u);
    EXPECT_GE(a->level.masse.zuege, f.stufe == Stufe::Mittel ? 25 : 12);  // no walk of a few keys
    // The level the command line makes: kribbo --generate DIR --count 1 --seed DATE --stufe ….
    ErfinderWunsch w;
    w.stufe = f.stufe;
    const auto satz = SatzErfinden(w, 1, *SaatLesen(f.tag), nullptr, nullptr, &fehler);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->front().codes, a->level.codes);
    for (const auto& [anderer, codes] : gesehen) EXPECT_NE(codes, a->level.codes) << "the same as " << anderer;
    gesehen[f.tag] = a->level.codes;
  }
}

TEST(Tagesraetsel, DatesAreReadAsTheCalendarHasThem) {
  struct Fall {
    const char* text;
    bool gut;
  };
  for (const Fall& f : {Fall{"2026-12-13", true}, Fall{"2028-02-29", true}, Fall{"2027-02-29", false},
                        Fall{"2026-13-01", false}, Fall{"2026-04-31", false}, Fall{"2026-1-13", false},
                        Fall{"26-12-13", false}, Fall{"", false}, Fall{"2026-12-1x", false}}) {
    EXPECT_EQ(DatumLesen(f.text).has_value(), f.gut) << f.text;
    if (f.gut) {
      EXPECT_EQ(DatumText(*DatumLesen(f.text)), f.text);
    }
  }
  EXPECT_EQ(DatumDeutsch({2026, 3, 7}), "07.03.2026");
  std::string fehler;
  EXPECT_FALSE(TagesraetselErfinden({2027, 2, 29}, nullptr, &fehler));
  EXPECT_NE(fehler.find("2027-02-29"), std::string::npos) << fehler;
}

// The set with levels made by hand: storing needs no generator.
class TagesSatz : public ::testing::Test {
 protected:
  void SetUp() override { ordner_ = testhilfe::NeuerOrdner() / kTagesraetselName; }
  void TearDown() override { testhilfe::Wegraeumen(ordner_.parent_path()); }
  static Tagesraetsel Raetsel(const char* tag, Code kachel, const char* code) {
    Tagesraetsel r;
    r.datum = *DatumLesen(tag);
    r.level.codes[3][4] = kachel;
    r.code = code;
    return r;
  }
  std::string Titel(int nr) const {
    const auto text = DateiLesen(ordner_ / "Level" / kTitelDatei, 1 << 20, nullptr);
    return text ? TitelAusText(*text)[nr] : "";
  }
  Code Kachel34(int nr) const {
    const auto l = LevelLesen(ordner_ / "Level" / (std::to_string(nr) + ".lev"), nullptr);
    return l ? (*l)[3][4] : -99;
  }
  std::string CodeVon(int nr) const {
    const auto d = SatzDatei::Oeffnen(ordner_ / "Level" / "puzzle.pas", nullptr);
    return d ? d->LiesText(nr) : "";
  }
  fs::path ordner_;
};

TEST_F(TagesSatz, EachDayGetsTheNextLevelAndADayPutInAgainKeepsIt) {
  const TagesraetselSatz satz(ordner_);
  EXPECT_FALSE(satz.LevelVom(*DatumLesen("2026-12-13")));
  DateiFehler df;
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-13", Kachel::Apfel, "111111"), &df), 1) << df.Text();
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-15", Kachel::Kiste, "222222"), &df), 2) << df.Text();
  // Again, even with another level: the day keeps the one it has.
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-13", Kachel::Stern, "333333"), &df), 1);
  // A day before the others (the clock went back) comes after them.
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-01", Kachel::Mauer, "444444"), &df), 3);

  EXPECT_EQ(satz.LevelVom(*DatumLesen("2026-12-13")), 1);
  EXPECT_EQ(satz.LevelVom(*DatumLesen("2026-12-15")), 2);
  EXPECT_EQ(satz.LevelVom(*DatumLesen("2026-12-01")), 3);
  EXPECT_FALSE(satz.LevelVom(*DatumLesen("2026-12-14")));
  EXPECT_EQ(Kachel34(1), Kachel::Apfel);
  EXPECT_EQ(Kachel34(2), Kachel::Kiste);
  EXPECT_EQ(Kachel34(3), Kachel::Mauer);
  EXPECT_EQ(CodeVon(1), "111111");
  EXPECT_EQ(CodeVon(2), "222222");
  EXPECT_EQ(Titel(2), "Rätsel vom 15.12.2026");
  EXPECT_EQ(*DateiLesen(ordner_ / kTageDatei, 1 << 20, nullptr), "1 2026-12-13\n2 2026-12-15\n3 2026-12-01\n");
}

TEST_F(TagesSatz, NoLevelFileIsWrittenOverAndTwoDaysNeverShareACode) {
  // Level 1 lies there already without a day (a write cut short, or put
  // there by hand), and the code of the first day comes again.
  fs::create_directories(ordner_ / "Level");
  LevelCodes eigenes{};
  eigenes[3][4] = Kachel::Apfel;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Level" / "1.lev", eigenes, nullptr));
  const TagesraetselSatz satz(ordner_);
  DateiFehler df;
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-13", Kachel::Kiste, "123456"), &df), 2) << df.Text();
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-14", Kachel::Stern, "123456"), &df), 3) << df.Text();
  EXPECT_EQ(Kachel34(1), Kachel::Apfel);
  EXPECT_EQ(Kachel34(2), Kachel::Kiste);
  EXPECT_EQ(CodeVon(2), "123456");
  EXPECT_NE(CodeVon(3), "123456");
  EXPECT_EQ(CodeVon(3).size(), 6u);

  // A level file of a day that has gone: the day is made again, as a new level.
  fs::remove(ordner_ / "Level" / "2.lev");
  EXPECT_FALSE(satz.LevelVom(*DatumLesen("2026-12-13")));
}

// Tage.txt cannot be written (read-only, which root respects too; a folder
// in its place): R pressed three times leaves no level behind, and each
// time says why; once it can be written, the day comes in as the next level.
TEST_F(TagesSatz, WhenTheDaysCannotBeWrittenNoLevelIsLeftBehind) {
  const TagesraetselSatz satz(ordner_);
  DateiFehler df;
  ASSERT_EQ(satz.Ablegen(Raetsel("2026-12-13", Kachel::Apfel, "111111"), &df), 1) << df.Text();
  const fs::path tage = ordner_ / kTageDatei;
  struct Fall {
    const char* wie;
    std::function<void()> sperren, freigeben;
    const char* grund;
  };
  const Fall faelle[] = {
      {"read-only", [&] { fs::permissions(tage, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
       [&] { fs::permissions(tage, fs::perms::owner_write, fs::perm_options::add); }, "schreibgeschützt"},
      {"a folder", [&] { fs::rename(tage, ordner_ / "alt"); fs::create_directory(tage); },
       [&] { fs::remove(tage); fs::rename(ordner_ / "alt", tage); }, "Ordner"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    f.sperren();
    const auto vorher = testhilfe::OrdnerStand(ordner_ / "Level");
    for (int r = 0; r < 3; ++r) {
      DateiFehler fehler;
      EXPECT_FALSE(satz.Ablegen(Raetsel("2026-12-14", Kachel::Kiste, "222222"), &fehler));
      EXPECT_NE(fehler.Text().find(kTageDatei), std::string::npos) << fehler.Text();
      EXPECT_NE(fehler.Text().find(f.grund), std::string::npos) << fehler.Text();
    }
    EXPECT_EQ(testhilfe::OrdnerStand(ordner_ / "Level"), vorher) << "no level, code or title piled up";
    f.freigeben();
  }
  EXPECT_EQ(satz.Ablegen(Raetsel("2026-12-14", Kachel::Kiste, "222222"), &df), 2) << df.Text();
  EXPECT_EQ(*DateiLesen(ordner_ / kTageDatei, 1 << 20, nullptr), "1 2026-12-13\n2 2026-12-14\n");
}

TEST_F(TagesSatz, AFolderThatCannotBeMadeGivesTheReason) {
  fs::create_directories(ordner_.parent_path());
  { std::ofstream(ordner_) << "eine Datei, kein Ordner"; }
  DateiFehler df;
  EXPECT_FALSE(TagesraetselSatz(ordner_).Ablegen(Raetsel("2026-12-13", Kachel::Kiste, "123456"), &df));
  EXPECT_FALSE(df.Text().empty());
  EXPECT_EQ(*DateiLesen(ordner_, 1 << 10, nullptr), "eine Datei, kein Ordner");
}

}  // namespace
}  // namespace kribbo
