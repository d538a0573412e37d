// The editor window, offscreen: the controls where they belong, painting with
// the mouse, the name box, the file list and the failure messages.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <deque>
#include <map>

#include "board/leveldatei.h"
#include "editor_fenster.h"
#include "fenster/kribbo2.h"
#include "fenster/signale.h"
#include "media/bilder.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Fixture for the editor window. The window pointer w, the base folder ordner_ and the file
// helpers Lies, Schreib and LevelDateien are used here but not declared here. Cells are numbered
// 20 * (y - 1) + x, with x from 1 to 20 and y from 1 to 12. For example, index 22 is (2, 2), 219
// is (19, 11) and 240 is (20, 12).
class Kribbo2Test : public EditorFenster {
 protected:
  // Builds a fresh window on every call and drops the old one. A loop that calls it once per case
  // gets a new editor each time. antworten and fragen outlive the window, so such loops clear
  // fragen themselves.
  Kribbo2& Fenster() {
    w = std::make_unique<Kribbo2>(ordner_);
    // Questions are answered from the list antworten; one more is a fault.
    w->FragenMit([this](const Kribbo2::Frage& f) {
      fragen.push_back(f);
      if (antworten.empty()) {
        ADD_FAILURE() << "unexpected question: " << f.text.toStdString();
        // With no answer queued, the test is marked failed and the last offered button is
        // returned. That is "Nein" for {"Ja", "Nein"} and "Abbrechen" for {"Sichern", "Verwerfen",
        // "Abbrechen"}.
        return f.knoepfe.back();
      }
      const QString a = antworten.front();
      antworten.pop_front();
      // A queued answer that is not among the question's buttons is still returned, but the test
      // fails.
      EXPECT_TRUE(f.knoepfe.contains(a)) << a.toStdString() << " is no answer to " << f.text.toStdString();
      return a;
    });
    w->show();
    // Waiting for exposure lets geometry, childAt and grab work on the laid-out window. EXPECT
    // rather than ASSERT because this helper returns a reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return *w;
  }
  // Looks up a descendant by object name. A missing one logs its name and yields nullptr.
  template <typename T>
  T* Teil(const char* name) {
    // fromUtf8 matters for names such as "cmdLöschen", which are not plain ASCII.
    T* t = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_TRUE(t) << name;
    return t;
  }
  void Klick(const char* name, Qt::MouseButton knopf = Qt::LeftButton) {
    QWidget* teil = Teil<QWidget>(name);
    // The position is in the widget's own coordinates, so the press lands on the widget itself
    // whatever lies around it.
    QTest::mouseClick(teil, knopf, {}, teil->rect().center());
  }
  void ZelleKlicken(int index, Qt::MouseButton knopf) {
    // Passes the logical cell rectangle straight to the window as device coordinates. This relies
    // on the window being drawn at factor 1 with no offset, unlike the scaled press helper in the
    // scaling test.
    QTest::mouseClick(w.get(), knopf, {}, Kribbo2::ZellenRechteck(index).center());
  }
  void ListeKlicken(const QString& eintrag) {
    auto* liste = Teil<QListWidget>("File1");
    const auto treffer = liste->findItems(eintrag, Qt::MatchExactly);
    // Exactly one exact match is required. ASSERT here only leaves this helper, and the calling
    // test carries on marked as failed.
    ASSERT_EQ(treffer.size(), 1) << eintrag.toStdString();
    // Mouse events of a list widget go to its viewport, so the click is sent there at the item's
    // visual centre.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.front()).center());
  }
  QStringList Liste() {
    QStringList namen;
    auto* liste = Teil<QListWidget>("File1");
    // Collects the entries in display order, so comparisons also check the sort order.
    for (int i = 0; i < liste->count(); ++i) namen << liste->item(i)->text();
    return namen;
  }
  // What the window shows in cell index, compared with a picture of the store.
  bool ZeigtBild(int index, Bild b) {
    // Grabs the unscaled 32x32 cell at its top-left corner. Both images are converted to RGB32 so
    // that only pixel colours are compared, not image formats.
    const QImage gezeigt = w->grab(QRect(Kribbo2::ZellenRechteck(index).topLeft(), QSize(32, 32)))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    return gezeigt == BilderLager::Instanz().Pixmap(b).toImage().convertToFormat(QImage::Format_RGB32);
  }
  QList<QMessageBox*> Meldungen() {
    QList<QMessageBox*> boxen;
    // Only message boxes that are still visible count. Closed or hidden ones are left out.
    for (auto* b : w->findChildren<QMessageBox*>())
      if (b->isVisible()) boxen << b;
    return boxen;
  }
  // Saves the drawing through the name box, as the designer does.
  void SichereAls(const char* name) {
    // Every question this save raises must already be queued in antworten, or the hook fails the
    // test.
    Klick("cmdSichern");
    QTest::keyClicks(Teil<QLineEdit>("Text1"), name);
    QTest::keyClick(Teil<QLineEdit>("Text1"), Qt::Key_Return);
  }
  void Male(int code, int x, int y) {
    // The palette picture for a code is named "imgBild(code)". Clicking it selects the tile before
    // the cell is painted with the left button. For example, Male(code, 5, 7) clicks cell 125.
    Klick(("imgBild(" + std::to_string(code) + ")").c_str());
    ZelleKlicken(20 * (y - 1) + x, Qt::LeftButton);
  }
  // A level to play: start, a box for its target, the goal.
  void MaleKleinenLevel() {
    // Start at (2, 2), box at (4, 2), its target at (5, 2), goal at (6, 3). F5 and F6 tests rely
    // on this layout, for example the box at Feld[4][2] and the player starting at (2, 2).
    Male(Kachel::Start, 2, 2);
    Male(Kachel::Kiste, 4, 2);
    Male(Kachel::Parkplatz, 5, 2);
    Male(Kachel::Ziel, 6, 3);
  }
  // Every file below the base folder with its bytes.
  std::map<std::string, std::vector<std::uint8_t>> Inhalt() const {
    // Maps each path relative to the base folder to its bytes. Folders map to an empty vector, so
    // an added or removed folder also changes the result.
    std::map<std::string, std::vector<std::uint8_t>> inhalt;
    for (const auto& e : fs::recursive_directory_iterator(ordner_))
      inhalt[fs::relative(e.path(), ordner_).string()] = e.is_regular_file() ? Lies(e.path()) : std::vector<std::uint8_t>{};
    return inhalt;
  }
  QString Gewaehlt() {
    const auto gewaehlt = Teil<QListWidget>("File1")->selectedItems();
    // Text of the first selected entry, or an empty string when nothing is selected. The selection
    // tracks which level file the drawing belongs to.
    return gewaehlt.isEmpty() ? QString() : gewaehlt.front()->text();
  }
  void MeldungenSchliessen() {
    for (auto* b : Meldungen()) b->close();
    // Processing events after closing lets the boxes actually hide, so a later Meldungen() no
    // longer counts them.
    QApplication::processEvents();
  }

