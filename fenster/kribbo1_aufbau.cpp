// The game window's controls at their logical places, sizes, fonts and
// colours: the bar, the success panel, the code keypad and the notice line.
// The Massstab scales them all by the window's factor.
#include <QApplication>

#include "fenster/kribbo1.h"
#include "fenster/sprache.h"
#include "media/bilder.h"

namespace kribbo {

namespace {

// Builds a font from family, point size, bold and italic; setPointSizeF keeps fractional sizes
// such as 27.75 and 20.25 exactly.
QFont Schrift(const char* familie, double punkte, bool fett, bool kursiv = false) {
  QFont f(familie);
  f.setPointSizeF(punkte);
  f.setBold(fett);
  f.setItalic(kursiv);
  return f;
}

// Sets both the text roles and, only when grund is valid, both background roles, so passing
// QColor() keeps the inherited background; fuellen alone decides whether the widget paints that
// background.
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

void Kribbo1::Aufbauen() {
  const BilderLager& bilder = BilderLager::Instanz();
  Farben(this, Qt::white, Qt::black, true);
  const QColor knopfFlaeche = QApplication::palette().color(QPalette::Button);
  const QColor grau(128, 128, 128);
  // Every bar label shares the strip at y 385 and height 57, so only x, width and point size vary:
  // lblNeu covers 0..98 and lblEnd 539..637.
  auto balkenLabel = [&](const char* name, const QString& text, int x, int breite, double punkte) {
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
  lblNeu = balkenLabel("lblNeu", tr("Neu"), 0, 99, 27.75);
  Label4 = balkenLabel("Label4", tr("Geheimcode eingeben"), 112, 134, 14.25);
  lblEnd = balkenLabel("lblEnd", tr("Ende"), 539, 99, 27.75);
  // LblPuzzle fills the gap between Label4 (ending at 245) and lblEnd, spanning 259..525 with a
  // larger, non-bold font.
  LblPuzzle = new QLabel(AnzeigeText("Level 1"), this);
  LblPuzzle->setObjectName("LblPuzzle");
  LblPuzzle->setGeometry(259, 385, 267, 57);
  LblPuzzle->setFont(Schrift("Arial", 36, false));
  LblPuzzle->setAlignment(Qt::AlignCenter);
  Farben(LblPuzzle, Qt::white, Qt::black, true);

  // The bar's clicks reach spiel_ only through Handler, each wrapping the game call in an inner
  // lambda.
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
  const Zeile zeilen[4] = {{QT_TR_NOOP("SUPER!"), 4, 14, 33, true}, {QT_TR_NOOP("Du hast Level"), 4, 42, 33, false},
                           {"", 7, 70, 30, true}, {QT_TR_NOOP("gelöst."), 7, 98, 45, false}};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(*zeilen[i].text ? tr(zeilen[i].text) : QString(), Frame1);
    // This gives the names Label1(0) to Label1(3), matching the slots of Label1.
    l->setObjectName(QString("Label1(%1)").arg(i));
    l->setGeometry(zeilen[i].x, zeilen[i].y, 313, zeilen[i].h);
    l->setFont(Schrift("Arial", 20.25, true));
    l->setAlignment(Qt::AlignCenter);
    // An invalid QColor() with fuellen false leaves these lines unfilled, showing the panel's grey
    // through them.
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
  // The two code lines sit at y 154 and 175 inside the panel, each 309 wide and 22 high.
  Label3 = codeZeile("Label3", 154);
  Label5 = codeZeile("Label5", 175);
  cmdOk = new QPushButton(tr("OK"), Frame1);
  cmdOk->setObjectName("cmdOk");
  cmdOk->setGeometry(112, 210, 99, 36);
  cmdOk->setFont(Schrift("Arial", 8.25, false));
  Farben(cmdOk, Qt::black, QColor(192, 192, 192), false);
  cmdOk->setCursor(bilder.Hand());
  // The panel's OK calls OkGedrueckt directly, not Handler.
  connect(cmdOk, &QPushButton::clicked, this, [this] { OkGedrueckt(); });
  // The panel, keypad and notice line are all built hidden here.
  Frame1->hide();

  // The code keypad.
  frmPasswort = new QFrame(this);
  frmPasswort->setObjectName("frmPasswort");
  // The keypad sits in the bar strip at x 105..532, over Label4 and LblPuzzle when shown.
  frmPasswort->setGeometry(105, 385, 428, 57);
  frmPasswort->setFrameStyle(QFrame::Box | QFrame::Plain);
  Farben(frmPasswort, Qt::black, knopfFlaeche, true);
  Label2 = new QLabel(tr("Gib den Geheimcode ein, um bei einem bestimmten Level zu starten:"), frmPasswort);
  Label2->setObjectName("Label2");
  Label2->setGeometry(7, 3, 414, 22);
  Label2->setFont(Schrift("Arial", 8.25, true));
  Label2->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 10; ++k) {
    auto* b = new QPushButton(QString::number(k), frmPasswort);
    b->setObjectName(QString("cmdPass(%1)").arg(k));
    // Buttons step 28 px but are 29 wide, so neighbours share an edge; for k = 9, x is 259 and the
    // button ends at 287, where lblPass begins.
    b->setGeometry(7 + 28 * k, 21, 29, 29);
    b->setFont(Schrift("Arial", 12, true));
    b->setCursor(bilder.Hand());
    // k is captured by value so each button passes its own digit to cmdPass_Click.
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
  cmdPassOK = new QPushButton(tr("OK"), frmPasswort);
  cmdPassOK->setObjectName("cmdPassOK");
  cmdPassOK->setGeometry(385, 21, 36, 30);
  cmdPassOK->setFont(Schrift("Arial", 9.75, true));
  cmdPassOK->setCursor(bilder.Hand());
  // The keypad's OK goes through CodeBestaetigen instead of calling Handler here.
  connect(cmdPassOK, &QPushButton::clicked, this, [this] { CodeBestaetigen(); });
  frmPasswort->hide();

  // Notices over the board's bottom row (a wall in nearly every level): a
  // hint, or that the level can no longer be solved from here.
  lblNotiz = new QLabel(this);
  lblNotiz->setObjectName("lblNotiz");
  // Full width, from y 352 to 383, directly above the bar strip at 385.
  lblNotiz->setGeometry(0, 352, 639, 32);
  lblNotiz->setFont(Schrift("Arial", 9, true));
  lblNotiz->setAlignment(Qt::AlignCenter);
  lblNotiz->setWordWrap(true);
  lblNotiz->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblNotiz->setLineWidth(1);
  Farben(lblNotiz, QColor(255, 255, 224), QColor(40, 40, 90), true);
  lblNotiz->hide();
}

}  // namespace kribbo
