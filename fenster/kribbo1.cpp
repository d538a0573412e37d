#include "fenster/kribbo1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <algorithm>
#include <cstdio>

#include "fenster/abspieler.h"
#include "fenster/einstellungen.h"
#include "fenster/hilfe.h"
#include "loeser/loeser.h"
#include "media/bilder.h"
#include "media/klang.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

QFont Schrift(const char* familie, double punkte, bool fett, bool kursiv = false) {
  QFont f(familie);
  f.setPointSizeF(punkte);
  f.setBold(fett);
  f.setItalic(kursiv);
  return f;
}

void Farben(QWidget* w, const QColor& text, const QColor& grund, bool fuellen) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::ButtonText, text);
  if (grund.isValid()) {
    p.setColor(QPalette::Window, grund);
    p.setColor(QPalette::Button, grund);
  }
  w->setPalette(p);
  w->setAutoFillBackground(fuellen);
}

}  // namespace

void KlickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && beiKlick) beiKlick();
}

Kribbo1::Kribbo1(std::filesystem::path basis, KlangSpieler* klang, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      spiel_(new Spiel(aufnahme_, std::move(basis))),
      klang_(klang) {
  const BilderLager& bilder = BilderLager::Instanz();
  setObjectName("Kribbo1");
  setWindowTitle("Kribbo");
  setWindowIcon(bilder.SpielIcon());
  setFixedSize(639, 444);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Farben(this, Qt::white, Qt::black, true);

  const QColor knopfFlaeche = QApplication::palette().color(QPalette::Button);
  const QColor grau(128, 128, 128);
  auto balkenLabel = [&](const char* name, const char* text, int x, int breite, double punkte) {
    auto* l = new KlickLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(x, 385, breite, 57);
    l->setFont(Schrift("Arial", punkte, true));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    Farben(l, grau, knopfFlaeche, true);
    l->setCursor(bilder.Hand());
    return l;
  };
  lblNeu = balkenLabel("lblNeu", "Neu", 0, 99, 27.75);
  Label4 = balkenLabel("Label4", "Geheimcode eingeben", 112, 134, 14.25);
  lblEnd = balkenLabel("lblEnd", "Ende", 539, 99, 27.75);
  LblPuzzle = new QLabel("Level 1", this);
  LblPuzzle->setObjectName("LblPuzzle");
  LblPuzzle->setGeometry(259, 385, 267, 57);
  LblPuzzle->setFont(Schrift("Arial", 36, false));
  LblPuzzle->setAlignment(Qt::AlignCenter);
  Farben(LblPuzzle, Qt::white, Qt::black, true);

  lblNeu->beiKlick = [this] { Handler([this] { spiel_->lblNeu_Click(); }); };
  lblEnd->beiKlick = [this] { Handler([this] { spiel_->lblEnd_Click(); }); };
  Label4->beiKlick = [this] { Handler([this] { spiel_->Label4_Click(); }); };

  // The success panel.
  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(161, 63, 320, 261);
  Frame1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Frame1->setLineWidth(2);
  Farben(Frame1, Qt::black, QColor(192, 192, 192), true);
  const QColor gruen(0, 128, 0);
  struct Zeile {
    const char* text;
    int x, y, h;
    bool gruen;
  };
  const Zeile zeilen[4] = {{"SUPER!", 4, 14, 33, true}, {"Du hast Level", 4, 42, 33, false},
                           {"", 7, 70, 30, true}, {"gelöst.", 7, 98, 45, false}};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(zeilen[i].text), Frame1);
    l->setObjectName(QString("Label1(%1)").arg(i));
    l->setGeometry(zeilen[i].x, zeilen[i].y, 313, zeilen[i].h);
    l->setFont(Schrift("Arial", 20.25, true));
    l->setAlignment(Qt::AlignCenter);
    Farben(l, zeilen[i].gruen ? gruen : QColor(Qt::black), QColor(), false);
    Label1[static_cast<size_t>(i)] = l;
  }
  auto codeZeile = [&](const char* name, int y) {
    auto* l = new QLabel(Frame1);
    l->setObjectName(name);
    l->setGeometry(7, y, 309, 22);
    l->setFont(Schrift("Arial", 12, true, true));
    l->setAlignment(Qt::AlignCenter);
    Farben(l, Qt::black, knopfFlaeche, true);
    return l;
  };
  Label3 = codeZeile("Label3", 154);
  Label5 = codeZeile("Label5", 175);
  cmdOk = new QPushButton("OK", Frame1);
  cmdOk->setObjectName("cmdOk");
  cmdOk->setGeometry(112, 210, 99, 36);
  cmdOk->setFont(Schrift("Arial", 8.25, false));
  Farben(cmdOk, Qt::black, QColor(192, 192, 192), false);
  cmdOk->setCursor(bilder.Hand());
  connect(cmdOk, &QPushButton::clicked, this, [this] { Handler([this] { spiel_->cmdOK_Click(); }); });
  Frame1->hide();

  // The code keypad.
  frmPasswort = new QFrame(this);
  frmPasswort->setObjectName("frmPasswort");
  frmPasswort->setGeometry(105, 385, 428, 57);
  frmPasswort->setFrameStyle(QFrame::Box | QFrame::Plain);
  Farben(frmPasswort, Qt::black, knopfFlaeche, true);
  Label2 = new QLabel("Gib den Geheimcode ein, um bei einem bestimmten Level zu starten:", frmPasswort);
  Label2->setObjectName("Label2");
  Label2->setGeometry(7, 3, 414, 22);
  Label2->setFont(Schrift("Arial", 8.25, true));
  Label2->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 10; ++k) {
    auto* b = new QPushButton(QString::number(k), frmPasswort);
    b->setObjectName(QString("cmdPass(%1)").arg(k));
    b->setGeometry(7 + 28 * k, 21, 29, 29);
    b->setFont(Schrift("Arial", 12, true));
    b->setCursor(bilder.Hand());
    connect(b, &QPushButton::clicked, this, [this, k] { Handler([this, k] { spiel_->cmdPass_Click(k); }); });
    cmdPass[static_cast<size_t>(k)] = b;
  }
  lblPass = new QLabel(frmPasswort);
  lblPass->setObjectName("lblPass");
  lblPass->setGeometry(287, 21, 99, 29);
  lblPass->setFont(Schrift("Courier New", 18, true));
  lblPass->setAlignment(Qt::AlignCenter);
  lblPass->setFrameStyle(QFrame::Box | QFrame::Plain);
  Farben(lblPass, QColor(0, 255, 0), QColor(128, 0, 0), true);
  cmdPassOK = new QPushButton("OK", frmPasswort);
  cmdPassOK->setObjectName("cmdPassOK");
  cmdPassOK->setGeometry(385, 21, 36, 30);
  cmdPassOK->setFont(Schrift("Arial", 9.75, true));
  cmdPassOK->setCursor(bilder.Hand());
  connect(cmdPassOK, &QPushButton::clicked, this, [this] { Handler([this] { spiel_->cmdPassOK_Click(); }); });
  frmPasswort->hide();

  // Notices over the board's bottom row (a wall in nearly every level): a
  // hint, or that the level can no longer be solved from here.
  lblNotiz = new QLabel(this);
  lblNotiz->setObjectName("lblNotiz");
  lblNotiz->setGeometry(0, 352, 639, 32);
  lblNotiz->setFont(Schrift("Arial", 9, true));
  lblNotiz->setAlignment(Qt::AlignCenter);
  lblNotiz->setWordWrap(true);
  lblNotiz->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblNotiz->setLineWidth(1);
  Farben(lblNotiz, QColor(255, 255, 224), QColor(40, 40, 90), true);
  lblNotiz->hide();
  notizUhr_ = new QTimer(this);
  notizUhr_->setSingleShot(true);
  connect(notizUhr_, &QTimer::timeout, this, [this] {
    if (!sackgasse_) lblNotiz->hide();
    const QRect r = ZellRechteck(hinweisZelle_ > 0 ? hinweisZelle_ : 1);
    hinweisZelle_ = 0;
    update(massstab_->NachGeraet(r.adjusted(-2, -2, 2, 2)));
  });

  hilfe = new Hilfe(this);  // made last: it lies above everything

  // No button ever takes the keyboard from the board.
  for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  qApp->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  // The flag stands still while the help is read.
  // Nor does it turn while a timeline plays or input waits.
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (!hilfe->isVisible() && !Beschaeftigt()) Handler([this] { spiel_->Timer1_Timer(); });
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
  // The searches end before anything they report to is gone.
  hinweisSuche_.Beenden();
  sackgassenPruefung_.Beenden();
  if (qApp) qApp->removeEventFilter(this);
}

