// The saved game: the whole value and its history come back exactly, and a
// file that is cut, changed or not ours is refused, never half read.
#include "fortschritt/standdatei.h"

#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Standdatei = SpielTest;

std::string_view Sicht(const std::vector<std::uint8_t>& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// A game in the middle of everything: pushes, a turning flag, a trail, a
// restart, moves taken back and the keypad open with a digit.
TEST_F(Standdatei, TheWholeValueAndItsHistoryComeBackExactly) {
  Codes({"111", "2222"});
  Starte(Raum({"@$.f.o..", "..K.r.R.", "..F..1..", "T..*.T.a"}));
  Tasten("RRtttDLLNRRDDtZZYt");
  spiel_->Label4_Click();
  spiel_->cmdPass_Click(4);
  ASSERT_GT(spiel_->ZurueckMoeglich(), 3u);
  ASSERT_GT(spiel_->VorMoeglich(), 0u);
  const GespeichertesSpiel g{"Microban", spiel_->stand(), spiel_->ZurueckListe(), spiel_->VorListe()};
  const StandGelesen zurueck = StandAusBytes(Sicht(StandBytes(g)));
  ASSERT_EQ(zurueck.lage, StandLage::Gelesen) << zurueck.grund;
  EXPECT_TRUE(zurueck.spiel == g);

  // Put in place, the game goes on as the one it was saved from.
  Aufnahme fx2;
  Spiel weiter(fx2, ordner_);
  weiter.Fortsetzen(zurueck.spiel.stand, zurueck.spiel.zurueck, zurueck.spiel.vor);
  for (Spiel* s : {spiel_.get(), &weiter}) {
    s->TastenfeldSchliessen();
    while (s->Zurueck()) {
    }
  }
  EXPECT_TRUE(weiter.stand() == spiel_->stand());
  EXPECT_EQ(weiter.VorMoeglich(), spiel_->VorMoeglich());
}

TEST_F(Standdatei, TheSuccessPanelAndTheCountersAreSavedToo) {
  Codes({"111", "2222"});
  Level(2, Raum({"@Z"}));
  Starte(Raum({"@$x", "..Z"}));
  Tasten("RDR");
  ASSERT_TRUE(spiel_->Geloest());
  const GespeichertesSpiel g{"Kribbo", spiel_->stand(), spiel_->ZurueckListe(), spiel_->VorListe()};
  const StandGelesen zurueck = StandAusBytes(Sicht(StandBytes(g)));
  ASSERT_EQ(zurueck.lage, StandLage::Gelesen) << zurueck.grund;
  EXPECT_EQ(zurueck.spiel.stand.erfolg, spiel_->stand().erfolg);
  EXPECT_EQ(zurueck.spiel.stand.zaehler, (Zaehler{3, 1, 'R'}));
}

TEST_F(Standdatei, EveryCutAndEveryChangedByteIsRefused) {
  Starte(Raum({"@$..", "...."}));
  Tasten("RRDL");
  const GespeichertesSpiel g{"Kribbo", spiel_->stand(), spiel_->ZurueckListe(), spiel_->VorListe()};
  const std::vector<std::uint8_t> gut = StandBytes(g);
  for (size_t n = 0; n < gut.size(); ++n) {
    const std::vector<std::uint8_t> kurz(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_EQ(StandAusBytes(Sicht(kurz)).lage, StandLage::Fremd) << "cut after " << n << " bytes";
  }
  for (size_t i = 0; i < gut.size(); ++i) {
    std::vector<std::uint8_t> b = gut;
    b[i] ^= 0x10;
    const StandGelesen s = StandAusBytes(Sicht(b));
    // A changed digit of the version may make it a newer game's; nothing else passes.
    ASSERT_NE(s.lage, StandLage::Gelesen) << "byte " << i;
  }
}

TEST_F(Standdatei, ValuesOffTheBoardAreRefusedEvenWithAGoodCheckSum) {
  Starte(Raum({"@.."}));
  struct Fall {
    const char* was;
    void (*aendern)(Spielstand&);
  };
  const Fall faelle[] = {
      {"figure off the board", [](Spielstand& s) { s.SpielerX = 21; }},
      {"figure in row 0", [](Spielstand& s) { s.SpielerY = 0; }},
      {"a picture that does not exist", [](Spielstand& s) { s.img[5] = static_cast<Bild>(250); }},
      {"a turning flag nowhere", [](Spielstand& s) { s.FahnenZahl = 1; s.FahneX = 0; }},
      {"overlay off the board", [](Spielstand& s) { s.imgAni.zelle = 241; }},
      {"more pushes than moves", [](Spielstand& s) { s.zaehler = {1, 2, 'R'}; }},
      {"level 0", [](Spielstand& s) { s.LevelNr = 0; }},
  };
  for (const Fall& f : faelle) {
    GespeichertesSpiel g{"Kribbo", spiel_->stand(), {}, {}};
    f.aendern(g.stand);
    EXPECT_EQ(StandAusBytes(Sicht(StandBytes(g))).lage, StandLage::Fremd) << f.was;
    g = {"Kribbo", spiel_->stand(), {}, {}};
    g.zurueck.push_back(g.stand);
    f.aendern(g.zurueck.back());
    EXPECT_EQ(StandAusBytes(Sicht(StandBytes(g))).lage, StandLage::Fremd) << f.was << " in the history";
  }
}

// Earlier versions kept the rules' working values in the value (the cell
// last addressed, the arrow's step, a star's neighbours) and wrote them where
// zeros stand now: such a value loads as the same position, and one that
// holds them out of range is refused as before.
TEST_F(Standdatei, AValueWithTheOldWorkingValuesLoads) {
  Starte(Raum({"@*.*"}));
  Tasten("R");
  const std::vector<std::uint8_t> neu = WertBytes(spiel_->stand());
  // After both layers and the pictures: SpielerX, SpielerY, then the cell
  // (16 bits), the step x and y; the neighbours follow the 14 scalars.
  const size_t werte = sizeof(Brett::Feld) + sizeof(Brett::Boden) + sizeof(Brett::img);
  const size_t nachbarn = werte + 14 * 2;
  auto setzen = [](std::vector<std::uint8_t>& b, size_t i, int v) {
    b[i] = static_cast<std::uint8_t>(v & 0xff);
    b[i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
  };
  std::vector<std::uint8_t> alt = neu;
  setzen(alt, werte + 4, ZellIndex(4, 2));
  setzen(alt, werte + 6, 1);
  setzen(alt, werte + 8, 0);
  for (int k = 0; k < 10; ++k) setzen(alt, nachbarn + 2 * static_cast<size_t>(k), k == 2 || k == 7 ? 4 : -1);
  const auto geladen = WertAusBytes(alt);
  ASSERT_TRUE(geladen.has_value());
  EXPECT_TRUE(*geladen == spiel_->stand());
  EXPECT_EQ(WertBytes(*geladen), neu) << "written again, the places hold zeros";

  std::vector<std::uint8_t> weit = neu;
  setzen(weit, werte + 4, Zellen + 1);
  EXPECT_FALSE(WertAusBytes(weit).has_value()) << "a cell off the board";
}

TEST(StandKopf, ForeignAndNewerFiles) {
  EXPECT_EQ(StandAusBytes("").lage, StandLage::Fremd);
  EXPECT_EQ(StandAusBytes("kribbo-fortschritt 1\n").lage, StandLage::Fremd);
  EXPECT_EQ(StandAusBytes("kribbo-spielstand x\n").lage, StandLage::Fremd);
  EXPECT_EQ(StandAusBytes("kribbo-spielstand 2\nwhatever comes").lage, StandLage::Neuer);
}

}  // namespace
}  // namespace kribbo
