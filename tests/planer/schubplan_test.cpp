// Click to push: the cells offered and the pushes each takes, held to a
// plain search over whole positions on small boards of every mechanism and
// on random ones; the keys played through the game move the object there.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "planer/schubplan.h"
#include "planer/stellung.h"
#include "spiel_fixture.h"
#include "zufallsbrett.h"

namespace kribbo {
namespace {

using planer::Schiebbar;

// Maps a column and row counted from 0 inside the ring that Raum builds to a cell index, 2 further
// along each axis; for example, ImRing(1, 0) is ZellIndex(3, 2).
int ImRing(int spalte, int zeile) { return ZellIndex(spalte + 2, zeile + 2); }

// Appends the raw bytes of each field that PositionsFelder reports, so two states get the same key
// only when all those fields match byte for byte; the search uses it as its key for seen states.
std::string Ganz(const Spielzustand& z) {
  std::string k;
  PositionsFelder(z, [&k](const char*, const auto& w) { k.append(reinterpret_cast<const char*>(&w), sizeof w); });
  return k;
}

// The fewest pushes that bring the object on cell objekt to each cell, by a
// breadth-first search over whole positions with nothing clever in it: a key
// that changes nothing but the figure's cell costs nothing, a key that moves
// this object one cell (or makes it vanish there) costs one push, and no
// other key is taken.
std::map<int, int> WenigsteSchuebe(const Spielzustand& anfang, int objekt) {
  KeineEffekte still;
  Spiel spiel(still, std::make_unique<SpeicherQuelle>());
  spiel.VerlaufFuehren(false);
  struct Eintrag {
    Spielstand stand;
    int objekt, schuebe;
  };
  Spielstand start;
  // Only the Spielzustand part is copied in; the rest of the Spielstand keeps its default.
  static_cast<Spielzustand&>(start) = anfang;
  // Free steps go to the front and pushes to the back, so entries leave the deque in order of push
  // count and the first count recorded for a state is its lowest.
  std::deque<Eintrag> offen{{start, objekt, 0}};
  std::map<std::string, int> gesehen;
  std::map<int, int> ziele;
  while (!offen.empty()) {
    const Eintrag e = offen.front();
    offen.pop_front();
    // try_emplace keeps the first count stored for a state; an entry is expanded again only if
    // that stored count is not lower than its own.
    if (auto [it, neu] = gesehen.try_emplace(Ganz(e.stand), e.schuebe); !neu && it->second < e.schuebe) continue;
    for (int t = 0; t < 4; ++t) {
      spiel.Laden(e.stand);
      spiel.Form_KeyDown(kPfeile[t].taste);
      // A key that solves the level gives no position to search on from.
      if (spiel.Geloest()) continue;
      const Spielstand& r = spiel.stand();
      // The figure is put back on its old cell so that a key which only walks shows up as no
      // change.
      Spielstand ohneFigur = r;
      ohneFigur.SpielerX = e.stand.SpielerX;
      ohneFigur.SpielerY = e.stand.SpielerY;
      const int ox = IndexX(e.objekt), oy = IndexY(e.objekt);
      const int zx = ox + kPfeile[t].dx, zy = oy + kPfeile[t].dy;
      if (GleichePosition(e.stand, ohneFigur)) {
        // A plain step costs nothing and keeps the same object cell, so it goes to the front at
        // the same push count.
        if (!gesehen.count(Ganz(r))) offen.push_front({r, e.objekt, e.schuebe});
        continue;
      }
      // The key counts as a push of this object only if the figure stood on the cell just before
      // it in the key's direction.
      const bool davor = e.stand.SpielerX + kPfeile[t].dx == ox && e.stand.SpielerY + kPfeile[t].dy == oy;
      // After a push nothing pushable may remain on the object's old cell, because it moved on or
      // vanished; a target off the board is never recorded.
      if (!davor || Schiebbar(r.Feld[ox][oy]) || !AufBrett(zx, zy)) continue;
      const int ziel = ZellIndex(zx, zy);
      // Each target keeps the lowest push count seen; the object's starting cell is never a
      // target, even when pushes lead back to it.
      if (ziel != objekt && (!ziele.count(ziel) || ziele[ziel] > e.schuebe + 1)) ziele[ziel] = e.schuebe + 1;
      // The search follows the object only while something pushable stands on its new cell; a
      // vanished object still counts as reaching its target.
      if (Schiebbar(r.Feld[zx][zy]) && !gesehen.count(Ganz(r))) offen.push_back({r, ziel, e.schuebe + 1});
    }
  }
  return ziele;
}

// One board inside a wall ring, and the object on it whose targets are checked.
struct SchubFall {
  const char* name;
  std::vector<std::string> innen;
  int spalte, zeile;  // the object clicked
};

// gtest prints a case by its name in failure messages.
void PrintTo(const SchubFall& f, std::ostream* os) { *os << f.name; }

const SchubFall kSchuebe[] = {
    {"KisteImRaum", {"@...", ".$..", "...."}, 1, 1},
    {"KisteAnDerWand", {"@$..", "...."}, 1, 0},
    {"KugelInsLoch", {"@r.R", "...."}, 1, 0},
    {"KugelUeberOel", {"@.b.", "..2.", "..G.", "..B."}, 2, 0},
    {"SternZuSternen", {"@*..", "...*"}, 1, 0},
    {"FigurKommtDurchDenBeamer", {"@T#...", "###$..", "T....."}, 3, 1},
    {"KnopfOeffnetFalltuer", {"@$K#", "...F", "##.."}, 1, 0},
    {"KisteAufParkplaetze", {"@.x.", ".$$.", ".x.."}, 1, 1},
};

class SchubTest : public SpielTest, public ::testing::WithParamInterface<SchubFall> {};

TEST_P(SchubTest, OffersWhatAPlainSearchFindsAndPushesItThere) {
  const SchubFall& f = GetParam();
  Starte(Raum(f.innen, '#'));
  const Spielstand anfang = spiel_->stand();
  const int objekt = ImRing(f.spalte, f.zeile);
  const Schubplan plan(anfang, objekt);
  const std::map<int, int> erwartet = WenigsteSchuebe(anfang, objekt);
  // Every board must offer at least one target, so the comparison below never passes on two empty
  // maps.
  ASSERT_FALSE(erwartet.empty());
  std::map<int, int> gefunden;
  // The plan's targets and push counts must equal the plain search's exactly.
  for (int z : plan.Ziele()) gefunden[z] = plan.Schuebe(z);
  EXPECT_EQ(gefunden, erwartet);

  // Each key string is replayed from the start, counting the keys that changed any object (the
  // bool adds 0 or 1).
  for (int z : plan.Ziele()) {
    const auto tasten = plan.Tasten(z);
    ASSERT_TRUE(tasten) << z;
    spiel_->Laden(anfang);
    int schuebe = 0;
    for (char t : *tasten) {
      const Spielstand vorher = spiel_->stand();
      Tasten(std::string(1, t));
      schuebe += planer::ObjekteVerschieden(vorher, spiel_->stand());
    }
    EXPECT_EQ(schuebe, plan.Schuebe(z)) << *tasten;
    const Code dort = spiel_->stand().Feld[IndexX(z)][IndexY(z)];
    // A target where the object vanishes holds nothing pushable afterwards; any other target does.
    EXPECT_EQ(Schiebbar(dort), !plan.Verschwindet(z)) << *tasten;
    // The clicked cell holds nothing pushable at the end.
    EXPECT_FALSE(Schiebbar(spiel_->stand().Feld[IndexX(objekt)][IndexY(objekt)])) << *tasten;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SchubTest, ::testing::ValuesIn(kSchuebe),
                         [](const auto& info) { return std::string(info.param.name); });

class SchubplanTest : public SpielTest {};

TEST_F(SchubplanTest, ACellOnlyAPullWouldReachIsNotOffered) {
  Starte(Raum({"@$..", "...."}, '#'));
  const Schubplan plan(spiel_->stand(), ImRing(1, 0));
  EXPECT_FALSE(plan.IstZiel(ImRing(1, 1)));  // below the box: it would have to be pulled
  EXPECT_FALSE(plan.IstZiel(ImRing(1, 0)));  // where it stands
  EXPECT_FALSE(plan.Tasten(ImRing(1, 1)));
  // The box stands at (1,0) and the figure at (0,0); two pushes right, "RR", bring the box to
  // (3,0).
  ASSERT_TRUE(plan.IstZiel(ImRing(3, 0)));
  EXPECT_EQ(plan.Schuebe(ImRing(3, 0)), 2);
  EXPECT_EQ(*plan.Tasten(ImRing(3, 0)), "RR");
}

TEST_F(SchubplanTest, TheFigureWalksBetweenPushesAndTheBallSinksWithItsSound) {
  Starte(Raum({"@...", ".r..", "....", ".R.."}, '#'));
  const Schubplan plan(spiel_->stand(), ImRing(1, 1));
  ASSERT_TRUE(plan.IstZiel(ImRing(1, 3)));
  EXPECT_TRUE(plan.Verschwindet(ImRing(1, 3)));
  EXPECT_EQ(plan.Schuebe(ImRing(1, 3)), 2);
  Tasten(*plan.Tasten(ImRing(1, 3)));
  EXPECT_EQ(fx_.klaenge, std::vector<std::string>{"Kugel.wav"});
  EXPECT_EQ(SpielTest::Innen(3, 4), "....");
}

TEST_F(SchubplanTest, NothingForACellWithoutAnObjectNorWhileAPanelShows) {
  Starte(Raum({"@$Z"}, '#'));
  // An empty floor cell, the goal cell and cell index 0 each give no targets.
  EXPECT_TRUE(Schubplan(spiel_->stand(), ImRing(0, 0)).Ziele().empty());
  EXPECT_TRUE(Schubplan(spiel_->stand(), ImRing(2, 0)).Ziele().empty());
  EXPECT_TRUE(Schubplan(spiel_->stand(), 0).Ziele().empty());
  // With the success panel's flag set, even the box gives no targets.
  Aendern([](Spielstand& s) { s.erfolg.Frame1 = true; });
  EXPECT_TRUE(Schubplan(spiel_->stand(), ImRing(1, 0)).Ziele().empty());
}

// Boards of every tile, the first object in scan order clicked.
TEST(Schubplan, RandomBoardsOfferWhatAPlainSearchFinds) {
  // The fixed seed makes every run see the same 120 boards.
  std::mt19937 zufall(7);
  int mitZielen = 0;
  for (int brett = 0; brett < 120; ++brett) {
    const Spielzustand z = loeser::Motor::Anfang(Zufallsbrett(zufall, 6, 4, kAlleKacheln));
    int objekt = 0;
    // The board is scanned column by column, and the first pushable cell found is clicked.
    for (int x = 1; x <= Spalten && !objekt; ++x)
      for (int y = 1; y <= Zeilen && !objekt; ++y)
        if (Schiebbar(z.Feld[x][y])) objekt = ZellIndex(x, y);
    // Boards without any pushable object are skipped.
    if (!objekt) continue;
    Spielstand s;
    static_cast<Spielzustand&>(s) = z;
    const Schubplan plan(s, objekt);
    std::map<int, int> gefunden;
    for (int c : plan.Ziele()) {
      gefunden[c] = plan.Schuebe(c);
      EXPECT_TRUE(plan.Tasten(c)) << "Brett " << brett << ", Zelle " << c;
    }
    EXPECT_EQ(gefunden, WenigsteSchuebe(z, objekt)) << "Brett " << brett << "\n" << LevelZuText([&] {
      LevelCodes c{};
      for (int x = 1; x <= Spalten; ++x)
        for (int y = 1; y <= Zeilen; ++y) c[x][y] = z.Feld[x][y];
      // The figure's cell is written as the start, so the printed level shows where it stood.
      c[z.SpielerX][z.SpielerY] = Kachel::Start;
      return c;
    }());
    mitZielen += !gefunden.empty();
  }
  // More than 20 boards must offer targets, so most comparisons are not between empty maps.
  EXPECT_GT(mitZielen, 20);
}

}  // namespace
}  // namespace kribbo
