// Whole-number scaling of a window that is laid out in logical pixels.
//
// The window builds its controls at their logical places and sizes, then
// hands itself to a Massstab. At factor k every recorded control is placed at
// k times its logical geometry (the whole layout centred in the window), its
// font is drawn at k times its size, frame lines are k times as wide and
// label pictures are enlarged pixel for pixel. What the window paints itself
// goes through Einrichten(), and mouse positions come back with NachLogisch().
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QPixmap>
#include <QSize>
#include <map>
#include <vector>

class QPainter;
class QWidget;

namespace kribbo {

class Massstab : public QObject {
 public:
  // fenster: the window; logisch: the size of its layout at factor 1.
  Massstab(QWidget* fenster, QSize logisch);
  ~Massstab() override;

  // Notes every control built so far (children named by the window, not the
  // inner parts Qt makes itself, not other windows) with its logical values.
  void Erfassen();

  // Applies factor k (at least 1); the layout is centred in the window.
  void Setzen(int k);
  // Follow the window's size: after every resize the factor becomes the
  // largest that fits (the editor, maximised). Off: the factor stays.
  void Anpassen(bool an);

  int Faktor() const { return faktor_; }
  QPoint Ursprung() const { return ursprung_; }
  QSize Logisch() const { return logisch_; }
  QSize Groesse(int k) const { return logisch_ * k; }

  QRect NachGeraet(const QRect& logisch) const;
  // The logical pixel under a window position; positions left of or above
  // the layout give negative values.
  QPoint NachLogisch(QPoint geraet) const;
  // Sets up a painter on the window to draw in logical pixels.
  void Einrichten(QPainter& p) const;

  // The picture store has drawn pictures anew: every Massstab gives its
  // labels that showed the old pixmap (by cache key) the new one.
  static void BilderTauschen(const std::map<qint64, QPixmap>& neu);

  // The largest whole factor at which a layout of size logisch fits into platz (at least 1).
  static int Passt(QSize logisch, QSize platz);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Teil;
  void Anwenden();

  QWidget* fenster_;
  QSize logisch_;
  int faktor_ = 1;
  bool anpassen_ = false;
  QPoint ursprung_;
  std::vector<Teil> teile_;
};

}  // namespace kribbo
