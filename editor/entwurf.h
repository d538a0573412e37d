// The level editor without its window: the grid Entwurf, the selected palette
// code, the picture each board cell shows, the painting / name-entry state,
// the file list of "Kribbo/" and the loading, saving and deleting of level
// files. The Qt window Kribbo2 draws this state and forwards clicks and keys.
//
// Every path lies below a base folder (the working directory in the program):
// the editor's levels in "Kribbo/", the side file "1a/Kribbo._". Nothing here
// creates a folder. A file operation that fails returns an EditorFehler whose
// German text says what failed, with which path and why; it never leaves a
// half-written file behind.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/bild.h"
#include "board/brett.h"
#include "board/kacheln.h"
#include "board/leveldatei.h"

namespace kribbo {

// A failure the window shows to the user, in German.
struct EditorFehler {
  std::string text;
};
// What an editor action gives back: whether it worked, and when it did not,
// the message for the user (-> text). Built from a failure, or empty for
// success; asked only through Gelungen(), never as a truth value.
class EditorErgebnis {
 public:
  EditorErgebnis() = default;                                    // it worked
  EditorErgebnis(EditorFehler f) : fehler_(std::move(f)) {}      // NOLINT(google-explicit-constructor)
  bool Gelungen() const { return !fehler_; }
  const EditorFehler* operator->() const { return &*fehler_; }  // only when it did not work

 private:
  std::optional<EditorFehler> fehler_;
};

// Whether the palette has a place for the code (the codes 0..21, 25, 26).
bool HatPalettenPlatz(int code);

// The picture the palette shows for a code: the tile picture, the start
// marker for 10, the box or the start marker on a target for 25 and 26, the
// "unknown tile" mark for a code without a palette place (only a level file
// from elsewhere can bring one).
Bild PalettenBild(int code);

// What the palette's tool tip says about a code: the tile's German name and
// what it does in the game ("Kiste: ..."). Empty for a code without a palette place.
std::string KachelBeschreibung(int code);

// The order of the file list: names that are a number (before ".lev") by
// value, then all others alphabetically.
bool DateiVorDatei(const std::string& a, const std::string& b);

// The side file gets the level name as a 32-bit number; nothing when the name
// is empty, not all digits, or beyond 2147483647. Leading zeros do not count.
std::optional<std::int32_t> NameAlsZahl(const std::string& name);

// The level name as the designer typed it: the file name without ".lev".
std::string LevelNameVon(const std::string& datei);

class EditorModell {
 public:
  enum class Zustand { Malen, NamenEingabe };

  explicit EditorModell(std::filesystem::path basis = ".");

  // --- state of the window --------------------------------------------
  LevelCodes Entwurf{};             // [x][y], x 1..20, y 1..12
  Code Auswahl = Kachel::Leer;      // selected palette code (HatPalettenPlatz)
  int EntwurfX = 1, EntwurfY = 1;   // the cell Setzen draws
  int EntwurfZelle = 1;             // its index ZellIndex(x, y)
  std::array<Bild, Zellen + 1> img{};  // picture of img(1)..img(240); [0] unused

  // Painting: cmdSichern and cmdLöschen visible, Text1 hidden. Name entry:
  // the other way round.
  Zustand zustand = Zustand::Malen;
  bool cmdSichernSichtbar() const { return zustand == Zustand::Malen; }
  bool cmdLöschenSichtbar() const { return zustand == Zustand::Malen; }
  bool Text1Sichtbar() const { return zustand == Zustand::NamenEingabe; }

  // What Text1 holds. The window's text box does the ordinary editing of
  // digits and Backspace and copies its text here; Text1_KeyPress only
  // filters and acts on Enter.
  std::string Text1;

  // File1: the names of the *.lev files in "Kribbo/", in DateiVorDatei order,
  // and the chosen entry ("" when none is chosen).
  std::vector<std::string> File1;
  std::string File1Wahl;

  const std::filesystem::path& Basis() const { return basis_; }
  std::filesystem::path LevelOrdner() const { return basis_ / "Kribbo"; }
  std::filesystem::path NebenDatei() const { return basis_ / "1a" / "Kribbo._"; }

  // --- handlers and procedures ------------------------------------------

  // Activation: painting state, file list refreshed, floor selected, an empty
  // grid inside a wall ring. A drawing not yet saved is lost.
  EditorErgebnis Form_Activate();
  // Draws cell (EntwurfX, EntwurfY) from the grid; sets EntwurfZelle.
  void Setzen();
  // Walls into the 60 border cells, drawn.
  void Umrandung();
  // A press on palette picture imgBild(Index) selects code Index (a code
  // with a palette place; others change nothing).
  void imgBild_MouseDown(int Index);
  // A press on board cell img(Index) paints Auswahl there, unless the cell
  // lies on the border (or the index is not a cell at all).
  void img_MouseDown(int Index);

