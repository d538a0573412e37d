/*
 * The editor window's behaviour: the constructor binds each key of kEditorTasten to an action, and
 * mouse, key and list events are turned into calls on modell_. After a model call, Anzeigen brings
 * the controls back in line with it. A painting stroke runs from a press through moves to the
 * release of the last button, and each cell it changes is repainted. Loading, closing and pasting
 * first ask about unsaved work. The F6 check runs on pruefung_'s thread, and its report fills one
 * message box that is made once and reused.
 */
#include "kribbo2.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "board/leveltext.h"
#include "fenster/kribbo1.h"
#include "fenster/tasten.h"
#include "formate/sokoban.h"
#include "media/bilder.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

// Cells start ZellPixel apart and each is ZellMass wide, so the board ends ZellMass past the start
// of its last column or row.
constexpr int kBrettBreite = (Spalten - 1) * ZellPixel + ZellMass;
constexpr int kBrettHoehe = (Zeilen - 1) * ZellPixel + ZellMass;

QString Qt8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Kribbo2::Kribbo2(std::filesystem::path basis, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      modell_(std::move(basis)),
      pruefung_(std::make_unique<DesktopFaden>(this)) {
  // A tool window stays out of the task bar; it should still end the program
  // when it is the last window to close.
  setAttribute(Qt::WA_QuitOnClose, true);
  setWindowTitle(tr("Kribbo Editor"));
  setWindowIcon(BilderLager::Instanz().EditorIcon());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);
  resize(640, 480);
  Aufbauen();

  using Aktion = void (Kribbo2::*)();
  // Entry i serves key i of kEditorTasten. The static_assert checks only the count, so the order
  // must be kept in step by hand; Wiederholen stands twice, so two keys redo.
  const Aktion aktionen[] = {&Kribbo2::Ausprobieren, &Kribbo2::Pruefen, &Kribbo2::Vorschlagen, &Kribbo2::Rueckgaengig,
                             &Kribbo2::Wiederholen, &Kribbo2::Wiederholen, &Kribbo2::Kopieren,
                             &Kribbo2::Einfuegen};
  static_assert(std::size(aktionen) == kEditorTasten.size(), "one action for each key of the editor");
  for (std::size_t i = 0; i < kEditorTasten.size(); ++i) {
    auto* kurz = new QShortcut(QKeySequence(kEditorTasten[i].kombi), this);
    kurz->setContext(Qt::WindowShortcut);
    // Each shortcut's lambda keeps its own member-function pointer and calls it on this window.
    connect(kurz, &QShortcut::activated, this, [this, was = aktionen[i]] { (this->*was)(); });
  }
  File1->installEventFilter(this);  // the list leaves tile keys (but digits) to the palette
  // It is made after Aufbauen, so every control already exists when Erfassen runs.
  massstab_ = new Massstab(this, QSize(640, 480));
  massstab_->Erfassen();
  massstab_->Anpassen(true);
}

// The test game is disconnected before it is deleted, so none of its signals reaches this window
// while it is being destroyed.
Kribbo2::~Kribbo2() {
  // A check or a suggestion still running gives up at once; nobody waits for its answer.
  pruefung_.Abbrechen();
  vorschlag_.Beenden();
  if (probespiel_) {
    probespiel_->disconnect(this);
    delete probespiel_;
    ProbeAufraeumen();
  }
}

// Indices are 1-based in both directions: the cell at x=3, y=2 lies at (2*ZellPixel, ZellPixel),
// ZellMass square.
QRect Kribbo2::ZellenRechteck(int index) {
  return {ZellPixel * (IndexX(index) - 1), ZellPixel * (IndexY(index) - 1), ZellMass, ZellMass};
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
  for (int n = 1; n <= Zellen; ++n) {
    const Bild b = modell_.img[static_cast<std::size_t>(n)];
    if (b == Bild::Keins) continue;
    p.drawPixmap(ZellenRechteck(n).topLeft(), lager.Pixmap(b));
  }
}

// Points outside the board give 0. std::min gives the strip past the last column's step to the
// last column, so a point at x = kBrettBreite-1 still maps to column Spalten.
int Kribbo2::ZelleBei(QPoint pos) {
  if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kBrettBreite || pos.y() >= kBrettHoehe) return 0;
  const int x = std::min(pos.x() / ZellPixel, Spalten - 1) + 1;
  const int y = std::min(pos.y() / ZellPixel, Zeilen - 1) + 1;
  return ZellIndex(x, y);
}

void Kribbo2::mousePressEvent(QMouseEvent* e) {
  if (modell_.StrichLaeuft()) return;  // another button while one is held: the same step
  const int index = ZelleBei(massstab_->NachLogisch(e->position().toPoint()));
  // A press outside the board starts no stroke.
  if (index == 0) return;
  modell_.StrichAnfang(index);
  update(massstab_->NachGeraet(ZellenRechteck(index)));
}

