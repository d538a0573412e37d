// The help shown over the game with F1, on two pages: the keys (the
// window's key table and the playback's, fenster/tasten.h) and what each
// tile does. Page Down, Page Up and F1 turn the page (F1 on the last page
// closes the help), a click on a page's tab opens it; any other key or
// click closes the help.
#pragma once
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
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
// The rows a line takes on the page: two when its key or text is too wide
// for one (the text then wraps).
int HilfeZeilenVon(const HilfeEintrag& e);
// The fonts of the key page's lines: the key bold, what it does plain.
QFont HilfeSchrift(bool taste);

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
  static constexpr int kSeiten = 2;
  // The key page's room (logical pixels), the columns' left edges and width.
  static constexpr int kOben = 56, kUnten = 412, kSpalteBreite = 300;
  static constexpr std::array<int, 2> kSpalteX{12, 326};
  static constexpr int kTastenBreite = 140;  // the key column; what it does right of it
  static constexpr int kWirkungX = kTastenBreite + 6, kWirkungBreite = kSpalteBreite - kWirkungX;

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
  void TastenMalen(QPainter& p);
  void KachelnMalen(QPainter& p);
  int seite_ = 0;
};

}  // namespace kribbo