  // Answers for the question hook, used front first. An entry left over is never checked.
  std::deque<QString> antworten;
  // Every question asked, in order, including unexpected ones.
  std::vector<Kribbo2::Frage> fragen;
};

// The bar: every control inside the grey bar's frame (the palette's second
// row and "Level löschen" stuck out), none over another, the list large
// enough to read five levels, the editor's keys on screen under the palette.
TEST_F(Kribbo2Test, EveryControlOfTheBarLiesInsideItsFrame) {
  Fenster();
  // Shrinks the bar by one pixel on each side, so a control lying on the frame line itself counts
  // as outside.
  const QRect innen = Teil<QLabel>("LblLeiste")->geometry().adjusted(1, 1, -1, -1);
  std::vector<std::pair<std::string, QRect>> teile;
  for (const char* name : {"Text1", "cmdSichern", "cmdLöschen", "File1", "imgEnde", "lblTasten"})
    teile.emplace_back(name, Teil<QWidget>(name)->geometry());
  for (int r = 0; r < PalettenReihen; ++r) {
    for (int s = 0; s < PalettenSpalten; ++s) {
      // kPalettenCodes is read row by row. Entry r * PalettenSpalten + s is the picture in row r,
      // column s.
      const int code = kPalettenCodes[static_cast<std::size_t>(r * PalettenSpalten + s)];
      const std::string name = "imgBild(" + std::to_string(code) + ")";
      auto* bild = Teil<QLabel>(name.c_str());
      ASSERT_TRUE(bild);
      EXPECT_EQ(bild->size(), QSize(32, 32)) << name;
      EXPECT_EQ(bild->pixmap().toImage(), BilderLager::Instanz().Pixmap(PalettenBild(code)).toImage()) << name;
      // childAt returning the picture itself shows it is not covered by the bar label or any other
      // widget.
      EXPECT_EQ(w->childAt(bild->geometry().center()), bild) << name << ": above the gray bar";
      teile.emplace_back(name, bild->geometry());
    }
  }
  // Each control must fit inside the frame. Each pair is compared once, since j runs only below i.
  for (size_t i = 0; i < teile.size(); ++i) {
    EXPECT_TRUE(innen.contains(teile[i].second)) << teile[i].first;
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(teile[i].second.intersects(teile[j].second)) << teile[i].first << " over " << teile[j].first;
  }
  auto* liste = Teil<QListWidget>("File1");
  EXPECT_GE(liste->font().pointSizeF(), 8.0);
  // The list must be at least five text lines of its own font tall.
  EXPECT_GE(liste->height(), 5 * QFontMetrics(liste->font()).height());
  const QString tasten = Teil<QLabel>("lblTasten")->text();
  for (const char* t : {"F5", "F6", "F7"}) EXPECT_TRUE(tasten.contains(t)) << tasten.toStdString();
  EXPECT_TRUE(Teil<QLabel>("lblTasten")->isVisible());
  EXPECT_EQ(Teil<QPushButton>("cmdSichern")->text(), "Sichern");
  EXPECT_EQ(Teil<QPushButton>("cmdLöschen")->text(), QString::fromUtf8("Level löschen"));
  EXPECT_EQ(Teil<QLabel>("imgEnde")->toolTip(), QString::fromUtf8("Zurück"));
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->windowType(), Qt::Tool);
  // The window background equals the button colour.
  EXPECT_EQ(w->palette().color(QPalette::Window), w->palette().color(QPalette::Button));
}

