/*
 * Holds one level set's progress in memory and turns it into its text file and back. Fortschritt
 * keeps one LevelFortschritt per level in a vector that LevelAendern grows on demand, while Level
 * answers any number past its end with one shared empty entry, so untouched levels cost nothing.
 * Eintragen enters a solution and reports what it beat, Vereinigt lays a caller's progress over
 * what a file holds, and FortschrittText and FortschrittAusText write and read the line format.
 * Reading stops at the first bad line and hands back an empty progress with the reason, or the
 * Neuer state for a higher version.
 */
#include "fortschritt/fortschritt.h"

#include <cstdint>
#include <limits>

#include "board/sprache.h"

namespace kribbo {

namespace {

// A level number counts 16 bits, signed, as the game's LevelNr does.
constexpr int kHoechstesLevel = INT16_MAX;

// The one empty entry Level returns for every number outside level_, so a read never grows the
// vector.
const LevelFortschritt kUnberuehrt{};

// True only for a non-empty run of U, R, D and L; empty keys are refused because empty tasten is
// what marks "no best yet" in Bestwert.
bool NurPfeile(std::string_view t) {
  for (char c : t)
    if (c != 'U' && c != 'R' && c != 'D' && c != 'L') return false;
  return !t.empty();
}

// Checks only the shape "DDDD-DD-DD". Because the width is fixed, comparing two such strings
// orders them by day, which Vereinigt relies on.
bool IstDatum(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

// A whole number from 1 to hoechstens, digits only.
std::optional<int> Zahl(std::string_view t, int hoechstens) {
  // At most 10 digits keeps n far inside long long, so the sum cannot overflow before the range
  // check. Leading zeros pass: "007" reads as 7.
  if (t.empty() || t.size() > 10) return std::nullopt;
  long long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // Zero is refused here, which is why a push count of 0 is handled separately in
  // FortschrittAusText.
  if (n < 1 || n > hoechstens) return std::nullopt;
  return static_cast<int>(n);
}

// Names and keys stay on their line: control characters become spaces.
std::string EineZeile(const std::string& t) {
  // Only bytes below 0x20 and DEL change; the unsigned cast keeps UTF-8 bytes (0x80 and up) as
  // they are.
  std::string aus = t;
  for (char& c : aus)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return aus;
}

// The words of a line, split at spaces.
std::vector<std::string_view> Woerter(std::string_view zeile) {
  // Runs of spaces count as one separator, and only ' ' separates, so a tab stays inside a word.
  // The views point into zeile and live only as long as it does.
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const size_t a = i;
    while (i < zeile.size() && zeile[i] != ' ') ++i;
    if (i > a) w.push_back(zeile.substr(a, i - a));
  }
  return w;
}

}  // namespace

Fortschritt Vereinigt(const Fortschritt& aufPlatte, const Fortschritt& f) {
  // Starting from f makes f's name and last level win; the loop then joins in each level the disk
  // copy records, growing v where only the disk knows a level.
  Fortschritt v = f;
  if (v.zuletzt <= 0) v.zuletzt = aufPlatte.zuletzt;
  if (v.satz.empty()) v.satz = aufPlatte.satz;
  for (int nr = 1; nr <= aufPlatte.HoechstesLevel(); ++nr) {
    const LevelFortschritt& p = aufPlatte.Level(nr);
    if (p.Leer()) continue;
    LevelFortschritt& l = v.LevelAendern(nr);
    // Example: f solved on 2025-03-05, disk on 2025-03-01, so 2025-03-01 is kept. The disk's date
    // is also taken when f's level is unsolved or its date is unreadable.
    if (p.geloest) {
      // The day first solved: the earlier of the two readable ones.
      if (!l.geloest || !IstDatum(l.geloestAm) || (IstDatum(p.geloestAm) && p.geloestAm < l.geloestAm)) l.geloestAm = p.geloestAm;
      l.geloest = true;
    }
    l.code = l.code || p.code;
    // Pointers let one loop body update both bests. The disk's best replaces ours when we have
    // none or it is strictly fewer; on a tie f's keys stay.
    for (auto [mein, platte] : {std::pair{&l.zuege, &p.zuege}, std::pair{&l.schuebe, &p.schuebe}})
      if (platte->Da() && (!mein->Da() || platte->anzahl < mein->anzahl)) *mein = *platte;
  }
  return v;
}

std::map<int, std::string> BesteLoesungen(const Fortschritt& f) {
  std::map<int, std::string> loesungen;
  for (int nr = 1; nr <= f.HoechstesLevel(); ++nr)
    if (const Bestwert& b = f.Level(nr).zuege; b.Da()) loesungen.emplace_hint(loesungen.end(), nr, b.tasten);
  return loesungen;
}

const LevelFortschritt& Fortschritt::Level(int nr) const {
  // Zero, negative and too-high numbers all read as untouched.
  if (nr < 1 || nr > static_cast<int>(level_.size())) return kUnberuehrt;
  return level_[static_cast<size_t>(nr - 1)];
}

LevelFortschritt& Fortschritt::LevelAendern(int nr) {
  // Every caller in this file passes only 1..32767, so nr - 1 is a valid index after the resize.
  if (nr > static_cast<int>(level_.size())) level_.resize(static_cast<size_t>(nr));
  return level_[static_cast<size_t>(nr - 1)];
}

Rekord Fortschritt::Eintragen(const Loesung& l, const std::string& heute) {
  Rekord r;
  // A level out of range changes nothing and reports nothing beaten.
  if (l.level < 1 || l.level > kHoechstesLevel) return r;
  LevelFortschritt& lf = LevelAendern(l.level);
  r.ersteLoesung = !lf.geloest;
  // The date is set only once, on the first solution.
  if (!lf.geloest) {
    lf.geloest = true;
    lf.geloestAm = heute;
  }
  // Without its keys a solution counts as solved, but it is no best: a best can be replayed.
  if (l.zuege < 1 || l.schuebe < 0 || l.schuebe > l.zuege || static_cast<int>(l.tasten.size()) != l.zuege ||
      !NurPfeile(l.tasten))
    return r;
  // A first best is stored but is no record. Example: best 40 moves, then a solution of 34 moves
  // gives zuege 34 and r.zuege true; pushes stay unless also fewer. Both bests take the same keys.
  auto besser = [&](Bestwert& b, int anzahl) {
    if (b.Da() && anzahl >= b.anzahl) return false;
    const bool rekord = b.Da();
    b = {anzahl, l.tasten};
    return rekord;
  };
  r.zuege = besser(lf.zuege, l.zuege);
  r.schuebe = besser(lf.schuebe, l.schuebe);
  return r;
}

void Fortschritt::CodeGetippt(int nr) {
  if (nr >= 1 && nr <= kHoechstesLevel) LevelAendern(nr).code = true;
}

std::string FortschrittText(const Fortschritt& f) {
  std::string t;
  // Reserves room for about 48 bytes per level line so appending rarely reallocates.
  t.reserve(96 + static_cast<size_t>(f.HoechstesLevel()) * 48);
  t += "# Kribbo: Fortschritt im Levelsatz \"" + EineZeile(f.satz) + "\"\n";
  t += "# Je Level: gelöst am, Geheimcode getippt, wenigste Züge und wenigste Schübe mit ihren Tasten.\n";
  t += "kribbo-fortschritt " + std::to_string(FortschrittVersion) + "\n";
  t += "satz " + EineZeile(f.satz) + "\n";
  if (f.zuletzt > 0) t += "zuletzt " + std::to_string(f.zuletzt) + "\n";
  for (int nr = 1; nr <= f.HoechstesLevel(); ++nr) {
    const LevelFortschritt& l = f.Level(nr);
    // Empty levels are left out, so the file lists only touched levels.
    if (l.Leer()) continue;
    t += "level ";
    t += std::to_string(nr);
    // An unreadable date is written as "0000-00-00", which IstDatum accepts, so the level still
    // reads back as solved.
    if (l.geloest) t += " geloest " + (IstDatum(l.geloestAm) ? l.geloestAm : std::string("0000-00-00"));
    if (l.code) t += " code";
    if (l.zuege.Da()) {
      t += " zuege " + std::to_string(l.zuege.anzahl) + " ";
      t += l.zuege.tasten;
    }
    if (l.schuebe.Da()) {
      t += " schuebe " + std::to_string(l.schuebe.anzahl) + " ";
      t += l.schuebe.tasten;
    }
    t += '\n';
  }
  return t;
}

FortschrittGelesen FortschrittAusText(std::string_view text) {
  FortschrittGelesen g;
  Fortschritt& f = g.fortschritt;
  auto fremd = [&](int zeile, const std::string& grund) {
    g.lage = FortschrittLage::Fremd;
    g.grund = zeile > 0 ? Einsetzen(Sprachtext("Fortschrittsdatei", "Zeile %1: %2"), {std::to_string(zeile), grund}) : grund;
    // Any partial result is dropped: a damaged file yields an empty progress.
    g.fortschritt = Fortschritt{};
    return g;
  };
  bool kopf = false;
  int nummer = 0;
  size_t pos = 0;
  // An editor's byte-order mark: the file is UTF-8, as it is anyway.
  if (text.starts_with("\xEF\xBB\xBF")) pos = 3;
  while (pos < text.size()) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view zeile = text.substr(pos, ende - pos);
    // A last line without '\n' ends the loop, since pos then passes the text's size.
    pos = ende + 1;
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (zeile.empty() || zeile.front() == '#') continue;
    const auto w = Woerter(zeile);
    if (w.empty()) continue;
    if (!kopf) {
      // The first line that is neither empty nor a comment must be exactly the header; anything
      // else is Fremd with no line number.
      if (w.size() != 2 || w[0] != "kribbo-fortschritt") return fremd(0, Sprachtext("Fortschrittsdatei", "keine Fortschrittsdatei von Kribbo"));
      const auto version = Zahl(w[1], std::numeric_limits<int>::max());
      if (!version) return fremd(nummer, Sprachtext("Fortschrittsdatei", "unlesbare Versionsnummer"));
      // A higher version stops reading at once, so no later line of a newer format can make the
      // file count as damaged.
      if (*version > FortschrittVersion) {
        g.lage = FortschrittLage::Neuer;
        g.grund = Einsetzen(Sprachtext("Fortschrittsdatei", "von einer neueren Kribbo-Version (Format %1)"), {std::string(w[1])});
        return g;
      }
      kopf = true;
      continue;
    }
    if (w[0] == "satz") {
      // The name comes from the raw line after "satz" and one separator, so inner spaces survive:
      // "satz Mein  Satz" gives "Mein  Satz".
      const size_t a = zeile.find("satz") + 4;
      // Read as it is written: a control character in the name stands as a space.
      f.satz = EineZeile(std::string(zeile.substr(std::min(zeile.size(), a + 1))));
      continue;
    }
    if (w[0] == "zuletzt") {
      const auto n = w.size() == 2 ? Zahl(w[1], kHoechstesLevel) : std::nullopt;
      if (!n) return fremd(nummer, Sprachtext("Fortschrittsdatei", "„zuletzt“ braucht eine Levelnummer"));
      f.zuletzt = *n;
      continue;
    }
    if (w[0] != "level") return fremd(nummer, Einsetzen(Sprachtext("Fortschrittsdatei", "unbekanntes Wort „%1“"), {std::string(w[0])}));
    const auto nr = w.size() >= 2 ? Zahl(w[1], kHoechstesLevel) : std::nullopt;
    if (!nr) return fremd(nummer, Sprachtext("Fortschrittsdatei", "„level“ braucht eine Levelnummer von 1 bis 32767"));
    // A repeated level line is refused only when the first one recorded something, because empty
    // lines are never stored.
    if (!f.Level(*nr).Leer()) return fremd(nummer, Einsetzen(Sprachtext("Fortschrittsdatei", "Level %1 steht zweimal da"), {std::to_string(*nr)}));
    LevelFortschritt l;
    for (size_t i = 2; i < w.size();) {
      // "geloest" followed by a malformed date falls through to the unknown-word branch.
      if (w[i] == "geloest" && i + 1 < w.size() && IstDatum(w[i + 1])) {
        l.geloest = true;
        l.geloestAm = std::string(w[i + 1]);
        i += 2;
      } else if (w[i] == "code") {
        l.code = true;
        i += 1;
      } else if ((w[i] == "zuege" || w[i] == "schuebe") && i + 2 < w.size()) {
        const bool zuege = w[i] == "zuege";
        // Pushes may be none: a level without boxes is solved with 0.
        const auto n = !zuege && w[i + 1] == "0" ? std::optional<int>(0) : Zahl(w[i + 1], std::numeric_limits<int>::max());
        const std::string_view tasten = w[i + 2];
        // The moves are the keys; the pushes are some of them.
        if (!n || !NurPfeile(tasten) || (zuege ? tasten.size() != static_cast<size_t>(*n) : tasten.size() < static_cast<size_t>(*n)))
          return fremd(nummer, Einsetzen(Sprachtext("Fortschrittsdatei", "„%1“ braucht eine Anzahl und passende Tasten aus U, R, D, L"), {std::string(w[i])}));
        (zuege ? l.zuege : l.schuebe) = {*n, std::string(tasten)};
        i += 3;
      } else {
        return fremd(nummer, Einsetzen(Sprachtext("Fortschrittsdatei", "unbekanntes Wort „%1“"), {std::string(w[i])}));
      }
    }
    // A line with nothing on it stands for an untouched level, as if it were missing.
    if (!l.Leer()) f.LevelAendern(*nr) = std::move(l);
  }
  // A text of only comments and empty lines counts as foreign.
  if (!kopf) return fremd(0, Sprachtext("Fortschrittsdatei", "keine Fortschrittsdatei von Kribbo"));
  return g;
}

}  // namespace kribbo
