#include "kribbo2.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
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
#include <QShortcut>
#include <mutex>
#include <system_error>
#include <thread>

#include "board/leveltext.h"
#include "fenster/kribbo1.h"
#include "formate/sokoban.h"
#include "media/bilder.h"
#include "werkzeuge/pruefung.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

// The palette's places (which tile sits where: kPalettenCodes) lie side by
// side, 32 pixels apart, in rows at these heights: twelve to a row fit left of
// the name box.
constexpr int kPaletteX0 = 12, kPaletteDX = 32;
constexpr std::array<int, PalettenReihen> kPaletteY = {399, 441};

constexpr int kBrettBreite = (Spalten - 1) * ZellPixel + ZellMass;
constexpr int kBrettHoehe = (Zeilen - 1) * ZellPixel + ZellMass;

QFont Arial(double punkte, bool fett = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

QString Qt8(const std::string& s) { return QString::fromStdString(s); }

// The keys of the editor, for the bar's tool tip.
const char* const kTastenTipp =
    "F5: Zeichnung ausprobieren (Spielfenster, \"Ende\" kehrt zurück)\n"
    "F6: prüfen, ob der Level lösbar ist\n"
    "Strg+Z: Malschritt zurücknehmen\n"
    "Strg+Y: Malschritt wiederholen\n"
    "Strg+C: Zeichnung als Level-Text kopieren\n"
    "Strg+V: Level-Text oder Kisten-Level einfügen\n"
    "Zeichen einer Kachel (# $ x X @ + ...): Kachel wählen\n"
    "Maustaste halten und ziehen: mehrere Felder malen";

// The same, short, under every palette picture's own text.
const char* const kTastenKurz = "\n\nF5 ausprobieren · F6 prüfen · Strg+Z/Strg+Y zurück/vor";

// How long the check may search before it gives up.
LoeserGrenzen PruefGrenzen() {
  LoeserGrenzen g;
  g.sekunden = 20;
  g.zustaende = 2'000'000;  // a few hundred MB at most
  return g;
}

// The moves as arrows, five to a group so the box can wrap them.
QString Zuege(const std::string& tasten) {
  constexpr std::size_t kHoechstens = 300;
  QString aus;
  for (std::size_t i = 0; i < tasten.size() && i < kHoechstens; ++i) {
    if (i > 0 && i % 5 == 0) aus += QLatin1Char(' ');
    switch (tasten[i]) {
      case 'U': aus += QChar(0x2191); break;
      case 'R': aus += QChar(0x2192); break;
      case 'D': aus += QChar(0x2193); break;
      case 'L': aus += QChar(0x2190); break;
      default: aus += QLatin1Char(tasten[i]);
    }
  }
  if (tasten.size() > kHoechstens) aus += QStringLiteral(" …");
  return aus;
}

// The check's result in the designer's words; wer is "Level 12" or "Die Zeichnung".
QString PruefBericht(const PruefErgebnis& e, const QString& wer) {
  QString text;
  auto liste = [](const std::vector<std::string>& zeilen) {
    QString l;
    for (const auto& z : zeilen) l += QStringLiteral("\n• ") + Qt8(z);
    return l;
  };
  if (e.Spielbar() && e.loesung.geloest) {
    const auto n = e.loesung.tasten.size();
    text = wer + QStringLiteral(" ist spielbar.\nKürzeste Lösung: %1 %2\n\n").arg(n).arg(n == 1 ? "Zug" : "Züge") +
           Zuege(e.loesung.tasten);
  } else if (e.loesung.begrenzt && !e.loesung.geloest && e.fehler.size() == 1) {
    text = wer + QStringLiteral(": In der erlaubten Zeit wurde keine Lösung gefunden; ob es eine gibt, bleibt offen.") +
           liste(e.fehler);
  } else if (e.Spielbar()) {
    text = wer + QStringLiteral(" hat keine Fehler.");
  } else {
    text = wer + QStringLiteral(" ist so nicht spielbar:") + liste(e.fehler);
  }
  if (!e.hinweise.empty()) text += QStringLiteral("\n\nHinweise:") + liste(e.hinweise);
  return text;
}

// While a test game is open: its "Ende" ends that game, not the program, and
// F5 in it does nothing.
class ProbeWaechter : public QObject {
 public:
  explicit ProbeWaechter(QWidget* spiel) : spiel_(spiel) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Quit) return true;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5 && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == spiel_)
      return true;
    return false;
  }

 private:
  QPointer<QWidget> spiel_;
};

}  // namespace

