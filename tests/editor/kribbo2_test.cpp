// The editor window, offscreen: the controls where they belong, painting with
// the mouse, the name box, the file list and the failure messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/kribbo2.h"
#include "editor_ordner.h"
#include "media/bilder.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

class Kribbo2Test : public EditorOrdner {
 protected:
  // Creates the one QApplication the suite's widgets need, only if none exists yet; argc and argv
  // are static because QApplication keeps referring to them, so they must outlive this function,
  // and the application then stays for the rest of the process.
  static void SetUpTestSuite() {
    if (!qApp) {
      static int argc = 1;
      static char name[] = "editor_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  // The window is destroyed before the base fixture's own teardown runs, so it no longer exists
  // while that runs.
  void TearDown() override {
    w.reset();
    EditorOrdner::TearDown();
  }

  // Each call replaces any earlier window with a new one on the fixture's folder ordner_; waiting
  // until it is exposed gives grab, childAt and the mouse clicks a laid-out, painted window.
  Kribbo2& Fenster() {
    w = std::make_unique<Kribbo2>(ordner_);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return *w;
  }
  // Looks a child up by object name; a missing one is reported as a non-fatal failure naming it
  // and comes back as null, so callers that dereference at once should assert first.
  template <typename T>
  T* Teil(const char* name) {
    T* t = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_TRUE(t) << name;
    return t;
  }
  void Klick(const char* name, Qt::MouseButton knopf = Qt::LeftButton) {
    QWidget* teil = Teil<QWidget>(name);
    QTest::mouseClick(teil, knopf, {}, teil->rect().center());
  }
  // Clicks the window itself, not a child, at the middle of the cell's rectangle; the tests map
  // index to Entwurf[x][y] as index = 20 * (y - 1) + x, so 22 is [2][2], 219 is [19][11] and 221
  // is [1][12].
  void ZelleKlicken(int index, Qt::MouseButton knopf) {
    QTest::mouseClick(w.get(), knopf, {}, Kribbo2::ZellenRechteck(index).center());
  }
  // The entry must match exactly once; the click goes to the viewport at the item's rectangle,
  // because the items are drawn there and not on the list widget.
  void ListeKlicken(const QString& eintrag) {
    auto* liste = Teil<QListWidget>("File1");
    const auto treffer = liste->findItems(eintrag, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << eintrag.toStdString();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.front()).center());
  }
  QStringList Liste() {
    QStringList namen;
    auto* liste = Teil<QListWidget>("File1");
    for (int i = 0; i < liste->count(); ++i) namen << liste->item(i)->text();
    return namen;
  }
  // What the window shows in cell index, compared with a picture of the store.
  bool ZeigtBild(int index, Bild b) {
    // Both pictures are converted to RGB32 so that a different pixel format alone does not make
    // equal pictures compare unequal.
    const QImage gezeigt = w->grab(QRect(Kribbo2::ZellenRechteck(index).topLeft(), QSize(32, 32)))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    return gezeigt == BilderLager::Instanz().Pixmap(b).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Only visible boxes count, so boxes that were closed but are still children of the window are
  // left out.
  QList<QMessageBox*> Meldungen() {
    QList<QMessageBox*> boxen;
    for (auto* b : w->findChildren<QMessageBox*>())
      if (b->isVisible()) boxen << b;
    return boxen;
  }
  void MeldungenSchliessen() {
    for (auto* b : Meldungen()) b->close();
    // Lets the closing take effect before the test goes on.
    QApplication::processEvents();
  }

  // Owns the window under test; it stays null until Fenster is called.
  std::unique_ptr<Kribbo2> w;
};

TEST_F(Kribbo2Test, EveryControlSitsWhereTheLayoutSays) {
  Fenster();
  struct Fall {
    const char* name;
    QRect rechteck;
  };
  // The gray bar LblLeiste spans 7..631 by 392..470 and so lies under every other control listed
  // here.
  for (const Fall f : {Fall{"LblLeiste", {7, 392, 624, 78}}, Fall{"Text1", {399, 399, 84, 16}},
                       Fall{"cmdSichern", {399, 420, 85, 29}}, Fall{"cmdLöschen", {399, 448, 85, 22}},
                       Fall{"File1", {490, 399, 61, 66}}, Fall{"imgEnde", {560, 406, 65, 58}}}) {
    auto* teil = Teil<QWidget>(f.name);
    ASSERT_TRUE(teil);
    EXPECT_EQ(teil->geometry(), f.rechteck) << f.name;
  }
  // The palette code shown in each of the two rows of eleven; every code from 0 to 21 appears
  // exactly once, and column s sits at x = 14 + 35 * s, so code 21 (row 2, s = 10) sits at (364,
  // 441).
  const int reihen[2][11] = {{0, 12, 18, 15, 16, 17, 8, 19, 7, 13, 20}, {10, 11, 9, 1, 2, 3, 4, 5, 6, 14, 21}};
  for (int r = 0; r < 2; ++r) {
    for (int s = 0; s < 11; ++s) {
      const int code = reihen[r][s];
      const std::string name = "imgBild(" + std::to_string(code) + ")";
      auto* bild = Teil<QLabel>(name.c_str());
      ASSERT_TRUE(bild);
      EXPECT_EQ(bild->geometry(), QRect(14 + 35 * s, r == 0 ? 399 : 441, 32, 32)) << name;
      EXPECT_EQ(bild->pixmap().toImage(), BilderLager::Instanz().Pixmap(PalettenBild(code)).toImage()) << name;
      // above the gray bar
      EXPECT_EQ(w->childAt(bild->geometry().center()), bild) << name;
    }
  }
  EXPECT_EQ(Teil<QPushButton>("cmdSichern")->text(), "Sichern");
  EXPECT_EQ(Teil<QPushButton>("cmdLöschen")->text(), QString::fromUtf8("Level löschen"));
  EXPECT_EQ(Teil<QLabel>("imgEnde")->toolTip(), QString::fromUtf8("Zurück"));
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->windowType(), Qt::Tool);
  // The window background has the same colour as the buttons.
  EXPECT_EQ(w->palette().color(QPalette::Window), w->palette().color(QPalette::Button));
}

TEST_F(Kribbo2Test, OpensEmptyInsideWallsAndPaintsWithAnyButton) {
  Fenster();
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdLöschen")->isVisible());
  EXPECT_FALSE(Teil<QLineEdit>("Text1")->isVisible());
  // Cells 1 and 240 are the first and last cells and hold a wall; 22 is inside and holds floor.
  EXPECT_TRUE(ZeigtBild(1, Bild::imgMauer));
  EXPECT_TRUE(ZeigtBild(240, Bild::imgMauer));
  EXPECT_TRUE(ZeigtBild(22, Bild::imgPlatte));

  // Any mouse button selects a palette picture and paints with it: code 9 paints Kiste and code 19
  // paints Stern, as the checks below show.
  Klick("imgBild(9)", Qt::RightButton);
  ZelleKlicken(22, Qt::RightButton);
  Klick("imgBild(19)", Qt::MiddleButton);
  ZelleKlicken(219, Qt::MiddleButton);
  ZelleKlicken(20, Qt::LeftButton);  // border: nothing
  // Cell 221 is [1][12], on the border as well, so it stays a wall.
  ZelleKlicken(221, Qt::LeftButton);
  EXPECT_EQ(w->Modell().Entwurf[2][2], Kachel::Kiste);
  EXPECT_EQ(w->Modell().Entwurf[19][11], Kachel::Stern);
  EXPECT_EQ(w->Modell().Entwurf[20][1], Kachel::Mauer);
  EXPECT_EQ(w->Modell().Entwurf[1][12], Kachel::Mauer);
  EXPECT_TRUE(ZeigtBild(22, Bild::imgKiste));
  EXPECT_TRUE(ZeigtBild(219, Bild::imgStern));
  EXPECT_TRUE(ZeigtBild(20, Bild::imgMauer));
}

TEST_F(Kribbo2Test, NameBoxTakesDigitsOnlyAndEnterSaves) {
  Fenster();
  Klick("imgBild(1)");
  // Code 1 paints RoteKugel; cell 125 is 20 * 6 + 5, that is [5][7].
  ZelleKlicken(125, Qt::LeftButton);
  Klick("cmdSichern");
  auto* text = Teil<QLineEdit>("Text1");
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(text->hasFocus());
  EXPECT_FALSE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_FALSE(Teil<QPushButton>("cmdLöschen")->isVisible());

  // Letters, spaces and signs are dropped as they are typed, so "1a2 b.-x" leaves "12"; Backspace
  // then gives "1" and typing "2" gives "12" again.
  QTest::keyClicks(text, "1a2 b.-x");
  EXPECT_EQ(text->text(), "12");
  QTest::keyClick(text, Qt::Key_Backspace);
  QTest::keyClicks(text, "2");
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);  // paste is no digit either
  EXPECT_EQ(text->text(), "12");
  // painting goes on during name entry, and the box keeps the keyboard
  ZelleKlicken(126, Qt::LeftButton);
  // Return reaches the name box only because the cell click above left it the keyboard focus.
  QTest::keyClick(text, Qt::Key_Return);

