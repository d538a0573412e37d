/*
 * Reads a folder of numbered text level sources into LevelQuelle records and builds a playable
 * level set from them. LevelSatzLesen lists the folder, checks each .txt name with NummerAusName,
 * parses it through QuelleLesen and returns the sources sorted by number, each number once.
 * LevelSatzBauen checks those rules again, decides whether the target is an existing set folder or
 * a new one, and hands NebenanBauenUndTauschen a builder that writes N.lev, puzzle.pas and
 * Titel.txt.
 */
#include "formate/levelsatz.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "board/leveltext.h"
#include "board/titel.h"
#include "formate/ordnertausch.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {
// Gives the trimmed text after a "; key:" prefix at the very start of the line, or "" without it;
// "; Code: 4711\r" with key Code gives "4711", the carriage return of Windows line ends trimmed
// too.
std::string Wert(const std::string& zeile, const std::string& schluessel) {
  const std::string kopf = "; " + schluessel + ":";
  if (zeile.rfind(kopf, 0) != 0) return {};
  std::string w = zeile.substr(kopf.size());
  const auto a = w.find_first_not_of(" \t");
  const auto b = w.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : w.substr(a, b - a + 1);
}

bool NurZiffern(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name that belongs to a built level set.
// What a level number may be, as the messages say it.
std::string NummernBereich() { return "Levelnummern gehen von 1 bis " + std::to_string(HoechsteLevelNummer); }

bool GehoertZumSatz(const std::string& name) {
  if (name == "puzzle.pas" || name == kTitelDatei || IstZwischenName(name)) return true;
  return name.size() > 4 && name.ends_with(".lev") && NurZiffern(name.substr(0, name.size() - 4));
}
}  // namespace

std::optional<int> NummerAusName(const std::string& stamm) {
  if (!NurZiffern(stamm)) return std::nullopt;
  // An all-zero stem such as "00" finds no other digit and is refused, so no name gives level 0;
  // over five significant digits is refused before stoi can overflow, so "0032767" gives 32767 and
  // "32768" fails the range check.
  const auto i = stamm.find_first_not_of('0');
  if (i == std::string::npos || stamm.size() - i > 5) return std::nullopt;
  const int n = std::stoi(stamm.substr(i));
  if (n > HoechsteLevelNummer) return std::nullopt;
  return n;
}

std::optional<LevelQuelle> QuelleLesen(const fs::path& pfad, DateiFehler* fehler) {
  const auto text = DateiLesen(pfad, MaxLevelTextBytes, fehler);
  if (!text) return std::nullopt;
  LevelQuelle q;
  q.pfad = pfad;
  // A stem that is no number leaves 0 here; LevelSatzBauen refuses that.
  q.nummer = NummerAusName(pfad.stem().string()).value_or(0);
  std::istringstream zeilen(*text);
  // Every line is scanned, so a key given twice keeps its last non-empty value.
  for (std::string z; std::getline(zeilen, z);) {
    if (auto w = Wert(z, "Name"); !w.empty()) q.name = w;
    if (auto w = Wert(z, "Code"); !w.empty()) q.code = w;
    if (auto w = Wert(z, "Loesung"); !w.empty()) q.loesung = w;
  }
  // The parser's error is caught locally so the file's path can be added before it reaches the
  // caller.
  DateiFehler f;
  auto codes = TextZuLevel(*text, &f, true);
  if (!codes) {
    f.pfad = pfad;
    if (fehler) *fehler = std::move(f);
    return std::nullopt;
  }
  q.codes = *codes;
  return q;
}

std::optional<std::vector<LevelQuelle>> LevelSatzLesen(const fs::path& ordner, DateiFehler* fehler) {
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return std::nullopt;
  };
  std::vector<LevelQuelle> satz;
  std::error_code ec;
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const fs::path& p = it->path();
    // Only .txt files count; anything else in the folder is ignored.
    if (p.extension() != ".txt") continue;
    const std::string stamm = p.stem().string();
    if (!NurZiffern(stamm)) {
      return melde(DateiFehler::Eigen(p, Aktion::Lesen, "der Dateiname muss die Levelnummer sein, nur Ziffern (z. B. 07.txt)"));
    }
    if (!NummerAusName(stamm)) {
      return melde(DateiFehler::Eigen(p, Aktion::Lesen, NummernBereich()));
    }
    auto q = QuelleLesen(p, fehler);
    if (!q) return std::nullopt;
    satz.push_back(std::move(*q));
  }
  if (ec) return melde(DateiFehler::System(ordner, Aktion::Auflisten, ec.value()));
  if (satz.empty()) return melde(DateiFehler::Eigen(ordner, Aktion::Auflisten, "keine Level-Quellen (N.txt) gefunden; es wird nichts gebaut"));
  // Sorting by number, then path, puts two files for one number side by side, e.g. 07.txt and
  // 7.txt as level 7, so one pass over neighbours finds every duplicate.
  std::sort(satz.begin(), satz.end(), [](const LevelQuelle& a, const LevelQuelle& b) {
    return a.nummer != b.nummer ? a.nummer < b.nummer : a.pfad < b.pfad;
  });
  for (size_t i = 1; i < satz.size(); ++i) {
    if (satz[i].nummer == satz[i - 1].nummer) {
      return melde(DateiFehler::Eigen({}, Aktion::Lesen,
                                      satz[i - 1].pfad.string() + " und " + satz[i].pfad.string() + " sind beide Level " +
                                          std::to_string(satz[i].nummer) + "; jede Nummer darf nur eine Quelle haben"));
    }
  }
  return satz;
}

