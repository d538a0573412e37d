/*
 * Reads solution files with one "level keys" line each, writes them back, and replays the
 * solutions against the levels of a set. ZeileLesen turns a line into a Loesungszeile or a
 * Zeilenfehler. LoesungenLesen collects both for a whole text, while SatzNachpruefenLaufend
 * reports each line as soon as it is read. Nachpruefer replays, caches level files, counts and
 * words the summary.
 */
#include "planer/loesungsdatei.h"

#include <unistd.h>

#include <memory>

#include "board/satzdatei.h"
#include "game/spiel.h"

namespace kribbo {

namespace {

bool Leer(char c) { return c == ' ' || c == '\t'; }

// One line without its end; nothing for a blank line or a comment, else the
// solution or the reason it is none.
std::optional<Zeilenfehler> ZeileLesen(std::string_view z, int nr, Loesungen& aus) {
  while (!z.empty() && (Leer(z.back()) || z.back() == '\r')) z.remove_suffix(1);
  while (!z.empty() && Leer(z.front())) z.remove_prefix(1);
  // After blanks and a trailing carriage return are trimmed, an empty line or one starting with #
  // is skipped without error.
  if (z.empty() || z.front() == '#') return std::nullopt;
  if (z.front() < '0' || z.front() > '9') return Zeilenfehler{nr, "keine Levelnummer am Anfang"};
  size_t i = 0;
  long level = 0;
  // Digits are only added while the value is at most 32767, so a long number cannot overflow:
  // "99999999" stops at 99999 and then fails the range check below.
  for (; i < z.size() && z[i] >= '0' && z[i] <= '9'; ++i)
    if (level <= 32767) level = level * 10 + (z[i] - '0');
  // The number is quoted with at most 12 characters, plus ... when it is longer. A number such as
  // 0000 also lands here.
  if (level < 1 || level > 32767)
    return Zeilenfehler{nr, "die Levelnummer " + std::string(z.substr(0, std::min<size_t>(i, 12))) +
                                (i > 12 ? "..." : "") + " liegt nicht zwischen 1 und 32767"};
  // A key glued to the number, as in 12R, is rejected rather than read as a key.
  if (i < z.size() && !Leer(z[i])) return Zeilenfehler{nr, "nach der Levelnummer fehlt ein Leerzeichen"};
  while (i < z.size() && Leer(z[i])) ++i;
  const std::string_view tasten = z.substr(i);
  if (tasten.empty()) return Zeilenfehler{nr, "keine Tasten nach der Levelnummer"};
  for (size_t k = 0; k < tasten.size(); ++k) {
    if (PfeilFuer(tasten[k])) continue;
    const unsigned char c = static_cast<unsigned char>(tasten[k]);
    // Printable ASCII is quoted as it is; blanks, control bytes and bytes from 0x7F up get a
    // generic wording. Positions count from 1.
    const std::string zeichen = c >= 0x21 && c < 0x7F ? "'" + std::string(1, tasten[k]) + "'" : "ein Leer- oder Sonderzeichen";
    return Zeilenfehler{nr, "unbekannte Taste " + zeichen + " an Stelle " + std::to_string(k + 1) +
                                " (erlaubt sind U R D L)"};
  }
  aus.zeilen.push_back({nr, static_cast<int>(level), std::string(tasten)});
  return std::nullopt;
}

std::string Anzahl(int n, const char* eins, const char* mehr) { return std::to_string(n) + " " + (n == 1 ? eins : mehr); }

}  // namespace

Loesungen LoesungenLesen(std::string_view text) {
  Loesungen aus;
  // A leading UTF-8 byte order mark is skipped so that the first line's level number is found.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int nr = 0;
  while (!text.empty()) {
    const size_t ende = text.find('\n');
    const std::string_view zeile = text.substr(0, ende);
    // A last line without a newline is still read, and a trailing newline adds no empty line.
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    if (auto f = ZeileLesen(zeile, ++nr, aus)) aus.fehler.push_back(std::move(*f));
  }
  return aus;
}

std::optional<Loesungen> LoesungsdateiLesen(const std::filesystem::path& pfad, DateiFehler* fehler) {
  const auto text = DateiLesen(pfad, kLoesungsdateiGrenze, fehler);
  if (!text) return std::nullopt;
  return LoesungenLesen(*text);
}

std::string LoesungenAlsText(const std::map<int, std::string>& loesungen) {
  std::string text;
  for (const auto& [level, tasten] : loesungen)
    if (!tasten.empty()) text += std::to_string(level) + " " + tasten + "\n";
  return text;
}

bool LoesungenSchreiben(const std::filesystem::path& pfad, const std::map<int, std::string>& loesungen,
                        DateiFehler* fehler) {
  std::error_code ec;
  // Any existing entry refuses the write, even a dangling symbolic link, because symlink_status
  // does not follow it. A failed status query other than not found refuses as well.
  if (std::filesystem::symlink_status(pfad, ec).type() != std::filesystem::file_type::not_found) {
    if (fehler) *fehler = DateiFehler::Eigen(pfad, Aktion::Schreiben, "gibt es schon; bitte einen neuen Namen angeben");
    return false;
  }
  const std::string text = LoesungenAlsText(loesungen);
  return SicherSchreiben(pfad, std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

Nachpruefung LoesungNachpruefen(const LevelCodes& codes, const std::string& tasten) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>(codes));
  spiel.LevelStarten(1);
  Nachpruefung n;
  // The loop stops after the key that solves the level, and characters without a PfeilFuer entry
  // are skipped.
  for (size_t i = 0; i < tasten.size() && !n.geloest; ++i) {
    const Pfeil* p = PfeilFuer(tasten[i]);
    if (!p) continue;
    spiel.Form_KeyDown(p->taste);
    spiel.VerlaufLeeren();  // the game counts moves and pushes; the history is not needed
    if (spiel.Geloest()) {
      n.geloest = true;
      // Counts every character after the solving one, skipped ones included: for "RRDL" solved at
      // the second key, this is 4 - 1 - 1 = 2.
      n.ungenutzt = static_cast<int>(tasten.size() - i - 1);
    }
  }
  n.zuege = spiel.stand().zaehler.zuege;
  n.schuebe = spiel.stand().zaehler.schuebe;
  return n;
}

std::string PruefZeile(int level, const Nachpruefung& n) {
  const std::string zahlen = Anzahl(n.zuege, "Zug", "Züge") + ", " + Anzahl(n.schuebe, "Schub", "Schübe");
  if (!n.geloest) return "Level " + std::to_string(level) + ": nicht gelöst (" + zahlen + ")";
  std::string z = "Level " + std::to_string(level) + ": gelöst, " + zahlen;
  if (n.ungenutzt > 0) z += "; " + Anzahl(n.ungenutzt, "Taste", "Tasten") + " danach ohne Wirkung";
  return z;
}

namespace {

// Plays the solutions one by one; each level file is read once.
class Nachpruefer {
 public:
  explicit Nachpruefer(std::filesystem::path satz) : satz_(std::move(satz)) {}

