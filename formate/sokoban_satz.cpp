// An imported set into its folder: the index, and the folder built beside
// and swapped in whole (formate/ordnertausch.h).
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "formate/ordnertausch.h"
#include "formate/sokoban.h"

namespace kribbo {

namespace {

// The first line of every index this import writes; SatzSchreiben replaces
// only folders whose index starts with it.
constexpr const char* kInhaltKopf = "Kribbo-Levelsatz, eingelesen mit kribbo --import-sokoban";

// Accepts a name of one or more ASCII digits followed by ".lev", leading zeros included: "12.lev"
// and "01.lev" pass, "a1.lev" fails, and ".lev" is cut by the size check.
bool IstLevelDateiName(const std::filesystem::path& p) {
  const std::string s = p.filename().string();
  if (s.size() < 5 || s.substr(s.size() - 4) != ".lev") return false;
  return std::all_of(s.begin(), s.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Builds the index text that SatzSchreiben recognises by its first line and SatzAlsSokoban later
// parses. A "Level N:" line opens each level's block, indented "  Titel: " and "  Autor: " lines
// follow, and a blank line ends it, so this layout and that parser must change together.
std::string InhaltText(const SokobanImport& imp) {
  std::ostringstream o;
  o << kInhaltKopf << "\n";
  o << "Quelle: " << imp.quellName << "\n";
  if (!imp.kopf.empty()) {
    o << "\nAus der Quelle:\n";
    // The two-space indent keeps a source line from beginning with "Level " and being taken by the
    // parser as a level head.
    for (const auto& z : imp.kopf) o << "  " << z << "\n";
  }
  o << "\nGelesen: " << imp.ergebnisse.size() << " Level; übernommen: " << imp.Uebernommen()
    << " (davon geändert: " << imp.Geaendert() << "); übersprungen: " << imp.Uebersprungen() << "\n";
  if (imp.nichtGelesen > 0) o << NichtGelesenText(imp) << "\n";
  o << "\n";
  // n counts only levels that were taken over, so it matches the N.lev numbering in SatzSchreiben
  // and indexes imp.codes. If the first result was skipped, the second becomes "Level 1" and uses
  // codes[0].
  int n = 0;
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) continue;
    o << "Level " << n + 1 << ": Nr. " << e.quelle.nummer << " der Quelle, Code " << imp.codes[static_cast<size_t>(n)]
      << "\n";
    if (!e.quelle.titel.empty()) o << "  Titel: " << e.quelle.titel << "\n";
    if (!e.quelle.autor.empty()) o << "  Autor: " << e.quelle.autor << "\n";
    for (const auto& a : e.aenderungen) o << "  geändert: " << a << "\n";
    if (!e.hinweis.empty()) o << "  Hinweis: " << e.hinweis << "\n";
    ++n;
  }
  // The skipped list follows a blank line and its lines start with "  Nr.", so the index parser
  // attaches no title or author from it.
  if (imp.Uebersprungen() > 0) {
    o << "\nÜbersprungen:\n";
    for (const auto& e : imp.ergebnisse)
      if (!e.codes) o << "  Nr. " << e.quelle.nummer << " der Quelle (Zeile " << e.quelle.zeile << "): " << e.grund << "\n";
  }
  return o.str();
}

namespace {
// What a set folder written by this import may hold: Level/ with level
// files, puzzle.pas and temporary files, and the index. The first entry that
// does not belong, or "" when all do.
std::string FremderEintrag(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The index counts as the import's own only as a regular file that is not a link; anything
    // else of that name is reported as foreign.
    if (name == kInhaltDatei && it->is_regular_file(ec) && !it->is_symlink(ec)) continue;
    if (name == "Level" && it->is_directory(ec) && !it->is_symlink(ec)) {
      for (fs::directory_iterator jt(it->path(), ec), jende; !ec && jt != jende; jt.increment(ec)) {
        const std::string n = jt->path().filename().string();
        if ((IstLevelDateiName(jt->path()) || n == "puzzle.pas") && jt->is_regular_file(ec) && !jt->is_symlink(ec))
          continue;
        // Temporary names pass at either depth whatever kind of entry they are.
        if (IstZwischenName(n)) continue;
        // Names inside Level/ are reported with their prefix so the message shows where the entry
        // lies.
        return "Level/" + n;
      }
      continue;
    }
    if (IstZwischenName(name)) continue;
    return name;
  }
  return {};
}
}  // namespace

bool SatzSchreiben(const SokobanImport& imp, const std::filesystem::path& ordner, DateiFehler* fehler) {
  namespace fs = std::filesystem;
  // Every failure goes through melde: the error is stored only when the caller passed a pointer,
  // and the result is always false.
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return false;
  };
  auto eigen = [&](const std::string& grund) { return melde(DateiFehler::Eigen(ordner, Aktion::Schreiben, grund)); };
  std::error_code ec;
  // For "satz/" the normal form still ends in an empty filename; taking the parent turns it into
  // "satz", so lstat and the swap see the folder itself.
  fs::path echt = ordner.lexically_normal();
  if (!echt.has_filename() && echt.has_parent_path()) echt = echt.parent_path();
  struct stat st {};
  bool da = false;
  // lstat looks at a link itself first. A link to a folder is resolved to its canonical target,
  // and echt carries that on while ordner keeps the name the user gave for messages.
  if (::lstat(echt.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      const fs::path ziel = fs::read_symlink(echt, ec);
      // stat refills st with the target's mode, which the S_ISDIR test and the mode passed to the
      // swap then use; failure means the link dangles.
      if (::stat(echt.c_str(), &st) != 0)
        return eigen("die Verknüpfung führt ins Leere (auf \"" + ziel.string() + "\"); bitte einen Ordner angeben");
      echt = fs::canonical(echt, ec);
      if (ec) return melde(DateiFehler::System(ordner, Aktion::Lesen, ec.value()));
    }
    if (!S_ISDIR(st.st_mode)) return eigen("ist kein Ordner");
    da = true;
    if (!fs::is_empty(echt, ec)) {
      // Only a set this import wrote, and nothing of anyone else's in it:
      // the swap below puts the old folder away whole.
      DateiFehler f;
      std::optional<std::string> inhalt;
      // The index is read only if present and at most 64 MiB; missing or unreadable leaves inhalt
      // empty and the folder is refused.
      if (fs::exists(echt / kInhaltDatei, ec)) inhalt = DateiLesen(echt / kInhaltDatei, 64u << 20, &f);
      // When the index has no newline, find gives npos and substr takes the whole text, so an
      // index of just the head line also matches.
      if (!inhalt || inhalt->substr(0, inhalt->find('\n')) != kInhaltKopf)
        return eigen("der Ordner ist nicht leer und kein früher eingelesener Levelsatz; "
                     "bitte einen neuen oder leeren Ordner angeben");
      if (const std::string fremd = FremderEintrag(echt); !fremd.empty())
        return eigen("der Ordner enthält \"" + fremd + "\", das nicht zum eingelesenen Levelsatz gehört und beim "
                     "Austausch nicht erhalten bliebe; bitte einen neuen Ordner angeben");
    }
  } else if (errno != ENOENT) {
    return melde(DateiFehler::System(ordner, Aktion::Lesen, errno));
  }
  // Fills the fresh folder neu: Level/ with 1.lev, 2.lev, ..., then puzzle.pas with the codes,
  // then the index. mkdir fails if Level already exists, and any failure stops the build with f
  // set.
  auto bauen = [&](const fs::path& neu, DateiFehler& f) {
    const fs::path level = neu / "Level";
    if (::mkdir(level.c_str(), 0755) != 0) {
      f = DateiFehler::System(level, Aktion::Anlegen, errno);
      return false;
    }
    SatzDatei codes;
    int n = 0;
    for (const auto& e : imp.ergebnisse) {
      if (!e.codes) continue;
      // n is raised before writing, so files are numbered from 1 without gaps and imp.codes is
      // read at n - 1.
      ++n;
      if (!LevelSchreiben(level / (std::to_string(n) + ".lev"), *e.codes, &f)) return false;
      codes.SchreibText(n, imp.codes[static_cast<size_t>(n - 1)]);
    }
    if (!codes.Sichern(level / "puzzle.pas", &f)) return false;
    const std::string inhalt = InhaltText(imp);
    return SicherSchreiben(neu / kInhaltDatei, std::vector<std::uint8_t>(inhalt.begin(), inhalt.end()), &f);
  };
  // Only the permission bits of the existing folder are passed; a new folder gets none.
  return NebenanBauenUndTauschen(echt, ordner, da ? std::optional<unsigned>(st.st_mode & 07777) : std::nullopt, bauen,
                                 fehler);
}

}  // namespace kribbo
