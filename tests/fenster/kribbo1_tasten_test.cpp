// The game window on today's screens and keyboards: whole-number scaling
// (clicks land where the player aims, the board is the factor-1 picture
// enlarged), keys for every control, the F1 help and the settings window
// that leaves the keys to the game.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "fenster/einstellungen.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/sprache.h"
#include "media/massstab.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

// Level 1: the figure at (2, 2), the goal to its right; level 2 and level 3
// have their own start cells, so the level shown can be told by the figure.
class Bedienung : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    Codes({"1111", "2222", "3333"});
    Level(1, Raum({"@Z", "."}));
    Level(2, Raum({".@"}));
    Level(3, Raum({"..@"}));
    f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    f_->Aktivieren();
    f_->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    f_.reset();
    SpielTest::TearDown();
  }
  Spiel& S() { return f_->spiel(); }
  std::pair<int, int> Wo() { return {S().stand().SpielerX, S().stand().SpielerY}; }
  // Each key and click is followed by its timeline to the end.
  void Taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f_.get(), Qt::Key(key), mod);
    Ausgespielt();
  }
  void Ausgespielt() { ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000)); }
  void Tippe(const std::string& ziffern) {
    for (char c : ziffern) Taste(Qt::Key_0 + (c - '0'));
  }
  // A click at a logical point of the window, delivered to whatever control lies there.
  void KlickLogisch(QPoint logisch) {
    const int k = f_->Faktor();
    const QPoint p = f_->massstab().NachGeraet(QRect(logisch, QSize(1, 1))).topLeft() + QPoint(k / 2, k / 2);
    QWidget* w = f_->childAt(p);
    if (!w) w = f_.get();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(f_.get(), p));
    Ausgespielt();
  }

  std::unique_ptr<Kribbo1> f_;
};

// Every control, clicked at the centre of its place in the layout, does what
// it does at factor 1; at factor 2 and 3 too.
TEST_F(Bedienung, ClicksAtEveryFactorReachTheControlsUnderThem) {
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    f_->FaktorSetzen(k);
    EXPECT_EQ(f_->size(), QSize(639 * k, 444 * k));
    EXPECT_EQ(f_->lblNeu->geometry(), QRect(0, 385 * k, 99 * k, 57 * k));

    Taste(Qt::Key_Down);
    KlickLogisch({0 + 49, 385 + 28});  // "Neu"
    EXPECT_EQ(Wo(), std::make_pair(2, 2));

    KlickLogisch({112 + 67, 385 + 28});  // "Geheimcode eingeben"
    ASSERT_TRUE(S().stand().tastenfeld.frmPasswort);
    for (int d : {3, 3, 3, 3}) KlickLogisch({105 + 7 + 28 * d + 14, 385 + 21 + 14});  // cmdPass(3)
    KlickLogisch({105 + 7 + 28 * 9 + 14, 385 + 21 + 14});                            // cmdPass(9)
    EXPECT_EQ(S().stand().tastenfeld.lblPass, "33339");
    KlickLogisch({105 + 7 + 14, 385 + 21 + 14});  // cmdPass(0)
    KlickLogisch({105 + 7 + 14, 385 + 21 + 14});  // a seventh digit is not taken
    EXPECT_EQ(S().stand().tastenfeld.lblPass, "333390");
    KlickLogisch({105 + 385 + 18, 385 + 21 + 15});  // cmdPassOK: no such code, level 1 again
    EXPECT_FALSE(S().stand().tastenfeld.frmPasswort);
    EXPECT_EQ(S().stand().LevelNr, 1);

    Taste(Qt::Key_Right);  // onto the goal
    ASSERT_TRUE(S().stand().erfolg.Frame1);
    KlickLogisch({161 + 112 + 49, 63 + 210 + 18});  // cmdOk
    EXPECT_FALSE(S().stand().erfolg.Frame1);
    EXPECT_EQ(S().stand().LblPuzzle, "Level 2");
    S().LevelStarten(1);
    f_->Abgleichen();
  }
  KlickLogisch({539 + 49, 385 + 28});  // "Ende"
  EXPECT_FALSE(f_->isVisible());
}

