/*
 * Keeps the editor's drawing Entwurf, a grid of tile codes with a picture per cell in img and a
 * wall ring kept by Umrandung, plus the list File1 of level files. Painting goes in strokes:
 * StrichAnfang snapshots the drawing, StrichBis paints the straight way between pointer positions,
 * and StrichEnde turns the snapshot into an undo step. Rueckgaengig and Wiederholen move drawings
 * between zurueck_ and vor_. Laden reads a .lev file, and Sichern writes one under the digits in
 * Text1 and then rewrites the side file. Setzen takes its cell from the members EntwurfX and
 * EntwurfY, so grid loops run on those members.
 */
#include "entwurf.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cerrno>
#include <system_error>

#include "board/brett.h"
#include "board/sprache.h"
#include "board/satzdatei.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

// The side file: records 1..10 empty texts, 11..300 the number 100, then
// record 21 again with the level's number.
constexpr int NebenLeereTexte = 10;
constexpr int NebenLetzterSatz = 300;
constexpr std::int16_t NebenWert = 100;
constexpr int NebenNamensSatz = 21;


// A path as the user should look for it: absolute, without "." and "..".
std::string Zeige(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return (ec ? p : a).lexically_normal().string();
}

bool OrdnerDa(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string OrdnerFehlt(const fs::path& ordner) {
  return kribbo::Einsetzen(Sprachtext("Editor", "Der Ordner \"%1\" fehlt."), {Zeige(ordner)});
}

bool EndetAufLev(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ende = name.substr(name.size() - 4);
  // Case is ignored, so "7.LEV" counts, and so does a name that is just ".lev".
  std::transform(ende.begin(), ende.end(), ende.begin(), [](unsigned char c) { return std::tolower(c); });
  return ende == ".lev";
}

bool NurZiffern(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string OhneEndung(const std::string& name) {
  return EndetAufLev(name) ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

bool HatPalettenPlatz(int code) {
  // A code without a table entry, or whose entry has no palette place, is not offered.
  const KachelArt* k = KachelArtVon(code);
  return k && k->platz != KeinPlatz;
}

Bild PalettenBild(int code) {
  if (!HatPalettenPlatz(code)) return Bild::Unbekannt;
  const KachelArt& k = *KachelArtVon(code);
  return k.editorBild != Bild::Keins ? k.editorBild : k.bild;
}

std::string KachelBeschreibung(int code) {
  if (!HatPalettenPlatz(code)) return "";
  const KachelArt& k = *KachelArtVon(code);
  // The table's texts are literals, so data() ends with their '\0'.
  return Sprachtext("Kachel", k.name.data()) + ": " + Sprachtext("Kachel", k.wirkung.data());
}

// Orders the level list: "2.lev" comes before "10.lev" (the shorter value first), digit names come
// before others such as "a.lev", and other names are compared without regard to case. Every tie
// ends in a plain byte comparison, so two different names never compare equal.
bool DateiVorDatei(const std::string& a, const std::string& b) {
  const std::string na = OhneEndung(a), nb = OhneEndung(b);
  const bool za = NurZiffern(na), zb = NurZiffern(nb);
  if (za != zb) return za;  // numbers first
  if (za) {
    // Compare numbers of any length: without leading zeros the longer is larger.
    auto ohneNullen = [](const std::string& s) {
      const auto i = s.find_first_not_of('0');
      // All zeros gives the empty value, so "0.lev" and "00.lev" sort before "1.lev".
      return i == std::string::npos ? std::string() : s.substr(i);
    };
    const std::string wa = ohneNullen(na), wb = ohneNullen(nb);
    if (wa.size() != wb.size()) return wa.size() < wb.size();
    if (wa != wb) return wa < wb;
    return a < b;  // "7.lev" and "007.lev": a fixed order all the same
  }
  auto klein = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string ka = klein(a), kb = klein(b);
  if (ka != kb) return ka < kb;
  return a < b;
}

// Digits only, with leading zeros allowed ("007" gives 7). The check after each digit stops before
// the 64-bit value can overflow, so "2147483648" gives no number.
std::optional<std::int32_t> NameAlsZahl(const std::string& name) {
  if (!NurZiffern(name)) return std::nullopt;
  std::int64_t wert = 0;
  for (char c : name) {
    wert = wert * 10 + (c - '0');
    if (wert > 2147483647) return std::nullopt;
  }
  return static_cast<std::int32_t>(wert);
}

EditorModell::EditorModell(fs::path basis) : basis_(std::move(basis)) {}

// Removes temporary entries left by killed saves and test-plays, then fills the grid with empty
// cells inside a wall ring. It drops the stroke, undo and redo, lets the empty drawing count as
// saved and names no file. The list error is returned last, so the grid is reset even when the
// level folder is missing.
EditorErgebnis EditorModell::Form_Activate() {
  // Temporary files of saves that were killed half-way.
  AlteZwischendateienEntfernen(LevelOrdner());
  AlteZwischendateienEntfernen(NebenDatei().parent_path());
  AlteZwischendateienEntfernen(ProbeOrt());  // test-plays (F5) of editors that were killed
  zustand = Zustand::Malen;
  EditorErgebnis fehler = File1Auffrischen();
  Auswahl = Kachel::Leer;
  // The loop counters are the members Setzen reads; they end one past the grid.
  for (EntwurfX = 1; EntwurfX <= Spalten; ++EntwurfX) {
    for (EntwurfY = 1; EntwurfY <= Zeilen; ++EntwurfY) {
      EntwurfZelle = ZellIndex(EntwurfX, EntwurfY);
      Entwurf[EntwurfX][EntwurfY] = Kachel::Leer;
      Setzen();
    }
  }
  Umrandung();
  strich_.reset();
  zurueck_.clear();
  vor_.clear();
  gesichert_ = Entwurf;
  levelDatei_.clear();
  return fehler;
}

// Callers set EntwurfX and EntwurfY first; the cell index is recomputed from them and the picture
// is taken from the drawing.
void EditorModell::Setzen() {
  EntwurfZelle = ZellIndex(EntwurfX, EntwurfY);
  img[static_cast<std::size_t>(EntwurfZelle)] = PalettenBild(Entwurf[EntwurfX][EntwurfY]);
}

// Writes Mauer over the first and last row and column, whatever the drawing held there; the
// corners are written twice.
void EditorModell::Umrandung() {
  for (EntwurfX = 1; EntwurfX <= Spalten; ++EntwurfX) {
    for (int y : {1, Zeilen}) {
      EntwurfY = y;
      Entwurf[EntwurfX][EntwurfY] = Kachel::Mauer;
      Setzen();
    }
  }
  for (EntwurfY = 1; EntwurfY <= Zeilen; ++EntwurfY) {
    for (int x : {1, Spalten}) {
      EntwurfX = x;
      Entwurf[EntwurfX][EntwurfY] = Kachel::Mauer;
      Setzen();
    }
  }
}

void EditorModell::imgBild_MouseDown(int Index) {
  if (!HatPalettenPlatz(Index)) return;
  Auswahl = static_cast<Code>(Index);
}

void EditorModell::img_MouseDown(int Index) {
  // During a drag the press only paints, so the cell belongs to the running stroke's single undo
  // step.
  if (strich_) {
    Malen(Index);
    return;
  }
  // A press of its own is a painting step of its own.
  StrichAnfang(Index);
  StrichEnde();
}

void EditorModell::Malen(int Index) {
  // Indices outside 1..Zellen and border cells are ignored, so painting never breaks the wall
  // ring. No undo step is made here.
  if (Index < 1 || Index > Zellen) return;
  EntwurfY = IndexY(Index);
  EntwurfX = IndexX(Index);
  if (IstRand(EntwurfX, EntwurfY)) return;
  Entwurf[EntwurfX][EntwurfY] = Auswahl;
  img[static_cast<std::size_t>(Index)] = PalettenBild(Auswahl);
}

void EditorModell::StrichAnfang(int Index) {
  // A stroke still running is closed first, so its change keeps an undo step of its own.
  if (strich_) StrichEnde();
  // The snapshot is taken before anything is painted. letzte 0 means there is no previous cell, so
  // StrichBis paints only this one.
  strich_ = Strich{Entwurf, 0};
  StrichBis(Index);
}

std::vector<int> EditorModell::StrichBis(int Index) {
  std::vector<int> gemalt;
  if (!strich_) return gemalt;
  // Leaving the grid forgets the last cell, so coming back starts anew instead of drawing a line
  // from where the pointer left.
  if (Index < 1 || Index > Zellen) {
    strich_->letzte = 0;
    return gemalt;
  }
  auto male = [&](int i) {
    if (!IstRand(IndexX(i), IndexY(i))) gemalt.push_back(i);
    Malen(i);
  };
  const int von = strich_->letzte;
  strich_->letzte = Index;
  if (von == 0) {
    male(Index);
    return gemalt;
  }
  // Every cell on the straight way from the last cell, that one excluded:
  // a quick pointer jumps over cells it passed.
  const int x0 = IndexX(von), y0 = IndexY(von);
  const int dx = IndexX(Index) - x0, dy = IndexY(Index) - y0;
  const int schritte = std::max(std::abs(dx), std::abs(dy));
  for (int i = 1; i <= schritte; ++i) {
    // rounded to the nearest cell, halves away from the start
    const int x = x0 + (2 * dx * i + (dx < 0 ? -schritte : schritte)) / (2 * schritte);
    const int y = y0 + (2 * dy * i + (dy < 0 ? -schritte : schritte)) / (2 * schritte);
    male(ZellIndex(x, y));
  }
  return gemalt;
}

void EditorModell::StrichEnde() {
  if (!strich_) return;
  // A stroke that left the drawing as it was adds no undo step; a real change clears redo.
  if (strich_->vorher != Entwurf) {
    zurueck_.push_back(strich_->vorher);
    vor_.clear();
  }
  strich_.reset();
}

bool EditorModell::Einsetzen(const LevelCodes& codes) {
  StrichEnde();
  const LevelCodes vorher = Entwurf;
  Entwurf = codes;
  for (EntwurfX = 1; EntwurfX <= Spalten; ++EntwurfX)
    for (EntwurfY = 1; EntwurfY <= Zeilen; ++EntwurfY) Setzen();
  Umrandung();
  // The comparison comes after Umrandung, so codes that differ only on the border count as no
  // change and make no undo step.
  if (Entwurf == vorher) return false;
  zurueck_.push_back(vorher);
  vor_.clear();
  return true;
}

bool EditorModell::Rueckgaengig() { return Wechseln(zurueck_, vor_); }

bool EditorModell::Wiederholen() { return Wechseln(vor_, zurueck_); }

// The drawing on top of von comes back; the one it replaces goes onto nach.
bool EditorModell::Wechseln(std::vector<LevelCodes>& von, std::vector<LevelCodes>& nach) {
  // A running stroke is closed first, so its change is on zurueck_ before the swap.
  StrichEnde();
  if (von.empty()) return false;
  nach.push_back(Entwurf);
  Entwurf = von.back();
  von.pop_back();
  for (EntwurfX = 1; EntwurfX <= Spalten; ++EntwurfX)
    for (EntwurfY = 1; EntwurfY <= Zeilen; ++EntwurfY) Setzen();
  return true;
}

void EditorModell::Gesichert(const std::string& datei) {
  gesichert_ = Entwurf;
  // Holds the name with its extension, such as "7.lev", which other methods compare with name +
  // ".lev".
  levelDatei_ = datei;
}

std::string LevelNameVon(const std::string& datei) { return OhneEndung(datei); }

bool EditorModell::UeberschreibtAnderenLevel(const std::string& name) const {
  if (name.empty() || name + ".lev" == levelDatei_) return false;
  const fs::path pfad = LevelOrdner() / (name + ".lev");
  std::error_code ec;
  if (!fs::exists(pfad, ec)) return false;
  DateiFehler df;
  const auto codes = LevelLesen(pfad, &df);
  if (!codes) return true;  // unreadable: the designer decides
  // Every cell is compared, the border included, so saving an identical drawing under that name
  // counts as no overwrite.
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if ((*codes)[x][y] != Entwurf[x][y]) return true;
  return false;
}

EditorErgebnis EditorModell::UnterEigenemNamenSichern(bool* gesichert) {
  *gesichert = false;
  const std::string name = LevelName();
  // Only a drawing whose own file has a digit name is saved. Otherwise nothing happens, and
  // success comes back with *gesichert false.
  if (!NurZiffern(name) || levelDatei_ != name + ".lev") return {};
  const std::string getippt = Text1;
  const Zustand vorher = zustand;
  // Sichern takes the name from Text1, so the typed text and the mode are put back afterwards.
  Text1 = name;
  EditorErgebnis fehler = Sichern();
  Text1 = getippt;
  zustand = vorher;
  *gesichert = !Ungesichert();
  return fehler;
}

void EditorModell::NamenEingabeAbbrechen() {
  zustand = Zustand::Malen;
  Text1.clear();
}

EditorErgebnis EditorModell::ProbeLevelsatzAnlegen(const fs::path& ordner) const {
  const fs::path level = ordner / "Level";
  std::error_code ec;
  // An existing folder is no error. The test set gets the drawing as its level 1.
  fs::create_directories(level, ec);
  if (ec) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "Der Level kann nicht ausprobiert werden: Der Ordner %1 lässt sich nicht anlegen.\nGrund: %2"), {Zeige(level), SystemGrund(ec.value())})};
  }
  DateiFehler df;
  if (!LevelSchreiben(level / "1.lev", Entwurf, &df)) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "Der Level kann nicht ausprobiert werden.\nDatei: %1\nGrund: %2"), {Zeige(level / "1.lev"), df.grund})};
  }
  return {};
}