Einstellungen& Kribbo1::einstellungen() {
  if (!einstellungen_) {
    einstellungen_ = new Einstellungen(this);
    einstellungen_->setWindowIcon(windowIcon());
  }
  return *einstellungen_;
}

void Kribbo1::Aktivieren() {
  if (aktiviert_) return;
  aktiviert_ = true;
  Handler([this] { spiel_->Form_Activate(); });
}

bool Kribbo1::Beschaeftigt() const { return abspieler_->Laeuft() || !warte_.empty(); }

void Kribbo1::Handler(const std::function<void()>& f) {
  if (endet_) return;
  if (!nachholen_ && Beschaeftigt()) {
    warte_.push_back(f);
    return;
  }
  Ausfuehren(f);
}

// The game's value jumps to the end of the step at once; the board shows
// what it showed before and follows the timeline's snapshots.
void Kribbo1::Ausfuehren(const std::function<void()>& f) {
  anzeige_ = Anzeige::Von(spiel_->stand());
  aufnahme_.zeitleiste.clear();
  aufnahme_.uhr = Tageszeit();
  f();
  StellungGeaendert();  // the notices about the old position go at once
  abspieler_->Abspielen(aufnahme_.Nehmen());
}

void Kribbo1::ZeitleisteFertig() {
  figurGemalt_ = FigurRechteck(spiel_->stand().figur);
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
  LblPuzzle->setText(QString::fromStdString(s.LblPuzzle));
  Label1[2]->setText(QString::fromStdString(s.erfolg.Label1_2));
  Label3->setText(QString::fromStdString(s.erfolg.Label3));
  Label5->setText(QString::fromStdString(s.erfolg.Label5));
  lblPass->setText(QString::fromStdString(s.tastenfeld.lblPass));
  Frame1->setVisible(s.erfolg.Frame1);
  frmPasswort->setVisible(s.tastenfeld.frmPasswort);
  StellungGeaendert();
  update();
}

