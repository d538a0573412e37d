#include "leveldatei.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace kribbo {

LevelCodes LevelAusSaetzen(const SatzDatei& datei) {
  LevelCodes codes{};
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const std::int32_t wert = datei.LiesZahl(SatzNummer(x, y));
      codes[x][y] = (wert < std::numeric_limits<Code>::min() || wert > std::numeric_limits<Code>::max())
                        ? UngueltigerCode
                        : static_cast<Code>(wert);
    }
  }
  return codes;
}

std::optional<LevelCodes> LevelLesen(const std::filesystem::path& pfad, DateiFehler* fehler) {
  auto datei = SatzDatei::Oeffnen(pfad, fehler);
  if (!datei) return std::nullopt;
  return LevelAusSaetzen(*datei);
}

bool LevelSchreiben(const std::filesystem::path& pfad, const LevelCodes& codes, DateiFehler* fehler) {
  SatzDatei datei;
  std::error_code ec;
  if (std::filesystem::exists(pfad, ec)) {
    // Keep what lies beyond record 240 of a longer file.
    auto alt = SatzDatei::Oeffnen(pfad, fehler);
    if (!alt) return false;
    datei = std::move(*alt);
  }
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) datei.SchreibZahl2(SatzNummer(x, y), codes[x][y]);
  return datei.Sichern(pfad, fehler);
}

}  // namespace kribbo