fs::path EditorModell::ProbeOrt() {
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  return ec ? fs::path("/tmp") : tmp;
}

EditorErgebnis EditorModell::ProbeLevelsatzAnlegen(fs::path* ordner) const {
  // Named as the temporary files of a save: the sets of a test-play that was
  // killed are removed at the next start of the editor (Form_Activate).
  std::string muster = ZwischenMuster(ProbeOrt());
  // mkdtemp replaces the X's in muster in place and creates the folder, so muster then holds its
  // real path.
  if (::mkdtemp(muster.data()) == nullptr) {
    const int err = errno;
    return EditorFehler{kribbo::Einsetzen(
        Sprachtext("Editor", "Der Level kann nicht ausprobiert werden: Im Ordner für temporäre Dateien (%1) lässt sich kein "
                             "Ordner anlegen.\nGrund: %2"),
        {Zeige(fs::path(muster).parent_path()), SystemGrund(err)})};
  }
  *ordner = muster;
  EditorErgebnis fehler = ProbeLevelsatzAnlegen(*ordner);
  if (!fehler.Gelungen()) {
    std::error_code ec;
    // A half-made test set is removed and the path cleared, so after a failure the caller holds no
    // folder.
    fs::remove_all(*ordner, ec);
    ordner->clear();
  }
  return fehler;
}

