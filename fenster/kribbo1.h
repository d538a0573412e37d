// The game window: draws the game's state and forwards keys, clicks and the
// timer to it. It holds no game facts of its own. Each input's step comes
// back as a timeline, which the window plays on timers (Abspieler): it paints
// and closes meanwhile, and input that arrives meanwhile waits its turn.
#pragma once
#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <bitset>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/aufnahme.h"
#include "fenster/tasten.h"
#include "fortschritt/ablage.h"
#include "fortschritt/saetze.h"
#include "game/spiel.h"
#include "planer/schubplan.h"
#include "fenster/faden.h"
#include "mitte/rat.h"
#include "erfinder/tagesraetsel.h"

namespace kribbo {

class Abspieler;
class Einstellungen;
class FortschrittFuehrung;
class Hilfe;
class LevelListe;
struct FensterFortschritt;
class KlangSpieler;
class Massstab;
class Vorfuehrung;
struct LoeserErgebnis;

// A label that reports a click, as the bar's captions do.
class KlickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  std::function<void()> beiKlick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// Has a screen reader read w out (kribbo1_zugang.cpp). Alert: read all of w
// now, sent to Qt's accessibility, which passes it on while a reader listens;
// NameChanged: w's name is new, which Qt sends itself when a label's text or
// an accessible name changes. Both go to the listener set by AnsagenMithoeren
// (the tests'; nullptr: none).
void Ansagen(QWidget* w, QAccessible::Event art);
using AnsageHoerer = void (*)(QWidget* w, QAccessible::Event art);
void AnsagenMithoeren(AnsageHoerer hoerer);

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

  // The player's progress (kribbo1_fortschritt.cpp). Only the game the
  // player starts has it: the replay, the screenshot, the editor's test-play
  // and the tests record nothing unless they call this. Continues the set's
  // saved game or, without one, starts as Aktivieren() does; saetze: what
  // the level list offers, satz among them.
  void FortschrittEinrichten(Ablage ablage, SatzOrt satz, std::vector<SatzOrt> saetze);
  FortschrittFuehrung* fuehrung();  // null without progress
  // SIGTERM, SIGHUP, SIGINT (SignaleAbfangen): the way of closing the
  // window (progress, saved game, zuletzt), without a box that would wait
  // for a click after the terminal or the session is gone.
  void DurchSignalBeenden();
  void ListeOeffnen();              // L
  void NaechsterUngeloester();      // N
  // Whether a box on its parking place carries its mark: in the collections,
  // or everywhere when the setting says so. ParkmarkeAbgleichen repaints the
  // boxes when that changes (another set, the setting).
  bool ParkmarkeAn() const;
  void ParkmarkeAbgleichen();
  LevelListe* liste = nullptr;
  QLabel* lblZaehler = nullptr;  // moves and pushes, over the board's top row at the right
  static constexpr QRect kZaehlerOrt{459, 3, 177, 26};
  QLabel* lblRekord = nullptr;   // on the success panel: the counts, a new record
  QLabel* lblMeldung = nullptr;  // a short line of the progress over the board's bottom row
  // At a level's start, for a few seconds, over the board's top row: the
  // level and its title, and that F1 helps; never again once F1 was pressed.
  QLabel* lblStart = nullptr;
  static constexpr int kStartMs = 6000;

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
  // The midend's hint, dead end and dead cells (mitte/rat.h), for tests.
  const Rat& rat() const { return rat_; }
  bool SuchtHinweis() const { return rat_.SuchtHinweis(); }
  bool ZeigtSackgasse() const { return rat_.Sackgasse(); }
  // The marks as drawn: the hint's object, where it goes, the next step's
  // cell, the object a dead end names (0: none).
  const Marken& HinweisGemalt() const { return markenGemalt_; }
  // T: the dead cells as shaded (none while hidden).
  bool ZeigtTote() const { return rat_.ToteAn(); }
  const ToteZellen& Tote() const { return toteGemalt_; }
  // The mouse (kribbo1_maus.cpp): a walk still has keys to go; the cells the
  // marked object can be pushed to (none when nothing is marked).
  bool Geht() const { return !gang_.empty(); }
  const std::vector<int>& SchubZiele() const;
  // A solution is shown (key V, kribbo1_vorfuehrung.cpp); the board shows its
  // position then, else the game's.
  bool Vorfuehrt() const;
  bool SuchtVorfuehrung() const { return vorfSuche_.Laeuft(); }
  const Spielstand& Gezeigt() const;
  // Ctrl+E: the player's best solutions of the set into a file the player
  // names (kribbo1_fortschritt.cpp). The dialogs can be replaced (tests):
  // dateiWaehlen gets the suggested path and gives the chosen one, or
  // nothing when the player cancels; ersetzenFragen is asked before an
  // existing file is replaced.
  void LoesungenSpeichern();
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> dateiWaehlen;
  std::function<bool(const std::filesystem::path&)> ersetzenFragen;

