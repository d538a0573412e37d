// The button opens every trapdoor while an object stands on it; oil gives a
// ball its colour once.
#include "game/regeln.h"

namespace kribbo {

namespace {
constexpr Bild kFalltuerBilder[] = {img2(1), img2(2), img2(3), img2(4), img2(5), img2(6), img2(7)};
constexpr Bild kFalltuerZu[] = {img2(7), img2(6), img2(5), img2(4), img2(3), img2(2), img2(1)};
}  // namespace

// Only the last button and the last trapdoor in scan order take part in the tests.
Feste Feste::Von(const Spielzustand& s) {
  Feste f;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s.Boden[x][y] == Kachel::Knopf) { f.knopfX = x; f.knopfY = y; }
      if (s.Boden[x][y] == Kachel::Falltuer) { f.tuerX = x; f.tuerY = y; }
    }
  }
  return f;
}

void Regeln::FalltürPrüfen() {
  const Feste f = feste_ ? *feste_ : Feste::Von(s_);
  const int bx = f.knopfX, by = f.knopfY, tx = f.tuerX, ty = f.tuerY;
  if (bx == 0 || tx == 0) return;  // no button or no trapdoor: nothing ever changes
  const bool figurAufT = s_.SpielerX == tx && s_.SpielerY == ty;
  const auto knopf = [&] { return s_.Feld[bx][by]; };
  const auto tuer = [&] { return s_.Feld[tx][ty]; };

  if (s_.FalltuerOffen == 0 && knopf() != 0 && knopf() != Kachel::Knopf && tuer() == 0) PassierenJa();
  if (s_.FalltuerOffen == 0 && knopf() != 0 && knopf() != Kachel::Knopf && tuer() == Kachel::Falltuer) PassierenJa();
  if (!figurAufT && s_.FalltuerOffen == 1 && knopf() == 0 && tuer() == 0) PassierenNein();
  if (!figurAufT && s_.FalltuerOffen == 1 && knopf() == 0 && tuer() == Kachel::Falltuer) PassierenNein();
}

// Opens every trapdoor; an object standing on one is swallowed.
void Regeln::PassierenJa() {
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s_.Boden[x][y] != Kachel::Falltuer) continue;
      ZellAnimation(ZellIndex(x, y), kFalltuerBilder, 7, KlangId::Knopf);
      s_.Feld[x][y] = Kachel::Leer;
      BildSetzen(x, y, Bild::imgPlatte2);
      s_.FalltuerOffen = 1;
    }
  }
}

// Closes every open trapdoor that holds no object, also one under the figure.
void Regeln::PassierenNein() {
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (s_.Boden[x][y] != Kachel::Falltuer || s_.Feld[x][y] != Kachel::Leer) continue;
      ZellAnimation(ZellIndex(x, y), kFalltuerZu, 7, KlangId::Knopf);
      s_.Feld[x][y] = Kachel::Falltuer;
      SetzenAuf(x, y);
      s_.FalltuerOffen = 0;
    }
  }
}

void Regeln::ÖlPrüfen() {
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      if (!IstOel(s_.Boden[x][y]) || !IstKugel(s_.Feld[x][y])) continue;
      s_.Feld[x][y] = static_cast<Code>(s_.Boden[x][y] - OelZuKugel);
      BildSetzen(x, y, BildFuerCode(s_.Feld[x][y]));
      s_.Boden[x][y] = Kachel::Leer;
      ZelleZeigen(ZellIndex(x, y));
      Klang(KlangId::Fleck, false);
    }
  }
}

}  // namespace kribbo