TEST_F(Bedienung, TheBoardAtFactorTwoIsTheFactorOnePictureEnlarged) {
  Taste(Qt::Key_Down);  // the figure over a floor cell, facing down
  const QImage eins = f_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  f_->FaktorSetzen(2);
  const QImage zwei = f_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(zwei.size(), QSize(1278, 888));
  QImage erwartet = eins.scaled(eins.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QRect brett(0, 0, 1278, 385 * 2);
  // The counters over the top row are text, drawn at the larger size: not the picture enlarged.
  QImage ohneZaehler = zwei;
  for (QImage* bild : {&ohneZaehler, &erwartet}) {
    QPainter p(bild);
    p.fillRect(QRect(Kribbo1::kZaehlerOrt.topLeft() * 2, Kribbo1::kZaehlerOrt.size() * 2), Qt::black);
  }
  EXPECT_EQ(ohneZaehler.copy(brett), erwartet.copy(brett));
}

// Keys of the success panel, the keypad and the bar. Each case starts with
// level 1 freshly set up.
TEST_F(Bedienung, KeysForThePanelTheKeypadAndTheBar) {
  struct Druck {
    int key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
  };
  const Druck strgG{Qt::Key_G, Qt::ControlModifier};
  struct Fall {
    const char* name;
    std::vector<Druck> tasten;
    bool tastenfeld;
    std::string anzeige;  // the keypad's display
    std::string level;    // LblPuzzle afterwards
    std::pair<int, int> figur;
  };
  const Fall faelle[] = {
      {"panel Enter", {{Qt::Key_Right}, {Qt::Key_Return}}, false, "", "Level 2", {3, 2}},
      {"panel keypad Enter", {{Qt::Key_Right}, {Qt::Key_Enter, Qt::KeypadModifier}}, false, "", "Level 2", {3, 2}},
      {"panel Space", {{Qt::Key_Right}, {Qt::Key_Space}}, false, "", "Level 2", {3, 2}},
      {"panel Escape", {{Qt::Key_Right}, {Qt::Key_Escape}}, false, "", "Level 2", {3, 2}},
      {"Ctrl+G opens the keypad", {strgG}, true, "", "Level 1", {2, 2}},
      {"digits of the main block", {strgG, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_0}}, true, "120", "Level 1", {2, 2}},
      {"digits of the number pad",
       {strgG, {Qt::Key_7, Qt::KeypadModifier}, {Qt::Key_9, Qt::KeypadModifier}},
       true, "79", "Level 1", {2, 2}},
      {"a seventh digit is not taken",
       {strgG, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}, {Qt::Key_5}, {Qt::Key_6}, {Qt::Key_7}},
       true, "123456", "Level 1", {2, 2}},
      {"Backspace takes back the last digit", {strgG, {Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Backspace}}, true, "1",
       "Level 1", {2, 2}},
      {"Backspace on an empty display", {strgG, {Qt::Key_Backspace}, {Qt::Key_4}}, true, "4", "Level 1", {2, 2}},
      {"Enter presses OK", {strgG, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_Return}}, false,
       "3333", "Level 3", {4, 2}},
      {"Escape closes the keypad unchanged", {strgG, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_3}, {Qt::Key_Escape}},
       false, "3333", "Level 1", {2, 2}},
      {"Ctrl+G on the open keypad keeps the digits", {strgG, {Qt::Key_5}, strgG}, true, "5", "Level 1", {2, 2}},
      {"arrows still move with the keypad open", {strgG, {Qt::Key_Down}}, true, "", "Level 1", {2, 3}},
      {"Ctrl+N starts the level again", {{Qt::Key_Down}, {Qt::Key_N, Qt::ControlModifier}}, false, "", "Level 1", {2, 2}},
      {"digits with the keypad closed do nothing", {{Qt::Key_1}, {Qt::Key_Return}}, false, "", "Level 1", {2, 2}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    S().LevelStarten(1);
    Spielstand ohneTastenfeld = S().stand();
    ohneTastenfeld.tastenfeld = Tastenfeld{};
    S().Laden(ohneTastenfeld);
    f_->Abgleichen();
    for (const Druck& d : c.tasten) Taste(d.key, d.mod);
    EXPECT_EQ(S().stand().tastenfeld.frmPasswort, c.tastenfeld);
    EXPECT_EQ(f_->frmPasswort->isVisible(), c.tastenfeld);
    EXPECT_EQ(S().stand().tastenfeld.lblPass, c.anzeige);
    EXPECT_EQ(f_->lblPass->text().toStdString(), c.anzeige);
    EXPECT_EQ(S().stand().LblPuzzle, c.level);
    EXPECT_EQ(Wo(), c.figur);
    EXPECT_FALSE(S().stand().erfolg.Frame1);
  }
  Taste(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(f_->isVisible());
}