  // The user chooses a list entry: leave name entry, then load it.
  EditorErgebnis File1_Click(const std::string& datei);
  // Loads the chosen file into the grid (a missing file is created empty and
  // reads as floor), draws it and puts the wall ring round it. Auswahl stays.
  EditorErgebnis Laden();
  // "Sichern": name entry with an empty Text1.
  void cmdSichern_Click();
  // One typed character. Only "0".."9", Backspace (8) and Enter (13) pass;
  // anything else comes back as 0. Enter saves and returns to painting.
  EditorErgebnis Text1_KeyPress(int& KeyAscii);
  // Writes "Kribbo/<Text1>.lev" and then the side file. An empty Text1 writes
  // nothing. If the level file cannot be written the side file is left alone;
  // if the side file cannot be written the level file stays saved.
  EditorErgebnis Sichern();
  // "Level löschen": deletes the chosen file and refreshes the list. The grid
  // keeps the deleted level.
  EditorErgebnis cmdLöschen_Click();

  // Reads the list anew; the choice is kept if the file is still listed.
  EditorErgebnis File1Auffrischen();

  // Escape in the name box: back to painting, nothing is saved.
  void NamenEingabeAbbrechen();
  // Saves under the level's own name as Enter in the name box would; for a
  // drawing without a name of digits it does nothing and returns false in
  // *gesichert.
  EditorErgebnis UnterEigenemNamenSichern(bool* gesichert);

  // --- painting steps and their undo ------------------------------------
  // A press with any button starts a step and paints its cell as
  // img_MouseDown does; moving with the button held paints every cell on the
  // way from the last cell to the new one (border cells stay walls); the
  // release ends the step. A press outside the board, index 0, starts a step
  // that paints nothing until the pointer comes onto the board.
  void StrichAnfang(int Index);
  // The cells (indices) painted on the way, each once, in the order passed;
  // an index outside 1..240 means the pointer left the board: nothing is
  // painted and the next cell starts afresh.
  std::vector<int> StrichBis(int Index);
  void StrichEnde();
  bool StrichLaeuft() const { return strich_.has_value(); }

  // Ctrl+Z / Ctrl+Y: one painting step back or forward. A step that changed
  // nothing is not kept; loading and activation forget every step.
  bool Rueckgaengig();
  bool Wiederholen();
  // Ctrl+V: the drawing becomes codes, the border wall as always, as one
  // painting step (Ctrl+Z takes it back). False when nothing changed.
  bool Einsetzen(const LevelCodes& codes);

  bool KannRueckgaengig() const { return !zurueck_.empty(); }
  bool KannWiederholen() const { return !vor_.empty(); }

  // --- what is saved ------------------------------------------------------
  // The drawing differs from what was last loaded or saved (or, before any
  // of that, from the empty level of activation).
  // After the drawing's own level is deleted nothing holds it any more: it
  // counts as a new, unsaved drawing.
  bool Ungesichert() const { return !gesichert_ || Entwurf != *gesichert_; }
  // The name of the level the drawing was last loaded from or saved as, as
  // the designer knows it (without ".lev"); empty for a new drawing.
  std::string LevelName() const { return LevelNameVon(levelDatei_); }
  // Saving under this name would replace a different level: its file exists,
  // it is not the drawing's own level, and it holds other tiles than the
  // drawing.
  bool UeberschreibtAnderenLevel(const std::string& name) const;

  // For playing the drawing in place: <ordner>/Level/1.lev holds the drawing
  // exactly as Sichern would write it. The folder is created if missing;
  // nothing of the editor's own folders is touched.
  EditorErgebnis ProbeLevelsatzAnlegen(const std::filesystem::path& ordner) const;
  // The same in a new folder of its own below the system's folder for
  // temporary files (ProbeOrt); *ordner names it. On failure nothing is left
  // behind. The folder is named as the temporary files of a save, with the
  // process id, so that one left by a killed editor goes at the next start.
  EditorErgebnis ProbeLevelsatzAnlegen(std::filesystem::path* ordner) const;
  static std::filesystem::path ProbeOrt();

 private:
  void Malen(int Index);  // paints one cell unless it lies on the border
  void Gesichert(const std::string& datei);  // the drawing as it is now is what Kribbo/<datei> holds

  std::filesystem::path basis_;
  std::optional<LevelCodes> gesichert_;
  std::string levelDatei_;  // the file of LevelName(), "" for a new drawing
  struct Strich {
    LevelCodes vorher;
    int letzte = 0;  // the cell last passed, 0 when off the board
  };
  std::optional<Strich> strich_;
  std::vector<LevelCodes> zurueck_, vor_;
  bool Wechseln(std::vector<LevelCodes>& von, std::vector<LevelCodes>& nach);
};


}  // namespace kribbo
