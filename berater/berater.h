// The adviser: what the game says about a position besides its rules (a hint
// for the next step, the proof that the level can no longer be solved) and
// the check of a drawing in the editor. It decides which searches run, with
// which limits, which answers still count and what the player reads; the
// windows show its notice and nothing of their own.
//
// Every search runs on a thread of its own with a budget of time and memory
// and a cancel flag. Answers come back through the owner's Zusteller, which
// runs them on the owner's thread (the window posts them to its event loop);
// everything else here is called on that thread too. An answer for a position
// or a drawing that has changed meanwhile is dropped. No Qt.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "berater/hintergrund.h"
#include "berater/stufen.h"
#include "board/leveldatei.h"
#include "game/stand.h"
#include "werkzeuge/pruefung.h"

namespace kribbo {

// Runs a job on the owner's thread, later, one at a time. Jobs must not run
// once the adviser is gone (a window posts them with itself as the receiver,
// and the adviser is its member).
using Zusteller = std::function<void(std::function<void()>)>;

// What the line at the bottom of the board says.
struct Notiz {
  std::string text;       // empty: no notice
  int millisekunden = 0;  // how long it stays; 0: until the position changes
  bool operator==(const Notiz&) const = default;
};

// Hints and dead ends for the game window.
class SpielBerater {
 public:
  struct Grenzen {
    double hinweisSekunden = 8.0;
    double sackgasseSekunden = 3.0;
    std::uint64_t bytes = 512ull << 20;
  };
  // beiAntwort: an answer has changed the notice or the hint's cell; blick is
  // the arrow key the figure turns to (a hint found), else 0.
  SpielBerater(Zusteller zusteller, std::function<void(int blick)> beiAntwort, Grenzen grenzen);
  SpielBerater(Zusteller zusteller, std::function<void(int blick)> beiAntwort)
      : SpielBerater(std::move(zusteller), std::move(beiAntwort), Grenzen{}) {}
  ~SpielBerater();  // cancels the searches and waits for their threads
  SpielBerater(const SpielBerater&) = delete;
  SpielBerater& operator=(const SpielBerater&) = delete;

  // After every event, the position on the board. A new one (the turning
  // flag's frame does not count) drops what was said about the old one,
  // cancels a hint search and starts the dead-end check. True when it was new.
  bool Stellung(const Spielstand& s);

  // H. While the success panel or the keypad is shown nothing happens. On a
  // position already proven dead, or a board without a goal, the answer comes
  // at once; otherwise a search starts and the notice says so. Its answer is
  // the hint's first step (the object the solution moves next); H again on
  // the same position gives the second (where the coming run of pushes
  // leaves it) and the third (the next step, the figure turned toward it),
  // with no new search. A new position starts again at the first. On a
  // position the last hint's solution passes through (the player followed
  // it, or went back along it) the answer is that solution's rest, at once.
  void Hinweis(const Spielstand& s);
  // Any other key: a hint search still running is given up.
  void HinweisAbbrechen();
  // The notice's time is up: it goes, and with it the hint's cell.
  void NotizAbgelaufen();
  // A short notice of the window's own (a click that does nothing, say); a
  // proof of a dead end or a running search keeps the line.
  void Mitteilen(const std::string& text);

  const Notiz& notiz() const { return notiz_; }
  // The hint's step shown (0: none, 1 to 3) and its marks, as cells (0: none):
  // the object from step 1 on, where it goes from step 2 on, the cell the
  // next step leads onto at step 3.
  int HinweisStufe() const { return stufe_; }
  int HinweisObjekt() const { return stufe_ >= 1 ? plan_.objekt : 0; }
  int HinweisZiel() const { return stufe_ >= 2 ? plan_.ziel : 0; }
  int HinweisZelle() const { return stufe_ >= 3 ? plan_.schritt : 0; }
  bool SuchtHinweis() const { return sucht_; }
  bool Sackgasse() const { return sackgasse_.has_value(); }
  // The object the proof of a dead end names, as a cell (0: none), for the
  // window to mark.
  int SackgassenZelle() const { return sackgasse_ ? sackgasseZelle_ : 0; }

  // The sentences, for whoever needs to recognise them.
  static std::string SucheText();
  static std::string SackgassenText(const std::string& grund);
  // A proof names its object by its cell, "(8,4)": the sentence names it as
  // the player sees it ("die rote Kugel", "die markierte Kiste") and the
  // cell comes apart for the mark. A sentence without a cell stays as it is.
  struct Benannt {
    std::string text;
    int zelle = 0;
  };
  static Benannt SackgasseBenennen(const Spielstand& s, const std::string& grund);

 private:
  void HinweisErhalten(std::uint64_t nr, const Spielstand& stellung, const LoeserErgebnis& e,
                       const std::optional<HinweisPlan>& plan);
  void StufeZeigen();
  void SackgasseErhalten(std::uint64_t nr, const std::string& grund);
  void Melden(int blick = 0);

  Zusteller zusteller_;
  std::function<void(int)> beiAntwort_;
  Grenzen grenzen_;
  std::optional<Spielstand> stellung_;  // the position last seen, flag frame cleared
  bool geloest_ = false;
  std::uint64_t stellungNr_ = 0, hinweisNr_ = 0;
  bool sucht_ = false;
  std::optional<std::string> sackgasse_;  // the proof for the position, once found
  int sackgasseZelle_ = 0;                 // the object it names
  Notiz notiz_;
  HinweisPlan plan_;  // for the position last seen, while stufe_ > 0
  // The last solution a hint was read off, and the position it starts from:
  // a player who follows it gets the next hint from its rest.
  std::optional<Spielstand> loesungStart_;
  std::string loesungTasten_;
  int stufe_ = 0;
  Hintergrund hinweisSuche_, sackgassenPruefung_;  // last: their jobs use the members above
};

// The editor's check (F6) of a drawing, off the window's thread.
class PruefBerater {
 public:
  explicit PruefBerater(Zusteller zusteller, LoeserGrenzen grenzen = StandardGrenzen());
  ~PruefBerater();  // cancels the check and waits for its thread, which gives up at once
  PruefBerater(const PruefBerater&) = delete;
  PruefBerater& operator=(const PruefBerater&) = delete;

  // 20 s and 2 million positions: a few hundred MB at most.
  static LoeserGrenzen StandardGrenzen();

  // What the designer calls the drawing: "Level 4" when it is level 4 as
  // saved, else "Die Zeichnung".
  static std::string Name(const std::string& levelName, bool ungesichert);

  // Starts the check of codes; fertig gets the report (the same words as
  // --check) on the owner's thread. A check still running is given up and
  // says nothing. Returns the text to show meanwhile, or, when no thread can
  // be had, the message that says so (and nothing runs).
  struct Start {
    bool laeuft;
    std::string text;
  };
  Start Pruefen(const LevelCodes& codes, const std::string& name, std::function<void(const std::string&)> fertig);
  // The check is given up; fertig is not called.
  void Abbrechen();
  bool Laeuft() const { return laeuft_; }

 private:
  Zusteller zusteller_;
  LoeserGrenzen grenzen_;
  std::uint64_t nr_ = 0;
  bool laeuft_ = false;
  Hintergrund faden_;
};

}  // namespace kribbo
