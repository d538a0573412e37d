/*
 * Keeps every stored position as packed bytes in an open-addressing hash table that uses linear
 * probing. Each slot holds node id + 1 and the hash's upper 32 bits as a tag. The bytes are copied
 * into 4 MiB blocks, and each node records where they lie. Callers must pass h equal to Streuwert
 * of the bytes, because growing the table rehashes the nodes with Streuwert.
 */
#include "loeser/speicher.h"

#include <cstring>

#include "loeser/packer.h"

namespace kribbo::loeser {

std::pair<std::uint32_t, bool> Speicher::Einfuegen(const std::uint8_t* p, size_t n, std::uint64_t h,
                                                   std::uint32_t vater, std::uint8_t taste, std::uint8_t zelle) {
  const size_t n1 = knoten_.size() + 1;
  // With an empty table this is 10 > 0, so the first insert builds 65536 slots. At that size
  // growth is forced from 58983 nodes on.
  if (n1 * 10 > tafel_.size() * 9) {
    Wachsen(false);  // nearly full: the table must grow now, clock or not
  } else if (n1 * 2 > tafel_.size() && !aufgeschoben_) {
    // Growing with the clock may give up. It is then not tried again until the nine-tenths rule
    // forces it.
    aufgeschoben_ = !Wachsen(true);
  }
  const size_t maske = tafel_.size() - 1;
  const std::uint32_t marke = static_cast<std::uint32_t>(h >> 32);
  // The load stays below nine tenths, so probing always reaches an empty slot and the loop ends.
  for (size_t i = h & maske;; i = (i + 1) & maske) {
    Platz& s = tafel_[i];
    if (s.id == 0) {
      s.id = static_cast<std::uint32_t>(knoten_.size() + 1);
      s.marke = marke;
      knoten_.push_back({Ablegen(p, n), vater, static_cast<std::uint16_t>(n), taste, zelle});
      return {s.id - 1, true};
    }
    // Comparing the tag first skips most byte comparisons.
    if (s.marke == marke) {
      const Knoten& k = knoten_[s.id - 1];
      if (k.laenge == n && std::memcmp(Bytes(k), p, n) == 0) return {s.id - 1, false};
    }
  }
}

bool Speicher::Kennt(const std::uint8_t* p, size_t n, std::uint64_t h) const { return Nummer(p, n, h) != kKeine; }

std::uint32_t Speicher::Nummer(const std::uint8_t* p, size_t n, std::uint64_t h) const {
  if (tafel_.empty()) return kKeine;
  const size_t maske = tafel_.size() - 1;
  const std::uint32_t marke = static_cast<std::uint32_t>(h >> 32);
  for (size_t i = h & maske;; i = (i + 1) & maske) {
    const Platz& s = tafel_[i];
    if (s.id == 0) return kKeine;
    if (s.marke == marke) {
      const Knoten& k = knoten_[s.id - 1];
      if (k.laenge == n && std::memcmp(Bytes(k), p, n) == 0) return s.id - 1;
    }
  }
}

std::uint64_t Speicher::Ablegen(const std::uint8_t* p, size_t n) {
  if (bloecke_.empty() || frei_ + n > kBlockGroesse) {
    // Left uninitialised, as every byte is written before it is read.
    bloecke_.push_back(std::unique_ptr<std::uint8_t[]>(new std::uint8_t[kBlockGroesse]));
    frei_ = 0;
  }
  // Block 2, offset 100 gives 2·4194304 + 100.
  const std::uint64_t ort = ((bloecke_.size() - 1) << kBlockBits) | frei_;
  std::memcpy(bloecke_.back().get() + frei_, p, n);
  frei_ += n;
  return ort;
}

bool Speicher::Wachsen(bool mitUhr) {
  std::vector<Platz> neu(tafel_.empty() ? size_t{1} << 16 : tafel_.size() * 2);
  const size_t maske = neu.size() - 1;
  for (size_t id = 0; id < knoten_.size(); ++id) {
    // The clock is read once every 65536 nodes. Giving up discards only the new table.
    if (mitUhr && waechter_ && (id & 0xffff) == 0xffff && waechter_->Vorbei()) return false;
    const Knoten& k = knoten_[id];
    const std::uint64_t h = Streuwert(Bytes(k), k.laenge);
    size_t i = h & maske;
    while (neu[i].id != 0) i = (i + 1) & maske;
    neu[i] = {static_cast<std::uint32_t>(id + 1), static_cast<std::uint32_t>(h >> 32)};
  }
  tafel_.swap(neu);
  aufgeschoben_ = false;
  return true;
}

}  // namespace kribbo::loeser
