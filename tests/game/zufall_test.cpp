// Many random boards and key presses: the rules never leave the board, never
// break the pairing of the two layers, and keep the box-target count true.
#include <random>

#include "spiel_fixture.h"

namespace kribbo {
namespace {

using Zufall = SpielTest;

bool PaarErlaubt(Code feld, Code boden) {
  auto objekt = [](Code f) { return IstKugel(f) || f == Kachel::Kiste || f == Kachel::Stern; };
  switch (boden) {
    case 0:
      return feld == 0 || objekt(feld) || feld == Kachel::Kreis || feld == Kachel::Mauer || feld == Kachel::Apfel;
    case 4: case 5: case 6: case 7: case 8:
      return feld == boden;
    case 13: case 15: case 16: case 17: case 18: case 20:
      return feld == 0 || objekt(feld);
    case 14:
      return feld == 0 || feld == 14 || objekt(feld);
    case 22:
      return feld == Kachel::DrehFeld;
    case 23:
      return feld == Kachel::Mauer;
    default:
      return false;
  }
}

// A random board as level text; with rand, inside a ring of walls. Goals
// only where ohneZiel is false.
std::string ZufallsBrett(std::mt19937& zufall, bool rand, bool ohneZiel = false) {
  std::string text;
  for (int y = 1; y <= 12; ++y) {
    for (int x = 1; x <= 20; ++x) {
      const bool aussen = x == 1 || x == 20 || y == 1 || y == 12;
      int code = static_cast<int>(zufall() % 22);
      if (code == Kachel::Start || (ohneZiel && code == Kachel::Ziel)) code = 0;
      if (zufall() % 3 == 0) code = 0;  // more room to move
      if (aussen && rand) code = Kachel::Mauer;
      text += ZeichenFuerCode(code);
    }
    text += '\n';
  }
  text[0] = '#';
  const int sx = 2 + static_cast<int>(zufall() % 18), sy = 2 + static_cast<int>(zufall() % 10);
  text[static_cast<size_t>((sy - 1) * 21 + (sx - 1))] = '@';
  return text;
}

TEST_F(Zufall, RandomPlayKeepsTheBoardConsistent) {
  std::mt19937 zufall(20261212);
  const std::string tasten = "URDLURDLURDLt";
  for (int brett = 0; brett < 300; ++brett) {
    const std::string text = ZufallsBrett(zufall, brett % 5 != 0);
    Starte(text);
    for (int k = 0; k < 300; ++k) {
      const char t = tasten[zufall() % tasten.size()];
      Tasten(std::string(1, t));
      if (spiel_->Geloest()) Aendern([](Spielstand& s) { s.erfolg.Frame1 = false; });
      fx_.Leeren();
      ASSERT_TRUE(AufBrett(spiel_->stand().SpielerX, spiel_->stand().SpielerY)) << "board " << brett;
      int frei = 0;
      for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 12; ++y) {
          const Code f = spiel_->stand().Feld[x][y], b = spiel_->stand().Boden[x][y];
          ASSERT_TRUE(PaarErlaubt(f, b)) << "board " << brett << " key " << k << " cell " << x << "," << y
                                          << " Feld " << f << " Boden " << b << "\n" << text;
          if (b == Kachel::Parkplatz && f != Kachel::Kiste) ++frei;
        }
      }
      ASSERT_EQ(spiel_->stand().FreieParkplaetze, frei) << "board " << brett << " key " << k;
      ASSERT_FALSE(spiel_->stand().imgAni.sichtbar);
    }
  }
}

// A value as far as a step restores it: a key that only turns the figure (or
// counts flag activations past the pair) is no step, so undoing everything
// may leave the figure looking another way than at set-up.
Spielstand OhneBlick(Spielstand s) {
  s.figur.Boing = Bild::imgBoing1;
  s.FahnenZahl = static_cast<Wert>(std::min<int>(s.FahnenZahl, 2));
  return s;
}

// Random boards (no goal, so the panel never freezes the history) and random
// keys including "Neu": taking every step back gives the value after set-up,
// doing them all again gives the final value, and random mixes of keys, undo
// and redo keep the layers consistent.
TEST_F(Zufall, UndoAndRedoOfRandomPlay) {
  std::mt19937 zufall(20261213);
  const std::string tasten = "URDLURDLURDLN";
  for (int brett = 0; brett < 60; ++brett) {
    const std::string text = ZufallsBrett(zufall, brett % 4 != 0, true);
    Starte(text);
    const Spielstand anfang = spiel_->stand();
    for (int k = 0; k < 150; ++k) {
      Tasten(std::string(1, tasten[zufall() % tasten.size()]));
    }
    const Spielstand ende = spiel_->stand();
    const size_t schritte = spiel_->ZurueckMoeglich();
    while (spiel_->Zurueck()) {
    }
    ASSERT_TRUE(OhneBlick(spiel_->stand()) == OhneBlick(anfang)) << "board " << brett << "\n" << text;
    ASSERT_EQ(spiel_->VorMoeglich(), schritte);
    while (spiel_->Vor()) {
    }
    ASSERT_TRUE(OhneBlick(spiel_->stand()) == OhneBlick(ende)) << "board " << brett << "\n" << text;

    for (int k = 0; k < 300; ++k) {
      switch (zufall() % 6) {
        case 0: spiel_->Zurueck(); break;
        case 1: spiel_->Vor(); break;
        default: Tasten(std::string(1, "URDLt"[zufall() % 5]));
      }
      for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 12; ++y) {
          ASSERT_TRUE(PaarErlaubt(spiel_->stand().Feld[x][y], spiel_->stand().Boden[x][y]))
              << "board " << brett << " step " << k << " cell " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kribbo