// The palette frames the tile that paints, chosen by a click or its key
// (nothing showed which one was chosen).
TEST_F(Kribbo2Test, ThePaletteFramesTheChosenTile) {
  Fenster();
  // A tile counts as framed when its frame widget "wahl(code)" exists and is visible. Exactly one
  // code is expected at any time.
  auto gerahmt = [&] {
    std::vector<int> codes;
    for (int code = 0; code < KachelAnzahl; ++code)
      if (auto* r = w->findChild<QFrame*>(QStringLiteral("wahl(%1)").arg(code)); r && r->isVisible()) codes.push_back(code);
    return codes;
  };
  // On opening, the framed tile matches the model's current choice.
  EXPECT_EQ(gerahmt(), std::vector<int>{w->Modell().Auswahl});
  Klick("imgBild(9)");
  EXPECT_EQ(gerahmt(), std::vector<int>{Kachel::Kiste});
  // Choosing by key moves the frame just as a click does, and also updates Auswahl.
  QTest::keyClick(w.get(), '#');  // the wall's character
  EXPECT_EQ(gerahmt(), std::vector<int>{Kachel::Mauer});
  EXPECT_EQ(w->Modell().Auswahl, Kachel::Mauer);
}

TEST_F(Kribbo2Test, OpensEmptyInsideWallsAndPaintsWithAnyButton) {
  Fenster();
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdLöschen")->isVisible());
  EXPECT_FALSE(Teil<QLineEdit>("Text1")->isVisible());
  // A new drawing has wall on its border cells, such as 1 = (1, 1) and 240 = (20, 12), and empty
  // floor inside, such as 22 = (2, 2).
  EXPECT_TRUE(ZeigtBild(1, Bild::imgMauer));
  EXPECT_TRUE(ZeigtBild(240, Bild::imgMauer));
  EXPECT_TRUE(ZeigtBild(22, Bild::imgPlatte));

  // Right and middle buttons both choose palette pictures and paint cells, like the left one.
  Klick("imgBild(9)", Qt::RightButton);
  ZelleKlicken(22, Qt::RightButton);
  Klick("imgBild(19)", Qt::MiddleButton);
  ZelleKlicken(219, Qt::MiddleButton);
  // Index 20 is (20, 1) and index 221 is (1, 12). Both are border cells and keep their wall after
  // a left click.
  ZelleKlicken(20, Qt::LeftButton);  // border: nothing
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
  // Picture 1 on cell 125, which is (5, 7). Its byte is checked in the saved file below.
  ZelleKlicken(125, Qt::LeftButton);
  Klick("cmdSichern");
  auto* text = Teil<QLineEdit>("Text1");
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(text->hasFocus());
  EXPECT_FALSE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_FALSE(Teil<QPushButton>("cmdLöschen")->isVisible());

  // Only digits are taken, so "1a2 b.-x" leaves "12".
  QTest::keyClicks(text, "1a2 b.-x");
  EXPECT_EQ(text->text(), "12");
  // Backspace and a new "2" show the box edits normally apart from the filter.
  QTest::keyClick(text, Qt::Key_Backspace);
  QTest::keyClicks(text, "2");
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);  // paste is no digit either
  EXPECT_EQ(text->text(), "12");
  // painting goes on during name entry, and the box keeps the keyboard
  ZelleKlicken(126, Qt::LeftButton);
  QTest::keyClick(text, Qt::Key_Return);

  EXPECT_TRUE(Meldungen().isEmpty());
  // The level file holds 240 cells of 128 bytes, 20 * 12 * 128 = 30720. The side file holds 300
  // records of 128 bytes.
  EXPECT_EQ(Lies(ordner_ / "Kribbo/12.lev").size(), 30720u);
  EXPECT_EQ(Lies(ordner_ / "1a/Kribbo._").size(), 300u * 128u);
  // Cells are stored column by column, 12 per column, with the code at byte 2 of each record. For
  // (5, 7) that is 12 * 4 + 6 = 54, and 54 * 128 + 2 = 6914.
  EXPECT_EQ(Lies(ordner_ / "Kribbo/12.lev")[(12 * 4 + 7 - 1) * 128 + 2], Kachel::RoteKugel);  // (5, 7)
  // The list picks up the new file at once.
  EXPECT_EQ(Liste(), QStringList{"12.lev"});
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(text->text().isEmpty());
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());

  // Enter on an empty name writes nothing
  Klick("cmdSichern");
  // Key_Enter on the keypad is handled like Return. With an empty name nothing is written, and the
  // buttons return.
  QTest::keyClick(text, Qt::Key_Enter);
  EXPECT_EQ(LevelDateien(), std::vector<std::string>{"12.lev"});
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdLöschen")->isVisible());
}

