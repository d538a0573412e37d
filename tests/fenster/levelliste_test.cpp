// The level list window, offscreen, on data handed in by a fake: what is
// selected when it opens, the keys and the mouse, which levels open, the set
// switch, pictures drawn only when seen, the window factor.
#include "fenster/levelliste.h"

#include <QTest>

#include "brett_text.h"
#include "qt_anwendung.h"

namespace kribbo {
namespace {

// A fake source of list data: the tests fill `level` per set and pick the set and level being
// played before each Oeffnen, and every picture the list asks for is counted in `ansichten`, so a
// test can tell how many pictures were drawn.
class TestDaten : public ListenDaten {
 public:
  std::vector<std::string> saetze{"Kribbo", "Microban", "Eigen"};
  std::vector<std::vector<ListenLevel>> level;
  // `aktuell` is an index into `saetze`; `aktuellesLevel` is the level number handed to the list
  // as the one being played.
  int aktuell = 0, aktuellesLevel = 1;
  int ansichten = 0;

  std::vector<std::string> Saetze() override { return saetze; }
  int AktuellerSatz() override { return aktuell; }
  int AktuellesLevel() override { return aktuellesLevel; }
  // at() throws for a set with no vector, so `level` needs one entry per name in `saetze`; SetUp
  // gives all three.
  std::vector<ListenLevel> Level(int satz) override { return level.at(static_cast<size_t>(satz)); }
  std::optional<LevelAnsicht> Ansicht(int, int) override {
    ++ansichten;
    // One picture, built on the first call and returned for every set and level; only the count
    // tells the calls apart.
    static const LevelAnsicht a = AnsichtVon(Ring({"@.$x.Z"}));
    return a;
  }
};

// n levels; the first `geloest` solved (and so open, with the next one).
std::vector<ListenLevel> Levels(int n, int geloest) {
  Fortschritt f;
  // Levels 1 to `geloest` are entered as solved; with 0 nothing is entered.
  for (int nr = 1; nr <= geloest; ++nr) f.Eintragen({nr, 2, 1, "RR"}, "2025-01-01");
  // Level 1 gets the title "Erste Schritte", which the opening test reads back.
  return ListeBauen(n, f, {{1, "Erste Schritte"}}, false);
}

class Liste : public testing::Test {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    // Set 0 has 30 levels with 1–5 solved, set 1 has 1000 with none solved, and set 2 is empty;
    // the counts and indices in the tests below follow from these sizes.
    daten_.level = {Levels(30, 5), Levels(1000, 0), {}};
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(LevelListe::kGroesse);
    // The list is a Qt child of `fenster_` and goes with it, so the raw pointer owns nothing.
    liste_ = new LevelListe(fenster_.get(), daten_);
    // The callbacks only record what was opened and how often the list closed, so no game is
    // started.
    liste_->levelOeffnen = [this](int satz, int nr) { geoeffnet_.emplace_back(satz, nr); };
    liste_->geschlossen = [this] { ++geschlossen_; };
    fenster_->show();
  }
  void Taste(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(liste_, static_cast<Qt::Key>(key), mods); }
  void Klick(QPoint p) { QTest::mouseClick(liste_, Qt::LeftButton, Qt::NoModifier, p); }

