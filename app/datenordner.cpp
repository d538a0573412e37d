/*
 * Chooses the folder the game reads its levels and sounds from and, when that is the player's data
 * folder, creates it and copies the shipped files into it first. DatenordnerFinden tries the
 * working folder, then picks the first source with Level/ and the player's folder. Abgleich
 * creates folders and compares each file through Datei, collecting one text line per failure
 * instead of stopping. Any such line turns the result into a message, shortened by Liste, with a
 * fallback folder. Lieferorte and BenutzerOrdner supply the candidates from /proc/self/exe and the
 * environment, and DatenordnerFuerDiesenStart combines them.
 */
#include "app/datenordner.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "board/satzdatei.h"
#include "board/sprache.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

// The error_code form turns a missing or unreadable path into false instead of an exception.
bool Ordner(const fs::path& p) {
  std::error_code f;
  return fs::is_directory(p, f);
}

// A shipped file is far smaller; a longer one is no file of the game's.
constexpr std::size_t kHoechstensBytes = 64u << 20;

// What bringing the data folder up to date could not do, as German lines.
struct Abgleich {
  // Held by reference, so the writer must outlive the Abgleich; in DatenordnerFinden both live in
  // the same scope.
  const DatenSchreiber& schreiben;
  std::vector<std::string> fehler;

  void Fehler(const DateiFehler& f) { fehler.push_back(f.Text()); }

  // Seconds decide first, nanoseconds only on equal seconds; equal times count as not older.
  static bool Aelter(const struct stat& a, const struct stat& b) {
    return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec < b.st_mtim.tv_sec : a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
  }

  // Whether the player's copy is to be replaced by the shipped one: it is
  // older, or it is the shipped one cut short (what a failed copy leaves).
  static bool Ersetzen(const std::string& geliefert, const std::string& kopie, const fs::path& von, const fs::path& nach) {
    // Identical bytes are never replaced. With shipped "ABCDEF", a copy "ABC" is a shorter prefix
    // and is replaced even if newer; "ABX" goes to the time test, and a time that cannot be read
    // keeps the copy.
    if (kopie == geliefert) return false;
    if (kopie.size() < geliefert.size() && geliefert.compare(0, kopie.size(), kopie) == 0) return true;
    std::error_code a, b;
    const auto zeitVon = fs::last_write_time(von, a), zeitNach = fs::last_write_time(nach, b);
    return !a && !b && zeitNach < zeitVon;
  }

