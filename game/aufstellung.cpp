// Level set-up, figure placement, the bottom bar, and the media patterns the
// rules share (figure spin, cell overlay animation).
#include <string>

#include "board/leveldatei.h"
#include "game/spiel.h"

namespace kribbo {

Spiel::Spiel(Effekte& fx, std::filesystem::path basis) : fx_(fx), basis_(std::move(basis)) {}

std::filesystem::path Spiel::LevelPfad(int nr) const {
  return basis_ / "Level" / (std::to_string(nr) + ".lev");
}

std::filesystem::path Spiel::CodePfad() const { return basis_ / "Level" / "puzzle.pas"; }

void Spiel::SetzenAuf(int x, int y) { Zelle = static_cast<Wert>(Setzen(*this, x, y)); }

void Spiel::RaeumenAuf(int x, int y) { Zelle = static_cast<Wert>(FeldRäumen(*this, x, y)); }

void Spiel::BildSetzen(int x, int y, Bild b) {
  Zelle = static_cast<Wert>(ZellIndex(x, y));
  img[static_cast<size_t>(Zelle)] = b;
}

// Puts the figure picture on the working cell and shows it there at once.
void Spiel::Cursor() {
  Zelle = static_cast<Wert>(ZellIndex(SpielerX, SpielerY));
  BoingZelle = Zelle;
  fx_.FigurZeigen();
}

// The figure turns on its cell, n rounds of up, right, down, left; it ends looking left.
void Spiel::FigurDrehen(int runden) {
  for (int r = 0; r < runden; ++r) {
    for (int k = 1; k <= 4; ++k) {
      Boing = imgBoing(k);
      fx_.FigurZeigen();
      fx_.Pause(0.001);
    }
  }
}

// The overlay covers a cell and steps through its frames; the cell's own
// picture is left for the caller.
void Spiel::ZellAnimation(int zelle, const Bild* bilder, int anzahl, const char* klang) {
  imgAni.sichtbar = true;
  imgAni.zelle = zelle;
  if (klang) fx_.Klang(klang, false);
  for (int i = 0; i < anzahl; ++i) {
    imgAni.bild = bilder[i];
    fx_.AniZeigen();
    fx_.Pause(0.01);
  }
  imgAni.sichtbar = false;
}

void Spiel::Form_Activate() {
  LevelNr = 1;
  StartAufstellung();
}

void Spiel::StartAufstellung() {
  LblPuzzle = "Level " + std::to_string(LevelNr);
  Frame1 = false;

  auto leeren = [this] {
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        Feld[x][y] = Kachel::Leer;
        SetzenAuf(x, y);
        Boden[x][y] = Kachel::Leer;
      }
    }
  };
  auto mauern = [this] {
    for (int x = 1; x <= Spalten; ++x) {
      Feld[x][1] = Kachel::Mauer;
      SetzenAuf(x, 1);
      Feld[x][Zeilen] = Kachel::Mauer;
      SetzenAuf(x, Zeilen);
    }
    for (int y = 1; y <= Zeilen; ++y) {
      Feld[1][y] = Kachel::Mauer;
      SetzenAuf(1, y);
      Feld[Spalten][y] = Kachel::Mauer;
      SetzenAuf(Spalten, y);
    }
  };

  leeren();
  mauern();
  FreieParkplaetze = 0;
  StartGefunden = 0;

  DateiFehler fehler;
  auto codes = vorgabe_ ? vorgabe_ : LevelLesen(LevelPfad(LevelNr), &fehler);
  if (!codes) {
    // Without its file the level reads as all zeros and becomes the fallback board.
    fx_.Meldung("Level " + std::to_string(LevelNr) + " kann nicht gelesen werden: " + fehler.Text());
    codes = LevelCodes{};
  }
  int startX = 0, startY = 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      Feld[x][y] = (*codes)[x][y];
      if (Feld[x][y] == Kachel::Parkplatz) ++FreieParkplaetze;
      if (Feld[x][y] == Kachel::Start) {
        Feld[x][y] = Kachel::Leer;
        startX = x;
        startY = y;
        StartGefunden = 1;
      }
      SetzenAuf(x, y);
    }
  }

  if (Feld[1][1] == Kachel::Leer || StartGefunden == 0) {
    leeren();
    mauern();
    StartGefunden = 1;
    startX = 2;
    startY = 2;
  }

  FalltuerOffen = 0;
  SpurModus = 0;
  FahnenZahl = 0;
  FahneX = 0;
  FahneY = 0;
  linie.sichtbar = false;
  DrehBild = 0;

  SpielerX = static_cast<Wert>(startX);
  SpielerY = static_cast<Wert>(startY);
  Cursor();
}

void Spiel::lblNeu_Click() {
  fx_.Klang("Linie.wav", false);
  StartAufstellung();
}

void Spiel::lblEnd_Click() {
  fx_.Klang("Linie.wav", false);
  fx_.Beenden();
}

}  // namespace kribbo