  TestDaten daten_;
  std::unique_ptr<QWidget> fenster_;  // the game window's place
  LevelListe* liste_ = nullptr;
  std::vector<std::pair<int, int>> geoeffnet_;
  int geschlossen_ = 0;
};

TEST_F(Liste, OpensOnTheNextUnsolvedLevelOfTheSetBeingPlayed) {
  daten_.aktuellesLevel = 2;
  liste_->Oeffnen();
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_EQ(liste_->Satz(), 0);
  // The played level is 2, yet the selection goes to index 5, the first level that is open and not
  // solved.
  EXPECT_EQ(liste_->Auswahl(), 5) << "level 6: the first open one not solved";
  EXPECT_EQ(liste_->Eintraege().at(0).titel, "Erste Schritte");
}

TEST_F(Liste, KeysMoveTheSelection) {
  struct Fall {
    int von;
    int taste;
    int nach;
  };
  // 30 levels in rows of 4, 3 rows in view.
  const Fall faelle[] = {
      {5, Qt::Key_Right, 6},     {5, Qt::Key_Left, 4},      {0, Qt::Key_Left, 0},
      {29, Qt::Key_Right, 29},   {5, Qt::Key_Down, 9},      {5, Qt::Key_Up, 1},
      {2, Qt::Key_Up, 2},        {27, Qt::Key_Down, 27},    {5, Qt::Key_PageDown, 17},
      {25, Qt::Key_PageDown, 29}, {17, Qt::Key_PageUp, 5},  {6, Qt::Key_PageUp, 2},
      {13, Qt::Key_Home, 0},     {13, Qt::Key_End, 29},
  };
  liste_->Oeffnen();
  for (const Fall& f : faelle) {
    Taste(Qt::Key_Home);
    // Each case starts from Home and reaches `von` by single Right steps, so it leans on Right
    // moving by one.
    for (int i = 0; i < f.von; ++i) Taste(Qt::Key_Right);
    ASSERT_EQ(liste_->Auswahl(), f.von);
    Taste(f.taste);
    EXPECT_EQ(liste_->Auswahl(), f.nach) << "from " << f.von << " key " << std::hex << f.taste;
    // The selected row must lie among the kZeilen rows from ErsteZeile: the view follows the keys.
    const int zeile = liste_->Auswahl() / LevelListe::kSpalten;
    EXPECT_TRUE(zeile >= liste_->ErsteZeile() && zeile < liste_->ErsteZeile() + LevelListe::kZeilen) << "in view";
  }
}

TEST_F(Liste, EnterOpensAnOpenLevelOnlyAndEscapeCloses) {
  liste_->Oeffnen();
  Taste(Qt::Key_Right);  // level 7: locked
  Taste(Qt::Key_Return);
  EXPECT_TRUE(geoeffnet_.empty());
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_TRUE(liste_->Notiz().contains("gesperrt")) << liste_->Notiz().toStdString();
  Taste(Qt::Key_Left);
  EXPECT_TRUE(liste_->Notiz().isEmpty()) << "the notice goes with the next choice";
  Taste(Qt::Key_Left);  // level 5: solved
  Taste(Qt::Key_Enter);
  EXPECT_EQ(geoeffnet_, (std::vector<std::pair<int, int>>{{0, 5}}));
  EXPECT_FALSE(liste_->isVisible());
  // Opening a level hides the list without calling `geschlossen`; only Escape calls it.
  EXPECT_EQ(geschlossen_, 0);

  liste_->Oeffnen();
  Taste(Qt::Key_Escape);
  EXPECT_FALSE(liste_->isVisible());
  EXPECT_EQ(geschlossen_, 1);
  EXPECT_EQ(geoeffnet_.size(), 1u);
}

TEST_F(Liste, TabAndTheArrowsBesideTheNameChangeTheSet) {
  // In set 1, level 1 is solved and level 2 open, so a switch to set 1 selects index 1.
  daten_.level[1][0].geloest = true;
  daten_.level[1][1].offen = true;
  liste_->Oeffnen();
  Taste(Qt::Key_Tab);
  EXPECT_EQ(liste_->Satz(), 1);
  EXPECT_EQ(liste_->Eintraege().size(), 1000u);
  EXPECT_EQ(liste_->Auswahl(), 1) << "that set's next unsolved level";
  Taste(Qt::Key_Tab);
  EXPECT_EQ(liste_->Satz(), 2);
  EXPECT_TRUE(liste_->Eintraege().empty());
  Taste(Qt::Key_Return);  // nothing to open in an empty set
  EXPECT_TRUE(geoeffnet_.empty());
  Taste(Qt::Key_Tab);
  EXPECT_EQ(liste_->Satz(), 0) << "round again";
  Taste(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(liste_->Satz(), 2);
  // The arrows wrap like Tab: +1 from set 2 gives 0, -1 gives 2 again, and a further -1 gives set
  // 1, where Return opens level 2.
  Klick(liste_->SatzPfeil(+1).center());
  EXPECT_EQ(liste_->Satz(), 0);
  Klick(liste_->SatzPfeil(-1).center());
  EXPECT_EQ(liste_->Satz(), 2);
  Klick(liste_->SatzPfeil(-1).center());
  Taste(Qt::Key_Return);
  EXPECT_EQ(geoeffnet_, (std::vector<std::pair<int, int>>{{1, 2}})) << "a level of another set";
}

TEST_F(Liste, AClickSelectsASecondClickOpens) {
  liste_->Oeffnen();
  Klick(liste_->KachelRechteck(2).center());
  EXPECT_EQ(liste_->Auswahl(), 2);
  EXPECT_TRUE(geoeffnet_.empty());
  Klick(liste_->KachelRechteck(2).center());
  // The second click on index 2 opens level 3: a level's number is its index plus one.
  EXPECT_EQ(geoeffnet_, (std::vector<std::pair<int, int>>{{0, 3}}));
  liste_->Oeffnen();
  // A double-click opens at once, without a selecting click first.
  QTest::mouseDClick(liste_, Qt::LeftButton, Qt::NoModifier, liste_->KachelRechteck(4).center());
  EXPECT_EQ(geoeffnet_.back(), (std::pair<int, int>{0, 5}));
}

TEST_F(Liste, PicturesAreDrawnWhenSeenAndKept) {
  daten_.aktuell = 1;
  liste_->Oeffnen();
  // grab() paints the list offscreen; pictures are asked for only while painting.
  liste_->grab();
  EXPECT_EQ(liste_->BilderGemalt(), LevelListe::kSpalten * LevelListe::kZeilen) << "of 1000 levels, those in view";
  Taste(Qt::Key_PageDown);
  liste_->grab();
  const int nachBlaettern = liste_->BilderGemalt();
  EXPECT_GT(nachBlaettern, 12);
  Taste(Qt::Key_PageUp);
  liste_->grab();
  EXPECT_EQ(liste_->BilderGemalt(), nachBlaettern) << "seen before: kept";
  // Each picture is asked of the data once: the calls equal the pictures drawn.
  EXPECT_EQ(daten_.ansichten, nachBlaettern);
}

// Paging through a long set keeps only the pictures near the rows shown (the
// figures in memory: bench/fortschritt_messung); closing lets them all go.
TEST_F(Liste, PicturesKeptStayBoundedWhileTheListIsPagedThrough) {
  daten_.aktuell = 1;  // 1000 levels
  liste_->Oeffnen();
  int meiste = 0;
  // Set 1 has 1000 / 4 = 250 rows, so 100 pages of 3 rows reach the end; `meiste` keeps the
  // highest count held after any paint.
  for (int i = 0; i < 100; ++i) {
    Taste(Qt::Key_PageDown);
    liste_->grab();
    meiste = std::max(meiste, liste_->BilderGehalten());
  }
  // 250 − 3 = 247, the last first row that still fills the view.
  EXPECT_EQ(liste_->ErsteZeile(), 1000 / LevelListe::kSpalten - LevelListe::kZeilen) << "paged to the end";
  EXPECT_GT(liste_->BilderGemalt(), 900);
  EXPECT_LE(meiste, LevelListe::kHoechstensBilder);
  // Near what is shown stays: a page back draws nothing.
  const int gemalt = liste_->BilderGemalt();
  Taste(Qt::Key_PageUp);
  liste_->grab();
  EXPECT_EQ(liste_->BilderGemalt(), gemalt);
  Taste(Qt::Key_Escape);
  // Closing with Escape lets every kept picture go.
  EXPECT_EQ(liste_->BilderGehalten(), 0);
}

TEST_F(Liste, UShowsOnlyTheUnsolvedLevelsAndTheSelectionStays) {
  liste_->Oeffnen();
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Right);
  ASSERT_EQ(liste_->Auswahl(), 7) << "level 8";
  Taste(Qt::Key_U);
  EXPECT_TRUE(liste_->NurUngeloesteAn());
  // Levels 1–5 are solved and hidden, leaving 30 − 5 = 25; level 8 stays selected at its new index
  // 2, and two Left steps reach level 6.
  ASSERT_EQ(liste_->Eintraege().size(), 25u) << "levels 6 to 30";
  EXPECT_EQ(liste_->Eintraege().front().nr, 6);
  EXPECT_EQ(liste_->Eintraege()[static_cast<size_t>(liste_->Auswahl())].nr, 8);
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Left);
  Taste(Qt::Key_Return);
  ASSERT_EQ(geoeffnet_.size(), 1u);
  EXPECT_EQ(geoeffnet_[0], std::make_pair(0, 6));