TEST_F(Bedienung, ArrowKeysInTheSettingsWindowMoveTheFigureAndLeaveTheSoundAlone) {
  Einstellungen& e = f_->einstellungen();
  e.show();
  QTest::mouseClick(e.optSound[0], Qt::LeftButton);
  ASSERT_FALSE(e.SoundAn());
  e.activateWindow();
  QTest::keyClick(e.optSound[0], Qt::Key_Down);  // would select "Sound an"
  EXPECT_EQ(Wo(), std::make_pair(2, 3));
  QTest::keyClick(e.optSound[0], Qt::Key_Up);
  QTest::keyClick(&e, Qt::Key_Right);
  EXPECT_EQ(Wo(), std::make_pair(3, 2));
  EXPECT_FALSE(e.SoundAn());
  EXPECT_TRUE(e.optSound[0]->isChecked());
}

TEST_F(Bedienung, HelpShowsOverTheGameAndAnyKeyOrClickClosesIt) {
  f_->FaktorSetzen(2);
  Taste(Qt::Key_F1);
  ASSERT_TRUE(f_->hilfe->isVisible());
  EXPECT_EQ(f_->hilfe->geometry(), QRect(0, 0, 1278, 888));
  Taste(Qt::Key_Shift);  // a modifier alone does not count
  EXPECT_TRUE(f_->hilfe->isVisible());
  Taste(Qt::Key_Down);  // closes the help and nothing else
  EXPECT_FALSE(f_->hilfe->isVisible());
  EXPECT_EQ(Wo(), std::make_pair(2, 2));
  EXPECT_EQ(S().stand().figur.Boing, Bild::imgBoing1);

  Taste(Qt::Key_F1);
  KlickLogisch({49, 385 + 28});  // where "Neu" lies: the click closes the help only
  EXPECT_FALSE(f_->hilfe->isVisible());
  EXPECT_FALSE(S().stand().tastenfeld.frmPasswort);
  Taste(Qt::Key_Down);
  EXPECT_EQ(Wo(), std::make_pair(2, 3));
}

// The help's three pages (keys, tiles, mouse): Page Down and Up, F1 (on the
// last page it closes), a click on a tab; any other click still closes it.
TEST_F(Bedienung, TheHelpTurnsItsPagesByKeysAndTabs) {
  f_->FaktorSetzen(2);
  ASSERT_EQ(Hilfe::kSeiten, 3);
  Taste(Qt::Key_F1);
  ASSERT_TRUE(f_->hilfe->isVisible());
  EXPECT_EQ(f_->hilfe->Seite(), 0);
  Taste(Qt::Key_PageDown);
  EXPECT_EQ(f_->hilfe->Seite(), 1);
  Taste(Qt::Key_PageDown);
  Taste(Qt::Key_PageDown);  // the last page stays
  EXPECT_EQ(f_->hilfe->Seite(), 2);
  Taste(Qt::Key_PageUp);
  Taste(Qt::Key_PageUp);
  EXPECT_EQ(f_->hilfe->Seite(), 0);
  Taste(Qt::Key_F1);
  EXPECT_EQ(f_->hilfe->Seite(), 1);
  Taste(Qt::Key_F1);
  EXPECT_EQ(f_->hilfe->Seite(), 2);
  Taste(Qt::Key_F1);
  EXPECT_FALSE(f_->hilfe->isVisible());

  Taste(Qt::Key_F1);
  EXPECT_EQ(f_->hilfe->Seite(), 0) << "it opens on the keys again";
  KlickLogisch(Hilfe::Reiter(1).center());
  EXPECT_TRUE(f_->hilfe->isVisible());
  EXPECT_EQ(f_->hilfe->Seite(), 1);
  KlickLogisch(Hilfe::Reiter(0).center());
  EXPECT_EQ(f_->hilfe->Seite(), 0);
  KlickLogisch({300, 300});
  EXPECT_FALSE(f_->hilfe->isVisible());
  EXPECT_EQ(Wo(), std::make_pair(2, 2)) << "no key of the help reached the game";
}

