// Box-pushing level collections in the community's plain text format, read
// into Kribbo level sets and written back.
//
// The text: '#' wall, '@' figure, '+' figure on a target, '$' box, '*' box on
// a target, '.' target, ' ' '-' '_' floor; a count before a character repeats
// it ("3#" is "###"), '|' breaks a row. Levels are separated by blank lines
// or by any line that is not a board row (a comment ";", "Title:",
// "Author:", free text). Title and author lines directly under a board belong
// to it; after a blank line they belong to the next board. A free text line
// stands for the title when there is no "Title:", and so does a ';' comment
// line directly above a board.
//
// Kribbo's board is 20 x 12 and every level needs the goal house. A level is
// placed in the middle of the board (turned by 90 degrees when only that
// fits), every cell that is not inside its walls becomes wall, and the goal
// replaces one wall cell (or, failing that, a floor cell no box can reach):
// see GoalPlaetze in sokoban_einpassen.cpp for the rule that keeps the puzzle as it was.
// A box on a target becomes the tile "Kiste auf Parkplatz" (25), the figure
// on a target "Start auf Parkplatz" (26).
//
// Sizes are checked before anything is laid out: a board row is never
// expanded beyond kTextGrenze cells, a level of more than kTextGrenze rows or
// columns is skipped at once, and a set takes at most HoechsteLevelNummer
// levels.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/leveldatei.h"
#include "loeser/loeser.h"

namespace kribbo {

// Rows and columns of text beyond which a level cannot fit the board (20 x 12,
// turned or not) even with room for walls and stray marks around it: its
// rows are not laid out, the level is skipped with its size.
inline constexpr int kTextGrenze = 100;

// One level as it stands in the text.
struct SokobanLevel {
  int nummer = 0;                   // position in the file, from 1
  int zeile = 0;                    // line of its first board row
  std::string titel;                // valid UTF-8 (see SokobanLesen)
  std::string autor;
  std::vector<std::string> zeilen;  // board rows, counts and '|' resolved, '-' '_' as ' '
  // The size the rows have in the text. Beyond kTextGrenze the rows are not
  // kept whole (zeilen is then cut) and the level is too large.
  long long textBreite = 0;
  long long textHoehe = 0;
};

// The file's levels in order, and the comment lines above the first level
// (a collection's own credit usually stands there), without the ';'.
struct SokobanDatei {
  std::vector<std::string> kopf;
  std::vector<SokobanLevel> levels;
  long long nichtGelesen = 0;  // levels after the first maxLevels, counted only
};

// Titles, authors and header lines come out as valid UTF-8: a line that is
// not UTF-8 is read as Windows-1252, control characters become spaces.
SokobanDatei SokobanLesen(std::string_view text, std::size_t maxLevels = 1'000'000);
// One line so (the file name of an import, too).
std::string GueltigesUtf8(std::string_view s);

// What became of one level of the text.
struct SokobanErgebnis {
  SokobanLevel quelle;
  std::optional<LevelCodes> codes;      // the Kribbo level, when it was taken
  std::vector<std::string> aenderungen;  // what differs from the text, in German
  std::string grund;                    // why it was skipped, in German
  std::string hinweis;                  // worth knowing, e.g. a goal the solver could not confirm
};

// Limits of the solver when it has to choose where the goal goes: a number
// of positions, not seconds, so that the same text gives the same levels on
// every machine.
inline LoeserGrenzen SokobanGrenzen() {
  LoeserGrenzen g;
  g.sekunden = 1e9;
  g.zustaende = 60'000;
  return g;
}

SokobanErgebnis SokobanUmwandeln(const SokobanLevel& level, const LoeserGrenzen& grenzen = SokobanGrenzen());

// Deterministic level codes of six digits, unique within the set: the same
// text gives the same codes.
std::vector<std::string> SokobanCodes(std::string_view text, std::size_t anzahl);

// A whole import: every level of the text, and the codes of those taken.
struct SokobanImport {
  std::string quellName;                // file name, for the index
  std::vector<std::string> kopf;
  std::vector<SokobanErgebnis> ergebnisse;
  std::vector<std::string> codes;       // code of the n-th level taken
  // Levels of the text after the set was full (HoechsteLevelNummer levels
  // taken): neither read in nor listed one by one.
  long long nichtGelesen = 0;
  int Uebernommen() const;
  int Geaendert() const;
  int Uebersprungen() const;
};

// What is said once when a text holds more levels than a set: "" when not.
std::string NichtGelesenText(const SokobanImport& imp);

SokobanImport SokobanEinlesen(std::string_view text, std::string quellName,
                              const LoeserGrenzen& grenzen = SokobanGrenzen());

// The index file of an imported set, and the name it has in the set's folder.
inline constexpr const char* kInhaltDatei = "Inhalt.txt";
std::string InhaltText(const SokobanImport& imp);

// Writes ordner/Level/1.lev .. N.lev, ordner/Level/puzzle.pas and
// ordner/Inhalt.txt. The folder must be new, empty, or a set this import wrote
// before (its Inhalt.txt says so, and it holds nothing else); anything else
// is left alone and reported. The set is built in a new folder beside it and
// swapped in one step, so the folder holds the old set or the new one, whole,
// whatever happens meanwhile; what a killed run left beside it goes at the
// next. A link as the folder stands for the folder it leads to.
bool SatzSchreiben(const SokobanImport& imp, const std::filesystem::path& ordner, DateiFehler* fehler);

// One Kribbo level as text of the community format, or the reason it cannot
// be written: only walls, floor, boxes, targets (with a box or the start on
// them, too), the start and the goal (which is dropped) can be.
std::optional<std::string> SokobanText(const LevelCodes& codes, std::string* grund);

// Every level N.lev of a set folder (the folder holding Level/, or Level/
// itself) as text, in the order of their numbers; levels that cannot be
// written are listed in uebersprungen ("Level 7: ..."), numbers missing
// between them in luecken ("Level 4 fehlt", "Level 4 bis 6 fehlen"). Fails
// only when no level file is found.
std::optional<std::string> SatzAlsSokoban(const std::filesystem::path& ordner, std::vector<std::string>* uebersprungen,
                                          DateiFehler* fehler, std::vector<std::string>* luecken = nullptr);

// A level from the clipboard: the game's level text (12 lines of 20 tile
// characters) as it stands, or one board of the community format placed as
// the import places it; *hinweise gets what the import changed or noted, in
// German. Nothing and *fehler (Aktion::Pruefen, with the German reason) when
// the text holds neither.
std::optional<LevelCodes> LevelAusZwischenablage(std::string_view text, std::vector<std::string>* hinweise,
                                                 DateiFehler* fehler);

}  // namespace kribbo
