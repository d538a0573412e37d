// The editor window: draws the editor model (board cells, palette, bar with
// the name box, the two buttons, the file list and the back arrow) and hands
// every press, key and list choice to it. Failures of the model's file
// operations are shown in a German message box; before anything the designer
// drew or saved could be lost the window asks.
//
// Keys: Ctrl+Z / Ctrl+Y undo and redo painting steps, F5 plays the drawing
// in a game window, F6 checks off the window's thread whether it can be
// solved, Escape leaves the name box. A tile's level-text character ('#',
// '$', 'X', ...) chooses it in the palette; Ctrl+C copies the drawing as
// level text, Ctrl+V puts a level from the clipboard into it.
#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "fenster/faden.h"
#include "erfinder/erfinder.h"
#include "editor/entwurf.h"
#include "fenster/kribbo1.h"
#include "mitte/pruefung.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QPushButton;
class QTimer;

namespace kribbo {

class KlangSpieler;
class Massstab;

class Kribbo2 : public QWidget {
  Q_OBJECT

 public:
  // basis: the folder that holds "Kribbo/" and "1a/" (the working directory).
  explicit Kribbo2(std::filesystem::path basis = ".", QWidget* parent = nullptr);
  ~Kribbo2() override;

  // What plays the sounds of a test game (none: it is silent).
  void KlangFuerProbespiel(KlangSpieler* klang) { klang_ = klang; }

  const EditorModell& Modell() const { return modell_; }

  // Where board cell img(index) lies in the window.
  static QRect ZellenRechteck(int index);
  // The board cell under a point of the window (logical pixels), 0 if none.
  static int ZelleBei(QPoint pos);

  // A question before something is lost: its text and the captions of its
  // buttons; the last caption is what Escape answers. The asker returns the
  // caption of the button pressed. The window asks with a message box; tests
  // put in an asker that answers at once.
  struct Frage {
    QString text;
    QStringList knoepfe;
  };
  using Fragesteller = std::function<QString(const Frage&)>;
  void FragenMit(Fragesteller f) { fragen_ = std::move(f); }

  // F5: plays the drawing as level 1 of a level set in a temporary folder,
  // in a game window above the editor; closing it comes back here.
  void Ausprobieren();
  Kribbo1* Probespiel() const { return probespiel_; }
  std::filesystem::path ProbeOrdner() const;  // its level set; empty when none is open

  // F6: checks the drawing on a thread of its own; the result appears in a
  // message box when it is ready. Closing the editor gives the check up.
  void Pruefen();
  bool PruefungLaeuft() const { return pruefung_.Laeuft(); }
  // The text of the check's box ("" before any check).
  QString PruefText() const;

  // Ctrl+C: the drawing as the game's level text on the clipboard.
  void Kopieren();
  // Ctrl+V: a level text on the clipboard (the game's own, or a board of the
  // box-pushing text format, placed as the import places it) becomes the
  // drawing; what was changed on the way, or why nothing could be taken,
  // appears in a message box. A text that is no level leaves the drawing as
  // it was.
  void Einfuegen();

  // F7: a level made by the generator fills the drawing, to be reworked and
  // saved as usual. The designer chooses its difficulty first (a small menu;
  // tests put in a chooser that answers at once), and is asked before an
  // unsaved drawing is replaced, as before loading. It is made on a thread of
  // its own; a line over the board says so, and then what came out. It goes
  // in as one painting step (Ctrl+Z takes it back).
  using StufenWaehler = std::function<std::optional<Stufe>()>;
  void StufeWaehlenMit(StufenWaehler w) { stufeWaehlen_ = std::move(w); }
  void Vorschlagen();
  bool VorschlagLaeuft() const { return vorschlag_.Laeuft(); }
  QString VorschlagZeile() const;  // the line over the board ("" when none shows)

  // The layout scales by the largest whole factor that fits the window.
  Massstab& massstab() { return *massstab_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Aufbauen();  // the controls at their logical places
  void Form_Activate();
  bool NamenTaste(QKeyEvent* k);  // a key in the name box; true when it was taken
  void File1_Click();
  void cmdSichern_Click();
  void cmdLöschen_Click();
  void imgEnde_Click();
  // Brings every control in line with the model.
  void Anzeigen();
  void WahlZeigen();
  void Melde(const EditorErgebnis& fehler);
  QString Frag(const QString& text, const QStringList& knoepfe, const QString& standard);
  // Before the drawing is replaced or the window closes: true when it may go
  // on (saved, nothing to save, or the designer lets it go).
  // danach: what follows once the drawing is saved, when it is saved later
  // through the name box (a drawing without a number).
  bool UngesichertesKlaeren(const QString& wasDannGeschieht, std::function<void()> danach);
  void Rueckgaengig();
  void Wiederholen();
  void ProbeEnde();        // the test game has gone: clean up, back to the editor
  void ProbeAufraeumen();  // its level set and its guard go
  void VorschlagStarten(Stufe stufe);
  void VorschlagFertig(Stufe stufe, const std::optional<ErfundenesLevel>& level);
  void VorschlagEinsetzen(Stufe stufe, const ErfundenesLevel& level);
  void ZeileZeigen(const QString& text, int millisekunden);
  StufenWaehler stufeWaehlen_;
  LevelCodes vorschlagVorher_{};  // the drawing when the suggestion was asked for
  QLabel* lblZeile = nullptr;
  QTimer* zeileUhr_ = nullptr;
  Auftrag vorschlag_{std::make_unique<DesktopFaden>(this)};  // F7 (mitte/auftrag.h)

  EditorModell modell_;
  KlangSpieler* klang_ = nullptr;
  Fragesteller fragen_;
  QPointer<Kribbo1> probespiel_;
  std::filesystem::path probeOrdner_;
  std::unique_ptr<QObject> probeWaechter_;  // keeps the test game's "Ende" from ending the program
  QPointer<QMessageBox> pruefBox_;
  std::function<void()> nachDemSichern_;  // waits for the name box's Enter
  bool aktiviert_ = false;
  bool listeFuellen_ = false;  // File1 is being refilled: no choice is made by that
  int zeileVorDruck_ = -1;     // File1's entry before a mouse press on it

  QLabel* LblLeiste = nullptr;
  QLabel* lblTasten = nullptr;  // F5, F6, F7 and the other keys, under the palette
  std::array<QLabel*, KachelAnzahl> imgBild{};  // by code; none for a code without a palette place
  // A key that types a tile's level-text character: its code is chosen.
  bool PaletteTaste(QKeyEvent* k);
  QLineEdit* Text1 = nullptr;
  QPushButton* cmdSichern = nullptr;
  QPushButton* cmdLöschen = nullptr;
  QListWidget* File1 = nullptr;
  QLabel* imgEnde = nullptr;
  Massstab* massstab_ = nullptr;
  Pruefung pruefung_;  // F6 (mitte/pruefung.h); last: gone first, its answers reach the members above
};

}  // namespace kribbo