TEST_F(Bedienung, TheTurningFlagStandsStillWhileTheHelpIsShown) {
  Level(1, Raum({"@f.f"}));
  S().StartAufstellung();
  Taste(Qt::Key_Right);
  Taste(Qt::Key_Right);  // leaving the flag sets it turning
  QTest::qWait(250);  // two ticks of the timer
  const int gedreht = S().stand().DrehBild;
  ASSERT_NE(gedreht, 0);
  Taste(Qt::Key_F1);
  QTest::qWait(350);
  EXPECT_EQ(S().stand().DrehBild, gedreht);
  Taste(Qt::Key_Space);
  QTest::qWait(250);  // two ticks of the timer
  EXPECT_NE(S().stand().DrehBild, gedreht);
}

TEST_F(Bedienung, SizeKeysChangeTheFactorWithinTheScreenAndReportTheChoice) {
  std::vector<int> gewaehlt;
  f_->faktorGewaehlt = [&](int k) { gewaehlt.push_back(k); };
  const int groesste = f_->GroessterFaktor();
  f_->FaktorSetzen(groesste + 1);
  Taste(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f_->Faktor(), groesste);
  EXPECT_EQ(f_->size(), QSize(639, 444) * groesste);
  Taste(Qt::Key_Plus, Qt::ControlModifier);  // no bigger than the screen
  EXPECT_EQ(f_->Faktor(), groesste);
  f_->FaktorSetzen(3);
  Taste(Qt::Key_0, Qt::ControlModifier);  // back to what fits the screen
  EXPECT_EQ(f_->Faktor(), groesste);
  EXPECT_FALSE(S().stand().tastenfeld.frmPasswort);
  EXPECT_EQ(gewaehlt, (std::vector<int>{groesste, 0}));
  f_->FaktorSetzen(2);
  gewaehlt.clear();
  Taste(Qt::Key_Minus, Qt::ControlModifier);
  Taste(Qt::Key_Minus, Qt::ControlModifier);  // not below 1, and nothing to remember
  EXPECT_EQ(f_->Faktor(), 1);
  EXPECT_EQ(gewaehlt, std::vector<int>{1});
}

TEST_F(Bedienung, F11FillsTheScreenWithTheLayoutCentredAndBringsTheWindowBack) {
  f_->FaktorSetzen(1);
  Taste(Qt::Key_F11);
  ASSERT_TRUE(f_->Vollbild());
  const QRect bildschirm = f_->screen()->geometry();
  EXPECT_EQ(f_->size(), bildschirm.size());
  const int k = f_->Faktor();
  const QPoint rand((bildschirm.width() - 639 * k) / 2, (bildschirm.height() - 444 * k) / 2);
  EXPECT_EQ(f_->massstab().Ursprung(), rand);
  EXPECT_EQ(f_->lblEnd->geometry(), QRect(rand + QPoint(539, 385) * k, QSize(99, 57) * k));
  KlickLogisch({112 + 67, 385 + 28});  // clicks still land on the controls
  EXPECT_TRUE(S().stand().tastenfeld.frmPasswort);
  Taste(Qt::Key_Escape);  // closes the keypad first ...
  EXPECT_TRUE(f_->Vollbild());
  Taste(Qt::Key_Escape);  // ... then leaves full screen
  EXPECT_FALSE(f_->Vollbild());
  EXPECT_EQ(f_->size(), QSize(639, 444));
  EXPECT_EQ(f_->massstab().Ursprung(), QPoint(0, 0));
}

