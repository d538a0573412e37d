// --optimize-solutions SATZ EIN AUS [--max-seconds S]: a solution file made
// better level by level. For each level of EIN the shortest search has S
// seconds; the file AUS gets the better of the given and the found solution,
// never a longer one and never one that does not solve: every solution is
// played through the game before it counts, and the whole text once more
// before it is written.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "app/kribbo_befehle.h"
#include "board/fehler.h"
#include "board/satzdatei.h"
#include "loeser/loeser.h"
#include "planer/loesungsdatei.h"

namespace kribbo {
namespace {

std::string Anzahl(long n, const char* eins, const char* mehr) { return std::to_string(n) + " " + (n == 1 ? eins : mehr); }

std::string Masse(const Nachpruefung& n) {
  return Anzahl(n.zuege, "Zug", "Züge") + ", " + Anzahl(n.schuebe, "Schub", "Schübe");
}

// Fewer moves, and at equal moves fewer pushes.
bool Besser(const Nachpruefung& a, const Nachpruefung& b) {
  return a.zuege < b.zuege || (a.zuege == b.zuege && a.schuebe < b.schuebe);
}

// The level of the set, without making a missing file (the level reader would).
std::optional<LevelCodes> SatzLevel(const std::filesystem::path& satz, int level, std::string* grund) {
  const auto pfad = satz / "Level" / (std::to_string(level) + ".lev");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec) || ::access(pfad.c_str(), R_OK) != 0) {
    *grund = pfad.string() + ": Level-Datei fehlt oder ist nicht lesbar";
    return std::nullopt;
  }
  DateiFehler f;
  auto codes = LevelLesen(pfad, &f);
  if (!codes) *grund = f.Text();
  return codes;
}

// Whether the folder of pfad takes a new file, tried with a temporary one
// (a missing folder, a read-only disk); nothing, or the reason.
std::optional<std::string> OrdnerNimmtKeineDatei(const std::filesystem::path& pfad) {
  const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
  std::string muster = ZwischenMuster(ordner);
  const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
  if (fd < 0) return pfad.string() + ": " + SystemGrund(errno);
  ::close(fd);
  ::unlink(muster.c_str());
  return std::nullopt;
}

struct Gegeben {
  std::string tasten;
  Nachpruefung n;
};

}  // namespace

