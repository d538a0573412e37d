// The level list: the levels of a set as a grid of small pictures of their
// boards, each with its number, its title, a mark when solved and the best
// moves and pushes. It lies over the game window like the help and draws in
// the window's logical pixels at its factor. What it shows comes through
// ListenDaten (fortschritt/liste.h); what the player picks goes out through
// levelOeffnen. The pictures are drawn when first seen and kept while
// they are near what is shown: at most kHoechstensBilder (a few pages back
// and forth), none while the list is closed.
//
// Keys: arrows, Page Up/Down, Home/End move the selection; Enter opens the
// level; V opens it and shows its solution (the window's playback); Tab and
// Shift+Tab show the next and the previous set; U shows only the levels not
// yet solved, or all again; Escape closes.
// Mouse: a click selects, a second click or a double click opens, the wheel
// scrolls, the arrows beside the set's name change the set, the box beside
// the title is U.
#pragma once
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "board/bild.h"
#include "fortschritt/liste.h"

class QKeyEvent;

namespace kribbo {

class LevelListe : public QWidget {
 public:
  LevelListe(QWidget* eltern, ListenDaten& daten);
  static constexpr QSize kGroesse{639, 444};
  static constexpr int kSpalten = 4, kZeilen = 3;

  // Shows the set being played with its next unsolved level selected.
  void Oeffnen();
  void Schliessen();

  // The player opened level nr of set satz (the list has closed already).
  std::function<void(int satz, int nr)> levelOeffnen;
  // The same, and the level's solution is to be shown at once (V).
  std::function<void(int satz, int nr)> levelVorfuehren;
  std::function<void()> geschlossen;

  // The list's keys; false for a key it leaves alone. The game window
  // forwards its keys here while the list is shown.
  bool Taste(QKeyEvent* e);

  int Satz() const { return satz_; }
  int Auswahl() const { return auswahl_; }  // index into Eintraege()
  const std::vector<ListenLevel>& Eintraege() const { return eintraege_; }
  const QString& Notiz() const { return notiz_; }
  int ErsteZeile() const { return oben_; }
  // Where level index i lies in the widget (device pixels), for clicks.
  QRect KachelRechteck(int i) const;
  QRect SatzPfeil(int richtung) const;  // -1 left, +1 right
  QRect NurUngeloesteFeld() const;       // the box that switches U
  bool NurUngeloesteAn() const { return nurUngeloeste_; }
  int BilderGemalt() const { return gemalt_; }
  int BilderGehalten() const { return static_cast<int>(vorschau_.size()); }
  static constexpr int kHoechstensBilder = 8 * kSpalten * kZeilen;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab changes the set

 private:
  int Faktor() const;
  QPoint Ursprung() const;
  QRect NachGeraet(const QRect& logisch) const;
  QPoint NachLogisch(QPoint geraet) const;
  static QRect LogischeKachel(int zeileSichtbar, int spalte);
  int IndexBei(QPoint geraet) const;

  void SatzZeigen(int satz, int ab);
  void NurUngeloesteUmschalten();
  void Waehlen(int index);
  void OeffnenWahl(bool vorfuehren = false);
  void Blaettern(int zeilen);
  const QPixmap& Vorschau(int nr, int k);

  ListenDaten& daten_;
  std::vector<std::string> saetze_;
  int satz_ = 0;
  std::vector<ListenLevel> eintraege_;  // those shown, in the order of their numbers
  bool nurUngeloeste_ = false;         // kept while the game runs
  int imSatz_ = 0;                     // levels in the set, shown or not
  int auswahl_ = 0;
  int oben_ = 0;  // the first row shown
  QString notiz_;
  // Pictures at the factor they were drawn for.
  int bilderFaktor_ = 0;
  std::array<QPixmap, BildAnzahl> kachel_;
  QHash<int, QPixmap> vorschau_;  // by level number, for satz_
  int gemalt_ = 0;
};

}  // namespace kribbo
