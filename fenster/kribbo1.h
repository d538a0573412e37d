// The game window: draws the game's state and forwards keys, clicks and the
// timer to it. It holds no game facts of its own. Each input's step comes
// back as a timeline, which the window plays on timers (Abspieler): it paints
// and closes meanwhile, and input that arrives meanwhile waits its turn.
#pragma once
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/aufnahme.h"
#include "berater/berater.h"
#include "fenster/tasten.h"
#include "game/spiel.h"

namespace kribbo {

class Abspieler;
class Einstellungen;
class Hilfe;
class KlangSpieler;
class Massstab;

// A label that reports a click, as the bar's captions do.
class KlickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  std::function<void()> beiKlick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class Kribbo1 : public QWidget {
  Q_OBJECT
 public:
  // basis: the folder that holds Level/ and wav/. klang may be null (silent).
  Kribbo1(std::filesystem::path basis, KlangSpieler* klang, QWidget* parent = nullptr);
  ~Kribbo1() override;

  Spiel& spiel() { return *spiel_; }
  Einstellungen& einstellungen();  // made, hidden, on first use

  // Runs Form_Activate the first time only: coming back from the settings
  // window must not throw the player back to level 1.
  void Aktivieren();

  // Brings every control in line with the game's state and repaints what
  // changed since the last time.
  void Abgleichen();

  // Takes a step back (-1) or does it again (+1) and shows the result at once.
  void Verlauf(int richtung);
  static QRect ZellRechteck(int zelle);

  // Whole-number scaling: the window is k times its logical 639 x 444.
  static constexpr QSize kLogisch{639, 444};
  int Faktor() const;
  void FaktorSetzen(int k);
  // The factor the game starts with: zoom when given (> 0), else the one the
  // player chose last time as far as the screen allows, else the largest that
  // fits. From then on the player's choices are remembered.
  void FaktorEinrichten(int zoom = 0);
  // The largest factor that fits the screen's free area (with room for the
  // title bar), or the whole screen in full screen.
  int GroessterFaktor() const;
  // Ctrl+Plus, Ctrl+Minus (k = factor wanted) and Ctrl+0 (k = 0: the largest that fits).
  void Zoomen(int k);
  void VollbildUmschalten();
  bool Vollbild() const { return vollbild_; }
  const Massstab& massstab() const { return *massstab_; }
  // Told of every factor the player picks with the keys (0: fit the screen),
  // to be remembered for the next start.
  std::function<void(int)> faktorGewaehlt;

  // A timeline is playing, or input waits for its turn.
  bool Beschaeftigt() const;

  // A spin frame's pause lasts this long, so the spin can be seen.
  static constexpr double kDrehBildSekunden = 0.04;
  static double PauseDauer(double verlangt) { return verlangt <= 0.001 ? kDrehBildSekunden : verlangt; }

  Hilfe* hilfe = nullptr;  // F1

  // Controls, named as the game names them.
  KlickLabel* lblNeu = nullptr;
  KlickLabel* Label4 = nullptr;
  QLabel* LblPuzzle = nullptr;
  KlickLabel* lblEnd = nullptr;
  QFrame* Frame1 = nullptr;
  std::array<QLabel*, 4> Label1{};
  QLabel* Label3 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* cmdOk = nullptr;
  QFrame* frmPasswort = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QPushButton*, 10> cmdPass{};
  QLabel* lblPass = nullptr;
  QPushButton* cmdPassOK = nullptr;
  QTimer* Timer1 = nullptr;
  QLabel* lblNotiz = nullptr;  // a hint, or that the level is no longer solvable
  // Whether a search for a hint is running (for tests).
  bool SuchtHinweis() const { return berater_.SuchtHinweis(); }
  bool ZeigtSackgasse() const { return berater_.Sackgasse(); }
  int HinweisZelle() const { return berater_.HinweisZelle(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Runs one event now, or after what plays and waits before it; its
  // timeline is played, then the controls are brought in line.
  void Handler(const std::function<void()>& f);
  void Durchfuehren(const std::function<void()>& f);
  // What a timeline does to the window.
  double Klang(KlangId klang, bool gesteuert);
  void Zeigen(const zeit::Zeigen& z);
  void Beenden();
  void ZeitleisteFertig();
  void Nachholen();  // the input that waited, one at a time, in order
  static double Tageszeit();
  void Aufbauen();                                 // the controls at their logical places
  void Ausfuehren(TastenBefehl b, int key);              // what a key of the table does
  static QRect FigurRechteck(const Figur& f);
  static QRect LinienRechteck(const Linie& l);
  void Neumalen(const QRect& logisch);  // schedules a repaint of part of the layout

  // The adviser has a new answer: the notice and the hint's cell follow it.
  void RatZeigen(int blick);

  ZeitleisteAufnahme aufnahme_;  // the step's effects, as the game hands them over
  std::unique_ptr<Spiel> spiel_;
  KlangSpieler* klang_;
  Abspieler* abspieler_ = nullptr;
  Anzeige anzeige_;  // what the board shows while a timeline plays
  std::deque<std::function<void()>> warte_;  // input that came while a timeline played
  bool nachholen_ = false;
  Einstellungen* einstellungen_ = nullptr;
  bool aktiviert_ = false;
  bool endet_ = false;
  QRect figurGemalt_;
  QTimer* notizUhr_ = nullptr;
  int hinweisGemalt_ = 0;  // the cell framed as the hint's step on screen
  Spielstand gezeigt_;     // the state as the screen shows it
  Massstab* massstab_ = nullptr;
  int fensterFaktor_ = 1;  // the factor to go back to when full screen ends
  bool vollbild_ = false;
  SpielBerater berater_;  // last: its answers reach the members above
};

}  // namespace kribbo
