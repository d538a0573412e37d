// The generator's loop: candidates numbered 0, 1, 2, … from the seed, tried
// side by side on several threads; the first in that order that passes is
// the level, so the threads change only how soon it is found.
#include "erfinder/erfinder.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "board/brett.h"
#include "board/kacheln.h"
#include "erfinder/teile.h"

namespace kribbo {

using namespace erfinder;

namespace {

// Lowercases ASCII A to Z byte by byte and leaves every other byte alone, so UTF-8 sequences pass
// through unchanged; for example "SCHWER" becomes "schwer". The umlauts then need their own step.
std::string Klein(std::string_view s) {
  std::string k;
  for (char c : s) k += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  // Umlauts in UTF-8: capital Ä Ö Ü become small.
  for (const auto& [gross, klein] : {std::pair{"Ä", "ä"}, std::pair{"Ö", "ö"}, std::pair{"Ü", "ü"}})
    for (size_t i; (i = k.find(gross)) != std::string::npos;) k.replace(i, 2, klein);
  return k;
}

// Reads only plain decimal digits: empty text, signs, spaces or more than 20 characters give
// nothing.
std::optional<std::uint64_t> ZahlLesen(std::string_view t) {
  if (t.empty() || t.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t z = static_cast<std::uint64_t>(c - '0');
    // Rejects before v * 10 + z can overflow. Example: after "1844674407370955161", a digit 5
    // gives exactly the uint64 maximum and passes; a 6 fails, since (max - 6) / 10 =
    // 1844674407370955160 is below v.
    if (v > (std::numeric_limits<std::uint64_t>::max() - z) / 10) return std::nullopt;
    v = v * 10 + z;
  }
  return v;
}

}  // namespace

// Case-insensitive through Klein; the error message quotes the text as given, not lowered.
std::optional<Stufe> StufeLesen(std::string_view text, std::string* fehler) {
  const std::string k = Klein(text);
  if (k == "leicht") return Stufe::Leicht;
  if (k == "mittel") return Stufe::Mittel;
  if (k == "schwer") return Stufe::Schwer;
  if (k == "meister") return Stufe::Meister;
  if (fehler) *fehler = "--stufe kennt leicht, mittel, schwer und meister, nicht \"" + std::string(text) + "\"";
  return std::nullopt;
}

const char* StufeName(Stufe s) {
  switch (s) {
    case Stufe::Leicht: return "leicht";
    case Stufe::Mittel: return "mittel";
    case Stufe::Schwer: return "schwer";
    case Stufe::Meister: return "meister";
  }
  return "mittel";
}

// Splits the list at commas, lowercases and trims each piece, and ORs in every table entry whose
// name or alternative name matches. Empty pieces are skipped, so a doubled or trailing comma is
// harmless, and a repeated name changes nothing.
std::optional<Mechaniken> MechanikenLesen(std::string_view liste, std::string* fehler) {
  auto melde = [&](const std::string& t) -> std::optional<Mechaniken> {
    if (fehler) *fehler = t;
    return std::nullopt;
  };
  std::string alle;
  for (const auto& art : kMechaniken) alle += std::string(alle.empty() ? "" : ", ") + art.name;
  Mechaniken m = 0;
  size_t a = 0;
  // Using <= keeps the piece after the last comma; for an empty list this is one empty piece,
  // which ends in the "at least one" error.
  while (a <= liste.size()) {
    size_t b = liste.find(',', a);
    if (b == std::string_view::npos) b = liste.size();
    std::string name = Klein(liste.substr(a, b - a));
    // If the piece is all spaces, find_first_not_of gives npos and the whole string is erased; the
    // next line then erases from 0 on an empty string.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) {
      bool gefunden = false;
      for (const auto& art : kMechaniken) {
        if (name == art.name || name == art.anders) {
          m |= Bit(art.mechanik);
          gefunden = true;
        }
      }
      if (!gefunden) return melde("--mit: \"" + name + "\" ist keine Mechanik; bekannt sind " + alle);
    }
    // When b reached the end, a becomes size + 1 and the loop ends.
    a = b + 1;
  }
  if (m == 0) return melde("--mit braucht mindestens eine Mechanik: " + alle);
  return m;
}

// Joins the display texts in table order; no bits give an empty string.
std::string MechanikenText(Mechaniken m) {
  std::string t;
  for (const auto& art : kMechaniken)
    if (m & Bit(art.mechanik)) t += std::string(t.empty() ? "" : ", ") + art.text;
  return t;
}

