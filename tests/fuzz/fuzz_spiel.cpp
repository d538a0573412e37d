// Fuzz target: the engine on random boards and keys. The first 240 bytes are
// the board (any code, also the play-only ones and values no rule knows),
// the rest are keys and clicks as the replay command spells them.
#include <cstdint>
#include <string>

#include "board/leveldatei.h"
#include "game/aufnahme.h"
#include "game/spiel.h"
#include "werkzeuge/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  if (n < 241) return 0;
  LevelCodes codes{};
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) {
      const std::uint8_t b = daten[SatzNummer(x, y) - 1];
      // Mostly the codes of a level file, sometimes anything.
      codes[x][y] = static_cast<Code>(b < 220 ? b % KachelAnzahl : static_cast<std::int8_t>(b) * 300);
    }
  static const char kTasten[] = "URDLURDLURDLURDLxNtOG0123456789PZY";
  std::string tasten;
  for (std::size_t i = 241; i < n; ++i) tasten += kTasten[daten[i] % (sizeof kTasten - 1)];
  Aufnahme fx;
  fx.soundAn = daten[240] & 1;
  fx.uhr = (daten[240] >> 1) * 680.0;  // any time of day
  Spiel spiel(fx, std::make_unique<SpeicherQuelle>(codes));  // the board from memory, no codes
  spiel.Form_Activate();
  DateiFehler fehler;
  TastenFuettern(spiel, tasten, &fehler);
  ZustandAlsJson(spiel, fx);
  return 0;
}