TEST(Drehung, ASpinFrameLastsLongEnoughToBeSeenOtherPausesStayAsAsked) {
  const std::pair<double, double> faelle[] = {{0.001, 0.04}, {0.01, 0.01}, {0.2, 0.2}};
  for (auto [verlangt, dauer] : faelle) EXPECT_DOUBLE_EQ(Kribbo1::PauseDauer(verlangt), dauer) << verlangt;
}

// The key page: every row of both key tables on it, in two columns inside
// the page, no line over another, every text within its rows; and room for
// four more rows of two lines each in the game's area at a readable height.
TEST(HilfeSeite, EveryKeyRowFitsWithRoomForMore) {
  testhilfe::QtAnwendung();
  auto bloecke = HilfeTastenBloecke();
  size_t zeilen = 0;
  for (const auto& b : bloecke)
    for (const HilfeEintrag& e : b) zeilen += e.kopf ? 0 : 1;
  EXPECT_EQ(zeilen, kTasten.size() + kVorfuehrTasten.size());

  struct Fall {
    const char* was;
    int mehr;        // extra rows of two lines in the game's area
    int mindestens;  // the row height at least
  };
  for (const Fall& fall : {Fall{"today's tables", 0, 16}, Fall{"four rows more", 4, 14}}) {
    SCOPED_TRACE(fall.was);
    auto b = bloecke;
    for (int i = 0; i < fall.mehr; ++i)
      b[0].push_back({false, "Strg+Umschalt+X", "ein neuer Befehl mit einer langen Erklärung"});
    std::vector<std::vector<int>> hoehen;
    for (const auto& block : b) {
      hoehen.emplace_back();
      for (const HilfeEintrag& e : block) hoehen.back().push_back(HilfeZeilenVon(e));
    }
    const TastenAnordnung a = TastenAnordnen(hoehen);
    ASSERT_TRUE(a.passt);
    EXPECT_GE(a.zeile, fall.mindestens);
    const QFontMetrics fett(HilfeSchrift(true)), duenn(HilfeSchrift(false));
    std::vector<QRect> belegt;
    size_t i = 0;
    for (size_t j = 0; j < b.size(); ++j)
      for (size_t k = 0; k < b[j].size(); ++k, ++i) {
        ASSERT_LT(i, a.orte.size());
        const HilfeEintrag& e = b[j][k];
        const QRect r(a.orte[i], QSize(Hilfe::kSpalteBreite, a.zeile * hoehen[j][k]));
        EXPECT_GE(r.top(), Hilfe::kOben) << e.taste;
        EXPECT_LE(r.bottom(), Hilfe::kUnten) << e.taste;
        EXPECT_LE(r.right(), Hilfe::kGroesse.width() - 4) << e.taste;
        for (const QRect& anderer : belegt) EXPECT_FALSE(r.intersects(anderer)) << e.taste;
        belegt.push_back(r);
        if (e.kopf) continue;
        const auto hoch = [&](const QFontMetrics& m, int breite, const std::string& text) {
          return m.boundingRect(QRect(0, 0, breite, 1000), Qt::TextWordWrap, QString::fromStdString(text)).height();
        };
        EXPECT_LE(hoch(fett, Hilfe::kTastenBreite - 6, e.taste), r.height()) << e.taste;
        EXPECT_LE(hoch(duenn, Hilfe::kWirkungBreite, e.wirkung), r.height()) << e.wirkung;
      }
  }
}

