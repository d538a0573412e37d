// Pushing boxes, balls and stars; a ball sinks into the hole of its colour;
// a star pushed next to other stars vanishes with them.
#include "game/spiel.h"

namespace kribbo {

// The object on N moves to NN and the figure follows onto N.
void Spiel::Verschieben() {
  const int nx = SpielerX + SchrittX, ny = SpielerY + SchrittY;
  const int nnx = nx + SchrittX, nny = ny + SchrittY;
  SpielerX = static_cast<Wert>(nx);
  SpielerY = static_cast<Wert>(ny);
  const Code objekt = Feld[nx][ny];
  RaeumenAuf(nx, ny);
  Cursor();
  Feld[nnx][nny] = objekt;
  SetzenAuf(nnx, nny);
}

void Spiel::KisteVerschieben() {
  const int nx = SpielerX + SchrittX, ny = SpielerY + SchrittY;
  const int nnx = nx + SchrittX, nny = ny + SchrittY;
  if (!AufBrett(nnx, nny)) return;
  if (Boden[nx][ny] == Kachel::Parkplatz && Feld[nnx][nny] == Kachel::Leer) ++FreieParkplaetze;
  if (Boden[nnx][nny] == Kachel::Parkplatz && Feld[nnx][nny] == Kachel::Leer) --FreieParkplaetze;
  if (Feld[nnx][nny] != Kachel::Leer) return;
  Verschieben();
}

void Spiel::SternVerschieben() {
  const int nnx = SpielerX + 2 * SchrittX, nny = SpielerY + 2 * SchrittY;
  if (!AufBrett(nnx, nny)) return;
  if (Feld[nnx][nny] != Kachel::Leer) return;
  Verschieben();
}

void Spiel::KugelVerschieben() {
  const int nx = SpielerX + SchrittX, ny = SpielerY + SchrittY;
  const int nnx = nx + SchrittX, nny = ny + SchrittY;
  if (!AufBrett(nnx, nny)) return;
  if (Feld[nnx][nny] == Kachel::Leer) {
    Verschieben();
    return;
  }
  if (Feld[nnx][nny] == Feld[nx][ny] + KugelZuLoch) {
    SpielerX = static_cast<Wert>(nx);
    SpielerY = static_cast<Wert>(ny);
    RaeumenAuf(nx, ny);
    Cursor();
    Zerplatzen(nnx, nny);
    fx_.Klang("Kugel.wav", false);
  }
}

// The burst over a hole that has just swallowed a ball.
void Spiel::Zerplatzen(int x, int y) {
  static constexpr Bild kBlase[] = {img1(1), img1(2), img1(3), img1(4), img1(5), img1(6), img1(7)};
  Zelle = static_cast<Wert>(ZellIndex(x, y));
  ZellAnimation(Zelle, kBlase, 7, nullptr);
}

void Spiel::SternPrüfen(int x, int y) {
  static constexpr int kDx[5] = {0, 0, 1, 0, -1};
  static constexpr int kDy[5] = {0, -1, 0, 1, 0};
  for (int k = 1; k <= 4; ++k) {
    SternNachbarX[k] = -1;
    SternNachbarY[k] = -1;
  }
  Zelle = static_cast<Wert>(ZellIndex(x, y));
  const Bild stern = img[static_cast<size_t>(Zelle)];
  if (stern != Bild::imgStern) return;

  bool treffer = false;
  for (int k = 1; k <= 4; ++k) {
    const int ax = x + kDx[k], ay = y + kDy[k];
    if (!AufBrett(ax, ay) || BildAn(ax, ay) != stern) continue;
    SternNachbarX[k] = static_cast<Wert>(x);
    SternNachbarY[k] = static_cast<Wert>(y);
    BildSetzen(ax, ay, Bild::imgSteine);
    fx_.ZelleZeigen(Zelle);
    treffer = true;
  }
  if (!treffer) return;

  BildSetzen(x, y, Bild::imgSteine);
  fx_.ZelleZeigen(Zelle);
  fx_.Pause(0.2);
  fx_.Klang("Stern.wav", true);
  SternRaeumen(x, y);
  for (int k = 1; k <= 4; ++k) {
    if (SternNachbarX[k] != -1) SternRaeumen(SternNachbarX[k] + kDx[k], SternNachbarY[k] + kDy[k]);
  }
}

// Clearing a matched star: unlike FeldRäumen, a trapdoor under it shows closed
// while the trapdoors are closed, yet holds 0 and lets everything pass.
void Spiel::SternRaeumen(int x, int y) {
  Feld[x][y] = Boden[x][y];
  SetzenAuf(x, y);
  Feld[x][y] = Kachel::Leer;
  if (Boden[x][y] == Kachel::Falltuer && FalltuerOffen == 1) BildSetzen(x, y, Bild::imgPlatte2);
}

}  // namespace kribbo
