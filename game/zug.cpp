// One arrow key: turn the figure, trail mode, flags, then what lies ahead
// decides (wall, teleporter, goal, push, apple, plain step).
#include "game/spiel.h"

namespace kribbo {

// In trail mode the figure's plain-floor cell becomes a circle after a push.
void Spiel::SpurMarke() {
  const int x = SpielerX, y = SpielerY;
  if (SpurModus == 1 && Boden[x][y] == Kachel::Leer) {
    Feld[x][y] = Kachel::Kreis;
    SetzenAuf(x, y);
  }
}

void Spiel::Form_KeyDown(int KeyCode) {
  int bild;
  switch (KeyCode) {
    case Taste::Hoch: SchrittX = 0; SchrittY = -1; bild = 1; break;
    case Taste::Rechts: SchrittX = 1; SchrittY = 0; bild = 2; break;
    case Taste::Runter: SchrittX = 0; SchrittY = 1; bild = 3; break;
    case Taste::Links: SchrittX = -1; SchrittY = 0; bild = 4; break;
    default: return;
  }
  Boing = imgBoing(bild);
  fx_.FigurZeigen();

  if (Frame1) return;  // the success panel stops every move

  const int px = SpielerX, py = SpielerY;
  if (Feld[px][py] == Kachel::Kreis) SpurModus = 1;

  const int nx = px + SchrittX, ny = py + SchrittY;
  if (!AufBrett(nx, ny)) return;  // the edge of a level without border walls

  // Trail ahead: plain floor or an apple becomes a circle before the figure enters.
  if (SpurModus == 1 &&
      (Feld[nx][ny] == Kachel::Apfel || (Feld[nx][ny] == Kachel::Leer && Boden[nx][ny] == Kachel::Leer))) {
    if (Feld[nx][ny] == Kachel::Apfel) {
      SpielerX = static_cast<Wert>(nx);
      SpielerY = static_cast<Wert>(ny);
      Cursor();
      SpielerX = static_cast<Wert>(px);
      SpielerY = static_cast<Wert>(py);
      fx_.Klang("Apfel2.wav", true);
    }
    Feld[nx][ny] = Kachel::Kreis;
    BildSetzen(nx, ny, Bild::imgKreis);
  }

  if (Boden[px][py] == Kachel::Fahne) FahnenAktivierung();

  auto betreten = [&] {
    SpielerX = static_cast<Wert>(nx);
    SpielerY = static_cast<Wert>(ny);
    Cursor();
  };

  switch (Feld[nx][ny]) {
    case Kachel::Mauer:
    case Kachel::Falltuer:
      return;
    case Kachel::Beamer:
      betreten();
      Beamen();
      return;
    case Kachel::Ziel:
      betreten();
      Ziel();
      return;
    case Kachel::RoteKugel:
    case Kachel::BlaueKugel:
    case Kachel::GelbeKugel:
      KugelVerschieben();
      SpurMarke();
      FalltürPrüfen();
      ÖlPrüfen();
      return;
    case Kachel::Kiste:
      KisteVerschieben();
      SpurMarke();
      FalltürPrüfen();
      return;
    case Kachel::Stern: {
      const int nnx = nx + SchrittX, nny = ny + SchrittY;
      if (!AufBrett(nnx, nny) || Feld[nnx][nny] != Kachel::Leer) return;
      SternVerschieben();
      SpurMarke();
      SternPrüfen(nnx, nny);
      if (Boden[nx][ny] == Kachel::Falltuer) return;
      FalltürPrüfen();
      return;
    }
    case Kachel::Apfel:
      betreten();
      fx_.Klang("Apfel2.wav", true);
      Feld[nx][ny] = Kachel::Leer;
      SetzenAuf(nx, ny);
      return;
    default:
      betreten();
      if (Feld[nx][ny] == Kachel::Kreis && SpurModus == 0) fx_.Klang("Spur.wav", true);
      if (Boden[nx][ny] == Kachel::Falltuer) return;
      FalltürPrüfen();
      return;
  }
}

}  // namespace kribbo
