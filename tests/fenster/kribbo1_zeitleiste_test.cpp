// The game window plays each step's timeline on timers: input that comes
// meanwhile waits and is handled afterwards, in order; the board is painted
// from the timeline while it plays; a close ends everything at once.
#include <QApplication>
#include <QTest>

#include <chrono>
#include <fstream>

#include "fenster/kribbo1.h"
#include "media/bilder.h"
#include "media/klang.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"

namespace kribbo {
namespace {

class Zeitleisten : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
  }
  void TearDown() override {
    f_.reset();
    SpielTest::TearDown();
  }
  void Oeffne(const std::string& level, KlangSpieler* klang = nullptr) {
    Level(1, level);
    f_ = std::make_unique<Kribbo1>(ordner_, klang);
    f_->Aktivieren();
    f_->show();
    QCoreApplication::processEvents();
  }
  std::pair<int, int> Wo() const { return {f_->spiel().stand().SpielerX, f_->spiel().stand().SpielerY}; }
  QImage Zelle(int x, int y) {
    return f_->grab().toImage().convertToFormat(QImage::Format_ARGB32).copy(32 * (x - 1), 32 * (y - 1), 32, 32);
  }
  static QImage Pixel(Bild b) { return BilderLager::Instanz().Pixmap(b).toImage().convertToFormat(QImage::Format_ARGB32); }

  std::unique_ptr<Kribbo1> f_;
};

// A teleport spins the figure for a third of a second. Two keys and a click
// on "Neu" given meanwhile come afterwards, in the order they were given.
TEST_F(Zeitleisten, InputDuringATimelineWaitsAndComesInOrder) {
  Oeffne(Raum({"@T..T"}));  // teleporters at (3, 2) and (6, 2)
  QTest::keyClick(f_.get(), Qt::Key_Right);
  ASSERT_TRUE(f_->Beschaeftigt());
  EXPECT_EQ(Wo(), std::make_pair(6, 2)) << "the game's value is at the end of the step at once";

  // The board is painted from the timeline: the figure still spins on the
  // first teleporter, the second one is bare.
  EXPECT_NE(Zelle(3, 2), Pixel(Bild::imgBeam));
  EXPECT_EQ(Zelle(6, 2), Pixel(Bild::imgBeam));

  QTest::keyClick(f_.get(), Qt::Key_Down);
  QTest::mouseClick(f_->lblNeu, Qt::LeftButton);
  QTest::keyClick(f_.get(), Qt::Key_Down);
  EXPECT_EQ(Wo(), std::make_pair(6, 2)) << "nothing that waits has happened yet";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f_->Beschaeftigt(); }, 10000));
  // Down (6, 3), "Neu" (2, 2), Down (2, 3); any other order ends elsewhere.
  EXPECT_EQ(Wo(), std::make_pair(2, 3));
  EXPECT_EQ(f_->spiel().ZurueckMoeglich(), 4u) << "the teleport, both steps and \"Neu\"";
  EXPECT_EQ(Zelle(6, 2), Pixel(Bild::imgBeam));
}

// A silent victory tune of 1.5 s: closing the window while it plays ends
// the timeline and the sound at once, and the panel never comes.
TEST_F(Zeitleisten, ClosingDuringTheVictoryTuneEndsAtOnce) {
  fs::create_directories(ordner_ / "wav");
  for (int i = 1; i <= 10; ++i) {
    std::ofstream aus(ordner_ / "wav" / ("Kribbo" + std::to_string(i) + ".wav"), std::ios::binary);
    const std::uint32_t proben = 22050 * 3 / 2, daten = proben * 2;
    auto wort = [&](std::uint32_t w, int n) {
      for (int k = 0; k < n; ++k) aus.put(static_cast<char>((w >> (8 * k)) & 0xFF));
    };
    aus << "RIFF";
    wort(36 + daten, 4);
    aus << "WAVEfmt ";
    wort(16, 4), wort(1, 2), wort(1, 2), wort(22050, 4), wort(44100, 4), wort(2, 2), wort(16, 2);
    aus << "data";
    wort(daten, 4);
    for (std::uint32_t k = 0; k < proben; ++k) wort(0, 2);
  }
  KlangSpieler klang(ordner_ / "wav");
  Oeffne(Raum({"@Z"}), &klang);
  QTest::keyClick(f_.get(), Qt::Key_Right);
  QTest::qWait(100);
  ASSERT_TRUE(f_->Beschaeftigt()) << "the tune plays";
  if (klang.HatGeraet()) {
    EXPECT_TRUE(klang.Klingt());
  }

  const auto start = std::chrono::steady_clock::now();
  f_->close();
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(sekunden, 0.2);
  EXPECT_FALSE(f_->isVisible());
  EXPECT_FALSE(f_->Beschaeftigt()) << "nothing of the timeline is left";
  EXPECT_FALSE(klang.Klingt());
  QTest::qWait(50);
  EXPECT_FALSE(f_->Frame1->isVisible()) << "the panel does not come after the end";
  f_.reset();
}

}  // namespace
}  // namespace kribbo
