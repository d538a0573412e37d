// One step of the game: a position and an input give the next position and
// the timeline of what the player sees and hears on the way there. The step
// reads no clock and no file of its own: the time of day and the level set
// are handed in (Umgebung). The window plays the timeline on timers, the
// tests compare it, the solver takes the fast arrow (PfeilSchnell), which
// builds no timeline at all.
#pragma once
#include <bitset>
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "board/sprache.h"
#include "game/effekte.h"
#include "game/klaenge.h"
#include "game/quelle.h"
#include "game/stand.h"

namespace kribbo {

// Arrow keys as the window reports them.
namespace Taste {
inline constexpr int Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
}

// The four arrows, in the order up, right, down, left: the letter a replay,
// a solution and a hint spell them with, the key, the step on the board and
// the German way to say it.
struct Pfeil {
  char buchstabe;
  int taste;
  int dx, dy;
  const char* richtung;
};
inline constexpr Pfeil kPfeile[4] = {
    {'U', Taste::Hoch, 0, -1, KRIBBO_TEXT("Pfeil", "nach oben")},
    {'R', Taste::Rechts, 1, 0, KRIBBO_TEXT("Pfeil", "nach rechts")},
    {'D', Taste::Runter, 0, 1, KRIBBO_TEXT("Pfeil", "nach unten")},
    {'L', Taste::Links, -1, 0, KRIBBO_TEXT("Pfeil", "nach links")},
};
// The arrow a letter stands for, nothing for any other letter.
inline constexpr const Pfeil* PfeilFuer(char buchstabe) {
  for (const Pfeil& p : kPfeile)
    if (p.buchstabe == buchstabe) return &p;
  return nullptr;
}

// What comes in: a key, a click of the bar or a panel, a timer tick.
struct Eingabe {
  enum class Art : std::uint8_t {
    Aktivieren,     // the window shows for the first time: level 1
    LevelStarten,   // level wert, as at start (the replay, the editor's test play)
    Taste,          // a key, wert the key code (arrows: Taste::Links .. Taste::Runter)
    Blicken,        // the figure looks the way of arrow wert, nothing else (a hint)
    Tick,           // the 100 ms timer
    Neu,            // "Neu"
    Ende,           // "Ende"
    OK,             // OK of the success panel
    Geheimcode,     // "Geheimcode eingeben"
    Ziffer,         // keypad digit wert
    TastenfeldOK,   // OK of the keypad
    ZifferZurueck,  // Backspace on the keypad
    TastenfeldZu,   // Escape on the keypad
  };
  Art art = Art::Tick;
  int wert = 0;
};

// What the board shows at one moment: every cell's picture, the figure, the
// overlay, the flag line and the success panel.
struct Anzeige {
  std::array<Bild, Zellen + 1> img{};
  Figur figur;
  Overlay imgAni;
  Linie linie;
  Erfolgsfeld erfolg;
  // The cells where a box stands on a parking place: the picture is the
  // box's either way; a window may mark them.
  std::bitset<Zellen + 1> geparkt{};
  static Anzeige Von(const Spielstand& s) {
    Anzeige a{s.img, s.figur, s.imgAni, s.linie, s.erfolg, {}};
    for (int x = 1; x <= Spalten; ++x)
      for (int y = 1; y <= Zeilen; ++y)
        if (s.Feld[x][y] == Kachel::Kiste && s.Boden[x][y] == Kachel::Parkplatz) a.geparkt.set(static_cast<size_t>(ZellIndex(x, y)));
    return a;
  }
  bool operator==(const Anzeige&) const = default;
};

// The part of the window a display event paints at once.
enum class Teil : std::uint8_t { Zelle, Figur, Ani, Linie, Panel };

namespace zeit {
struct Klang {        // plays to its end before the timeline goes on
  KlangId id;
  bool gesteuert;     // only while the sound setting is on
};
struct Pause {        // as the rules ask for it; the window decides how long it lasts
  double sekunden;
};
struct Zeigen {       // paint this part now, as the board stands at this moment
  Teil teil;
  int zelle;          // the cell, for Teil::Zelle
  Anzeige anzeige;
};
struct Meldung {      // something the player should know (a level that cannot be read)
  std::string text;
};
struct Beenden {};    // "Ende": the program ends
}  // namespace zeit

using Ereignis = std::variant<zeit::Klang, zeit::Pause, zeit::Zeigen, zeit::Meldung, zeit::Beenden>;
using Zeitleiste = std::vector<Ereignis>;

// What a step needs from outside.
struct Umgebung {
  DatenQuelle& quelle;    // levels and codes; a step only reads from it
  double tageszeit = 0;   // seconds since midnight: seeds the victory tune
};

struct Ergebnis {
  Spielstand stand;
  Zeitleiste zeitleiste;
  int codeTreffer = 0;  // the level whose code the keypad's OK found, 0 for none
};

// The step: the position after the input, and the timeline on the way.
Ergebnis Schritt(const Spielstand& s, const Eingabe& e, const Umgebung& u);

// The same step on s itself, each effect handed to fx as it comes, in the
// timeline's order, instead of written down: what Spiel runs (no copy of
// the value for inputs that keep none). The value-to-value step above is
// this one on a copy. Returns the level whose code the keypad's OK found,
// 0 for none.
int Schritt(Spielstand& s, const Eingabe& e, const Umgebung& u, Effekte& fx);

// What never changes while a level is played, only when it is set up:
// where the last button and the last trapdoor (in scan order) lie. No rule
// puts either into the floor layer or takes it away.
struct Feste {
  int knopfX = 0, knopfY = 0, tuerX = 0, tuerY = 0;
  static Feste Von(const Spielzustand& s);
};

// The arrow key t (0 up, 1 right, 2 down, 3 left, as kPfeile) on s, in
// place, with no timeline: for the solver, which presses millions of keys.
// s must belong to the level feste was taken from. The success panel must
// be down; true when the key solves the level (the panel is then up).
bool PfeilSchnell(Spielstand& s, int t, const Feste& feste);

}  // namespace kribbo
