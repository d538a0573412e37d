// The backward search (rueckwaerts.cpp): boxes pulled back from the solved
// position, for levels of boxes alone with one goal and as many boxes as
// targets. Keys that play to a win, or "" when none was found within the
// limits (which proves nothing).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/zustand.h"
#include "loeser/freie_schritte.h"
#include "loeser/loeser.h"
#include "loeser/tafeln.h"

namespace kribbo::loeser {

// The forward search's positions so far can be handed in: a pulled position
// that is one of them joins the keys to it (`vorweg`) with the pushes back
// from it. `treffpunkte` calls its argument for each of them.
struct Vorwaerts {
  std::function<void(const std::function<void(const Spielzustand&, std::uint32_t)>&)> treffpunkte;
  std::function<std::string(std::uint32_t)> vorweg;
};
bool RueckwaertsMoeglich(const Spielzustand& z, const Tafeln& tafeln);

std::string RueckwaertsLoesen(const Spielzustand& stellung, const FreieSchritte& frei, const LoeserGrenzen& grenzen,
                              std::uint64_t& besucht, const Vorwaerts* vorwaerts = nullptr);

}  // namespace kribbo::loeser
