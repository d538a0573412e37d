/*
 * Breadth-first search by push count for one object: each layer holds the nodes reached with as
 * many pushes, and each node keeps the engine's position after its push, its parent and its key
 * count. Between pushes the figure walks only inside a RuhigesGebiet. A position alike but for the
 * figure is searched once per quiet area. bester_ keeps, per cell, the node with the fewest
 * pushes, then the fewest keys. Tasten rebuilds that node's keys through Kette and replays them
 * through the engine.
 */
#include "planer/schubplan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "planer/stellung.h"

namespace kribbo {

namespace {
using Bereich = std::array<std::uint64_t, (Zellen + 64) / 64>;  // cells as bits
// Bit zelle % 64 of word zelle / 64; cell 130 is word 2, bit 2.
bool Hat(const Bereich& b, int zelle) { return (b[static_cast<size_t>(zelle) / 64] >> (zelle % 64)) & 1u; }
}  // namespace

Schubplan::Schubplan(const Spielstand& stand, int objekt)
    : start_(stand), objekt_(objekt), bester_(Zellen + 1, -1) {
  if (stand.erfolg.Frame1 || stand.tastenfeld.frmPasswort) return;
  if (objekt < 1 || objekt > Zellen || !planer::Schiebbar(start_.Feld[IndexX(objekt)][IndexY(objekt)])) return;
  knoten_.reserve(256);
  knoten_.push_back({start_, objekt, -1, 0, 0, 0, 0});

  planer::RuhigesGebiet gebiet;
  loeser::Motor motor;
  // Per position but the figure: the quiet areas already searched from. A
  // figure in one of them has nothing new to push.
  std::unordered_map<std::string, std::vector<Bereich>> gesucht;
  std::string bytes;
  std::vector<int> schicht{0}, naechste;
  Spielzustand probe;
  bool voll = false;
  while (!schicht.empty() && !voll) {
    // Of the positions with as many pushes, the one with fewer keys first.
    std::stable_sort(schicht.begin(), schicht.end(),
                     [&](int a, int b) { return knoten_[static_cast<size_t>(a)].tasten < knoten_[static_cast<size_t>(b)].tasten; });
    for (const int k : schicht) {
      probe = knoten_[static_cast<size_t>(k)].stand;
      const int o = knoten_[static_cast<size_t>(k)].objekt;
      const int schuebe = knoten_[static_cast<size_t>(k)].schuebe, tasten = knoten_[static_cast<size_t>(k)].tasten;
      planer::OhneFigur(probe, bytes);
      std::vector<Bereich>& bereiche = gesucht[bytes];
      const int figur = ZellIndex(probe.SpielerX, probe.SpielerY);
      // The figure stands inside an area already searched from for this same position, so every
      // push from here was already tried with no more pushes.
      if (std::any_of(bereiche.begin(), bereiche.end(), [&](const Bereich& b) { return Hat(b, figur); })) continue;
      gebiet.Suchen(probe);
      Bereich neu{};
      for (int c : gebiet.Erreicht()) neu[static_cast<size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
      bereiche.push_back(neu);

      for (int t = 0; t < 4 && !voll; ++t) {
        const int dx = kPfeile[t].dx, dy = kPfeile[t].dy;
        const int ox = IndexX(o), oy = IndexY(o);
        if (!AufBrett(ox - dx, oy - dy) || !AufBrett(ox + dx, oy + dy)) continue;
        const int von = ZellIndex(ox - dx, oy - dy), ziel = ZellIndex(ox + dx, oy + dy);
        // The figure must reach the cell behind the object quietly. The cell where stepping solves
        // the level is left out, since no key goes on there; a push that solves the level
        // (Druecken true) is skipped as well.
        if (!gebiet.Drin(von) || von == gebiet.Siegzelle()) continue;
        Spielzustand vorher = probe;
        vorher.SpielerX = static_cast<Wert>(ox - dx);
        vorher.SpielerY = static_cast<Wert>(oy - dy);
        motor.Laden(vorher);
        if (motor.Druecken(t)) continue;
        const Spielzustand& r = motor.Zustand();
        if (planer::Schiebbar(r.Feld[ox][oy])) continue;  // it did not move
        // When no object stands on ziel after the push, the object vanished: the node gets cell 0
        // and is not pushed on.
        const bool weiter = planer::Schiebbar(r.Feld[ox + dx][oy + dy]);
        const int nr = static_cast<int>(knoten_.size());
        knoten_.push_back({r, weiter ? ziel : 0, k, von, planer::Buchstabe(t), schuebe + 1,
                           tasten + gebiet.Abstand(von) + 1});
        int& b = bester_[static_cast<size_t>(ziel)];
        // Layers come in push order, so an earlier entry never has more pushes; it is replaced
        // only by one with as many pushes and fewer keys. The object's start cell is never
        // offered.
        if (ziel != objekt_ && (b < 0 || (knoten_[static_cast<size_t>(b)].schuebe == schuebe + 1 &&
                                          knoten_[static_cast<size_t>(b)].tasten > knoten_.back().tasten)))
          b = nr;
        if (weiter) naechste.push_back(nr);
        voll = knoten_.size() >= kHoechstens;
      }
    }
    schicht.swap(naechste);
    naechste.clear();
  }
  for (int c = 1; c <= Zellen; ++c)
    if (bester_[static_cast<size_t>(c)] >= 0) ziele_.push_back(c);
}

bool Schubplan::IstZiel(int zelle) const {
  return zelle >= 1 && zelle <= Zellen && bester_[static_cast<size_t>(zelle)] >= 0;
}

int Schubplan::Schuebe(int zelle) const {
  return IstZiel(zelle) ? knoten_[static_cast<size_t>(bester_[static_cast<size_t>(zelle)])].schuebe : 0;
}

bool Schubplan::Verschwindet(int zelle) const {
  return IstZiel(zelle) && knoten_[static_cast<size_t>(bester_[static_cast<size_t>(zelle)])].objekt == 0;
}

// The keys from the start to node k: per push the walk to its cell and the push.
std::string Schubplan::Kette(int k) const {
  // Follows vater up to the root at index 0, then goes down again. Each push's walk is searched
  // anew from its parent's position, as the constructor searched it.
  std::vector<int> kette;
  for (; k > 0; k = knoten_[static_cast<size_t>(k)].vater) kette.push_back(k);
  std::reverse(kette.begin(), kette.end());
  planer::RuhigesGebiet gebiet;
  std::string tasten;
  for (const int j : kette) {
    const Knoten& n = knoten_[static_cast<size_t>(j)];
    gebiet.Suchen(knoten_[static_cast<size_t>(n.vater)].stand);
    tasten += gebiet.Tasten(n.von);
    tasten += n.taste;
  }
  return tasten;
}

std::optional<std::string> Schubplan::Tasten(int zelle) const {
  if (!IstZiel(zelle)) return std::nullopt;
  const Knoten& ende = knoten_[static_cast<size_t>(bester_[static_cast<size_t>(zelle)])];
  const std::string tasten = Kette(bester_[static_cast<size_t>(zelle)]);
  // Played through the engine from the start, the keys must end where the search did.
  loeser::Motor motor;
  motor.Laden(start_);
  for (const char c : tasten)
    if (motor.Druecken(loeser::TastenIndex(c))) return std::nullopt;
  const Spielzustand& r = motor.Zustand();
  if (planer::ObjekteVerschieden(r, ende.stand) || r.SpielerX != ende.stand.SpielerX || r.SpielerY != ende.stand.SpielerY)
    return std::nullopt;
  return tasten;
}

}  // namespace kribbo