// Rejects more than three of the push mechanisms at every stage. Above "leicht", a non-empty list
// must contain a push mechanism and at least two mechanisms, with Kugeln alone as the only single
// one allowed.
bool ListeMoeglich(Stufe s, Mechaniken pflicht, std::string* fehler) {
  constexpr Mechaniken kSchieben = Bit(Mechanik::Kisten) | Bit(Mechanik::Kugeln) | Bit(Mechanik::Sterne) |
                                   Bit(Mechanik::Falltueren);
  if (std::popcount(pflicht & kSchieben) > 3) {
    if (fehler)
      *fehler = "--mit: höchstens drei von kisten, kugeln, sterne und falltueren in einem Level; mehr passt nicht "
                "in einen Raum, den die Suche noch beweisen kann";
    return false;
  }
  if (s == Stufe::Leicht || pflicht == 0) return true;
  std::string grund;
  if (!(pflicht & kSchieben)) {
    grund = "; mit " + MechanikenText(pflicht) + " wird nichts geschoben: bitte kisten, kugeln, sterne oder "
            "falltueren dazunehmen";
  } else if (std::popcount(pflicht) < 2 && pflicht != Bit(Mechanik::Kugeln)) {
    // The suggested name comes from the position of the lowest set bit, used as an index into
    // kMechaniken.
    grund = "; mit " + MechanikenText(pflicht) + " allein geht das nicht: bitte eine zweite nennen (z. B. --mit " +
            kMechaniken[std::countr_zero(pflicht)].name + ",kugeln)";
  } else {
    return true;
  }
  if (fehler)
    *fehler = std::string("--stufe ") + StufeName(s) + " braucht zwei Mechaniken, die zusammenspielen" + grund +
              ", oder --stufe leicht";
  return false;
}

// Rejects impossible days using the leap rule: divisible by 4, except centuries that are not
// divisible by 400. The date is packed as year*10000 + month*100 + day (year 1, month 2, day 3
// gives 10203) before mixing, which fits in int up to year 9999.
std::optional<std::uint64_t> SaatDesTages(int jahr, int monat, int tag) {
  if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return std::nullopt;
  static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  // The bool adds one day to February in a leap year.
  if (tag > kTage[monat - 1] + (monat == 2 && schalt)) return std::nullopt;
  return SplitMix(0x4b7269626230ULL ^ static_cast<std::uint64_t>(jahr * 10000 + monat * 100 + tag));
}

// Plain digits are read as a number first; otherwise only the exact ten-character form with dashes
// at positions 4 and 7 is read as a date.
std::optional<std::uint64_t> SaatLesen(std::string_view text) {
  if (auto z = ZahlLesen(text)) return z;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const auto j = ZahlLesen(text.substr(0, 4)), m = ZahlLesen(text.substr(5, 2)), t = ZahlLesen(text.substr(8, 2));
    if (j && m && t) return SaatDesTages(static_cast<int>(*j), static_cast<int>(*m), static_cast<int>(*t));
  }
  return std::nullopt;
}

