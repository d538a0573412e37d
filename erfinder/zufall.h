// The generator's own dice: xoshiro256** seeded through splitmix64, and whole
// numbers drawn by multiplying up, so the same seed gives the same numbers
// with every compiler and library (the standard distributions may differ
// from one library to the next).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace kribbo::erfinder {

__extension__ using Breit = unsigned __int128;

inline std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Two numbers into one seed: the seed of the k-th part of something.
inline std::uint64_t Mischen(std::uint64_t saat, std::uint64_t k) { return SplitMix(saat ^ SplitMix(k + 0x51ed27ULL)); }

class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) {
    for (auto& w : s_) {
      saat = SplitMix(saat);
      w = saat;
    }
  }

  std::uint64_t Naechste() {
    const std::uint64_t ergebnis = Drehen(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Drehen(s_[3], 45);
    return ergebnis;
  }

  // 0 .. n - 1 (n > 0).
  int Zahl(int n) {
    return static_cast<int>((static_cast<Breit>(Naechste()) * static_cast<std::uint64_t>(n)) >> 64);
  }
  // von .. bis, both included.
  int Zwischen(int von, int bis) { return von + Zahl(bis - von + 1); }
  // True in prozent of a hundred draws.
  bool Prozent(int prozent) { return Zahl(100) < prozent; }

  template <class T>
  const T& Eines(const std::vector<T>& v) {
    return v[static_cast<size_t>(Zahl(static_cast<int>(v.size())))];
  }
  template <class T>
  void Mischen(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Zahl(static_cast<int>(i)))]);
  }

 private:
  static std::uint64_t Drehen(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

}  // namespace kribbo::erfinder
