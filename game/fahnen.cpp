// Teleporters and flags: the first flag of a pair rotates, the second turns
// both into walls joined by a red dotted line.
#include "game/spiel.h"

namespace kribbo {

void Spiel::Beamen() {
  fx_.Klang("Beamer.wav", true);
  FigurDrehen(2);
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (x == SpielerX && y == SpielerY) continue;
      if (Feld[x][y] == Kachel::Beamer) {
        SpielerX = static_cast<Wert>(x);
        SpielerY = static_cast<Wert>(y);
        Cursor();
        return;
      }
    }
  }
}

// Runs at a key press while the figure stands on a flag floor.
void Spiel::FahnenAktivierung() {
  const int px = SpielerX, py = SpielerY;
  if (FahnenZahl < INT16_MAX) ++FahnenZahl;  // counts on, but never wraps round to 1 again
  if (FahnenZahl == 1) {
    FahneX = static_cast<Wert>(px);
    FahneY = static_cast<Wert>(py);
    Feld[px][py] = Kachel::DrehFahne;
    SetzenAuf(px, py);
    fx_.Klang("Linie.wav", true);
  } else if (FahnenZahl == 2) {
    Feld[px][py] = Kachel::FahnePaar;
    SetzenAuf(px, py);
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        if (IstDreh(BildAn(x, y))) {
          Feld[x][y] = Kachel::FahnePaar;
          SetzenAuf(x, y);
        }
      }
    }
    linie.X1 = 32.0 * (FahneX - 1) + 16.5;
    linie.Y1 = 32.0 * (FahneY - 1) + 16.5;
    linie.X2 = 32.0 * (px - 1) + 16.5;
    linie.Y2 = 32.0 * (py - 1) + 16.5;
    linie.sichtbar = true;
    fx_.LinieZeigen();
    fx_.Klang("Linie.wav", true);
  }
}

void Spiel::Timer1_Timer() {
  if (FahnenZahl != 1) return;
  ++DrehBild;
  if (DrehBild == 9) DrehBild = 1;
  BildSetzen(FahneX, FahneY, Dreh(DrehBild));
  fx_.ZelleZeigen(Zelle);
}

}  // namespace kribbo