  void Datei(const fs::path& von, const fs::path& nach) {
    // The usual start: the player's copy is as long as the shipped file and
    // not older, so it is the shipped one or the player's later change, and
    // is kept either way; nothing needs reading.
    struct stat sv {}, sn {};
    // lstat does not follow a symbolic link at nach, and a link is not S_ISREG, so it takes the
    // slow way; any stat failure does too.
    if (::stat(von.c_str(), &sv) == 0 && ::lstat(nach.c_str(), &sn) == 0 && S_ISREG(sn.st_mode) &&
        sn.st_size == sv.st_size && !Aelter(sn, sv))
      return;
    // f later also carries the write error.
    DateiFehler f;
    // A shipped file that cannot be read, or is over the 64 MiB cap, is reported and skipped.
    const auto geliefert = DateiLesen(von, kHoechstensBytes, &f);
    if (!geliefert) return Fehler(f);
    struct stat st {};
    // Something exists at nach, so it is read and compared; when nothing exists, the shipped bytes
    // are written below.
    if (::lstat(nach.c_str(), &st) == 0) {
      DateiFehler g;
      const auto kopie = DateiLesen(nach, kHoechstensBytes, &g);
      if (!kopie) return Fehler(g);  // not a file, unreadable: the player's to sort out
      // Equal bytes but older: after the time change the contents still match, so Ersetzen returns
      // false; if utimensat fails, the next start only reads the file again.
      if (*kopie == *geliefert && S_ISREG(st.st_mode) && Aelter(st, sv)) {
        // The same bytes, only older (the game was installed anew): the copy
        // takes the shipped file's time, so the next start need not read it.
        const timespec zeiten[2] = {{0, UTIME_OMIT}, sv.st_mtim};
        ::utimensat(AT_FDCWD, nach.c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
      }
      // Different contents: Ersetzen decides, and the player's copy is kept otherwise.
      if (!Ersetzen(*geliefert, *kopie, von, nach)) return;
    }
    const std::vector<std::uint8_t> bytes(geliefert->begin(), geliefert->end());
    if (!schreiben(nach, bytes, &f)) Fehler(f);
  }

  // create_directories also succeeds when the folder exists; on failure, a file standing in the
  // way gets its own message, anything else the system error.
  void OrdnerAnlegen(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (!ec) return;
    std::error_code f;
    if (fs::exists(fs::symlink_status(p, f)) && !fs::is_directory(p, f))
      Fehler(DateiFehler::Eigen(p, Aktion::Anlegen, Sprachtext("Datenordner", "Das ist eine Datei, kein Ordner")));
    else
      Fehler(DateiFehler::System(p, Aktion::Anlegen, ec.value()));
  }

  // Every file of von into nach, as the comment in the header says.
  void Baum(const fs::path& von, const fs::path& nach) {
    OrdnerAnlegen(nach);
    // Stops only when nach is no folder; an earlier error from another part does not stop copying
    // into an existing folder.
    if (!fehler.empty() && !Ordner(nach)) return;
    std::error_code f;
    // Listing stops at the first iterator error, which is reported once against the source root.
    for (fs::recursive_directory_iterator it(von, f), ende; !f && it != ende; it.increment(f)) {
      std::error_code g;
      const fs::path ziel = nach / fs::relative(it->path(), von, g);
      if (g) continue;
      // Entries whose names IstZwischenName accepts are neither made nor copied.
      if (IstZwischenName(it->path().filename().string())) continue;
      // Folders are made even when empty; entries that are neither folders nor regular files are
      // left out.
      if (it->is_directory(g)) {
        OrdnerAnlegen(ziel);
      } else if (it->is_regular_file(g)) {
        Datei(it->path(), ziel);
      }
    }
    if (f) Fehler(DateiFehler::System(von, Aktion::Auflisten, f.value()));
  }
};

// Sorted, then at most five lines: seven failures give five lines and "… und 2 weitere".
std::string Liste(std::vector<std::string> zeilen) {
  constexpr size_t kHoechstens = 5;
  std::sort(zeilen.begin(), zeilen.end());
  std::string text;
  for (size_t i = 0; i < zeilen.size() && i < kHoechstens; ++i) text += "  " + zeilen[i] + "\n";
  if (zeilen.size() > kHoechstens) text += Einsetzen(Sprachtext("Datenordner", "  … und %1 weitere"), {std::to_string(zeilen.size() - kHoechstens)}) + "\n";
  return text;
}

std::string Geliefert(const fs::path& quelle) {
  return Einsetzen(Sprachtext("Datenordner", "Kribbo spielt diesmal die mitgelieferten Level aus %1."), {quelle.string()});
}

}  // namespace