TEST_F(Kribbo2Test, ListLoadsSortedEntriesAndDeletesTheChosenOne) {
  LevelCodes codes{};
  codes[3][3] = Kachel::Apfel;
  // A code outside the palette must still load and show the picture for an unknown tile.
  codes[4][4] = 99;  // a code without a palette picture
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/10.lev", codes, &df));
  Schreib("Kribbo/9.lev", {});
  Schreib("Kribbo/alt.lev", {});
  Fenster();
  // Numbers sort by value, so "9.lev" comes before "10.lev" (as text "10" would come first), and
  // names without a number come last.
  EXPECT_EQ(Liste(), (QStringList{"9.lev", "10.lev", "alt.lev"}));

  // nothing chosen: "Level löschen" does nothing
  Klick("cmdLöschen");
  EXPECT_EQ(LevelDateien().size(), 3u);

  // choosing an entry during name entry loads it and ends name entry
  Klick("cmdSichern");
  ListeKlicken("10.lev");
  EXPECT_FALSE(Teil<QLineEdit>("Text1")->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_EQ(w->Modell().Entwurf[3][3], Kachel::Apfel);
  // Index 43 is (3, 3) and index 64 is (4, 4).
  EXPECT_TRUE(ZeigtBild(20 * 2 + 3, Bild::imgApfel));
  EXPECT_TRUE(ZeigtBild(20 * 3 + 4, Bild::Unbekannt));
  EXPECT_TRUE(ZeigtBild(1, Bild::imgMauer));

  // a second click on the chosen entry loads it again over the painting
  Klick("imgBild(9)");
  ZelleKlicken(20 * 2 + 3, Qt::LeftButton);
  // Painting made the drawing unsaved, so reloading asks first. "Verwerfen" drops the box and
  // loads the file again.
  antworten = {"Verwerfen"};
  ListeKlicken("10.lev");
  EXPECT_EQ(w->Modell().Entwurf[3][3], Kachel::Apfel);
  // Loading a level leaves the chosen palette tile as it was.
  EXPECT_EQ(w->Modell().Auswahl, Kachel::Kiste);

  // Deletion asks for confirmation, and "Ja" removes the file and its list entry.
  antworten = {"Ja"};
  Klick("cmdLöschen");
  EXPECT_TRUE(Meldungen().isEmpty());
  EXPECT_EQ(LevelDateien(), (std::vector<std::string>{"9.lev", "alt.lev"}));
  EXPECT_EQ(Liste(), (QStringList{"9.lev", "alt.lev"}));
  // Deleting the file does not clear the drawing in the grid.
  EXPECT_TRUE(ZeigtBild(20 * 2 + 3, Bild::imgApfel));  // the grid still shows it
  Klick("cmdLöschen");  // nothing chosen any more
  EXPECT_EQ(LevelDateien().size(), 2u);
}

TEST_F(Kribbo2Test, MissingFoldersGiveAMessageAndNoCrash) {
  // Both folders are removed, so opening can neither list levels nor save.
  fs::remove_all(ordner_ / "Kribbo");
  fs::remove_all(ordner_ / "1a");
  Fenster();
  auto boxen = Meldungen();
  // Opening reports the missing level folder once, by its full path.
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
  // A failed save creates nothing below the base folder, not even a partial folder.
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

TEST_F(Kribbo2Test, DeleteAsksNamingTheLevelJustSavedAndNeinKeepsIt) {
  Fenster();
  SichereAls("3");
  Male(Kachel::Kiste, 2, 2);
  SichereAls("4");
  // After saving, the new entry is chosen in the list.
  EXPECT_EQ(Gewaehlt(), "4.lev");
  // Both numbers were new, so neither save asked anything.
  ASSERT_TRUE(fragen.empty());

  antworten = {"Nein"};
  Klick("cmdLöschen");
  ASSERT_EQ(fragen.size(), 1u);
  // The question names the level by its number, taken from the chosen entry "4.lev".
  EXPECT_TRUE(fragen[0].text.startsWith("Level 4 ")) << fragen[0].text.toStdString();
  EXPECT_EQ(fragen[0].knoepfe, (QStringList{"Ja", "Nein"}));
  EXPECT_EQ(LevelDateien(), (std::vector<std::string>{"3.lev", "4.lev"}));

  antworten = {"Ja"};
  Klick("cmdLöschen");
  EXPECT_EQ(LevelDateien(), std::vector<std::string>{"3.lev"});
  // Deleting the chosen level's file keeps the painted box in the drawing.
  EXPECT_EQ(w->Modell().Entwurf[2][2], Kachel::Kiste);
}

TEST_F(Kribbo2Test, LoadingOverAnUnsavedDrawingAsks) {
  LevelCodes apfel{};
  apfel[3][3] = Kachel::Apfel;
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/1.lev", apfel, &df));
  struct Fall {
    const char* antwort;
    bool benannt;   // the drawing was loaded from 2.lev before
    bool geladen;   // 1.lev is in the editor afterwards
    bool gesichert; // 2.lev holds the painted box afterwards
  };
  // Three answers for a drawing loaded from 2.lev, then "Abbrechen" and "Sichern" for a drawing
  // that never had a number.
  for (const Fall f : {Fall{"Abbrechen", true, false, false}, Fall{"Verwerfen", true, true, false},
                       Fall{"Sichern", true, true, true}, Fall{"Abbrechen", false, false, false},
                       Fall{"Sichern", false, false, false}}) {
    SCOPED_TRACE(std::string(f.antwort) + (f.benannt ? " (level 2)" : " (new drawing)"));
    // Resets 2.lev to an empty file for each case, so a save in one case cannot carry over to the
    // next.
    Schreib("Kribbo/2.lev", {});
    fragen.clear();
    Fenster();
    // Loading an unchanged drawing needs no question, and afterwards the drawing counts as level
    // 2.
    if (f.benannt) ListeKlicken("2.lev");  // unchanged drawing: no question
    ASSERT_TRUE(fragen.empty());
    Male(Kachel::Kiste, 5, 5);

    antworten = {f.antwort};
    // The box painted at (5, 5) made the drawing unsaved, so choosing another level asks first.
    ListeKlicken("1.lev");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].knoepfe, (QStringList{"Sichern", "Verwerfen", "Abbrechen"}));
    EXPECT_TRUE(fragen[0].text.contains("Level 1")) << fragen[0].text.toStdString();
    if (f.benannt) {
      EXPECT_TRUE(fragen[0].text.contains("Level 2")) << fragen[0].text.toStdString();
    }
    EXPECT_EQ(w->Modell().Entwurf[3][3], f.geladen ? Kachel::Apfel : Kachel::Leer);
    EXPECT_EQ(w->Modell().Entwurf[5][5], f.geladen ? Kachel::Leer : Kachel::Kiste);
    EXPECT_EQ(Gewaehlt(), f.geladen ? "1.lev" : f.benannt ? "2.lev" : "");
    // Only a save writes the full 30720 bytes. Otherwise 2.lev stays the empty file written above.
    EXPECT_EQ(Lies(ordner_ / "Kribbo/2.lev").size(), f.gesichert ? 30720u : 0u);
    // "Sichern" for a drawing without a number opens the name box instead
    EXPECT_EQ(Teil<QLineEdit>("Text1")->isVisible(), !f.benannt && std::string(f.antwort) == "Sichern");
    EXPECT_TRUE(Meldungen().isEmpty());
  }
}

