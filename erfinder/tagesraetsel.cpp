#include "erfinder/tagesraetsel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "board/titel.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

std::optional<int> Zahl(std::string_view t) {
  if (t.empty() || t.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

fs::path LevelPfad(const fs::path& ordner, int nr) { return ordner / "Level" / (std::to_string(nr) + ".lev"); }

bool Anlegen(const fs::path& ordner, DateiFehler* fehler) {
  std::error_code ec;
  fs::create_directories(ordner, ec);
  if (!ec) return true;
  if (fehler) *fehler = DateiFehler::System(ordner, Aktion::Anlegen, ec.value());
  return false;
}

bool TextSchreiben(const fs::path& pfad, const std::string& text, DateiFehler* fehler) {
  return SicherSchreiben(pfad, std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

}  // namespace

std::optional<Datum> DatumLesen(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto j = Zahl(text.substr(0, 4)), m = Zahl(text.substr(5, 2)), t = Zahl(text.substr(8, 2));
  if (!j || !m || !t || !SaatDesTages(*j, *m, *t)) return std::nullopt;
  return Datum{*j, *m, *t};
}

std::string DatumText(const Datum& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.jahr, d.monat, d.tag);
  return text;
}

std::string DatumDeutsch(const Datum& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
  return text;
}

std::optional<Tagesraetsel> TagesraetselErfinden(const Datum& d, const std::atomic<bool>* abbruch,
                                                 std::string* fehler, int faeden) {
  const auto saat = SaatDesTages(d.jahr, d.monat, d.tag);
  if (!saat) {
    if (fehler) *fehler = "den Tag " + DatumText(d) + " gibt es nicht";
    return std::nullopt;
  }
  // Level 1 of the set the command line makes from the date: "mittel" when
  // one of its first candidates passes, else "leicht".
  ErfinderWunsch w;
  w.stufe = kTagesStufe;
  w.faeden = faeden;
  w.hoechstVersuche = kTagesVersuche;
  auto levels = SatzErfinden(w, 1, *saat, abbruch, nullptr, fehler);
  if (!levels && !(abbruch && abbruch->load())) {
    w.stufe = Stufe::Leicht;
    w.hoechstVersuche = ErfinderWunsch{}.hoechstVersuche;
    levels = SatzErfinden(w, 1, *saat, abbruch, nullptr, fehler);
  }
  if (!levels || levels->empty()) return std::nullopt;
  return Tagesraetsel{d, w.stufe, std::move(levels->front()), ErfinderCodes(*saat, 1).front()};
}

std::map<Datum, int> TagesraetselSatz::Tage() const {
  std::map<Datum, int> tage;
  const auto text = DateiLesen(ordner_ / kTageDatei, 1u << 20, nullptr);
  if (!text) return tage;
  for (const auto& [nr, rest] : TitelAusText(*text))
    if (const auto d = DatumLesen(rest.substr(0, 10)); d && !tage.count(*d)) tage[*d] = nr;
  return tage;
}

std::optional<int> TagesraetselSatz::LevelVom(const Datum& d) const {
  const auto tage = Tage();
  const auto t = tage.find(d);
  std::error_code ec;
  if (t == tage.end() || !fs::is_regular_file(LevelPfad(ordner_, t->second), ec)) return std::nullopt;
  return t->second;
}

std::optional<int> TagesraetselSatz::Ablegen(const Tagesraetsel& r, DateiFehler* fehler) const {
  if (const auto da = LevelVom(r.datum)) return da;
  if (!Anlegen(ordner_ / "Level", fehler)) return std::nullopt;
  std::map<Datum, int> tage = Tage();
  // After every level there is and every day named: nothing is written over.
  int nr = 1;
  for (const auto& [d, n] : tage) nr = std::max(nr, n + 1);
  std::error_code ec;
  while (fs::exists(LevelPfad(ordner_, nr), ec) || fs::is_symlink(LevelPfad(ordner_, nr), ec)) ++nr;
  if (nr > INT16_MAX) {
    if (fehler) *fehler = DateiFehler::Eigen(ordner_, Aktion::Schreiben, "der Levelsatz ist voll");
    return std::nullopt;
  }

  // Its code, unless an earlier day has the same one.
  const fs::path codePfad = ordner_ / "Level" / "puzzle.pas";
  auto codes = SatzDatei::Oeffnen(codePfad, fehler);
  if (!codes) return std::nullopt;
  std::set<std::string> vergeben;
  for (int i = 1; i < nr; ++i) vergeben.insert(codes->LiesText(i));
  std::string code = r.code;
  const auto saat = SaatDesTages(r.datum.jahr, r.datum.monat, r.datum.tag).value_or(0);
  for (int k = 2; vergeben.count(code); ++k) code = ErfinderCodes(saat, k).back();
  codes->SchreibText(nr, code);

  std::map<int, std::string> titel;
  if (const auto text = DateiLesen(ordner_ / "Level" / kTitelDatei, 1u << 20, nullptr)) titel = TitelAusText(*text);
  titel[nr] = "Rätsel vom " + DatumDeutsch(r.datum);
  tage[r.datum] = nr;
  std::map<int, std::string> tageText;
  for (const auto& [d, n] : tage) tageText[n] = DatumText(d);

  // Every file that will be written must take it before the level is put
  // in: a level that no day names would only pile up, one more each time.
  for (const fs::path& p : {LevelPfad(ordner_, nr), codePfad, ordner_ / "Level" / kTitelDatei, ordner_ / kTageDatei})
    if (!DarfSchreiben(p, fehler)) return std::nullopt;
  if (!LevelSchreiben(LevelPfad(ordner_, nr), r.level.codes, fehler)) return std::nullopt;
  if (!codes->Sichern(codePfad, fehler) || !TextSchreiben(ordner_ / "Level" / kTitelDatei, TitelText(titel), fehler) ||
      !TextSchreiben(ordner_ / kTageDatei, TitelText(tageText), fehler)) {
    // Failed all the same (a full disk): the new level goes again. Its code
    // and title name a level that is not there and are written over by the
    // next one.
    ::unlink(LevelPfad(ordner_, nr).c_str());
    return std::nullopt;
  }
  return nr;
}

}  // namespace kribbo
