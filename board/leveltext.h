// Levels as text: 12 lines of 20 characters, one character per tile code.
// The characters are the column `zeichen` of the tile table (kacheln.h):
// '.' floor, '#' wall, '@' start marker, '$' box, 'x' box target, 'X' a box
// on its target, '+' the start on a box target and so on; D W d are the
// play-only codes 22, 23, 24 (never in a level file).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "leveldatei.h"

namespace kribbo {

// The character for a code, '?' for a code that has none.
char ZeichenFuerCode(int code);
// The code for a character, nothing for an unknown character.
std::optional<Code> CodeFuerZeichen(char c);

// Level texts longer than this are refused before they are read.
inline constexpr std::size_t MaxLevelTextBytes = 64 * 1024;

// Reads 12 lines of 20 characters; blank lines and lines starting with ';'
// are skipped. A UTF-8 byte-order mark at the start is skipped; CR-only line
// ends, NUL bytes and UTF-16 are refused with a message that says so. On a
// fault, says which line and column. With nurDateiCodes the play-only
// characters D W d (codes 22..24, never in a level file) are refused too.
std::optional<LevelCodes> TextZuLevel(std::string_view text, DateiFehler* fehler, bool nurDateiCodes = false);
std::string LevelZuText(const LevelCodes& codes);

}  // namespace kribbo
