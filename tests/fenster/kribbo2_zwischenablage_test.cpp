// The editor window and the keyboard: a tile chosen by its character, the
// drawing copied as level text (Ctrl+C) and a level pasted from the
// clipboard (Ctrl+V), the game's own text or a box-pushing board; a text that
// is no level leaves the drawing as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include "board/leveltext.h"
#include "brett_text.h"
#include "editor_fenster.h"
#include "fenster/kribbo2.h"
#include "formate/sokoban.h"

namespace kribbo {
namespace {

class Zwischenablage : public EditorFenster {
 protected:
  Kribbo2& Fenster() {
    w = std::make_unique<Kribbo2>(ordner_);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));  // shortcuts act in the active window
    return *w;
  }
  void Taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, key, mod, text);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), &druck);
  }
  void Kuerzel(Qt::Key key) { QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | key)); }
  QList<QMessageBox*> Meldungen() {
    QList<QMessageBox*> boxen;
    for (auto* b : w->findChildren<QMessageBox*>())
      if (b->isVisible()) boxen << b;
    return boxen;
  }
  void Schliessen() {
    for (auto* b : Meldungen()) b->close();
  }
};

TEST_F(Zwischenablage, ATileIsChosenByItsCharacter) {
  Fenster();
  struct Fall {
    QString text;
    Code code;
  };
  const Fall faelle[] = {{"#", Kachel::Mauer}, {"X", Kachel::KisteAufParkplatz}, {"+", Kachel::StartAufParkplatz},
                         {"$", Kachel::Kiste},  {"@", Kachel::Start},             {"1", Kachel::OelRot}};
  for (const Fall& f : faelle) {
    Taste(0, Qt::NoModifier, f.text);
    EXPECT_EQ(w->Modell().Auswahl, f.code) << f.text.toStdString();
  }
  // Characters of no palette tile, and those of play-only tiles, choose nothing.
  for (const char* t : {"D", "?", "q"}) {
    Taste(0, Qt::NoModifier, t);
    EXPECT_EQ(w->Modell().Auswahl, Kachel::OelRot) << t;
  }
  // In the file list the letters choose tiles too; digits stay with the list.
  auto* liste = w->findChild<QListWidget*>("File1");
  liste->setFocus();
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::ShiftModifier, "X");
  QApplication::sendEvent(liste, &x);
  EXPECT_EQ(w->Modell().Auswahl, Kachel::KisteAufParkplatz);
  QKeyEvent zwei(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(liste, &zwei);
  EXPECT_EQ(w->Modell().Auswahl, Kachel::KisteAufParkplatz);
}

TEST_F(Zwischenablage, CopyGivesTheDrawingAsLevelText) {
  Fenster();
  LevelCodes codes = Ring({"+$.X.Z"});
  QApplication::clipboard()->setText(QString::fromStdString(LevelZuText(codes)));
  w->Einfuegen();
  QApplication::clipboard()->clear();
  Kuerzel(Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), LevelZuText(codes));
}

TEST_F(Zwischenablage, PasteTakesAGoodTextAndLeavesTheDrawingOnABrokenOne) {
  Fenster();
  struct Fall {
    const char* was;
    std::string text;
    bool gut;
    const char* meldung;  // part of the box's text, "" for no box
  };
  const Fall faelle[] = {
      {"the game's level text", Raum({"+$.X.Z"}), true, ""},
      {"a box-pushing board, placed as the import places it", "######\n#+$ *#\n#    #\n######\n", true, ""},
      {"a board that must be turned", "###\n#@#\n#$#\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n# #\n#.#\n###\n", true,
       "gedreht"},
      {"two boards: the first", "#####\n#@$.#\n#####\n\n#####\n#@$.#\n#####\n", true, "nur das erste Brett"},
      {"a board too large", "#####################\n#@$.                #\n#####################\n", false,
       "zu groß: 21 × 3"},
      {"no level at all", "Hallo Welt\n", false, "Das ist kein Level"},
      {"the game's text with a play-only tile", Raum({"@DZ"}), false, "Zeile 2: Spalte 3: 'D' (Code 22) entsteht nur im Spiel"},
      {"nothing", "", false, "keinen Text"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const LevelCodes vorher = w->Modell().Entwurf;
    const bool schritte = w->Modell().KannRueckgaengig();
    QApplication::clipboard()->setText(QString::fromStdString(f.text));
    Kuerzel(Qt::Key_V);
    if (f.gut) {
      std::vector<std::string> hinweise;
      const auto erwartet = LevelAusZwischenablage(f.text, &hinweise, nullptr);
      ASSERT_TRUE(erwartet);
      LevelCodes mitRand = *erwartet;
      for (int x = 1; x <= 20; ++x) mitRand[x][1] = mitRand[x][12] = Kachel::Mauer;
      for (int y = 1; y <= 12; ++y) mitRand[1][y] = mitRand[20][y] = Kachel::Mauer;
      EXPECT_EQ(w->Modell().Entwurf, mitRand);
    } else {
      EXPECT_EQ(w->Modell().Entwurf, vorher);
      EXPECT_EQ(w->Modell().KannRueckgaengig(), schritte);  // no step was added
    }
    const auto boxen = Meldungen();
    if (*f.meldung) {
      ASSERT_EQ(boxen.size(), 1);
      EXPECT_TRUE(boxen.front()->text().contains(QString::fromUtf8(f.meldung))) << boxen.front()->text().toStdString();
      if (!f.gut) {
        EXPECT_TRUE(boxen.front()->text().contains(QString::fromUtf8("bleibt, wie sie war")));
      }
    } else {
      EXPECT_TRUE(boxen.isEmpty());
    }
    Schliessen();
  }
  // A paste is one painting step: Ctrl+Z brings the drawing before it back.
  const LevelCodes davor = w->Modell().Entwurf;
  QApplication::clipboard()->setText(QString::fromStdString(Raum({"@$xZ"})));
  Kuerzel(Qt::Key_V);
  EXPECT_NE(w->Modell().Entwurf, davor);
  Kuerzel(Qt::Key_Z);
  EXPECT_EQ(w->Modell().Entwurf, davor);
}

}  // namespace
}  // namespace kribbo