DatenWahl DatenordnerFinden(const fs::path& arbeitsordner, const std::vector<fs::path>& quellen,
                            const fs::path& benutzerordner, bool editor, const DatenSchreiber& schreiben) {
  // A working folder with Level/, or with Kribbo/ for the editor, is used as it is, without any
  // copying.
  if (!arbeitsordner.empty() &&
      (Ordner(arbeitsordner / "Level") || (editor && Ordner(arbeitsordner / "Kribbo"))))
    return {arbeitsordner, "", false};
  // The fallback folder for the editor and for the empty board.
  const fs::path ausweich = arbeitsordner.empty() ? fs::path(".") : arbeitsordner;

  const fs::path* quelle = nullptr;
  // The first source with Level/ wins; wav/ is not required there.
  for (const fs::path& q : quellen)
    if (Ordner(q / "Level")) {
      quelle = &q;
      break;
    }

  // No player folder to copy into: the shipped set plays where it is, or the editor works in the
  // fallback folder.
  if (benutzerordner.empty() && (quelle || editor)) {
    std::string text = Sprachtext("Datenordner", "Kribbo findet keinen Datenordner: weder HOME noch XDG_DATA_HOME ist gesetzt.") + "\n\n";
    if (quelle) return {*quelle, text + Geliefert(*quelle), false};
    return {ausweich, text + Sprachtext("Datenordner", "Der Editor arbeitet im aktuellen Ordner."), false};
  }

  if (!benutzerordner.empty() && (quelle || editor)) {
    // SicherSchreiben is used when the caller gives no writer.
    const DatenSchreiber sicher = [](const fs::path& p, const std::vector<std::uint8_t>& b, DateiFehler* f) {
      return SicherSchreiben(p, b, f);
    };
    Abgleich abgleich{schreiben ? schreiben : sicher, {}};
    abgleich.OrdnerAnlegen(benutzerordner);
    // Subfolders only after the base folder was made; Levelsaetze is made by Baum only when it is
    // shipped.
    if (abgleich.fehler.empty())
      for (const char* teil : {"Level", "wav", "Kribbo", "1a"}) abgleich.OrdnerAnlegen(benutzerordner / teil);
    if (quelle && abgleich.fehler.empty()) {
      for (const char* teil : {"Level", "wav", "Levelsaetze"})
        if (Ordner(*quelle / teil)) abgleich.Baum(*quelle / teil, benutzerordner / teil);
    }
    if (!abgleich.fehler.empty()) {
      std::string text = Einsetzen(Sprachtext("Datenordner", "Der Datenordner %1 lässt sich nicht einrichten oder auf den "
                                                            "neuen Stand bringen:"),
                                   {benutzerordner.string()}) +
                         "\n" + Liste(abgleich.fehler) + "\n";
      // After a failure, the editor keeps the player's folder if its Kribbo/ exists; the game
      // plays the shipped set; the rest goes to the fallback folder.
      if (editor && Ordner(benutzerordner / "Kribbo")) return {benutzerordner, text, false};
      if (quelle && !editor) return {*quelle, text + Geliefert(*quelle), false};
      return {ausweich, text + Sprachtext("Datenordner", "Der Editor arbeitet im aktuellen Ordner."), false};
    }
    std::error_code f;
    // After a clean update the player's folder is taken when it holds Level/.
    if (Ordner(benutzerordner / "Level") && (editor || quelle || !fs::is_empty(benutzerordner / "Level", f)))
      return {benutzerordner, "", false};
  } else if (!benutzerordner.empty()) {
    std::error_code f;
    // Neither source nor editor: the player's folder counts only when its Level/ has at least one
    // entry.
    if (Ordner(benutzerordner / "Level") && !fs::is_empty(benutzerordner / "Level", f)) return {benutzerordner, "", false};
  }

  // Nothing found: the message lists every place searched and leer asks for the empty board.
  std::string text = Sprachtext("Datenordner", "Kribbo hat keine Level gefunden.") + "\n\n" + Sprachtext("Datenordner", "Gesucht in:") + "\n";
  // Made absolute and normalized, so "." shows the real path.
  text += "  " + (fs::absolute(ausweich) / "Level").lexically_normal().string() + "\n";
  if (!benutzerordner.empty()) text += "  " + (benutzerordner / "Level").string() + "\n";
  for (const fs::path& q : quellen) text += "  " + (q / "Level").string() + "\n";
  text += "\n" + Sprachtext("Datenordner", "Das Spiel beginnt mit einem leeren Spielfeld.");
  return {ausweich, text, true};
}

fs::path BenutzerOrdner() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "kribbo";
  if (home && *home) return fs::path(home) / ".local" / "share" / "kribbo";
  return {};
}

std::vector<fs::path> Lieferorte() {
  std::vector<fs::path> quellen;
  std::error_code f;
  // When the link cannot be read, only the configured share folder is a source.
  const fs::path programm = fs::read_symlink("/proc/self/exe", f);
  if (!f) {
    const fs::path ordner = programm.parent_path();
    // For a program at /usr/local/bin/kribbo this gives /usr/local/share/kribbo.
    quellen.push_back((ordner / ".." / "share" / "kribbo").lexically_normal());
#ifdef KRIBBO_SHARE
    // Added only when it differs, so the same folder is not searched twice.
    if (fs::path(KRIBBO_SHARE) != quellen.back()) quellen.emplace_back(KRIBBO_SHARE);
#endif
    // Last, since the first source found wins: an install's share folder goes before the build
    // folder.
    quellen.push_back(ordner);  // the build folder
  }
#ifdef KRIBBO_SHARE
  else {
    quellen.emplace_back(KRIBBO_SHARE);
  }
#endif
  return quellen;
}

DatenWahl DatenordnerFuerDiesenStart(bool editor, bool ohneArbeitsordner) {
  // The working folder is "." unless ohneArbeitsordner, and the default writer is used.
  return DatenordnerFinden(ohneArbeitsordner ? fs::path() : fs::path("."), Lieferorte(), BenutzerOrdner(), editor);
}

}  // namespace kribbo
