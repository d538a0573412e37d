// The solver's packed positions hold exactly what makes up a position: every
// field the game names in PositionsFelder survives packing, and changing any
// one of them changes the packed bytes. A field added to the position later
// and forgotten in the packer fails here.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "board/leveltext.h"
#include "game/spiel.h"
#include "loeser/motor.h"
#include "loeser/packer.h"
#include "werkzeug_hilfe.h"

namespace kribbo {
namespace {

std::vector<std::uint8_t> Gepackt(const loeser::Packer& p, const Spielzustand& z) {
  std::vector<std::uint8_t> b(loeser::kGroesstePackung);
  b.resize(p.Packen(z, b.data()));
  return b;
}

TEST(Packer, HoldsEveryFieldOfThePosition) {
  const Spielzustand anfang = loeser::Motor::Anfang(Ring({"@$x.f.f", ".r.R.T.", "o.a.K.F", "*.*..1Z"}));
  const loeser::Packer packer(anfang);

  // Round trip along random play.
  loeser::Motor motor;
  motor.Laden(anfang);
  std::mt19937 zufall(7);
  for (int k = 0; k < 400; ++k) {
    motor.Druecken(static_cast<int>(zufall() % 4));
    const Spielzustand& z = motor.Zustand();
    const auto b = Gepackt(packer, z);
    Spielzustand zurueck;
    packer.Entpacken(b.data(), b.size(), zurueck);
    ASSERT_TRUE(GleichePosition(z, zurueck)) << "key " << k;
  }

  // Each field on its own, changed in a copy of the start.
  int felder = 0;
  PositionsFelder(anfang, [&](const char* name, const auto& wert) {
    ++felder;
    Spielzustand anders = anfang;
    const auto* p = reinterpret_cast<const unsigned char*>(&wert);
    const auto* a = reinterpret_cast<const unsigned char*>(&anfang);
    if (p >= a && p < a + sizeof anfang) {
      // A member: change the low byte of a value in its middle (the game's
      // values are small; the packer may keep only their low bytes).
      auto* ziel = reinterpret_cast<unsigned char*>(&anders) + (p - a) + ((sizeof wert / 2) & ~size_t{1});
      *ziel = static_cast<unsigned char>(*ziel ^ 0x01);
    } else {
      ASSERT_STREQ(name, "FahnenZahl") << "only the flag count is handed over as a worked-out value";
      anders.FahnenZahl = static_cast<Wert>(anfang.FahnenZahl + 1);
    }
    EXPECT_FALSE(GleichePosition(anfang, anders)) << name;
    EXPECT_NE(Gepackt(packer, anfang), Gepackt(packer, anders)) << name << " is not in the packed form";
  });
  EXPECT_GT(felder, 0);
}

}  // namespace
}  // namespace kribbo
