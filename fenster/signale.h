// SIGTERM, SIGINT and SIGHUP end the program through its event loop: exec()
// returns 128 + the signal's number, and what the windows leave behind (the
// editor's test-play set, the program's runtime folder) is removed by the
// code after it, as after "Ende". Handled at the next turn of the loop, so
// after a sound or an animation that is playing.
#pragma once

namespace kribbo {

// Call once, after the QApplication is made.
void SignaleAbfangen();

}  // namespace kribbo
