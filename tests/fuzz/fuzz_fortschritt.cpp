// Fuzz target: the progress text and the saved game on any bytes. What reads
// as good writes back to the same; a saved game that reads as good can be
// put in place and played on (the ranges the rules rely on hold).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fortschritt/fortschritt.h"
#include "fortschritt/standdatei.h"
#include "game/spiel.h"

namespace {
void Muss(bool b) {
  if (!b) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const std::string_view bytes(reinterpret_cast<const char*>(daten), n);

  const FortschrittGelesen f = FortschrittAusText(bytes);
  if (f.lage == FortschrittLage::Gelesen) {
    const FortschrittGelesen wieder = FortschrittAusText(FortschrittText(f.fortschritt));
    Muss(wieder.lage == FortschrittLage::Gelesen && wieder.fortschritt == f.fortschritt);
  }

  const StandGelesen s = StandAusBytes(bytes);
  if (s.lage == StandLage::Gelesen) {
    const auto b = StandBytes(s.spiel);
    const StandGelesen wieder = StandAusBytes(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    Muss(wieder.lage == StandLage::Gelesen && wieder.spiel == s.spiel);
    KeineEffekte fx;
    Spiel spiel(fx, std::make_unique<SpeicherQuelle>());
    spiel.Fortsetzen(s.spiel.stand, s.spiel.zurueck, s.spiel.vor);
    for (int taste : {Taste::Links, Taste::Hoch, Taste::Rechts, Taste::Runter, Taste::Rechts}) {
      spiel.Form_KeyDown(taste);
      spiel.Timer1_Timer();
    }
    while (spiel.Zurueck()) {
    }
  }
  return 0;
}