std::optional<ErfinderAuftrag> AuftragLesen(long anzahl, const std::optional<std::string>& saat,
                                            const std::optional<std::string>& stufe,
                                            const std::optional<std::string>& mit, std::string* fehler) {
  auto melde = [&](const std::string& t) -> std::optional<ErfinderAuftrag> {
    if (fehler) *fehler = t;
    return std::nullopt;
  };
  ErfinderAuftrag a;
  // Checks run in order count, stage, mechanism list, their combination, then seed; the first
  // failure returns, and the sub-parsers fill fehler themselves.
  if (anzahl < 1 || anzahl > HoechsteErfinderAnzahl)
    return melde("--count braucht eine ganze Zahl von 1 bis " + std::to_string(HoechsteErfinderAnzahl));
  a.anzahl = static_cast<int>(anzahl);
  if (stufe) {
    const auto s = StufeLesen(*stufe, fehler);
    if (!s) return std::nullopt;
    a.wunsch.stufe = *s;
  }
  if (mit) {
    const auto m = MechanikenLesen(*mit, fehler);
    if (!m) return std::nullopt;
    // A given list both limits and requires the same mechanisms.
    a.wunsch.erlaubt = a.wunsch.pflicht = *m;
  }
  // Also runs without --stufe or --mit, checking the defaults of wunsch.
  if (!ListeMoeglich(a.wunsch.stufe, a.wunsch.pflicht, fehler)) return std::nullopt;
  if (saat) {
    const auto s = SaatLesen(*saat);
    if (!s)
      return melde("--seed braucht eine ganze Zahl von 0 bis 18446744073709551615 oder ein Datum JJJJ-MM-TT, nicht \"" +
                   *saat + "\"");
    a.saat = *s;
    a.saatText = *saat;
  } else {
    // Without --seed the clock is mixed into a seed, and its decimal text is kept so the run can
    // be repeated.
    a.saat = SplitMix(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    a.saatText = std::to_string(a.saat);
  }
  return a;
}

// ---------------------------------------------------------------------------

int Abstand(const LevelCodes& a, const LevelCodes& b) {
  // Smallest number of differing interior cells over four mirrorings and shifts of up to two cells
  // each way; cells shifted off the board compare as wall.
  int bester = Zellen;
  for (int spiegel = 0; spiegel < 4; ++spiegel)
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        int anders = 0;
        // An alignment stops counting once it can no longer beat the best so far.
        for (int x = 2; x < Spalten && anders < bester; ++x)
          for (int y = 2; y < Zeilen; ++y) {
            // Bit 0 of spiegel flips the columns, bit 1 flips the rows.
            int bx = (spiegel & 1) ? Spalten + 1 - x : x, by = (spiegel & 2) ? Zeilen + 1 - y : y;
            bx += dx;
            by += dy;
            const Code cb = AufBrett(bx, by) ? b[bx][by] : Kachel::Mauer;
            anders += a[x][y] != cb;
          }
        bester = std::min(bester, anders);
      }
  return bester;
}

bool FastGleich(const LevelCodes& a, const LevelCodes& b) {
  int flaeche = 0;
  for (int x = 2; x < Spalten; ++x)
    for (int y = 2; y < Zeilen; ++y) flaeche += a[x][y] != Kachel::Mauer;
  // The threshold grows with the open interior: 60 open cells allow up to 11 differences, and
  // small levels still allow 7.
  return Abstand(a, b) < std::max(8, flaeche / 5);
}

// With alles set, Bewerten skips every filter and returns the measures whenever the shortest
// search solves the level.
std::optional<ErfundenesLevel> LevelBewerten(const LevelCodes& codes, Stufe stufe, const std::atomic<bool>* abbruch) {
  return Bewerten(codes, stufe, abbruch, true);
}

std::optional<ErfundenesLevel> LevelErfinden(const ErfinderWunsch& wunsch, std::uint64_t saat,
                                             const std::atomic<bool>* abbruch, const std::vector<LevelCodes>* andere) {
  // Candidate j as a pure function of the seed and j.
  auto versuch = [&](std::uint64_t j) -> std::optional<ErfundenesLevel> {
    // Any thread computing j builds the same candidate, which makes the outcome independent of the
    // thread count.
    Zufall zufall(Mischen(saat, j));
    const Mechaniken m = Auswaehlen(wunsch, zufall);
    const auto codes = Bauen(wunsch.stufe, m, zufall);
    if (!codes) return std::nullopt;
    if (andere)
      for (const auto& a : *andere)
        if (FastGleich(*codes, a)) return std::nullopt;
    auto e = Bewerten(*codes, wunsch.stufe, abbruch, false);
    // What a candidate must bring before the wall search, asked of the first
    // ones only: a set whose mechanisms seldom give it still finds its level.
    if (e && wunsch.steigern && j < kAnspruchVersuche && !Anspruchsvoll(e->masse, wunsch.stufe)) return std::nullopt;
    if (e) e->versuch = j;
    return e;
  };

  // hardware_concurrency may report 0; the clamp then gives one thread.
  unsigned faeden = wunsch.faeden > 0 ? static_cast<unsigned>(wunsch.faeden)
                                      : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::mutex mx;
  std::uint64_t naechster = 0;
  std::uint64_t bester = std::numeric_limits<std::uint64_t>::max();  // smallest number that passed
  std::optional<ErfundenesLevel> ergebnis;
  auto arbeiten = [&] {
    for (;;) {
      std::uint64_t j;
      {
        std::lock_guard<std::mutex> l(mx);
        // Numbers are handed out in rising order, so none at or above the best passing number can
        // win. Earlier numbers still running finish and may lower bester.
        if (naechster >= bester || naechster >= wunsch.hoechstVersuche) return;
        if (abbruch && abbruch->load(std::memory_order_relaxed)) return;
        j = naechster++;
      }
      auto e = versuch(j);
      if (!e) continue;
      std::lock_guard<std::mutex> l(mx);
      // Example: threads take 0 to 3 and 2 passes first; a later pass of 1 replaces it, while a
      // pass of 3 is dropped.
      if (j < bester) {
        bester = j;
        ergebnis = std::move(e);
      }
    }
  };
  std::vector<std::thread> helfer;
  // The calling thread is one of the workers, so only faeden - 1 helpers start.
  for (unsigned f = 1; f < faeden; ++f) {
    try {
      helfer.emplace_back(arbeiten);
    } catch (const std::system_error&) {
      break;  // fewer threads: the same result, later
    }
  }
  arbeiten();
  for (auto& h : helfer) h.join();
  // A cancelled search returns nothing even if a level was already found.
  if (abbruch && abbruch->load()) return std::nullopt;
  // From "schwer" on the level taken is made longer by walls.
  if (ergebnis && wunsch.steigern && wunsch.stufe >= Stufe::Schwer) Steigern(*ergebnis, wunsch.stufe, saat, abbruch, andere, faeden);
  if (abbruch && abbruch->load()) return std::nullopt;
  return ergebnis;
}

