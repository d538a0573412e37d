// The solver on the shipped level set, position by position along every
// recorded solution: the free walk of the searches changes nothing but the
// figure's cell, the lower bound never claims more keys than the recorded
// rest needs, no dead end is reported, and a hint from the middle of a game
// plays to a win.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "formate/levelsatz.h"
#include "loeser/loeser.h"
#include "loeser/freie_schritte.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "loeser/tafeln.h"

namespace kribbo {
namespace {

using namespace loeser;

const std::vector<LevelQuelle>& Quellen() {
  static const std::vector<LevelQuelle> q = [] {
    DateiFehler fehler;
    auto satz = LevelSatzLesen(KRIBBO_LEVELS, &fehler);
    EXPECT_TRUE(satz) << fehler.Text();
    return satz ? *satz : std::vector<LevelQuelle>{};
  }();
  return q;
}

// Every position along the recorded solution, the start included and the
// solved one left out.
std::vector<Spielzustand> Stellungen(const LevelQuelle& q) {
  std::vector<Spielzustand> s{Motor::Anfang(q.codes)};
  Motor m;
  m.Laden(s.front());
  for (size_t i = 0; i + 1 < q.loesung.size(); ++i) {
    m.Druecken(TastenIndex(q.loesung[i]));
    s.push_back(m.Zustand());
  }
  return s;
}

class LoeserImSatz : public testing::TestWithParam<int> {
 protected:
  const LevelQuelle& quelle() const { return Quellen()[static_cast<size_t>(GetParam())]; }
};

TEST_P(LoeserImSatz, FreeStepsChangeNothingButTheFiguresCell) {
  const auto stellungen = Stellungen(quelle());
  const Packer packer(stellungen.front());
  const FreieSchritte frei(stellungen.front());
  std::vector<int> gebiet;
  int abstand[Zellen + 1] = {};
  std::uint8_t a[kGroesstePackung], b[kGroesstePackung];
  Motor m;
  for (size_t i = 0; i < stellungen.size(); ++i) {
    const Spielzustand& z = stellungen[i];
    frei.Gebiet(z, gebiet, abstand);
    const bool zielFrei = !FreieSchritte::SiegBereit(z);
    for (int c : gebiet) {
      // The figure's own cell may be no free cell (a flag, a circle before the trail is on).
      if (!frei.Frei(z, IndexX(c), IndexY(c), zielFrei)) continue;
      for (int t = 0; t < 4; ++t) {
        const int nx = IndexX(c) + kDx[t], ny = IndexY(c) + kDy[t];
        if (!AufBrett(nx, ny) || !frei.Frei(z, nx, ny, zielFrei)) continue;
        Spielzustand von = z;
        von.SpielerX = static_cast<Wert>(IndexX(c));
        von.SpielerY = static_cast<Wert>(IndexY(c));
        m.Laden(von);
        ASSERT_FALSE(m.Druecken(t));
        Spielzustand soll = z;
        soll.SpielerX = static_cast<Wert>(nx);
        soll.SpielerY = static_cast<Wert>(ny);
        const size_t na = packer.Packen(m.Zustand(), a), nb = packer.Packen(soll, b);
        ASSERT_TRUE(na == nb && std::memcmp(a, b, na) == 0)
            << "level " << quelle().nummer << ", after " << i << " keys: key " << kBuchstabe[t] << " from cell " << c;
      }
    }
  }
}

TEST_P(LoeserImSatz, LowerBoundAndDeadEndChecksHoldAlongTheRecordedSolution) {
  const auto stellungen = Stellungen(quelle());
  const Tafeln tafeln(stellungen.front());
  for (size_t i = 0; i < stellungen.size(); ++i) {
    const int rest = static_cast<int>(quelle().loesung.size() - i);
    EXPECT_LE(tafeln.Schranke(stellungen[i]), rest) << "level " << quelle().nummer << ", after " << i << " keys";
    EXPECT_FALSE(tafeln.SchnellTot(stellungen[i])) << "level " << quelle().nummer << ", after " << i << " keys";
    const Tafeln hier(stellungen[i]);
    const auto grund = hier.Tot(stellungen[i]);
    EXPECT_FALSE(grund) << "level " << quelle().nummer << ", after " << i << " keys: " << *grund;
  }
}

TEST_P(LoeserImSatz, NoDeadEndProofAndHintsPlayToAWin) {
  const auto stellungen = Stellungen(quelle());
  LoeserGrenzen grenzen;
  grenzen.sekunden = 20;
  // Every sixth position and the last: the full proof, searches included.
  for (size_t i = 0; i < stellungen.size(); i += (i + 6 < stellungen.size() ? 6 : 1)) {
    if (i + 1 < stellungen.size() && i % 6 != 0) continue;
    const auto grund = SackgasseBeweisen(stellungen[i], grenzen);
    EXPECT_FALSE(grund) << "level " << quelle().nummer << ", after " << i << " keys: " << *grund;
    const LoeserErgebnis e = SchnellLoesen(stellungen[i], grenzen);
    ASSERT_TRUE(e.geloest) << "level " << quelle().nummer << ", after " << i << " keys";
    EXPECT_TRUE(SpieltZumSieg(stellungen[i], e.tasten)) << e.tasten;
  }
}

std::vector<int> Indizes() {
  std::vector<int> v;
  for (size_t i = 0; i < Quellen().size(); ++i) v.push_back(static_cast<int>(i));
  return v;
}

INSTANTIATE_TEST_SUITE_P(Geliefert, LoeserImSatz, testing::ValuesIn(Indizes()),
                         [](const testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(Quellen()[static_cast<size_t>(i.param)].nummer);
                         });

TEST(LoeserSatz, ShortestLengthsEqualTheRecordedSolutions) {
  for (const auto& q : Quellen()) {
    if (q.nummer >= 17) continue;  // the larger ones are shown by levelsatz_messung
    const LoeserErgebnis e = Loesen(q.codes, LoeserGrenzen{});
    ASSERT_TRUE(e.geloest) << "level " << q.nummer;
    EXPECT_EQ(e.tasten.size(), q.loesung.size()) << "level " << q.nummer;
    EXPECT_TRUE(SpieltZumSieg(Motor::Anfang(q.codes), e.tasten)) << "level " << q.nummer;
  }
}

}  // namespace
}  // namespace kribbo
