/*
 * Turns key letters into arrow indices and replays a key string from a position to check whether
 * it wins.
 */
#include "loeser/motor.h"

#include <string>

namespace kribbo::loeser {

int TastenIndex(char c) {
  const Pfeil* p = PfeilFuer(c);
  return p ? static_cast<int>(p - kPfeile) : -1;
}

bool SpieltZumSieg(const Spielzustand& von, const std::string& tasten) {
  Motor m;
  m.Laden(von);
  for (size_t i = 0; i < tasten.size(); ++i) {
    const int t = TastenIndex(tasten[i]);
    if (t < 0) return false;
    // A win before the last key fails.
    if (m.Druecken(t)) return i + 1 == tasten.size();
  }
  return false;
}

}  // namespace kribbo::loeser
