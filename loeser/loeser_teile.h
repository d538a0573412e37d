// Pieces both searches share: the one adapter to the game's engine, packed
// positions and the seen-set, the limits, dead cells and frozen objects, and
// lower bounds on the keys still needed.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/zustand.h"
#include "game/effekte.h"
#include "game/spiel.h"
#include "loeser/loeser.h"

namespace kribbo::loeser {

// ---------------------------------------------------------------------------
// The adapter: the only place that touches the engine. Loads a position,
// presses an arrow key on it in place through the engine's fast arrow (no
// timeline, no sound, no copy of the game), and says whether the level was
// solved. One Motor serves the positions of one level.
// ---------------------------------------------------------------------------
class Motor {
 public:
  // The start position of a level given as codes.
  static Spielzustand Anfang(const LevelCodes& codes) {
    KeineEffekte still;
    Spiel s(still, std::make_unique<SpeicherQuelle>(codes));
    s.VerlaufFuehren(false);
    s.LevelStarten(1);
    return s.stand();
  }

  void Laden(const Spielzustand& z) {
    static_cast<Spielzustand&>(stand_) = z;
    stand_.erfolg.Frame1 = false;
    if (!festeDa_) {
      feste_ = Feste::Von(z);
      festeDa_ = true;
    }
  }
  // t: 0 up, 1 right, 2 down, 3 left. True when the key solves the level.
  bool Druecken(int t) {
    stand_.erfolg.Frame1 = false;  // a key after a solving one goes on from there
    return PfeilSchnell(stand_, t, feste_);
  }
  const Spielzustand& Zustand() const { return stand_; }
  // A position to change in place (to normalise it); the next key starts from it.
  Spielzustand& Zustand() { return stand_; }

 private:
  Spielstand stand_;  // the position after the last key, to read and change
  Feste feste_;
  bool festeDa_ = false;
};

// Key index t is the arrow kPfeile[t]: 0 up, 1 right, 2 down, 3 left.
inline constexpr char kBuchstabe[4] = {kPfeile[0].buchstabe, kPfeile[1].buchstabe, kPfeile[2].buchstabe,
                                       kPfeile[3].buchstabe};
inline constexpr int kDx[4] = {kPfeile[0].dx, kPfeile[1].dx, kPfeile[2].dx, kPfeile[3].dx};
inline constexpr int kDy[4] = {kPfeile[0].dy, kPfeile[1].dy, kPfeile[2].dy, kPfeile[3].dy};
int TastenIndex(char c);  // -1 for anything but U R D L

// Plays keys from a position; true when the last key solves the level and
// none before it does.
bool SpieltZumSieg(const Spielzustand& von, const std::string& tasten);

// ---------------------------------------------------------------------------
// Packed positions: a position as its difference from a base position (the
// changed bytes of Feld, Boden and the cell pictures) plus the few scalars
// that decide the rest of the game. Equal positions pack to equal bytes.
// Left out on purpose, because only the window shows them or a level keeps
// them: DrehBild, StartGefunden, LevelNr. FahnenZahl is capped at 2: from the third
// activation on nothing changes any more.
// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// Limits: time, positions, memory and a cancel flag, checked as the search
// grows.
// ---------------------------------------------------------------------------
class Waechter {
 public:
  explicit Waechter(const LoeserGrenzen& g)
      : g_(g), start_(g.beginn == std::chrono::steady_clock::time_point{} ? std::chrono::steady_clock::now() : g.beginn) {}
  double Sekunden() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  // The time is up or the search was cancelled: for work between two
  // checks that can take long (growing the store's table).
  bool Vorbei() const {
    return (g_.abbruch && g_.abbruch->load(std::memory_order_relaxed)) || Sekunden() > g_.sekunden;
  }
  // The reason to stop, or Ende::Geloest when the search may go on.
  LoeserEnde Pruefen(std::uint64_t stellungen, size_t bytes) const {
    if (g_.abbruch && g_.abbruch->load(std::memory_order_relaxed)) return LoeserEnde::Abgebrochen;
    if (bytes > g_.bytes) return LoeserEnde::Speicher;
    if (stellungen > g_.zustaende) return LoeserEnde::Stellungen;
    if (Sekunden() > g_.sekunden) return LoeserEnde::Zeit;
    return LoeserEnde::Geloest;
  }
  size_t Bytegrenze() const { return g_.bytes; }

