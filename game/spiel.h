// The game: every rule of play, driven by key presses, clicks and the timer.
// It owns the game state and everything the window shows (which picture each
// cell, the figure and the overlay show, the flag line, the panels); the
// window only draws this and forwards events. Nothing here knows Qt or SDL.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "board/zustand.h"
#include "game/effekte.h"

namespace kribbo {

// Arrow keys as the window reports them.
namespace Taste {
inline constexpr int Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
}

struct Overlay {          // imgAni
  bool sichtbar = false;
  int zelle = 1;          // the cell it covers
  Bild bild = Bild::img1_1;
};

struct Linie {            // the dotted red line between a pair of flags
  bool sichtbar = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class Spiel : public Spielzustand {
 public:
  explicit Spiel(Effekte& fx, std::filesystem::path basis = ".");

  // Window events.
  void Form_Activate();
  void Form_KeyDown(int KeyCode);
  void Timer1_Timer();
  void lblNeu_Click();
  void lblEnd_Click();
  void cmdOK_Click();
  void Label4_Click();
  void cmdPass_Click(int Index);
  void cmdPassOK_Click();

  // Sets up level LevelNr: reads its file, draws the board, places the figure.
  void StartAufstellung();

  // For the solver and batch checks: every set-up uses these codes instead of
  // a file, and no code file is read.
  void Vorgabe(const LevelCodes& codes) { vorgabe_ = codes; }

  // What the window shows besides the board cells.
  Bild Boing = Bild::imgBoing1;  // the figure's picture
  int BoingZelle = 0;            // the cell the figure is drawn on (0 before the first set-up)
  Overlay imgAni;
  Linie linie;
  std::string LblPuzzle = "Level 1";
  bool Frame1 = false;           // success panel
  std::string Label1_2;          // number of the solved level
  std::string Label3;            // "Der Geheimcode für Level N ist:"
  std::string Label5 = "000000"; // the next level's code (UTF-8)
  bool frmPasswort = false;      // code keypad
  std::string lblPass;           // digits typed on the keypad

  std::filesystem::path LevelPfad(int nr) const;
  std::filesystem::path CodePfad() const;

 private:
  // Board procedures on cell (x, y); each keeps Zelle up to date.
  void SetzenAuf(int x, int y);
  void RaeumenAuf(int x, int y);
  void Cursor();
  void BildSetzen(int x, int y, Bild b);  // give a cell a picture directly

  // Media patterns.
  void FigurDrehen(int runden);
  void ZellAnimation(int zelle, const Bild* bilder, int anzahl, const char* klang);

  // Move dispatch parts.
  void SpurMarke();
  void KisteVerschieben();
  void KugelVerschieben();
  void SternVerschieben();
  void Verschieben();  // steps 4 to 6 of a push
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

  Effekte& fx_;
  std::filesystem::path basis_;
  std::optional<LevelCodes> vorgabe_;
};

// Windows-1252 bytes (as the code file holds them) to UTF-8 for display.
std::string Cp1252NachUtf8(const std::string& bytes);

}  // namespace kribbo