  // The puzzle of the day (key R, kribbo1_tagesraetsel.cpp): made in the
  // background the first time on a day, kept in tagesOrdner as a level set
  // of its own and played there with its progress.
  void TagesraetselSpielen();
  bool MachtTagesraetsel() const { return tagesSuche_.Laeuft(); }
  // Today as "JJJJ-MM-TT" (tests put in another day).
  std::function<std::string()> heute;
  // The set's folder; FortschrittEinrichten sets it beside the progress
  // folder (<data>/Levelsaetze/Rätsel des Tages) unless it is set already.
  std::filesystem::path tagesOrdner;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  bool focusNextPrevChild(bool weiter) override;  // Tab changes the list's set
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  // Runs one event now, or after what plays and waits before it; its
  // timeline is played, then the controls are brought in line.
  void Handler(const std::function<void()>& f);
  void Durchfuehren(const std::function<void()>& f);
  // What a timeline does to the window.
  double Klang(KlangId klang, bool gesteuert);
  void Zeigen(const zeit::Zeigen& z);
  void Beenden();
  void ZeitleisteSpielen();  // what the effects recorded so far, from what is shown now
  void ZeitleisteFertig();
  void Nachholen();  // the input that waited, one at a time, in order
  static double Tageszeit();
  void Aufbauen();                                 // the controls at their logical places
  // For a screen reader (kribbo1_zugang.cpp): every control's name and
  // description in the player's language; Ansagen has a shown line read out,
  // PanelAnsagen the success panel once each time it opens.
  void ZugangBeschreiben();
  void PanelAnsagen();
  // The success panel's line as shown (the rules write it in German).
  QString PanelZeile(const std::string& deutsch) const;
  bool ImTagesraetsel() const;
  // The puzzle of the day's panel: the day instead of the level's number,
  // and what OK does after the last day's puzzle (back to the set the player
  // came from). TagesraetselOk: OK pressed; true when it went back.
  void TagesPanel();
  void OkGedrueckt();  // the panel's OK, by click or key
  bool TagesraetselOk();
  int TagesHerkunft() const;  // the set OK goes back to (-1: none)
  int tagesHerkunft_ = -1;    // the set R was pressed in
  bool panelAngesagt_ = false;
  void Ausfuehren(TastenBefehl b, int key);              // what a key of the table does
  QRect FigurRechteck() const;
  static QRect FigurRechteck(const Figur& f);
  QRect LinienRechteck() const;
  static QRect LinienRechteck(const Linie& l);
  void Neumalen(const QRect& logisch);  // schedules a repaint of part of the layout

  // The midend's line and marks changed: the notice, the hint's marks and
  // the dead cells follow them.
  void RatZeigen(int blick);
  // The new position to the midend; true when it was new.
  bool StellungMelden();
  // The hint's marks and the dead cells (kribbo1_hinweis.cpp).
  static const QRect& BrettRechteck();
  void RatAbgleichen();  // repaints the board when the marks or the dead cells changed
  void HinweisMalen(QPainter& p) const;
  void ToteUmschalten();
  void ToteMalen(QPainter& p) const;

