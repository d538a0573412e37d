// Level set-up, figure placement, the bottom bar, and the media patterns the
// rules share (figure spin, cell overlay animation).
#include <string>

#include "game/regeln.h"

namespace kribbo {

void Regeln::SetzenAuf(int x, int y) { Setzen(s_, x, y); }

void Regeln::RaeumenAuf(int x, int y) { FeldRäumen(s_, x, y); }

void Regeln::BildSetzen(int x, int y, Bild b) { s_.BildAn(x, y) = b; }

// Puts the figure picture on the figure's cell and shows it there at once.
void Regeln::Cursor() {
  s_.figur.BoingZelle = ZellIndex(s_.SpielerX, s_.SpielerY);
  FigurZeigen();
}

// The figure turns on its cell, n rounds of up, right, down, left; it ends looking left.
void Regeln::FigurDrehen(int runden) {
  for (int r = 0; r < runden; ++r) {
    for (int k = 1; k <= 4; ++k) {
      s_.figur.Boing = imgBoing(k);
      FigurZeigen();
      Pause(0.001);
    }
  }
}

// The overlay covers a cell and steps through its frames; the cell's own
// picture is left for the caller.
void Regeln::ZellAnimation(int zelle, const Bild* bilder, int anzahl, std::optional<KlangId> klang) {
  s_.imgAni.sichtbar = true;
  s_.imgAni.zelle = zelle;
  if (klang) Klang(*klang, false);
  for (int i = 0; i < anzahl; ++i) {
    s_.imgAni.bild = bilder[i];
    AniZeigen();
    Pause(0.01);
  }
  s_.imgAni.sichtbar = false;
}

void Regeln::LevelStarten(int nr) {
  s_.LevelNr = static_cast<Wert>(nr);
  StartAufstellung();
}

void Regeln::StartAufstellung() {
  s_.LblPuzzle = "Level " + std::to_string(s_.LevelNr);
  s_.erfolg.Frame1 = false;
  s_.zaehler = Zaehler{};

  auto leeren = [this] {
    for (int x = 1; x <= Spalten; ++x) {
      for (int y = 1; y <= Zeilen; ++y) {
        s_.Feld[x][y] = Kachel::Leer;
        SetzenAuf(x, y);
        s_.Boden[x][y] = Kachel::Leer;
      }
    }
  };
  auto mauern = [this] {
    for (int x = 1; x <= Spalten; ++x) {
      s_.Feld[x][1] = Kachel::Mauer;
      SetzenAuf(x, 1);
      s_.Feld[x][Zeilen] = Kachel::Mauer;
      SetzenAuf(x, Zeilen);
    }
    for (int y = 1; y <= Zeilen; ++y) {
      s_.Feld[1][y] = Kachel::Mauer;
      SetzenAuf(1, y);
      s_.Feld[Spalten][y] = Kachel::Mauer;
      SetzenAuf(Spalten, y);
    }
  };

  leeren();
  mauern();
  s_.FreieParkplaetze = 0;
  s_.StartGefunden = 0;

  DateiFehler fehler;
  auto codes = u_->quelle.Level(s_.LevelNr, &fehler);
  if (!codes) {
    // Without its file the level reads as all zeros and becomes the fallback board.
    Meldung("Level " + std::to_string(s_.LevelNr) + " kann nicht gelesen werden: " + fehler.Text());
    codes = LevelCodes{};
  }
  int startX = 0, startY = 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      s_.Feld[x][y] = (*codes)[x][y];
      // The start marker (also the one on a box target, which Setzen lays
      // onto its target) marks where the figure begins.
      if (const KachelArt* art = KachelArtVon(s_.Feld[x][y]); art && art->start) {
        if (s_.Feld[x][y] == Kachel::Start) s_.Feld[x][y] = Kachel::Leer;
        startX = x;
        startY = y;
        s_.StartGefunden = 1;
      }
      SetzenAuf(x, y);
      // A box target counts as free while no box stands on it; a box that
      // starts on its target (code 25) leaves it filled.
      if (s_.Boden[x][y] == Kachel::Parkplatz && s_.Feld[x][y] == Kachel::Leer) ++s_.FreieParkplaetze;
    }
  }

  if (s_.Feld[1][1] == Kachel::Leer || s_.StartGefunden == 0) {
    leeren();
    mauern();
    s_.StartGefunden = 1;
    startX = 2;
    startY = 2;
  }

  s_.FalltuerOffen = 0;
  s_.SpurModus = 0;
  s_.FahnenZahl = 0;
  s_.FahneX = 0;
  s_.FahneY = 0;
  s_.linie.sichtbar = false;
  s_.DrehBild = 0;

  s_.SpielerX = static_cast<Wert>(startX);
  s_.SpielerY = static_cast<Wert>(startY);
  Cursor();
}

// "Neu" starts the level again. On the success panel it starts the next
// level, as OK does.
void Regeln::lblNeu_Click() {
  if (s_.erfolg.Frame1) return cmdOK_Click();
  Klang(KlangId::Linie, false);
  StartAufstellung();
}

void Regeln::lblEnd_Click() {
  Klang(KlangId::Linie, false);
  if (fx_) fx_->Beenden();
}

}  // namespace kribbo
