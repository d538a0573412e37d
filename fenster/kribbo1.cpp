#include "fenster/kribbo1.h"
#include "fenster/sprache.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTime>
#include <algorithm>
#include <cstdio>

#include "fenster/abspieler.h"
#include "fenster/einstellungen.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1_fortschritt.h"
#include "fenster/levelliste.h"
#include "media/bilder.h"
#include "media/klang.h"
#include "media/massstab.h"
#include "planer/vorfuehrung.h"

namespace kribbo {

void KlickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && beiKlick) beiKlick();
}

Kribbo1::Kribbo1(std::filesystem::path basis, KlangSpieler* klang, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      spiel_(new Spiel(aufnahme_, basis)),
      klang_(klang),
      rat_(std::make_unique<DesktopFaden>(this), std::make_unique<DesktopFaden>(this),
           [this](int blick) { RatZeigen(blick); }) {
  basis_ = std::move(basis);
  setObjectName("Kribbo1");
  setWindowTitle("Kribbo");
  setWindowIcon(BilderLager::Instanz().SpielIcon());
  setFixedSize(kLogisch);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Aufbauen();
  FortschrittAufbauen();
  notizUhr_ = new QTimer(this);
  notizUhr_->setSingleShot(true);
  connect(notizUhr_, &QTimer::timeout, this, [this] { rat_.NotizAbgelaufen(); });

  hilfe = new Hilfe(this);  // made last: it lies above everything
  ZugangBeschreiben();

  // No button ever takes the keyboard from the board.
  for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  qApp->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  // The flag stands still while the help is read.
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (hilfe->isVisible() || liste->isVisible()) return;
    if (Beschaeftigt()) return;  // nor while a timeline plays or input waits
    if (vorf_) {  // the playback's flag turns
      vorf_->Timer();
      return ZeitleisteSpielen();
    }
    Handler([this] { spiel_->Timer1_Timer(); });
  });
  Timer1->start();

  massstab_ = new Massstab(this, kLogisch);
  massstab_->Erfassen();

  abspieler_ = new Abspieler(this);
  abspieler_->klang = [this](KlangId k, bool gesteuert) { return Klang(k, gesteuert); };
  abspieler_->pause = &PauseDauer;
  abspieler_->zeigen = [this](const zeit::Zeigen& z) { Zeigen(z); };
  abspieler_->meldung = [](const std::string& text) { std::fprintf(stderr, "kribbo: %s\n", text.c_str()); };
  abspieler_->beenden = [this] { Beenden(); };
  abspieler_->verklungen = [this] { if (klang_) klang_->Verklungen(); };
  abspieler_->fertig = [this] { ZeitleisteFertig(); };
}

Kribbo1::~Kribbo1() {
  if (qApp) qApp->removeEventFilter(this);
}

Einstellungen& Kribbo1::einstellungen() {
  if (!einstellungen_) {
    einstellungen_ = new Einstellungen(this);
    einstellungen_->setWindowIcon(windowIcon());
    einstellungen_->parkmarkenGeaendert = [this] { ParkmarkeAbgleichen(); };
  }
  return *einstellungen_;
}

void Kribbo1::Aktivieren() {
  if (aktiviert_) return;
  aktiviert_ = true;
  Handler([this] { spiel_->Form_Activate(); });
}

void Kribbo1::Neumalen(const QRect& logisch) {
  if (!logisch.isEmpty()) update(massstab_->NachGeraet(logisch));
}

QRect Kribbo1::ZellRechteck(int zelle) {
  return QRect(ZellPixel * (IndexX(zelle) - 1), ZellPixel * (IndexY(zelle) - 1), ZellPixel, ZellPixel);
}

QRect Kribbo1::FigurRechteck() const {
  const int zelle = Gezeigt().figur.BoingZelle;
  return zelle > 0 ? ZellRechteck(zelle) : QRect();
}

QRect Kribbo1::FigurRechteck(const Figur& f) {
  return f.BoingZelle > 0 ? ZellRechteck(f.BoingZelle) : QRect();
}

QRect Kribbo1::LinienRechteck() const { return LinienRechteck(Gezeigt().linie); }

QRect Kribbo1::LinienRechteck(const Linie& l) {
  if (!l.sichtbar) return {};
  return QRectF(QPointF(l.X1(), l.Y1()), QPointF(l.X2(), l.Y2())).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
}

