// Teleporters and flags: the first flag of a pair rotates, the second turns
// both into walls joined by a red dotted line.
#include "game/regeln.h"

namespace kribbo {

void Regeln::Beamen() {
  Klang(KlangId::Beamer, true);
  FigurDrehen(2);
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (x == s_.SpielerX && y == s_.SpielerY) continue;
      if (s_.Feld[x][y] == Kachel::Beamer) {
        s_.SpielerX = static_cast<Wert>(x);
        s_.SpielerY = static_cast<Wert>(y);
        Cursor();
        return;
      }
    }
  }
}

// Runs at a key press while the figure stands on a flag floor.
void Regeln::FahnenAktivierung() {
  const int px = s_.SpielerX, py = s_.SpielerY;
  if (s_.FahnenZahl < INT16_MAX) ++s_.FahnenZahl;  // counts on, but never wraps round to 1 again
  if (s_.FahnenZahl == 1) {
    s_.FahneX = static_cast<Wert>(px);
    s_.FahneY = static_cast<Wert>(py);
    s_.Feld[px][py] = Kachel::DrehFahne;
    SetzenAuf(px, py);
    Klang(KlangId::Linie, true);
  } else if (s_.FahnenZahl == 2) {
    s_.Feld[px][py] = Kachel::FahnePaar;
    SetzenAuf(px, py);
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        if (IstDreh(s_.BildAn(x, y))) {
          s_.Feld[x][y] = Kachel::FahnePaar;
          SetzenAuf(x, y);
        }
      }
    }
    s_.linie.von = ZellIndex(s_.FahneX, s_.FahneY);
    s_.linie.bis = ZellIndex(px, py);
    s_.linie.sichtbar = true;
    LinieZeigen();
    Klang(KlangId::Linie, true);
  }
}

void Regeln::Timer1_Timer() {
  if (s_.FahnenZahl != 1) return;
  ++s_.DrehBild;
  if (s_.DrehBild == 9) s_.DrehBild = 1;
  BildSetzen(s_.FahneX, s_.FahneY, Dreh(s_.DrehBild));
  ZelleZeigen(ZellIndex(s_.FahneX, s_.FahneY));
}

}  // namespace kribbo
