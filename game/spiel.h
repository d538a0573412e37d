// The game: the step of game/schritt.h with what lies around it. It has the
// whole game as one value (Spielstand: the board, the state variables and
// everything the window shows), hands each input to the rules with the time
// of day and its level source, sends the effects to an Effekte in order, and
// keeps the moves of the current level for taking them back. Nothing here
// knows Qt or SDL, and no rule opens a file: levels and codes come from a
// DatenQuelle.
#pragma once
#include <filesystem>
#include <memory>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/effekte.h"
#include "game/quelle.h"
#include "game/schritt.h"
#include "game/stand.h"

namespace kribbo {

class Spiel {
 public:
  // The level set of the folder basis (basis/Level/...).
  Spiel(Effekte& fx, std::filesystem::path basis = ".");
  // Levels and codes from the given source.
  Spiel(Effekte& fx, std::unique_ptr<DatenQuelle> quelle);

  // The whole game as it stands.
  const Spielstand& stand() const { return s_; }
  const DatenQuelle& quelle() const { return *quelle_; }

  // One input: the step (game/schritt.h) on the game's value, its effects
  // to fx in order, and the history kept.
  void Eingeben(const Eingabe& e);

  // Window events, each one input.
  void Form_Activate() { Eingeben({Eingabe::Art::Aktivieren}); }
  void Form_KeyDown(int KeyCode) { Eingeben({Eingabe::Art::Taste, KeyCode}); }
  void Timer1_Timer() { Eingeben({Eingabe::Art::Tick}); }
  void lblNeu_Click() { Eingeben({Eingabe::Art::Neu}); }
  void lblEnd_Click() { Eingeben({Eingabe::Art::Ende}); }
  void cmdOK_Click() { Eingeben({Eingabe::Art::OK}); }
  void Label4_Click() { Eingeben({Eingabe::Art::Geheimcode}); }
  void cmdPass_Click(int Index) { Eingeben({Eingabe::Art::Ziffer, Index}); }
  void cmdPassOK_Click() { Eingeben({Eingabe::Art::TastenfeldOK}); }
  // The keypad by keyboard: Backspace takes back the last digit, Escape
  // closes the keypad and changes nothing else.
  void ZifferZuruecknehmen() { Eingeben({Eingabe::Art::ZifferZurueck}); }
  void TastenfeldSchliessen() { Eingeben({Eingabe::Art::TastenfeldZu}); }

  // The figure looks the way of an arrow key and nothing else happens (a hint).
  void Blicken(int KeyCode) { Eingeben({Eingabe::Art::Blicken, KeyCode}); }

  // Sets up level s_.LevelNr again, as LevelStarten does.
  void StartAufstellung() { LevelStarten(s_.LevelNr); }
  // Sets up level nr (as at start, with an empty history).
  void LevelStarten(int nr) { Eingeben({Eingabe::Art::LevelStarten, nr}); }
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
  // Off for batch runs that press millions of keys and never take one back.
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
  // The history: value before the event, pushed when the event changed the position.
  bool VerlaufSchritt(const Spielstand& vorher);  // true when it became a step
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
