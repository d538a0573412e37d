// Taking moves back and doing them again: the history is a list of whole
// game values, one per step, from the set-up of the level on.
#include <cstring>
#include <string>

#include "game/spiel.h"

namespace kribbo {

namespace {

// The bytes of every position field, one after the other.
std::string PositionsBytes(const Spielzustand& z) {
  std::string b;
  PositionsFelder(z, [&b](const char*, const auto& wert) {
    b.append(reinterpret_cast<const char*>(&wert), sizeof wert);
  });
  return b;
}

}  // namespace

bool GleichePosition(const Spielzustand& a, const Spielzustand& b) { return PositionsBytes(a) == PositionsBytes(b); }

// After an event: what it changed in the position becomes one step back, and
// the steps taken back before are gone.
bool Spiel::VerlaufSchritt(const Spielstand& vorher) {
  if (!verlaufAn_ || GleichePosition(vorher, s_)) return false;
  zurueck_.push_back(vorher);
  vor_.clear();
  return true;
}

// An arrow key that became a step is a move; it is a push when the figure
// now stands where a box, ball or star stood before.
void Spiel::Zaehlen(const Spielstand& vorher, int KeyCode) {
  const Pfeil* pfeil = nullptr;
  for (const Pfeil& p : kPfeile)
    if (p.taste == KeyCode) pfeil = &p;
  if (!pfeil) return;
  Zaehler& z = s_.zaehler;
  ++z.zuege;
  z.pfeil = pfeil->buchstabe;
  const int nx = vorher.SpielerX + pfeil->dx, ny = vorher.SpielerY + pfeil->dy;
  if (!AufBrett(nx, ny) || s_.SpielerX != nx || s_.SpielerY != ny) return;
  const Code objekt = vorher.Feld[nx][ny];
  if (objekt == Kachel::Kiste || objekt == Kachel::Stern || IstKugel(objekt)) ++z.schuebe;
}

std::string Spiel::Zugfolge() const {
  const int n = s_.zaehler.zuege;
  if (n <= 0 || zurueck_.size() < static_cast<size_t>(n - 1)) return {};
  std::string folge(static_cast<size_t>(n), '?');
  const Spielstand* z = &s_;
  for (int i = n; i >= 1; --i) {
    if (z->zaehler.zuege != i || !z->zaehler.pfeil) return {};
    folge[static_cast<size_t>(i - 1)] = z->zaehler.pfeil;
    if (i > 1) z = &zurueck_[zurueck_.size() - static_cast<size_t>(n - i + 1)];
  }
  return folge;
}

void Spiel::Fortsetzen(Spielstand s, std::deque<Spielstand> zurueck, std::deque<Spielstand> vor) {
  s_ = std::move(s);
  zurueck_ = std::move(zurueck);
  vor_ = std::move(vor);
}

bool Spiel::Zurueck() { return Wechseln(zurueck_, vor_); }

bool Spiel::Vor() { return Wechseln(vor_, zurueck_); }

// The last value of von takes the place of the present one, which goes onto nach.
bool Spiel::Wechseln(std::deque<Spielstand>& von, std::deque<Spielstand>& nach) {
  if (von.empty() || s_.erfolg.Frame1 || s_.tastenfeld.frmPasswort) return false;
  const int dreh = s_.DrehBild;
  nach.push_back(std::move(s_));
  s_ = std::move(von.back());
  von.pop_back();
  DrehungFortsetzen(dreh);
  return true;
}

// The rotating flag turns on from the frame it showed, not from the one it
// showed back then.
void Spiel::DrehungFortsetzen(int drehBild) {
  s_.DrehBild = static_cast<Wert>(drehBild);
  if (s_.FahnenZahl == 1 && drehBild >= 1 && drehBild <= 8 && IstDreh(s_.BildAn(s_.FahneX, s_.FahneY)))
    s_.BildAn(s_.FahneX, s_.FahneY) = Dreh(drehBild);
}


size_t Spiel::VerlaufBytes() const {
  auto bytes = [](const std::deque<Spielstand>& v) {
    size_t n = v.size() * sizeof(Spielstand);
    for (const Spielstand& s : v) {
      for (const std::string* t : {&s.erfolg.Label1_2, &s.erfolg.Label3, &s.erfolg.Label5, &s.tastenfeld.lblPass, &s.LblPuzzle})
        if (t->capacity() > 15) n += t->capacity() + 1;
    }
    return n;
  };
  return bytes(zurueck_) + bytes(vor_);
}

}  // namespace kribbo