 private:
  LoeserGrenzen g_;
  std::chrono::steady_clock::time_point start_;
};

// ---------------------------------------------------------------------------
// Every position seen, with the way back to its parent. The packed bytes are
// the key of an exact hash set.
// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// What a level's fixed features allow. Computed once from a position; walls,
// holes, the goal, teleporters and circles never go away, so what is called
// dead here stays dead.
// ---------------------------------------------------------------------------
class Tafeln {
 public:
  explicit Tafeln(const Spielzustand& s);

  static constexpr int kWeit = 1 << 12;
  // The fast search's estimate of a position proved dead on the way.
  static constexpr int kTot = 1 << 30;

  // Pushes a box needs at least from a cell onto a box target; kWeit if none.
  int KisteWeg(int x, int y) const { return kiste_[x][y]; }
  // Pushes a ball of colour k (1..3) needs at least to vanish; kWeit if it can't.
  int KugelWeg(int x, int y, int k) const { return kugel_[x][y][k]; }
  // Key presses the figure needs at least from its cell to the goal. The
  // figure may stand on a wall (a flag that has just become one): then it
  // first steps off.
  int ZielWeg(const Spielzustand& z) const {
    const int x = z.SpielerX, y = z.SpielerY;
    if (z.Feld[x][y] != Kachel::Mauer) return ziel_[x][y];
    int w = kWeit;
    for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}})
      w = std::min(w, ziel_[x + dx][y + dy] + 1);
    return std::min(w, kWeit);
  }

  int Parkplaetze() const { return parkplaetze_; }
  bool Schlucken() const { return schlucken_; }  // a button can open trapdoors

  // Lower bound on the keys still needed to solve from z (admissible).
  int Schranke(const Spielzustand& z) const;
  // A guide for the fast search: smaller is closer to a solution; kTot
  // when no box can be given a target of its own (the position is dead).
  int Schaetzung(const Spielzustand& z) const;

  // Proves that z cannot be solved any more; the reason in German, or
  // nothing when no proof was found.
  std::optional<std::string> Tot(const Spielzustand& z) const;
  // The same proofs without the words, for the inner loop of a search; the
  // figure's reach is looked at only where teleporters or flags can cut it.
  bool SchnellTot(const Spielzustand& z) const;

  // The level holds nothing but walls, floor, boxes, box targets and goals
  // (no other tile can ever appear): what is left to do lies in the boxes.
  bool NurKisten() const { return nurKisten_; }
  // The object on cell (x, y) can never move again.
  bool Fest(const Spielzustand& z, int x, int y) const {
    std::uint32_t besucht[(Zellen + 32) / 32 + 1] = {};
    return Eingefroren(z, x, y, besucht);
  }
  // In such a level: a corral whose boxes must be pushed before anything
  // else counts (see korral.cpp). True when one was found; `schuebe` then
  // holds the pushes into it (figure's cell, key), empty when there is none
  // and the position is dead. `gebiet`: the figure's free area as bits.
  bool Korral(const Spielzustand& z, const std::uint32_t* gebiet, std::vector<std::pair<int, int>>& schuebe) const;

 private:
  bool Eingefroren(const Spielzustand& z, int x, int y, std::uint32_t* besucht) const;
  // Cells the figure could still ever stand on, as bits by cell index: every
  // cell but a wall is taken as open, teleporters lead where they lead.
  void Erreichbar(const Spielzustand& z, std::uint32_t* bits) const;
  bool Nachbar(const std::uint32_t* bits, int x, int y) const;
  bool ZielDa(const std::uint32_t* bits) const;  // some goal among the cells
  bool AchseBlockiert(const Spielzustand& z, int x, int y, int dx, int dy, std::uint32_t* besucht) const;

  int parkplaetze_ = 0;
  bool schlucken_ = false;
  bool nurKisten_ = false;
  int kisten_ = 0;  // boxes at the start; in a level of boxes alone they never vanish
  int offeneZellen_ = 0;  // cells that are no wall
  std::vector<std::pair<std::uint8_t, std::uint8_t>> objektZellen_;  // cells an object could ever stand on
  std::vector<std::pair<std::uint8_t, std::uint8_t>> fahnenZellen_;  // flags not yet activated
  std::vector<int> beamer_;                                          // teleporters in scan order
  std::vector<int> ziele_;                                           // goal cells
  bool keinSchub_[Spalten + 2][Zeilen + 2];  // the figure never pushes from here: walls and pockets
  int kiste_[Spalten + 2][Zeilen + 2];
  int knopf_[Spalten + 2][Zeilen + 2];  // pushes an object needs at least onto a button
  // Per box target: pushes a box needs at least from each cell onto it
  // (at most 60), kNie where it can never get there.
  static constexpr std::uint16_t kNie = 10000;
  std::vector<std::array<std::uint16_t, Zellen + 1>> zuParkplatz_;
  // Boxes matched to distinct targets, least pushes in all; kWeit when every
  // matching needs a pair that can never be made.
  int Zuordnung(const Spielzustand& z) const;
  int kugel_[Spalten + 2][Zeilen + 2][4];
  int ziel_[Spalten + 2][Zeilen + 2];
  int letzterWeg_ = kWeit;  // see the constructor: the walk after the last push
};

