/*
 * Builds the editor window from Qt controls at fixed positions in a 640 by 480 logical layout,
 * which Massstab scales to the real window. Every press, key and list choice goes to the
 * EditorModell. Anzeigen then copies the model's state back into the controls and repaints the
 * board. Palette pictures, the back arrow, the name box and the list's viewport reach the model
 * through eventFilter, while board cells come through mousePressEvent. Each failed file operation
 * comes back as an EditorErgebnis, and Melde shows it without blocking.
 */
#include "kribbo2.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "media/bilder.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

// The palette: two rows of eleven, the tile code of each place.
constexpr std::array<std::array<int, 11>, 2> kPalette = {{
    {0, 12, 18, 15, 16, 17, 8, 19, 7, 13, 20},
    {10, 11, 9, 1, 2, 3, 4, 5, 6, 14, 21},
}};
// Palette column i of a row lies at x = 14 + 35 * i; the last column, i = 10, starts at 364 and
// ends at 396, just left of the name box at 399.
constexpr int kPaletteX0 = 14, kPaletteDX = 35;
constexpr std::array<int, 2> kPaletteY = {399, 441};

constexpr int kZelle = 32;       // cells are 32 pixels apart ...
constexpr int kZellenMass = 33;  // ... and 33 wide, so neighbours overlap by one
// 19 * 32 + 33 = 641 wide and 11 * 32 + 33 = 385 high, so the board reaches x = 640 and ends above
// the gray bar at y = 392.
constexpr int kBrettBreite = 19 * kZelle + kZellenMass;
constexpr int kBrettHoehe = 11 * kZelle + kZellenMass;

QFont Arial(double punkte, bool fett = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

// fromStdString reads the bytes as UTF-8, so German file names and messages keep their umlauts.
QString Qt8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Kribbo2::Kribbo2(std::filesystem::path basis, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), modell_(std::move(basis)) {
  // A tool window stays out of the task bar; it should still end the program
  // when it is the last window to close.
  setAttribute(Qt::WA_QuitOnClose, true);
  setWindowTitle(QStringLiteral("Kribbo Editor"));
  setWindowIcon(BilderLager::Instanz().EditorIcon());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);
  resize(640, 480);

  // The gray bar lies beneath every other control of the bar: made first.
  LblLeiste = new QLabel(this);
  LblLeiste->setObjectName(QStringLiteral("LblLeiste"));
  LblLeiste->setGeometry(7, 392, 624, 78);
  LblLeiste->setFrameStyle(QFrame::Box | QFrame::Plain);
  LblLeiste->setLineWidth(1);
  LblLeiste->setAutoFillBackground(true);
  QPalette grau = LblLeiste->palette();
  grau.setColor(QPalette::Window, QColor(128, 128, 128));
  grau.setColor(QPalette::WindowText, Qt::black);
  LblLeiste->setPalette(grau);

  // Each label is stored under its tile code, not its palette place; kPalette holds each of the
  // codes 0..21 exactly once, so every one of the 22 slots of imgBild is filled.
  for (int reihe = 0; reihe < 2; ++reihe) {
    for (int spalte = 0; spalte < 11; ++spalte) {
      const int code = kPalette[reihe][spalte];
      auto* bild = new QLabel(this);
      bild->setObjectName(QStringLiteral("imgBild(%1)").arg(code));
      bild->setGeometry(kPaletteX0 + kPaletteDX * spalte, kPaletteY[reihe], 32, 32);
      bild->setPixmap(BilderLager::Instanz().Pixmap(PalettenBild(code)));
      bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      bild->installEventFilter(this);
      imgBild[static_cast<std::size_t>(code)] = bild;
    }
  }

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(399, 399, 84, 16);
  Text1->setFont(Arial(6.75));
  Text1->setTextMargins(0, 0, 0, 0);
  // Keys are filtered one by one below; this also keeps pasted or dropped text to digits.
  Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1));
  Text1->setInputMethodHints(Qt::ImhDigitsOnly);
  Text1->installEventFilter(this);
  Text1->hide();
  // The model follows every change of the box, including the setText in Anzeigen, which then
  // already matches and sets nothing more.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { modell_.Text1 = t.toStdString(); });

  cmdSichern = new QPushButton(QStringLiteral("Sichern"), this);
  cmdSichern->setObjectName(QStringLiteral("cmdSichern"));
  cmdSichern->setGeometry(399, 420, 85, 29);
  cmdSichern->setFont(Arial(8.25, true));
  connect(cmdSichern, &QPushButton::clicked, this, [this] { cmdSichern_Click(); });

  cmdLöschen = new QPushButton(QStringLiteral("Level löschen"), this);
  cmdLöschen->setObjectName(QStringLiteral("cmdLöschen"));
  cmdLöschen->setGeometry(399, 448, 85, 22);
  cmdLöschen->setFont(Arial(8.25));
  connect(cmdLöschen, &QPushButton::clicked, this, [this] { cmdLöschen_Click(); });

  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setGeometry(490, 399, 61, 66);
  File1->setFont(Arial(6.75));
  File1->setSelectionMode(QAbstractItemView::SingleSelection);
  File1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  File1->setUniformItemSizes(true);
  File1->viewport()->installEventFilter(this);
  // A new choice, by mouse or arrow keys, loads the file ...
  connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
    // Anzeigen sets listeFuellen_ while it refills the list and moves the current row, so those
    // changes are not taken as the user loading a file.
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
    // zeileVorDruck_ is the row that was chosen when the mouse went down. If it equals the clicked
    // row, the selection did not change and itemSelectionChanged never fired, so the file is
    // loaded here. A click that changes the choice is loaded once, by the handler above.
    if (File1->row(item) == zeileVorDruck_ && item->isSelected()) File1_Click();
  });

  imgEnde = new QLabel(this);
  imgEnde->setObjectName(QStringLiteral("imgEnde"));
  imgEnde->setGeometry(560, 406, 65, 58);
  imgEnde->setPixmap(BilderLager::Instanz().Pixmap(Bild::imgEnde));
  imgEnde->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgEnde->setToolTip(QStringLiteral("Zurück"));
  imgEnde->installEventFilter(this);

  // The scaler is made after every control exists and then takes over their placement.
  massstab_ = new Massstab(this, QSize(640, 480));
  massstab_->Erfassen();
  massstab_->Anpassen(true);
}