  EXPECT_TRUE(Meldungen().isEmpty());
  EXPECT_EQ(Lies(ordner_ / "Kribbo/12.lev").size(), 30720u);
  EXPECT_EQ(Lies(ordner_ / "1a/Kribbo._").size(), 300u * 128u);
  // The offset works out to (48 + 6) * 128 + 2 = 6914 in the file named 12.
  EXPECT_EQ(Lies(ordner_ / "Kribbo/12.lev")[(12 * 4 + 7 - 1) * 128 + 2], Kachel::RoteKugel);  // (5, 7)
  EXPECT_EQ(Liste(), QStringList{"12.lev"});
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(text->text().isEmpty());
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());

  // Enter on an empty name writes nothing
  Klick("cmdSichern");
  // Enter on the keypad ends the entry just as Return does.
  QTest::keyClick(text, Qt::Key_Enter);
  EXPECT_EQ(LevelDateien(), std::vector<std::string>{"12.lev"});
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdLöschen")->isVisible());
}

TEST_F(Kribbo2Test, ListLoadsSortedEntriesAndDeletesTheChosenOne) {
  LevelCodes codes{};
  codes[3][3] = Kachel::Apfel;
  codes[4][4] = 99;  // a code without a palette picture
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/10.lev", codes, &df));
  // 9.lev and alt.lev are written empty.
  Schreib("Kribbo/9.lev", {});
  Schreib("Kribbo/alt.lev", {});
  Fenster();
  // 9.lev comes before 10.lev, so the list is not in plain string order, where "10.lev" would come
  // first; the name without digits comes last.
  EXPECT_EQ(Liste(), (QStringList{"9.lev", "10.lev", "alt.lev"}));

  // nothing chosen: "Level löschen" does nothing
  Klick("cmdLöschen");
  EXPECT_EQ(LevelDateien().size(), 3u);

  // choosing an entry during name entry loads it and ends name entry
  Klick("cmdSichern");
  // Sichern first starts name entry, so the click on the list happens while the name box is open.
  ListeKlicken("10.lev");
  EXPECT_FALSE(Teil<QLineEdit>("Text1")->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_EQ(w->Modell().Entwurf[3][3], Kachel::Apfel);
  EXPECT_TRUE(ZeigtBild(20 * 2 + 3, Bild::imgApfel));
  // Cell 20 * 3 + 4 is [4][4], where code 99 was written; it is drawn with the Unbekannt picture.
  EXPECT_TRUE(ZeigtBild(20 * 3 + 4, Bild::Unbekannt));
  EXPECT_TRUE(ZeigtBild(1, Bild::imgMauer));

  // a second click on the chosen entry loads it again over the painting
  Klick("imgBild(9)");
  ZelleKlicken(20 * 2 + 3, Qt::LeftButton);
  ListeKlicken("10.lev");
  EXPECT_EQ(w->Modell().Entwurf[3][3], Kachel::Apfel);
  // Reloading restores the grid but keeps the palette choice.
  EXPECT_EQ(w->Modell().Auswahl, Kachel::Kiste);

  // Deletes the file of the chosen entry without a message and removes it from the list.
  Klick("cmdLöschen");
  EXPECT_TRUE(Meldungen().isEmpty());
  EXPECT_EQ(LevelDateien(), (std::vector<std::string>{"9.lev", "alt.lev"}));
  EXPECT_EQ(Liste(), (QStringList{"9.lev", "alt.lev"}));
  EXPECT_TRUE(ZeigtBild(20 * 2 + 3, Bild::imgApfel));  // the grid still shows it
  Klick("cmdLöschen");  // nothing chosen any more
  EXPECT_EQ(LevelDateien().size(), 2u);
}

// Both folders are removed, so opening the window already gives one message, naming the Kribbo
// folder.
TEST_F(Kribbo2Test, MissingFoldersGiveAMessageAndNoCrash) {
  fs::remove_all(ordner_ / "Kribbo");
  fs::remove_all(ordner_ / "1a");
  Fenster();
  auto boxen = Meldungen();
  ASSERT_EQ(boxen.size(), 1);
  EXPECT_TRUE(boxen.front()->text().contains(QString::fromStdString((ordner_ / "Kribbo").string())))
      << boxen.front()->text().toStdString();
  MeldungenSchliessen();

  Klick("cmdSichern");
  QTest::keyClicks(Teil<QLineEdit>("Text1"), "5");
  QTest::keyClick(Teil<QLineEdit>("Text1"), Qt::Key_Return);
  boxen = Meldungen();
  ASSERT_EQ(boxen.size(), 1);
  EXPECT_TRUE(boxen.front()->text().contains("nicht gesichert")) << boxen.front()->text().toStdString();
  MeldungenSchliessen();
  // A failed save leaves the fixture folder empty and ends name entry.
  EXPECT_TRUE(fs::is_empty(ordner_));
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());

  // the side file alone is missing: the level is saved, the message says what was not
  fs::create_directory(ordner_ / "Kribbo");
  Klick("cmdSichern");
  QTest::keyClicks(Teil<QLineEdit>("Text1"), "5");
  QTest::keyClick(Teil<QLineEdit>("Text1"), Qt::Key_Return);
  boxen = Meldungen();
  ASSERT_EQ(boxen.size(), 1);
  EXPECT_TRUE(boxen.front()->text().contains(QString::fromStdString((ordner_ / "1a").string())));
  EXPECT_EQ(Liste(), QStringList{"5.lev"});
  MeldungenSchliessen();
}

TEST_F(Kribbo2Test, BackArrowEndsTheProgram) {
  Fenster();
  // The click comes from within the running program; exec() returns only
  // when closing the last window ends it (or the guard gives up with 1).
  QTimer::singleShot(0, [this] { Klick("imgEnde"); });
  // Guard: if the click never ends the program, the event loop is left with 1 after five seconds.
  QTimer::singleShot(5000, [] { qApp->exit(1); });
  EXPECT_EQ(qApp->exec(), 0);
  // Closing by the arrow leaves the window hidden.
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace kribbo
