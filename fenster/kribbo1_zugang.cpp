// The game window for a screen reader: each control's accessible name and
// description in the player's language, and the lines that are read out when
// they change (the level's label by its name, the success panel, the hint and
// dead-end line and the progress line as an alert).
#include <QAccessible>
#include <QPushButton>

#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/levelliste.h"

namespace kribbo {

void Kribbo1::ZugangBeschreiben() {
  setAccessibleName(tr("Kribbo"));
  setAccessibleDescription(
      tr("Spielbrett mit 20 mal 11 Feldern. Pfeiltasten bewegen die Figur, H gibt einen Hinweis, F1 zeigt die Hilfe."));
  struct Teil {
    QWidget* w;
    const char* name;  // empty: the shown text is the name (and is read out when it changes)
    const char* beschreibung;
  };
  const Teil teile[] = {
      {lblNeu, QT_TR_NOOP("Neu"), QT_TR_NOOP("Den Level von vorn beginnen (Strg+N).")},
      {Label4, QT_TR_NOOP("Geheimcode eingeben"), QT_TR_NOOP("Öffnet das Tastenfeld für den Geheimcode eines Levels (Strg+G).")},
      {lblEnd, QT_TR_NOOP("Ende"), QT_TR_NOOP("Beendet das Spiel (Strg+Q).")},
      {LblPuzzle, "", QT_TR_NOOP("Der Level, der gerade gespielt wird.")},
      {lblZaehler, "", QT_TR_NOOP("Züge und Schübe in diesem Level.")},
      {Frame1, QT_TR_NOOP("Level gelöst"), QT_TR_NOOP("Erfolgsmeldung mit dem Geheimcode des nächsten Levels.")},
      {Label3, "", QT_TR_NOOP("Wofür der Geheimcode darunter gilt.")},
      {Label5, "", QT_TR_NOOP("Der Geheimcode des nächsten Levels.")},
      {lblRekord, "", QT_TR_NOOP("Züge und Schübe dieser Lösung.")},
      {cmdOk, QT_TR_NOOP("OK"), QT_TR_NOOP("Weiter zum nächsten Level (Eingabe).")},
      {frmPasswort, QT_TR_NOOP("Tastenfeld"), QT_TR_NOOP("Geheimcode mit den Ziffern 0 bis 9 tippen, Eingabe prüft, Esc schließt.")},
      {Label2, "", QT_TR_NOOP("Anleitung zum Tastenfeld.")},
      {lblPass, QT_TR_NOOP("Getippter Geheimcode"), QT_TR_NOOP("Die bisher getippten Ziffern.")},
      {cmdPassOK, QT_TR_NOOP("Geheimcode prüfen"), QT_TR_NOOP("Startet den Level, zu dem der getippte Geheimcode gehört (Eingabe).")},
      {lblNotiz, "", QT_TR_NOOP("Hinweis oder Sackgasse: was das Spiel zur Lage sagt.")},
      {lblMeldung, "", QT_TR_NOOP("Meldung zum Fortschritt.")},
      {hilfe, QT_TR_NOOP("Hilfe"), QT_TR_NOOP("Tasten und Kacheln. Eine beliebige Taste schließt die Hilfe.")},
      {liste, QT_TR_NOOP("Levelübersicht"), QT_TR_NOOP("Level und Levelsätze wählen; Eingabe spielt, Esc kehrt zurück.")},
  };
  for (const Teil& t : teile) {
    if (*t.name) t.w->setAccessibleName(tr(t.name));
    t.w->setAccessibleDescription(tr(t.beschreibung));
  }
  for (int k = 0; k < 10; ++k) {
    cmdPass[static_cast<size_t>(k)]->setAccessibleName(tr("Ziffer %1").arg(k));
    cmdPass[static_cast<size_t>(k)]->setAccessibleDescription(tr("Tippt die Ziffer %1 in den Geheimcode.").arg(k));
  }
}

namespace {
AnsageHoerer gHoerer = nullptr;
}

void AnsagenMithoeren(AnsageHoerer hoerer) { gHoerer = hoerer; }

void Ansagen(QWidget* w, QAccessible::Event art) {
  if (art != QAccessible::NameChanged) {
    QAccessibleEvent ereignis(w, art);
    QAccessible::updateAccessibility(&ereignis);
  }
  if (gHoerer) gHoerer(w, art);
}

void Kribbo1::PanelAnsagen() {
  TagesPanel();
  if (!Frame1->isVisibleTo(this)) {
    panelAngesagt_ = false;
    return;
  }
  // The panel's name is all it says, in the order it says it.
  QStringList zeilen;
  for (QLabel* l : Label1)
    if (!l->text().isEmpty()) zeilen << l->text();
  for (QLabel* l : {Label3, Label5, lblRekord})
    if (!l->text().isEmpty()) zeilen << l->text();
  const QString name = zeilen.join(' ');
  if (panelAngesagt_ && Frame1->accessibleName() == name) return;
  Frame1->setAccessibleName(name);
  panelAngesagt_ = true;
  Ansagen(Frame1, QAccessible::Alert);
}

}  // namespace kribbo
