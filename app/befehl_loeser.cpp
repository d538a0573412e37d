// The commands of the solver and of the level generator.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "app/kribbo_befehle.h"
#include "erfinder/erfinder.h"
#include "loeser/loeser.h"
#include "werkzeuge/pruefung.h"

namespace kribbo {
namespace {

// When this process started, on the steady clock: the seconds the player
// gives count from there, loading the program and reading the level
// included. The kernel keeps the start in clock ticks since boot.
std::chrono::steady_clock::time_point Programmbeginn() {
  const auto jetzt = std::chrono::steady_clock::now();
  std::ifstream datei("/proc/self/stat");
  std::string zeile;
  std::getline(datei, zeile);
  const size_t ende = zeile.rfind(')');  // after the program's name, which may hold anything
  if (ende == std::string::npos) return jetzt;
  // The text after the closing parenthesis starts with field 3 of the stat line, the process
  // state, so the fields are counted from 3.
  std::istringstream felder(zeile.substr(ende + 1));
  std::string feld;
  // Reading fields 3 to 22 leaves feld holding field 22, the process start in clock ticks since
  // boot.
  for (int nr = 3; nr <= 22 && felder >> feld; ++nr) {}
  timespec seitBoot{};
  const long takte = ::sysconf(_SC_CLK_TCK);
  // If a piece is missing (no field, no tick rate, no boot clock), the limits count from this call
  // instead.
  if (feld.empty() || takte <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &seitBoot) != 0) return jetzt;
  // Example: 1000.5 s since boot and a start at 100000 ticks of 100 per second give 0.5 s already
  // running, so the start lies 0.5 s before now.
  const double laeuft = static_cast<double>(seitBoot.tv_sec) + seitBoot.tv_nsec / 1e9 -
                        std::strtod(feld.c_str(), nullptr) / static_cast<double>(takte);
  // The negated form also rejects a NaN result.
  if (!(laeuft >= 0 && laeuft < 10)) return jetzt;  // not to be trusted
  return jetzt - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(laeuft));
}

LoeserGrenzen GrenzenAus(const Aufruf& aufruf) {
  LoeserGrenzen grenzen;
  grenzen.beginn = Programmbeginn();
  if (aufruf.Hat("--max-seconds")) grenzen.sekunden = aufruf.Kommazahl(aufruf.optionen.at("--max-seconds"));
  // --max-memory is given in megabytes and may be fractional: 1.5 becomes 1572864 bytes.
  if (aufruf.Hat("--max-memory"))
    grenzen.bytes = static_cast<std::uint64_t>(aufruf.Kommazahl(aufruf.optionen.at("--max-memory")) * 1024 * 1024);
  return grenzen;
}

}  // namespace

// --solve DATEI.lev [--shortest] [GRENZEN]
int LoesungSuchen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  const LoeserGrenzen grenzen = GrenzenAus(aufruf);
  const bool kuerzeste = aufruf.Hat("--shortest");
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  LoeserErgebnis e;
  // --shortest picks Loesen, otherwise SchnellLoesen. Running out of memory in either gives exit
  // code 3 and the same end text as a search that stopped at its byte limit.
  try {
    e = kuerzeste ? Loesen(*codes, grenzen) : SchnellLoesen(*codes, grenzen);
  } catch (const std::bad_alloc&) {
    Ausgabe(EndeText(LoeserEnde::Speicher) + "\n");
    return 3;
  }
  // The statistics go to standard error, so standard output carries only the keys or the end text.
  // With zero seconds the rate is printed as 0 instead of dividing by zero.
  std::fprintf(stderr, "%llu Stellungen in %.2f s (%.0f Stellungen/s), %.0f MB\n",
               static_cast<unsigned long long>(e.besucht), e.sekunden, e.sekunden > 0 ? e.besucht / e.sekunden : 0.0,
               e.bytes / 1048576.0);
  if (e.geloest) {
    Ausgabe(e.tasten + "\n");
    return 0;
  }
  // Exit codes: 0 solved, 1 any other end, 2 unreadable level, 3 out of memory.
  Ausgabe(EndeText(e.ende) + "\n");
  return e.ende == LoeserEnde::Speicher ? 3 : 1;
}

// --check DATEI.lev [GRENZEN]
int SpielbarPruefen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  const LoeserGrenzen grenzen = GrenzenAus(aufruf);
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  PruefErgebnis e;
  try {
    e = LevelPruefen(*codes, grenzen, true, zuGross);
  } catch (const std::bad_alloc&) {
    // Unlike --solve, this prefixes the memory text with "Fehler: ".
    Ausgabe("Fehler: " + EndeText(LoeserEnde::Speicher) + "\n");
    return 3;
  }
  // The report goes to standard output whatever the result. The statistics line on standard error
  // follows only for a solved level.
  Ausgabe(PruefBericht(e, a[1], false) + "\n");
  if (e.loesung.geloest) {
    std::fprintf(stderr, "%llu Stellungen in %.2f s\n", static_cast<unsigned long long>(e.loesung.besucht),
                 e.loesung.sekunden);
  }
  // The memory end is tested before playability, so a check cut short by memory gives 3 rather
  // than 1.
  if (e.loesung.ende == LoeserEnde::Speicher) return 3;
  return e.Spielbar() ? 0 : 1;
}

// --generate ORDNER --count N [--seed S] [--stufe STUFE] [--mit LISTE]
int Erfinden(const Aufruf& aufruf) {
  // An option that was not given becomes nullopt, so AuftragLesen can tell it apart from a given
  // value.
  auto wert = [&](const char* o) { return aufruf.Hat(o) ? std::optional(aufruf.optionen.at(o)) : std::nullopt; };
  std::string fehler;
  const auto auftrag = AuftragLesen(aufruf.Ganzzahl(aufruf.optionen.at("--count")), wert("--seed"), wert("--stufe"),
                                    wert("--mit"), &fehler);
  if (!auftrag) return Fehler(fehler);
  DateiFehler df;
  // Before the first level: making 999 hard ones takes an hour.
  if (!ErfinderZielPruefen(aufruf.a[1], &df)) return Fehler(df.Text());
  Ausgabe("Saat " + auftrag->saatText + ", Stufe " + StufeName(auftrag->wunsch.stufe) + ": " +
          std::to_string(auftrag->anzahl) + " Level\n");
  // Each finished level prints its line and flushes it at once, so progress shows during a long
  // generation. Without AusgabeSenden the lines could wait in the buffer until the end.
  const auto levels = SatzErfinden(auftrag->wunsch, auftrag->anzahl, auftrag->saat, nullptr, [](int i, const ErfundenesLevel& e) {
    Ausgabe("Level " + std::to_string(i) + ": " + std::to_string(e.masse.zuege) + " Züge, " +
            std::to_string(e.masse.schuebe) + " Schübe, Note " + std::to_string(e.masse.note) + " (" +
            MechanikenText(e.masse.mechaniken) + ")\n");
    AusgabeSenden();
  }, &fehler);
  // A failed generation passes code 1 to Fehler explicitly.
  if (!levels) return Fehler(fehler, 1);
  const auto codes = ErfinderCodes(auftrag->saat, auftrag->anzahl);
  if (!ErfundenenSatzSchreiben(aufruf.a[1], *levels, codes, ErfinderInhalt(*auftrag, *levels, codes), &df))
    return Fehler(df.Text());
  // The closing line tells how to play the new set with --levels.
  Ausgabe("Levelsatz in " + aufruf.a[1] + " (spielen: kribbo --levels " + aufruf.a[1] + ")\n");
  return 0;
}

}  // namespace kribbo