EditorErgebnis EditorModell::File1_Click(const std::string& datei) {
  File1Wahl = datei;
  zustand = Zustand::Malen;  // Text1 keeps its text, hidden, until the next name entry
  return Laden();
}

EditorErgebnis EditorModell::Laden() {
  if (File1Wahl.empty()) return {};
  const fs::path pfad = LevelOrdner() / File1Wahl;
  const std::string wer = kribbo::Einsetzen(Sprachtext("Editor", "Level %1"), {LevelNameVon(File1Wahl)});
  if (!OrdnerDa(LevelOrdner())) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde nicht geladen: %2"), {wer, OrdnerFehlt(LevelOrdner())})};
  }
  DateiFehler df;
  const auto codes = LevelLesen(pfad, &df);
  if (!codes) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde nicht geladen.\nDatei: %2\nGrund: %3"), {wer, Zeige(pfad), df.grund})};
  }
  for (EntwurfX = 1; EntwurfX <= Spalten; ++EntwurfX) {
    for (EntwurfY = 1; EntwurfY <= Zeilen; ++EntwurfY) {
      Entwurf[EntwurfX][EntwurfY] = (*codes)[EntwurfX][EntwurfY];
      Setzen();
    }
  }
  Umrandung();
  // A loaded level starts a new history, so loading itself cannot be undone.
  strich_.reset();
  zurueck_.clear();
  vor_.clear();
  Gesichert(File1Wahl);
  return {};
}