void Kribbo1::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::black);
  massstab_->Einrichten(p);  // from here on in logical pixels
  // The board is one pixel wider than the layout: in full screen that column
  // would show beside the layout (and beside the help).
  p.setClipRect(QRect(QPoint(0, 0), kLogisch));
  const BilderLager& bilder = BilderLager::Instanz();
  // While a timeline plays the board shows its last snapshot.
  const Anzeige s = Soll();
  GemaltMerken(s, e->region());
  for (int c = 1; c <= Zellen; ++c) {
    const QRect r = ZellRechteck(c);
    if (!massstab_->NachGeraet(r).intersects(e->rect())) continue;
    const Bild b = s.img[static_cast<size_t>(c)];
    if (b != Bild::Keins) p.drawPixmap(r.topLeft(), bilder.Pixmap(b));
    if (parkmarke_ && s.geparkt[static_cast<size_t>(c)]) p.drawPixmap(r.topLeft(), bilder.Parkmarke());
  }
  ToteMalen(p);  // over the cells, under the figure
  if (s.linie.sichtbar) {
    p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(s.linie.X1(), s.linie.Y1()), QPointF(s.linie.X2(), s.linie.Y2()));
  }
  if (s.imgAni.sichtbar) p.drawPixmap(ZellRechteck(s.imgAni.zelle).topLeft(), bilder.Pixmap(s.imgAni.bild));
  if (s.figur.BoingZelle > 0) p.drawPixmap(FigurRechteck(s.figur).topLeft(), bilder.Pixmap(s.figur.Boing));
  HinweisMalen(p);
  MarkenMalen(p);
}

Anzeige Kribbo1::Soll() const { return abspieler_->Laeuft() ? anzeige_ : Anzeige::Von(Gezeigt()); }