TEST_F(Kribbo2Test, SavingOverADifferentLevelAsks) {
  LevelCodes apfel{};
  apfel[3][3] = Kachel::Apfel;
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(ordner_ / "Kribbo/5.lev", apfel, &df));
  // The old bytes are kept to show that "Nein" leaves the file untouched.
  const auto alt = Lies(ordner_ / "Kribbo/5.lev");
  Fenster();
  Male(Kachel::Kiste, 2, 2);

  antworten = {"Nein"};
  // The new drawing has no number yet, and 5.lev already exists, so saving as 5 asks before
  // overwriting.
  SichereAls("5");
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_TRUE(fragen[0].text.contains("5")) << fragen[0].text.toStdString();
  EXPECT_EQ(fragen[0].knoepfe, (QStringList{"Ja", "Nein"}));
  EXPECT_EQ(Lies(ordner_ / "Kribbo/5.lev"), alt);
  // A refused save writes neither file.
  EXPECT_FALSE(fs::exists(ordner_ / "1a/Kribbo._"));
  auto* text = Teil<QLineEdit>("Text1");
  EXPECT_TRUE(text->isVisible());  // another number can be typed over the old one
  // The box stays open with the number selected, so typing replaces it.
  EXPECT_EQ(text->selectedText(), "5");

  antworten = {"Ja"};
  // Return again asks a second time. "Ja" writes the file and closes the box.
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(fragen.size(), 2u);
  EXPECT_FALSE(text->isVisible());
  // Cell (2, 2) lies at record 12 * 1 + 1 = 13, byte 13 * 128 + 2 = 1666.
  EXPECT_EQ(Lies(ordner_ / "Kribbo/5.lev")[(12 * 1 + 2 - 1) * 128 + 2], Kachel::Kiste);  // (2, 2)

  // its own level again: no question
  Male(Kachel::Apfel, 3, 3);
  // The drawing now belongs to level 5, so saving over it asks nothing, and fragen stays at 2.
  SichereAls("5");
  EXPECT_EQ(fragen.size(), 2u);
  EXPECT_EQ(Lies(ordner_ / "Kribbo/5.lev")[(12 * 2 + 3 - 1) * 128 + 2], Kachel::Apfel);
}

TEST_F(Kribbo2Test, ClosingWithAnUnsavedDrawingAsks) {
  Fenster();
  // A window with nothing drawn closes without any question.
  EXPECT_TRUE(w->close());  // nothing drawn: no question
  Fenster();
  Male(Kachel::Kiste, 2, 2);
  // Three close attempts use these answers in turn.
  antworten = {"Abbrechen", "Sichern", "Verwerfen"};
  // "Abbrechen" refuses the close and the window stays open.
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->close());  // no number yet: the name box opens
  EXPECT_TRUE(Teil<QLineEdit>("Text1")->isVisible());
  // "Verwerfen" lets the close go through without writing a file.
  EXPECT_TRUE(w->close());
  EXPECT_EQ(fragen.size(), 3u);
  EXPECT_TRUE(LevelDateien().empty());
}

// "Sichern" in the question on closing, for a drawing without a number: the
// name box opens, and once Enter has saved, the editor closes.
TEST_F(Kribbo2Test, SichernWhenClosingClosesOnceTheNameBoxHasSaved) {
  Fenster();
  Male(Kachel::Kiste, 2, 2);
  antworten = {"Sichern"};
  // The close is refused while the name box is open for the number.
  EXPECT_FALSE(w->close());
  auto* text = Teil<QLineEdit>("Text1");
  ASSERT_TRUE(text->isVisible());
  QTest::keyClicks(text, "7");
  QTest::keyClick(text, Qt::Key_Return);
  // Waits up to 5000 ms for the window to hide, rather than checking straight after Enter.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 5000));
  EXPECT_EQ(LevelDateien(), std::vector<std::string>{"7.lev"});
  // Only the close question was asked. The save itself raised none.
  EXPECT_EQ(fragen.size(), 1u);
}

