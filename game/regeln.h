// The rules of play as procedures on one position, in place: what the step
// (game/schritt.h) and the game (Spiel) run. Every effect goes to fx, which
// may be null (the solver's fast arrow); nothing here reads a clock or opens
// a file: the time of day and the level set come with the Umgebung.
#pragma once
#include <optional>

#include "board/satzdatei.h"
#include "game/effekte.h"
#include "game/schritt.h"

namespace kribbo {

class Regeln {
 public:
  // feste: where button and trapdoor lie, when the caller knows it (the
  // solver); without it the trapdoor check looks at the board.
  Regeln(Spielstand& s, Effekte* fx, const Umgebung* u, const Feste* feste = nullptr)
      : s_(s), fx_(fx), u_(u), feste_(feste) {}

  // The input, as the window's handler of the same name would run it.
  void Ausfuehren(const Eingabe& e);

  void Form_KeyDown(int KeyCode) { Zug(KeyCode); }
  void Timer1_Timer();
  void lblNeu_Click();
  void lblEnd_Click();
  void cmdOK_Click();
  void Label4_Click();
  void cmdPass_Click(int Index);
  void cmdPassOK_Click();
  void ZifferZuruecknehmen();
  void TastenfeldSchliessen();
  void Blicken(int KeyCode);
  void StartAufstellung();
  void LevelStarten(int nr);

  // The level whose code the keypad's OK found; 0 when it found none.
  int codeTreffer = 0;

 private:
  // Board procedures on cell (x, y).
  void SetzenAuf(int x, int y);
  void RaeumenAuf(int x, int y);
  void Cursor();
  void BildSetzen(int x, int y, Bild b);  // give a cell a picture directly

  // Media patterns.
  void FigurDrehen(int runden);
  void ZellAnimation(int zelle, const Bild* bilder, int anzahl, std::optional<KlangId> klang);

  // Effects, when there is anyone to see and hear them.
  void Klang(KlangId k, bool gesteuert) { if (fx_) fx_->Klang(k, gesteuert); }
  void Pause(double sekunden) { if (fx_) fx_->Pause(sekunden); }
  void ZelleZeigen(int zelle) { if (fx_) fx_->ZelleZeigen(zelle, s_); }
  void FigurZeigen() { if (fx_) fx_->FigurZeigen(s_); }
  void AniZeigen() { if (fx_) fx_->AniZeigen(s_); }
  void LinieZeigen() { if (fx_) fx_->LinieZeigen(s_); }
  void PanelZeigen() { if (fx_) fx_->PanelZeigen(s_); }
  void Meldung(const std::string& text) { if (fx_) fx_->Meldung(text); }

  // Move dispatch parts; (nx, ny) is the cell ahead of the figure.
  void Zug(int KeyCode);
  void SpurMarke();
  void KisteVerschieben(int nx, int ny);
  void KugelVerschieben(int nx, int ny);
  void SternVerschieben(int nx, int ny);
  void Verschieben(int nx, int ny);  // steps 4 to 6 of a push
  void Zerplatzen(int x, int y);
  void SternPrüfen(int x, int y);
  void SternRaeumen(int x, int y);
  void FalltürPrüfen();
  void PassierenJa();
  void PassierenNein();
  void ÖlPrüfen();
  void Beamen();
  void FahnenAktivierung();
  void Ziel();
  std::optional<SatzDatei> CodeDatei();

  Spielstand& s_;
  Effekte* fx_;
  const Umgebung* u_;  // null: no level set (the solver), the goal only says solved
  const Feste* feste_;
  // The step of the arrow key being handled (Zug), for the cells ahead.
  int schrittX_ = 0, schrittY_ = 0;
};

}  // namespace kribbo
