// The settings window: sound on or off, for this run only; the colour
// marks on balls, holes and oil, and whether the level list opens every
// level, both kept for the next start.
#pragma once
#include <string>
#include <vector>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace kribbo {

class Einstellungen : public QWidget {
  Q_OBJECT
 public:
  explicit Einstellungen(QWidget* parent = nullptr);
  // Sound on means "Sound an" is selected; read anew at every gated sound.
  bool SoundAn() const { return optSound[1]->isChecked(); }

  std::array<QRadioButton*, 2> optSound{};  // "Sound aus", "Sound an"
  // Shows the picture store's state; a click switches the marks at once and
  // keeps the choice in the player's settings.
  QCheckBox* chkFarbzeichen = nullptr;
  // The three balls with their marks, as a sample.
  QLabel* imgFarbzeichen = nullptr;
  // Empty, or why the choice could not be kept.
  QLabel* lblFarbzeichenMeldung = nullptr;
  // "Alle Level offen": the level list opens every level, not only the
  // solved ones and the next. Kept as levelliste/alleOffen.
  QCheckBox* chkAlleOffen = nullptr;
  static bool AlleOffen();
  // "Kisten auf dem Parkplatz markieren": the mark of a parked box in every
  // set, not only in the box-pushing collections. Kept as bilder/parkmarken.
  QCheckBox* chkParkmarken = nullptr;
  static bool Parkmarken();
  // The game window repaints its boxes when the box is clicked.
  std::function<void()> parkmarkenGeaendert;
  // The windows' language: "Deutsch", "English" (each in its own language).
  // A choice is kept at once and speaks from the next start on; the line
  // below says so in the language chosen.
  QLabel* lblSprache = nullptr;
  QComboBox* cboSprache = nullptr;
  QLabel* lblSpracheMeldung = nullptr;
};

// The colour marks' setting in the player's settings file (QSettings
// "Kribbo", "Kribbo": ~/.config/Kribbo/Kribbo.conf, key bilder/farbzeichen).
// Off unless it reads "true"; a missing or unreadable file means off.
bool FarbzeichenGemerkt();
// Keeps the setting; on failure false, with a German sentence in *meldung.
bool FarbzeichenMerken(bool an, QString* meldung);
// At start, before the windows: the picture store takes the kept setting.
void FarbzeichenLaden();

// The settings file gets the check of every file the game reads: before the
// first QSettings("Kribbo", "Kribbo") of a start, each file it would open
// (the player's and the system's, ~/.config/Kribbo/Kribbo.conf and
// ~/.config/Kribbo.conf, /etc/xdg/...) is looked at without opening it. One
// that is there but no regular file (a FIFO would block the start in open(),
// a device be read without end) is kept out of reach for this start: the
// settings are neither read nor kept, and the German lines returned say so,
// one per file.
std::vector<std::string> EinstellungsdateienPruefen();

// The help's line on the colour marks, in the help's font, into platz (a
// place of the tile legend, logical pixels): the three marks and whether
// they are on, and where to switch them.
void FarbzeichenHilfeMalen(QPainter& p, const QRect& platz);
// The help's line on the colour marks (on or off), and the width of the
// marks drawn left of it.
QString FarbzeichenHilfeText();
inline constexpr int kFarbzeichenHilfeBreite = 3 * 21 + 5;

}  // namespace kribbo