  std::string Loesung(const Loesungszeile& z) {
    ++alle_;
    // The first line for a level reads its file. Later lines for the same level reuse the cached
    // codes or the stored reason.
    auto [l, neu] = levels_.try_emplace(z.level);
    auto& [codes, grund] = l->second;
    if (neu) {
      // The level reader makes a missing file; a check must not.
      const auto pfad = satz_ / "Level" / (std::to_string(z.level) + ".lev");
      std::error_code ec;
      DateiFehler f;
      if (!std::filesystem::is_regular_file(pfad, ec) || ::access(pfad.c_str(), R_OK) != 0)
        grund = pfad.string() + ": Level-Datei fehlt oder ist nicht lesbar";
      else if (!(codes = LevelLesen(pfad, &f)))
        grund = f.Text();
    }
    if (!codes) return "Level " + std::to_string(z.level) + ": " + grund;
    const Nachpruefung n = LoesungNachpruefen(*codes, z.tasten);
    geloest_ += n.geloest;
    return PruefZeile(z.level, n);
  }

  std::string Fehler(const Zeilenfehler& f) {
    ++fehler_;
    return "Zeile " + std::to_string(f.zeile) + ": " + f.grund;
  }

  std::string Summe(const std::string& dateiname) const {
    if (alle_ == 0 && fehler_ == 0) return "Keine Lösung in " + dateiname + ".";
    std::string summe = std::to_string(geloest_) + " von " + std::to_string(alle_) +
                        (alle_ == 1 ? " Lösung hat ihren Level gelöst" : " Lösungen haben ihren Level gelöst");
    if (fehler_ > 0) summe += "; " + Anzahl(fehler_, "Zeile ist", "Zeilen sind") + " fehlerhaft";
    return summe + ".";
  }

  // Needs at least one solution, every one of them solved, and no faulty line; an empty file is
  // not a success.
  bool AllesGeloest() const { return alle_ > 0 && geloest_ == alle_ && fehler_ == 0; }

 private:
  std::filesystem::path satz_;
  std::map<int, std::pair<std::optional<LevelCodes>, std::string>> levels_;  // the level, or why it cannot be read
  int alle_ = 0, geloest_ = 0, fehler_ = 0;
};

}  // namespace

Pruefbericht SatzNachpruefen(const std::filesystem::path& satz, const Loesungen& loesungen,
                             const std::string& dateiname) {
  Nachpruefer p(satz);
  // Solutions and faulty lines share one map keyed by line number, so the report follows the
  // file's order even though they are checked in two passes. Each line number yields only one of
  // them.
  std::map<int, std::string> zeilen;  // by line number, as the file has them
  for (const auto& z : loesungen.zeilen) zeilen[z.zeile] = p.Loesung(z);
  for (const auto& f : loesungen.fehler) zeilen[f.zeile] = p.Fehler(f);
  Pruefbericht b;
  for (auto& [nr, text] : zeilen) b.zeilen.push_back(std::move(text));
  b.zeilen.push_back(p.Summe(dateiname));
  b.allesGeloest = p.AllesGeloest();
  return b;
}

bool SatzNachpruefenLaufend(const std::filesystem::path& satz, std::string_view text, const std::string& dateiname,
                            const std::function<void(const std::string&)>& zeile) {
  Nachpruefer p(satz);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int nr = 0;
  Loesungen eine;
  while (!text.empty()) {
    const size_t ende = text.find('\n');
    const std::string_view z = text.substr(0, ende);
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    // The list is cleared for each line, so back() is this line's solution when ZeileLesen added
    // one. Blank and comment lines add nothing and report nothing.
    eine.zeilen.clear();
    if (auto f = ZeileLesen(z, ++nr, eine)) zeile(p.Fehler(*f));
    else if (!eine.zeilen.empty()) zeile(p.Loesung(eine.zeilen.back()));
  }
  zeile(p.Summe(dateiname));
  return p.AllesGeloest();
}

}  // namespace kribbo
