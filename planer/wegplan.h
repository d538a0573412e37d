// Click to walk: the keys that take the figure to a clicked cell by a
// shortest way that pushes nothing. The window feeds them to the game one
// at a time, as if the arrow keys were pressed, so sounds, trail, flags,
// apples and teleporters on the way do what they do under the keys.
//
// A way that changes nothing but the figure's cell is taken when there is
// one, however long; only a cell it cannot reach so is walked to by the
// shortest way that eats apples, leaves a trail, turns flags or opens and
// closes trapdoors on the way. A cell reachable only by pushing is not
// reachable. Each way is found by pressing keys on copies of the position
// through the engine, so every rule holds on it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/stand.h"
#include "planer/stellung.h"

namespace kribbo {

class Wegplan {
 public:
  // The ways from the figure's cell in this position. While the success
  // panel or the keypad shows, no cell is reachable.
  explicit Wegplan(const Spielstand& stand);
  ~Wegplan();

  // The keys (U R D L) to cell zelle (1..240), or a teleporter's cell that
  // sends the figure on; nothing for the figure's own cell and for a cell
  // it cannot reach without pushing.
  std::optional<std::string> Tasten(int zelle);
  bool Erreichbar(int zelle) { return Tasten(zelle).has_value(); }
  // Reached without changing anything but the figure's cell.
  bool Ruhig(int zelle) const;

 private:
  struct Weit;  // the ways that change something on the way, searched when first asked
  void WeitSuchen();

  Spielzustand start_;
  bool gesperrt_ = false;
  planer::RuhigesGebiet ruhig_;
  std::unique_ptr<Weit> weit_;
};

}  // namespace kribbo