// ---------------------------------------------------------------------------
// Steps that change nothing but the figure's cell, in both directions.
// ---------------------------------------------------------------------------
class FreieSchritte {
 public:
  explicit FreieSchritte(const Spielzustand& s);
  // The cells the figure reaches from its cell by such steps (its own cell
  // first), as cell indices; with distances for the way back.
  void Gebiet(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const;
  // Keys that lead the figure from its cell to cell ziel over free steps.
  std::string Weg(const Spielzustand& z, int ziel) const;
  // zielFrei: the goal does not solve the level yet (see SiegBereit), so
  // stepping onto it changes nothing either.
  bool Frei(const Spielzustand& z, int x, int y, bool zielFrei) const;
  // Nothing is left that keeps the goal from solving the level.
  static bool SiegBereit(const Spielzustand& z);

 private:
  bool Aendert(const Spielzustand& z, int x, int y) const;  // the trapdoor check would change something
  // Frei with the trapdoor check already answered for the trapdoor's cell
  // and for every other cell.
  bool FreiMit(const Spielzustand& z, int x, int y, bool zielFrei, bool aendertSonst, bool aendertT) const;
  // Gebiet in a level of boxes alone: a cell is free when it is empty, or
  // the goal while it does not solve the level yet.
  void GebietNurKisten(const Spielzustand& z, std::vector<int>& zellen, int* abstand) const;
  int knopfX_ = 0, knopfY_ = 0, tuerX_ = 0, tuerY_ = 0;
  bool nurKisten_ = false;
};

// ---------------------------------------------------------------------------
// The backward search (rueckwaerts.cpp): boxes pulled back from the solved
// position, for levels of boxes alone with one goal and as many boxes as
// targets. Keys that play to a win, or "" when none was found within the
// limits (which proves nothing).
// ---------------------------------------------------------------------------
// The forward search's positions so far can be handed in: a pulled position
// that is one of them joins the keys to it (`vorweg`) with the pushes back
// from it. `treffpunkte` calls its argument for each of them.
struct Vorwaerts {
  std::function<void(const std::function<void(const Spielzustand&, std::uint32_t)>&)> treffpunkte;
  std::function<std::string(std::uint32_t)> vorweg;
};
bool RueckwaertsMoeglich(const Spielzustand& z, const Tafeln& tafeln);

std::string RueckwaertsLoesen(const Spielzustand& stellung, const FreieSchritte& frei, const LoeserGrenzen& grenzen,
                              std::uint64_t& besucht, const Vorwaerts* vorwaerts = nullptr);

// ---------------------------------------------------------------------------
// A tunnel of targets (packordnung.cpp), for levels of boxes alone with as
// many boxes as targets: a one-wide dead end of targets, the longest of at
// least three, and the order it fills in (the far end first).
// ---------------------------------------------------------------------------
class Packordnung {
 public:
  static std::optional<Packordnung> Finden(const Spielzustand& z, const Tafeln& tafeln);
  bool ImRaum(int c) const { return raum_[static_cast<size_t>(c)]; }
  // The place in the order of the next target to fill, not counting a box
  // on cell `ohne`; -1 when the tunnel's other boxes are not the deepest or
  // the tunnel is full.
  int Naechster(const Spielzustand& z, int ohne) const;
  int Ziel(int i) const { return reihe_[static_cast<size_t>(i)]; }
  int Laenge() const { return static_cast<int>(reihe_.size()); }
  // The pushes that take the box on cell b within the tunnel onto cell ziel
  // (figure's cell, key) with the position after each; false: there is no
  // such way.
  bool Einraeumen(const Spielzustand& z, int b, int ziel, const FreieSchritte& frei, Motor& m,
                  std::vector<Spielzustand>& stellungen, std::vector<std::pair<int, int>>& schuebe) const;
  // The tunnel is not full and can never be filled any more: a box that
  // can never move stands where the figure must stand to push into it.
  bool Versperrt(const Spielzustand& z, const Tafeln& tafeln) const;
  // For the fast search's estimate: boxes on the targets beside the mouth
  // while the tunnel is not full stand in the way (one on the cell before
  // the mouth is on its way in).
  int Strafe(const Spielzustand& z) const;
  static constexpr int kStrafe = 24;  // six pushes' worth

