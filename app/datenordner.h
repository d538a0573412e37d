// Where the game finds its data when started from any folder.
//
// A working folder that holds Level/ (the build folder, a prepared folder) is
// used as it is. Otherwise the game plays in the player's data folder
// (~/.local/share/kribbo), which is brought up to date from the shipped level
// set and sounds first, as kribbo-start does: missing or older files are
// copied, the editor's folders Kribbo/ and 1a/ are made.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kribbo {

struct DatenWahl {
  std::filesystem::path basis;  // the folder that holds Level/ and wav/
  std::string meldung;          // German text for the player when no level data was found
};

// arbeitsordner: the working folder; quellen: folders that may hold the
// shipped Level/ and wav/, the first one found wins; benutzerordner: the
// player's data folder (empty: none). For the editor a working folder with
// Kribbo/ is enough.
DatenWahl DatenordnerFinden(const std::filesystem::path& arbeitsordner,
                            const std::vector<std::filesystem::path>& quellen,
                            const std::filesystem::path& benutzerordner, bool editor);

// The same for this start: the working folder, the installed level set (next
// to the program, in the install prefix, or beside a program in its build
// folder) and $XDG_DATA_HOME/kribbo or ~/.local/share/kribbo.
DatenWahl DatenordnerFuerDiesenStart(bool editor);

}  // namespace kribbo
