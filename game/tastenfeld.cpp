/*
 * Keyboard keypad helpers that remove the last typed digit or hide the keypad.
 */
#include "game/tastenfeld.h"

#include "game/spiel.h"

namespace kribbo {

void ZifferZuruecknehmen(Spiel& s) {
  if (!s.lblPass.empty()) s.lblPass.pop_back();
}

void TastenfeldSchliessen(Spiel& s) { s.frmPasswort = false; }

}  // namespace kribbo
