// The game window shows a solution (key V): the player's best one once the
// progress is at hand, else the solver's, played from the level's start with
// the window's own pictures and sounds. Space pauses, the arrows step, Home
// and End jump, + and - change the speed, Enter takes over the position shown
// (with the steps so far as its history), Escape ends it and the game is as
// it was.
#include <QKeyEvent>
#include <QTimer>

#include "fenster/abspieler.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "game/quelle.h"
#include "planer/vorfuehrung.h"

namespace kribbo {

namespace {
constexpr double kSuchSekunden = 10.0;
}

const Spielstand& Kribbo1::Gezeigt() const { return vorf_ ? vorf_->stand() : spiel_->stand(); }

bool Kribbo1::Vorfuehrt() const { return vorf_ != nullptr; }

void Kribbo1::VorfuehrungStarten() {
  if (endet_ || vorf_ || vorfSucht_) return;
  const Spielstand& s = spiel_->stand();
  if (s.erfolg.Frame1 || s.tastenfeld.frmPasswort || s.LevelNr <= 0) return;
  GangUnterbrechen();
  MarkeWeg();
  OrdnerQuelle quelle(basis_);
  DateiFehler fehler;
  const auto codes = quelle.Level(s.LevelNr, &fehler);
  if (!codes) return berater_.Mitteilen(tr("Keine Vorführung: %1").arg(QString::fromStdString(fehler.Text())).toStdString());
  const std::uint64_t nr = ++vorfNr_;
  const bool gestartet = vorfSuche_.Starten([this, nr, codes = *codes](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g;
    g.sekunden = kSuchSekunden;
    g.abbruch = &abbruch;
    const LoeserErgebnis e = LoesungZumZeigen(codes, std::nullopt, g);
    QMetaObject::invokeMethod(this, [this, nr, e] { VorfuehrungGefunden(nr, e); }, Qt::QueuedConnection);
  });
  if (!gestartet) return berater_.Mitteilen(tr("Keine Vorführung: Das System gibt keinen weiteren Ablauf für die Suche frei.").toStdString());
  vorfSucht_ = true;
  VorfuehrungZeile(tr("Lösung wird gesucht …").toStdString());
}

void Kribbo1::VorfuehrungAbbrechen() {
  if (!vorfSucht_) return;
  vorfSucht_ = false;
  ++vorfNr_;
  vorfSuche_.Abbrechen();
  RatZeigen(0);
}

void Kribbo1::VorfuehrungGefunden(std::uint64_t nr, const LoeserErgebnis& e) {
  if (nr != vorfNr_ || !vorfSucht_ || endet_) return;
  vorfSucht_ = false;
  if (!e.geloest || e.tasten.empty()) {
    RatZeigen(0);
    return berater_.Mitteilen(tr("Keine Vorführung: Für diesen Level wurde keine Lösung gefunden.").toStdString());
  }
  if (spiel_->stand().erfolg.Frame1 || spiel_->stand().tastenfeld.frmPasswort || MausGesperrt()) return RatZeigen(0);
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
  figurGemalt_ = FigurRechteck();
  const Vorfuehrung& v = *vorf_;
  QString zeile = tr("Vorführung: Schritt %1 von %2").arg(v.Stelle()).arg(v.Laenge());
  zeile += v.AmEnde() ? tr(" (Ende)") : v.Laeuft() ? QString() : tr(" (Pause)");
  zeile += tr(" – Tempo %1 von %2").arg(v.Tempo() + 1).arg(Vorfuehrung::kTempi);
  zeile += tr("\nLeertaste Pause · ←/→ Schritt · Pos1/Ende · +/− Tempo · Eingabe übernehmen · Esc beenden");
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
  figurGemalt_ = FigurRechteck();
  update();
  Abgleichen();
  RatZeigen(0);
}

bool Kribbo1::VorfuehrungTaste(int k) {
  if (vorfSucht_) {
    if (k == Qt::Key_V) return true;
    VorfuehrungAbbrechen();  // any other key: the player goes on alone
    return k == Qt::Key_Escape;
  }
  if (!vorf_) return false;
  Vorfuehrung& v = *vorf_;
  switch (k) {
    case Qt::Key_Space: v.Laufen(!v.Laeuft()); break;
    case Qt::Key_Right:
      v.Laufen(false);
      v.Vor();
      break;
    case Qt::Key_Left:
      v.Laufen(false);
      v.Zurueck();
      break;
    case Qt::Key_Home: v.Springen(0); break;
    case Qt::Key_End: v.Springen(v.Laenge()); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: v.TempoSetzen(v.Tempo() + 1); break;
    case Qt::Key_Minus: v.TempoSetzen(v.Tempo() - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: VorfuehrungBeenden(true); return true;
    case Qt::Key_Escape:
    case Qt::Key_V: VorfuehrungBeenden(false); return true;
    case Qt::Key_F1:
    case Qt::Key_F11: return false;  // the window's own keys still work
    default: return true;            // nothing else reaches the game meanwhile
  }
  if (vorf_) VorfuehrungNeu();
  return true;
}

}  // namespace kribbo