void EditorModell::cmdSichern_Click() {
  zustand = Zustand::NamenEingabe;
  Text1.clear();
}

EditorErgebnis EditorModell::Text1_KeyPress(int& KeyAscii) {
  const bool ziffer = KeyAscii >= '0' && KeyAscii <= '9';
  // Only digits, Enter (13) and Backspace (8) pass, and any other key is set to 0. Digits and
  // Backspace return at once, with no save.
  if (!ziffer && KeyAscii != 13 && KeyAscii != 8) {
    KeyAscii = 0;
    return {};
  }
  if (KeyAscii != 13) return {};
  EditorErgebnis fehler = Sichern();
  Text1.clear();
  zustand = Zustand::Malen;
  return fehler;
}

EditorErgebnis EditorModell::Sichern() {
  if (Text1.empty()) {
    zustand = Zustand::Malen;
    return {};
  }
  const std::string name = Text1;
  const std::string wer = kribbo::Einsetzen(Sprachtext("Editor", "Level %1"), {name});
  if (!NurZiffern(name)) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde nicht gesichert: Ein Levelname besteht nur aus Ziffern."), {wer})};
  }
  const fs::path level = LevelOrdner() / (name + ".lev");
  if (!OrdnerDa(LevelOrdner())) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde nicht gesichert: %2"), {wer, OrdnerFehlt(LevelOrdner())})};
  }
  DateiFehler df;
  // The level file is written first; if that fails, the list, the saved state and the side file
  // are left untouched.
  if (!LevelSchreiben(level, Entwurf, &df)) {
    return EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde nicht gesichert.\nDatei: %2\nGrund: %3"), {wer, Zeige(level), df.grund})};
  }
  Gesichert(name + ".lev");
  EditorErgebnis listenFehler = File1Auffrischen();
  // The list shows the level just saved as the chosen one, so "Level
  // löschen" acts on what the designer sees.
  if (std::find(File1.begin(), File1.end(), name + ".lev") != File1.end()) File1Wahl = name + ".lev";

  // From here on the level is saved; only the side file can still fail.
  const std::string gesichert =
      kribbo::Einsetzen(Sprachtext("Editor", "%1 wurde gesichert (%2), aber die Zusatzdatei %3 wurde nicht geschrieben."),
                {wer, Zeige(level), Zeige(NebenDatei())});
  const std::string grund = Sprachtext("Editor", "\nGrund: ");
  // NurZiffern has already passed, so this fails only above the 32-bit range, as with
  // "3000000000". That level file is saved, but the side file is not.
  const auto zahl = NameAlsZahl(name);
  if (!zahl) {
    return EditorFehler{gesichert + grund + kribbo::Einsetzen(Sprachtext("Editor", "Die Levelnummer %1 ist größer als 2147483647."), {name})};
  }
  if (!OrdnerDa(NebenDatei().parent_path())) {
    return EditorFehler{gesichert + grund + OrdnerFehlt(NebenDatei().parent_path())};
  }
  SatzDatei neben;
  std::error_code ec;
  // Without a side file, or when its existence cannot be checked, the records start from nothing.
  if (fs::exists(NebenDatei(), ec)) {
    // Records beyond 300 of a longer side file stay as they are.
    auto alt = SatzDatei::Oeffnen(NebenDatei(), &df);
    if (!alt) return EditorFehler{gesichert + grund + df.grund};
    neben = std::move(*alt);
  }
  for (int k = 1; k <= NebenLeereTexte; ++k) neben.SchreibText(k, "");
  for (int k = NebenLeereTexte + 1; k <= NebenLetzterSatz; ++k) neben.SchreibZahl2(k, NebenWert);
  // Written after the loop, record 21 ends up holding the 32-bit level number in place of 100, so
  // for "42" it reads 42.
  neben.SchreibZahl3(NebenNamensSatz, *zahl);
  if (!neben.Sichern(NebenDatei(), &df)) {
    return EditorFehler{gesichert + grund + df.grund};
  }
  return listenFehler;
}

