// Building a candidate: a room in the board, split by walls whose one way
// through is a mechanism, inner walls, then the objects the mechanisms bring.
// The dice decide everything; the solver decides later whether it is a level.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "board/brett.h"
#include "board/kacheln.h"
#include "erfinder/teile.h"
#include "game/schritt.h"

namespace kribbo::erfinder {

namespace {

// How a wall across the room lets the figure through.
enum class Tor { Falltuer, Beamer, Stern };

// What a cell must offer to what is put there.
enum class Platz {
  Frei,     // anything: the start, flags, apples, the circle, the button
  Rand,     // a cell beside a wall: the goal
  Objekt,   // a box, ball or star: it can be pushed along one line both ways
  Ankunft,  // a target or a hole: something can be pushed into it
  Oel,      // oil: a ball pushed in can leave it on every side
};

struct Groessen {
  int breiteVon, breiteBis, hoeheVon, hoeheBis;
  int wandTeiler;  // one inner wall piece per this many cells of the room
  int objekteBis;  // boxes, balls, apples: at most this many of each
};

Groessen GroessenFuer(Stufe s) {
  switch (s) {
    case Stufe::Leicht: return {8, 12, 5, 7, 14, 1};
    case Stufe::Mittel: return {10, 15, 5, 8, 11, 2};
    case Stufe::Schwer: return {10, 15, 5, 8, 10, 2};
    case Stufe::Meister: return {11, 15, 6, 8, 10, 2};
  }
  return {10, 15, 5, 8, 11, 2};
}

class Bau {
 public:
  Bau(Stufe stufe, Zufall& z) : stufe_(stufe), z_(z) {
    for (auto& spalte : g_) spalte.fill(Kachel::Mauer);
    for (auto& spalte : teil_) spalte.fill(-1);
  }

  bool Raum(int gates, std::vector<Tor> tore);
  bool Fuellen(Mechaniken m);
  void Spiegeln();
  const LevelCodes& Codes() const { return g_; }

 private:
  bool Boden(int x, int y) const { return AufBrett(x, y) && !IstRand(x, y) && g_[x][y] != Kachel::Mauer; }
  bool Mauer(int x, int y) const { return !AufBrett(x, y) || g_[x][y] == Kachel::Mauer; }
  // Every part is one piece of floor (gates and the cells before them count as floor).
  bool Zusammen() const;
  // A free floor cell of the parts von..bis (object region), marked as taken; nothing when none is left.
  using Karte = std::array<std::array<int, Zeilen + 1>, Spalten + 1>;
  // Pushes an object needs at least from each cell onto (tx, ty) over the
  // fixed tiles placed so far (other objects are taken as gone); -1 where it
  // never gets there.
  Karte Hinweg(int tx, int ty) const;
  // A free cell of the parts von..bis (an object region) that fits platz,
  // marked as taken; with a map, one at least `mindest` pushes from its end
  // (or any from which it gets there when none is that far).
  std::optional<std::pair<int, int>> Nehmen(int von, int bis, Platz platz, const Karte* karte = nullptr,
                                            int mindest = 1);
  bool Passt(int x, int y, Platz platz) const;
  // The object region of part p: parts joined without a teleporter wall.
  std::pair<int, int> Region(int p) const {
    int von = p, bis = p;
    while (von > 0 && tore_[static_cast<size_t>(von - 1)] != Tor::Beamer) --von;
    while (bis < teile_ - 1 && tore_[static_cast<size_t>(bis)] != Tor::Beamer) ++bis;
    return {von, bis};
  }
  std::optional<std::pair<int, int>> Setzen(int von, int bis, Code c, Platz platz, const Karte* karte = nullptr,
                                            int mindest = 1) {
    auto p = Nehmen(von, bis, platz, karte, mindest);
    if (p) g_[p->first][p->second] = c;
    return p;
  }