 private:
  std::array<bool, Zellen + 1> raum_{};
  std::vector<int> reihe_;  // the tunnel's targets, the far end first
  int vor_ = 0, dahinter_ = 0;  // the cells before its mouth: a box enters from the first
  std::vector<int> vorraum_;    // the targets beside the mouth, but vor_
};

// The fast search's turn that fills the tunnel (schnellsuche.cpp), on its
// own: every push into the tunnel goes to its deepest empty target.
LoeserErgebnis TunnelLoesen(const Spielzustand& stellung, const Packordnung& tunnel, const LoeserGrenzen& grenzen);

// ---------------------------------------------------------------------------
// The end's surroundings (umkreis.cpp), for the shortest search in levels of
// boxes alone: every position within Tiefe() keys of the end, with its exact
// keys, at most `hoechstens` of them; empty for other levels. A lower bound:
// the exact keys inside, Tiefe() + 1 outside.
// ---------------------------------------------------------------------------
class Umkreis {
 public:
  static constexpr int kWoerter = kKistenWoerter;
  static constexpr std::uint64_t kBytesJeStellung = 48;  // an entry and its share of the table
  Umkreis(const Spielzustand& stellung, const Tafeln& tafeln, std::uint64_t hoechstens, const Waechter* waechter);
  int Schranke(const Spielzustand& z) const;
  int Tiefe() const { return tiefe_; }
  std::uint64_t Anzahl() const { return eintraege_.size(); }
  size_t Bytezahl() const { return eintraege_.capacity() * sizeof(Eintrag) + tafel_.capacity() * sizeof(std::uint32_t); }

 private:
  struct Eintrag {
    std::uint64_t kisten[kWoerter];
    std::uint8_t figur;
    std::uint8_t weit;
  };
  static constexpr std::uint32_t kKeiner = UINT32_MAX;
  std::uint32_t Finden(const std::uint64_t* kisten, int figur, std::uint64_t h) const;
  bool Aufnehmen(const std::uint64_t* kisten, int figur, int weit);  // false: known already

  std::vector<std::uint8_t> offen_;  // cells that are no wall
  std::vector<Eintrag> eintraege_;
  std::vector<std::uint32_t> tafel_;  // entry + 1; 0 = empty
  int tiefe_ = 0;
};

}  // namespace kribbo::loeser
