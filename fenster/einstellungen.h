// The settings window: sound on or off, for this run only; and whether the
// level list opens every level, kept for the next start.
#pragma once
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <array>

namespace kribbo {

class Einstellungen : public QWidget {
  Q_OBJECT
 public:
  explicit Einstellungen(QWidget* parent = nullptr);
  // Sound on means "Sound an" is selected; read anew at every gated sound.
  bool SoundAn() const { return optSound[1]->isChecked(); }

  std::array<QRadioButton*, 2> optSound{};  // "Sound aus", "Sound an"
  // "Alle Level offen": the level list opens every level, not only the
  // solved ones and the next. Kept as levelliste/alleOffen.
  QCheckBox* chkAlleOffen = nullptr;
  static bool AlleOffen();
};

}  // namespace kribbo
