// What the game window calls to remember the player's progress in the set
// being played, and to continue where the player stopped. Only the game
// window makes one: the replay, the screenshot, the solver and the tests
// record nothing. See docs/fortschritt.md for when the window calls what.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fortschritt/ablage.h"
#include "fortschritt/fortschritt.h"
#include "fortschritt/saetze.h"
#include "fortschritt/schreiber.h"
#include "game/spiel.h"

namespace kribbo {

// Today as "JJJJ-MM-TT", local time.
std::string HeuteText();

// A level solved just now, and what it beat.
struct Geloest {
  Loesung loesung;
  Rekord rekord;
};

class FortschrittFuehrung {
 public:
  // ablage: the player's progress folder; satz: the set being played.
  // Reads the set's progress at once; a damaged file is moved aside and
  // said in the messages.
  FortschrittFuehrung(Ablage ablage, SatzOrt satz, std::function<std::string()> heute = HeuteText);
  // Writes what still waits (see ImHintergrund) before it goes.
  ~FortschrittFuehrung();

  // The progress after a solved level or a typed code is written on a
  // thread of its own from now on (the game window: it never waits for the
  // disk); a failure comes out of the next MeldungenAbholen(). Sichern still
  // returns only when everything is on the disk.
  void ImHintergrund() { hintergrund_ = std::make_unique<Schreiber>(); }
  // Until what was handed to the thread is written (for tests and Sichern).
  void Abwarten();

  const SatzOrt& satz() const { return satz_; }
  const Fortschritt& fortschritt() const { return fortschritt_; }

  // German messages for the player (a file moved aside, a save that failed),
  // each handed out once.
  std::vector<std::string> MeldungenAbholen();

  // At start: the set's saved game goes back into spiel, position and
  // history as they were, and the line to show comes back ("Weiter bei
  // Level 12, wo du aufgehört hast."). Nothing when there is no saved game
  // (or it could not be used): then start as before.
  std::optional<std::string> Fortsetzen(Spiel& spiel);

  // After every event the window hands to the game: a level solved just now
  // is entered and the progress saved. Its counts and records come back for
  // the success panel.
  std::optional<Geloest> NachEreignis(const Spiel& spiel);
  // After the keypad's OK, with Spiel::CodeTreffer().
  void CodeGetippt(int level);

  // When the game ends or the player leaves the set: the progress, the game
  // with its history and the name of the set played last. False (with the
  // messages) when anything could not be written.
  bool Sichern(const Spiel& spiel);

 private:
  bool FortschrittSichern();
  Ablage ablage_;
  SatzOrt satz_;
  std::function<std::string()> heute_;
  Fortschritt fortschritt_;
  bool fortschrittSichern_ = true, standSichern_ = true;
  bool panelGesehen_ = false;
  std::vector<std::string> meldungen_;
  std::unique_ptr<Schreiber> hintergrund_;  // last: its thread reads the members above
};

// The lines the window shows, in the player's language (German without a
// translator: board/sprache.h).
namespace Texte {
// "Züge: 34   Schübe: 12"
std::string Zaehler(int zuege, int schuebe);
// For the success panel: "34 Züge, 12 Schübe – neuer Rekord!" (the record
// only when a best of an earlier solution is beaten).
std::string Erfolg(const Geloest& g);
// "Weiter bei Level 12, wo du aufgehört hast."
std::string Weiter(int level);
// The keypad found no level for what was typed.
std::string FalscherCode();
// "Kribbo – Microban – Level 12: Der lange Weg"
std::string FensterTitel(const std::string& satz, int level, const std::string& titel);
}  // namespace Texte

}  // namespace kribbo