  // Progress (kribbo1_fortschritt.cpp).
  void FortschrittAufbauen();     // the labels and the list, in the constructor
  void FortschrittNachEreignis(); // after every event: a solved level, a typed code
  void FortschrittAbgleichen();   // counters and the window title
  void FortschrittSichern();      // when the game ends
  void MeldungZeigen(const std::string& text, int millisekunden);
  void StartZeileAbgleichen();  // a new level: its line at the top
  std::pair<int, int> startGezeigt_{-1, 0};  // the set and level it was shown for
  bool hilfeGedrueckt_ = false;
  QTimer* startUhr_ = nullptr;
  // fortsetzen: into another set, whose saved game goes on when it stands
  // on level nr (then true), else the level from its start.
  bool LevelOeffnen(int satz, int nr, bool fortsetzen = false);
  void CodeBestaetigen();            // the keypad's OK
  bool ListeNimmt(QKeyEvent* e);     // the list is shown: it has the keys
  std::unique_ptr<FensterFortschritt> fortschritt_;
  // The mouse (kribbo1_maus.cpp).
  int ZelleUnter(QPoint geraet) const;  // the board cell under a window position, or 0
  bool MausGesperrt() const;
  void Gehen(const std::string& tasten);  // feeds keys one at a time, as arrow keys
  void GangSchritt();
  bool GangUnterbrechen();  // true when a walk was stopped
  void MarkeSetzen(int objekt);
  void MarkeWeg();
  void SchubNach(int zelle);
  void MarkenMalen(QPainter& p) const;
  // The playback (kribbo1_vorfuehrung.cpp).
  void VorfuehrungStarten();
  void VorfuehrungAbbrechen();
  void VorfuehrungGefunden(const LoeserErgebnis& e, bool eigene);
  void VorfuehrungTakt();
  void VorfuehrungNeu();
  void VorfuehrungZeile(const std::string& text);
  void VorfuehrungBeenden(bool uebernehmen);
  bool VorfuehrungTaste(int key, int gehalten);  // true when the playback took the key
  // The puzzle of the day.
  void TagesraetselFertig(const std::optional<Tagesraetsel>& r, const std::string& fehler);
  void TagesraetselAnkunft(int nr, const std::string& datum);
  void TagesraetselOeffnen(int nr, const std::string& datum);

  ZeitleisteAufnahme aufnahme_;  // the effects, as the game and the playback hand them over
  std::unique_ptr<Spiel> spiel_;
  KlangSpieler* klang_;
  Abspieler* abspieler_ = nullptr;
  Anzeige anzeige_;  // what the board shows while a timeline plays
  std::deque<std::function<void()>> warte_;  // input that came while a timeline played
  bool nachholen_ = false;
  Einstellungen* einstellungen_ = nullptr;
  bool aktiviert_ = false;
  bool endet_ = false;
  bool ohneBox_ = false;  // ended by a signal: failures go to stderr only
  QTimer* notizUhr_ = nullptr;
  Marken markenGemalt_;     // the marks on screen
  ToteZellen toteGemalt_;   // the dead cells on screen
  // What the screen holds, as paintEvent last painted it: a part painted
  // only in part counts as unknown. Abgleichen paints what differs from the
  // picture wanted, so no change of the value (a new level, a code, Neu,
  // undo, a playback) can leave an old picture on screen.
  Anzeige gemalt_;  // its geparkt: the cells painted with the mark
  bool parkmarke_ = false;
  std::bitset<Zellen + 1> zelleUnklar_;
  bool figurUnklar_ = true, aniUnklar_ = true, linieUnklar_ = true;
  void GemaltMerken(const Anzeige& s, const QRegion& bereich);
  // The picture the board should show now: the timeline's snapshot while one plays.
  Anzeige Soll() const;
  Massstab* massstab_ = nullptr;
  int fensterFaktor_ = 1;  // the factor to go back to when full screen ends
  bool vollbild_ = false;
  std::string gang_;  // the walk's keys still to go
  QTimer* gangUhr_ = nullptr;
  std::unique_ptr<Schubplan> schub_;  // the marked object's plan
  int schubObjekt_ = 0;
  bool ziehen_ = false;  // the left button went down on the marked object
  int radRest_ = 0;      // the wheel's turn not yet a whole notch
  std::filesystem::path basis_;
  std::unique_ptr<Vorfuehrung> vorf_;
  QTimer* vorfUhr_ = nullptr;
  bool vorfEigene_ = false;  // the playback shows the player's best solution, not the solver's
  // The background jobs (mitte/auftrag.h): after what their answers reach.
  Auftrag vorfSuche_{std::make_unique<DesktopFaden>(this)};
  Auftrag tagesSuche_{std::make_unique<DesktopFaden>(this)};
  Rat rat_;  // last: its answers reach the members above
};

}  // namespace kribbo
