// The game: every rule of play, driven by key presses, clicks and the timer.
// It has the whole game as one value (Spielstand: the board, the state
// variables and everything the window shows) and keeps the moves of the
// current level for taking them back. The window only draws the value and
// forwards events. Nothing here knows Qt or SDL, and no rule opens a file:
// levels and codes come from a DatenQuelle.
#pragma once
#include <filesystem>
#include <memory>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/effekte.h"
#include "game/quelle.h"
#include "game/stand.h"

namespace kribbo {

// Arrow keys as the window reports them.
namespace Taste {
inline constexpr int Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
}

// The four arrows, in the order up, right, down, left: the letter a replay,
// a solution and a hint spell them with, the key, the step on the board and
// the German way to say it.
struct Pfeil {
  char buchstabe;
  int taste;
  int dx, dy;
  const char* richtung;
};
inline constexpr Pfeil kPfeile[4] = {
    {'U', Taste::Hoch, 0, -1, "nach oben"},
    {'R', Taste::Rechts, 1, 0, "nach rechts"},
    {'D', Taste::Runter, 0, 1, "nach unten"},
    {'L', Taste::Links, -1, 0, "nach links"},
};
// The arrow a letter stands for, nothing for any other letter.
inline constexpr const Pfeil* PfeilFuer(char buchstabe) {
  for (const Pfeil& p : kPfeile)
    if (p.buchstabe == buchstabe) return &p;
  return nullptr;
}

class Spiel {
 public:
  // The level set of the folder basis (basis/Level/...).
  Spiel(Effekte& fx, std::filesystem::path basis = ".");
  // Levels and codes from the given source.
  Spiel(Effekte& fx, std::unique_ptr<DatenQuelle> quelle);

  // The whole game as it stands.
  const Spielstand& stand() const { return s_; }
  const DatenQuelle& quelle() const { return *quelle_; }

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
  // The keypad by keyboard: Backspace takes back the last digit, Escape
  // closes the keypad and changes nothing else.
  void ZifferZuruecknehmen();
  void TastenfeldSchliessen();

  // The figure looks the way of an arrow key and nothing else happens (a hint).
  void Blicken(int KeyCode);

  // Sets up level s_.LevelNr: reads it, draws the board, places the figure.
  void StartAufstellung();
  // Sets up level nr (as at start, with an empty history).
  void LevelStarten(int nr);
  // The success panel shows: the level is solved.
  bool Geloest() const { return s_.erfolg.Frame1; }

  // Puts a position in place as it is, with no effect (solver, tests).
  void Laden(const Spielstand& s) { s_ = s; }

  // Taking moves back. Every arrow key that changes the position and every
  // "Neu" that does is a step; a new level starts an empty history. Undo and
  // redo restore a step at once, with no sound, pause or animation, and do
  // nothing while the success panel or the keypad is shown. Both say whether
  // they changed anything.
  bool Zurueck();
  bool Vor();
  size_t ZurueckMoeglich() const { return zurueck_.size(); }
  size_t VorMoeglich() const { return vor_.size(); }
  // Off for the solver, which presses millions of keys and never takes one back.
  void VerlaufFuehren(bool an) { verlaufAn_ = an; if (!an) VerlaufLeeren(); }
  void VerlaufLeeren() { zurueck_.clear(); vor_.clear(); }
  // Bytes the history holds at the moment.
  size_t VerlaufBytes() const;

  // The history as it stands: the values before each step (oldest first) and
  // the steps taken back (the next one to do again last), for saving a game.
  const std::deque<Spielstand>& ZurueckListe() const { return zurueck_; }
  const std::deque<Spielstand>& VorListe() const { return vor_; }
  // Puts a saved game in place, its position and its history exactly as they
  // were, with no effect.
  void Fortsetzen(Spielstand s, std::deque<Spielstand> zurueck, std::deque<Spielstand> vor);
  // The arrow letters of this attempt's moves (stand().zaehler.zuege of
  // them) as the history holds them; empty without a history.
  std::string Zugfolge() const;

  // The level whose code the keypad's OK found last; 0 when it found none.
  int CodeTreffer() const { return codeTreffer_; }

 private:
  // Board procedures on cell (x, y); each keeps Zelle up to date.
  void SetzenAuf(int x, int y);
  void RaeumenAuf(int x, int y);
  void Cursor();
  void BildSetzen(int x, int y, Bild b);  // give a cell a picture directly

  // Media patterns.
  void FigurDrehen(int runden);
  void ZellAnimation(int zelle, const Bild* bilder, int anzahl, std::optional<KlangId> klang);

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

  // The history: value before the event, pushed when the event changed the position.
  bool Schritt(const Spielstand& vorher);  // true when it became a step
  void Zaehlen(const Spielstand& vorher, int KeyCode);
  bool Wechseln(std::deque<Spielstand>& von, std::deque<Spielstand>& nach);
  void DrehungFortsetzen(int drehBild);

  Effekte& fx_;
  std::unique_ptr<DatenQuelle> quelle_;
  Spielstand s_;
  bool verlaufAn_ = true;
  int codeTreffer_ = 0;
  // Whole values (about 1.6 KB each) in blocks that are freed as they empty:
  // 10,000 steps hold about 16 MB.
  std::deque<Spielstand> zurueck_, vor_;
};

// Windows-1252 bytes (as the code file holds them) to UTF-8 for display.
std::string Cp1252NachUtf8(const std::string& bytes);

}  // namespace kribbo
