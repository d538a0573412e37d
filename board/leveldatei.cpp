/*
 * Converts between a record file and a level's grid of cell codes. Reading takes each cell (x, y)
 * from record SatzNummer(x, y) and maps values outside the Code range to UngueltigerCode. Writing
 * stores every cell as a tag-2 record in a fresh SatzDatei, which Sichern then saves.
 */
#include "leveldatei.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace kribbo {

LevelCodes LevelAusSaetzen(const SatzDatei& datei) {
  LevelCodes codes{};
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      // Records past the end of the data read as 0, so a short or newly created file yields 0 for
      // the missing cells; cell (2, 1), for example, is record 13.
      const std::int32_t wert = datei.LiesZahl(SatzNummer(x, y));
      codes[x][y] = (wert < std::numeric_limits<Code>::min() || wert > std::numeric_limits<Code>::max())
                        ? UngueltigerCode
                        : static_cast<Code>(wert);
    }
  }
  return codes;
}

std::vector<GrosserWert> ZuGrosseWerte(const SatzDatei& datei) {
  std::vector<GrosserWert> aus;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const std::int32_t wert = datei.LiesZahl(SatzNummer(x, y));
      if (wert < std::numeric_limits<Code>::min() || wert > std::numeric_limits<Code>::max())
        aus.push_back({x, y, wert});
    }
  }
  return aus;
}

std::optional<LevelCodes> LevelLesen(const std::filesystem::path& pfad, DateiFehler* fehler,
                                     std::vector<GrosserWert>* zuGross) {
  auto datei = SatzDatei::Oeffnen(pfad, fehler, LevelSaetze);
  if (!datei) return std::nullopt;
  // This runs on the same records before conversion, so the caller learns the original values that
  // became UngueltigerCode.
  if (zuGross) *zuGross = ZuGrosseWerte(*datei);
  return LevelAusSaetzen(*datei);
}

bool LevelSchreiben(const std::filesystem::path& pfad, const LevelCodes& codes, DateiFehler* fehler) {
  // Sichern keeps whatever lies beyond record 240 of a longer file.
  SatzDatei datei;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) datei.SchreibZahl2(SatzNummer(x, y), codes[x][y]);
  return datei.Sichern(pfad, fehler);
}

}  // namespace kribbo
