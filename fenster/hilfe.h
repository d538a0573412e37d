// The help shown over the game with F1: the keys and what each tile does.
// The key table is the one list of keys; the README mirrors it.
#pragma once
#include <QWidget>
#include <array>
#include <string_view>
#include <vector>

#include "board/bild.h"

namespace kribbo {

struct TastenZeile {
  const char* bereich;  // where the key acts: "Spiel", "Erfolgsmeldung", "Tastenfeld", "Fenster"
  const char* taste;
  const char* wirkung;
};

inline constexpr std::array<TastenZeile, 16> kTasten = {{
    {"Spiel", "Pfeiltasten", "Figur drehen und bewegen"},
    {"Spiel", "Strg+N", "Neu: Level von vorn"},
    {"Spiel", "Strg+G", "Geheimcode eingeben"},
    {"Spiel", "Strg+Q", "Ende"},
    {"Spiel", "Rücktaste, Strg+Z", "Zug zurücknehmen"},
    {"Spiel", "Strg+Y, Strg+Umschalt+Z", "Zug wiederholen"},
    {"Spiel", "H", "Hinweis: nächster Schritt"},
    {"Erfolgsmeldung", "Eingabe, Leertaste, Esc", "OK: weiter zum nächsten Level"},
    {"Tastenfeld", "0 bis 9", "Ziffer tippen"},
    {"Tastenfeld", "Rücktaste", "letzte Ziffer löschen"},
    {"Tastenfeld", "Eingabe", "OK: Geheimcode prüfen"},
    {"Tastenfeld", "Esc", "Tastenfeld schließen"},
    {"Fenster", "F1", "diese Hilfe"},
    {"Fenster", "F11", "Vollbild an und aus"},
    {"Fenster", "Strg+Plus, Strg+Minus", "Fenster größer, kleiner"},
    {"Fenster", "Strg+0", "Größe passend zum Bildschirm"},
}};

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
