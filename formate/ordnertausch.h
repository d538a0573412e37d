// A folder written whole or not at all: its new content is built in a new
// folder beside it and swapped in, in one step, so the folder holds the old
// content or the new one, whole, whatever happens meanwhile; what a killed
// run left beside it goes at the next. Imported sets (sokoban_satz.cpp) and
// built sets (levelsatz.cpp) are written so.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "board/fehler.h"

namespace kribbo {

// echt: the folder, links resolved; modus: its permissions when it exists
// (the new folder gets them; a folder that is not there yet is made with
// 0755, its parents first). bauen fills the new folder it is given, or says
// in f what failed; the new folder then goes. anzeige: the path messages name.
bool NebenanBauenUndTauschen(const std::filesystem::path& echt, const std::filesystem::path& anzeige,
                             std::optional<unsigned> modus,
                             const std::function<bool(const std::filesystem::path& neu, DateiFehler& f)>& bauen,
                             DateiFehler* fehler);

}  // namespace kribbo
