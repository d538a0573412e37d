// The editor window's controls at their logical places: the palette, the
// bar with the name box, the two buttons, the file list and the back arrow,
// and the tool tips that explain them. The Massstab scales them all.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "board/kacheln.h"
#include "board/leveltext.h"
#include "board/sprache.h"
#include "fenster/kribbo2.h"
#include "fenster/tasten.h"
#include "media/bilder.h"

namespace kribbo {

namespace {

// The palette's places (which tile sits where: kPalettenCodes) lie side by
// side, 32 pixels apart, in rows at these heights: twelve to a row fit left of
// the name box.
constexpr int kPaletteX0 = 12, kPaletteDX = 32;
constexpr std::array<int, PalettenReihen> kPaletteY = {393, 426};

QFont Arial(double punkte, bool fett = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

QString Qt8(const std::string& s) { return QString::fromStdString(s); }

// The bar's tool tip: every key of the editor, and painting by dragging.
QString TastenTipp() {
  QStringList zeilen;
  for (const EditorTaste& t : kEditorTasten)
    zeilen << QCoreApplication::translate("kribbo::EditorTasten", t.taste) + ": " +
                  QCoreApplication::translate("kribbo::EditorTasten", t.wirkung);
  zeilen << QCoreApplication::translate("kribbo::EditorTasten", "Zeichen einer Kachel (# $ x X @ + ...): Kachel wählen");
  zeilen << QCoreApplication::translate("kribbo::EditorTasten", "Maustaste halten und ziehen: mehrere Felder malen");
  return zeilen.join('\n');
}

// The keys' short forms on one line (the line under the palette).
QString EditorTastenZeile() {
  QStringList teile;
  for (const EditorTaste& t : kEditorTasten)
    if (t.kurz) teile << QCoreApplication::translate("kribbo::EditorTasten", t.kurz);
  return teile.join(QStringLiteral(" \u00b7 "));
}

// The same, short, under every palette picture's own text.
QString TastenKurz() {
  QStringList teile;
  for (const EditorTaste& t : kEditorTasten)
    if (t.kurz) teile << QCoreApplication::translate("kribbo::EditorTasten", t.kurz);
  return QStringLiteral("\n\n") + teile.join(QStringLiteral(" \u00b7 "));
}

}  // namespace

void Kribbo2::Aufbauen() {
  // The gray bar lies beneath every other control of the bar: made first.
  LblLeiste = new QLabel(this);
  LblLeiste->setObjectName(QStringLiteral("LblLeiste"));
  LblLeiste->setGeometry(7, 388, 624, 90);
  LblLeiste->setFrameStyle(QFrame::Box | QFrame::Plain);
  LblLeiste->setLineWidth(1);
  LblLeiste->setAutoFillBackground(true);
  QPalette grau = LblLeiste->palette();
  grau.setColor(QPalette::Window, QColor(128, 128, 128));
  grau.setColor(QPalette::WindowText, Qt::black);
  LblLeiste->setPalette(grau);
  LblLeiste->setToolTip(TastenTipp());

  for (int reihe = 0; reihe < PalettenReihen; ++reihe) {
    for (int spalte = 0; spalte < PalettenSpalten; ++spalte) {
      const int code = kPalettenCodes[static_cast<std::size_t>(reihe * PalettenSpalten + spalte)];
      auto* bild = new QLabel(this);
      bild->setObjectName(QStringLiteral("imgBild(%1)").arg(code));
      bild->setGeometry(kPaletteX0 + kPaletteDX * spalte, kPaletteY[reihe], ZellPixel, ZellPixel);
      bild->setPixmap(BilderLager::Instanz().Pixmap(PalettenBild(code)));
      bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      bild->setToolTip(Qt8(KachelBeschreibung(code)) + tr("\nTaste: ") +
                       QChar::fromLatin1(ZeichenFuerCode(code)) + TastenKurz());
      bild->installEventFilter(this);
      imgBild[static_cast<std::size_t>(code)] = bild;
      // The chosen tile's frame, over its picture (Anzeigen shows it).
      auto* wahl = new QFrame(bild);
      wahl->setObjectName(QStringLiteral("wahl(%1)").arg(code));
      wahl->setGeometry(0, 0, ZellPixel, ZellPixel);
      wahl->setFrameStyle(QFrame::Box | QFrame::Plain);
      wahl->setLineWidth(2);
      QPalette gelb = wahl->palette();
      gelb.setColor(QPalette::WindowText, QColor(255, 230, 0));
      wahl->setPalette(gelb);
      wahl->setAttribute(Qt::WA_TransparentForMouseEvents);
      wahl->hide();
    }
  }

  // The editor's own keys where the designer sees them, under the palette.
  lblTasten = new QLabel(EditorTastenZeile(), this);
  lblTasten->setObjectName(QStringLiteral("lblTasten"));
  lblTasten->setGeometry(kPaletteX0, 460, 472, 16);
  lblTasten->setFont(Arial(7.5, true));
  lblTasten->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblTasten->setToolTip(TastenTipp());

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(401, 393, 85, 16);
  Text1->setFont(Arial(6.75));
  Text1->setTextMargins(0, 0, 0, 0);
  // Keys are filtered one by one below; this also keeps pasted or dropped text to digits.
  Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1));
  Text1->setInputMethodHints(Qt::ImhDigitsOnly);
  Text1->setPlaceholderText(tr("Nummer + Enter"));
  Text1->setToolTip(tr("Levelnummer eintippen, Enter sichert, Escape bricht ab"));
  QPalette hinweis = Text1->palette();
  hinweis.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
  Text1->setPalette(hinweis);
  Text1->installEventFilter(this);
  Text1->hide();
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { modell_.Text1 = t.toStdString(); });

  cmdSichern = new QPushButton(tr("Sichern"), this);
  cmdSichern->setObjectName(QStringLiteral("cmdSichern"));
  cmdSichern->setGeometry(401, 411, 85, 25);
  cmdSichern->setFont(Arial(8.25, true));
  connect(cmdSichern, &QPushButton::clicked, this, [this] { cmdSichern_Click(); });

  cmdLöschen = new QPushButton(tr("Level löschen"), this);
  cmdLöschen->setObjectName(QStringLiteral("cmdLöschen"));
  cmdLöschen->setGeometry(401, 438, 85, 20);
  cmdLöschen->setFont(Arial(8.25));
  connect(cmdLöschen, &QPushButton::clicked, this, [this] { cmdLöschen_Click(); });

  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setGeometry(490, 393, 70, 82);
  File1->setFont(Arial(8.25));
  File1->setSelectionMode(QAbstractItemView::SingleSelection);
  File1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  File1->setUniformItemSizes(true);
  File1->viewport()->installEventFilter(this);
  // A new choice, by mouse or arrow keys, loads the file ...
  connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
    if (listeFuellen_) return;
    const auto gewaehlt = File1->selectedItems();
    if (gewaehlt.isEmpty()) {
      modell_.File1Wahl.clear();
      return;
    }
    File1_Click();
  });
  // ... and so does a click on the entry that was already chosen.
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (File1->row(item) == zeileVorDruck_ && item->isSelected()) File1_Click();
  });

  imgEnde = new QLabel(this);
  imgEnde->setObjectName(QStringLiteral("imgEnde"));
  imgEnde->setGeometry(563, 401, 65, 58);
  imgEnde->setPixmap(BilderLager::Instanz().Pixmap(Bild::imgEnde));
  imgEnde->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgEnde->setToolTip(tr("Zurück"));
  imgEnde->installEventFilter(this);

  // A line over the board's bottom row while a suggestion (F7) is made and
  // after: it lets the mouse through to the board.
  lblZeile = new QLabel(this);
  lblZeile->setObjectName(QStringLiteral("lblZeile"));
  lblZeile->setGeometry(0, 352, 639, 32);
  lblZeile->setFont(Arial(9, true));
  lblZeile->setAlignment(Qt::AlignCenter);
  lblZeile->setWordWrap(true);
  lblZeile->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblZeile->setAutoFillBackground(true);
  QPalette zeile = lblZeile->palette();
  zeile.setColor(QPalette::Window, QColor(30, 70, 30));
  zeile.setColor(QPalette::WindowText, QColor(255, 255, 224));
  lblZeile->setPalette(zeile);
  lblZeile->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblZeile->hide();
  // For a screen reader: names and descriptions in the player's language.
  setAccessibleName(tr("Kribbo Editor"));
  setAccessibleDescription(tr("Level-Editor: eine Kachel in der Palette wählen, dann auf das Brett malen."));
  LblLeiste->setAccessibleName(tr("Palette"));
  LblLeiste->setAccessibleDescription(TastenTipp());
  for (int code = 0; code < KachelAnzahl; ++code) {
    QLabel* bild = imgBild[static_cast<std::size_t>(code)];
    if (!bild) continue;
    bild->setAccessibleName(Qt8(Sprachtext("Kachel", KachelArtVon(code)->name.data())));
    bild->setAccessibleDescription(bild->toolTip());
  }
  Text1->setAccessibleName(tr("Levelnummer"));
  Text1->setAccessibleDescription(Text1->toolTip());
  cmdSichern->setAccessibleDescription(tr("Sichert die Zeichnung als Level; fragt nach der Nummer, wenn sie noch keine hat."));
  cmdLöschen->setAccessibleDescription(tr("Löscht den gewählten Level aus dem Ordner Kribbo."));
  File1->setAccessibleName(tr("Gesicherte Level"));
  File1->setAccessibleDescription(tr("Ein Klick lädt den Level in den Editor."));
  imgEnde->setAccessibleName(tr("Zurück"));
  imgEnde->setAccessibleDescription(tr("Schließt den Editor."));
}

}  // namespace kribbo
