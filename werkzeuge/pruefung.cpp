/*
 * LevelPruefen walks every cell of the level once, counting start, goal and flag tiles and
 * collecting border cells that are not walls and codes outside the file's range, then turns what
 * it found into errors and hints. Only when no error was found and loesen is set does it run a
 * quick dead-end proof, then the full solver, whose result fills loesung. PruefBericht turns that
 * result into one text for the designer, picking its opening by whether the level was solved, left
 * open by the solver's limits, or failed. All wording goes through Sprachtext.
 */
#include "werkzeuge/pruefung.h"

#include "board/brett.h"
#include "board/kacheln.h"
#include "board/sprache.h"

namespace kribbo {

namespace {
std::string Zelle(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// "1 Stellung", "2 Stellungen".
std::string Anzahl(std::uint64_t n, const char* eins, const char* mehr) {
  // The singular is used only for exactly one, so zero takes the plural: 0 gives "0 Stellungen".
  return std::to_string(n) + " " + Sprachtext("Pruefung", n == 1 ? eins : mehr);
}

// The moves as arrows, five to a group so a box can wrap them.
std::string Pfeile(const std::string& tasten) {
  // At most 300 moves are written and longer solutions end in " …". A space goes before every
  // fifth move: "URDLUR" gives "↑→↓←↑ →". Letters other than U R D L are kept as they are.
  constexpr std::size_t kHoechstens = 300;
  std::string aus;
  for (std::size_t i = 0; i < tasten.size() && i < kHoechstens; ++i) {
    if (i > 0 && i % 5 == 0) aus += ' ';
    switch (tasten[i]) {
      case 'U': aus += "\u2191"; break;
      case 'R': aus += "\u2192"; break;
      case 'D': aus += "\u2193"; break;
      case 'L': aus += "\u2190"; break;
      default: aus += tasten[i];
    }
  }
  if (tasten.size() > kHoechstens) aus += " \u2026";
  return aus;
}

std::string Liste(const std::vector<std::string>& zeilen) {
  std::string l;
  for (const auto& z : zeilen) l += "\n\u2022 " + z;
  return l;
}
}  // namespace

PruefErgebnis LevelPruefen(const LevelCodes& codes, const LoeserGrenzen& grenzen, bool loesen,
                           const std::vector<GrosserWert>& zuGross) {
  // For a cell listed in zuGross it shows the file's own value together with the 16-bit code the
  // game reads; for any other cell it shows only the code.
  auto wert = [&](int x, int y, Code c) {
    for (const auto& g : zuGross) {
      if (g.x == x && g.y == y) return std::to_string(g.wert) + " (passt nicht in 16 Bit, das Spiel liest " + std::to_string(c) + ")";
    }
    return std::to_string(c);
  };
  PruefErgebnis e;
  int starts = 0, ziele = 0, fahnen = 0;
  std::vector<std::string> rand, fremd;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = codes[x][y];
      // A cell counts as a start when its tile kind is known and marked as a start, so an unknown
      // code never counts.
      if (const KachelArt* art = KachelArtVon(c); art && art->start) ++starts;
      if (c == Kachel::Ziel) ++ziele;
      if (c == Kachel::Fahne) ++fahnen;
      if (!IstDateiCode(c)) fremd.push_back(Zelle(x, y) + " = " + wert(x, y, c));
      if (IstRand(x, y) && c != Kachel::Mauer) rand.push_back(Zelle(x, y));
    }
  }
  // A start in (1,1) and the codes listed in the else branch are both errors.
  const Code obenLinks = codes[1][1];
  if (starts == 0) e.fehler.push_back(Sprachtext("Pruefung", "Kein Startfeld (Code 10 oder 26): das Spiel zeigt das Ersatzbrett."));
  if (obenLinks == Kachel::Start || obenLinks == Kachel::StartAufParkplatz) {
    e.fehler.push_back(Sprachtext("Pruefung", "Startfeld in Zelle (1,1): das Spiel zeigt das Ersatzbrett."));
  } else if (obenLinks == 0 || obenLinks == Kachel::Knopf || IstOel(obenLinks) || obenLinks == Kachel::Parkplatz ||
             obenLinks == Kachel::Fahne) {
    e.fehler.push_back(Einsetzen(Sprachtext("Pruefung", "Zelle (1,1) ist im Spiel leer (Code %1): das Spiel zeigt das Ersatzbrett."),
                                 {std::to_string(obenLinks)}));
  }
  if (ziele == 0) e.fehler.push_back(Sprachtext("Pruefung", "Kein Ziel (Code 7): der Level kann nicht gelöst werden."));
  if (!rand.empty()) {
    std::string liste;
    // At most six cells are named and more are cut off with ", ..."; the count in front still
    // gives the full number.
    for (size_t i = 0; i < rand.size() && i < 6; ++i) liste += (i ? ", " : "") + rand[i];
    if (rand.size() > 6) liste += ", ...";
    e.fehler.push_back(Anzahl(rand.size(), KRIBBO_TEXT("Pruefung", "Randzelle ist"), KRIBBO_TEXT("Pruefung", "Randzellen sind")) +
                       Sprachtext("Pruefung", " keine Mauer: ") + liste);
  }
  if (!fremd.empty()) {
    std::string liste;
    for (size_t i = 0; i < fremd.size() && i < 6; ++i) liste += (i ? ", " : "") + fremd[i];
    if (fremd.size() > 6) liste += ", ...";
    e.fehler.push_back(Anzahl(fremd.size(), KRIBBO_TEXT("Pruefung", "Zelle mit Code"), KRIBBO_TEXT("Pruefung", "Zellen mit Codes")) +
                       Einsetzen(Sprachtext("Pruefung", " außerhalb %1: "), {DateiCodesText()}) + liste);
  }
  // Flag counts are split three ways: more than two is an error, exactly one is only a hint, and
  // none says nothing.
  if (fahnen > 2) {
    e.fehler.push_back(Einsetzen(
        Sprachtext("Pruefung", "%1 Fahnen: nur zwei bilden ein Paar, jede weitere bleibt stehen und der Level ist nie gelöst."),
        {std::to_string(fahnen)}));
  }
  if (starts > 1)
    e.hinweise.push_back(Einsetzen(Sprachtext("Pruefung", "%1 Startfelder: das letzte (rechts, dann unten) gilt."), {std::to_string(starts)}));
  if (fahnen == 1) e.hinweise.push_back(Sprachtext("Pruefung", "Nur eine Fahne: sie dreht sich, bis der Level endet."));