TEST_F(Kribbo2Test, EscapeHidesTheNameBoxThatHintsWhatToType) {
  Fenster();
  Klick("cmdSichern");
  auto* text = Teil<QLineEdit>("Text1");
  EXPECT_FALSE(text->placeholderText().isEmpty());
  // The hint text is drawn in grey 128, 128, 128.
  EXPECT_EQ(text->palette().color(QPalette::PlaceholderText), QColor(128, 128, 128));
  QTest::keyClicks(text, "12");
  // Escape hides the box, keeps the typed "12" from being saved and brings the buttons back.
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_FALSE(text->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdSichern")->isVisible());
  EXPECT_TRUE(Teil<QPushButton>("cmdLöschen")->isVisible());
  EXPECT_TRUE(LevelDateien().empty());
  Klick("cmdSichern");
  // Reopening starts with an empty box, so the discarded digits are gone.
  EXPECT_TRUE(text->text().isEmpty());
}

TEST_F(Kribbo2Test, DraggingPaintsTheWayAndCtrlZTakesItBack) {
  Fenster();
  Klick("imgBild(12)");
  // Centre of cell (x, y), using the same index rule as Male.
  auto mitte = [](int x, int y) { return Kribbo2::ZellenRechteck(20 * (y - 1) + x).center(); };
  QTest::mousePress(w.get(), Qt::LeftButton, {}, mitte(2, 4));
  QTest::mouseMove(w.get(), mitte(10, 4));  // a quick hand: one report for eight cells
  QTest::mouseMove(w.get(), mitte(10, 8));
  QTest::mouseRelease(w.get(), Qt::LeftButton, {}, mitte(10, 8));
  // Moving with no button held paints nothing, so (15, 9) must stay floor.
  QTest::mouseMove(w.get(), mitte(15, 9));  // no button held: nothing
  // The stroke covers row 4 from x 2 to 10 and column 10 from y 4 to 8. That is 9 + 5 - 1 = 13
  // cells, because (10, 4) is shared.
  auto gemalt = [](int x, int y) { return (y == 4 && x >= 2 && x <= 10) || (x == 10 && y >= 4 && y <= 8); };
  // Checks every inner cell, from 2 to 19 across and 2 to 11 down, in the model and on screen.
  // ASSERT only leaves the lambda, and the test still fails.
  auto pruefe = [&](bool strichDa) {
    for (int x = 2; x <= 19; ++x)
      for (int y = 2; y <= 11; ++y) {
        const bool mauer = strichDa && gemalt(x, y);
        ASSERT_EQ(w->Modell().Entwurf[x][y], mauer ? Kachel::Mauer : Kachel::Leer) << x << "," << y;
        ASSERT_TRUE(ZeigtBild(20 * (y - 1) + x, mauer ? Bild::imgMauer : Bild::imgPlatte)) << x << "," << y;
      }
  };
  pruefe(true);
  // One Ctrl+Z undoes the whole drag as a single step, and Ctrl+Y brings it back.
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
  pruefe(false);
  QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
  pruefe(true);
}

TEST_F(Kribbo2Test, PalettePicturesAndTheBarExplainThemselves) {
  Fenster();
  QSet<QString> tipps;
  for (int code : kPalettenCodes) {
    const QString tipp = Teil<QLabel>(("imgBild(" + std::to_string(code) + ")").c_str())->toolTip();
    EXPECT_FALSE(tipp.isEmpty()) << code;
    tipps.insert(tipp);
  }
  // Each palette tile has a distinct tooltip, so the set is as large as the number of places.
  EXPECT_EQ(tipps.size(), PalettenPlaetze);  // no two tiles share a text
  EXPECT_TRUE(Teil<QLabel>("imgBild(9)")->toolTip().startsWith("Kiste:"));
  EXPECT_TRUE(Teil<QLabel>("imgBild(10)")->toolTip().startsWith("Startfeld:"));
  const QString leiste = Teil<QLabel>("LblLeiste")->toolTip();
  for (const char* taste : {"F5", "F6", "Strg+Z", "Strg+Y"}) EXPECT_TRUE(leiste.contains(taste)) << taste;
}

TEST_F(Kribbo2Test, F5PlaysTheDrawingAndEndeComesBackToTheEditor) {
  fs::create_directories(ordner_ / "Level");
  // A small level already in the base folder. It must survive the test play byte for byte.
  Schreib("Level/1.lev", {2, 0, 12, 0});
  Fenster();
  MaleKleinenLevel();
  const LevelCodes zeichnung = w->Modell().Entwurf;
  const auto vorher = Inhalt();

  QTest::keyClick(w.get(), Qt::Key_F5);
  // The QPointer becomes null once the game window is destroyed, which the wait below relies on.
  QPointer<Kribbo1> spiel = w->Probespiel();
  ASSERT_TRUE(spiel);
  EXPECT_TRUE(spiel->isVisible());
  const fs::path probe = w->ProbeOrdner();
  // The comparison file lies beside the base folder, not inside it, so Inhalt() is not affected by
  // it.
  const fs::path vergleich = ordner_.string() + "-vergleich.lev";
  DateiFehler df;
  ASSERT_TRUE(LevelSchreiben(vergleich, zeichnung, &df));
  // The test play holds the drawing, written exactly as LevelSchreiben writes it, as Level/1.lev
  // in its own folder.
  EXPECT_EQ(Lies(probe / "Level/1.lev"), Lies(vergleich));
  fs::remove(vergleich);
  EXPECT_EQ(spiel->spiel().stand().Feld[4][2], Kachel::Kiste);
  EXPECT_EQ(spiel->spiel().stand().SpielerX, 2);
  EXPECT_EQ(spiel->spiel().stand().SpielerY, 2);
  EXPECT_EQ(spiel->LblPuzzle->text(), "Level 1");

  // the arrow keys play; F5 in the game starts nothing
  QTest::keyClick(spiel.data(), Qt::Key_Right);
  EXPECT_EQ(spiel->spiel().stand().SpielerX, 3);
  QTest::keyClick(spiel.data(), Qt::Key_F5);
  EXPECT_EQ(w->Probespiel(), spiel.data());
  int spielFenster = 0;
  // Counts visible game windows among all top-level windows. Exactly one must exist after F5
  // inside the game.
  for (QWidget* t : QApplication::topLevelWidgets()) spielFenster += qobject_cast<Kribbo1*>(t) && t->isVisible();
  EXPECT_EQ(spielFenster, 1);

  // "Ende" closes the game inside the running program, which goes on
  QTimer::singleShot(0, [&] { QTest::mouseClick(spiel->lblEnd, Qt::LeftButton); });
  auto* warten = new QTimer(w.get());
  // Every 20 ms the timer checks whether the game is gone, and then ends the loop with 7. The 10 s
  // guard ends it with 1 instead.
  QObject::connect(warten, &QTimer::timeout, [&] {
    if (!spiel) qApp->exit(7);
  });
  warten->start(20);
  QTimer::singleShot(10000, [] { qApp->exit(1); });
  EXPECT_EQ(qApp->exec(), 7);
  delete warten;
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Probespiel(), nullptr);
  // Closing the game removes the test-play folder, leaves the base folder as it was and keeps the
  // drawing.
  EXPECT_FALSE(fs::exists(probe));
  EXPECT_EQ(Inhalt(), vorher);
  EXPECT_EQ(w->Modell().Entwurf, zeichnung);
}

