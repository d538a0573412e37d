// Where the rules get their level and code files from. The game reads the
// level set in a folder; the solver and the tests hand boards and codes over
// from memory. The rules themselves open no file.
#pragma once
#include <filesystem>
#include <map>
#include <optional>

#include "board/leveldatei.h"
#include "board/satzdatei.h"

namespace kribbo {

class DatenQuelle {
 public:
  virtual ~DatenQuelle() = default;
  // The codes of level nr; nothing, with the reason in fehler, when it cannot be read.
  virtual std::optional<LevelCodes> Level(int nr, DateiFehler* fehler) = 0;
  // Whether anything stands under level nr's name, without making it.
  virtual bool LevelDa(int nr) = 0;
  // The code file (record n holds the code of level n); nothing, with the
  // reason in fehler, when it cannot be read.
  virtual std::optional<SatzDatei> Codes(DateiFehler* fehler) = 0;
};

// The level set of a folder: basis/Level/N.lev and basis/Level/puzzle.pas.
// A missing level file is made empty and reads as a board of zeros, as the
// game has always done.
class OrdnerQuelle : public DatenQuelle {
 public:
  explicit OrdnerQuelle(std::filesystem::path basis) : basis_(std::move(basis)) {}
  std::optional<LevelCodes> Level(int nr, DateiFehler* fehler) override;
  bool LevelDa(int nr) override;
  std::optional<SatzDatei> Codes(DateiFehler* fehler) override;

  std::filesystem::path LevelPfad(int nr) const;
  std::filesystem::path CodePfad() const;

 private:
  std::filesystem::path basis_;
};

// Boards and codes held in memory. A level it does not hold reads as a board
// of zeros; without codes, every code reads empty.
class SpeicherQuelle : public DatenQuelle {
 public:
  SpeicherQuelle() = default;
  explicit SpeicherQuelle(const LevelCodes& level1) { levels[1] = level1; }
  std::optional<LevelCodes> Level(int nr, DateiFehler* fehler) override;
  bool LevelDa(int nr) override { return levels.count(nr) != 0; }
  std::optional<SatzDatei> Codes(DateiFehler*) override { return codes; }

  std::map<int, LevelCodes> levels;
  SatzDatei codes;
};

}  // namespace kribbo
