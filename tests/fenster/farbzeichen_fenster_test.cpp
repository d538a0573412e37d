// The colour marks' setting: the checkbox of the settings window switches the
// pictures of the game window and the editor's palette at once and keeps the
// choice in the player's settings file; a file that cannot be written gives a
// German message and loses nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <string>

#include "editor_fenster.h"
#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo2.h"
#include "media/bilder.h"
#include "media/massstab.h"
#include "ohne_root.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// Brings a pixmap to one fixed pixel format, so a palette label's picture and an expected image
// compare by their pixels.
QImage Bildpunkte(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// The player's settings in a folder of the test: QSettings("Kribbo", "Kribbo")
// is <konfig>/Kribbo/Kribbo.conf.
void EinstellungenNach(const fs::path& konfig) {
  // Both formats point at the same folder, so whichever format QSettings uses for the user scope,
  // the player's file lands under konfig.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(konfig.string()));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(konfig.string()));
}

// Each test gets its own settings folder, set before any window or settings object reads it.
class FarbzeichenFenster : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    konfig_ = ordner_ / "konfig";
    // The Kribbo subfolder must exist so the settings file can be written; the write-failure test
    // puts a folder at the file's own path instead.
    fs::create_directories(konfig_ / "Kribbo");
    EinstellungenNach(konfig_);
  }
  // The window goes first; the marks are then switched off because BilderLager::Instanz keeps the
  // choice beyond this test, and later tests expect the plain pictures.
  void TearDown() override {
    fenster_.reset();
    BilderLager::FarbzeichenSetzen(false);
    SpielTest::TearDown();
  }
  fs::path Datei() const { return konfig_ / "Kribbo" / "Kribbo.conf"; }
  // Grabs the whole window freshly painted and cuts the 32-pixel cell at the 1-based (x, y); for
  // (3, 2) that is pixels 64 to 95 across and 32 to 63 down.
  QImage Zelle(int x, int y) {
    const QImage bild = fenster_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return bild.copy(32 * (x - 1), 32 * (y - 1), 32, 32);
  }

  fs::path konfig_;
  std::unique_ptr<Kribbo1> fenster_;
};

TEST_F(FarbzeichenFenster, DasKaestchenSchaltetDieBilderDesSpielsUndWirdGemerkt) {
  Level(1, Raum({"@rB3"}));
  fenster_ = std::make_unique<Kribbo1>(ordner_, nullptr);
  fenster_->Aktivieren();
  fenster_->show();
  // Lets the events queued by show run before the first grab.
  QCoreApplication::processEvents();
  struct Zellbild {
    int x, y;
    Bild bild;
  };
  // Each cell is paired with the picture the game must draw there; the same three pictures are
  // checked with marks off and on.
  const Zellbild zellen[] = {{3, 2, Bild::imgRoteKugel}, {4, 2, Bild::imgBlauesLoch}, {5, 2, Bild::imgOelGelb}};

  Einstellungen& e = fenster_->einstellungen();
  EXPECT_EQ(e.chkFarbzeichen->text(), QString::fromUtf8("Farbzeichen auf Kugeln, Löchern und Öl"));
  EXPECT_FALSE(e.chkFarbzeichen->isChecked());
  for (const Zellbild& z : zellen) EXPECT_EQ(Zelle(z.x, z.y), ZeichneBild(z.bild, false)) << BildName(z.bild);

  // One click both switches the shared picture store and writes the file; the lines below check
  // each effect.
  QTest::mouseClick(e.chkFarbzeichen, Qt::LeftButton);
  EXPECT_TRUE(BilderLager::Instanz().FarbzeichenAn());
  for (const Zellbild& z : zellen) EXPECT_EQ(Zelle(z.x, z.y), ZeichneBild(z.bild, true)) << BildName(z.bild);
  // A wall carries no mark, so its cell stays the plain picture while the marks are on.
  EXPECT_EQ(Zelle(2, 1), ZeichneBild(Bild::imgMauer));
  EXPECT_TRUE(FarbzeichenGemerkt());
  // On failure the whole file is printed.
  EXPECT_NE(testhilfe::DateiText(Datei()).find("farbzeichen=true"), std::string::npos) << testhilfe::DateiText(Datei());
  EXPECT_FALSE(e.lblFarbzeichenMeldung->isVisible());

  // A second click must undo both effects: plain pictures and no remembered choice.
  QTest::mouseClick(e.chkFarbzeichen, Qt::LeftButton);
  EXPECT_FALSE(BilderLager::Instanz().FarbzeichenAn());
  for (const Zellbild& z : zellen) EXPECT_EQ(Zelle(z.x, z.y), ZeichneBild(z.bild, false)) << BildName(z.bild);
  EXPECT_FALSE(FarbzeichenGemerkt());
}

