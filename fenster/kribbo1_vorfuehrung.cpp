// The game window shows a solution (key V): the player's best one (fewest
// moves) from the progress when there is one, else the solver's, played from the level's start with
// the window's own pictures and sounds. Space pauses, the arrows step, Home
// and End jump, + and - change the speed, Enter takes over the position shown
// (with the steps so far as its history), Escape ends it and the game is as
// it was.
#include <QKeyEvent>
#include <QTimer>

#include "fenster/abspieler.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fortschritt/fuehrung.h"
#include "game/quelle.h"
#include "planer/vorfuehrung.h"

namespace kribbo {

namespace {
constexpr double kSuchSekunden = 10.0;
}

const Spielstand& Kribbo1::Gezeigt() const { return vorf_ ? vorf_->stand() : spiel_->stand(); }

bool Kribbo1::Vorfuehrt() const { return vorf_ != nullptr; }

void Kribbo1::VorfuehrungStarten() {
  if (endet_ || vorf_ || vorfSuche_.Laeuft()) return;
  const Spielstand& s = spiel_->stand();
  if (s.erfolg.Frame1 || s.tastenfeld.frmPasswort || s.LevelNr <= 0) return;
  GangUnterbrechen();
  MarkeWeg();
  OrdnerQuelle quelle(basis_);
  DateiFehler fehler;
  const auto codes = quelle.Level(s.LevelNr, &fehler);
  if (!codes) return rat_.Mitteilen(tr("Keine Vorführung: %1").arg(QString::fromStdString(fehler.Text())).toStdString());
  // The player's best by moves, when the progress has one; a best that no
  // longer solves the level (the level was changed) gives way to the solver.
  std::optional<std::string> beste;
  if (FortschrittFuehrung* f = fuehrung()) {
    const Bestwert& b = f->fortschritt().Level(s.LevelNr).zuege;
    if (b.Da()) beste = b.tasten;
  }
  const bool gestartet =
      vorfSuche_.Starten([this, codes = *codes, beste = std::move(beste)](const std::atomic<bool>& abbruch) {
        LoeserGrenzen g;
        g.sekunden = kSuchSekunden;
        g.abbruch = &abbruch;
        const LoeserErgebnis e = LoesungZumZeigen(codes, beste, g);
        const bool eigene = beste && e.geloest && e.tasten == *beste;
        return [this, e, eigene] { VorfuehrungGefunden(e, eigene); };
      });
  if (!gestartet) return rat_.Mitteilen(tr("Keine Vorführung: Das System gibt keinen weiteren Ablauf für die Suche frei.").toStdString());
  VorfuehrungZeile(tr("Lösung wird gesucht …").toStdString());
}

void Kribbo1::VorfuehrungAbbrechen() {
  if (!vorfSuche_.Laeuft()) return;
  vorfSuche_.Abbrechen();
  RatZeigen(0);
}

// The search's answer, while it is still the one asked for.
void Kribbo1::VorfuehrungGefunden(const LoeserErgebnis& e, bool eigene) {
  if (endet_) return;
  if (!e.geloest || e.tasten.empty()) {
    RatZeigen(0);
    return rat_.Mitteilen(tr("Keine Vorführung: Für diesen Level wurde keine Lösung gefunden.").toStdString());
  }
  if (spiel_->stand().erfolg.Frame1 || spiel_->stand().tastenfeld.frmPasswort || MausGesperrt()) return RatZeigen(0);
  vorfEigene_ = eigene;
  vorf_ = std::make_unique<Vorfuehrung>(aufnahme_, std::make_unique<OrdnerQuelle>(basis_), spiel_->stand().LevelNr, e.tasten);
  if (!vorfUhr_) {
    vorfUhr_ = new QTimer(this);
    vorfUhr_->setSingleShot(true);
    connect(vorfUhr_, &QTimer::timeout, this, [this] { VorfuehrungTakt(); });
  }
  vorf_->Laufen(true);
  VorfuehrungNeu();
}

void Kribbo1::VorfuehrungTakt() {
  if (vorf_ && abspieler_->Laeuft()) return vorfUhr_->start(20);  // the last step still sounds
  if (!vorf_ || !vorf_->Laeuft()) return VorfuehrungNeu();
  vorf_->Vor();
  if (vorf_) VorfuehrungNeu();
}

// Shows the value of the playback as it stands and plans the next step.
void Kribbo1::VorfuehrungNeu() {
  if (!vorf_) return;
  ZeitleisteSpielen();
  update();
  const Vorfuehrung& v = *vorf_;
  QString zeile = (vorfEigene_ ? tr("Deine beste Lösung") : tr("Lösung des Rechners")) +
                  tr(": Schritt %1 von %2").arg(v.Stelle()).arg(v.Laenge());
  zeile += v.AmEnde() ? tr(" (Ende)") : v.Laeuft() ? QString() : tr(" (Pause)");
  zeile += tr(" – Tempo %1 von %2").arg(v.Tempo() + 1).arg(Vorfuehrung::kTempi);
  zeile += tr("\nLeertaste Pause · ←/→ Schritt · Pos1/Ende · +/− Tempo · Eingabe übernehmen · Esc beenden · F1 Hilfe");
  VorfuehrungZeile(zeile.toStdString());
  if (v.Laeuft()) vorfUhr_->start(v.SchrittMillisekunden());
  else vorfUhr_->stop();
}

void Kribbo1::VorfuehrungZeile(const std::string& text) {
  lblNotiz->setText(QString::fromStdString(text));
  lblNotiz->show();
  lblNotiz->raise();
  hilfe->raise();
  notizUhr_->stop();
}

void Kribbo1::VorfuehrungBeenden(bool uebernehmen) {
  if (!vorf_) return;
  vorfUhr_->stop();
  std::optional<Vorfuehrung::Uebernahme> u;
  if (uebernehmen) u = vorf_->Uebernehmen();
  vorf_.reset();
  if (u) spiel_->Fortsetzen(std::move(u->stand), std::move(u->verlauf), {});
  update();
  Abgleichen();
  RatZeigen(0);
}

bool Kribbo1::VorfuehrungTaste(int k, int gehalten) {
  if (vorfSuche_.Laeuft()) {
    if (k == Qt::Key_V) return true;
    VorfuehrungAbbrechen();  // any other key: the player goes on alone
    return k == Qt::Key_Escape;
  }
  if (!vorf_) return false;
  Vorfuehrung& v = *vorf_;
  const auto befehl = VorfuehrTasteDeuten(k, gehalten);
  if (!befehl) {
    // The window's own keys (F1, F11, the size) still work; nothing else
    // reaches the game meanwhile.
    const auto fenster = TasteDeuten(k, gehalten, TastenLage{false, false, vollbild_});
    if (!fenster) return true;
    for (const TastenZeile& z : kTasten)
      if (z.befehl == *fenster) return z.bereich != Bereich::Fenster;
    return true;
  }
  switch (*befehl) {
    case VorfuehrBefehl::Pause: v.Laufen(!v.Laeuft()); break;
    case VorfuehrBefehl::Vor:
      v.Laufen(false);
      v.Vor();
      break;
    case VorfuehrBefehl::Zurueck:
      v.Laufen(false);
      v.Zurueck();
      break;
    case VorfuehrBefehl::Anfang: v.Springen(0); break;
    case VorfuehrBefehl::Ende: v.Springen(v.Laenge()); break;
    case VorfuehrBefehl::Schneller: v.TempoSetzen(v.Tempo() + 1); break;
    case VorfuehrBefehl::Langsamer: v.TempoSetzen(v.Tempo() - 1); break;
    case VorfuehrBefehl::Uebernehmen: VorfuehrungBeenden(true); return true;
    case VorfuehrBefehl::Beenden: VorfuehrungBeenden(false); return true;
  }
  if (vorf_) VorfuehrungNeu();
  return true;
}

}  // namespace kribbo