QRect Kribbo1::ZellRechteck(int zelle) {
  return QRect(ZellPixel * (IndexX(zelle) - 1), ZellPixel * (IndexY(zelle) - 1), ZellPixel, ZellPixel);
}

QRect Kribbo1::FigurRechteck(const Figur& f) {
  return f.BoingZelle > 0 ? ZellRechteck(f.BoingZelle) : QRect();
}

QRect Kribbo1::LinienRechteck(const Linie& l) {
  return QRectF(QPointF(l.X1(), l.Y1()), QPointF(l.X2(), l.Y2())).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
}

void Kribbo1::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::black);
  massstab_->Einrichten(p);  // from here on in logical pixels
  const BilderLager& bilder = BilderLager::Instanz();
  // While a timeline plays the board shows its last snapshot, else the game.
  const Anzeige jetzt = abspieler_->Laeuft() ? anzeige_ : Anzeige::Von(spiel_->stand());
  const Anzeige& s = jetzt;
  for (int c = 1; c <= Zellen; ++c) {
    const QRect r = ZellRechteck(c);
    if (!massstab_->NachGeraet(r).intersects(e->rect())) continue;
    const Bild b = s.img[static_cast<size_t>(c)];
    if (b != Bild::Keins) p.drawPixmap(r.topLeft(), bilder.Pixmap(b));
  }
  if (s.linie.sichtbar) {
    p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(s.linie.X1(), s.linie.Y1()), QPointF(s.linie.X2(), s.linie.Y2()));
  }
  if (s.imgAni.sichtbar) p.drawPixmap(ZellRechteck(s.imgAni.zelle).topLeft(), bilder.Pixmap(s.imgAni.bild));
  if (s.figur.BoingZelle > 0) p.drawPixmap(FigurRechteck(s.figur).topLeft(), bilder.Pixmap(s.figur.Boing));
  if (hinweisZelle_ > 0) {  // the cell the hint's step leads onto
    p.setPen(QPen(QColor(255, 230, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(ZellRechteck(hinweisZelle_)).adjusted(1, 1, -1, -1));
  }
}

int Kribbo1::VbTaste(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return Taste::Links;
    case Qt::Key_Up: return Taste::Hoch;
    case Qt::Key_Right: return Taste::Rechts;
    case Qt::Key_Down: return Taste::Runter;
    default: return 0;
  }
}

