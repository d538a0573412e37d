// Saving, deleting and the questions before anything the designer drew or
// saved could be lost: the name box's keys, "Level löschen", and
// "Sichern" / "Verwerfen" / "Abbrechen" before the drawing is replaced or the
// editor closes.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "fenster/kribbo2.h"

namespace kribbo {

namespace {
QString Qt8(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// A key in the name box: only digits pass; Enter saves (asking before it
// replaces a different level) and lets what waited for the save follow.
bool Kribbo2::NamenTaste(QKeyEvent* k) {
  int KeyAscii;
  if (k->key() == Qt::Key_Escape) {
    nachDemSichern_ = nullptr;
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
    const QString antwort = Frag(tr("Unter dem Namen %1 ist schon ein anderer Level gesichert.\n"
                                                "Soll Level %1 durch die Zeichnung ersetzt werden?")
                                     .arg(name),
                                 {tr("Ja"), tr("Nein")}, tr("Nein"));
    if (antwort != tr("Ja")) {
      Text1->selectAll();  // another number is typed over it
      return true;
    }
  }
  EditorErgebnis fehler = modell_.Text1_KeyPress(KeyAscii);
  if (!enter) return false;  // Backspace: the box does it
  Anzeigen();
  Melde(fehler);
  // What waited for the save (closing, loading) follows it.
  if (auto danach = std::exchange(nachDemSichern_, nullptr); danach && !modell_.Ungesichert()) danach();
  return true;
}

void Kribbo2::cmdLöschen_Click() {
  if (!modell_.File1Wahl.empty()) {
    const QString name = Qt8(LevelNameVon(modell_.File1Wahl));
    const QString antwort =
        Frag(tr("Level %1 löschen?\nDie Datei Kribbo/%2 wird entfernt; die Zeichnung bleibt im Editor.")
                 .arg(name, Qt8(modell_.File1Wahl)),
             {tr("Ja"), tr("Nein")}, tr("Nein"));
    if (antwort != tr("Ja")) return;
  }
  EditorErgebnis fehler = modell_.cmdLöschen_Click();
  Anzeigen();
  Melde(fehler);
}

QString Kribbo2::Frag(const QString& text, const QStringList& knoepfe, const QString& standard) {
  modell_.StrichEnde();
  if (fragen_) return fragen_(Frage{text, knoepfe});
  QMessageBox box(QMessageBox::Question, tr("Kribbo Editor"), text, QMessageBox::NoButton, this);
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

bool Kribbo2::UngesichertesKlaeren(const QString& wasDannGeschieht, std::function<void()> danach) {
  modell_.StrichEnde();
  nachDemSichern_ = nullptr;
  if (!modell_.Ungesichert()) return true;
  const std::string name = modell_.LevelName();
  const QString text = (name.empty() ? tr("Die neue Zeichnung ist noch nicht gesichert.")
                                     : tr("Die Änderungen an Level %1 sind noch nicht gesichert.").arg(Qt8(name))) +
                       QLatin1Char('\n') + wasDannGeschieht;
  const QString antwort =
      Frag(text, {tr("Sichern"), tr("Verwerfen"), tr("Abbrechen")},
           tr("Sichern"));
  if (antwort == tr("Verwerfen")) return true;
  if (antwort != tr("Sichern")) return false;
  bool gesichert = false;
  EditorErgebnis fehler = modell_.UnterEigenemNamenSichern(&gesichert);
  Anzeigen();
  Melde(fehler);
  if (gesichert || !fehler.Gelungen()) return gesichert;
  // A drawing without a number: the name box opens, and what was to follow
  // waits for Enter there.
  cmdSichern_Click();
  nachDemSichern_ = std::move(danach);
  return false;
}

}  // namespace kribbo