int LoesungenVerbessern(const Aufruf& aufruf, Startwahl& wahl) {
  const std::string& ein = aufruf.a[2];
  const std::string& aus = aufruf.a[3];
  std::string wo;
  const auto satz = SatzFinden(wahl, aufruf.a[1], &wo);
  if (!satz) return Fehler(wo);
  DateiFehler fehler;
  const auto loesungen = LoesungsdateiLesen(ein, &fehler);
  if (!loesungen) return Fehler(fehler.Text());
  // Before the first search, which may take minutes: the new file must be
  // new (so the given one is never overwritten) and writable.
  std::error_code ec;
  if (std::filesystem::symlink_status(aus, ec).type() != std::filesystem::file_type::not_found)
    return Fehler(aus + ": gibt es schon; bitte einen neuen Namen angeben");
  if (!DarfSchreiben(aus, &fehler)) return Fehler(fehler.Text());
  if (const auto grund = OrdnerNimmtKeineDatei(aus)) return Fehler(*grund);
  if (loesungen->zeilen.empty()) {
    Ausgabe("Keine Lösung in " + ein + ".\n");
    return 1;
  }

  LoeserGrenzen grenzen;
  grenzen.sekunden = aufruf.Hat("--max-seconds") ? aufruf.Kommazahl(aufruf.optionen.at("--max-seconds")) : kVerbesserSekunden;

  for (const auto& f : loesungen->fehler) Ausgabe("Zeile " + std::to_string(f.zeile) + ": " + f.grund + "\n");
  std::map<int, std::vector<std::string>> jeLevel;
  for (const auto& z : loesungen->zeilen) jeLevel[z.level].push_back(z.tasten);

  std::map<int, std::string> neu;
  int kuerzer = 0, ohne = 0;
  long zuegeVorher = 0, zuegeNachher = 0, schuebeVorher = 0, schuebeNachher = 0;
  for (const auto& [level, alle] : jeLevel) {
    const std::string kopf = "Level " + std::to_string(level) + ": ";
    std::string grund;
    const auto codes = SatzLevel(*satz, level, &grund);
    if (!codes) {
      Ausgabe(kopf + grund + "\n");
      ++ohne;
      continue;
    }
    // The best of the given lines for this level that solve it.
    std::optional<Gegeben> gegeben;
    for (const auto& tasten : alle) {
      const Nachpruefung n = LoesungNachpruefen(*codes, tasten);
      if (n.geloest && (!gegeben || Besser(n, gegeben->n))) gegeben = Gegeben{tasten, n};
    }
    LoeserErgebnis e;
    try {
      e = Loesen(*codes, grenzen);
    } catch (const std::bad_alloc&) {
      e.ende = LoeserEnde::Speicher;
    }
    std::optional<Gegeben> gefunden;
    if (e.geloest) {
      const Nachpruefung n = LoesungNachpruefen(*codes, e.tasten);
      if (n.geloest) gefunden = Gegeben{e.tasten, n};
    }
    const std::string vorher = gegeben ? Masse(gegeben->n) : "nicht gelöst";
    if (gefunden && (!gegeben || Besser(gefunden->n, gegeben->n))) {
      neu[level] = gefunden->tasten;
      Ausgabe(kopf + vorher + " → " + Masse(gefunden->n) + "\n");
      if (gegeben) {
        ++kuerzer;
        zuegeVorher += gegeben->n.zuege;
        schuebeVorher += gegeben->n.schuebe;
        zuegeNachher += gefunden->n.zuege;
        schuebeNachher += gefunden->n.schuebe;
      }
    } else if (gegeben) {
      neu[level] = gegeben->tasten;
      Ausgabe(kopf + vorher + " → " + (gefunden ? "schon die kürzeste" : "unverändert (" + EndeText(e.ende) + ")") + "\n");
      zuegeVorher += gegeben->n.zuege;
      schuebeVorher += gegeben->n.schuebe;
      zuegeNachher += gegeben->n.zuege;
      schuebeNachher += gegeben->n.schuebe;
    } else {
      Ausgabe(kopf + vorher + " → keine Lösung (" + EndeText(e.ende) + ")\n");
      ++ohne;
    }
    AusgabeSenden();
  }

  std::string summe = Anzahl(static_cast<long>(neu.size()), "Level", "Level") + ", davon " + std::to_string(kuerzer) +
                      " kürzer: " + std::to_string(zuegeVorher) + " → " + std::to_string(zuegeNachher) + " Züge, " +
                      std::to_string(schuebeVorher) + " → " + std::to_string(schuebeNachher) + " Schübe";
  if (ohne > 0) summe += "; " + Anzahl(ohne, "Level", "Level") + " ohne Lösung";
  if (!loesungen->fehler.empty()) summe += "; " + Anzahl(static_cast<long>(loesungen->fehler.size()), "Zeile ist", "Zeilen sind") + " fehlerhaft";
  if (neu.empty()) {
    Ausgabe(summe + "; nichts geschrieben.\n");
    return 1;
  }
  // The text that will be written, played once more line by line.
  const Loesungen probe = LoesungenLesen(LoesungenAlsText(neu));
  if (!probe.fehler.empty() || probe.zeilen.size() != neu.size()) return Fehler(aus + ": die Lösungen lassen sich nicht schreiben");
  for (const auto& z : probe.zeilen) {
    std::string grund;
    const auto codes = SatzLevel(*satz, z.level, &grund);
    if (!codes || !LoesungNachpruefen(*codes, z.tasten).geloest)
      return Fehler("Level " + std::to_string(z.level) + ": die Lösung löst ihn nicht; nichts geschrieben");
  }
  if (!LoesungenSchreiben(aus, neu, &fehler)) return Fehler(fehler.Text());
  Ausgabe(summe + "; Lösungen in " + aus + "\n");
  return ohne == 0 && loesungen->fehler.empty() ? 0 : 1;
}

}  // namespace kribbo
