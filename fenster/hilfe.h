// The help shown over the game with F1, on three pages: the keys (the
// window's key table and the playback's, fenster/tasten.h), what each tile
// does, and what the mouse does. Page Down, Page Up and F1 turn the page (F1 on the last page
// closes the help), a click on a page's tab opens it; any other key or
// click closes the help.
#pragma once
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/bild.h"
#include "fenster/tasten.h"

namespace kribbo {

// One line of the tile legend: its pictures (one to three) and what it does;
// the lines come from the tile table (board/kacheln.h).
struct KachelZeile {
  std::vector<Bild> bilder;
  std::string_view text;
};
const std::vector<KachelZeile>& KachelLegende();

// The key page: the lines in the order they are shown, each area's
// heading first, the playback's keys last.
struct HilfeEintrag {
  bool kopf = false;   // an area's heading (text in taste)
  std::string taste;   // as the help spells it
  std::string wirkung;
};
std::vector<std::vector<HilfeEintrag>> HilfeTastenBloecke();
// The mouse page: what a click, a drag and the wheel do (one block, its
// heading first), and where each line's two texts go: across the page.
std::vector<std::vector<HilfeEintrag>> HilfeMausBloecke();
std::vector<std::pair<QRect, QRect>> MausAnordnen();
// The rows a line takes on the page: two when its key or text is too wide
// for one (the text then wraps).
int HilfeZeilenVon(const HilfeEintrag& e);
// The fonts of the key page's lines: the key bold, what it does plain.
QFont HilfeSchrift(bool taste);

// The help's texts are drawn at the window's factor k with a font k times
// as large (hinted for that size), not as the factor-1 text enlarged: a
// text's room is what it needs at the worst factor. Size in logical pixels.
QSize HilfeTextGroesse(const QFont& f, int breite, int flags, const QString& text);
// Draws text into the logical rect r at factor k so.
void HilfeTextMalen(QPainter& p, int k, const QRect& r, int flags, const QString& text, const QFont& f);

// The tile page: each legend line's pictures and text, the colour marks
// last, in three columns; the font as large as lets every text fit.
struct KachelAnordnung {
  double punkte = 0;                // the texts' font size
  std::vector<QPoint> bilder;       // each line's first picture (the colour marks' too)
  std::vector<QRect> texte;         // each line's text (the colour marks' last)
  std::vector<QString> inhalt;      // the texts, as drawn
  bool passt = false;
};
KachelAnordnung KachelnAnordnen();
QFont KachelSchrift(double punkte);

// Where the key page's lines go: in two columns, each area kept together
// where that fits, the rows as high as the page allows.
struct TastenAnordnung {
  int zeile = 0;                 // a row's height in logical pixels
  std::vector<QPoint> orte;      // each line's top left, in the order of the blocks' lines
  bool passt = false;            // every line on the page
};
// bloecke: per area the rows each line takes (1, or 2 when its text wraps).
TastenAnordnung TastenAnordnen(const std::vector<std::vector<int>>& bloecke);

// Lies over the whole game window while shown; a click closes it (keys are
// taken by the window). Draws in the window's logical pixels at its factor.
class Hilfe : public QWidget {
 public:
  explicit Hilfe(QWidget* eltern);
  static constexpr QSize kGroesse{639, 444};
  static constexpr int kSeiten = 3;
  // The key page's room (logical pixels), the columns' left edges and width.
  static constexpr int kOben = 56, kUnten = 412, kSpalteBreite = 300;
  // The tile page's room, its three columns.
  static constexpr int kKachelOben = 58, kKachelSpalteBreite = 205;
  // The largest factor the texts are measured for (a 5K screen in full screen).
  static constexpr int kHoechsterFaktor = 6;
  static constexpr std::array<int, 2> kSpalteX{12, 326};
  static constexpr int kTastenBreite = 140;  // the key column; what it does right of it
  static constexpr int kWirkungX = kTastenBreite + 6, kWirkungBreite = kSpalteBreite - kWirkungX;
  static constexpr int kMausTasteBreite = 210, kMausTextBreite = 380;

  // Shows the first page.
  void Zeigen();
  int Seite() const { return seite_; }
  void SeiteSetzen(int s);
  // A key while the help is shown: true when it turned the page, false
  // when the help is to close.
  bool Taste(int key);
  // The tabs at the top, in logical pixels.
  static QRect Reiter(int seite);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void TastenMalen(QPainter& p, int k, const std::vector<std::vector<HilfeEintrag>>& bloecke);
  void KachelnMalen(QPainter& p, int k);
  void MausMalen(QPainter& p, int k);
  int seite_ = 0;
};

}  // namespace kribbo
