// The level generator: new levels with the game's own mix of mechanisms,
// each proved solvable by the shortest search and graded by its solution.
//
// A level is built as a room of the board with inner walls, split by walls
// whose one way through is a mechanism (a trapdoor, teleporters, a star in
// the gap), and filled with the objects the chosen mechanisms bring. The
// solver plays it; what a few keys solve, what leaves an object unmoved, a
// mechanism untouched or most of the floor unused, and (from "mittel" on)
// what needs no two
// mechanisms together is thrown away. What is left is graded by the measures
// of its shortest solution (see docs/erfinder.md).
//
// Everything depends on the seed alone: the dice are the generator's own,
// the solver is limited by positions (never by seconds) and runs on one
// thread, and candidates tried side by side are taken in the order of their
// number. No Qt: the game window can call this in the background.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/fehler.h"
#include "board/leveldatei.h"

namespace kribbo {

// Meister: above "schwer", near the hardest hand-made levels; takes up to a
// minute per level.
enum class Stufe { Leicht, Mittel, Schwer, Meister };

// The mechanisms a level can be made of; as bits in a set (1 << index).
enum class Mechanik : std::uint8_t { Kisten, Kugeln, Sterne, Falltueren, Beamer, Fahnen, Aepfel, Spur };
inline constexpr int MechanikAnzahl = 8;
using Mechaniken = unsigned;
inline constexpr Mechaniken AlleMechaniken = (1u << MechanikAnzahl) - 1;
inline constexpr Mechaniken Bit(Mechanik m) { return 1u << static_cast<unsigned>(m); }

struct MechanikArt {
  Mechanik mechanik;
  const char* name;    // in --mit: "kisten"
  const char* anders;  // the same with umlauts, also taken: "falltüren"
  const char* text;    // for the index: "Kisten"
};
inline constexpr MechanikArt kMechaniken[MechanikAnzahl] = {
    {Mechanik::Kisten, "kisten", "kisten", "Kisten"},
    {Mechanik::Kugeln, "kugeln", "kugeln", "Kugeln und Öl"},
    {Mechanik::Sterne, "sterne", "sterne", "Sterne"},
    {Mechanik::Falltueren, "falltueren", "falltüren", "Knopf und Falltüren"},
    {Mechanik::Beamer, "beamer", "beamer", "Beamer"},
    {Mechanik::Fahnen, "fahnen", "fahnen", "Fahnen"},
    {Mechanik::Aepfel, "aepfel", "äpfel", "Äpfel"},
    {Mechanik::Spur, "spur", "spur", "Spur"},
};

// "leicht", "mittel", "schwer", "meister"; a German reason otherwise.
std::optional<Stufe> StufeLesen(std::string_view text, std::string* fehler);
const char* StufeName(Stufe s);
// A list such as "kisten,kugeln" (commas, no blanks needed); a German reason
// for an empty list or an unknown name.
std::optional<Mechaniken> MechanikenLesen(std::string_view liste, std::string* fehler);
// "Kisten, Kugeln und Öl" for the index.
std::string MechanikenText(Mechaniken m);
// Whether levels of this difficulty can be made with exactly these
// mechanisms: at most three of those that move objects (boxes, balls,
// stars, trapdoors) fit one room and one search; from "mittel" on two
// mechanisms must work together and something must be pushed, so a list of
// one (but balls and oil) or of nothing that moves objects cannot. A German
// reason when the list cannot.
bool ListeMoeglich(Stufe s, Mechaniken pflicht, std::string* fehler);

// A seed from the command line: a whole number (0 to 2^64 - 1) or a date
// YYYY-MM-DD, which gives the same seed as SaatDesTages.
std::optional<std::uint64_t> SaatLesen(std::string_view text);
// The seed of a day's puzzle, the same on every machine; nothing for a date
// that does not exist.
std::optional<std::uint64_t> SaatDesTages(int jahr, int monat, int tag);

struct ErfinderWunsch {
  Stufe stufe = Stufe::Mittel;
  Mechaniken erlaubt = AlleMechaniken;  // what a level may use
  Mechaniken pflicht = 0;               // what every level uses (all of erlaubt with --mit)
  // Candidates tried side by side; 0: one per core, at most 8. The result
  // is the same for any number.
  int faeden = 0;
  std::uint64_t hoechstVersuche = 3000;  // candidates before giving up
  // From "schwer" on the level found is made longer by walls (Steigern);
  // off only to measure what that brings.
  bool steigern = true;
};

// What the grade rests on, all from the shortest solution and its search.
struct Masse {
  int zuege = 0;                   // keys of the shortest solution
  int schuebe = 0;                 // keys among them that push an object
  int linien = 0;                  // runs of pushes of one object in one direction
  int wechsel = 0;                 // times the pushes go over to another object
  std::uint64_t stellungen = 0;    // positions the shortest search looked at
  int flaeche = 0;                 // cells that are not wall
  int genutzt = 0;                 // of those, in percent, what the figure or an object ever stands on
  Mechaniken mechaniken = 0;       // what the level holds
  std::vector<std::string> zusammenspiel;  // mechanisms proved to need each other, in German
  int note = 0;                    // the grade: higher is harder
};

struct ErfundenesLevel {
  LevelCodes codes{};
  std::string loesung;   // a shortest key string, U R D L
  Masse masse;
  std::uint64_t versuch = 0;  // the number of the candidate taken
};

// One new level for the wish and the seed; nothing when the cancel flag was
// set or no candidate up to wunsch.hoechstVersuche fitted. andere: levels it
// must not be a near copy of.
std::optional<ErfundenesLevel> LevelErfinden(const ErfinderWunsch& wunsch, std::uint64_t saat,
                                             const std::atomic<bool>* abbruch,
                                             const std::vector<LevelCodes>* andere = nullptr);

// Measures a level as the generator does, nothing when the shortest search
// finds no solution within the generator's limits. For the tests and for
// designers who want to grade a level of their own.
std::optional<ErfundenesLevel> LevelBewerten(const LevelCodes& codes, Stufe stufe,
                                             const std::atomic<bool>* abbruch = nullptr);

// Cells that differ between two levels, over every shift by up to two cells
// and every mirroring: small means one is nearly a copy of the other.
int Abstand(const LevelCodes& a, const LevelCodes& b);
bool FastGleich(const LevelCodes& a, const LevelCodes& b);

// A whole set: level i (from 1) from the seed Mischen(saat, i); with
// wunsch.pflicht empty the mechanism each level is built around goes round
// all allowed ones. fortschritt (may be empty) hears of each level found.
// Fails with a German reason (fehler) when a level cannot be found.
std::optional<std::vector<ErfundenesLevel>> SatzErfinden(
    const ErfinderWunsch& wunsch, int anzahl, std::uint64_t saat, const std::atomic<bool>* abbruch,
    const std::function<void(int, const ErfundenesLevel&)>& fortschritt, std::string* fehler);

// Six-digit level codes, different from each other, from the seed.
std::vector<std::string> ErfinderCodes(std::uint64_t saat, int anzahl);

// The index of a generated set (Inhalt.txt): how it was made and each
// level's code, solution and measures.
struct ErfinderAuftrag {
  ErfinderWunsch wunsch;
  int anzahl = 0;
  std::uint64_t saat = 0;
  std::string saatText;  // as given on the command line, or the number
};
// The command line's values, checked: --count N, --seed (nothing: a seed
// from the clock, which the index then names), --stufe and --mit (nothing:
// "mittel", mixed). A German reason when one is wrong.
inline constexpr int HoechsteErfinderAnzahl = 999;
std::optional<ErfinderAuftrag> AuftragLesen(long anzahl, const std::optional<std::string>& saat,
                                            const std::optional<std::string>& stufe,
                                            const std::optional<std::string>& mit, std::string* fehler);

std::string ErfinderInhalt(const ErfinderAuftrag& auftrag, const std::vector<ErfundenesLevel>& levels,
                           const std::vector<std::string>& codes);

// A folder a set may be written into: missing or empty. A German reason otherwise.
bool ErfinderOrdnerFrei(const std::filesystem::path& ordner, DateiFehler* fehler);
// Before the first level is made: the folder is free, has a name of its own
// (not "", ".", ".."), and the set can be put there at the end: the first
// folder on its way that exists takes a new folder (tried, and removed
// again), and an empty folder in its place is no mount point of its own.
// The German reason names what stands in the way (a read-only file
// system, a folder such as /proc that takes no new entries, no permission).
bool ErfinderZielPruefen(const std::filesystem::path& ordner, DateiFehler* fehler);
// Writes ordner/Level/1.lev .. N.lev, ordner/Level/puzzle.pas and
// ordner/Inhalt.txt into a new folder beside it and then puts that in its
// place: a failure leaves nothing behind, and an existing non-empty folder
// is never touched.
bool ErfundenenSatzSchreiben(const std::filesystem::path& ordner, const std::vector<ErfundenesLevel>& levels,
                             const std::vector<std::string>& codes, const std::string& inhalt, DateiFehler* fehler);

}  // namespace kribbo
