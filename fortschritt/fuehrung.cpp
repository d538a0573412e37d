/*
 * Connects the game window to the stored progress. The constructor loads the set's progress,
 * Fortsetzen puts the saved game back, and NachEreignis enters a solution each time the success
 * panel turns on and saves it. CodeGetippt records typed codes, and Sichern writes the progress,
 * the game and "zuletzt" at the end. Saves go straight through Ablage, or after ImHintergrund to a
 * Schreiber whose failures join meldungen_. The flags fortschrittSichern_ and standSichern_ come
 * from loading and stop every later write over that file.
 */
#include "fortschritt/fuehrung.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "board/sprache.h"

namespace kribbo {

std::string HeuteText() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  char text[48];
  // The year is taken modulo 10000 so the date keeps four digits.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", (t.tm_year + 1900) % 10000, t.tm_mon + 1, t.tm_mday);
  return text;
}

FortschrittFuehrung::FortschrittFuehrung(Ablage ablage, SatzOrt satz, std::function<std::string()> heute)
    : ablage_(std::move(ablage)), satz_(std::move(satz)), heute_(std::move(heute)) {
  Ablage::FortschrittGeladen g = ablage_.FortschrittLaden(satz_);
  fortschritt_ = std::move(g.fortschritt);
  // When the loaded file may not be written over, this turns off every later progress save.
  fortschrittSichern_ = g.sichern;
  if (!g.meldung.empty()) meldungen_.push_back(std::move(g.meldung));
}

FortschrittFuehrung::~FortschrittFuehrung() = default;

void FortschrittFuehrung::Abwarten() {
  if (hintergrund_) hintergrund_->Abwarten();
}

// The thread's failures are gathered first, then everything is handed out once and the list is
// emptied.
std::vector<std::string> FortschrittFuehrung::MeldungenAbholen() {
  if (hintergrund_)
    for (std::string& m : hintergrund_->FehlerAbholen()) meldungen_.push_back(std::move(m));
  return std::exchange(meldungen_, {});
}

std::optional<std::string> FortschrittFuehrung::Fortsetzen(Spiel& spiel) {
  Ablage::StandGeladen g = ablage_.StandLaden(satz_);
  // Until Fortsetzen runs, standSichern_ keeps its default of true.
  standSichern_ = g.sichern;
  if (!g.meldung.empty()) meldungen_.push_back(std::move(g.meldung));
  if (!g.spiel) return std::nullopt;
  GespeichertesSpiel& s = *g.spiel;
  const int level = s.stand.LevelNr;
  spiel.Fortsetzen(std::move(s.stand), std::move(s.zurueck), std::move(s.vor));
  // Without this, a panel restored with the game would be counted as a fresh solution.
  panelGesehen_ = spiel.stand().erfolg.Frame1;  // a panel saved with the game was counted then
  return Texte::Weiter(level);
}

std::optional<Geloest> FortschrittFuehrung::NachEreignis(const Spiel& spiel) {
  const Spielstand& s = spiel.stand();
  const bool panel = s.erfolg.Frame1;
  // Only the change from off to on counts, so a panel shown across several events enters one
  // solution.
  const bool neu = panel && !panelGesehen_;
  panelGesehen_ = panel;
  if (!neu) return std::nullopt;
  // The panel names the level just solved; LevelNr is the next one already.
  Geloest g;
  // A label that is no number gives 0, and Eintragen then records nothing; zuletzt is still saved.
  g.loesung.level = std::atoi(s.erfolg.Label1_2.c_str());
  g.loesung.zuege = s.zaehler.zuege;
  g.loesung.schuebe = s.zaehler.schuebe;
  g.loesung.tasten = spiel.Zugfolge();
  g.rekord = fortschritt_.Eintragen(g.loesung, heute_());
  fortschritt_.zuletzt = s.LevelNr;
  FortschrittSichern();
  return g;
}

void FortschrittFuehrung::CodeGetippt(int level) {
  // A code typed again causes no write.
  if (level < 1 || fortschritt_.Level(level).code) return;
  fortschritt_.CodeGetippt(level);
  FortschrittSichern();
}