std::optional<std::vector<ErfundenesLevel>> SatzErfinden(
    const ErfinderWunsch& wunsch, int anzahl, std::uint64_t saat, const std::atomic<bool>* abbruch,
    const std::function<void(int, const ErfundenesLevel&)>& fortschritt, std::string* fehler) {
  // Without a list every level is built around one mechanism, in an order
  // that goes round all of them.
  std::vector<Mechanik> reihe;
  // The allowed mechanisms are shuffled with index 0 of the seed; levels use indices 1 upward.
  for (const auto& art : kMechaniken)
    if (wunsch.erlaubt & Bit(art.mechanik)) reihe.push_back(art.mechanik);
  Zufall zufall(Mischen(saat, 0));
  zufall.Mischen(reihe);

  std::vector<ErfundenesLevel> levels;
  std::vector<LevelCodes> schon;
  for (int i = 1; i <= anzahl; ++i) {
    ErfinderWunsch w = wunsch;
    // Only without a required list: with three mechanisms, levels 1 to 5 take positions 0, 1, 2,
    // 0, 1 of the shuffled order.
    if (w.pflicht == 0 && !reihe.empty()) w.pflicht = Bit(reihe[static_cast<size_t>(i - 1) % reihe.size()]);
    // Each earlier level is passed along so that near copies are rejected.
    auto e = LevelErfinden(w, Mischen(saat, static_cast<std::uint64_t>(i)), abbruch, &schon);
    if (!e) {
      if (fehler) {
        *fehler = abbruch && abbruch->load()
                      ? std::string("abgebrochen")
                      : "für Level " + std::to_string(i) + " fand sich in " + std::to_string(wunsch.hoechstVersuche) +
                            " Versuchen kein passender Level (" + MechanikenText(w.pflicht) + ", " +
                            StufeName(w.stufe) + "); eine andere Saat oder andere Mechaniken helfen vielleicht";
      }
      // One level that fails drops the whole set.
      return std::nullopt;
    }
    schon.push_back(e->codes);
    if (fortschritt) fortschritt(i, *e);
    levels.push_back(std::move(*e));
  }
  return levels;
}

std::vector<std::string> ErfinderCodes(std::uint64_t saat, int anzahl) {
  std::vector<std::string> codes;
  std::set<std::string> vergeben;
  for (int i = 0; i < anzahl; ++i) {
    for (std::uint64_t k = 0;; ++k) {
      const std::uint64_t v = Mischen(Mischen(saat, 0xc0de), static_cast<std::uint64_t>(i) * 1000003ULL + k);
      // Six-digit codes from 100000 to 999999. On a repeat within the set, k steps on to the next
      // value; the factor 1000003 keeps the values of different levels apart.
      std::string code = std::to_string(100000 + v % 900000);
      if (vergeben.insert(code).second) {
        codes.push_back(std::move(code));
        break;
      }
    }
  }
  return codes;
}

}  // namespace kribbo
