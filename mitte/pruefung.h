// The editor's check (F6) of a drawing, off the window's thread, through the
// one job mechanism: whether the level can be solved, in the words of
// --check. A newer check or a cancel drops the answer of an older one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/leveldatei.h"
#include "mitte/auftrag.h"

namespace kribbo {

class Pruefung {
 public:
  // 20 s and 2 million positions: a few hundred MB at most.
  struct Grenzen {
    double sekunden = 20;
    std::uint64_t zustaende = 2'000'000;
  };
  Pruefung(std::unique_ptr<Faden> faden, Grenzen grenzen);
  explicit Pruefung(std::unique_ptr<Faden> faden) : Pruefung(std::move(faden), Grenzen{}) {}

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
  void Abbrechen() { auftrag_.Abbrechen(); }
  // Abbrechen, and waits for the thread: for a window that closes.
  void Beenden() { auftrag_.Beenden(); }
  bool Laeuft() const { return auftrag_.Laeuft(); }

 private:
  Grenzen grenzen_;
  Auftrag auftrag_;
};

}  // namespace kribbo