// Every page at every factor the game can take, in both languages: each
// text, measured with the font it is drawn with at that factor (k times as
// large, hinted for that size), fits the room it is given, and that room
// lies on the page (the tile page's texts were cut off at factors 2 and 3).
TEST(HilfeSeite, EveryTextFitsItsRoomAtEveryFactorInBothLanguages) {
  testhilfe::QtAnwendung();
  const auto passt = [](const QFont& f, int k, const QRect& r, const std::string& text, const char* was) {
    QFont groesser = f;
    groesser.setPointSizeF(f.pointSizeF() * k);
    const QRect kasten(r.topLeft() * k, r.size() * k);
    const QRect noetig = QFontMetrics(groesser).boundingRect(kasten, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                                           QString::fromStdString(text));
    EXPECT_LE(noetig.height(), kasten.height()) << was << " x" << k << ": " << text;
    EXPECT_LE(noetig.width(), kasten.width()) << was << " x" << k << ": " << text;
  };
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
    ASSERT_TRUE(SpracheEinsetzen(sprache));
    SCOPED_TRACE(sprache == Sprache::Deutsch ? "Deutsch" : "English");
    const KachelAnordnung kacheln = KachelnAnordnen();
    ASSERT_TRUE(kacheln.passt);
    ASSERT_EQ(kacheln.texte.size(), KachelLegende().size() + 1);  // the colour marks last
    std::vector<QRect> belegt;
    for (size_t i = 0; i < kacheln.texte.size(); ++i) {
      const QRect& r = kacheln.texte[i];
      const QRect zeile = r.united(QRect(kacheln.bilder[i], QSize(32, 32)));
      EXPECT_GE(zeile.top(), Hilfe::kKachelOben) << kacheln.inhalt[i].toStdString();
      EXPECT_LE(zeile.bottom(), Hilfe::kUnten) << kacheln.inhalt[i].toStdString();
      EXPECT_LE(zeile.right(), Hilfe::kGroesse.width() - 6) << kacheln.inhalt[i].toStdString();
      for (const QRect& anderer : belegt) EXPECT_FALSE(zeile.intersects(anderer)) << kacheln.inhalt[i].toStdString();
      belegt.push_back(zeile);
    }
    const auto maus = HilfeMausBloecke();
    const auto mausOrte = MausAnordnen();
    ASSERT_EQ(mausOrte.size() + 1, maus[0].size());
    for (size_t i = 0; i < mausOrte.size(); ++i) {
      EXPECT_LE(mausOrte[i].second.right(), Hilfe::kGroesse.width() - 6);
      EXPECT_LE(mausOrte[i].second.bottom(), Hilfe::kUnten);
      for (int k = 1; k <= Hilfe::kHoechsterFaktor; ++k) {
        passt(HilfeSchrift(true), k, mausOrte[i].first, maus[0][i + 1].taste, "mouse");
        passt(HilfeSchrift(false), k, mausOrte[i].second, maus[0][i + 1].wirkung, "mouse");
      }
    }
    {
    const auto bloecke = HilfeTastenBloecke();
    std::vector<std::vector<int>> hoehen;
    for (const auto& b : bloecke) {
      hoehen.emplace_back();
      for (const HilfeEintrag& e : b) hoehen.back().push_back(HilfeZeilenVon(e));
    }
    const TastenAnordnung tasten = TastenAnordnen(hoehen);
    ASSERT_TRUE(tasten.passt);
    for (int k = 1; k <= Hilfe::kHoechsterFaktor; ++k) {
      size_t i = 0;
      for (size_t j = 0; j < bloecke.size(); ++j)
        for (size_t z = 0; z < bloecke[j].size(); ++z, ++i) {
          const HilfeEintrag& e = bloecke[j][z];
          if (e.kopf) continue;
          const QPoint o = tasten.orte[i];
          const int h = tasten.zeile * hoehen[j][z];
          passt(HilfeSchrift(true), k, QRect(o.x() + 6, o.y(), Hilfe::kTastenBreite - 6, h), e.taste, "key");
          passt(HilfeSchrift(false), k, QRect(o.x() + Hilfe::kWirkungX, o.y(), Hilfe::kWirkungBreite, h), e.wirkung,
                "what it does");
        }
    }
    }
    for (size_t i = 0; i < kacheln.texte.size(); ++i)
      for (int k = 1; k <= Hilfe::kHoechsterFaktor; ++k)
        passt(KachelSchrift(kacheln.punkte), k, kacheln.texte[i], kacheln.inhalt[i].toStdString(), "tile");
  }
  SpracheEinsetzen(Sprache::Deutsch);
}

}  // namespace
}  // namespace kribbo