bool FortschrittFuehrung::FortschrittSichern() {
  if (!fortschrittSichern_) return false;
  if (hintergrund_) {
    // A copy goes to the thread; the text is made there too.
    hintergrund_->Auftrag(
        "fortschritt",
        [ablage = ablage_, ort = satz_, f = fortschritt_](DateiFehler* fehler) {
          return ablage.FortschrittSichern(ort, f, fehler);
        },
        "Der Fortschritt lässt sich nicht speichern: ");
    return true;
  }
  DateiFehler f;
  if (ablage_.FortschrittSichern(satz_, fortschritt_, &f)) return true;
  meldungen_.push_back(Einsetzen(Sprachtext("Texte", "Der Fortschritt lässt sich nicht speichern: %1"), {f.Text()}));
  return false;
}

bool FortschrittFuehrung::Sichern(const Spiel& spiel) {
  fortschritt_.zuletzt = spiel.stand().LevelNr;
  // With the thread, FortschrittSichern returns true once the job is queued; a failure only shows
  // up after Abwarten, through FehlerAbholen.
  bool gut = FortschrittSichern() || !fortschrittSichern_;
  if (hintergrund_) {
    hintergrund_->Abwarten();  // on the disk before the game goes
    for (std::string& m : hintergrund_->FehlerAbholen()) {
      meldungen_.push_back(std::move(m));
      gut = false;
    }
  }
  if (standSichern_) {
    DateiFehler f;
    GespeichertesSpiel g{satz_.name, spiel.stand(), spiel.ZurueckListe(), spiel.VorListe()};
    if (!ablage_.StandSichern(satz_, g, &f)) {
      meldungen_.push_back(Einsetzen(Sprachtext("Texte", "Der Spielstand lässt sich nicht speichern: %1"), {f.Text()}));
      gut = false;
    }
  }
  DateiFehler f;
  // "zuletzt" is written even when earlier steps failed.
  if (!ablage_.ZuletztSchreiben({satz_.name, satz_.ordner}, &f)) {
    meldungen_.push_back(
        Einsetzen(Sprachtext("Texte", "Kribbo kann sich den zuletzt gespielten Levelsatz nicht merken: %1"), {f.Text()}));
    gut = false;
  }
  return gut;
}

namespace Texte {

namespace {
std::string Anzahl(int n, const std::string& eins, const std::string& mehr) {
  // Only 1 takes the singular, so 0 reads "0 Züge".
  return std::to_string(n) + " " + (n == 1 ? eins : mehr);
}
}  // namespace

std::string Zaehler(int zuege, int schuebe) {
  return Einsetzen(Sprachtext("Texte", "Züge: %1   Schübe: %2"), {std::to_string(zuege), std::to_string(schuebe)});
}

std::string Erfolg(const Geloest& g) {
  std::string t = Anzahl(g.loesung.zuege, Sprachtext("Texte", "Zug"), Sprachtext("Texte", "Züge")) + ", " +
                  Anzahl(g.loesung.schuebe, Sprachtext("Texte", "Schub"), Sprachtext("Texte", "Schübe"));
  if (g.rekord.zuege || g.rekord.schuebe) t += Sprachtext("Texte", " – neuer Rekord!");
  return t;
}

std::string Weiter(int level) {
  return Einsetzen(Sprachtext("Texte", "Weiter bei Level %1, wo du aufgehört hast."), {std::to_string(level)});
}

std::string FalscherCode() { return Sprachtext("Texte", "Dieser Geheimcode ist falsch – der Level beginnt von vorn."); }

std::string FensterTitel(const std::string& satz, int level, const std::string& titel) {
  std::string t = "Kribbo";
  // The main set's name is left out of the title.
  if (!satz.empty() && satz != kHauptsatzName) t += " – " + satz;
  t += Einsetzen(Sprachtext("Texte", " – Level %1"), {std::to_string(level)});
  if (!titel.empty()) t += ": " + titel;
  return t;
}

}  // namespace Texte

}  // namespace kribbo
