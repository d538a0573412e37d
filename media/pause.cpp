#include "pause.h"

#include <chrono>
#include <thread>

namespace kribbo {

void Warten(double sekunden) {
  using Uhr = std::chrono::steady_clock;
  const auto ende = Uhr::now() + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sekunden));
  // A pause always lasts at least its length, and strictly longer than zero.
  while (Uhr::now() <= ende) std::this_thread::sleep_until(ende + std::chrono::microseconds(1));
}

}  // namespace kribbo
