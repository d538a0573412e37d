#include "game/quelle.h"

#include <string>
#include <system_error>

namespace kribbo {

std::filesystem::path OrdnerQuelle::LevelPfad(int nr) const {
  return basis_ / "Level" / (std::to_string(nr) + ".lev");
}

std::filesystem::path OrdnerQuelle::CodePfad() const { return basis_ / "Level" / "puzzle.pas"; }

std::optional<LevelCodes> OrdnerQuelle::Level(int nr, DateiFehler* fehler) { return LevelLesen(LevelPfad(nr), fehler); }

// Anything under the level's name counts, also what cannot be read: reading
// it then says what is wrong.
bool OrdnerQuelle::LevelDa(int nr) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(LevelPfad(nr), ec));
}

std::optional<SatzDatei> OrdnerQuelle::Codes(DateiFehler* fehler) { return SatzDatei::Oeffnen(CodePfad(), fehler); }

std::optional<LevelCodes> SpeicherQuelle::Level(int nr, DateiFehler*) {
  const auto it = levels.find(nr);
  return it != levels.end() ? it->second : LevelCodes{};
}

}  // namespace kribbo
