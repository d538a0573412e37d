// Pauses that pace the animations: they sleep on a steady clock, so they burn
// no core and know nothing of midnight, and handle no event meanwhile.
#pragma once

namespace kribbo {
void Warten(double sekunden);
}
