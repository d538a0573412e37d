// The game window plays a move's timeline: the value jumps to the end of the
// step at once, the screen follows the timeline's sounds, pauses and
// snapshots on timers, and input that comes meanwhile waits its turn.
#include <QTime>

#include "fenster/abspieler.h"
#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo1_fortschritt.h"
#include "fenster/sprache.h"
#include "media/klang.h"
#include "media/massstab.h"

namespace kribbo {

bool Kribbo1::Beschaeftigt() const { return abspieler_->Laeuft() || !warte_.empty(); }

void Kribbo1::Handler(const std::function<void()>& f) {
  if (endet_) return;
  if (!nachholen_ && Beschaeftigt()) {
    warte_.push_back(f);
    return;
  }
  Durchfuehren(f);
}

// The game's value jumps to the end of the step at once (progress and the
// midend's hint and dead-end check hear of it then); the board shows what it
// showed before and follows the timeline's snapshots.
void Kribbo1::Durchfuehren(const std::function<void()>& f) {
  VorfuehrungBeenden(false);  // a click on the bar ends a playback first
  anzeige_ = Anzeige::Von(spiel_->stand());
  aufnahme_.zeitleiste.clear();
  aufnahme_.uhr = Tageszeit();
  f();
  FortschrittNachEreignis();
  if (StellungMelden()) MarkeWeg();
  abspieler_->Abspielen(aufnahme_.Nehmen());
}

void Kribbo1::ZeitleisteSpielen() {
  if (aufnahme_.zeitleiste.empty() || abspieler_->Laeuft()) return;
  anzeige_ = Anzeige::Von(Gezeigt());
  abspieler_->Abspielen(aufnahme_.Nehmen());
}

// The screen shows the timeline's last snapshot; what differs from the
// game's value is painted again.
void Kribbo1::ZeitleisteFertig() {
  Abgleichen();
  if (!nachholen_) Nachholen();
}

void Kribbo1::Nachholen() {
  while (!warte_.empty() && !abspieler_->Laeuft() && !endet_) {
    const std::function<void()> f = std::move(warte_.front());
    warte_.pop_front();
    nachholen_ = true;
    f();
    nachholen_ = false;
  }
}

void Kribbo1::Abgleichen() {
  const Spielstand& s = spiel_->stand();
  if (const QString level = AnzeigeText(s.LblPuzzle); level != LblPuzzle->text()) {
    LblPuzzle->setText(level);
    Ansagen(LblPuzzle, QAccessible::NameChanged);
  }
  Label1[2]->setText(QString::fromStdString(s.erfolg.Label1_2));
  Label3->setText(PanelZeile(s.erfolg.Label3));
  Label5->setText(AnzeigeText(s.erfolg.Label5));
  lblPass->setText(QString::fromStdString(s.tastenfeld.lblPass));
  Frame1->setVisible(s.erfolg.Frame1);
  PanelAnsagen();
  frmPasswort->setVisible(s.tastenfeld.frmPasswort);
  // What the screen holds and the picture wanted differ only where
  // something changed: an idle game paints nothing. The compare is with what
  // was really painted, so a change that no snapshot showed (a new level, a
  // code, Neu) is painted all the same.
  const Anzeige soll = Soll();
  for (int c = 1; c <= Zellen; ++c) {
    const auto i = static_cast<size_t>(c);
    if (zelleUnklar_[i] || soll.img[i] != gemalt_.img[i] || (parkmarke_ && soll.geparkt[i]) != gemalt_.geparkt[i])
      Neumalen(ZellRechteck(c));
  }
  const auto figurSieht = [](const Figur& f) { return f.BoingZelle > 0 ? std::pair(f.BoingZelle, f.Boing) : std::pair(0, Bild{}); };
  if (figurUnklar_ || figurSieht(soll.figur) != figurSieht(gemalt_.figur)) {
    Neumalen(FigurRechteck(gemalt_.figur));
    Neumalen(FigurRechteck(soll.figur));
  }
  const auto aniSieht = [](const Overlay& o) { return o.sichtbar ? std::pair(o.zelle, o.bild) : std::pair(0, Bild{}); };
  if (aniUnklar_ || aniSieht(soll.imgAni) != aniSieht(gemalt_.imgAni)) {
    if (gemalt_.imgAni.sichtbar) Neumalen(ZellRechteck(gemalt_.imgAni.zelle));
    if (soll.imgAni.sichtbar) Neumalen(ZellRechteck(soll.imgAni.zelle));
  }
  const auto linieSieht = [](const Linie& l) { return l.sichtbar ? std::pair(l.von, l.bis) : std::pair(0, 0); };
  if (linieUnklar_ || linieSieht(soll.linie) != linieSieht(gemalt_.linie)) {
    Neumalen(LinienRechteck(gemalt_.linie));
    Neumalen(LinienRechteck(soll.linie));
  }
  FortschrittAbgleichen();
  if (StellungMelden()) MarkeWeg();  // the push marks belong to the old position
}

double Kribbo1::Klang(KlangId klang, bool gesteuert) {
  if (gesteuert && !einstellungen().SoundAn()) return 0;
  return klang_ ? klang_->Starten(KlangDatei(klang)) : 0;
}

// A display event: the board shows the step's snapshot, and the part it
// names is painted at once.
void Kribbo1::Zeigen(const zeit::Zeigen& z) {
  anzeige_ = z.anzeige;
  switch (z.teil) {
    case Teil::Zelle:
      repaint(massstab_->NachGeraet(ZellRechteck(z.zelle)));
      break;
    case Teil::Figur: {
      // The old place is painted too, so the figure is never seen twice.
      const QRect neu = FigurRechteck(anzeige_.figur);
      repaint(QRegion(massstab_->NachGeraet(neu)) + QRegion(massstab_->NachGeraet(FigurRechteck(gemalt_.figur))));
      break;
    }
    case Teil::Ani:
      repaint(massstab_->NachGeraet(ZellRechteck(anzeige_.imgAni.zelle)));
      break;
    case Teil::Linie:
      repaint(massstab_->NachGeraet(LinienRechteck(anzeige_.linie)));
      break;
    case Teil::Panel: {
      const Erfolgsfeld& f = anzeige_.erfolg;
      Label1[2]->setText(QString::fromStdString(f.Label1_2));
      Label3->setText(PanelZeile(f.Label3));
      Label5->setText(AnzeigeText(f.Label5));
      Frame1->setVisible(f.Frame1);
      PanelAnsagen();
      for (QLabel* l : Label1) l->repaint();
      break;
    }
  }
}

double Kribbo1::Tageszeit() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace kribbo