// SIGTERM while a test game is open: the program's event loop ends (with
// 128 + 15, as the program's main returns it) and the editor takes the
// test-play's set with it.
TEST_F(Kribbo2Test, SigtermDuringTestPlayEndsTheLoopAndRemovesTheSet) {
  Fenster();
  MaleKleinenLevel();
  QTest::keyClick(w.get(), Qt::Key_F5);
  ASSERT_TRUE(w->Probespiel());
  const fs::path probe = w->ProbeOrdner();
  ASSERT_TRUE(fs::exists(probe / "Level/1.lev"));
  // Installs the program's signal handling, so the raised SIGTERM ends the event loop with 128 +
  // 15 = 143.
  SignaleAbfangen();
  QTimer::singleShot(0, [] { ::raise(SIGTERM); });
  QTimer::singleShot(10000, [] { qApp->exit(1); });
  EXPECT_EQ(qApp->exec(), 128 + SIGTERM);
  // Puts SIGTERM, SIGINT and SIGHUP back to their default handling after the loop has ended.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &standard, nullptr);
  // Destroying the editor is what removes the test-play folder.
  w.reset();
  EXPECT_FALSE(fs::exists(probe));
}

TEST_F(Kribbo2Test, F6ChecksTheDrawingAndShowsTheResultInGerman) {
  struct Fall {
    const char* wie;
    std::function<void()> zeichnen;
    std::vector<QString> erwartet;
  };
  const Fall faelle[] = {
      {"playable", [&] { MaleKleinenLevel(); }, {"Die Zeichnung ist spielbar.", "Kürzeste Lösung: 5 Züge"}},
      {"saved as 4", [&] { MaleKleinenLevel(); SichereAls("4"); }, {"Level 4 ist spielbar."}},
      {"empty", [] {}, {"Die Zeichnung ist so nicht spielbar:", "Kein Startfeld", "Kein Ziel"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    Fenster();
    f.zeichnen();
    // F6 starts the check, and the check runs while the editor is used.
    QTest::keyClick(w.get(), Qt::Key_F6);
    // the editor goes on meanwhile
    Male(Kachel::Apfel, 19, 11);
    EXPECT_EQ(w->Modell().Entwurf[19][11], Kachel::Apfel);
    // Polls every 10 ms for at most 3000 rounds, about 30 s, until the check has finished.
    for (int i = 0; i < 3000 && w->PruefungLaeuft(); ++i) QTest::qWait(10);
    ASSERT_FALSE(w->PruefungLaeuft());
    const QString text = w->PruefText();
    for (const QString& teil : f.erwartet) EXPECT_TRUE(text.contains(teil)) << text.toStdString();
  }
}

// F7: a level of the chosen difficulty fills the drawing, as one painting
// step; an unsaved drawing is asked about first, as before loading.
TEST_F(Kribbo2Test, F7FillsTheDrawingWithASuggestionAfterAskingAboutAnUnsavedOne) {
  auto starts = [](const LevelCodes& c) {
    // Counts start cells over the whole grid. A filled drawing must have exactly one.
    int n = 0;
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y) n += c[x][y] == Kachel::Start;
    return n;
  };
  struct Fall {
    const char* wie;
    bool malen;           // a box painted, not saved, before F7
    const char* antwort;  // nullptr: no question
    bool gefuellt;
    bool gesichert;  // 2.lev holds the box afterwards
  };
  // One case without unsaved changes, then the three answers to the question about an unsaved box.
  const Fall faelle[] = {
      {"saved drawing: no question", false, nullptr, true, false},
      {"Abbrechen leaves the drawing", true, "Abbrechen", false, false},
      {"Verwerfen fills it", true, "Verwerfen", true, false},
      {"Sichern saves, then fills", true, "Sichern", true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    Schreib("Kribbo/2.lev", {});
    fragen.clear();
    Fenster();
    int gewaehlt = 0;
    // Replaces the difficulty menu. It counts its calls and always picks Leicht.
    w->StufeWaehlenMit([&] {
      ++gewaehlt;
      return std::optional<Stufe>(Stufe::Leicht);
    });
    // Loading 2.lev makes the drawing count as level 2, as the question text expects.
    ListeKlicken("2.lev");
    if (f.malen) Male(Kachel::Kiste, 5, 5);
    const LevelCodes vorher = w->Modell().Entwurf;
    if (f.antwort) antworten = {f.antwort};
    QTest::keyClick(w.get(), Qt::Key_F7);
    // The difficulty is asked exactly once per F7, even when the answer to the question then
    // cancels.
    EXPECT_EQ(gewaehlt, 1);
    ASSERT_EQ(fragen.size(), f.antwort ? 1u : 0u);
    if (f.antwort) {
      EXPECT_EQ(fragen[0].knoepfe, (QStringList{"Sichern", "Verwerfen", "Abbrechen"}));
      EXPECT_TRUE(fragen[0].text.contains("Level 2")) << fragen[0].text.toStdString();
    }
    // Made in the background: the editor goes on meanwhile.
    EXPECT_EQ(w->VorschlagLaeuft(), f.gefuellt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->VorschlagLaeuft(); }, 30000));
    // Lets queued events run, so a finished suggestion has reached the drawing before it is
    // checked.
    QApplication::processEvents();
    if (f.gefuellt) {
      EXPECT_NE(w->Modell().Entwurf, vorher);
      EXPECT_EQ(starts(w->Modell().Entwurf), 1);
      EXPECT_TRUE(w->Modell().Ungesichert());
      EXPECT_TRUE(w->VorschlagZeile().startsWith("Vorschlag (leicht, Note ")) << w->VorschlagZeile().toStdString();
      // The fill is a single painting step, so one Ctrl+Z restores the drawing exactly.
      QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);  // one step back: the drawing as it was
      EXPECT_EQ(w->Modell().Entwurf, vorher);
    } else {
      EXPECT_EQ(w->Modell().Entwurf, vorher);
      EXPECT_EQ(w->VorschlagZeile(), "");
    }
    // Whatever happened, 2.lev must still read as a valid level. It holds the box only after
    // "Sichern".
    const auto zwei = LevelLesen(ordner_ / "Kribbo/2.lev", nullptr);
    ASSERT_TRUE(zwei);
    EXPECT_EQ((*zwei)[5][5], f.gesichert ? Kachel::Kiste : Kachel::Leer);
    EXPECT_TRUE(Meldungen().isEmpty());
  }
}

