// What the options around a command choose for this start (--levels,
// --zoom, --sprache, --datenordner): one value that the table's rows for
// those options fill and the commands read.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/befehle.h"
#include "app/datenordner.h"
#include "fenster/sprache.h"

namespace kribbo {

struct Startwahl {
  std::filesystem::path satz;      // --levels: the set to play; empty for the usual one
  long zoom = 0;                   // --zoom N, wherever it stands; 0 when not given
  std::optional<Sprache> sprache;  // --sprache de|en: the windows' language for this start, kept for the next
  // Where the data is for this start, looked for once: --datenordner decides
  // it before the command, else the first command that needs it.
  std::optional<DatenWahl> daten;

  const DatenWahl& Daten(bool editor);
};

// A level set by folder (one holding Level/) or by name: Levelsaetze/NAME
// in the working folder, in the player's data folder (brought up to date
// first, as for the game) and where the shipped sets are installed.
std::optional<std::filesystem::path> SatzFinden(Startwahl& wahl, const std::string& satz, std::string* fehler);

// --datenordner: before the command, the player's data folder becomes the
// working folder (brought up to date first), whatever folder the program
// was started in; kribbo-start starts the game so.
int ImDatenordner(const Aufruf& aufruf, Startwahl& wahl);

// --levels SATZ: before the command, the set it plays.
int SatzWaehlen(const Aufruf& aufruf, Startwahl& wahl);

}  // namespace kribbo
