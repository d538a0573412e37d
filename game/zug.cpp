// One arrow key: turn the figure, trail mode, flags, then what lies ahead
// decides (wall, teleporter, goal, push, apple, plain step).
#include "game/regeln.h"

namespace kribbo {

// In trail mode the figure's plain-floor cell becomes a circle after a push.
void Regeln::SpurMarke() {
  const int x = s_.SpielerX, y = s_.SpielerY;
  if (s_.SpurModus == 1 && s_.Boden[x][y] == Kachel::Leer) {
    s_.Feld[x][y] = Kachel::Kreis;
    SetzenAuf(x, y);
  }
}

void Regeln::Blicken(int KeyCode) {
  static constexpr int kBild[4] = {4, 1, 2, 3};  // left, up, right, down
  if (KeyCode < Taste::Links || KeyCode > Taste::Runter) return;
  s_.figur.Boing = imgBoing(kBild[KeyCode - Taste::Links]);
  FigurZeigen();
}

void Regeln::Zug(int KeyCode) {
  int bild;
  switch (KeyCode) {
    case Taste::Hoch: bild = 1; break;
    case Taste::Rechts: bild = 2; break;
    case Taste::Runter: bild = 3; break;
    case Taste::Links: bild = 4; break;
    default: return;
  }
  schrittX_ = kPfeile[bild - 1].dx;
  schrittY_ = kPfeile[bild - 1].dy;
  s_.figur.Boing = imgBoing(bild);
  FigurZeigen();

  if (s_.erfolg.Frame1) return;  // the success panel stops every move

  const int px = s_.SpielerX, py = s_.SpielerY;
  if (s_.Feld[px][py] == Kachel::Kreis) s_.SpurModus = 1;

  const int nx = px + schrittX_, ny = py + schrittY_;
  if (!AufBrett(nx, ny)) return;  // the edge of a level without border walls

  // Trail ahead: plain floor or an apple becomes a circle before the figure enters.
  if (s_.SpurModus == 1 &&
      (s_.Feld[nx][ny] == Kachel::Apfel || (s_.Feld[nx][ny] == Kachel::Leer && s_.Boden[nx][ny] == Kachel::Leer))) {
    if (s_.Feld[nx][ny] == Kachel::Apfel) {
      s_.SpielerX = static_cast<Wert>(nx);
      s_.SpielerY = static_cast<Wert>(ny);
      Cursor();
      s_.SpielerX = static_cast<Wert>(px);
      s_.SpielerY = static_cast<Wert>(py);
      Klang(KlangId::Apfel2, true);
    }
    s_.Feld[nx][ny] = Kachel::Kreis;
    BildSetzen(nx, ny, Bild::imgKreis);
  }

  if (s_.Boden[px][py] == Kachel::Fahne) FahnenAktivierung();

  auto betreten = [&] {
    s_.SpielerX = static_cast<Wert>(nx);
    s_.SpielerY = static_cast<Wert>(ny);
    Cursor();
  };

  switch (s_.Feld[nx][ny]) {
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
      KugelVerschieben(nx, ny);
      SpurMarke();
      FalltürPrüfen();
      ÖlPrüfen();
      return;
    case Kachel::Kiste:
      KisteVerschieben(nx, ny);
      SpurMarke();
      FalltürPrüfen();
      return;
    case Kachel::Stern: {
      const int nnx = nx + schrittX_, nny = ny + schrittY_;
      if (!AufBrett(nnx, nny) || s_.Feld[nnx][nny] != Kachel::Leer) return;
      SternVerschieben(nx, ny);
      SpurMarke();
      SternPrüfen(nnx, nny);
      if (s_.Boden[nx][ny] == Kachel::Falltuer) return;
      FalltürPrüfen();
      return;
    }
    case Kachel::Apfel:
      betreten();
      Klang(KlangId::Apfel2, true);
      s_.Feld[nx][ny] = Kachel::Leer;
      SetzenAuf(nx, ny);
      return;
    default:
      betreten();
      if (s_.Feld[nx][ny] == Kachel::Kreis && s_.SpurModus == 0) Klang(KlangId::Spur, true);
      if (s_.Boden[nx][ny] == Kachel::Falltuer) return;
      FalltürPrüfen();
      return;
  }
}

}  // namespace kribbo