// Ctrl, Alt and Meta keys are left alone so the shortcuts keep them. Text that is not one ASCII
// character, or a character whose tile has no palette place, returns false so the key goes on as
// usual.
bool Kribbo2::PaletteTaste(QKeyEvent* k) {
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = k->text();
  if (t.size() != 1 || t[0].unicode() > 0x7F) return false;
  const auto code = CodeFuerZeichen(static_cast<char>(t[0].unicode()));
  if (!code || !HatPalettenPlatz(*code)) return false;
  modell_.imgBild_MouseDown(*code);
  WahlZeigen();
  return true;
}

void Kribbo2::keyPressEvent(QKeyEvent* e) {
  if (PaletteTaste(e)) return;
  QWidget::keyPressEvent(e);
}

// StrichBis returns the cells the stroke has touched so far, and only those are repainted.
void Kribbo2::mouseMoveEvent(QMouseEvent* e) {
  if (!modell_.StrichLaeuft()) return;
  for (int index : modell_.StrichBis(ZelleBei(massstab_->NachLogisch(e->position().toPoint()))))
    update(massstab_->NachGeraet(ZellenRechteck(index)));
}

// The stroke ends only when no button is held any more, the counterpart of a press being ignored
// while a stroke runs.
void Kribbo2::mouseReleaseEvent(QMouseEvent* e) {
  if (e->buttons() == Qt::NoButton) modell_.StrichEnde();
}

// The stroke is closed before any question, so what it painted counts as drawn.
void Kribbo2::closeEvent(QCloseEvent* e) {
  modell_.StrichEnde();
  // Saved through the name box, the editor closes after the save.
  const auto schliessen = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
  // Closing is refused while a test game is open, or while the unsaved drawing is not settled yet.
  // In the latter case the queued close comes back once the drawing has been saved.
  if (probespiel_ || !UngesichertesKlaeren(tr("Vor dem Schließen des Editors sichern?"), schliessen)) {
    e->ignore();
    return;
  }
  pruefung_.Abbrechen();  // nobody is left to read its answer
  vorschlag_.Abbrechen();
  QWidget::closeEvent(e);
}

// Palette pictures take the press itself. A press on the list only notes the row that was chosen
// before it, so itemClicked can tell a click on the entry that was already chosen.
bool Kribbo2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (std::size_t code = 0; code < imgBild.size(); ++code) {
      if (o == imgBild[code]) {
        modell_.imgBild_MouseDown(static_cast<int>(code));
        WahlZeigen();
        return true;
      }
    }
    if (o == File1->viewport()) {
      const auto gewaehlt = File1->selectedItems();
      zeileVorDruck_ = gewaehlt.isEmpty() ? -1 : File1->row(gewaehlt.front());
    }
  }
  if (o == File1 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool ziffer = k->text().size() == 1 && k->text()[0].isDigit();  // digits find a level in the list
    if (!ziffer && PaletteTaste(k)) return true;
  }
  // The back arrow acts on release like a button: only a left-button release that ends inside it
  // counts.
  if (o == imgEnde && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton && imgEnde->rect().contains(m->position().toPoint())) {
      imgEnde_Click();
      return true;
    }
  }
  if (o == Text1 && e->type() == QEvent::KeyPress) return NamenTaste(static_cast<QKeyEvent*>(e));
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
  if (zeile < 0 || zeile >= static_cast<int>(modell_.File1.size())) return;
  // The file name is copied into the lambda, because laden may run later, after a save through the
  // name box, when the model's list may have changed.
  const std::string datei = modell_.File1[static_cast<std::size_t>(zeile)];
  auto laden = [this, datei] {
    EditorErgebnis fehler = modell_.File1_Click(datei);
    Anzeigen();
    Melde(fehler);
  };
  if (!UngesichertesKlaeren(tr("Vor dem Laden von Level %1 sichern?").arg(Qt8(LevelNameVon(datei))), laden)) {
    Anzeigen();  // the list shows the old choice again
    return;
  }
  laden();
}

void Kribbo2::cmdSichern_Click() {
  modell_.cmdSichern_Click();
  Anzeigen();
  Text1->setFocus();
}

void Kribbo2::imgEnde_Click() { close(); }

// The palette frames the tile that paints.
void Kribbo2::WahlZeigen() {
  for (std::size_t code = 0; code < imgBild.size(); ++code)
    if (imgBild[code])
      if (auto* wahl = imgBild[code]->findChild<QFrame*>()) wahl->setVisible(static_cast<int>(code) == modell_.Auswahl);
}

