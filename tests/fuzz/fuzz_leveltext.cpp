// Fuzz target: the level text parser. Whatever it accepts prints back to a
// text that reads as the same level.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/kacheln.h"
#include "board/leveltext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const std::string_view text(reinterpret_cast<const char*>(daten), n);
  for (bool nurDatei : {false, true}) {
    DateiFehler fehler;
    const auto codes = TextZuLevel(text, &fehler, nurDatei);
    if (!codes) {
      if (fehler.grund.empty()) std::abort();  // a refusal always says why
      continue;
    }
    for (int x = 1; x <= 20; ++x)
      for (int y = 1; y <= 12; ++y) {
        const int c = (*codes)[x][y];
        if (nurDatei ? !IstDateiCode(c) : KachelArtVon(c) == nullptr) std::abort();
      }
    const auto nochmal = TextZuLevel(LevelZuText(*codes), nullptr, nurDatei);
    if (!nochmal || *nochmal != *codes) std::abort();
  }
  return 0;
}
