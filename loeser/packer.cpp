/*
 * Encodes a position as a 10-byte header of scalars followed by 3-byte entries, one for each byte
 * of the Feld, Boden and img row that differs from basis_, and decodes it back onto a copy of
 * basis_. Packen and Entpacken must share the same basis_ for a packing to mean anything.
 * Streuwert hashes the packed bytes in four 8-byte lanes per 32-byte block.
 */
#include "loeser/packer.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace kribbo::loeser {

namespace {
static_assert(kBrett < 65536, "offsets are 16 bits");
static_assert(sizeof(Bild) == 1, "one byte per picture");
// Feld, Boden and img follow each other without a gap: one row of bytes.
static_assert(offsetof(Brett, Boden) == offsetof(Brett, Feld) + sizeof(Brett::Feld) &&
                  offsetof(Brett, img) == offsetof(Brett, Boden) + sizeof(Brett::Boden),
              "the layers lie back to back");

// One byte row of kBrett bytes starting at Feld, laid out as the asserts above check.
const std::uint8_t* Schichten(const Spielzustand& z) { return reinterpret_cast<const std::uint8_t*>(z.Feld.data()); }
std::uint8_t* Schichten(Spielzustand& z) { return reinterpret_cast<std::uint8_t*>(z.Feld.data()); }

// An entry is the offset's low byte, its high byte, then the new value.
void Eintrag(std::uint8_t* aus, size_t& n, size_t ort, std::uint8_t wert) {
  aus[n] = static_cast<std::uint8_t>(ort);
  aus[n + 1] = static_cast<std::uint8_t>(ort >> 8);
  aus[n + 2] = wert;
  n += 3;
}
}  // namespace

size_t Packer::Packen(const Spielzustand& z, std::uint8_t* aus) const {
  const int fahnen = z.FahnenZahl > 2 ? 2 : z.FahnenZahl;
  aus[0] = static_cast<std::uint8_t>(z.SpielerX);
  aus[1] = static_cast<std::uint8_t>(z.SpielerY);
  aus[2] = static_cast<std::uint8_t>(z.FreieParkplaetze);
  aus[3] = static_cast<std::uint8_t>(z.FreieParkplaetze >> 8);
  aus[4] = static_cast<std::uint8_t>(fahnen);
  aus[5] = static_cast<std::uint8_t>(z.FahneX);
  aus[6] = static_cast<std::uint8_t>(z.FahneY);
  aus[7] = static_cast<std::uint8_t>(z.FalltuerOffen);
  aus[8] = static_cast<std::uint8_t>(z.SpurModus);
  // Spare byte kept zero so equal positions give equal headers.
  aus[9] = 0;
  size_t n = kKopf;
  const std::uint8_t* a = Schichten(z);
  const std::uint8_t* b = Schichten(basis_);
  size_t i = 0;
  // 32 bytes at a time; only blocks that differ are looked at word by word.
  for (; i + 32 <= kBrett; i += 32) {
    std::uint64_t wa[4], wb[4];
    std::memcpy(wa, a + i, 32);
    std::memcpy(wb, b + i, 32);
    if (((wa[0] ^ wb[0]) | (wa[1] ^ wb[1]) | (wa[2] ^ wb[2]) | (wa[3] ^ wb[3])) == 0) continue;
    for (size_t w = 0; w < 4; ++w) {
      for (std::uint64_t d = wa[w] ^ wb[w]; d != 0;) {
        // Lowest-order differing byte: d = 0xFF00 gives countr_zero 8, so byte 1, which is cleared
        // before the next round.
        const unsigned byte = static_cast<unsigned>(std::countr_zero(d)) / 8;
        d &= ~(std::uint64_t{0xFF} << (8 * byte));
        const size_t k = i + 8 * w + byte;
        Eintrag(aus, n, k, a[k]);
      }
    }
  }
  // Tail bytes when kBrett is not a multiple of 32.
  for (; i < kBrett; ++i)
    if (a[i] != b[i]) Eintrag(aus, n, i, a[i]);
  // With k differing bytes, n is 10 + 3k.
  return n;
}

void Packer::Entpacken(const std::uint8_t* p, size_t n, Spielzustand& z) const {
  z = basis_;
  z.SpielerX = p[0];
  z.SpielerY = p[1];
  z.FreieParkplaetze = static_cast<Wert>(p[2] | (p[3] << 8));
  z.FahnenZahl = p[4];
  z.FahneX = p[5];
  z.FahneY = p[6];
  z.FalltuerOffen = p[7];
  z.SpurModus = p[8];
  std::uint8_t* s = Schichten(z);
  // Bytes without an entry keep basis_'s values.
  for (size_t i = kKopf; i + 3 <= n; i += 3) s[p[i] | (p[i + 1] << 8)] = p[i + 2];
}

// Four independent lanes, so the multiplications do not wait for each other.
std::uint64_t Streuwert(const std::uint8_t* p, size_t n) {
  constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xBF58476D1CE4E5B9ull;
  std::uint64_t h[4] = {n, k1, k2, k1 ^ k2};
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, p + i, 32);
    for (int l = 0; l < 4; ++l) h[l] = (h[l] ^ w[l]) * k2 + (h[l] >> 31);
  }
  std::uint64_t rest[4] = {0, 0, 0, 0};
  // The last partial block, zero padded; it is folded in even when nothing remains.
  std::memcpy(rest, p + i, n - i);
  for (int l = 0; l < 4; ++l) h[l] = (h[l] ^ rest[l]) * k2 + (h[l] >> 31);
  // Rotating the lanes apart before the xor keeps equal lanes from cancelling.
  std::uint64_t r = h[0] ^ std::rotl(h[1], 17) ^ std::rotl(h[2], 31) ^ std::rotl(h[3], 47);
  r = (r ^ (r >> 30)) * k2;
  r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
  return r ^ (r >> 31);
}

}  // namespace kribbo::loeser