// Notes what a paint of the region puts on screen. A part counts only when
// the whole of it (its old place and its new one) lies in the region.
void Kribbo1::GemaltMerken(const Anzeige& s, const QRegion& bereich) {
  // The last column is one pixel wider than the window: what lies outside
  // the window is never painted and counts for nothing. Nor does what an
  // opaque control covers (the counters over the top row): Qt paints the
  // board there when the control goes, and this notes it then.
  QRegion gedeckt = bereich;
  for (QWidget* k : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (k->isVisible() && (k->autoFillBackground() || k->testAttribute(Qt::WA_OpaquePaintEvent))) gedeckt += k->geometry();
  const auto ganz = [&](const QRect& logisch) {
    const QRect sichtbar = logisch & QRect(QPoint(0, 0), kLogisch);
    return sichtbar.isEmpty() || (QRegion(massstab_->NachGeraet(sichtbar)) - gedeckt).isEmpty();
  };
  const auto beruehrt = [&](const QRect& logisch) {
    return !logisch.isEmpty() && bereich.intersects(massstab_->NachGeraet(logisch));
  };
  for (int c = 1; c <= Zellen; ++c) {
    const QRect r = ZellRechteck(c);
    if (ganz(r)) {
      gemalt_.img[static_cast<size_t>(c)] = s.img[static_cast<size_t>(c)];
      gemalt_.geparkt[static_cast<size_t>(c)] = parkmarke_ && s.geparkt[static_cast<size_t>(c)];
      zelleUnklar_.reset(static_cast<size_t>(c));
    } else if (beruehrt(r)) {
      zelleUnklar_.set(static_cast<size_t>(c));
    }
  }
  const auto merken = [&](const QRect& alt, const QRect& neu, auto& gemalt, const auto& soll, bool& unklar) {
    if (!beruehrt(alt) && !beruehrt(neu)) return;
    if (ganz(alt) && ganz(neu)) {
      gemalt = soll;
      unklar = false;
    } else {
      unklar = true;
    }
  };
  merken(FigurRechteck(gemalt_.figur), FigurRechteck(s.figur), gemalt_.figur, s.figur, figurUnklar_);
  const auto aniRechteck = [](const Overlay& o) { return o.sichtbar ? ZellRechteck(o.zelle) : QRect(); };
  merken(aniRechteck(gemalt_.imgAni), aniRechteck(s.imgAni), gemalt_.imgAni, s.imgAni, aniUnklar_);
  merken(LinienRechteck(gemalt_.linie), LinienRechteck(s.linie), gemalt_.linie, s.linie, linieUnklar_);
}

void Kribbo1::Verlauf(int richtung) {
  if (endet_) return;
  const bool geaendert = richtung < 0 ? spiel_->Zurueck() : spiel_->Vor();
  if (!geaendert) return;
  Abgleichen();
}

void Kribbo1::keyPressEvent(QKeyEvent* e) {
  if (!nachholen_ && Beschaeftigt()) {
    // Handled after what plays and waits before it, as it is then.
    e->accept();
    if (endet_) return;
    auto kopie = std::make_shared<QKeyEvent>(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                                             e->count());
    warte_.push_back([this, kopie] { keyPressEvent(kopie.get()); });
    return;
  }
  e->accept();
  const int k = e->key();
  if (k != Qt::Key_H && k != Qt::Key_T) rat_.HinweisAbbrechen();  // a key meanwhile: the player goes on alone
  if (GangUnterbrechen()) return;  // a key during a click's walk only stops it
  if (hilfe->isVisible()) {
    // Page Down, Page Up and F1 turn its page; any other key closes the help
    // and does nothing else; a modifier alone does not count.
    if (k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt && k != Qt::Key_Meta && k != Qt::Key_AltGr &&
        !hilfe->Taste(k))
      hilfe->hide();
    return;
  }
  if (ListeNimmt(e)) return;
  if (k == Qt::Key_Escape && !SchubZiele().empty()) return MarkeWeg();
  if (VorfuehrungTaste(k, static_cast<int>(e->modifiers()))) return;
  const Spielstand& s = spiel_->stand();
  const TastenLage lage{s.erfolg.Frame1, s.tastenfeld.frmPasswort, vollbild_};
  if (const auto befehl = TasteDeuten(k, static_cast<int>(e->modifiers()), lage)) Ausfuehren(*befehl, k);
}

void Kribbo1::Ausfuehren(TastenBefehl b, int key) {
  auto spiel = [this](void (Spiel::*was)()) { Handler([this, was] { (spiel_.get()->*was)(); }); };
  switch (b) {
    case TastenBefehl::Bewegen: {
      // The arrow keys lie in the order left, up, right, down, as the game numbers them.
      const int vb = Taste::Links + (key - Qt::Key_Left);
      return Handler([this, vb] { spiel_->Form_KeyDown(vb); });
    }
    case TastenBefehl::Neu: return spiel(&Spiel::lblNeu_Click);
    case TastenBefehl::Geheimcode:
      // The label lies under the open keypad and cannot be clicked then.
      if (!spiel_->stand().tastenfeld.frmPasswort) spiel(&Spiel::Label4_Click);
      return;
    case TastenBefehl::Ende: return spiel(&Spiel::lblEnd_Click);
    case TastenBefehl::Zurueck: return Verlauf(-1);
    case TastenBefehl::Vor: return Verlauf(1);
    case TastenBefehl::Hinweis:
      if (!endet_) rat_.Hinweis(spiel_->stand());
      return;
    case TastenBefehl::ToteFelder: return ToteUmschalten();
    case TastenBefehl::Liste: return ListeOeffnen();
    case TastenBefehl::NaechsterUngeloester: return NaechsterUngeloester();
    case TastenBefehl::Weiter: return OkGedrueckt();
    case TastenBefehl::Ziffer: return Handler([this, key] { spiel_->cmdPass_Click(key - Qt::Key_0); });
    case TastenBefehl::ZifferWeg: return spiel(&Spiel::ZifferZuruecknehmen);
    case TastenBefehl::CodeOk: return CodeBestaetigen();
    case TastenBefehl::TastenfeldZu: return spiel(&Spiel::TastenfeldSchliessen);
    case TastenBefehl::Hilfe:
      hilfeGedrueckt_ = true;  // the start line has done its work
      lblStart->hide();
      return hilfe->Zeigen();
    case TastenBefehl::Vollbild:
    case TastenBefehl::VollbildAus: return VollbildUmschalten();
    case TastenBefehl::Groesse:
      if (key != Qt::Key_Minus) return Zoomen(Faktor() + 1);
      if (Faktor() > 1) Zoomen(Faktor() - 1);
      return;
    case TastenBefehl::Passend: return Zoomen(0);
    case TastenBefehl::Vorfuehren: return VorfuehrungStarten();
    case TastenBefehl::LoesungenSpeichern: return LoesungenSpeichern();
    case TastenBefehl::Tagesraetsel: return TagesraetselSpielen();
  }
}

bool Kribbo1::eventFilter(QObject* o, QEvent* e) {
  // Arrow keys for a child of this window (a button of a panel, say) go to the board.
  // So do all keys for the settings window: its radio buttons never take an
  // arrow meant for the figure; they change by mouse only.
  if (e->type() == QEvent::KeyPress && o != this && o->isWidgetType()) {
    auto* w = static_cast<QWidget*>(o);
    if (w->window() == this || (einstellungen_ && w->window() == einstellungen_)) {
      keyPressEvent(static_cast<QKeyEvent*>(e));
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void Kribbo1::closeEvent(QCloseEvent* e) {
  // Closed by the window system: the game ends at once, in the middle of a
  // victory tune too, without the click sound of "Ende".
  abspieler_->Abbrechen();
  warte_.clear();
  if (klang_) klang_->Anhalten();
  if (!endet_) Beenden();
  e->accept();
}

void Kribbo1::Beenden() {
  if (!endet_) FortschrittSichern();
  endet_ = true;
  abspieler_->Abbrechen();
  warte_.clear();
  if (einstellungen_) einstellungen_->close();
  QWidget::close();
  QApplication::quit();
}

// The midend's line over the board's bottom row, worded in the player's
// language, and the hint's frame.
void Kribbo1::RatZeigen(int blick) {
  if (endet_ || vorf_ || vorfSuche_.Laeuft()) return;  // the playback's line stays
  if (blick) Handler([this, blick] { spiel_->Blicken(blick); });
  const Zeile& n = rat_.zeile();
  if (n.art == Zeile::Art::Keine) {
    lblNotiz->hide();
    notizUhr_->stop();
  } else {
    lblNotiz->setText(QString::fromStdString(ZeileText(n)));
    lblNotiz->show();
    lblNotiz->raise();
    hilfe->raise();
    Ansagen(lblNotiz, QAccessible::Alert);
    if (n.millisekunden > 0) notizUhr_->start(n.millisekunden);
    else notizUhr_->stop();
  }
  RatAbgleichen();
}

}  // namespace kribbo
