// Every position seen, with the way back to its parent. The packed bytes are
// the key of an exact hash set.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "loeser/waechter.h"

namespace kribbo::loeser {

class Speicher {
 public:
  struct Knoten {
    std::uint64_t ort;  // offset in the byte blocks
    std::uint32_t vater;
    std::uint16_t laenge;
    std::uint8_t taste;  // key index, or what the search keeps there
    std::uint8_t zelle;  // the figure's cell before the key (searches over pushes)
  };

  size_t Anzahl() const { return knoten_.size(); }
  const Knoten& operator[](size_t i) const { return knoten_[i]; }
  // A shorter way to a known position: it now comes from another parent.
  void Umhaengen(size_t i, std::uint32_t vater, std::uint8_t taste, std::uint8_t zelle) {
    knoten_[i].vater = vater;
    knoten_[i].taste = taste;
    knoten_[i].zelle = zelle;
  }
  const std::uint8_t* Bytes(const Knoten& k) const {
    return bloecke_[k.ort >> kBlockBits].get() + (k.ort & (kBlockGroesse - 1));
  }
  void Vorholen(std::uint64_t h) const {
    if (!tafel_.empty()) __builtin_prefetch(&tafel_[h & (tafel_.size() - 1)]);
  }
  // Bytes the store would hold with `weitere` more positions of about
  // `laenge` bytes each, growth of the table included; a search checks this
  // against its memory limit before it inserts them.
  size_t BytesFuer(size_t weitere, size_t laenge = 64) const {
    size_t tafel = tafel_.empty() ? size_t{1} << 16 : tafel_.size();
    const size_t n = knoten_.size() + weitere;
    while (n * 2 > tafel) tafel *= 2;
    const size_t knoten = n > knoten_.capacity() ? 3 * std::max(n, knoten_.capacity()) : knoten_.capacity();
    // While the table grows, the old and the new table are both held.
    const size_t tafeln = tafel == tafel_.size() ? tafel : tafel + tafel_.size();
    return knoten * sizeof(Knoten) + tafeln * sizeof(Platz) + bloecke_.size() * kBlockGroesse + weitere * laenge;
  }
  // Adds the position unless it is known; returns its id and whether it was new.
  std::pair<std::uint32_t, bool> Einfuegen(const std::uint8_t* p, size_t n, std::uint64_t h, std::uint32_t vater,
                                           std::uint8_t taste, std::uint8_t zelle = 0);
  // Whether the position is known (nothing is added).
  bool Kennt(const std::uint8_t* p, size_t n, std::uint64_t h) const;
  // The id of a known position, kKeine for one not known (nothing is added;
  // several threads may ask at once while none adds).
  static constexpr std::uint32_t kKeine = UINT32_MAX;
  std::uint32_t Nummer(const std::uint8_t* p, size_t n, std::uint64_t h) const;
  size_t Bytezahl() const {
    return knoten_.capacity() * sizeof(Knoten) + tafel_.size() * sizeof(Platz) + bloecke_.size() * kBlockGroesse;
  }
  // The search's clock: growing the table, which takes seconds for a large
  // store, gives up when the time is up (or the search is cancelled), and
  // the store goes on with the table it has until the search's next check.
  void Begrenzen(const Waechter* waechter) { waechter_ = waechter; }

 private:
  static constexpr unsigned kBlockBits = 22;
  static constexpr size_t kBlockGroesse = size_t{1} << kBlockBits;
  struct Platz {
    std::uint32_t id = 0;  // node id + 1; 0 = empty
    std::uint32_t marke = 0;
  };
  std::uint64_t Ablegen(const std::uint8_t* p, size_t n);
  // Doubles the table; false (the old table kept) when the clock stopped it.
  bool Wachsen(bool mitUhr);

  std::vector<Knoten> knoten_;
  std::vector<Platz> tafel_;
  std::vector<std::unique_ptr<std::uint8_t[]>> bloecke_;
  size_t frei_ = 0;
  const Waechter* waechter_ = nullptr;
  bool aufgeschoben_ = false;  // growing gave up for the clock; the table stays until it is nine tenths full
};

}  // namespace kribbo::loeser