void Kribbo1::Taste(int keyCode) {
  Handler([this, keyCode] { spiel_->Form_KeyDown(keyCode); });
}

// Which step of the history a key asks for: -1 back, +1 forward, 0 none.
int Kribbo1::VerlaufTaste(const QKeyEvent& e) {
  const auto mods = e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (e.key() == Qt::Key_Backspace && mods == Qt::NoModifier) return -1;
  if (e.key() == Qt::Key_Z && mods == Qt::ControlModifier) return -1;
  if (e.key() == Qt::Key_Y && mods == Qt::ControlModifier) return 1;
  if (e.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return 1;
  return 0;
}

void Kribbo1::Verlauf(int richtung) {
  if (endet_) return;
  const bool geaendert = richtung < 0 ? spiel_->Zurueck() : spiel_->Vor();
  if (!geaendert) return;
  figurGemalt_ = FigurRechteck(spiel_->stand().figur);
  Abgleichen();
}

void Kribbo1::keyPressEvent(QKeyEvent* e) {
  e->accept();
  if (!nachholen_ && Beschaeftigt()) {
    // Handled after what plays and waits before it, as it is then.
    if (endet_) return;
    auto kopie = std::make_shared<QKeyEvent>(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                                             e->count());
    warte_.push_back([this, kopie] { keyPressEvent(kopie.get()); });
    return;
  }
  if (e->key() != Qt::Key_H) HinweisAbbrechen();  // a key meanwhile: the player goes on alone
  if (hilfe->isVisible()) {
    // Any key closes the help and does nothing else; a modifier alone does not count.
    const int k = e->key();
    if (k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt && k != Qt::Key_Meta && k != Qt::Key_AltGr)
      hilfe->hide();
    return;
  }
  if (FensterTaste(e) || BedienTaste(e)) return;
  if (const int r = VerlaufTaste(*e)) return Verlauf(r);
  if (e->key() == Qt::Key_H && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return Hinweis();
  Taste(VbTaste(e->key()));
}

bool Kribbo1::FensterTaste(QKeyEvent* e) {
  const int k = e->key();
  const bool strg = e->modifiers() & Qt::ControlModifier;
  if (k == Qt::Key_F1) {
    hilfe->show();
    hilfe->raise();
    return true;
  }
  if (k == Qt::Key_F11) {
    VollbildUmschalten();
    return true;
  }
  if (strg && (k == Qt::Key_Plus || k == Qt::Key_Equal)) {
    Zoomen(Faktor() + 1);
    return true;
  }
  if (strg && k == Qt::Key_Minus) {
    if (Faktor() > 1) Zoomen(Faktor() - 1);
    return true;
  }
  if (strg && k == Qt::Key_0) {
    Zoomen(0);
    return true;
  }
  // Escape leaves full screen when no panel wants it.
  if (k == Qt::Key_Escape && vollbild_ && !spiel_->stand().erfolg.Frame1 && !spiel_->stand().tastenfeld.frmPasswort) {
    VollbildUmschalten();
    return true;
  }
  return false;
}

bool Kribbo1::BedienTaste(QKeyEvent* e) {
  const int k = e->key();
  const auto mod = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mod == Qt::ControlModifier) {
    switch (k) {
      case Qt::Key_N: Handler([this] { spiel_->lblNeu_Click(); }); return true;
      case Qt::Key_Q: Handler([this] { spiel_->lblEnd_Click(); }); return true;
      case Qt::Key_G:
        // The label lies under the open keypad and cannot be clicked then.
        if (!spiel_->stand().tastenfeld.frmPasswort) Handler([this] { spiel_->Label4_Click(); });
        return true;
      default: return false;
    }
  }
  if (mod) return false;
  const bool eingabe = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (spiel_->stand().erfolg.Frame1 && (eingabe || k == Qt::Key_Space || k == Qt::Key_Escape)) {
    Handler([this] { spiel_->cmdOK_Click(); });
    return true;
  }
  if (!spiel_->stand().tastenfeld.frmPasswort) return false;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    const int ziffer = k - Qt::Key_0;
    Handler([this, ziffer] { spiel_->cmdPass_Click(ziffer); });
    return true;
  }
  if (k == Qt::Key_Backspace) {
    Handler([this] { spiel_->ZifferZuruecknehmen(); });
    return true;
  }
  if (eingabe) {
    Handler([this] { spiel_->cmdPassOK_Click(); });
    return true;
  }
  if (k == Qt::Key_Escape) {
    Handler([this] { spiel_->TastenfeldSchliessen(); });
    return true;
  }
  return false;
}

