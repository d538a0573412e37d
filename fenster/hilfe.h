// The help shown over the game with F1: the keys (the window's key table,
// fenster/tasten.h) and what each tile does.
#pragma once
#include <QWidget>
#include <array>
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

// Lies over the whole game window while shown; a click closes it (keys are
// taken by the window). Draws in the window's logical pixels at its factor.
class Hilfe : public QWidget {
 public:
  explicit Hilfe(QWidget* eltern);
  static constexpr QSize kGroesse{639, 444};

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace kribbo