QRect Kribbo2::ZellenRechteck(int index) {
  // Index 21, for example, gives x = 1 and y = 2, hence the rectangle (0, 32, 33, 33).
  const int x = (index - 1) % 20 + 1, y = (index - 1) / 20 + 1;
  return {kZelle * (x - 1), kZelle * (y - 1), kZellenMass, kZellenMass};
}

void Kribbo2::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The reset runs once, when the window first opens; returning to the window
  // (after a message box, say) keeps the drawing.
  if (!aktiviert_) {
    aktiviert_ = true;
    Form_Activate();
  }
}

void Kribbo2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  massstab_->Einrichten(p);
  const BilderLager& lager = BilderLager::Instanz();
  // In index order, so a cell covers the overlapping pixel of the one before.
  for (int n = 1; n <= 240; ++n) {
    const Bild b = modell_.img[static_cast<std::size_t>(n)];
    if (b == Bild::Keins) continue;
    p.drawPixmap(ZellenRechteck(n).topLeft(), lager.Pixmap(b));
  }
}

void Kribbo2::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = massstab_->NachLogisch(e->position().toPoint());
  // Presses outside the 641 by 385 board do nothing.
  if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kBrettBreite || pos.y() >= kBrettHoehe) return;
  // The clamp gives the one-pixel overlap column its cell: x = 640 yields 640 / 32 = 20, clamped
  // to 19, so the press lands in column 20. Likewise y = 384 lands in row 12.
  const int x = std::min(pos.x() / kZelle, 19) + 1;
  const int y = std::min(pos.y() / kZelle, 11) + 1;
  const int index = 20 * (y - 1) + x;
  modell_.img_MouseDown(index);
  // Only the pressed cell is repainted, with its logical rectangle turned into window pixels.
  update(massstab_->NachGeraet(ZellenRechteck(index)));
}