int Kribbo1::Faktor() const { return massstab_->Faktor(); }

void Kribbo1::FaktorSetzen(int k) {
  k = std::max(1, k);
  if (!vollbild_) {
    const QPoint mitte = frameGeometry().center();
    setFixedSize(massstab_->Groesse(k));
    if (isVisible() && screen()) {
      // Keep the window where it was, but on the screen.
      const QRect platz = screen()->availableGeometry();
      QRect r = frameGeometry();
      r.moveCenter(mitte);
      r.moveLeft(std::clamp(r.left(), platz.left(), std::max(platz.left(), platz.right() - r.width())));
      r.moveTop(std::clamp(r.top(), platz.top(), std::max(platz.top(), platz.bottom() - r.height())));
      move(r.topLeft());
    }
  }
  massstab_->Setzen(k);
}

int Kribbo1::GroessterFaktor() const {
  const QScreen* s = screen();
  if (!s) return 1;
  if (vollbild_) return Massstab::Passt(kLogisch, s->geometry().size());
  constexpr int kRand = 48;  // title bar and a little air
  return Massstab::Passt(kLogisch, s->availableGeometry().size() - QSize(kRand, kRand));
}

void Kribbo1::Zoomen(int k) {
  const int groesste = GroessterFaktor();
  int neu;
  if (k == 0) {
    neu = groesste;
  } else {
    if (k > Faktor() && k > groesste) return;  // no bigger than the screen
    neu = std::max(1, k);
  }
  if (neu != Faktor()) FaktorSetzen(neu);
  if (faktorGewaehlt && !vollbild_) faktorGewaehlt(k == 0 ? 0 : neu);
}

void Kribbo1::VollbildUmschalten() {
  if (!vollbild_) {
    fensterFaktor_ = Faktor();
    vollbild_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QScreen* s = screen()) {
      // Without a window manager the request alone changes nothing.
      setGeometry(s->geometry());
      massstab_->Setzen(Massstab::Passt(kLogisch, s->geometry().size()));
    }
    showFullScreen();
  } else {
    vollbild_ = false;
    showNormal();
    FaktorSetzen(fensterFaktor_);
    if (QScreen* s = screen())
      setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
  }
  activateWindow();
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
      repaint(QRegion(massstab_->NachGeraet(neu)) + QRegion(massstab_->NachGeraet(figurGemalt_)));
      figurGemalt_ = neu;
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
      Label3->setText(QString::fromStdString(f.Label3));
      Label5->setText(QString::fromStdString(f.Label5));
      Frame1->setVisible(f.Frame1);
      for (QLabel* l : Label1) l->repaint();
      update();
      break;
    }
  }
}

double Kribbo1::Tageszeit() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void Kribbo1::Beenden() {
  endet_ = true;
  abspieler_->Abbrechen();
  warte_.clear();
  if (einstellungen_) einstellungen_->close();
  QWidget::close();
  QApplication::quit();
}

// ---------------------------------------------------------------------------
// Hints and dead ends. Both search on a copy of the position on a thread of
// their own and report back through the event loop; a result for a position
// that has changed meanwhile is dropped. Drawing a move never waits for them.
// ---------------------------------------------------------------------------

namespace {

constexpr double kHinweisSekunden = 8.0;
constexpr double kSackgasseSekunden = 3.0;
constexpr std::uint64_t kSuchSpeicher = 512ull << 20;

}  // namespace

void Kribbo1::Notiz(const QString& text, int millisekunden) {
  lblNotiz->setText(text);
  lblNotiz->show();
  lblNotiz->raise();
  if (hilfe) hilfe->raise();
  if (millisekunden > 0) notizUhr_->start(millisekunden);
}

