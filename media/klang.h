// Sound effects: WAV files from the folder wav/, played through SDL2's audio
// subsystem, started and left to play (the game window waits for the end
// on a timer). One device is opened for the whole run;
// with no audio device everything is silent and returns at once.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace kribbo {

class KlangSpieler {
 public:
  explicit KlangSpieler(std::filesystem::path ordner = "wav");
  ~KlangSpieler();
  KlangSpieler(const KlangSpieler&) = delete;
  KlangSpieler& operator=(const KlangSpieler&) = delete;

  // Starts wav/<name> and returns at once: the seconds until it has been
  // heard to the end, 0 with no device. A missing or unplayable file plays
  // the built-in default sound instead. A sound still playing is cut off.
  double Starten(std::string_view name);
  // Stops what is playing at once.
  void Anhalten();
  // After a started sound's time: the device rests once its queue is empty.
  void Verklungen();
  // A started sound is still to be heard.
  bool Klingt() const;

  bool HatGeraet() const;

  // For the end of the program: the device is stopped at once and left to
  // the system instead of being closed, which can take SDL a second or more
  // (it waits for its audio thread and the driver to drain).
  void BeimEndeStehenLassen();

  // wav/<name>, or the file whose name equals it ignoring case ("linie.wav"
  // finds "Linie.wav"); nothing when neither exists.
  static std::optional<std::filesystem::path> Finden(const std::filesystem::path& ordner, std::string_view name);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace kribbo