bool Kribbo2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    // The press is consumed, so the label does nothing else with it.
    for (std::size_t code = 0; code < imgBild.size(); ++code) {
      if (o == imgBild[code]) {
        modell_.imgBild_MouseDown(static_cast<int>(code));
        return true;
      }
    }
    // The row is only noted; the event goes on so the list still handles the press.
    if (o == File1->viewport()) {
      const auto gewaehlt = File1->selectedItems();
      zeileVorDruck_ = gewaehlt.isEmpty() ? -1 : File1->row(gewaehlt.front());
    }
  }
  if (o == imgEnde && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    // A click counts only for the left button when it is released over the arrow, so dragging off
    // the arrow cancels it.
    if (m->button() == Qt::LeftButton && imgEnde->rect().contains(m->position().toPoint())) {
      imgEnde_Click();
      return true;
    }
  }
  if (o == Text1 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    int KeyAscii;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      KeyAscii = 13;
    } else if (k->key() == Qt::Key_Backspace) {
      KeyAscii = 8;
    } else if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->text().isEmpty()) {
      return false;  // arrows, Delete, Home, focus keys: they type no character
    } else {
      // One key may bring several characters; all of them have to pass.
      for (const QChar c : k->text()) {
        KeyAscii = c.unicode();
        modell_.Text1_KeyPress(KeyAscii);
        if (KeyAscii == 0) return true;
      }
      return false;  // digits take their ordinary effect in the box
    }
    // Whether this is Enter is fixed before the call, so the decision does not depend on what the
    // call leaves in KeyAscii.
    const bool enter = KeyAscii == 13;
    EditorErgebnis fehler = modell_.Text1_KeyPress(KeyAscii);
    if (!enter) return false;  // Backspace: the box does it
    // Enter can save, change the file list and end name entry, so every control is brought in
    // line. Returning true keeps the box from handling Enter itself.
    Anzeigen();
    Melde(fehler);
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void Kribbo2::Form_Activate() {
  EditorErgebnis fehler = modell_.Form_Activate();
  Anzeigen();
  Melde(fehler);
}

void Kribbo2::File1_Click() {
  const auto gewaehlt = File1->selectedItems();
  if (gewaehlt.isEmpty()) return;
  const int zeile = File1->row(gewaehlt.front());
  // The row must also exist in the model's list before its name is used.
  if (zeile < 0 || zeile >= static_cast<int>(modell_.File1.size())) return;
  EditorErgebnis fehler = modell_.File1_Click(modell_.File1[static_cast<std::size_t>(zeile)]);
  Anzeigen();
  Melde(fehler);
}

void Kribbo2::cmdSichern_Click() {
  modell_.cmdSichern_Click();
  Anzeigen();
  // The name box gets focus so that digits typed next go into it.
  Text1->setFocus();
}

void Kribbo2::cmdLöschen_Click() {
  EditorErgebnis fehler = modell_.cmdLöschen_Click();
  Anzeigen();
  Melde(fehler);
}

// With WA_QuitOnClose set in the constructor, closing the last window ends the program.
void Kribbo2::imgEnde_Click() { close(); }

void Kribbo2::Anzeigen() {
  cmdSichern->setVisible(modell_.cmdSichernSichtbar());
  cmdLöschen->setVisible(modell_.cmdLöschenSichtbar());
  Text1->setVisible(modell_.Text1Sichtbar());
  // The box's text is only set when it differs, so typing is not disturbed by resetting the cursor
  // on each change.
  if (Text1->text().toStdString() != modell_.Text1) Text1->setText(Qt8(modell_.Text1));

  listeFuellen_ = true;
  // The items are rebuilt only when the names differ, so an unchanged list keeps its items and
  // scroll position.
  bool gleich = File1->count() == static_cast<int>(modell_.File1.size());
  for (int i = 0; gleich && i < File1->count(); ++i)
    gleich = File1->item(i)->text() == Qt8(modell_.File1[static_cast<std::size_t>(i)]);
  if (!gleich) {
    File1->clear();
    for (const auto& name : modell_.File1) File1->addItem(Qt8(name));
  }
  const auto wahl = std::find(modell_.File1.begin(), modell_.File1.end(), modell_.File1Wahl);
  // Without a choice, or with a choice no longer listed, no entry stays selected or current.
  if (modell_.File1Wahl.empty() || wahl == modell_.File1.end()) {
    File1->clearSelection();
    File1->setCurrentRow(-1);
  } else {
    const int zeile = static_cast<int>(wahl - modell_.File1.begin());
    // Setting the row under listeFuellen_ loads nothing.
    if (File1->currentRow() != zeile || !File1->item(zeile)->isSelected()) File1->setCurrentRow(zeile);
  }
  listeFuellen_ = false;

  // The whole board is repainted, since loading or activation may have changed any cell.
  update(massstab_->NachGeraet(QRect(0, 0, kBrettBreite, kBrettHoehe)));
}

void Kribbo2::Melde(const EditorErgebnis& fehler) {
  if (!fehler) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kribbo Editor"), Qt8(fehler->text),
                              QMessageBox::Ok, this);
  // The box opens without blocking and deletes itself when closed, so the handler that reported
  // the failure returns at once.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace kribbo
