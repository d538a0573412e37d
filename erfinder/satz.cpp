// A generated set on disk: the level files, the code file and the index,
// written into a new folder that takes the set's place in one step.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "erfinder/erfinder.h"
#include "erfinder/teile.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

// The first line of every index the generator writes, and the version of its
// rules: the same seed gives the same set as long as this stays.
constexpr const char* kKopf = "Kribbo-Levelsatz, erfunden mit kribbo --generate";
constexpr int kFassung = 1;

// The folder as it will be written: a link to a folder stands for that folder.
fs::path Echt(const fs::path& ordner) {
  fs::path echt = ordner.lexically_normal();
  if (!echt.has_filename() && echt.has_parent_path()) echt = echt.parent_path();
  std::error_code ec;
  if (fs::is_symlink(echt, ec)) {
    const fs::path ziel = fs::canonical(echt, ec);
    if (!ec) return ziel;
  }
  return echt;
}

}  // namespace

std::string ErfinderInhalt(const ErfinderAuftrag& auftrag, const std::vector<ErfundenesLevel>& levels,
                           const std::vector<std::string>& codes) {
  const ErfinderWunsch& w = auftrag.wunsch;
  const erfinder::Band band = erfinder::BandFuer(w.stufe);
  std::ostringstream o;
  o << kKopf << "\n";
  o << "Fassung des Erfinders: " << kFassung << "\n";
  o << "Saat: " << auftrag.saatText << "\n";
  o << "Stufe: " << StufeName(w.stufe) << "\n";
  o << "Mechaniken: " << (w.pflicht == w.erlaubt ? MechanikenText(w.erlaubt) : "gemischt") << "\n";
  o << "Level: " << levels.size() << "\n\n";
  o << "Jeder Level ist mit der kürzesten Suche als lösbar bewiesen. Die Note ist\n"
       "  Züge/10 + 1,5 × Linien + 2 × Wechsel + 2 × log2(1 + Stellungen/64) + 3 × Zusammenspiel\n"
       "(Linien: Folgen von Schüben eines Objekts in eine Richtung; Wechsel: wie oft das\n"
       "geschobene Objekt wechselt; Stellungen: was die kürzeste Suche ansah;\n"
       "Zusammenspiel: Mechaniken, ohne die der Level nachweislich unlösbar wäre).\n";
  o << "Stufe " << StufeName(w.stufe) << ": Note ";
  if (band.von > 0) o << "ab " << band.von << " ";
  if (band.bis < 1000) o << "unter " << band.bis << " ";
  o << "und mindestens " << band.mindestZuege << " Züge.\n\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const Masse& m = levels[i].masse;
    o << "Level " << i + 1 << ": Code " << codes[i] << ", Note " << m.note << "\n";
    o << "  Mechaniken: " << MechanikenText(m.mechaniken) << "\n";
    o << "  Kürzeste Lösung: " << m.zuege << " Züge, " << m.schuebe << " Schübe, " << m.linien << " Linien, "
      << m.wechsel << " Wechsel\n";
    o << "  Suche: " << m.stellungen << " Stellungen; genutzt: " << m.genutzt << " % von " << m.flaeche
      << " Feldern\n";
    if (!m.zusammenspiel.empty()) {
      o << "  Zusammenspiel: ";
      for (size_t k = 0; k < m.zusammenspiel.size(); ++k) o << (k ? "; " : "") << m.zusammenspiel[k];
      o << "\n";
    }
    o << "  Lösung: " << levels[i].loesung << "\n";
  }
  return o.str();
}

