// What the game says about a position besides its rules, as the game's
// conduct below the windows: the hint in three steps and the hints that
// follow it, the dead-end notice with the object it names, the dead cells
// (T). It decides which searches run, with which limits, which answers still
// count, and what the line at the bottom of the board holds; the front end
// routes keys and positions to it and draws what it gives: the line as a
// fact (Zeile, worded by ZeileText in the player's language), the marks as
// cells, the dead cells as data.
//
// The searches go through the one job mechanism (auftrag.h): an answer for a
// position that has changed meanwhile is dropped. Everything here is called
// on the owner's thread. No toolkit.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/brett.h"
#include "board/kacheln.h"
#include "game/hinweisart.h"
#include "game/stand.h"
#include "mitte/auftrag.h"

namespace kribbo {

// A hint's step as the front end needs it: what the next run of the
// solution is about, and its cells (indices, 0: none).
struct HinweisFakt {
  using Art = HinweisArt;
  Art art = Art::Feld;
  Code code = 0;     // the object's code (a ball's colour)
  int objekt = 0;    // the object's cell, or the cell the figure heads for
  int ziel = 0;      // where the object is at the end of the run
  bool weg = false;  // the object vanishes there (a ball in a hole, a pair of stars)
  int pfeil = 0;     // the next key, an index into kPfeile
  int schritt = 0;   // the cell that key leads onto; 0 off the board
  bool operator==(const HinweisFakt&) const = default;
};

// What the line at the bottom of the board says, as a fact with its numbers.
struct Zeile {
  enum class Art : std::uint8_t {
    Keine,
    Suche,          // a hint is being searched
    Hinweis,        // step `stufe` of `hinweis`
    Sackgasse,      // the position is proven dead: `text` is the proof, its object named
    KeinZiel,       // no hint: the board has no goal
    KeinAblauf,     // no hint: the system gives no thread for the search
    NichtGefunden,  // no hint found: the search ended by `ende` (a LoeserEnde)
    Eigene,         // a short notice of the front end's own: `text`, worded already
  };
  Art art = Art::Keine;
  int millisekunden = 0;  // how long it stays; 0: until the position changes
  int stufe = 0;
  HinweisFakt hinweis;
  int ende = 0;
  std::string text;
  bool operator==(const Zeile&) const = default;
};

// The line in the player's language (the translator the front end set, see
// board/sprache.h); empty for Keine.
std::string ZeileText(const Zeile& z);

// The marks on the board, as cells (0: none): the hint's object from step 1
// on, where it goes from step 2 on, the cell the next step leads onto at
// step 3; the object a dead end names.
struct Marken {
  int objekt = 0, ziel = 0, schritt = 0, tot = 0;
  bool operator==(const Marken&) const = default;
};

// Cells on which an object can stand but can no longer reach its end: kiste
// for boxes, kugel[k] for a ball of colour k = 1..3.
struct ToteZellen {
  std::array<bool, Zellen + 1> kiste{};
  std::array<std::array<bool, Zellen + 1>, 4> kugel{};
  bool Leer() const;
  bool operator==(const ToteZellen&) const = default;
};

class Rat {
 public:
  struct Grenzen {
    double hinweisSekunden = 8.0;
    double sackgasseSekunden = 3.0;
    std::uint64_t bytes = 512ull << 20;
  };
  // beiAntwort: a search's answer has changed the line or the marks; blick
  // is the arrow key the figure turns to (step 3 shown), else 0. It is also
  // called when a call below changes them.
  Rat(std::unique_ptr<Faden> hinweisFaden, std::unique_ptr<Faden> sackgassenFaden,
      std::function<void(int blick)> beiAntwort, Grenzen grenzen);
  Rat(std::unique_ptr<Faden> hinweisFaden, std::unique_ptr<Faden> sackgassenFaden,
      std::function<void(int blick)> beiAntwort)
      : Rat(std::move(hinweisFaden), std::move(sackgassenFaden), std::move(beiAntwort), Grenzen{}) {}
  Rat(const Rat&) = delete;
  Rat& operator=(const Rat&) = delete;

  // After every event, the position on the board. A new one (the turning
  // flag's frame does not count) drops what was said about the old one,
  // cancels a hint search, starts the dead-end check and, while they are
  // shown, finds the dead cells again. True when it was new.
  bool Stellung(const Spielstand& s);

  // H. While the success panel or the keypad is shown nothing happens. On a
  // position already proven dead, or a board without a goal, the answer comes
  // at once; otherwise a search starts and the line says so. Its answer is
  // the hint's first step; H again on the same position gives the second
  // and the third with no new search. A new position starts again at the
  // first. On a position the last hint's solution passes through (the
  // player followed it, or went back along it) the answer is that
  // solution's rest, at once.
  void Hinweis(const Spielstand& s);
  // Any other key: a hint search still running is given up.
  void HinweisAbbrechen();
  // The line's time is up: it goes (a hint's words come back over a notice
  // of the front end's own).
  void NotizAbgelaufen();
  // A short notice of the front end's own; a proof of a dead end or a
  // running search keeps the line.
  void Mitteilen(const std::string& text);

  // T: the dead cells shown or hidden. True the first time they are shown
  // (the front end says once what the shading means).
  bool ToteUmschalten(const Spielstand& s);
  bool ToteAn() const { return toteAn_; }
  // The dead cells while shown, else none.
  const ToteZellen& Tote() const { return tote_; }

  const Zeile& zeile() const { return zeile_; }
  Marken marken() const;
  int HinweisStufe() const { return stufe_; }
  bool SuchtHinweis() const { return hinweisSuche_.Laeuft(); }
  bool Sackgasse() const { return sackgasse_.has_value(); }

 private:
  void HinweisErhalten(const Spielstand& stellung, const std::string& tasten, int ende,
                       const std::optional<HinweisFakt>& plan);
  void StufeZeigen();
  void SackgasseErhalten(const std::string& grund);
  void SackgasseZeigen();
  void Melden(int blick = 0);

  std::function<void(int)> beiAntwort_;
  Grenzen grenzen_;
  std::optional<Spielstand> stellung_;  // the position last seen, flag frame cleared
  bool geloest_ = false;
  std::optional<std::string> sackgasse_;  // the proof for the position, once found, its object named
  int sackgasseZelle_ = 0;                 // the object it names
  Zeile zeile_;
  HinweisFakt plan_;  // for the position last seen, while stufe_ > 0
  int stufe_ = 0;
  // The last solution a hint was read off, and the position it starts from:
  // a player who follows it gets the next hint from its rest.
  std::optional<Spielstand> loesungStart_;
  std::string loesungTasten_;
  bool toteAn_ = false, toteErklaert_ = false;
  ToteZellen tote_;
  // Last: gone first, and with them any answer on its way.
  Auftrag hinweisSuche_, sackgassenPruefung_;
};

}  // namespace kribbo
