#include "tools/loeser.h"

#include <chrono>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "game/spiel.h"

namespace kribbo {

namespace {

// 64-bit hash of what decides the rest of the game: both layers, the pictures
// (stars, flags and the goal test ask for them), the figure and the flags.
std::uint64_t Schluessel(const Spielzustand& z) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  auto mische = [&h](std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  };
  for (int x = 1; x <= Spalten; ++x) {
    std::uint64_t f = 0, b = 0;
    for (int y = 1; y <= Zeilen; ++y) {
      f = f * 1000003u + static_cast<std::uint16_t>(z.Feld[x][y]);
      b = b * 1000003u + static_cast<std::uint16_t>(z.Boden[x][y]);
    }
    mische(f);
    mische(b);
  }
  for (int c = 1; c <= Zellen; c += 8) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8 && c + i <= Zellen; ++i) v = (v << 8) | static_cast<std::uint8_t>(z.img[static_cast<size_t>(c + i)]);
    mische(v);
  }
  const int fahnen = z.FahnenZahl > 2 ? 2 : z.FahnenZahl;  // from the third on, nothing changes any more
  mische((static_cast<std::uint64_t>(z.SpielerX) << 48) | (static_cast<std::uint64_t>(z.SpielerY) << 40) |
         (static_cast<std::uint64_t>(fahnen) << 32) | (static_cast<std::uint64_t>(z.FahneX) << 24) |
         (static_cast<std::uint64_t>(z.FahneY) << 16) | (static_cast<std::uint64_t>(z.FalltuerOffen) << 8) |
         static_cast<std::uint64_t>(z.SpurModus));
  mische(static_cast<std::uint16_t>(z.FreieParkplaetze));
  return h;
}

}  // namespace

LoeserErgebnis Loesen(const LevelCodes& codes, const LoeserGrenzen& grenzen) {
  using Uhr = std::chrono::steady_clock;
  const auto start = Uhr::now();
  LoeserErgebnis erg;

  KeineEffekte still;
  Spiel spiel(still, "/");
  spiel.Vorgabe(codes);
  spiel.LevelNr = 1;
  spiel.StartAufstellung();

  struct Herkunft {
    std::uint32_t vater;
    char taste;
  };
  std::vector<Herkunft> herkunft;
  std::unordered_map<std::uint64_t, std::uint32_t> gesehen;
  gesehen.reserve(1 << 16);

  std::vector<Spielzustand> schicht{static_cast<const Spielzustand&>(spiel)};
  std::vector<std::uint32_t> schichtId{0};
  herkunft.push_back({0, 0});
  gesehen.emplace(Schluessel(spiel), 0);

  auto weg = [&](std::uint32_t id) {
    std::string t;
    while (id != 0) {
      t += herkunft[id].taste;
      id = herkunft[id].vater;
    }
    return std::string(t.rbegin(), t.rend());
  };

  static constexpr struct {
    char buchstabe;
    int code;
  } kTasten[] = {{'U', Taste::Hoch}, {'R', Taste::Rechts}, {'D', Taste::Runter}, {'L', Taste::Links}};

  std::uint64_t schritte = 0;
  while (!schicht.empty()) {
    std::vector<Spielzustand> naechste;
    std::vector<std::uint32_t> naechsteId;
    for (size_t i = 0; i < schicht.size(); ++i) {
      for (const auto& t : kTasten) {
        static_cast<Spielzustand&>(spiel) = schicht[i];
        spiel.Frame1 = false;
        spiel.Form_KeyDown(t.code);
        if (spiel.Frame1) {
          erg.geloest = true;
          erg.tasten = weg(schichtId[i]) + t.buchstabe;
          erg.besucht = gesehen.size();
          erg.sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
          return erg;
        }
        const auto [it, neu] = gesehen.emplace(Schluessel(spiel), static_cast<std::uint32_t>(herkunft.size()));
        if (!neu) continue;
        herkunft.push_back({schichtId[i], t.buchstabe});
        naechste.push_back(static_cast<const Spielzustand&>(spiel));
        naechsteId.push_back(it->second);
      }
      if ((++schritte & 1023) == 0) {
        const double s = std::chrono::duration<double>(Uhr::now() - start).count();
        if (s > grenzen.sekunden || gesehen.size() > grenzen.zustaende) {
          erg.begrenzt = true;
          erg.besucht = gesehen.size();
          erg.sekunden = s;
          return erg;
        }
      }
    }
    schicht.swap(naechste);
    schichtId.swap(naechsteId);
  }
  erg.besucht = gesehen.size();
  erg.sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
  return erg;
}

}  // namespace kribbo
