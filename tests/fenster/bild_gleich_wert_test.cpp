// The picture equals the value, whatever the player does: seeded random
// inputs (arrow keys, clicks on cells and on the bar's controls, codes on the
// keypad, Neu, undo and redo, the level list, a playback, hints, the dead
// cells) drive the real game window over the shipped levels, and after each
// input has settled the screen (the window's backing store, as
// QScreen::grabWindow reads it) must equal the window painted afresh
// (QWidget::grab, which draws everything from the game's value), pixel for
// pixel, board and bar. A repaint that was never scheduled leaves an old
// picture in the first and not in the second.
//
// The window's timers (the turning flag, a line that vanishes, a walk, the
// playback's steps) are held while the two pictures are taken, after every
// paint they already asked for is done, so both pictures show one moment.
//
// KRIBBO_SAAT=n runs one seed (to reproduce a failure); KRIBBO_EINGABEN=n
// sets the number of inputs per seed; KRIBBO_ZEIGEN=1 prints each input.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "fenster/kribbo1.h"
#include "fenster/levelliste.h"
#include "formate/levelsatz.h"
#include "qt_anwendung.h"
#include "testordner.h"
#include "versandte_level.h"

namespace kribbo {
namespace {

class BildGleichWert : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    OrdnerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testhilfe::VersandteLevelBauen(ordner_ / "Level", &satz_));
  }

  void TearDown() override {
    f_.reset();
    OrdnerTest::TearDown();
  }

  void Oeffnen() {
    f_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    f_->Aktivieren();
    f_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f_.get()));
  }

  // Waits until the timeline has played, a walk has ended and a background
  // search has answered (a playback's search at most a few seconds: then
  // the next input comes while it still runs, as a player's might).
  void Ruhe() {
    const auto still = [&] { return !f_->Beschaeftigt() && !f_->Geht(); };
    if (!QTest::qWaitFor(still, 20000)) ADD_FAILURE() << "a timeline or a walk does not end";
    (void)QTest::qWaitFor([&] { return !f_->SuchtHinweis() && !f_->MachtTagesraetsel(); }, 10000);
    (void)QTest::qWaitFor([&] { return !f_->SuchtVorfuehrung(); }, 3000);
    if (!QTest::qWaitFor(still, 20000)) ADD_FAILURE() << "a timeline or a walk does not end";
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  void Klick(QWidget* w, QPoint wo = {}) {
    if (!w->isVisible()) return;
    QTest::mouseClick(w, Qt::LeftButton, {}, wo.isNull() ? w->rect().center() : wo);
  }

  void Taste(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(f_.get(), k, m); }

  // One input, chosen by the random numbers; gives its name for the log.
  std::string Eingabe(std::mt19937& z) {
    auto zahl = [&](int n) { return static_cast<int>(z() % static_cast<unsigned>(n)); };
    static const Qt::Key kPfeile[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    static const char* kPfeilNamen[] = {"Links", "Hoch", "Rechts", "Runter"};
    const int art = zahl(100);
    if (art < 34) {  // the arrows weigh most: they play
      const int p = zahl(4);
      Taste(kPfeile[p]);
      return kPfeilNamen[p];
    }
    if (art < 42) {  // a click on a cell: a walk, a mark, a push
      const int x = zahl(20), y = zahl(12);
      Klick(f_.get(), QPoint(ZellPixel * x + ZellPixel / 2, ZellPixel * y + ZellPixel / 2));
      return "Klick Zelle " + std::to_string(x + 1) + "," + std::to_string(y + 1);
    }
    if (art < 47) {
      Taste(Qt::Key_Z, Qt::ControlModifier);
      return "Strg+Z";
    }
    if (art < 50) {
      Taste(Qt::Key_Y, Qt::ControlModifier);
      return "Strg+Y";
    }
    if (art < 53) {
      Klick(f_->lblNeu);
      return "Klick Neu";
    }
    if (art < 55) {
      Taste(Qt::Key_N, Qt::ControlModifier);
      return "Strg+N";
    }
    if (art < 61) {  // a code, right (any shipped level) or wrong, on the keypad
      const bool richtig = zahl(4) != 0;
      const int nr = zahl(static_cast<int>(satz_.size()));
      const std::string code = richtig ? satz_[static_cast<size_t>(nr)].code : "999999";
      Klick(f_->Label4);
      for (char ziffer : code) Klick(f_->cmdPass[static_cast<size_t>(ziffer - '0')]);
      Klick(f_->cmdPassOK);
      return richtig ? "Code von Level " + std::to_string(nr + 1) : "falscher Code";
    }
    if (art < 63) {  // the keypad opened, one digit clicked, left open
      Klick(f_->Label4);
      const int ziffer = zahl(10);
      Klick(f_->cmdPass[static_cast<size_t>(ziffer)]);
      return "Tastenfeld, Ziffer " + std::to_string(ziffer);
    }
    if (art < 65) {
      Taste(Qt::Key_Escape);
      return "Esc";
    }
    if (art < 68) {  // OK on the success panel (when it shows)
      Klick(f_->cmdOk);
      return "Klick OK";
    }
    if (art < 72) {
      Taste(Qt::Key_H);
      return "H";
    }
    if (art < 74) {
      Taste(Qt::Key_T);
      return "T";
    }
    if (art < 78) {  // the level list: opened, moved in, a level chosen
      Taste(Qt::Key_L);
      const int schritte = zahl(5);
      std::string name = "L";
      for (int i = 0; i < schritte; ++i) {
        const int p = zahl(4);
        Taste(kPfeile[p]);
        name += std::string(" ") + kPfeilNamen[p];
      }
      Taste(Qt::Key_Return);
      return name + " Eingabe";
    }
    if (art < 81) {
      Taste(Qt::Key_V);
      return "V";
    }
    if (art < 90) {  // the playback's keys (inert or other meanings elsewhere)
      static const Qt::Key kVorf[] = {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Home,
                                      Qt::Key_End,   Qt::Key_Plus,  Qt::Key_Minus, Qt::Key_Return};
      static const char* kVorfNamen[] = {"Leertaste", "Rechts", "Links", "Pos1", "Ende", "Plus", "Minus", "Eingabe"};
      const int k = zahl(8);
      Taste(kVorf[k]);
      return kVorfNamen[k];
    }
    if (art < 95) {  // a level's recorded solution in part: gets far, often to the panel
      const int nr = f_->spiel().stand().LevelNr;
      if (nr < 1 || nr > static_cast<int>(satz_.size())) return "Loesung (kein Level)";
      const std::string& l = satz_[static_cast<size_t>(nr - 1)].loesung;
      const size_t n = static_cast<size_t>(zahl(static_cast<int>(l.size()) + 1));
      for (size_t i = 0; i < n; ++i) {
        const char t = l[i];
        Taste(t == 'U' ? Qt::Key_Up : t == 'D' ? Qt::Key_Down : t == 'L' ? Qt::Key_Left : Qt::Key_Right);
      }
      return "Loesung von Level " + std::to_string(nr) + ", " + std::to_string(n) + " Schritte";
    }
    Taste(Qt::Key_Return);
    return "Eingabe";
  }

  // Holds the window's timers, lets every paint already asked for happen,
  // and compares the screen with the window drawn afresh.
  bool BildschirmWieWert(std::string* unterschied) {
    std::vector<std::pair<QTimer*, int>> gehalten;
    for (QTimer* t : f_->findChildren<QTimer*>())
      if (t->isActive()) {
        gehalten.emplace_back(t, t->isSingleShot() ? std::max(0, t->remainingTime()) : -1);
        t->stop();
      }
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    const QImage schirm =
        f_->screen()->grabWindow(f_->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frisch = f_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (auto [t, rest] : gehalten) rest < 0 ? t->start() : t->start(rest);
    if (schirm == frisch) return true;
    if (schirm.size() != frisch.size()) {
      *unterschied = "sizes differ";
      return false;
    }
    int n = 0;
    QRect wo;
    for (int y = 0; y < schirm.height(); ++y)
      for (int x = 0; x < schirm.width(); ++x)
        if (schirm.pixel(x, y) != frisch.pixel(x, y)) {
          ++n;
          wo |= QRect(x, y, 1, 1);
        }
    const std::string pfad = (ordner_ / "").string();
    schirm.save(QString::fromStdString(pfad + "schirm.png"));
    frisch.save(QString::fromStdString(pfad + "frisch.png"));
    *unterschied = std::to_string(n) + " pixels differ within x " + std::to_string(wo.left()) + ".." +
                   std::to_string(wo.right()) + ", y " + std::to_string(wo.top()) + ".." +
                   std::to_string(wo.bottom()) + " (pictures in " + pfad + ")";
    return false;
  }

  // Runs one seed: false (and the failure's report) at the first difference.
  void SaatSpielen(unsigned saat, int eingaben) {
    SCOPED_TRACE("seed " + std::to_string(saat));
    Oeffnen();
    Ruhe();
    std::mt19937 z(saat);
    std::vector<std::string> folge;
    std::string unterschied;
    auto melden = [&] {
      std::string s;
      for (size_t i = 0; i < folge.size(); ++i) s += "\n  " + std::to_string(i + 1) + ". " + folge[i];
      return s;
    };
    ASSERT_TRUE(BildschirmWieWert(&unterschied)) << "seed " << saat << ", at start: " << unterschied;
    for (int i = 0; i < eingaben; ++i) {
      folge.push_back(Eingabe(z));
      Ruhe();
      if (zeigen_)
        std::printf("seed %u, %zu. %s -> level %d\n", saat, folge.size(), folge.back().c_str(),
                    f_->spiel().stand().LevelNr);
      ASSERT_TRUE(BildschirmWieWert(&unterschied))
          << "seed " << saat << ", after input " << folge.size() << " (" << folge.back() << ", level "
          << f_->spiel().stand().LevelNr << "): the screen shows another picture than the game's value: "
          << unterschied << "\nthe inputs (KRIBBO_SAAT=" << saat << " repeats them):" << melden();
    }
    f_.reset();
  }

  std::vector<LevelQuelle> satz_;
  std::unique_ptr<Kribbo1> f_;
  const bool zeigen_ = std::getenv("KRIBBO_ZEIGEN") != nullptr;
};

TEST_F(BildGleichWert, SeededRandomInputsNeverLeaveAnOldPictureOnScreen) {
  int eingaben = 60;
  if (const char* n = std::getenv("KRIBBO_EINGABEN")) eingaben = std::atoi(n);
  std::vector<unsigned> saaten = {1, 2, 3, 4};
  if (const char* s = std::getenv("KRIBBO_SAAT")) saaten = {static_cast<unsigned>(std::strtoul(s, nullptr, 10))};
  for (unsigned saat : saaten) {
    SaatSpielen(saat, eingaben);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace kribbo
