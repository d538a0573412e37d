#include "brett.h"

namespace kribbo {

int Setzen(Brett& b, int x, int y) {
  const int zelle = ZellIndex(x, y);
  Code& feld = b.Feld[x][y];
  Code& boden = b.Boden[x][y];
  Bild& bild = b.img[static_cast<size_t>(zelle)];
  // Each branch leaves a code that no later test would match, so one picture
  // is drawn per call at most, exactly as the ascending chain of tests does.
  switch (feld) {
    case Kachel::Leer:
    case Kachel::RoteKugel:
    case Kachel::BlaueKugel:
    case Kachel::GelbeKugel:
    case Kachel::Kiste:
    case Kachel::Kreis:
    case Kachel::Mauer:
    case Kachel::Stern:
    case Kachel::Apfel:
      bild = BildFuerCode(feld);
      break;
    case Kachel::RotesLoch:
    case Kachel::BlauesLoch:
    case Kachel::GelbesLoch:
    case Kachel::Ziel:
    case Kachel::Beamer:
    case Kachel::Falltuer:
      bild = BildFuerCode(feld);
      boden = feld;
      break;
    case Kachel::Knopf:
    case Kachel::OelRot:
    case Kachel::OelBlau:
    case Kachel::OelGelb:
    case Kachel::Parkplatz:
    case Kachel::Fahne: {
      const Code code = feld;
      bild = BildFuerCode(code);
      feld = Kachel::Leer;
      boden = code;
      break;
    }
    case Kachel::DrehFahne:
      bild = Bild::Dreh1;
      feld = Kachel::DrehFeld;
      boden = Kachel::DrehFahne;
      break;
    case Kachel::FahnePaar:
      bild = Bild::Fahne2;
      feld = Kachel::Mauer;
      boden = Kachel::FahnePaar;
      break;
    default:  // 10, 24 and every unknown value: the cell keeps what it had
      break;
  }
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