  Stufe stufe_;
  Zufall& z_;
  LevelCodes g_{};
  std::array<std::array<int, Zeilen + 1>, Spalten + 1> teil_{};  // part of each floor cell, -1 for wall
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> belegt_{};  // taken or kept free
  std::vector<Tor> tore_;              // the wall after part k
  std::vector<std::pair<int, int>> torZellen_;
  int teile_ = 1;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

bool Bau::Zusammen() const {
  std::array<std::array<bool, Zeilen + 1>, Spalten + 1> gesehen{};
  std::vector<int> anfang(static_cast<size_t>(teile_), -1);
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (teil_[x][y] >= 0 && Boden(x, y) && anfang[static_cast<size_t>(teil_[x][y])] < 0)
        anfang[static_cast<size_t>(teil_[x][y])] = ZellIndex(x, y);
  for (int p = 0; p < teile_; ++p) {
    const int a = anfang[static_cast<size_t>(p)];
    if (a < 0) return false;
    std::vector<int> offen{a};
    gesehen[IndexX(a)][IndexY(a)] = true;
    while (!offen.empty()) {
      const int c = offen.back();
      offen.pop_back();
      for (int r = 0; r < 4; ++r) {
        const int nx = IndexX(c) + kPfeile[r].dx, ny = IndexY(c) + kPfeile[r].dy;
        if (!Boden(nx, ny) || teil_[nx][ny] != p || gesehen[nx][ny]) continue;
        gesehen[nx][ny] = true;
        offen.push_back(ZellIndex(nx, ny));
      }
    }
  }
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (teil_[x][y] >= 0 && Boden(x, y) && !gesehen[x][y]) return false;
  return true;
}

bool Bau::Raum(int gates, std::vector<Tor> tore) {
  const Groessen gr = GroessenFuer(stufe_);
  int breite = z_.Zwischen(gr.breiteVon, gr.breiteBis);
  const int hoehe = z_.Zwischen(gr.hoeheVon, gr.hoeheBis);
  breite = std::min(Spalten - 2, std::max(breite, 4 * gates + 3));
  x0_ = z_.Zwischen(2, Spalten - 1 - breite + 1);
  y0_ = z_.Zwischen(2, Zeilen - 1 - hoehe + 1);
  x1_ = x0_ + breite - 1;
  y1_ = y0_ + hoehe - 1;
  for (int x = x0_; x <= x1_; ++x)
    for (int y = y0_; y <= y1_; ++y) g_[x][y] = Kachel::Leer;

  // The walls across: g + 1 parts of at least three columns each.
  tore_ = std::move(tore);
  teile_ = gates + 1;
  std::vector<int> breiten(static_cast<size_t>(teile_), 3);
  for (int rest = breite - gates - 3 * teile_; rest > 0; --rest) ++breiten[static_cast<size_t>(z_.Zahl(teile_))];
  int x = x0_;
  std::vector<int> wandX;
  for (int p = 0; p < teile_; ++p) {
    for (int i = 0; i < breiten[static_cast<size_t>(p)]; ++i, ++x)
      for (int y = y0_; y <= y1_; ++y) teil_[x][y] = p;
    if (p + 1 < teile_) {
      wandX.push_back(x);
      for (int y = y0_; y <= y1_; ++y) g_[x][y] = Kachel::Mauer;
      ++x;
    }
  }
  for (int k = 0; k < gates; ++k) {
    const int wx = wandX[static_cast<size_t>(k)];
    if (tore_[static_cast<size_t>(k)] == Tor::Beamer) {
      torZellen_.emplace_back(0, 0);
      continue;
    }
    const int y = z_.Zwischen(y0_, y1_);
    g_[wx][y] = tore_[static_cast<size_t>(k)] == Tor::Falltuer ? Kachel::Falltuer : Kachel::Stern;
    torZellen_.emplace_back(wx, y);
    belegt_[wx][y] = true;
    belegt_[wx - 1][y] = belegt_[wx + 1][y] = true;  // the way to the gate stays open
  }

  // Corners cut off, then pieces of wall inside; each only where every part stays one piece.
  auto versuchen = [&](const std::vector<std::pair<int, int>>& zellen) {
    for (const auto& [cx, cy] : zellen)
      if (cx < x0_ || cx > x1_ || cy < y0_ || cy > y1_ || g_[cx][cy] != Kachel::Leer || belegt_[cx][cy]) return;
    for (const auto& [cx, cy] : zellen) g_[cx][cy] = Kachel::Mauer;
    if (Zusammen()) return;
    for (const auto& [cx, cy] : zellen) g_[cx][cy] = Kachel::Leer;
  };
  for (int ecke = 0; ecke < 4; ++ecke) {
    if (!z_.Prozent(45)) continue;
    const int w = z_.Zwischen(1, 3), h = z_.Zwischen(1, 2);
    std::vector<std::pair<int, int>> zellen;
    for (int i = 0; i < w; ++i)
      for (int j = 0; j < h; ++j) zellen.emplace_back(ecke & 1 ? x1_ - i : x0_ + i, ecke & 2 ? y1_ - j : y0_ + j);
    versuchen(zellen);
  }
  const int stuecke = breite * hoehe / gr.wandTeiler;
  for (int i = 0; i < stuecke; ++i) {
    const int cx = z_.Zwischen(x0_, x1_), cy = z_.Zwischen(y0_, y1_);
    switch (z_.Zahl(5)) {
      case 0: versuchen({{cx, cy}}); break;
      case 1: versuchen({{cx, cy}, {cx + 1, cy}}); break;
      case 2: versuchen({{cx, cy}, {cx, cy + 1}}); break;
      case 3: versuchen({{cx, cy}, {cx + 1, cy}, {cx, cy + 1}}); break;
      default: versuchen({{cx, cy}, {cx + 1, cy}, {cx + 2, cy}}); break;
    }
  }
  return Zusammen();
}

bool Bau::Passt(int x, int y, Platz platz) const {
  auto offen = [&](int r, int k) { return !Mauer(x + k * kPfeile[r].dx, y + k * kPfeile[r].dy); };
  switch (platz) {
    case Platz::Frei: return true;
    case Platz::Rand: return Mauer(x - 1, y) || Mauer(x + 1, y) || Mauer(x, y - 1) || Mauer(x, y + 1);
    case Platz::Objekt: return (offen(0, 1) && offen(2, 1)) || (offen(1, 1) && offen(3, 1));
    case Platz::Ankunft:
      for (int r = 0; r < 4; ++r)
        if (offen(r, 1) && offen(r, 2)) return true;
      return false;
    case Platz::Oel:
      for (int r = 0; r < 4; ++r)
        if (!offen(r, 1)) return false;
      return Passt(x, y, Platz::Ankunft);
  }
  return true;
}

Bau::Karte Bau::Hinweg(int tx, int ty) const {
  Karte weit;
  for (auto& s : weit) s.fill(-1);
  auto sperrtObjekt = [&](int x, int y) {
    const Code c = g_[x][y];
    return Mauer(x, y) || c == Kachel::Ziel || c == Kachel::Beamer || c == Kachel::Kreis ||
           (c >= Kachel::RotesLoch && c <= Kachel::GelbesLoch);
  };
  auto sperrtFigur = [&](int x, int y) { return Mauer(x, y) || g_[x][y] == Kachel::Beamer; };
  std::vector<std::pair<int, int>> offen{{tx, ty}};
  weit[tx][ty] = 0;
  for (size_t i = 0; i < offen.size(); ++i) {
    const auto [x, y] = offen[i];
    for (int r = 0; r < 4; ++r) {
      const int cx = x - kPfeile[r].dx, cy = y - kPfeile[r].dy, fx = cx - kPfeile[r].dx, fy = cy - kPfeile[r].dy;
      if (!AufBrett(cx, cy) || weit[cx][cy] >= 0 || sperrtObjekt(cx, cy) || sperrtFigur(fx, fy)) continue;
      weit[cx][cy] = weit[x][y] + 1;
      offen.emplace_back(cx, cy);
    }
  }
  return weit;
}

std::optional<std::pair<int, int>> Bau::Nehmen(int von, int bis, Platz platz, const Karte* karte, int mindest) {
  std::vector<std::pair<int, int>> frei, nah;
  for (int x = x0_; x <= x1_; ++x)
    for (int y = y0_; y <= y1_; ++y) {
      if (g_[x][y] != Kachel::Leer || belegt_[x][y] || teil_[x][y] < von || teil_[x][y] > bis) continue;
      if (!Passt(x, y, platz)) continue;
      if (!karte) {
        frei.emplace_back(x, y);
      } else if ((*karte)[x][y] >= mindest) {
        frei.emplace_back(x, y);
      } else if ((*karte)[x][y] >= 1) {
        nah.emplace_back(x, y);
      }
    }
  if (frei.empty()) frei = std::move(nah);
  if (frei.empty()) return std::nullopt;
  const auto p = z_.Eines(frei);
  belegt_[p.first][p.second] = true;
  return p;
}

bool Bau::Fuellen(Mechaniken m) {
  const Groessen gr = GroessenFuer(stufe_);
  const int letzter = teile_ - 1;
  auto hat = [&](Mechanik k) { return (m & Bit(k)) != 0; };
  // Of each kind one or a few; one when three mechanisms or more share the room.
  const int bis = std::popcount(m) >= 3 ? 1 : gr.objekteBis;
  auto anzahl = [&](int von) { return z_.Zwischen(von, std::max(von, bis)); };
  const int weit = stufe_ == Stufe::Leicht ? 2 : stufe_ == Stufe::Mittel ? 3 : 4;  // pushes an object has at least to go
  const bool torStern = std::find(tore_.begin(), tore_.end(), Tor::Stern) != tore_.end();

  // The start in the first part, the goal in the last: on its edge, and far
  // from the start when there is only one part.
  auto start = Nehmen(0, 0, Platz::Frei);
  if (!start) return false;
  g_[start->first][start->second] = Kachel::Start;
  std::optional<std::pair<int, int>> ziel;
  if (teile_ > 1) {
    ziel = Nehmen(letzter, letzter, Platz::Rand);
  } else {
    // Among the edge cells, one of the farther half by steps.
    std::array<std::array<int, Zeilen + 1>, Spalten + 1> weit{};
    for (auto& s : weit) s.fill(-1);
    std::vector<int> offen{ZellIndex(start->first, start->second)};
    weit[start->first][start->second] = 0;
    for (size_t i = 0; i < offen.size(); ++i) {
      const int c = offen[i];
      for (int r = 0; r < 4; ++r) {
        const int nx = IndexX(c) + kPfeile[r].dx, ny = IndexY(c) + kPfeile[r].dy;
        if (!Boden(nx, ny) || weit[nx][ny] >= 0) continue;
        weit[nx][ny] = weit[IndexX(c)][IndexY(c)] + 1;
        offen.push_back(ZellIndex(nx, ny));
      }
    }
    int fern = 0;
    for (int c : offen) fern = std::max(fern, weit[IndexX(c)][IndexY(c)]);
    for (int c : offen) {
      const int x = IndexX(c), y = IndexY(c);
      if (weit[x][y] * 2 < fern) belegt_[x][y] = true;  // kept from the goal only
    }
    ziel = Nehmen(0, 0, Platz::Rand);
    for (int c : offen) {
      const int x = IndexX(c), y = IndexY(c);
      if (weit[x][y] * 2 < fern && g_[x][y] == Kachel::Leer && !(x == start->first && y == start->second))
        belegt_[x][y] = false;
    }
    belegt_[start->first][start->second] = true;
  }
  if (!ziel) return false;
  g_[ziel->first][ziel->second] = Kachel::Ziel;

  // The gates: a teleporter on each side, the button before a trapdoor, a second star before a star.
  for (size_t k = 0; k < tore_.size(); ++k) {
    const int p = static_cast<int>(k);
    switch (tore_[k]) {
      case Tor::Beamer:
        if (!Setzen(p, p, Kachel::Beamer, Platz::Frei) || !Setzen(p + 1, p + 1, Kachel::Beamer, Platz::Frei))
          return false;
        break;
      case Tor::Falltuer: {
        // The button, and a box of its own to hold it (one for a target is
        // needed there).
        const auto b = Setzen(Region(p).first, p, Kachel::Knopf, Platz::Ankunft);
        if (!b) return false;
        const Karte k = Hinweg(b->first, b->second);
        if (!Setzen(Region(p).first, p, Kachel::Kiste, Platz::Objekt, &k, weit)) return false;
        break;
      }
      case Tor::Stern: {
        // Its partner, to be pushed beside it from this side.
        const auto [tx, ty] = torZellen_[k];
        const Karte karte = Hinweg(tx - 1, ty);
        if (!Setzen(Region(p).first, p, Kachel::Stern, Platz::Objekt, &karte, weit)) return false;
        break;
      }
    }
  }
  auto irgendwo = [&](Code c) {
    const auto [von, bis] = Region(z_.Zahl(teile_));
    return Setzen(von, bis, c, Platz::Frei).has_value();
  };

  if (hat(Mechanik::Falltueren) &&
      std::find(tore_.begin(), tore_.end(), Tor::Falltuer) == tore_.end()) {
    return false;  // the room had no place for the wall with the trapdoor
  }
  if (hat(Mechanik::Kisten)) {
    for (int i = anzahl(1); i > 0; --i) {
      const auto [von, bis] = Region(z_.Zahl(teile_));
      const auto t = Setzen(von, bis, Kachel::Parkplatz, Platz::Ankunft);
      if (!t) return false;
      const Karte k = Hinweg(t->first, t->second);
      if (!Setzen(von, bis, Kachel::Kiste, Platz::Objekt, &k, weit)) return false;
    }
  }
  if (hat(Mechanik::Kugeln)) {
    // A ball whose hole has another colour passes oil of the hole's colour on its way.
    const int oelProzent = stufe_ == Stufe::Leicht ? 40 : 75;
    bool oel = false;
    for (int i = anzahl(1); i > 0; --i) {
      const auto [von, bis] = Region(z_.Zahl(teile_));
      const int farbe = z_.Zahl(3);
      const bool mitOel = z_.Prozent(oelProzent) || (i == 1 && !oel && stufe_ != Stufe::Leicht);
      const int loch = mitOel ? (farbe + 1 + z_.Zahl(2)) % 3 : farbe;
      const auto h = Setzen(von, bis, static_cast<Code>(Kachel::RotesLoch + loch), Platz::Ankunft);
      if (!h) return false;
      Karte k = Hinweg(h->first, h->second);
      if (mitOel) {
        const auto o = Setzen(von, bis, static_cast<Code>(Kachel::OelRot + loch), Platz::Oel, &k, 2);
        if (!o) return false;
        k = Hinweg(o->first, o->second);
        oel = true;
      }
      if (!Setzen(von, bis, static_cast<Code>(Kachel::RoteKugel + farbe), Platz::Objekt, &k, mitOel ? 2 : weit))
        return false;
    }
  }
  if (hat(Mechanik::Sterne) && !torStern) {
    // Two that must meet, sometimes three.
    const int sterne = stufe_ >= Stufe::Schwer && z_.Prozent(40) ? 3 : 2;
    const auto [von, bis] = Region(z_.Zahl(teile_));
    const auto erster = Setzen(von, bis, Kachel::Stern, Platz::Objekt);
    if (!erster) return false;
    // The second is brought beside the first: pushed onto one of its neighbours.
    const int r = z_.Zahl(4);
    const int nx = erster->first + kPfeile[r].dx, ny = erster->second + kPfeile[r].dy;
    if (Mauer(nx, ny)) return false;
    const Karte k = Hinweg(nx, ny);
    for (int i = 1; i < sterne; ++i)
      if (!Setzen(von, bis, Kachel::Stern, Platz::Objekt, &k, weit)) return false;
  }
  if (hat(Mechanik::Fahnen)) {
    for (int i = 0; i < 2; ++i)
      if (!irgendwo(Kachel::Fahne)) return false;
  }
  if (hat(Mechanik::Aepfel)) {
    for (int i = anzahl(1) + (stufe_ == Stufe::Leicht ? 0 : 1); i > 0; --i)
      if (!irgendwo(Kachel::Apfel)) return false;
  }
  if (hat(Mechanik::Spur)) {
    if (!irgendwo(Kachel::Kreis)) return false;
  }
  return true;
}

void Bau::Spiegeln() {
  const bool waagrecht = z_.Prozent(50), senkrecht = z_.Prozent(50);
  LevelCodes neu = g_;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      neu[waagrecht ? Spalten + 1 - x : x][senkrecht ? Zeilen + 1 - y : y] = g_[x][y];
  g_ = neu;
}

}  // namespace

Mechaniken Auswaehlen(const ErfinderWunsch& wunsch, Zufall& zufall) {
  Mechaniken m = wunsch.pflicht & wunsch.erlaubt;
  if (m == wunsch.erlaubt) return m;
  int ziel = 1;
  switch (wunsch.stufe) {
    case Stufe::Leicht: ziel = zufall.Zwischen(1, 2); break;
    case Stufe::Mittel: ziel = zufall.Zwischen(2, 3); break;
    case Stufe::Schwer: ziel = zufall.Zwischen(2, 4); break;
    case Stufe::Meister: ziel = zufall.Zwischen(2, 4); break;
  }
  std::vector<Mechanik> uebrig;
  for (const auto& art : kMechaniken)
    if ((wunsch.erlaubt & Bit(art.mechanik)) && !(m & Bit(art.mechanik))) uebrig.push_back(art.mechanik);
  zufall.Mischen(uebrig);
  // From "mittel" on something is pushed: a level of teleporters, apples,
  // flags and the trail alone is a walk.
  constexpr Mechaniken kSchieben = Bit(Mechanik::Kisten) | Bit(Mechanik::Kugeln) | Bit(Mechanik::Sterne) |
                                   Bit(Mechanik::Falltueren);
  if (wunsch.stufe != Stufe::Leicht && !(m & kSchieben)) {
    const auto k = std::find_if(uebrig.begin(), uebrig.end(), [&](Mechanik x) { return (Bit(x) & kSchieben) != 0; });
    if (k != uebrig.end()) std::rotate(uebrig.begin(), k, k + 1);
  }
  for (Mechanik k : uebrig) {
    if (std::popcount(m) >= ziel) break;
    m |= Bit(k);
  }
  return m;
}

std::optional<LevelCodes> Bauen(Stufe stufe, Mechaniken m, Zufall& zufall) {
  std::vector<Tor> tore;
  if (m & Bit(Mechanik::Falltueren)) tore.push_back(Tor::Falltuer);
  if (m & Bit(Mechanik::Beamer)) tore.push_back(Tor::Beamer);
  if ((m & Bit(Mechanik::Sterne)) && tore.size() < 2 && zufall.Prozent(50)) tore.push_back(Tor::Stern);
  zufall.Mischen(tore);
  Bau bau(stufe, zufall);
  const int gates = static_cast<int>(tore.size());
  if (!bau.Raum(gates, std::move(tore)) || !bau.Fuellen(m)) return std::nullopt;
  bau.Spiegeln();
  return bau.Codes();
}

}  // namespace kribbo::erfinder
