// Packed positions: a position as its difference from a base position (the
// changed bytes of Feld, Boden and the cell pictures) plus the few scalars
// that decide the rest of the game. Equal positions pack to equal bytes.
// Left out on purpose, because only the window shows them or a level keeps
// them: DrehBild, StartGefunden, LevelNr. FahnenZahl is capped at 2: from the third
// activation on nothing changes any more.
#pragma once
#include <cstddef>
#include <cstdint>

#include "board/zustand.h"

namespace kribbo::loeser {

inline constexpr size_t kBrett = sizeof(Brett::Feld) + sizeof(Brett::Boden) + sizeof(Brett::img);
inline constexpr size_t kKopf = 10;
inline constexpr size_t kGroesstePackung = kKopf + 3 * kBrett;

class Packer {
 public:
  explicit Packer(const Spielzustand& basis) : basis_(basis) {}
  size_t Packen(const Spielzustand& z, std::uint8_t* aus) const;  // at most kGroesstePackung bytes
  void Entpacken(const std::uint8_t* p, size_t n, Spielzustand& z) const;
  const Spielzustand& Basis() const { return basis_; }

 private:
  Spielzustand basis_;
};

std::uint64_t Streuwert(const std::uint8_t* p, size_t n);

// The boxes of a level of boxes alone as bits by cell number (1..240), with
// the figure's cell: the backward searches' positions and their hash.
inline constexpr int kKistenWoerter = (Zellen + 1 + 63) / 64;
inline std::uint64_t KistenStreuwert(const std::uint64_t* kisten, int figur) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(figur);
  for (int i = 0; i < kKistenWoerter; ++i) {
    h ^= kisten[i] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return h ^ (h >> 31);
}
inline bool KisteDa(const std::uint64_t* kisten, int c) { return ((kisten[c >> 6] >> (c & 63)) & 1u) != 0; }

}  // namespace kribbo::loeser