EditorErgebnis EditorModell::cmdLöschen_Click() {
  if (File1Wahl.empty()) return {};
  const fs::path pfad = LevelOrdner() / File1Wahl;
  EditorErgebnis fehler;
  // unlink, not remove: a folder that happens to be called "x.lev" stays.
  if (::unlink(pfad.c_str()) != 0) {
    const int err = errno;
    fehler = EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "Level %1 wurde nicht gelöscht.\nDatei: %2\nGrund: %3"), {LevelNameVon(File1Wahl), Zeige(pfad), SystemGrund(err)})};
  } else if (File1Wahl == levelDatei_) {
    gesichert_.reset();
    levelDatei_.clear();
  }
  EditorErgebnis listenFehler = File1Auffrischen();
  // The list is refreshed either way, and a delete error is reported before a list error.
  return !fehler.Gelungen() ? fehler : listenFehler;
}

EditorErgebnis EditorModell::File1Auffrischen() {
  File1.clear();
  const fs::path ordner = LevelOrdner();
  EditorErgebnis fehler;
  if (!OrdnerDa(ordner)) {
    fehler = EditorFehler{kribbo::Einsetzen(
        Sprachtext("Editor", "Die Levelliste kann nicht gelesen werden: %1\nOhne ihn kann kein Level gesichert oder geladen werden."),
        {OrdnerFehlt(ordner)})};
  } else {
    std::error_code ec;
    // An error while iterating ends the listing, but the names found so far are still sorted and
    // kept.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      std::error_code ec2;
      // Names starting with '.' are skipped, which also hides the temporary entries. Links to
      // regular files are listed.
      if (name.empty() || name[0] == '.' || !EndetAufLev(name) || !it->is_regular_file(ec2)) continue;
      File1.push_back(name);
    }
    if (ec) {
      fehler = EditorFehler{kribbo::Einsetzen(Sprachtext("Editor", "Die Levelliste kann nicht gelesen werden.\nOrdner: %1\nGrund: %2"), {Zeige(ordner), SystemGrund(ec.value())})};
    }
    std::sort(File1.begin(), File1.end(), DateiVorDatei);
  }
  // A chosen file that is no longer listed is unchosen, so Laden and deleting do nothing until a
  // new choice.
  if (std::find(File1.begin(), File1.end(), File1Wahl) == File1.end()) File1Wahl.clear();
  return fehler;
}

}  // namespace kribbo
