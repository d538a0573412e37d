#include "loeser/loeser.h"

#include "loeser/loeser_teile.h"

namespace kribbo {

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return KuerzestLoesen(loeser::Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
