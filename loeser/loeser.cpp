#include "loeser/loeser.h"

#include <algorithm>

#include "loeser/loeser_teile.h"

namespace kribbo {

LoeserGrenzen HinweisGrenzen(const std::atomic<bool>* abbruch) {
  LoeserGrenzen g;
  g.sekunden = 8.0;
  g.bytes = std::min<std::uint64_t>(g.bytes, std::uint64_t{512} << 20);
  g.abbruch = abbruch;
  return g;
}

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return KuerzestLoesen(loeser::Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
