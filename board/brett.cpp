#include "brett.h"

namespace kribbo {

int Setzen(Brett& b, int x, int y) {
  const int zelle = ZellIndex(x, y);
  Code& feld = b.Feld[x][y];
  Code& boden = b.Boden[x][y];
  Bild& bild = b.img[static_cast<size_t>(zelle)];
  // What is left in Feld is never a code that a later test of the ascending
  // chain would match (the code itself, 0, 9, 24 or 12), so one picture is
  // drawn per call at most.
  const KachelArt* art = KachelArtVon(feld);
  if (!art) return zelle;  // unknown values: the cell keeps what it had
  const Code code = feld;
  switch (art->schicht) {
    case Schicht::Keine:  // 10 and 24
      return zelle;
    case Schicht::Feld:
      break;
    case Schicht::Beide:
      boden = code;
      break;
    case Schicht::Boden:
      feld = Kachel::Leer;
      boden = code;
      break;
    case Schicht::Wandelt:
      feld = art->wird;
      boden = code;
      break;
    case Schicht::Zwei:
      feld = art->wird;
      boden = art->unten;
      break;
  }
  bild = art->bild;
  return zelle;
}

int FeldRäumen(Brett& b, int x, int y) {
  b.Feld[x][y] = b.Boden[x][y];
  if (b.Boden[x][y] == Kachel::Falltuer) b.Feld[x][y] = Kachel::Leer;
  const int zelle = Setzen(b, x, y);
  if (b.Boden[x][y] == Kachel::Falltuer) b.img[static_cast<size_t>(zelle)] = Bild::imgPlatte2;
  return zelle;
}

}  // namespace kribbo
