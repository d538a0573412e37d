// Fuzz target: the level-code file and the keypad. The input is the code
// file; its first bytes are also the digits typed on the keypad and the
// level whose success panel shows the next code.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/leveltext.h"
#include "game/aufnahme.h"
#include "game/spiel.h"

#include "arbeitsordner.h"

namespace {
const std::filesystem::path& Basis() {
  static const std::filesystem::path o = [] {
    const auto& p = kribbo::fuzzhilfe::EigenerOrdner("kribbo-fuzz-code");
    std::filesystem::create_directories(p / "Level");
    // Level 1: one step right reaches the goal.
    std::string text;
    for (int y = 1; y <= 12; ++y) text += (y == 1 || y == 12) ? "####################\n" : y == 2 ? "#@Z................#\n" : "#..................#\n";
    kribbo::LevelSchreiben(p / "Level" / "1.lev", *kribbo::TextZuLevel(text, nullptr), nullptr);
    return p;
  }();
  return o;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const auto& basis = Basis();
  std::ofstream(basis / "Level" / "puzzle.pas", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(n));
  Aufnahme fx;
  fx.uhr = n > 0 ? daten[0] * 339.0 : 0.0;  // any time of day
  Spiel spiel(fx, basis);
  spiel.Form_Activate();
  // The success panel of a level chosen by the input shows the next code.
  Spielstand stand = spiel.stand();
  stand.LevelNr = static_cast<Wert>(n > 2 ? (daten[1] << 8 | daten[2]) % 32767 + 1 : 1);
  spiel.Laden(stand);
  spiel.Form_KeyDown(Taste::Rechts);
  // The keypad: up to eight digits from the input, then OK.
  spiel.Label4_Click();
  for (std::size_t i = 3; i < n && i < 11; ++i) spiel.cmdPass_Click(daten[i] % 11);  // 10 is no key
  spiel.cmdPassOK_Click();
  // Levels the keypad led to were created empty; keep the folder small.
  for (const auto& e : std::filesystem::directory_iterator(basis / "Level")) {
    const auto name = e.path().filename().string();
    if (name != "1.lev" && name != "puzzle.pas") std::filesystem::remove(e.path());
  }
  return 0;
}