bool LevelSatzBauen(const std::vector<LevelQuelle>& satz, const fs::path& ziel, DateiFehler* fehler) {
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return false;
  };
  auto eigen = [&](const fs::path& pfad, const std::string& grund) {
    return melde(DateiFehler::Eigen(pfad, Aktion::Schreiben, grund));
  };
  // These checks repeat LevelSatzLesen's because the vector may come from elsewhere; the map finds
  // duplicates without sorted input.
  if (satz.empty()) return eigen(ziel, "ein leerer Levelsatz wird nicht gebaut");
  std::map<int, const LevelQuelle*> nummern;
  for (const auto& q : satz) {
    if (q.nummer < 1 || q.nummer > HoechsteLevelNummer) {
      return eigen(q.pfad, NummernBereich());
    }
    if (!nummern.emplace(q.nummer, &q).second) {
      return eigen({}, "Level " + std::to_string(q.nummer) + " kommt zweimal vor");
    }
  }

  // Where the set goes: an existing folder (a link to one counts as that
  // folder) that holds a level set and nothing else, or a new one.
  std::error_code ec;
  fs::path echt = ziel.lexically_normal();  // "Level/" is the folder Level
  // lexically_normal keeps a trailing separator as an empty file name, so the parent is taken
  // instead.
  if (!echt.has_filename() && echt.has_parent_path()) echt = echt.parent_path();
  bool da = false;
  struct stat st {};
  // lstat sees the link itself; for a link the target is resolved and stat refills st with its
  // mode, so the swap happens at the real folder and the link stays.
  if (::lstat(echt.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      echt = fs::canonical(echt, ec);
      if (ec || ::stat(echt.c_str(), &st) != 0) return eigen(ziel, "die Verknüpfung führt ins Leere");
    }
    if (!S_ISDIR(st.st_mode)) return eigen(ziel, "das ist kein Ordner");
    for (fs::directory_iterator it(echt, ec), ende; !ec && it != ende; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // Anything else would be lost, since the swap replaces the old folder whole.
      if (!GehoertZumSatz(name) || !it->is_regular_file(ec)) {
        return eigen({}, ziel.string() + " enthält \"" + name +
                             "\", das zu keinem Levelsatz gehört; gebaut wird nur in einen neuen Ordner oder einen, "
                             "der nur Level-Dateien (N.lev), puzzle.pas und Titel.txt enthält");
      }
    }
    if (ec) return melde(DateiFehler::System(ziel, Aktion::Auflisten, ec.value()));
    da = true;
  } else if (errno != ENOENT) {
    return melde(DateiFehler::System(ziel, Aktion::Lesen, errno));
  }
  auto bauen = [&](const fs::path& neu, DateiFehler& f) {
    SatzDatei codes;
    for (const auto& q : satz) {
      if (!LevelSchreiben(neu / (std::to_string(q.nummer) + ".lev"), q.codes, &f)) return false;
      codes.SchreibText(q.nummer, q.code);
    }
    if (!codes.Sichern(neu / "puzzle.pas", &f)) return false;
    // The levels' names, for the level list and the window title.
    std::map<int, std::string> titel;
    for (const auto& q : satz)
      if (!q.name.empty()) titel[q.nummer] = q.name;
    // With no named source no Titel.txt is written, and an old one goes with the swapped-out
    // folder.
    if (titel.empty()) return true;
    const std::string text = TitelText(titel);
    return SicherSchreiben(neu / kTitelDatei, std::vector<std::uint8_t>(text.begin(), text.end()), &f);
  };
  // The existing folder's permissions carry over; a new one gets its parents created and mode
  // 0755.
  return NebenanBauenUndTauschen(echt, ziel, da ? std::optional<unsigned>(st.st_mode & 07777) : std::nullopt, bauen,
                                 fehler);
}

}  // namespace kribbo