TEST_F(FarbzeichenFenster, BeimStartGiltWasGemerktIst) {
  // What the file says; anything but "true" leaves the marks off.
  struct Fall {
    const char* text;  // nullptr: no file
    bool an;
  };
  const Fall faelle[] = {
      {nullptr, false},
      {"[bilder]\nfarbzeichen=true\n", true},
      {"[fenster]\nfaktor=2\n\n[bilder]\nfarbzeichen=false\n", false},
      {"[bilder]\nfarbzeichen=vielleicht\n", false},
      {"[bilder]\nfarbzeichen=\n", false},
      {"kein ini \x01\x02\n[[[", false},
  };
  // The counter names each case's folder: 0, 1, 2 and so on.
  int i = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text ? f.text : "(keine Datei)");
    // A folder of its own for each case: QSettings keeps what it has read.
    const fs::path k = konfig_ / std::to_string(i++);
    fs::create_directories(k / "Kribbo");
    if (f.text) testhilfe::DateiSchreiben(k / "Kribbo" / "Kribbo.conf", std::string_view(f.text));
    EinstellungenNach(k);
    FarbzeichenLaden();
    EXPECT_EQ(BilderLager::Instanz().FarbzeichenAn(), f.an);
    // A settings window made after loading shows the loaded choice in its checkbox.
    EXPECT_EQ(Einstellungen().chkFarbzeichen->isChecked(), f.an);
    // Each case starts with the marks off, so a true can only come from that case's own file.
    BilderLager::FarbzeichenSetzen(false);
  }
}

TEST_F(FarbzeichenFenster, NichtZuSchreibenMeldetEsUndGiltDochFuerDiesesSpiel) {
  // Where the file should be there is a folder.
  fs::create_directories(Datei());
  // A settings window on its own, without a game window; it is never shown.
  Einstellungen e;
  QTest::mouseClick(e.chkFarbzeichen, Qt::LeftButton);
  EXPECT_TRUE(BilderLager::Instanz().FarbzeichenAn());
  // isHidden, not isVisible: the window is never shown, so isVisible would be false even for a
  // label that is switched on.
  EXPECT_FALSE(e.lblFarbzeichenMeldung->isHidden());
  const std::string meldung = e.lblFarbzeichenMeldung->text().toStdString();
  EXPECT_NE(meldung.find("Nicht gespeichert"), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("Kribbo.conf"), std::string::npos) << meldung;
  // The message must fit inside the window's height.
  EXPECT_TRUE(e.lblFarbzeichenMeldung->geometry().bottom() < e.height()) << "message outside the window";
  EXPECT_TRUE(fs::is_directory(Datei()));
}

TEST_F(FarbzeichenFenster, EinSchreibgeschuetzterOrdnerBehaeltDieDateiWieSieWar) {
  const std::string vorher = "[fenster]\nfaktor=3\n";
  testhilfe::DateiSchreiben(Datei(), std::string_view(vorher));
  for (const fs::path& p : {konfig_, konfig_ / "Kribbo", Datei()}) testhilfe::GehoertNutzer(p);
  // The folder becomes read and search only and the file read only, so the file can be neither
  // written nor replaced.
  fs::permissions(konfig_ / "Kribbo", fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(Datei(), fs::perms::owner_read);
  // The write runs as a normal user; the lambda gives 1 when FarbzeichenMerken reports the choice
  // kept and 0 otherwise, and hands the message back through text.
  const auto kind = testhilfe::AlsNormalerNutzer([&](std::string& text) {
    QString meldung;
    const bool gemerkt = FarbzeichenMerken(true, &meldung);
    text = meldung.toStdString();
    return gemerkt ? 1 : 0;
  });
  // Write permission comes back before the checks, so the test can remove its folder afterwards.
  fs::permissions(konfig_ / "Kribbo", fs::perms::owner_all);
  fs::permissions(Datei(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(kind.code, 0) << "reported as kept";
  EXPECT_NE(kind.text.find("Nicht gespeichert"), std::string::npos) << kind.text;
  // The file must still hold exactly the text written before.
  EXPECT_EQ(testhilfe::DateiText(Datei()), vorher);
}

class FarbzeichenEditor : public EditorFenster {
 protected:
  void TearDown() override {
    EditorFenster::TearDown();
    BilderLager::FarbzeichenSetzen(false);
  }
};

TEST_F(FarbzeichenEditor, DiePaletteFolgtDenFarbzeichen) {
  struct Platz {
    int code;
    Bild bild;
  };
  // Each code is the number in the palette label's name imgBild(code).
  const Platz plaetze[] = {{1, Bild::imgRoteKugel}, {5, Bild::imgBlauesLoch}, {17, Bild::imgOelGelb}, {12, Bild::imgMauer}};
  // Every palette label must show ZeichneBild's picture for that mark state, scaled k times by
  // copying pixels; at k 2 a 32 by 32 picture becomes 64 by 64.
  auto pruefen = [&](bool an, int k) {
    for (const Platz& p : plaetze) {
      SCOPED_TRACE(BildName(p.bild));
      const QImage soll = ZeichneBild(p.bild, an);
      const auto* platz = w->findChild<QLabel*>(QStringLiteral("imgBild(%1)").arg(p.code));
      ASSERT_NE(platz, nullptr);
      EXPECT_EQ(Bildpunkte(platz->pixmap()),
                soll.scaled(soll.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  };
  // Made while the marks are on, as at a start with them kept.
  BilderLager::FarbzeichenSetzen(true);
  w = std::make_unique<Kribbo2>(ordner_);
  w->resize(1300, 1000);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // At 1300 by 1000 the editor's factor is 2.
  ASSERT_EQ(w->massstab().Faktor(), 2);
  pruefen(true, 2);
  // Switched while it is open.
  BilderLager::FarbzeichenSetzen(false);
  pruefen(false, 2);
  BilderLager::FarbzeichenSetzen(true);
  // Shrinking the window to 700 by 560 gives factor 1; processEvents lets the resize take effect
  // before the check.
  w->resize(700, 560);
  QCoreApplication::processEvents();
  ASSERT_EQ(w->massstab().Faktor(), 1);
  pruefen(true, 1);
}

}  // namespace
}  // namespace kribbo
