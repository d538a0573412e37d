/*
 * Gives the solver's public entry points: a default memory limit from this machine, the
 * player-facing sentence for each way a search ends, the tighter limits of the hint, and the
 * shortest search from a level's start position, built by the engine adapter.
 */
#include "loeser/loeser.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "board/sprache.h"
#include "loeser/motor.h"

namespace kribbo {

std::uint64_t StandardSpeichergrenze() {
  std::uint64_t verfuegbar = 0;
  std::ifstream f("/proc/meminfo");
  std::string name, einheit;
  std::uint64_t kb = 0;
  // MemAvailable is given in kB; reading stops at the first match.
  while (f >> name >> kb >> einheit) {
    if (name == "MemAvailable:") {
      verfuegbar = kb * 1024;
      break;
    }
  }
  // Without a usable /proc/meminfo, total physical memory stands in.
  if (verfuegbar == 0) {
    const long seiten = sysconf(_SC_PHYS_PAGES), groesse = sysconf(_SC_PAGE_SIZE);
    if (seiten > 0 && groesse > 0) verfuegbar = static_cast<std::uint64_t>(seiten) * static_cast<std::uint64_t>(groesse);
  }
  // For example, 1 GB available gives 512 MB, but 300 MB available gives the 256 MB floor.
  return std::max<std::uint64_t>(verfuegbar / 2, std::uint64_t{256} << 20);
}

std::string EndeText(LoeserEnde ende) {
  switch (ende) {
    case LoeserEnde::Geloest: return Sprachtext("Loeser", "Gelöst.");
    case LoeserEnde::Unloesbar: return Sprachtext("Loeser", "Unlösbar.");
    case LoeserEnde::Zeit: return Sprachtext("Loeser", "Keine Lösung innerhalb der Zeitgrenze gefunden.");
    case LoeserEnde::Stellungen: return Sprachtext("Loeser", "Keine Lösung innerhalb der Grenze für Stellungen gefunden.");
    case LoeserEnde::Speicher: return Sprachtext("Loeser", "Speichergrenze erreicht: die Suche wurde ohne Lösung beendet.");
    case LoeserEnde::Abgebrochen: return Sprachtext("Loeser", "Suche abgebrochen.");
  }
  return "";
}

LoeserGrenzen HinweisGrenzen(const std::atomic<bool>* abbruch) {
  LoeserGrenzen g;
  g.sekunden = 8.0;
  // Keeps the machine's default when it is already below 512 MB.
  g.bytes = std::min<std::uint64_t>(g.bytes, std::uint64_t{512} << 20);
  g.abbruch = abbruch;
  return g;
}

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return KuerzestLoesen(loeser::Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