// The list is cleared and refilled only when its entries differ from the model's, so an unchanged
// list keeps its scroll position. listeFuellen_ keeps the selection signals that a refill fires
// from loading a file.
void Kribbo2::Anzeigen() {
  WahlZeigen();
  cmdSichern->setVisible(modell_.cmdSichernSichtbar());
  cmdLöschen->setVisible(modell_.cmdLöschenSichtbar());
  Text1->setVisible(modell_.Text1Sichtbar());
  if (Text1->text().toStdString() != modell_.Text1) Text1->setText(Qt8(modell_.Text1));

  listeFuellen_ = true;
  bool gleich = File1->count() == static_cast<int>(modell_.File1.size());
  for (int i = 0; gleich && i < File1->count(); ++i)
    gleich = File1->item(i)->text() == Qt8(modell_.File1[static_cast<std::size_t>(i)]);
  if (!gleich) {
    File1->clear();
    for (const auto& name : modell_.File1) File1->addItem(Qt8(name));
  }
  const auto wahl = std::find(modell_.File1.begin(), modell_.File1.end(), modell_.File1Wahl);
  if (modell_.File1Wahl.empty() || wahl == modell_.File1.end()) {
    File1->clearSelection();
    File1->setCurrentRow(-1);
  } else {
    const int zeile = static_cast<int>(wahl - modell_.File1.begin());
    // The row is set only when it differs, so no extra selection change, and with it no reload, is
    // caused.
    if (File1->currentRow() != zeile || !File1->item(zeile)->isSelected()) File1->setCurrentRow(zeile);
  }
  listeFuellen_ = false;

  // The whole board is repainted, because a load, undo or paste can change any cell.
  update(massstab_->NachGeraet(QRect(0, 0, kBrettBreite, kBrettHoehe)));
}

// The box opens without blocking and deletes itself when closed.
void Kribbo2::Melde(const EditorErgebnis& fehler) {
  if (fehler.Gelungen()) return;
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Kribbo Editor"), Qt8(fehler->text),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void Kribbo2::Kopieren() {
  modell_.StrichEnde();
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelZuText(modell_.Entwurf)));
}

void Kribbo2::Einfuegen() {
  modell_.StrichEnde();
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  // A clipboard holding only whitespace is turned away before any parsing.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    Melde(EditorFehler{tr("Einfügen: Die Zwischenablage enthält keinen Text.\nDie Zeichnung bleibt, wie sie war.").toStdString()});
    return;
  }
  std::vector<std::string> hinweise;
  DateiFehler fehler;
  const auto codes = LevelAusZwischenablage(text, &hinweise, &fehler);
  if (!codes) {
    Melde(EditorFehler{tr("Einfügen: %1\nDie Zeichnung bleibt, wie sie war.").arg(Qt8(fehler.grund)).toStdString()});
    return;
  }
  // Einsetzen is called only when parsing succeeded, so a bad text leaves the drawing untouched.
  // The notes gathered while parsing are shown only after the new drawing is on screen.
  modell_.Einsetzen(*codes);
  Anzeigen();
  if (hinweise.empty()) return;
  QString text2 = tr("Der Level ist eingefügt (Strg+Z nimmt es zurück). Dabei:");
  for (const auto& h : hinweise) text2 += QStringLiteral("\n• ") + Qt8(h);
  auto* box = new QMessageBox(QMessageBox::Information, tr("Kribbo Editor"), text2, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("Einfuegen"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void Kribbo2::Rueckgaengig() {
  if (modell_.Rueckgaengig()) Anzeigen();
}

void Kribbo2::Wiederholen() {
  if (modell_.Wiederholen()) Anzeigen();
}

// The stroke is ended first, so the check sees the finished drawing.
void Kribbo2::Pruefen() {
  modell_.StrichEnde();
  if (!pruefBox_) {
    pruefBox_ = new QMessageBox(QMessageBox::Information, tr("Level prüfen"), QString(), QMessageBox::Ok, this);
    pruefBox_->setObjectName(QStringLiteral("Pruefung"));
    pruefBox_->setModal(false);
  }
  // While a check runs, F6 only brings its box forward. A new check starts only once the last one
  // is over.
  if (!pruefung_.Laeuft()) {
    const std::string name = Pruefung::Name(modell_.LevelName(), modell_.Ungesichert());
    // The callback comes later and puts the finished report into the same box.
    const auto start = pruefung_.Pruefen(modell_.Entwurf, name, [this](const std::string& bericht) {
      pruefBox_->setText(Qt8(bericht));
      pruefBox_->show();
      pruefBox_->raise();
    });
    // A check that cannot start is shown as a warning instead, and its box is not shown.
    if (!start.laeuft) return Melde(EditorFehler{start.text});
    pruefBox_->setText(Qt8(start.text));
  }
  pruefBox_->show();
  pruefBox_->raise();
}

// Empty until the first F6 has made the box.
QString Kribbo2::PruefText() const { return pruefBox_ ? pruefBox_->text() : QString(); }

}  // namespace kribbo
