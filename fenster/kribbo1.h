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
#include "fenster/hintergrund.h"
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

  // Brings every control in line with the game's state.
  void Abgleichen();

  // The key handler of the window; arrow keys reach it from any child.
  void Taste(int keyCode);

  static int VbTaste(int qtKey);
  // Backspace, Ctrl+Z: -1 (take back); Ctrl+Y, Ctrl+Shift+Z: +1 (do again); else 0.
  static int VerlaufTaste(const QKeyEvent& e);
  // Takes a step back (-1) or does it again (+1) and shows the result at once.
  void Verlauf(int richtung);
  static QRect ZellRechteck(int zelle);

  // Whole-number scaling: the window is k times its logical 639 x 444.
  static constexpr QSize kLogisch{639, 444};
  int Faktor() const;
  void FaktorSetzen(int k);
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
  bool SuchtHinweis() const { return sucheHinweis_; }
  bool ZeigtSackgasse() const { return sackgasse_; }
  int HinweisZelle() const { return hinweisZelle_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Runs one event now, or after what plays and waits before it; its
  // timeline is played, then the controls are brought in line.
  void Handler(const std::function<void()>& f);
  void Ausfuehren(const std::function<void()>& f);
  // What a timeline does to the window.
  double Klang(KlangId klang, bool gesteuert);
  void Zeigen(const zeit::Zeigen& z);
  void Beenden();
  void ZeitleisteFertig();
  void Nachholen();  // the input that waited, one at a time, in order
  static double Tageszeit();

  bool FensterTaste(QKeyEvent* e);  // help, full screen, size
  bool BedienTaste(QKeyEvent* e);   // the bar, the success panel, the keypad
  static QRect FigurRechteck(const Figur& f);
  static QRect LinienRechteck(const Linie& l);

  // H: the next step of a solution from here, searched off the window's
  // thread; the figure turns toward it and the cell is marked a moment.
  void Hinweis();
  void HinweisAbbrechen();
  void HinweisZeigen(std::uint64_t nr, const struct LoeserErgebnis& e);
  // A position new to the window: old notices go, the dead-end check starts.
  void StellungGeaendert();
  void SackgasseZeigen(std::uint64_t nr, const std::string& grund);
  void Notiz(const QString& text, int millisekunden);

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
  int hinweisZelle_ = 0;
  bool sucheHinweis_ = false;
  bool sackgasse_ = false;
  std::uint64_t hinweisNr_ = 0, stellungNr_ = 0;
  std::optional<Spielstand> geprueft_;  // the position the dead-end check was started for
  bool geprueftGeloest_ = false;
  Hintergrund hinweisSuche_, sackgassenPruefung_;
  Massstab* massstab_ = nullptr;
  int fensterFaktor_ = 1;  // the factor to go back to when full screen ends
  bool vollbild_ = false;
};

}  // namespace kribbo
