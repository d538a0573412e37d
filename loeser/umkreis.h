// The end's surroundings (umkreis.cpp), for the shortest search in levels of
// boxes alone: every position within Tiefe() keys of the end, with its exact
// keys, at most `hoechstens` of them; empty for other levels. A lower bound:
// the exact keys inside; outside Tiefe() + 1, or more where the level's own
// bound says so (see Schranke).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/zustand.h"
#include "loeser/packer.h"
#include "loeser/tafeln.h"
#include "loeser/waechter.h"

namespace kribbo::loeser {

class Umkreis {
 public:
  static constexpr int kWoerter = kKistenWoerter;
  static constexpr std::uint64_t kBytesJeStellung = 48;  // an entry and its share of the table
  Umkreis(const Spielzustand& stellung, const Tafeln& tafeln, std::uint64_t hoechstens, const Waechter* waechter);
  // `grund`: the level's own bound for z (Tafeln::Schranke), which is read
  // only when z lies outside.
  int Schranke(const Spielzustand& z, int grund) const;
  int Schranke(const Spielzustand& z) const { return Schranke(z, tafeln_.Schranke(z)); }
  int Tiefe() const { return tiefe_; }
  bool Drin(const Spielzustand& z) const;
  std::uint64_t Anzahl() const { return eintraege_.size(); }
  size_t Bytezahl() const { return eintraege_.capacity() * sizeof(Eintrag) + tafel_.capacity() * sizeof(std::uint32_t); }

 private:
  struct Eintrag {
    std::uint64_t kisten[kWoerter];
    std::uint8_t figur;
    std::uint8_t weit;
  };
  static constexpr std::uint32_t kKeiner = UINT32_MAX;
  void Lernen(const Spielzustand& stellung, std::uint64_t hoechstens, const Waechter* waechter);
  void RandMessen(const Spielzustand& stellung);
  void Kisten(const Spielzustand& z, std::uint64_t* kisten) const;
  std::uint32_t Finden(const std::uint64_t* kisten, int figur, std::uint64_t h) const;
  bool Aufnehmen(const std::uint64_t* kisten, int figur, int weit);  // false: known already

  const Tafeln& tafeln_;
  std::vector<std::uint8_t> offen_;  // cells that are no wall
  std::vector<Eintrag> eintraege_;
  std::vector<std::uint32_t> tafel_;  // entry + 1; 0 = empty
  int tiefe_ = 0;
  // Where every layer up to tiefe_ is whole: per bound (the level's whole
  // bound, its pushes, its walk to a goal) the least it falls short of the
  // exact keys on some layer, taken at the layer where that is largest. See
  // Schranke.
  std::uint64_t schichtAnfang_[252] = {};
  int mehrGanz_ = 0, mehrSchuebe_ = 0, mehrZiel_ = 0;
};

}  // namespace kribbo::loeser