void Kribbo1::Hinweis() {
  const Spielstand& s = spiel_->stand();
  if (endet_ || s.erfolg.Frame1 || s.tastenfeld.frmPasswort) return;
  const std::uint64_t nr = ++hinweisNr_;
  const Spielstand stellung = s;
  sucheHinweis_ = true;
  Notiz("Hinweis wird gesucht \u2026", 0);
  hinweisSuche_.Starten([this, nr, stellung](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g;
    g.sekunden = kHinweisSekunden;
    g.bytes = std::min(g.bytes, kSuchSpeicher);
    g.abbruch = &abbruch;
    const LoeserErgebnis e = SchnellLoesen(stellung, g);
    QMetaObject::invokeMethod(this, [this, nr, e] { HinweisZeigen(nr, e); }, Qt::QueuedConnection);
  });
}

void Kribbo1::HinweisAbbrechen() {
  if (!sucheHinweis_) return;
  sucheHinweis_ = false;
  ++hinweisNr_;
  hinweisSuche_.Abbrechen();
  if (!sackgasse_) lblNotiz->hide();
}

void Kribbo1::HinweisZeigen(std::uint64_t nr, const LoeserErgebnis& e) {
  if (nr != hinweisNr_ || endet_) return;  // the player has gone on meanwhile
  sucheHinweis_ = false;
  if (e.ende == LoeserEnde::Abgebrochen) return;
  if (e.geloest && !e.tasten.empty() && PfeilFuer(e.tasten.front())) {
    const Spielstand& s = spiel_->stand();
    const Pfeil& p = *PfeilFuer(e.tasten.front());
    const int dx = p.dx, dy = p.dy;
    spiel_->Blicken(p.taste);
    if (AufBrett(s.SpielerX + dx, s.SpielerY + dy)) hinweisZelle_ = ZellIndex(s.SpielerX + dx, s.SpielerY + dy);
    update();
    if (!sackgasse_) Notiz(QString("Hinweis: der nächste Schritt geht %1.").arg(p.richtung), 2500);
    return;
  }
  // The fast search proves nothing when it finds no answer; a dead end is
  // said only by the check that proves it.
  if (sackgasse_) return;
  Notiz(e.ende == LoeserEnde::Unloesbar ? QString("Kein Hinweis gefunden.")
                                        : "Kein Hinweis gefunden: " + QString::fromStdString(EndeText(e.ende)),
        5000);
}

// After every event: when the position has changed, the notices about the
// old one go, and a new check for a dead end starts.
void Kribbo1::StellungGeaendert() {
  const Spielstand& s = spiel_->stand();
  if (geprueft_ && GleichePosition(*geprueft_, s) && geprueftGeloest_ == s.erfolg.Frame1) return;
  geprueft_ = s;
  geprueftGeloest_ = s.erfolg.Frame1;
  const std::uint64_t nr = ++stellungNr_;
  if (sackgasse_ || (!sucheHinweis_ && lblNotiz->isVisible())) lblNotiz->hide();
  sackgasse_ = false;
  if (hinweisZelle_ > 0) {
    hinweisZelle_ = 0;
    update();
  }
  if (s.erfolg.Frame1 || s.LevelNr <= 0) {
    sackgassenPruefung_.Abbrechen();
    return;
  }
  const Spielstand stellung = s;
  sackgassenPruefung_.Starten([this, nr, stellung](const std::atomic<bool>& abbruch) {
    LoeserGrenzen g;
    g.sekunden = kSackgasseSekunden;
    g.bytes = std::min(g.bytes, kSuchSpeicher);
    g.abbruch = &abbruch;
    auto grund = SackgasseBeweisen(stellung, g);
    if (!grund) return;
    QMetaObject::invokeMethod(this, [this, nr, text = *grund] { SackgasseZeigen(nr, text); }, Qt::QueuedConnection);
  });
}

void Kribbo1::SackgasseZeigen(std::uint64_t nr, const std::string& grund) {
  if (nr != stellungNr_ || endet_) return;
  sackgasse_ = true;
  notizUhr_->stop();
  Notiz("Sackgasse: " + QString::fromStdString(grund) + " Rücktaste oder Strg+Z nimmt Züge zurück.", 0);
}

}  // namespace kribbo
