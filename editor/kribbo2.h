// The editor window: draws the editor model (board cells, palette, bar with
// the name box, the two buttons, the file list and the back arrow) and hands
// every press, key and list choice to it. Failures of the model's file
// operations are shown in a German message box.
#pragma once
#include <QWidget>
#include <array>
#include <filesystem>

#include "editor/entwurf.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kribbo {

class Massstab;

class Kribbo2 : public QWidget {
  Q_OBJECT

 public:
  // basis: the folder that holds "Kribbo/" and "1a/" (the working directory).
  explicit Kribbo2(std::filesystem::path basis = ".", QWidget* parent = nullptr);

  const EditorModell& Modell() const { return modell_; }

  // Where board cell img(index) lies in the window.
  static QRect ZellenRechteck(int index);

  // The layout scales by the largest whole factor that fits the window.
  Massstab& massstab() { return *massstab_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Form_Activate();
  void File1_Click();
  void cmdSichern_Click();
  void cmdLöschen_Click();
  void imgEnde_Click();
  // Brings every control in line with the model.
  void Anzeigen();
  void Melde(const EditorErgebnis& fehler);

  EditorModell modell_;
  bool aktiviert_ = false;
  bool listeFuellen_ = false;  // File1 is being refilled: no choice is made by that
  int zeileVorDruck_ = -1;     // File1's entry before a mouse press on it

  QLabel* LblLeiste = nullptr;
  std::array<QLabel*, 22> imgBild{};
  QLineEdit* Text1 = nullptr;
  QPushButton* cmdSichern = nullptr;
  QPushButton* cmdLöschen = nullptr;
  QListWidget* File1 = nullptr;
  QLabel* imgEnde = nullptr;
  Massstab* massstab_ = nullptr;
};

}  // namespace kribbo
