#include "fenster/einstellungen.h"

#include <QButtonGroup>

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
}

}  // namespace kribbo
