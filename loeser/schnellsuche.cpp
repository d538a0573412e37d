// Both searches run over the changes a key makes: pushes, apples, flags,
// teleporters, the trail, trapdoors. Steps that change nothing but the
// figure's cell are not positions of their own: from a position the figure
// walks freely to any cell of its area and presses one key there.
//
// The fast search folds the whole area into one position (the figure stands
// on the area's first cell) and goes best first by an estimate of the work
// left. The shortest search keeps the figure's exact cell, counts the walk
// and the key, and goes in order of keys so far plus a lower bound on the
// keys still needed (A*), so the first solution it can no longer beat is a
// shortest one. Positions proved dead are dropped by both.
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <system_error>
#include <thread>
#include <tuple>

#include "loeser/loeser.h"
#include "loeser/freie_schritte.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/packordnung.h"
#include "loeser/rueckwaerts.h"
#include "loeser/speicher.h"
#include "loeser/tafeln.h"
#include "loeser/umkreis.h"
#include "loeser/waechter.h"

namespace kribbo {

using namespace loeser;

namespace {

// The figure onto the first cell of its free area (smallest cell index).
void Normieren(const FreieSchritte& frei, Spielzustand& z, std::vector<int>& gebiet, int* abstand) {
  frei.Gebiet(z, gebiet, abstand);
  const int c = *std::min_element(gebiet.begin(), gebiet.end());
  z.SpielerX = static_cast<Wert>(IndexX(c));
  z.SpielerY = static_cast<Wert>(IndexY(c));
}

// One search over a position, fast or shortest. packen: a fast search that
// fills a tunnel of targets from its far end (packordnung.cpp), as a turn
// of the fast search's own.
class Suche {
 public:
  Suche(const Spielzustand& stellung, const LoeserGrenzen& grenzen, bool kuerzeste, const Packordnung* packen)
      : stellung_(stellung),
        grenzen_(grenzen),
        kuerzeste_(kuerzeste),
        packen_(packen),
        waechter_(grenzen),
        packer_(stellung),
        tafeln_(stellung),
        frei_(stellung),
        rueckwaerts_(!kuerzeste && !packen && RueckwaertsMoeglich(stellung, tafeln_)),
        rueckwaertsAb_(grenzen.rueckwaertsAb.value_or(std::max<std::uint64_t>(grenzen.zustaende / 4, 100'000))),
        umkreisVersucht_(!kuerzeste || grenzen.umkreis == 0),
        faeden_(kuerzeste && !grenzen.ueberallGleich ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) : 1u),
        stapelGroesse_(kuerzeste ? 64 * faeden_ : 1) {
    speicher_.Begrenzen(&waechter_);
  }

  LoeserErgebnis Laufen();

 private:
  // Order: first value (estimate, or keys plus lower bound), then the
  // second (fast: fewer keys first; shortest: more keys first, which is
  // closer to the end among positions of equal value), then the order found.
  using Eintrag = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;
  using Warteschlange = std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>>;

  // What expanding a position yields, kept apart per position of the batch
  // and merged into the store by this thread in the batch's order, so the
  // result does not depend on how the threads ran.
  struct Kind {
    std::uint64_t streu;
    size_t ort;
    std::uint32_t vater, g, wert;
    std::uint16_t laenge;
    std::uint8_t taste, zelle;
    // A move of several pushes (a box into a tunnel) is a chain: each
    // position on the way is stored, and only the last one is expanded.
    enum : std::uint8_t { Einzeln, Weg, WegWeiter, WegEnde } kette = Einzeln;
  };
  struct Ausbeute {
    std::vector<Kind> kinder;
    std::vector<std::uint8_t> bytes;
    std::vector<std::tuple<std::uint32_t, int, int>> siege;  // node, cell, key
  };
  // What one thread works with while it expands positions.
  struct Werkzeug {
    Motor motor;
    Spielzustand z;
    std::vector<int> gebiet, gebietNeu;
    std::vector<std::pair<int, int>> schuebe;
    Motor raeumen;  // the pushes into a tunnel
    std::vector<Spielzustand> unterwegs;
    std::vector<std::pair<int, int>> einraeumen;
    int abstand[Zellen + 1] = {}, abstandNeu[Zellen + 1] = {};
    std::uint8_t puffer[kGroesstePackung];
  };
  // The position being expanded: node id with g0 keys from the start, its
  // free area as bits, and what the keys from it are measured against.
  struct Ausbau {
    std::uint32_t id, g0, grenze;
    Werkzeug& w;
    Ausbeute& aus;
    std::uint32_t drin[(Zellen + 32) / 32 + 1];
    bool einzeln, freiHier;
    Wert fx, fy;
  };

  LoeserErgebnis Ende(LoeserEnde e);
  size_t Belegt() const;
  std::string Weg(std::uint32_t id, int c, int t) const;
  void Anfangen();
  void UmkreisLernen();
  void Ausbauen(std::uint32_t id, std::uint32_t g0, std::uint32_t grenze, Werkzeug& w, Ausbeute& aus) const;
  bool Versuchen(Ausbau& a, int c, int t) const;
  void Abarbeiten(unsigned f);
  void HelferStarten();
  std::optional<LoeserErgebnis> RueckwaertsZug();
  bool StapelNehmen();
  void StapelAusbauen();
  std::optional<LoeserErgebnis> StapelEinordnen();

  const Spielzustand& stellung_;
  const LoeserGrenzen& grenzen_;
  const bool kuerzeste_;
  const Packordnung* const packen_;
  const Waechter waechter_;
  LoeserErgebnis erg_;
  const Packer packer_;
  const Tafeln tafeln_;
  const FreieSchritte frei_;
  Speicher speicher_;
  std::vector<std::uint32_t> tiefe_;  // keys from the start, per node
  // The backward search (levels of boxes alone) gets one turn once the fast
  // search has seen `rueckwaertsAb_` positions or used a quarter of its time,
  // with two fifths of the limits; the positions it saw count against the
  // limit too, and without an answer the fast search goes on where it was.
  const bool rueckwaerts_;
  bool rueckwaertsVersucht_ = false;
  std::uint64_t rueckwaertsBesucht_ = 0;
  std::uint64_t umkreisBesucht_ = 0;  // positions of the end's surroundings (the shortest search)
  std::uint64_t packenBesucht_ = 0;   // positions of the turn that fills the tunnel
  const std::uint64_t rueckwaertsAb_;
  Warteschlange offen_;
  std::vector<int> gebiet_;
  int abstand_[Zellen + 1] = {};
  std::uint8_t puffer_[kGroesstePackung];
  size_t spitze_ = 0;
  size_t umkreisBytes_ = 0;
  // The shortest search starts from a solution found fast, when there is
  // one: nothing as long as that needs to be kept.
  std::string besteLoesung_;
  std::uint32_t besteLaenge_ = UINT32_MAX;
  std::optional<Umkreis> umkreis_;
  bool umkreisVersucht_;

  // The shortest search expands a batch of the best positions on every
  // core; the fast one goes one position at a time on one.
  const unsigned faeden_;
  const size_t stapelGroesse_;
  std::vector<std::unique_ptr<Werkzeug>> werkzeuge_;
  // One yield per position of the batch, merged in the batch's order: the
  // result does not depend on which thread expanded what.
  std::vector<Ausbeute> ausbeuten_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> stapel_;  // node, keys
  std::uint32_t grenze_ = UINT32_MAX;

  // The helpers live as long as the search and take the batch's positions
  // one at a time, as this thread does; this thread waits only for the
  // positions a helper has taken. So a helper that gets no processor for a
  // while (a busy machine) holds up nothing but the one position it took.
  std::atomic<std::uint64_t> runde_{0};  // a new batch (or the end) for the helpers
  // The batch's number in the upper half of each, so that a helper that
  // looks late takes nothing from the next batch before it is ready: the
  // next position to take, and the batch's size.
  std::atomic<std::uint64_t> naechste_{0}, umfang_{0};
  std::atomic<size_t> fertig_{0};
  std::atomic<bool> aufhoeren_{false};
  std::uint64_t nummer_ = 0;
  // Last, so that the helpers end before anything they use goes.
  struct Helfer {
    std::vector<std::thread> faeden;
    std::atomic<std::uint64_t>* runde;
    std::atomic<bool>* aufhoeren;
    ~Helfer() {
      aufhoeren->store(true);
      runde->fetch_add(1);
      runde->notify_all();
      for (auto& t : faeden) t.join();
    }
  } helfer_{{}, &runde_, &aufhoeren_};
};

LoeserErgebnis Suche::Ende(LoeserEnde e) {
  erg_.ende = e;
  erg_.geloest = e == LoeserEnde::Geloest;
  erg_.begrenzt = !erg_.geloest && e != LoeserEnde::Unloesbar;
  erg_.besucht = speicher_.Anzahl() + rueckwaertsBesucht_ + umkreisBesucht_ + packenBesucht_;
  erg_.sekunden = waechter_.Sekunden();
  erg_.bytes = std::max(spitze_, speicher_.Bytezahl());
  return erg_;
}

size_t Suche::Belegt() const {
  return umkreisBytes_ + speicher_.Bytezahl() + tiefe_.capacity() * sizeof(std::uint32_t) +
         offen_.size() * sizeof(Eintrag) * 2;
}

// The keys from the start to node id and then key t from cell c: the walks
// are found again on the real positions while they are replayed. t < 0: no
// key after the walk to the node.
std::string Suche::Weg(std::uint32_t id, int c, int t) const {
  std::vector<std::pair<int, int>> schritte;
  if (t >= 0) schritte.emplace_back(c, t);
  for (std::uint32_t k = id; k != 0; k = speicher_[k].vater) schritte.emplace_back(speicher_[k].zelle, speicher_[k].taste);
  std::reverse(schritte.begin(), schritte.end());
  std::string tasten;
  Motor m;
  m.Laden(stellung_);
  for (const auto& [zelle, taste] : schritte) {
    const std::string gehen = frei_.Weg(m.Zustand(), zelle);
    for (char g : gehen) {
      const int i = TastenIndex(g);
      if (i < 0) return std::string();
      m.Druecken(i);
    }
    tasten += gehen;
    tasten += kBuchstabe[taste];
    m.Druecken(taste);
  }
  return tasten;
}

// The start position into the store and the queue; the shortest search
// first asks the fast one for a solution to beat.
void Suche::Anfangen() {
  Spielzustand z = stellung_;
  if (!kuerzeste_) Normieren(frei_, z, gebiet_, abstand_);
  const size_t n = packer_.Packen(z, puffer_);
  speicher_.Einfuegen(puffer_, n, Streuwert(puffer_, n), 0, 0, 0);
  tiefe_.push_back(0);
  if (kuerzeste_)
    offen_.emplace(tafeln_.Schranke(z), UINT32_MAX, 0);
  else
    offen_.emplace(tafeln_.Schaetzung(z), 0, 0);

  if (kuerzeste_) {
    LoeserGrenzen schnell = grenzen_;
    if (!grenzen_.ueberallGleich) schnell.sekunden = std::min(grenzen_.sekunden / 4, 5.0);
    schnell.bytes = grenzen_.bytes / 4;
    const LoeserErgebnis s = Suche(stellung_, schnell, false, nullptr).Laufen();
    if (s.geloest) {
      besteLoesung_ = s.tasten;
      besteLaenge_ = static_cast<std::uint32_t>(s.tasten.size());
    }
  }
}

// In a level of boxes alone the shortest search learns every position
// within some keys of the end, exactly (umkreis.cpp), once it has seen
// `umkreisAb` positions without an answer (so the many small searches,
// hints among them, stay as they were): a position outside needs more keys
// than that, which lifts the bound where the pushes are nearly done but the
// walking is not. At most a fifth of the time, half the positions and a
// quarter of the memory (4 million positions, the default, are about
// 200 MB); its positions count as seen.
void Suche::UmkreisLernen() {
  umkreisVersucht_ = true;
  LoeserGrenzen u = grenzen_;
  u.beginn = {};
  if (!grenzen_.ueberallGleich)
    u.sekunden = std::max(0.0, std::min(grenzen_.sekunden / 5, grenzen_.sekunden - waechter_.Sekunden()));
  const Waechter uhr(u);
  const std::uint64_t hoechstens =
      std::min({grenzen_.zustaende / 2, grenzen_.bytes / 4 / Umkreis::kBytesJeStellung, grenzen_.umkreis});
  umkreis_.emplace(stellung_, tafeln_, hoechstens, &uhr);
  if (umkreis_->Anzahl() == 0) {
    umkreis_.reset();
    return;
  }
  umkreisBesucht_ = umkreis_->Anzahl();
  umkreisBytes_ = umkreis_->Bytezahl();
  // The positions waiting get the better bound too.
  std::vector<Eintrag> warten;
  warten.reserve(offen_.size());
  Spielzustand z;
  while (!offen_.empty()) {
    auto [wert, zweiter, id] = offen_.top();
    offen_.pop();
    const std::uint32_t g = UINT32_MAX - zweiter;
    if (g != tiefe_[id]) continue;  // reached again on a shorter way since
    packer_.Entpacken(speicher_.Bytes(speicher_[id]), speicher_[id].laenge, z);
    wert = std::max(wert, g + static_cast<std::uint32_t>(umkreis_->Schranke(z)));
    if (wert < besteLaenge_) warten.emplace_back(wert, zweiter, id);
  }
  offen_ = Warteschlange(std::greater<>(), std::move(warten));
}

// Expands node id, g0 keys from the start: every key from every cell of its
// free area. Runs on several threads at once; reads the store, writes only
// w and aus.
void Suche::Ausbauen(std::uint32_t id, std::uint32_t g0, std::uint32_t grenze, Werkzeug& w, Ausbeute& aus) const {
  Spielzustand& z = w.z;
  const Speicher::Knoten& k = speicher_[id];
  packer_.Entpacken(speicher_.Bytes(k), k.laenge, z);
  frei_.Gebiet(z, w.gebiet, w.abstand);
  Ausbau a{id, g0, grenze, w, aus, {}, w.gebiet.size() == 1, false, z.SpielerX, z.SpielerY};
  for (int c : w.gebiet) a.drin[c >> 5] |= 1u << (c & 31);
  // On a cell of its free area a key towards a wall changes nothing; on a
  // flag or a circle it may.
  a.freiHier = !a.einzeln || frei_.Frei(z, a.fx, a.fy, !FreieSchritte::SiegBereit(z));
  // A corral that must be opened first (levels of boxes alone): the fast
  // search tries only the pushes into it; for the shortest one, whose
  // answer may open it later, it only shows a dead position.
  if (tafeln_.Korral(z, a.drin, w.schuebe)) {
    if (w.schuebe.empty()) return;
    if (!kuerzeste_) {
      for (const auto& [c, t] : w.schuebe)
        if (!Versuchen(a, c, t)) return;
      return;
    }
  }
  for (int c : w.gebiet)
    for (int t = 0; t < 4; ++t)
      if (!Versuchen(a, c, t)) return;
}

// Key t from cell c of the area; false: the expansion ends here.
bool Suche::Versuchen(Ausbau& a, int c, int t) const {
  Werkzeug& w = a.w;
  Ausbeute& aus = a.aus;
  Spielzustand& z = w.z;
  const int x = IndexX(c), y = IndexY(c);
  const std::uint32_t g = a.g0 + static_cast<std::uint32_t>(w.abstand[c]) + 1;
  if (kuerzeste_ && g >= a.grenze) return true;
  const int nx = x + kDx[t], ny = y + kDy[t];
  if (!AufBrett(nx, ny)) return true;
  const int n = ZellIndex(nx, ny);
  if (!a.einzeln && ((a.drin[n >> 5] >> (n & 31)) & 1u)) return true;  // a free step
  const Code vorn = z.Feld[nx][ny];
  if (a.freiHier && (vorn == Kachel::Mauer || vorn == Kachel::Falltuer)) return true;  // blocked, nothing changes
  z.SpielerX = static_cast<Wert>(x);
  z.SpielerY = static_cast<Wert>(y);
  w.motor.Laden(z);
  z.SpielerX = a.fx;
  z.SpielerY = a.fy;
  if (w.motor.Druecken(t)) {
    aus.siege.emplace_back(a.id, c, t);
    return kuerzeste_;
  }
  Spielzustand* rz = &w.motor.Zustand();
  const size_t kinderVorher = aus.kinder.size(), bytesVorher = aus.bytes.size();
  auto verwerfen = [&] {  // a chain that leads nowhere leaves nothing behind
    aus.kinder.resize(kinderVorher);
    aus.bytes.resize(bytesVorher);
    return true;
  };
  // Filling a tunnel: a box in it stays; one that enters goes on to the
  // deepest empty target at once, or the push is left out.
  bool kette = false;
  if (packen_ && vorn == Kachel::Kiste) {
    if (packen_->ImRaum(n)) return true;
    const int bx = nx + kDx[t], by = ny + kDy[t];
    const int b = AufBrett(bx, by) ? ZellIndex(bx, by) : 0;
    if (b && packen_->ImRaum(b)) {
      const int i = packen_->Naechster(*rz, b);
      if (i < 0) return true;
      if (packen_->Ziel(i) != b) {
        if (!packen_->Einraeumen(*rz, b, packen_->Ziel(i), frei_, w.raeumen, w.unterwegs, w.einraeumen)) return true;
        // The positions on the way (after the push in, and after each push
        // on but the last) into the store first, then the last as the child.
        kette = true;
        for (size_t j = 0; j < w.unterwegs.size(); ++j) {
          Spielzustand& v = j == 0 ? w.motor.Zustand() : w.unterwegs[j - 1];
          Normieren(frei_, v, w.gebietNeu, w.abstandNeu);
          const size_t len = packer_.Packen(v, w.puffer);
          Kind kind{Streuwert(w.puffer, len), aus.bytes.size(), a.id, g, 0, static_cast<std::uint16_t>(len),
                    static_cast<std::uint8_t>(j == 0 ? t : w.einraeumen[j - 1].second),
                    static_cast<std::uint8_t>(j == 0 ? c : w.einraeumen[j - 1].first)};
          kind.kette = j == 0 ? Kind::Weg : Kind::WegWeiter;
          aus.kinder.push_back(kind);
          aus.bytes.insert(aus.bytes.end(), w.puffer, w.puffer + len);
        }
        rz = &w.unterwegs.back();
      }
    }
  }
  Spielzustand& r = *rz;
  if (!kuerzeste_) Normieren(frei_, r, w.gebietNeu, w.abstandNeu);
  std::uint32_t wert = 0;
  if (kuerzeste_) {
    std::uint32_t schranke = static_cast<std::uint32_t>(tafeln_.Schranke(r));
    if (schranke >= Tafeln::kWeit) return true;
    if (umkreis_)
      schranke = std::max(schranke, static_cast<std::uint32_t>(umkreis_->Schranke(r, static_cast<int>(schranke))));
    if (g + schranke >= a.grenze) return true;
    wert = g + schranke;
  }
  const size_t len = packer_.Packen(r, w.puffer);
  const std::uint64_t streu = Streuwert(w.puffer, len);
  // The fast search keeps no second way to a known position, and runs on
  // this thread alone: a known one needs no further look.
  if (!kuerzeste_ && speicher_.Kennt(w.puffer, len, streu)) return verwerfen();
  // The shortest search drops a position already known with as few keys
  // before its dead-end checks: it would be dropped when the batch is
  // merged anyway. Nothing is added to the store while the batch runs.
  if (kuerzeste_) {
    const std::uint32_t bekannt = speicher_.Nummer(w.puffer, len, streu);
    if (bekannt != Speicher::kKeine && tiefe_[bekannt] <= g) return true;
  }
  const bool schiebt = IstKugel(vorn) || vorn == Kachel::Kiste || vorn == Kachel::Stern;
  if (packen_ && schiebt && packen_->Versperrt(r, tafeln_)) return verwerfen();
  if ((schiebt || vorn == Kachel::Beamer || z.Boden[x][y] == Kachel::Fahne) && tafeln_.SchnellTot(r))
    return verwerfen();
  if (!kuerzeste_) {
    const int schaetzung = tafeln_.Schaetzung(r);
    if (schaetzung >= Tafeln::kTot) return verwerfen();
    wert = static_cast<std::uint32_t>(schaetzung);
    if (packen_) wert += static_cast<std::uint32_t>(packen_->Strafe(r));
  }
  if (kette) {
    const auto& [zelle, taste] = w.einraeumen.back();
    Kind kind{streu, aus.bytes.size(), a.id, g + 2 * static_cast<std::uint32_t>(w.einraeumen.size()), wert,
              static_cast<std::uint16_t>(len), static_cast<std::uint8_t>(taste), static_cast<std::uint8_t>(zelle)};
    kind.kette = Kind::WegEnde;
    aus.kinder.push_back(kind);
  } else {
    aus.kinder.push_back({streu, aus.bytes.size(), a.id, g, wert, static_cast<std::uint16_t>(len),
                          static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(c)});
  }
  aus.bytes.insert(aus.bytes.end(), w.puffer, w.puffer + len);
  return true;
}

// Takes the batch's positions one at a time until none is left (thread f).
void Suche::Abarbeiten(unsigned f) {
  for (;;) {
    const std::uint64_t v = naechste_.fetch_add(1, std::memory_order_acq_rel);
    const std::uint64_t u = umfang_.load(std::memory_order_acquire);
    if ((u >> 32) != (v >> 32) || (v & 0xFFFFFFFFu) >= (u & 0xFFFFFFFFu)) return;
    const size_t i = v & 0xFFFFFFFFu;
    // Once the time is up (or the search is cancelled), the rest of the
    // batch is left, and the check after the batch ends the search.
    if (!waechter_.Vorbei()) Ausbauen(stapel_[i].first, stapel_[i].second, grenze_, *werkzeuge_[f], ausbeuten_[i]);
    fertig_.fetch_add(1, std::memory_order_release);
  }
}

void Suche::HelferStarten() {
  for (unsigned f = 1; f < faeden_; ++f) {
    try {
      helfer_.faeden.emplace_back([this, f] {
        std::uint64_t gesehen = 0;
        for (;;) {
          runde_.wait(gesehen);
          gesehen = runde_.load();
          if (aufhoeren_.load()) return;
          Abarbeiten(f);
        }
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the others do the work
    }
  }
}

// The backward search's one turn, and before it the tunnel's: an answer
// ends the search.
std::optional<LoeserErgebnis> Suche::RueckwaertsZug() {
  rueckwaertsVersucht_ = true;
  // First, where a tunnel of targets must be filled from its far end, a
  // search that fills it so and leads greedily by its estimate (a quarter
  // of the positions, three tenths of the time; its positions count too).
  // Without an answer this proves nothing: the backward search has its
  // turn as before.
  if (const std::optional<Packordnung> ordnung = Packordnung::Finden(stellung_, tafeln_)) {
    LoeserGrenzen p = grenzen_;
    p.beginn = {};
    p.zustaende = grenzen_.zustaende / 4;
    p.sekunden = std::max(0.0, std::min(grenzen_.sekunden * 0.3, grenzen_.sekunden - waechter_.Sekunden()));
    p.bytes = grenzen_.bytes > Belegt() ? grenzen_.bytes - Belegt() : 0;
    const LoeserErgebnis e = Suche(stellung_, p, false, &*ordnung).Laufen();
    packenBesucht_ = e.besucht;
    if (e.geloest) {
      erg_.tasten = e.tasten;
      return Ende(LoeserEnde::Geloest);
    }
  }
  LoeserGrenzen g = grenzen_;
  g.beginn = {};
  g.zustaende = grenzen_.zustaende * 2 / 5;
  g.sekunden = std::min(grenzen_.sekunden * 0.4, grenzen_.sekunden - waechter_.Sekunden());
  g.bytes = grenzen_.bytes > Belegt() ? grenzen_.bytes - Belegt() : 0;
  Vorwaerts vorwaerts;
  vorwaerts.treffpunkte = [&](const std::function<void(const Spielzustand&, std::uint32_t)>& je) {
    Spielzustand z;
    for (std::uint32_t i = 0; i < speicher_.Anzahl(); ++i) {
      if ((i & 4095) == 0 && waechter_.Vorbei()) break;  // fewer meeting points: still sound
      packer_.Entpacken(speicher_.Bytes(speicher_[i]), speicher_[i].laenge, z);
      je(z, i);
    }
  };
  vorwaerts.vorweg = [&](std::uint32_t id) { return Weg(id, 0, -1); };
  std::string tasten = RueckwaertsLoesen(stellung_, frei_, g, rueckwaertsBesucht_, &vorwaerts);
  if (!tasten.empty()) {
    erg_.tasten = std::move(tasten);
    return Ende(LoeserEnde::Geloest);
  }
  return std::nullopt;
}

// The next batch from the queue; false when nothing is left to expand.
bool Suche::StapelNehmen() {
  stapel_.clear();
  while (!offen_.empty() && stapel_.size() < stapelGroesse_) {
    const auto [wert, zweiter, id] = offen_.top();
    const std::uint32_t g0 = kuerzeste_ ? UINT32_MAX - zweiter : zweiter;
    if (kuerzeste_ && wert >= besteLaenge_) break;  // nothing left can be shorter
    offen_.pop();
    if (kuerzeste_ && g0 != tiefe_[id]) continue;  // reached again on a shorter way since
    stapel_.emplace_back(id, g0);
  }
  return !stapel_.empty();
}

// The batch expanded, on the helpers too when it is larger than one.
void Suche::StapelAusbauen() {
  grenze_ = besteLaenge_;
  for (size_t i = 0; i < stapel_.size(); ++i) {
    ausbeuten_[i].kinder.clear();
    ausbeuten_[i].bytes.clear();
    ausbeuten_[i].siege.clear();
  }
  ++nummer_;
  fertig_.store(0);
  umfang_.store(nummer_ << 32 | stapel_.size(), std::memory_order_release);
  naechste_.store(nummer_ << 32, std::memory_order_release);
  if (stapel_.size() > 1 && !helfer_.faeden.empty()) {
    runde_.fetch_add(1);
    runde_.notify_all();
  }
  Abarbeiten(0);
  while (fertig_.load(std::memory_order_acquire) < stapel_.size()) std::this_thread::yield();
}

// The batch's yields into the store and the queue, in the batch's order; a
// solution of the fast search ends it.
std::optional<LoeserErgebnis> Suche::StapelEinordnen() {
  for (size_t s = 0; s < stapel_.size(); ++s) {
    const Ausbeute& aus = ausbeuten_[s];
    std::uint32_t vorige = 0;  // the last position on the way of a chain
    for (const auto& [id, c, t] : aus.siege) {
      const std::string tasten = Weg(id, c, t);
      if (tasten.empty() || !SpieltZumSieg(stellung_, tasten)) continue;  // the free steps mirror the rules
      if (!kuerzeste_) {
        erg_.tasten = tasten;
        return Ende(LoeserEnde::Geloest);
      }
      if (tasten.size() < besteLaenge_) {
        besteLaenge_ = static_cast<std::uint32_t>(tasten.size());
        besteLoesung_ = tasten;
      }
    }
    for (size_t j = 0; j < aus.kinder.size(); ++j) {
      if (j + 8 < aus.kinder.size()) speicher_.Vorholen(aus.kinder[j + 8].streu);
      const Kind& kind = aus.kinder[j];
      if (kuerzeste_ && kind.wert >= besteLaenge_) continue;
      const std::uint32_t vater = kind.kette == Kind::WegWeiter || kind.kette == Kind::WegEnde ? vorige : kind.vater;
      const auto [neu, istNeu] = speicher_.Einfuegen(aus.bytes.data() + kind.ort, kind.laenge, kind.streu, vater,
                                                     kind.taste, kind.zelle);
      if (kind.kette == Kind::Weg || kind.kette == Kind::WegWeiter) {
        // A position on the way: kept for the keys, not expanded.
        vorige = neu;
        if (istNeu) tiefe_.push_back(kind.g);
        continue;
      }
      if (istNeu) {
        tiefe_.push_back(kind.g);
      } else {
        if (!kuerzeste_ || kind.g >= tiefe_[neu]) continue;
        tiefe_[neu] = kind.g;  // a shorter way to a known position
        speicher_.Umhaengen(neu, kind.vater, kind.taste, kind.zelle);
      }
      if (kuerzeste_)
        offen_.emplace(kind.wert, UINT32_MAX - kind.g, neu);
      else  // a little weight on the keys so far keeps the search from wandering off
        offen_.emplace(kind.wert + (packen_ ? 0 : kind.g / 4), kind.g, neu);  // (the tunnel's turn: none)
    }
  }
  return std::nullopt;
}

LoeserErgebnis Suche::Laufen() {
  Anfangen();
  ausbeuten_.resize(stapelGroesse_);
  for (unsigned i = 0; i < faeden_; ++i) werkzeuge_.push_back(std::make_unique<Werkzeug>());
  grenze_ = besteLaenge_;
  HelferStarten();

  while (!offen_.empty()) {
    spitze_ = std::max(spitze_, Belegt());
    if (!umkreisVersucht_ && speicher_.Anzahl() >= grenzen_.umkreisAb) {
      UmkreisLernen();
      if (offen_.empty()) break;
    }
    if (rueckwaerts_ && !rueckwaertsVersucht_ &&
        (speicher_.Anzahl() >= rueckwaertsAb_ || waechter_.Sekunden() >= grenzen_.sekunden / 4)) {
      if (auto e = RueckwaertsZug()) return *e;
    }
    if (const LoeserEnde e =
            waechter_.Pruefen(speicher_.Anzahl() + rueckwaertsBesucht_ + umkreisBesucht_ + packenBesucht_,
                              std::max(Belegt(), speicher_.BytesFuer(256 * stapelGroesse_)));
        e != LoeserEnde::Geloest)
      return Ende(e);
    if (!StapelNehmen()) break;
    StapelAusbauen();
    if (auto e = StapelEinordnen()) return *e;
  }
  if (!besteLoesung_.empty()) {
    erg_.tasten = besteLoesung_;
    return Ende(LoeserEnde::Geloest);
  }
  return Ende(LoeserEnde::Unloesbar);
}

LoeserErgebnis Suchen(const Spielzustand& stellung, const LoeserGrenzen& grenzen, bool kuerzeste,
                      const Packordnung* packen = nullptr) {
  return Suche(stellung, grenzen, kuerzeste, packen).Laufen();
}

}  // namespace

LoeserErgebnis SchnellLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, false);
}

LoeserErgebnis SchnellLoesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return Suchen(Motor::Anfang(codes), grenzen, false);
}

namespace loeser {
LoeserErgebnis TunnelLoesen(const Spielzustand& stellung, const Packordnung& tunnel, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, false, &tunnel);
}
}  // namespace loeser

LoeserErgebnis KuerzestLoesen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  return Suchen(stellung, grenzen, true);
}

std::optional<std::string> SackgasseBeweisen(const Spielzustand& stellung, const LoeserGrenzen& grenzen) {
  const Tafeln tafeln(stellung);
  if (auto grund = tafeln.Tot(stellung)) return grund;
  if (tafeln.ZielWeg(stellung) >= Tafeln::kWeit)
    return std::string("Das Ziel ist nicht mehr erreichbar.");
  const LoeserErgebnis e = SchnellLoesen(stellung, grenzen);
  if (e.ende == LoeserEnde::Unloesbar) return std::string("Von hier aus führt kein Weg mehr zur Lösung.");
  return std::nullopt;
}

std::optional<std::string> SackgasseBeweisen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  return SackgasseBeweisen(Motor::Anfang(codes), grenzen);
}

}  // namespace kribbo
