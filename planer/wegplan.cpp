#include "planer/wegplan.h"

#include <array>

namespace kribbo {

using planer::Buchstabe;

// Breadth-first over cells: each cell keeps the position the figure has on
// the first way that reaches it, and every key from there is pressed through
// the engine; a key that moves a box, ball or star is no step of a walk.
struct Wegplan::Weit {
  struct Knoten {
    Spielzustand stand;
    int von = 0;  // the cell's index in knoten, -1 at the start
    char taste = 0;
    bool sieg = false;
  };
  std::vector<Knoten> knoten;
  std::array<int, Zellen + 1> bei{};     // index in knoten per cell, -1 for none
  std::array<int, Zellen + 1> hinein{};  // a cell stepped into and left at once: the knoten index of the step
  std::array<char, Zellen + 1> hineinTaste{};

  std::string Tasten(int k) const {
    std::string w;
    for (; knoten[static_cast<size_t>(k)].von >= 0; k = knoten[static_cast<size_t>(k)].von)
      w += knoten[static_cast<size_t>(k)].taste;
    return std::string(w.rbegin(), w.rend());
  }
};

Wegplan::Wegplan(const Spielstand& stand) : start_(stand) {
  gesperrt_ = stand.erfolg.Frame1 || stand.tastenfeld.frmPasswort;
  if (!gesperrt_) ruhig_.Suchen(start_);
}

Wegplan::~Wegplan() = default;

bool Wegplan::Ruhig(int zelle) const {
  return !gesperrt_ && (ruhig_.Abstand(zelle) > 0 || ruhig_.TastenHinein(zelle).has_value());
}

std::optional<std::string> Wegplan::Tasten(int zelle) {
  if (gesperrt_ || zelle < 1 || zelle > Zellen) return std::nullopt;
  // A teleporter the figure can stand on (sent there by another) or step
  // into (and be sent on): the shorter way.
  auto hinein = ruhig_.TastenHinein(zelle);
  if (ruhig_.Abstand(zelle) > 0 && (!hinein || ruhig_.Abstand(zelle) <= static_cast<int>(hinein->size())))
    return ruhig_.Tasten(zelle);
  if (hinein) return hinein;
  if (ruhig_.Abstand(zelle) == 0) return std::nullopt;  // the figure's own cell
  if (!weit_) WeitSuchen();
  std::optional<std::string> weg;
  if (const int k = weit_->bei[static_cast<size_t>(zelle)]; k > 0) weg = weit_->Tasten(k);
  if (const int k = weit_->hinein[static_cast<size_t>(zelle)]; k >= 0) {
    std::string t = weit_->Tasten(k) + weit_->hineinTaste[static_cast<size_t>(zelle)];
    if (!weg || t.size() < weg->size()) weg = std::move(t);
  }
  return weg;
}

void Wegplan::WeitSuchen() {
  weit_ = std::make_unique<Weit>();
  Weit& w = *weit_;
  w.bei.fill(-1);
  w.hinein.fill(-1);
  const int start = ZellIndex(start_.SpielerX, start_.SpielerY);
  if (!AufBrett(start_.SpielerX, start_.SpielerY)) return;
  w.knoten.push_back({start_, -1, 0, false});
  w.bei[static_cast<size_t>(start)] = 0;
  loeser::Motor motor;
  for (size_t i = 0; i < w.knoten.size(); ++i) {
    if (w.knoten[i].sieg) continue;
    const int c = ZellIndex(w.knoten[i].stand.SpielerX, w.knoten[i].stand.SpielerY);
    for (int t = 0; t < 4; ++t) {
      const int nx = IndexX(c) + kPfeile[t].dx, ny = IndexY(c) + kPfeile[t].dy;
      if (!AufBrett(nx, ny)) continue;
      motor.Laden(w.knoten[i].stand);
      const bool sieg = motor.Druecken(t);
      const Spielzustand& r = motor.Zustand();
      const int ziel = ZellIndex(r.SpielerX, r.SpielerY);
      if (ziel == c || planer::ObjekteVerschieden(w.knoten[i].stand, r)) continue;
      const int n = ZellIndex(nx, ny);
      if (ziel != n && w.hinein[static_cast<size_t>(n)] < 0) {
        w.hinein[static_cast<size_t>(n)] = static_cast<int>(i);
        w.hineinTaste[static_cast<size_t>(n)] = Buchstabe(t);
      }
      if (w.bei[static_cast<size_t>(ziel)] >= 0) continue;
      w.bei[static_cast<size_t>(ziel)] = static_cast<int>(w.knoten.size());
      w.knoten.push_back({r, static_cast<int>(i), Buchstabe(t), sieg});
    }
  }
}

}  // namespace kribbo
