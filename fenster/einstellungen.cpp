#include "fenster/einstellungen.h"

#include <QButtonGroup>
#include <QSettings>

namespace kribbo {

Einstellungen::Einstellungen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Einstellungen");
  setWindowTitle("Einstellungen");
  resize(312, 213);
  auto* gruppe = new QButtonGroup(this);
  const char* texte[2] = {"Sound aus", "Sound an"};
  const int oben[2] = {42, 91};
  for (int i = 0; i < 2; ++i) {
    optSound[static_cast<size_t>(i)] = new QRadioButton(texte[i], this);
    optSound[static_cast<size_t>(i)]->setObjectName(QString("optSound(%1)").arg(i));
    optSound[static_cast<size_t>(i)]->setGeometry(56, oben[i], 92, 36);
    gruppe->addButton(optSound[static_cast<size_t>(i)], i);
    // Chosen by mouse only: the keys belong to the game window.
    optSound[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
  }
  optSound[1]->setChecked(true);

  chkAlleOffen = new QCheckBox("Alle Level offen", this);
  chkAlleOffen->setObjectName("chkAlleOffen");
  chkAlleOffen->setGeometry(56, 140, 200, 36);
  chkAlleOffen->setFocusPolicy(Qt::NoFocus);
  chkAlleOffen->setToolTip(QString::fromUtf8("Die Levelübersicht (L) öffnet jedes Level, nicht nur die gelösten und das nächste."));
  chkAlleOffen->setChecked(AlleOffen());
  // Written only when the player changes it.
  connect(chkAlleOffen, &QCheckBox::toggled, this,
          [](bool an) { QSettings("Kribbo", "Kribbo").setValue("levelliste/alleOffen", an); });
}

bool Einstellungen::AlleOffen() { return QSettings("Kribbo", "Kribbo").value("levelliste/alleOffen", false).toBool(); }

}  // namespace kribbo