bool ErfinderOrdnerFrei(const fs::path& ordner, DateiFehler* fehler) {
  auto melde = [&](const std::string& grund) {
    if (fehler) *fehler = DateiFehler::Eigen(ordner, Aktion::Schreiben, grund);
    return false;
  };
  const fs::path echt = Echt(ordner);
  struct stat st {};
  if (::lstat(echt.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    if (fehler) *fehler = DateiFehler::System(ordner, Aktion::Lesen, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) return melde("das ist kein Ordner");
  std::error_code ec;
  const bool leer = fs::is_empty(echt, ec);
  if (ec) {
    if (fehler) *fehler = DateiFehler::System(ordner, Aktion::Auflisten, ec.value());
    return false;
  }
  if (!leer) return melde("der Ordner ist nicht leer; der neue Levelsatz kommt nur in einen neuen oder leeren Ordner");
  return true;
}

bool ErfinderZielPruefen(const fs::path& ordner, DateiFehler* fehler) {
  auto melde = [&](const fs::path& wo, const std::string& grund) {
    if (fehler) *fehler = DateiFehler::Eigen(wo, Aktion::Schreiben, grund);
    return false;
  };
  if (ordner.empty()) return melde(ordner, "kein Ordner angegeben; nenne den neuen Levelsatz-Ordner, z. B. „Neu“");
  const fs::path echt = Echt(ordner);
  const std::string name = echt.filename().string();
  if (name.empty() || name == "." || name == "..")
    return melde(ordner, "das ist kein eigener Ordner; der neue Levelsatz braucht einen Ordner mit Namen, z. B. „Neu“");
  if (!ErfinderOrdnerFrei(ordner, fehler)) return false;
  // The first folder on the way that is there: the set's folder, or the one
  // that will hold the folders still to be made.
  fs::path da = echt.parent_path();
  std::error_code ec;
  while (!da.empty() && da != da.parent_path() && !fs::exists(fs::symlink_status(da, ec))) da = da.parent_path();
  if (da.empty()) da = ".";  // a relative path whose first folder is still to be made
  struct stat st {};
  if (::stat(da.c_str(), &st) != 0) {
    if (fehler) *fehler = DateiFehler::System(da, Aktion::Lesen, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) return melde(da, "das ist kein Ordner; darin lässt sich kein Levelsatz anlegen");
  std::string probe = ZwischenMuster(da);
  if (!::mkdtemp(probe.data())) {
    const int err = errno;
    // The folder is there, yet "not found": a file system of the system's
    // own (/proc, /sys) that takes no new entries.
    if (err == ENOENT || err == EPERM || err == EINVAL)
      return melde(da, "hier lässt sich kein Ordner anlegen (ein Dateisystem des Systems, das keine neuen Einträge annimmt)");
    if (fehler) *fehler = DateiFehler::System(da, Aktion::Anlegen, err);
    return false;
  }
  ::rmdir(probe.c_str());
  // An empty folder in the set's place is replaced at the end: not when it
  // is a mount point (a disk of its own, read-only or not).
  struct stat ziel {};
  if (::stat(echt.c_str(), &ziel) == 0 && ziel.st_dev != st.st_dev)
    return melde(ordner, "der Ordner ist ein eigener Datenträger (Einhängepunkt) und lässt sich nicht ersetzen; "
                         "nimm einen neuen Ordner darin");
  return true;
}

bool ErfundenenSatzSchreiben(const fs::path& ordner, const std::vector<ErfundenesLevel>& levels,
                             const std::vector<std::string>& codes, const std::string& inhalt, DateiFehler* fehler) {
  if (!ErfinderOrdnerFrei(ordner, fehler)) return false;
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return false;
  };
  const fs::path echt = Echt(ordner);
  const fs::path eltern = echt.has_parent_path() ? echt.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(eltern, ec);
  if (ec) return melde(DateiFehler::System(eltern, Aktion::Anlegen, ec.value()));
  AlteZwischendateienEntfernen(eltern);
  std::string neu = ZwischenMuster(eltern);
  if (!::mkdtemp(neu.data())) return melde(DateiFehler::System(eltern, Aktion::Anlegen, errno));
  ::chmod(neu.c_str(), 0755);
  auto aufgeben = [&](DateiFehler f) {
    fs::remove_all(neu, ec);
    return melde(std::move(f));
  };
  const fs::path level = fs::path(neu) / "Level";
  if (::mkdir(level.c_str(), 0755) != 0) return aufgeben(DateiFehler::System(ordner / "Level", Aktion::Anlegen, errno));
  SatzDatei codeDatei;
  for (size_t i = 0; i < levels.size(); ++i) {
    DateiFehler f;
    if (!LevelSchreiben(level / (std::to_string(i + 1) + ".lev"), levels[i].codes, &f)) return aufgeben(f);
    codeDatei.SchreibText(static_cast<int>(i + 1), codes[i]);
  }
  DateiFehler f;
  if (!codeDatei.Sichern(level / "puzzle.pas", &f)) return aufgeben(f);
  if (!SicherSchreiben(fs::path(neu) / "Inhalt.txt", std::vector<std::uint8_t>(inhalt.begin(), inhalt.end()), &f))
    return aufgeben(f);
  // An empty folder of that name is replaced in the same step; one that
  // filled up meanwhile is not.
  if (::rename(neu.c_str(), echt.c_str()) != 0) {
    const int err = errno;
    DateiFehler d = DateiFehler::System(ordner, Aktion::Umbenennen, err);
    if (err == ENOTEMPTY || err == EEXIST)
      d = DateiFehler::Eigen(ordner, Aktion::Schreiben, "der Ordner ist inzwischen nicht mehr leer; nichts geschrieben");
    return aufgeben(d);
  }
  return true;
}

}  // namespace kribbo
