// The commands on level files, level sets and their texts, replays and
// solution files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "app/kribbo_befehle.h"
#include "board/leveldatei.h"
#include "board/leveltext.h"
#include "formate/levelsatz.h"
#include "formate/sokoban.h"
#include "planer/loesungsdatei.h"
#include "werkzeuge/replay.h"

namespace kribbo {

std::optional<LevelCodes> LevelOderMeldung(const std::string& pfad, std::vector<GrosserWert>* zuGross) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) {
    Fehler(pfad + ": keine Level-Datei");
    return std::nullopt;
  }
  DateiFehler f;
  auto codes = LevelLesen(pfad, &f, zuGross);
  if (!codes) Fehler(f.Text());
  return codes;
}

// --import-sokoban DATEI ORDNER: every level of the text into a new set.
int SokobanImportieren(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  // A collection text: a few hundred kilobytes for the large ones.
  // "-" reads standard input.
  DateiFehler fehler;
  const bool eingabe = a[1] == "-";
  const auto text = eingabe ? EingabeLesen(64u << 20, &fehler) : DateiLesen(a[1], 64u << 20, &fehler);
  if (!text) return Fehler(fehler.Text());
  const std::string quelle = eingabe ? "(Standardeingabe)" : std::filesystem::path(a[1]).filename().string();
  const SokobanImport imp = SokobanEinlesen(*text, quelle);
  if (imp.ergebnisse.empty()) return Fehler((eingabe ? quelle : a[1]) + ": keine Level gefunden");
  for (const auto& e : imp.ergebnisse) {
    const std::string wo = "Nr. " + std::to_string(e.quelle.nummer) + " (Zeile " + std::to_string(e.quelle.zeile) + ") ";
    if (!e.codes) Ausgabe(wo + "übersprungen: " + e.grund + "\n");
    for (const auto& g : e.codes ? e.aenderungen : std::vector<std::string>{}) Ausgabe(wo + "geändert: " + g + "\n");
    if (e.codes && !e.hinweis.empty()) Ausgabe(wo + "Hinweis: " + e.hinweis + "\n");
  }
  if (imp.nichtGelesen > 0) Ausgabe(NichtGelesenText(imp) + "\n");
  if (DateiFehler df; imp.Uebernommen() > 0 && !SatzSchreiben(imp, a[2], &df)) return Fehler(df.Text());
  Ausgabe(std::to_string(imp.ergebnisse.size()) + " Level gelesen: " + std::to_string(imp.Uebernommen()) +
          " übernommen (davon " + std::to_string(imp.Geaendert()) + " geändert), " +
          std::to_string(imp.Uebersprungen()) + " übersprungen" +
          (imp.Uebernommen() > 0 ? "; Levelsatz in " + a[2] : std::string()) + "\n");
  return imp.Uebernommen() > 0 ? 0 : 1;
}

// --export-sokoban SATZ DATEI: the set's levels as text; a file that is there
// already is not overwritten.
int SokobanExportieren(const Aufruf& aufruf, Startwahl& wahl) {
  const auto& a = aufruf.a;
  std::string fehler;
  std::filesystem::path ordner = a[1];
  std::error_code ec;
  if (!std::filesystem::is_directory(ordner, ec)) {
    auto satz = SatzFinden(wahl, a[1], &fehler);
    if (!satz) return Fehler(fehler);
    ordner = *satz;
  }
  std::vector<std::string> uebersprungen, luecken;
  DateiFehler df;
  const auto text = SatzAlsSokoban(ordner, &uebersprungen, &df, &luecken);
  if (!text) return Fehler(df.Text());
  for (const auto& l : luecken) std::fprintf(stderr, "Lücke in der Nummerierung: %s\n", l.c_str());
  for (const auto& u : uebersprungen) std::fprintf(stderr, "übersprungen: %s\n", u.c_str());
  if (a[2] == "-") {
    Ausgabe(*text);
    return 0;
  }
  if (std::filesystem::exists(a[2], ec)) return Fehler(a[2] + ": gibt es schon; bitte einen neuen Namen angeben");
  DateiFehler f;
  if (!SicherSchreiben(a[2], std::vector<std::uint8_t>(text->begin(), text->end()), &f)) return Fehler(f.Text());
  return 0;
}

// --replay N TASTEN [--sound-off]
int Nachspielen(const Aufruf& aufruf, Startwahl& wahl) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto json = Replay(wahl.satz.empty() ? std::filesystem::path(".") : wahl.satz, static_cast<int>(aufruf.Ganzzahl(a[1])), a[2],
                     aufruf.Hat("--sound-off"), &fehler);
  if (!json) return Fehler(fehler.Text());
  Ausgabe(*json + "\n");
  return 0;
}

// --level-to-text DATEI.lev
int LevelAlsText(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  // A code no level text can hold would come out as '?': say which cells.
  std::string fremd;
  int anzahl = 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = (*codes)[x][y];
      if (IstDateiCode(c)) continue;
      std::string wert = std::to_string(c);
      for (const auto& g : zuGross)
        if (g.x == x && g.y == y) wert = std::to_string(g.wert);
      if (++anzahl <= 6) fremd += (anzahl > 1 ? ", (" : "(") + std::to_string(x) + "," + std::to_string(y) + ") = " + wert;
    }
  }
  if (anzahl > 0) {
    return Fehler(a[1] + ": " + std::to_string(anzahl) + " Zellen mit Codes, die kein Level-Text kennt (nur " +
                  DateiCodesText() + "): " +
                  fremd + (anzahl > 6 ? ", ..." : ""));
  }
  Ausgabe(LevelZuText(*codes));
  return 0;
}

// --text-to-level DATEI.txt DATEI.lev
int TextAlsLevel(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto q = QuelleLesen(a[1], &fehler);
  if (!q) return Fehler(fehler.Text());
  if (!LevelSchreiben(a[2], q->codes, &fehler)) return Fehler(fehler.Text());
  return 0;
}

// --build-levels QUELLORDNER ZIELORDNER
int SatzBauen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto satz = LevelSatzLesen(a[1], &fehler);
  if (!satz) return Fehler(fehler.Text());
  if (!LevelSatzBauen(*satz, a[2], &fehler)) return Fehler(fehler.Text());
  return 0;
}

// --verify-solutions SATZ DATEI: every solution of the file played from its
// level's start; one line per line of the file, then the sum.
int LoesungenPruefen(const Aufruf& aufruf, Startwahl& wahl) {
  std::string wo;
  const auto satz = SatzFinden(wahl, aufruf.a[1], &wo);
  if (!satz) return Fehler(wo);
  DateiFehler fehler;
  const auto text = DateiLesen(aufruf.a[2], kLoesungsdateiGrenze, &fehler);
  if (!text) return Fehler(fehler.Text());
  // Line by line as it goes: millions of lines need no more memory than a few.
  return SatzNachpruefenLaufend(*satz, *text, aufruf.a[2], [](const std::string& zeile) { Ausgabe(zeile + "\n"); }) ? 0 : 1;
}

}  // namespace kribbo
