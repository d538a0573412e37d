/*
 * Helpers for the planners: a position's bytes without the figure, a check on the objects, and a
 * breadth-first search of the figure's quiet area. Suchen takes a step directly where the free
 * steps call both cells plain. Otherwise it presses the key through the engine and keeps the step
 * only when the position's bytes, the figure aside, stay as they were. It records distances, the
 * key that reached each cell and the first key into a teleporter for Tasten and TastenHinein.
 */
#include "planer/stellung.h"

#include <cstring>
#include <string_view>

#include "game/stand.h"
#include "loeser/freie_schritte.h"

namespace kribbo::planer {

void OhneFigur(const Spielzustand& z, std::string& aus) {
  aus.clear();
  PositionsFelder(z, [&aus](const char* name, const auto& wert) {
    const std::string_view n = name;
    if (n == "SpielerX" || n == "SpielerY") return;
    aus.append(reinterpret_cast<const char*>(&wert), sizeof wert);
  });
}

bool ObjekteVerschieden(const Spielzustand& a, const Spielzustand& b) {
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if ((Schiebbar(a.Feld[x][y]) || Schiebbar(b.Feld[x][y])) && a.Feld[x][y] != b.Feld[x][y]) return true;
  return false;
}

void RuhigesGebiet::Suchen(const Spielzustand& z) {
  zellen_.clear();
  abstand_.fill(-1);
  hinein_.fill({});
  sieg_ = 0;
  const int start = ZellIndex(z.SpielerX, z.SpielerY);
  // A figure off the board gives an empty area, with Drin false for every cell.
  if (!AufBrett(z.SpielerX, z.SpielerY)) return;
  zellen_.push_back(start);
  abstand_[start] = 0;
  OhneFigur(z, basis_);

  const loeser::FreieSchritte frei(z);
  const bool zielFrei = !loeser::FreieSchritte::SiegBereit(z);
  auto plain = [&](int x, int y) { return !nurMotor_ && frei.Frei(z, x, y, zielFrei); };

  Spielzustand probe = z;
  for (size_t i = 0; i < zellen_.size(); ++i) {
    const int c = zellen_[i], x = IndexX(c), y = IndexY(c);
    if (c == sieg_) continue;  // the level is solved there: no key goes on
    const bool hierPlain = plain(x, y);
    for (int t = 0; t < 4; ++t) {
      const int nx = x + kPfeile[t].dx, ny = y + kPfeile[t].dy;
      if (!AufBrett(nx, ny)) continue;
      const int n = ZellIndex(nx, ny);
      // Into a plain cell the figure just lands: known, it is known by a way no longer.
      const bool dortPlain = plain(nx, ny);
      if (abstand_[n] >= 0 && dortPlain) continue;
      int ziel = 0;
      if (hierPlain && dortPlain) {
        ziel = n;
      } else if (hierPlain && !nurMotor_ &&
                 (z.Feld[nx][ny] == Kachel::Mauer || z.Feld[nx][ny] == Kachel::Falltuer || Schiebbar(z.Feld[nx][ny]))) {
        // From a plain cell a wall or a closed trapdoor blocks and changes
        // nothing; a box, ball or star is pushed or blocks: no quiet step either.
        continue;
      } else {
        probe.SpielerX = static_cast<Wert>(x);
        probe.SpielerY = static_cast<Wert>(y);
        motor_.Laden(probe);
        ++fragen_;
        const bool geloest = motor_.Druecken(t);
        const Spielzustand& r = motor_.Zustand();
        OhneFigur(r, puffer_);
        if (puffer_ != basis_) continue;  // something besides the figure changed
        ziel = ZellIndex(r.SpielerX, r.SpielerY);
        if (ziel == c) continue;  // blocked
        if (geloest) sieg_ = ziel;
        // The figure ended elsewhere than the next cell, so it was sent on; the first key into
        // that cell is kept for TastenHinein.
        if (ziel != n && hinein_[n].taste == 0) hinein_[n] = {static_cast<short>(c), Buchstabe(t)};
        if (abstand_[ziel] >= 0) continue;
      }
      abstand_[ziel] = abstand_[c] + 1;
      herkunft_[ziel] = {static_cast<short>(c), Buchstabe(t)};
      zellen_.push_back(ziel);
    }
  }
}

std::string RuhigesGebiet::Tasten(int zelle) const {
  if (!Drin(zelle)) return "";
  std::string w;
  // Follows herkunft_ back to the start, then reverses. If the start reaches B by R and B reaches
  // C by D, the letters for C are collected as DR and returned as RD.
  for (int k = zelle; abstand_[k] > 0; k = herkunft_[k].von) w += herkunft_[k].taste;
  return std::string(w.rbegin(), w.rend());
}

std::optional<std::string> RuhigesGebiet::TastenHinein(int zelle) const {
  if (zelle < 1 || zelle > kribbo::Zellen || hinein_[zelle].taste == 0) return std::nullopt;
  return Tasten(hinein_[zelle].von) + hinein_[zelle].taste;
}

}  // namespace kribbo::planer
