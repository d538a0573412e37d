// The code keypad's keyboard extras: taking back the last digit and closing
// the keypad without using the code. Neither plays a sound.
#pragma once

namespace kribbo {

class Spiel;

// Removes the last digit of the display; an empty display stays empty.
void ZifferZuruecknehmen(Spiel& s);
// Hides the keypad; the display and the level stay as they are.
void TastenfeldSchliessen(Spiel& s);

}  // namespace kribbo