  // The solver runs only on a level with no errors, so for any other level loesung keeps its
  // default value.
  if (loesen && e.fehler.empty()) {
    // A quick proof first: it names the object that makes the level
    // unsolvable, and spares the long search.
    LoeserGrenzen kurz = grenzen;
    kurz.sekunden = 0;
    kurz.zustaende = 0;
    if (auto grund = SackgasseBeweisen(codes, kurz)) {
      e.fehler.push_back(Einsetzen(Sprachtext("Pruefung", "Unlösbar: %1"), {*grund}));
      // When the proof finds a reason, the function returns at once, the full search never runs
      // and loesung stays unfilled.
      return e;
    }
    e.loesung = Loesen(codes, grenzen);
    if (!e.loesung.geloest) {
      const std::string stellungen =
          Anzahl(e.loesung.besucht, KRIBBO_TEXT("Pruefung", "Stellung"), KRIBBO_TEXT("Pruefung", "Stellungen"));
      // The memory limit is checked first, then any other limit; only a search that ended within
      // its limits is reported as proof that the level cannot be solved.
      e.fehler.push_back(e.loesung.ende == LoeserEnde::Speicher
                             ? Einsetzen(Sprachtext("Pruefung", "Speichergrenze des Lösers erreicht, bevor eine Lösung gefunden war (%1)."), {stellungen})
                         : e.loesung.begrenzt
                             ? Einsetzen(Sprachtext("Pruefung", "Keine Lösung innerhalb der Grenzen des Lösers gefunden (%1)."), {stellungen})
                             : Einsetzen(Sprachtext("Pruefung", "Unlösbar: keine Folge von Zügen erreicht das Ziel (%1 durchsucht)."), {stellungen}));
    }
  }
  return e;
}

std::string PruefBericht(const PruefErgebnis& e, const std::string& wer, bool pfeile) {
  std::string text;
  // Branches in order: solved; not solved because of a limit, where the only error is the one the
  // solver run added; no errors (also when solving was skipped); every other case lists the
  // errors.
  if (e.Spielbar() && e.loesung.geloest) {
    const auto& t = e.loesung.tasten;
    text = Einsetzen(Sprachtext("Pruefung", "%1 ist spielbar.\nKürzeste Lösung: %2"),
                     {wer, Anzahl(t.size(), KRIBBO_TEXT("Pruefung", "Zug"), KRIBBO_TEXT("Pruefung", "Züge"))}) +
           "\n" + (pfeile ? Pfeile(t) : t);
  } else if (e.loesung.begrenzt && !e.loesung.geloest && e.fehler.size() == 1) {
    text = Einsetzen(Sprachtext("Pruefung", "%1: Innerhalb der Grenzen des Lösers wurde keine Lösung gefunden; ob es eine gibt, bleibt offen."),
                     {wer}) +
           Liste(e.fehler);
  } else if (e.Spielbar()) {
    text = Einsetzen(Sprachtext("Pruefung", "%1 hat keine Fehler."), {wer});
  } else {
    text = Einsetzen(Sprachtext("Pruefung", "%1 ist so nicht spielbar:"), {wer}) + Liste(e.fehler);
  }
  // Hints are appended whichever branch was taken.
  if (!e.hinweise.empty()) text += Sprachtext("Pruefung", "\n\nHinweise:") + Liste(e.hinweise);
  return text;
}

}  // namespace kribbo
