// Fuzz target: the solution file reader. Every line it refuses gets a
// reason, every solution it takes holds a level number in range and arrow
// letters only, and what is written back reads as the same solutions.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "planer/loesungsdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const std::string_view text(reinterpret_cast<const char*>(daten), n);
  const Loesungen l = LoesungenLesen(text);
  int letzte = 0;
  for (const auto& f : l.fehler) {
    if (f.grund.empty() || f.zeile <= letzte) std::abort();
    letzte = f.zeile;
  }
  std::map<int, std::string> beste;
  for (const auto& z : l.zeilen) {
    if (z.level < 1 || z.level > 32767 || z.tasten.empty()) std::abort();
    if (z.tasten.find_first_not_of("URDL") != std::string::npos) std::abort();
    beste[z.level] = z.tasten;
  }
  const Loesungen zurueck = LoesungenLesen(LoesungenAlsText(beste));
  if (!zurueck.fehler.empty() || zurueck.zeilen.size() != beste.size()) std::abort();
  for (const auto& z : zurueck.zeilen)
    if (beste[z.level] != z.tasten) std::abort();
  return 0;
}
