// The settings window: one choice, sound on or off, for this run only.
#pragma once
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
};

}  // namespace kribbo
