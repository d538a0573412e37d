/*
 * Finds where this start's data folder and level set are. Startwahl::Daten looks the data folder
 * up on first use and keeps it, while ImDatenordner sets it before the command and makes it the
 * working folder. SatzFinden tries candidate folders in turn and returns the first that holds
 * Level/. If none does, SatzWaehlen reports every Level path tried.
 */
#include "app/startwahl.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/fehler.h"

namespace kribbo {

const DatenWahl& Startwahl::Daten(bool editor) {
  // Only the first call's editor flag counts; later calls return the kept value.
  if (!daten) daten = DatenordnerFuerDiesenStart(editor);
  return *daten;
}

std::optional<std::filesystem::path> SatzFinden(Startwahl& wahl, const std::string& satz, std::string* fehler) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> orte{satz};
  // A plain name such as "abc" is also tried as Levelsaetze/abc; a path with a slash is tried only
  // as given.
  const bool name = satz.find('/') == std::string::npos && satz != "." && satz != "..";
  if (name) orte.push_back(fs::path("Levelsaetze") / satz);
  for (const auto& o : orte)
    if (fs::is_directory(o / "Level", ec)) return o;
  if (name) {
    std::vector<fs::path> weitere;
    const fs::path benutzer = BenutzerOrdner();
    if (!benutzer.empty()) {
      // The data lookup runs before this folder is tested, and only when the set is not yet there.
      if (!fs::is_directory(benutzer / "Levelsaetze" / satz / "Level", ec)) wahl.Daten(false);  // the sets not yet copied
      weitere.push_back(benutzer / "Levelsaetze" / satz);
    }
    for (const fs::path& q : Lieferorte()) weitere.push_back(q / "Levelsaetze" / satz);
    for (const auto& o : weitere) {
      // Each folder is added to orte before it is tested, so the error message lists it too.
      orte.push_back(o);
      if (fs::is_directory(o / "Level", ec)) return o;
    }
  }
  *fehler = satz + ": kein Levelsatz gefunden (gesucht:";
  for (const auto& o : orte) *fehler += " " + (o / "Level").string();
  *fehler += ")";
  return std::nullopt;
}

int ImDatenordner(const Aufruf& aufruf, Startwahl& wahl) {
  bool editor = false;
  for (int i = 1; i < aufruf.argc; ++i) editor = editor || std::strcmp(aufruf.argv[i], "--editor") == 0;
  wahl.daten = DatenordnerFuerDiesenStart(editor, true);
  if (::chdir(wahl.daten->basis.c_str()) != 0) return Fehler(wahl.daten->basis.string() + ": " + SystemGrund(errno));
  // After chdir the base becomes ".", so later paths built from it stay relative to the new
  // working folder.
  wahl.daten->basis = ".";
  return 0;
}

int SatzWaehlen(const Aufruf& aufruf, Startwahl& wahl) {
  std::string fehler;
  auto satz = SatzFinden(wahl, aufruf.a[1], &fehler);
  if (!satz) return Fehler(fehler);
  wahl.satz = *satz;
  return 0;
}

}  // namespace kribbo