// The check's thread hands its result in here; the window withdraws its
// address when it goes, so a late result is dropped.
struct Kribbo2::Postfach {
  std::mutex m;
  Kribbo2* ziel = nullptr;
};

Kribbo2::Kribbo2(std::filesystem::path basis, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      modell_(std::move(basis)),
      postfach_(std::make_shared<Postfach>()) {
  postfach_->ziel = this;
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
  LblLeiste->setToolTip(QString::fromUtf8(kTastenTipp));

  for (int reihe = 0; reihe < PalettenReihen; ++reihe) {
    for (int spalte = 0; spalte < PalettenSpalten; ++spalte) {
      const int code = kPalettenCodes[static_cast<std::size_t>(reihe * PalettenSpalten + spalte)];
      auto* bild = new QLabel(this);
      bild->setObjectName(QStringLiteral("imgBild(%1)").arg(code));
      bild->setGeometry(kPaletteX0 + kPaletteDX * spalte, kPaletteY[reihe], ZellPixel, ZellPixel);
      bild->setPixmap(BilderLager::Instanz().Pixmap(PalettenBild(code)));
      bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      bild->setToolTip(Qt8(KachelBeschreibung(code)) + QStringLiteral("\nTaste: ") +
                       QChar::fromLatin1(ZeichenFuerCode(code)) + QString::fromUtf8(kTastenKurz));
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
  Text1->setPlaceholderText(QStringLiteral("Nummer + Enter"));
  Text1->setToolTip(QStringLiteral("Levelnummer eintippen, Enter sichert, Escape bricht ab"));
  QPalette hinweis = Text1->palette();
  hinweis.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
  Text1->setPalette(hinweis);
  Text1->installEventFilter(this);
  Text1->hide();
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
  imgEnde->setGeometry(560, 406, 65, 58);
  imgEnde->setPixmap(BilderLager::Instanz().Pixmap(Bild::imgEnde));
  imgEnde->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgEnde->setToolTip(QStringLiteral("Zurück"));
  imgEnde->installEventFilter(this);

  auto taste = [this](const QKeySequence& k, void (Kribbo2::*was)()) {
    auto* kurz = new QShortcut(k, this);
    kurz->setContext(Qt::WindowShortcut);
    connect(kurz, &QShortcut::activated, this, [this, was] { (this->*was)(); });
  };
  taste(QKeySequence(Qt::CTRL | Qt::Key_Z), &Kribbo2::Rueckgaengig);
  taste(QKeySequence(Qt::CTRL | Qt::Key_Y), &Kribbo2::Wiederholen);
  taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Kribbo2::Wiederholen);
  taste(QKeySequence(Qt::Key_F5), &Kribbo2::Ausprobieren);
  taste(QKeySequence(Qt::Key_F6), &Kribbo2::Pruefen);
  taste(QKeySequence(Qt::CTRL | Qt::Key_C), &Kribbo2::Kopieren);
  taste(QKeySequence(Qt::CTRL | Qt::Key_V), &Kribbo2::Einfuegen);
  File1->installEventFilter(this);  // the list leaves tile keys (but digits) to the palette
  massstab_ = new Massstab(this, QSize(640, 480));
  massstab_->Erfassen();
  massstab_->Anpassen(true);
}

Kribbo2::~Kribbo2() {
  {
    std::lock_guard<std::mutex> sperre(postfach_->m);
    postfach_->ziel = nullptr;
  }
  if (probespiel_) {
    probespiel_->disconnect(this);
    delete probespiel_;
    ProbeAufraeumen();
  }
  // A check still running has nobody to report to; the window is gone
  // already, the program waits for the search to give up.
  if (pruefung_.joinable()) pruefung_.join();
}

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

int Kribbo2::ZelleBei(QPoint pos) {
  if (pos.x() < 0 || pos.y() < 0 || pos.x() >= kBrettBreite || pos.y() >= kBrettHoehe) return 0;
  const int x = std::min(pos.x() / ZellPixel, Spalten - 1) + 1;
  const int y = std::min(pos.y() / ZellPixel, Zeilen - 1) + 1;
  return ZellIndex(x, y);
}

void Kribbo2::mousePressEvent(QMouseEvent* e) {
  if (modell_.StrichLaeuft()) return;  // another button while one is held: the same step
  const int index = ZelleBei(massstab_->NachLogisch(e->position().toPoint()));
  if (index == 0) return;
  modell_.StrichAnfang(index);
  update(massstab_->NachGeraet(ZellenRechteck(index)));
}

bool Kribbo2::PaletteTaste(QKeyEvent* k) {
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = k->text();
  if (t.size() != 1 || t[0].unicode() > 0x7F) return false;
  const auto code = CodeFuerZeichen(static_cast<char>(t[0].unicode()));
  if (!code || !HatPalettenPlatz(*code)) return false;
  modell_.imgBild_MouseDown(*code);
  return true;
}

void Kribbo2::keyPressEvent(QKeyEvent* e) {
  if (PaletteTaste(e)) return;
  QWidget::keyPressEvent(e);
}

void Kribbo2::mouseMoveEvent(QMouseEvent* e) {
  if (!modell_.StrichLaeuft()) return;
  for (int index : modell_.StrichBis(ZelleBei(massstab_->NachLogisch(e->position().toPoint()))))
    update(massstab_->NachGeraet(ZellenRechteck(index)));
}

void Kribbo2::mouseReleaseEvent(QMouseEvent* e) {
  if (e->buttons() == Qt::NoButton) modell_.StrichEnde();
}

void Kribbo2::closeEvent(QCloseEvent* e) {
  modell_.StrichEnde();
  if (probespiel_ || !UngesichertesKlaeren(QStringLiteral("Vor dem Schließen des Editors sichern?"))) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

bool Kribbo2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (std::size_t code = 0; code < imgBild.size(); ++code) {
      if (o == imgBild[code]) {
        modell_.imgBild_MouseDown(static_cast<int>(code));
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
  if (o == imgEnde && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton && imgEnde->rect().contains(m->position().toPoint())) {
      imgEnde_Click();
      return true;
    }
  }
  if (o == Text1 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    int KeyAscii;
    if (k->key() == Qt::Key_Escape) {
      modell_.NamenEingabeAbbrechen();
      Anzeigen();
      return true;
    }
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
    const bool enter = KeyAscii == 13;
    if (enter && modell_.UeberschreibtAnderenLevel(modell_.Text1)) {
      const QString name = Qt8(modell_.Text1);
      const QString antwort = Frag(QStringLiteral("Unter dem Namen %1 ist schon ein anderer Level gesichert.\n"
                                                  "Soll Level %1 durch die Zeichnung ersetzt werden?")
                                       .arg(name),
                                   {QStringLiteral("Ja"), QStringLiteral("Nein")}, QStringLiteral("Nein"));
      if (antwort != QStringLiteral("Ja")) {
        Text1->selectAll();  // another number is typed over it
        return true;
      }
    }
    EditorErgebnis fehler = modell_.Text1_KeyPress(KeyAscii);
    if (!enter) return false;  // Backspace: the box does it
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
  if (zeile < 0 || zeile >= static_cast<int>(modell_.File1.size())) return;
  const std::string datei = modell_.File1[static_cast<std::size_t>(zeile)];
  if (!UngesichertesKlaeren(QStringLiteral("Vor dem Laden von Level %1 sichern?").arg(Qt8(LevelNameVon(datei))))) {
    Anzeigen();  // the list shows the old choice again
    return;
  }
  EditorErgebnis fehler = modell_.File1_Click(datei);
  Anzeigen();
  Melde(fehler);
}

void Kribbo2::cmdSichern_Click() {
  modell_.cmdSichern_Click();
  Anzeigen();
  Text1->setFocus();
}

void Kribbo2::cmdLöschen_Click() {
  if (!modell_.File1Wahl.empty()) {
    const QString name = Qt8(LevelNameVon(modell_.File1Wahl));
    const QString antwort =
        Frag(QStringLiteral("Level %1 löschen?\nDie Datei Kribbo/%2 wird entfernt; die Zeichnung bleibt im Editor.")
                 .arg(name, Qt8(modell_.File1Wahl)),
             {QStringLiteral("Ja"), QStringLiteral("Nein")}, QStringLiteral("Nein"));
    if (antwort != QStringLiteral("Ja")) return;
  }
  EditorErgebnis fehler = modell_.cmdLöschen_Click();
  Anzeigen();
  Melde(fehler);
}

void Kribbo2::imgEnde_Click() { close(); }

void Kribbo2::Anzeigen() {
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
    if (File1->currentRow() != zeile || !File1->item(zeile)->isSelected()) File1->setCurrentRow(zeile);
  }
  listeFuellen_ = false;

  update(massstab_->NachGeraet(QRect(0, 0, kBrettBreite, kBrettHoehe)));
}

void Kribbo2::Melde(const EditorErgebnis& fehler) {
  if (fehler.Gelungen()) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kribbo Editor"), Qt8(fehler->text),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

QString Kribbo2::Frag(const QString& text, const QStringList& knoepfe, const QString& standard) {
  modell_.StrichEnde();
  if (fragen_) return fragen_(Frage{text, knoepfe});
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kribbo Editor"), text, QMessageBox::NoButton, this);
  std::vector<QAbstractButton*> knopf;
  for (int i = 0; i < knoepfe.size(); ++i) {
    const auto rolle = i == knoepfe.size() - 1 ? QMessageBox::RejectRole
                       : i == 0                 ? QMessageBox::AcceptRole
                                                : QMessageBox::DestructiveRole;
    QPushButton* b = box.addButton(knoepfe[i], rolle);
    if (knoepfe[i] == standard) box.setDefaultButton(b);
    knopf.push_back(b);
  }
  box.setEscapeButton(knopf.back());
  box.exec();
  for (std::size_t i = 0; i < knopf.size(); ++i)
    if (box.clickedButton() == knopf[i]) return knoepfe[static_cast<int>(i)];
  return knoepfe.back();
}

bool Kribbo2::UngesichertesKlaeren(const QString& wasDannGeschieht) {
  modell_.StrichEnde();
  if (!modell_.Ungesichert()) return true;
  const std::string name = modell_.LevelName();
  const QString text = (name.empty() ? QStringLiteral("Die neue Zeichnung ist noch nicht gesichert.")
                                     : QStringLiteral("Die Änderungen an Level %1 sind noch nicht gesichert.").arg(Qt8(name))) +
                       QLatin1Char('\n') + wasDannGeschieht;
  const QString antwort =
      Frag(text, {QStringLiteral("Sichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")},
           QStringLiteral("Sichern"));
  if (antwort == QStringLiteral("Verwerfen")) return true;
  if (antwort != QStringLiteral("Sichern")) return false;
  bool gesichert = false;
  EditorErgebnis fehler = modell_.UnterEigenemNamenSichern(&gesichert);
  Anzeigen();
  Melde(fehler);
  if (gesichert || !fehler.Gelungen()) return gesichert;
  // A drawing without a number: the name box opens, and what was to follow waits.
  cmdSichern_Click();
  return false;
}

void Kribbo2::Kopieren() {
  modell_.StrichEnde();
  QGuiApplication::clipboard()->setText(QString::fromStdString(LevelZuText(modell_.Entwurf)));
}

void Kribbo2::Einfuegen() {
  modell_.StrichEnde();
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    Melde(EditorFehler{"Einfügen: Die Zwischenablage enthält keinen Text.\nDie Zeichnung bleibt, wie sie war."});
    return;
  }
  std::vector<std::string> hinweise;
  DateiFehler fehler;
  const auto codes = LevelAusZwischenablage(text, &hinweise, &fehler);
  if (!codes) {
    Melde(EditorFehler{"Einfügen: " + fehler.grund + "\nDie Zeichnung bleibt, wie sie war."});
    return;
  }
  modell_.Einsetzen(*codes);
  Anzeigen();
  if (hinweise.empty()) return;
  QString text2 = QStringLiteral("Der Level ist eingefügt (Strg+Z nimmt es zurück). Dabei:");
  for (const auto& h : hinweise) text2 += QStringLiteral("\n• ") + Qt8(h);
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Kribbo Editor"), text2, QMessageBox::Ok, this);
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

std::filesystem::path Kribbo2::ProbeOrdner() const { return probeOrdner_; }

void Kribbo2::Ausprobieren() {
  if (probespiel_) return;
  modell_.StrichEnde();
  std::filesystem::path ordner;
  if (EditorErgebnis fehler = modell_.ProbeLevelsatzAnlegen(&ordner); !fehler.Gelungen()) {
    Melde(fehler);
    return;
  }
  probeOrdner_ = ordner;
  auto* spiel = new Kribbo1(ordner, klang_, this);
  spiel->setAttribute(Qt::WA_DeleteOnClose);
  spiel->setWindowModality(Qt::ApplicationModal);  // the drawing stays as it is meanwhile
  spiel->setWindowTitle(QStringLiteral("Kribbo – Zeichnung ausprobieren"));
  probespiel_ = spiel;
  // Installed after the game window's own filter, so it sees the events first.
  probeWaechter_ = std::make_unique<ProbeWaechter>(spiel);
  qApp->installEventFilter(probeWaechter_.get());
  connect(spiel, &QObject::destroyed, this, [this] { ProbeEnde(); });
  spiel->Aktivieren();
  QRect ort = spiel->frameGeometry();
  ort.moveCenter(frameGeometry().center());
  spiel->move(ort.topLeft());
  spiel->show();
  spiel->raise();
  spiel->activateWindow();
  spiel->setFocus();
}

void Kribbo2::ProbeEnde() {
  ProbeAufraeumen();
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

void Kribbo2::ProbeAufraeumen() {
  if (probeWaechter_) {
    qApp->removeEventFilter(probeWaechter_.get());
    probeWaechter_.reset();
  }
  if (!probeOrdner_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(probeOrdner_, ec);
    probeOrdner_.clear();
  }
}

void Kribbo2::Pruefen() {
  modell_.StrichEnde();
  if (!pruefBox_) {
    pruefBox_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Level prüfen"), QString(), QMessageBox::Ok, this);
    pruefBox_->setObjectName(QStringLiteral("Pruefung"));
    pruefBox_->setModal(false);
  }
  if (pruefungLaeuft_) {
    pruefBox_->show();
    pruefBox_->raise();
    return;
  }
  const QString wer = modell_.LevelName().empty() || modell_.Ungesichert()
                          ? QStringLiteral("Die Zeichnung")
                          : QStringLiteral("Level ") + Qt8(modell_.LevelName());
  const LevelCodes codes = modell_.Entwurf;
  std::shared_ptr<Postfach> post = postfach_;
  if (pruefung_.joinable()) pruefung_.join();  // the last one has delivered and is ending
  try {
    pruefung_ = std::thread([codes, post, wer] {
      const PruefErgebnis e = LevelPruefen(codes, PruefGrenzen());
      std::lock_guard<std::mutex> sperre(post->m);
      if (Kribbo2* ziel = post->ziel)
        QMetaObject::invokeMethod(ziel, [ziel, e, wer] { ziel->PruefungFertig(e, wer); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    Melde(EditorFehler{"Die Prüfung lässt sich nicht starten: Das System gibt keinen weiteren Ablauf frei."});
    return;
  }
  pruefungLaeuft_ = true;
  pruefBox_->setText(wer + QStringLiteral(" wird geprüft …"));
  pruefBox_->show();
  pruefBox_->raise();
}

void Kribbo2::PruefungFertig(const PruefErgebnis& e, const QString& wer) {
  pruefungLaeuft_ = false;
  pruefBox_->setText(PruefBericht(e, wer));
  pruefBox_->show();
  pruefBox_->raise();
}

QString Kribbo2::PruefText() const { return pruefBox_ ? pruefBox_->text() : QString(); }

}  // namespace kribbo