  // It stays on for the next opening and another set; the box beside the
  // title switches it too. A set with every level solved says so.
  daten_.level[2] = Levels(3, 3);
  liste_->Oeffnen();
  EXPECT_TRUE(liste_->NurUngeloesteAn());
  Taste(Qt::Key_Tab);
  Taste(Qt::Key_Tab);
  ASSERT_EQ(liste_->Satz(), 2);
  EXPECT_TRUE(liste_->Eintraege().empty());
  Taste(Qt::Key_Return);  // nothing to open
  EXPECT_EQ(geoeffnet_.size(), 1u);
  // A click on the box turns the filter off, and all three levels show again.
  Klick(liste_->NurUngeloesteFeld().center());
  EXPECT_FALSE(liste_->NurUngeloesteAn());
  EXPECT_EQ(liste_->Eintraege().size(), 3u);
}

TEST_F(Liste, TheWholeListScalesWithTheWindowFactor) {
  liste_->Oeffnen();
  const QRect einfach = liste_->KachelRechteck(6);
  const QImage klein = liste_->grab().toImage();
  fenster_->resize(LevelListe::kGroesse * 2);
  liste_->setGeometry(fenster_->rect());
  const QRect doppelt = liste_->KachelRechteck(6);
  // At twice the size each tile's place and size double.
  EXPECT_EQ(doppelt, QRect(einfach.topLeft() * 2, einfach.size() * 2));
  const QImage gross = liste_->grab().toImage();
  EXPECT_EQ(gross.size(), klein.size() * 2);
  // The frame of the selected level lies twice as far in, in the same yellow.
  const QPoint ecke = liste_->KachelRechteck(liste_->Auswahl()).topLeft() + QPoint(8, 8);
  EXPECT_EQ(gross.pixelColor(ecke), klein.pixelColor(ecke / 2)) << "selection frame";
  Klick(liste_->KachelRechteck(9).center());
  EXPECT_EQ(liste_->Auswahl(), 9) << "clicks map back at factor 2";
  // A window larger than the factor needs: the list sits in its middle.
  fenster_->resize(1500, 900);
  liste_->setGeometry(fenster_->rect());
  EXPECT_EQ(liste_->KachelRechteck(0).size(), einfach.size() * 2);
  Klick(liste_->KachelRechteck(1).center());
  EXPECT_EQ(liste_->Auswahl(), 1);
}

}  // namespace
}  // namespace kribbo
