#include "berater/berater.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "board/kacheln.h"
#include "board/sprache.h"
#include "game/spiel.h"
#include "loeser/loeser.h"

namespace kribbo {

namespace {

constexpr int kKeinHinweisMs = 5000;

// The position as the adviser compares it: the turning flag's frame is the
// window's business, not a new position.
Spielstand OhneDrehung(const Spielstand& s) {
  Spielstand z = s;
  DrehungAbsehen(z);
  return z;
}

// The board of the fallback set-up (no level data) has no goal: there is no
// level to solve, so nothing to advise.
bool HatZiel(const Spielstand& s) {
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (s.Feld[x][y] == Kachel::Ziel) return true;
  return false;
}

bool Bedienfeld(const Spielstand& s) { return s.erfolg.Frame1 || s.tastenfeld.frmPasswort; }

}  // namespace

std::string SpielBerater::SucheText() { return Sprachtext("Berater", "Hinweis wird gesucht …"); }

std::string SpielBerater::SackgassenText(const std::string& grund) {
  return Einsetzen(Sprachtext("Berater", "Sackgasse: %1 Rücktaste oder Strg+Z nimmt Züge zurück."), {grund});
}

SpielBerater::Benannt SpielBerater::SackgasseBenennen(const Spielstand& s, const std::string& grund) {
  // The noun, its preposition ("auf", "at") and the cell.
  static const std::regex ort(R"((\S+) (\S+) \((\d+),(\d+)\))");
  std::smatch m;
  if (!std::regex_search(grund, m, ort)) return {grund, 0};
  const int x = std::stoi(m[3].str()), y = std::stoi(m[4].str());
  if (!AufBrett(x, y)) return {grund, 0};
  const Code c = s.Feld[x][y];
  std::string name;
  switch (c) {
    case Kachel::RoteKugel: name = Sprachtext("Berater", "rote Kugel"); break;
    case Kachel::BlaueKugel: name = Sprachtext("Berater", "blaue Kugel"); break;
    case Kachel::GelbeKugel: name = Sprachtext("Berater", "gelbe Kugel"); break;
    case Kachel::Kiste: name = Sprachtext("Berater", "markierte Kiste"); break;
    case Kachel::Apfel: name = Sprachtext("Berater", "markierten Apfel"); break;  // always the object of the sentence
    default: name = Sprachtext("Berater", "markierte Fahne"); break;
  }
  return {m.prefix().str() + name + m.suffix().str(), ZellIndex(x, y)};
}

SpielBerater::SpielBerater(Zusteller zusteller, std::function<void(int)> beiAntwort, Grenzen grenzen)
    : zusteller_(std::move(zusteller)), beiAntwort_(std::move(beiAntwort)), grenzen_(grenzen) {}

SpielBerater::~SpielBerater() {
  hinweisSuche_.Beenden();
  sackgassenPruefung_.Beenden();
}

void SpielBerater::Melden(int blick) {
  if (beiAntwort_) beiAntwort_(blick);
}

bool SpielBerater::Stellung(const Spielstand& s) {
  Spielstand neu = OhneDrehung(s);
  if (stellung_ && GleichePosition(*stellung_, neu) && geloest_ == s.erfolg.Frame1) return false;
  stellung_ = std::move(neu);
  geloest_ = s.erfolg.Frame1;
  const std::uint64_t nr = ++stellungNr_;
  // Whatever was said or searched for the old position is void.
  if (sucht_) {
    sucht_ = false;
    ++hinweisNr_;
    hinweisSuche_.Abbrechen();
  }
  sackgasse_.reset();
  sackgasseZelle_ = 0;
  if (notiz_ != Notiz{} || stufe_ != 0) {
    notiz_ = {};
    stufe_ = 0;
    Melden();
  }
  if (s.erfolg.Frame1 || s.LevelNr <= 0 || !HatZiel(s)) {
    sackgassenPruefung_.Abbrechen();
    return true;
  }
  const Spielstand stellung = s;
  const Grenzen gr = grenzen_;
  sackgassenPruefung_.Starten([this, nr, stellung, gr](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g;
    g.sekunden = gr.sackgasseSekunden;
    g.bytes = std::min(g.bytes, gr.bytes);
    g.abbruch = &abbruch;
    auto grund = SackgasseBeweisen(stellung, g);
    if (!grund) return;
    zusteller_([this, nr, text = *grund] { SackgasseErhalten(nr, text); });
  });
  return true;
}

void SpielBerater::Hinweis(const Spielstand& s) {
  if (Bedienfeld(s)) return;
  Stellung(s);
  if (sackgasse_) {  // proven already: no search can find a way
    notiz_ = {SackgassenText(*sackgasse_), 0};
    return Melden();
  }
  if (stufe_ > 0) {  // the same position: the hint's next step, at once
    stufe_ = std::min(stufe_ + 1, 3);
    return StufeZeigen();
  }
  if (sucht_) return;  // the answer is on its way
  if (!HatZiel(s)) {
    notiz_ = {Sprachtext("Berater", "Kein Hinweis: Auf diesem Brett gibt es kein Ziel."), kKeinHinweisMs};
    return Melden();
  }
  // The player follows the last hint's solution (or went back along it):
  // its rest answers at once, without a search.
  if (loesungStart_) {
    if (const auto rest = LoesungsRest(*loesungStart_, loesungTasten_, s)) {
      if (const auto plan = HinweisPlanen(s, *rest)) {
        plan_ = *plan;
        stufe_ = 1;
        return StufeZeigen();
      }
    }
  }
  const std::uint64_t nr = ++hinweisNr_;
  const Spielstand stellung = s;
  const Grenzen gr = grenzen_;
  const bool gestartet = hinweisSuche_.Starten([this, nr, stellung, gr](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g;
    g.sekunden = gr.hinweisSekunden;
    g.bytes = std::min(g.bytes, gr.bytes);
    g.abbruch = &abbruch;
    const LoeserErgebnis e = HinweisLoesung(stellung, g);
    std::optional<HinweisPlan> plan;
    if (e.geloest) plan = HinweisPlanen(stellung, e.tasten);
    zusteller_([this, nr, e, plan, stellung] { HinweisErhalten(nr, stellung, e, plan); });
  });
  if (!gestartet) {
    notiz_ = {Sprachtext("Berater", "Kein Hinweis: Das System gibt keinen weiteren Ablauf für die Suche frei."), kKeinHinweisMs};
    return Melden();
  }
  sucht_ = true;
  notiz_ = {SucheText(), 0};
  Melden();
}

// The notice and the marks of the hint's step; at the last step the figure
// turns toward the next key.
void SpielBerater::StufeZeigen() {
  notiz_ = {HinweisText(plan_, stufe_), 0};
  Melden(stufe_ >= 3 ? kPfeile[plan_.pfeil].taste : 0);
}

void SpielBerater::HinweisAbbrechen() {
  if (!sucht_) return;
  sucht_ = false;
  ++hinweisNr_;
  hinweisSuche_.Abbrechen();
  notiz_ = sackgasse_ ? Notiz{SackgassenText(*sackgasse_), 0} : Notiz{};
  Melden();
}

void SpielBerater::NotizAbgelaufen() {
  if (sackgasse_ || sucht_) return;  // these stay while the position does
  if (notiz_ == Notiz{}) return;
  if (stufe_ > 0) {  // a notice of the window's own over a hint: the hint's words come back
    notiz_ = {HinweisText(plan_, stufe_), 0};
    return Melden();
  }
  notiz_ = {};
  Melden();
}

void SpielBerater::Mitteilen(const std::string& text) {
  if (sackgasse_ || sucht_) return;
  notiz_ = {text, kKeinHinweisMs};
  Melden();
}

void SpielBerater::HinweisErhalten(std::uint64_t nr, const Spielstand& stellung, const LoeserErgebnis& e,
                                   const std::optional<HinweisPlan>& plan) {
  if (nr != hinweisNr_ || !sucht_) return;  // the player has gone on meanwhile
  sucht_ = false;
  if (plan) {
    loesungStart_ = stellung;
    loesungTasten_ = e.tasten;
    plan_ = *plan;
    stufe_ = 1;
    return StufeZeigen();
  }
  if (sackgasse_) {
    notiz_ = {SackgassenText(*sackgasse_), 0};
  } else if (e.ende == LoeserEnde::Unloesbar) {
    // Every position was tried: that is a proof, too.
    sackgasse_ = Sprachtext("Berater", "Von hier aus führt kein Weg mehr zur Lösung.");
    notiz_ = {SackgassenText(*sackgasse_), 0};
  } else {
    notiz_ = {Einsetzen(Sprachtext("Berater", "Kein Hinweis gefunden: %1"), {EndeText(e.ende)}), kKeinHinweisMs};
  }
  Melden();
}

void SpielBerater::SackgasseErhalten(std::uint64_t nr, const std::string& grund) {
  if (nr != stellungNr_) return;
  const Benannt b = stellung_ ? SackgasseBenennen(*stellung_, grund) : Benannt{grund, 0};
  sackgasse_ = b.text;
  sackgasseZelle_ = b.zelle;
  if (sucht_) {  // it cannot find a way now
    sucht_ = false;
    ++hinweisNr_;
    hinweisSuche_.Abbrechen();
  }
  stufe_ = 0;
  notiz_ = {SackgassenText(*sackgasse_), 0};
  Melden();
}

// ---------------------------------------------------------------------------

PruefBerater::PruefBerater(Zusteller zusteller, LoeserGrenzen grenzen)
    : zusteller_(std::move(zusteller)), grenzen_(grenzen) {}

PruefBerater::~PruefBerater() { faden_.Beenden(); }

LoeserGrenzen PruefBerater::StandardGrenzen() {
  LoeserGrenzen g;
  g.sekunden = 20;
  g.zustaende = 2'000'000;
  return g;
}

std::string PruefBerater::Name(const std::string& levelName, bool ungesichert) {
  return levelName.empty() || ungesichert ? Sprachtext("Berater", "Die Zeichnung")
                                          : Einsetzen(Sprachtext("Berater", "Level %1"), {levelName});
}

PruefBerater::Start PruefBerater::Pruefen(const LevelCodes& codes, const std::string& name,
                                          std::function<void(const std::string&)> fertig) {
  const std::uint64_t nr = ++nr_;
  const LoeserGrenzen gr = grenzen_;
  const bool gestartet = faden_.Starten([this, nr, codes, name, gr, fertig](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g = gr;
    g.abbruch = &abbruch;
    const PruefErgebnis e = LevelPruefen(codes, g);
    if (e.loesung.ende == LoeserEnde::Abgebrochen) return;
    zusteller_([this, nr, fertig, text = PruefBericht(e, name, true)] {
      if (nr != nr_ || !laeuft_) return;
      laeuft_ = false;
      fertig(text);
    });
  });
  laeuft_ = gestartet;
  if (!gestartet)
    return {false, Sprachtext("Berater", "Die Prüfung lässt sich nicht starten: Das System gibt keinen weiteren Ablauf frei.")};
  return {true, Einsetzen(Sprachtext("Berater", "%1 wird geprüft …"), {name})};
}

void PruefBerater::Abbrechen() {
  ++nr_;
  laeuft_ = false;
  faden_.Abbrechen();
}

}  // namespace kribbo
