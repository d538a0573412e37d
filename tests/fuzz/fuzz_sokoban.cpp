// Fuzz target: the box-pushing importer. Any text is read (its sizes checked
// before anything is laid out), each level is placed on the board; every
// level taken has exactly one start and a goal, holds only the codes of the
// format, and comes back the same when it is written as text and read in
// again. The clipboard's reader sees the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "board/kacheln.h"
#include "formate/sokoban.h"

namespace {
kribbo::LoeserGrenzen Klein() {
  kribbo::LoeserGrenzen g;
  g.sekunden = 1e9;      // the limit is the number of positions: the same every run
  g.zustaende = 3'000;
  return g;
}

void Pruefen(const kribbo::LevelCodes& codes) {
  using namespace kribbo;
  int starts = 0, ziele = 0;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) {
      const Code c = codes[x][y];
      starts += c == Kachel::Start || c == Kachel::StartAufParkplatz;
      ziele += c == Kachel::Ziel;
      const bool format = c == Kachel::Leer || c == Kachel::Mauer || c == Kachel::Kiste || c == Kachel::Parkplatz ||
                          c == Kachel::Start || c == Kachel::Ziel || c == Kachel::KisteAufParkplatz ||
                          c == Kachel::StartAufParkplatz;
      if (!format) std::abort();
    }
  if (starts != 1 || ziele < 1) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const std::string_view text(reinterpret_cast<const char*>(daten), n);
  const SokobanDatei datei = SokobanLesen(text, 4);
  for (const SokobanLevel& l : datei.levels) {
    if (l.zeilen.size() > static_cast<std::size_t>(kTextGrenze) + 1) std::abort();
    for (const auto& z : l.zeilen)
      if (z.size() > static_cast<std::size_t>(kTextGrenze) + 1) std::abort();
    const SokobanErgebnis e = SokobanUmwandeln(l, Klein());
    if (!e.codes) {
      if (e.grund.empty()) std::abort();  // a skipped level says why
      continue;
    }
    Pruefen(*e.codes);
    std::string grund;
    const auto zurueck = SokobanText(*e.codes, &grund);
    if (!zurueck) std::abort();  // everything the import takes can be written back
    const SokobanDatei wieder = SokobanLesen(*zurueck);
    if (wieder.levels.size() != 1) std::abort();
    const SokobanErgebnis w = SokobanUmwandeln(wieder.levels[0], Klein());
    if (!w.codes || *w.codes != *e.codes) std::abort();
  }
  std::vector<std::string> hinweise;
  DateiFehler fehler;
  if (!LevelAusZwischenablage(text.substr(0, 4096), &hinweise, &fehler) && fehler.grund.empty()) std::abort();
  return 0;
}
