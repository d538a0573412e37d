// SIGTERM, SIGINT and SIGHUP end the program through its event loop: exec()
// returns 128 + the signal's number, and what the windows leave behind (the
// editor's test-play set, the program's runtime folder) is removed by the
// code after it, as after "Ende". Handled at the next turn of the loop, so
// after a sound or an animation that is playing.
//
// The first signal runs beenden (the game window: save, as closing the
// window does) before the loop ends; one that comes while it runs only
// lands in the pipe and is dropped, so it cannot cut a file being written
// (each file is written whole and renamed in place anyway).
#pragma once
#include <functional>

namespace kribbo {

// Call once, after the QApplication is made.
void SignaleAbfangen(std::function<void()> beenden = {});

}  // namespace kribbo
