// The game's own font for the texts it draws itself (help, level list,
// progress lines): Arial at a size in points, bold or not.
#pragma once
#include <QFont>

namespace kribbo {

inline QFont Schrift(double punkte, bool fett) {
  QFont f("Arial");
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

}  // namespace kribbo