TEST_F(Kribbo2Test, F7WithoutAChoiceOrDrawnOnMeanwhileChangesNothingUnasked) {
  Fenster();
  Male(Kachel::Kiste, 5, 5);
  // An empty choice stands for Escape in the menu. No question is asked and nothing starts.
  std::optional<Stufe> stufe;  // Escape in the menu
  w->StufeWaehlenMit([&] { return stufe; });
  QTest::keyClick(w.get(), Qt::Key_F7);
  EXPECT_TRUE(fragen.empty());
  EXPECT_FALSE(w->VorschlagLaeuft());

  // Drawn on after the question, before the level is there: asked again.
  stufe = Stufe::Leicht;
  // "Verwerfen" answers the question before the suggestion starts. "Abbrechen" answers the second
  // one, asked because the drawing changed while the suggestion was being made.
  antworten = {"Verwerfen", "Abbrechen"};
  QTest::keyClick(w.get(), Qt::Key_F7);
  ASSERT_TRUE(w->VorschlagLaeuft());
  Male(Kachel::Apfel, 7, 7);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->VorschlagLaeuft(); }, 30000));
  ASSERT_EQ(fragen.size(), 2u);
  EXPECT_TRUE(fragen[1].text.contains("Der Vorschlag ist fertig.")) << fragen[1].text.toStdString();
  // Cancelling the second question keeps both the old box and the apple painted meanwhile.
  EXPECT_EQ(w->Modell().Entwurf[5][5], Kachel::Kiste);
  EXPECT_EQ(w->Modell().Entwurf[7][7], Kachel::Apfel);
}

TEST_F(Kribbo2Test, BackArrowEndsTheProgram) {
  Fenster();
  // The click comes from within the running program; exec() returns only
  // when closing the last window ends it (or the guard gives up with 1).
  QTimer::singleShot(0, [this] { Klick("imgEnde"); });
  // The guard ends the loop with 1 if the window never closes within 5 s.
  QTimer::singleShot(5000, [] { qApp->exit(1); });
  // Exit code 0 shows the program ended normally through the back arrow.
  EXPECT_EQ(qApp->exec(), 0);
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace kribbo
