// Where the game finds its data when started from any folder.
//
// A working folder that holds Level/ (the build folder, a prepared folder) is
// used as it is. Otherwise the game plays in the player's data folder
// (~/.local/share/kribbo), which is brought up to date from the shipped data
// first, as kribbo-start does: the main set Level/, the sounds wav/ and every
// other shipped set Levelsaetze/<Name>/; the editor's folders Kribbo/ and 1a/
// are made.
//
// Bringing up to date compares contents: a file that is missing, older than
// the shipped one or cut short (the beginning of the shipped one, as a full
// disk leaves it) is copied; one the player changed later is kept. Every
// copy goes through the safe writer, so a failure leaves the old file or
// none, never a cut one. When the data folder cannot be made or brought up
// to date, the message says what failed and the game plays the shipped set
// where it is installed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/fehler.h"

namespace kribbo {

struct DatenWahl {
  std::filesystem::path basis;  // the folder that holds Level/ and wav/
  std::string meldung;          // for the player when something is wrong (in the windows' language); empty when all is well
  bool leer = false;            // no level data anywhere: the game begins with an empty board
};

// Writes one copied file; the safe writer unless a test puts in another.
using DatenSchreiber =
    std::function<bool(const std::filesystem::path& ziel, const std::vector<std::uint8_t>& bytes, DateiFehler* fehler)>;

// arbeitsordner: the working folder (empty: not to be used); quellen:
// folders that may hold the shipped Level/ and wav/, the first one found
// wins; benutzerordner: the player's data folder (empty: none). For the
// editor a working folder with Kribbo/ is enough.
DatenWahl DatenordnerFinden(const std::filesystem::path& arbeitsordner,
                            const std::vector<std::filesystem::path>& quellen,
                            const std::filesystem::path& benutzerordner, bool editor,
                            const DatenSchreiber& schreiben = {});

// The player's data folder: $XDG_DATA_HOME/kribbo (an absolute path only),
// else $HOME/.local/share/kribbo; empty when neither is set.
std::filesystem::path BenutzerOrdner();

// Where the shipped data may be: in the install prefix beside the program,
// in the prefix it was built for, or the build folder the program runs from.
std::vector<std::filesystem::path> Lieferorte();

// The same for this start: the working folder (unless ohneArbeitsordner),
// Lieferorte() and BenutzerOrdner().
DatenWahl DatenordnerFuerDiesenStart(bool editor, bool ohneArbeitsordner = false);

}  // namespace kribbo
