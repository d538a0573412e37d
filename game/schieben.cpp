// Pushing boxes, balls and stars; a ball sinks into the hole of its colour;
// a star pushed next to other stars vanishes with them.
#include "game/regeln.h"

namespace kribbo {

// The object on N moves to NN and the figure follows onto N.
void Regeln::Verschieben(int nx, int ny) {
  const int nnx = nx + schrittX_, nny = ny + schrittY_;
  s_.SpielerX = static_cast<Wert>(nx);
  s_.SpielerY = static_cast<Wert>(ny);
  const Code objekt = s_.Feld[nx][ny];
  RaeumenAuf(nx, ny);
  Cursor();
  s_.Feld[nnx][nny] = objekt;
  SetzenAuf(nnx, nny);
}

void Regeln::KisteVerschieben(int nx, int ny) {
  const int nnx = nx + schrittX_, nny = ny + schrittY_;
  if (!AufBrett(nnx, nny)) return;
  if (s_.Boden[nx][ny] == Kachel::Parkplatz && s_.Feld[nnx][nny] == Kachel::Leer) ++s_.FreieParkplaetze;
  if (s_.Boden[nnx][nny] == Kachel::Parkplatz && s_.Feld[nnx][nny] == Kachel::Leer) --s_.FreieParkplaetze;
  if (s_.Feld[nnx][nny] != Kachel::Leer) return;
  Verschieben(nx, ny);
}

void Regeln::SternVerschieben(int nx, int ny) {
  const int nnx = nx + schrittX_, nny = ny + schrittY_;
  if (!AufBrett(nnx, nny)) return;
  if (s_.Feld[nnx][nny] != Kachel::Leer) return;
  Verschieben(nx, ny);
}

void Regeln::KugelVerschieben(int nx, int ny) {
  const int nnx = nx + schrittX_, nny = ny + schrittY_;
  if (!AufBrett(nnx, nny)) return;
  if (s_.Feld[nnx][nny] == Kachel::Leer) {
    Verschieben(nx, ny);
    return;
  }
  if (s_.Feld[nnx][nny] == s_.Feld[nx][ny] + KugelZuLoch) {
    s_.SpielerX = static_cast<Wert>(nx);
    s_.SpielerY = static_cast<Wert>(ny);
    RaeumenAuf(nx, ny);
    Cursor();
    Zerplatzen(nnx, nny);
    Klang(KlangId::Kugel, false);
  }
}

// The burst over a hole that has just swallowed a ball.
void Regeln::Zerplatzen(int x, int y) {
  static constexpr Bild kBlase[] = {img1(1), img1(2), img1(3), img1(4), img1(5), img1(6), img1(7)};
  ZellAnimation(ZellIndex(x, y), kBlase, 7, std::nullopt);
}

// A star that has come to rest next to stars vanishes with them, the
// neighbours above, right, below and left in that order.
void Regeln::SternPrüfen(int x, int y) {
  const Bild stern = s_.BildAn(x, y);
  if (stern != Bild::imgStern) return;

  std::array<bool, 4> nachbar{};
  bool treffer = false;
  for (int k = 0; k < 4; ++k) {
    const int ax = x + kPfeile[k].dx, ay = y + kPfeile[k].dy;
    if (!AufBrett(ax, ay) || s_.BildAn(ax, ay) != stern) continue;
    nachbar[static_cast<size_t>(k)] = true;
    BildSetzen(ax, ay, Bild::imgSteine);
    ZelleZeigen(ZellIndex(ax, ay));
    treffer = true;
  }
  if (!treffer) return;

  BildSetzen(x, y, Bild::imgSteine);
  ZelleZeigen(ZellIndex(x, y));
  Pause(0.2);
  Klang(KlangId::Stern, true);
  SternRaeumen(x, y);
  for (int k = 0; k < 4; ++k) {
    if (nachbar[static_cast<size_t>(k)]) SternRaeumen(x + kPfeile[k].dx, y + kPfeile[k].dy);
  }
}

// Clearing a matched star: unlike FeldRäumen, a trapdoor under it shows closed
// while the trapdoors are closed, yet holds 0 and lets everything pass.
void Regeln::SternRaeumen(int x, int y) {
  s_.Feld[x][y] = s_.Boden[x][y];
  SetzenAuf(x, y);
  s_.Feld[x][y] = Kachel::Leer;
  if (s_.Boden[x][y] == Kachel::Falltuer && s_.FalltuerOffen == 1) BildSetzen(x, y, Bild::imgPlatte2);
}

}  // namespace kribbo
