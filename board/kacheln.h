// Tile codes of the board and the one table of what each code is: its
// character in a level text, the picture Setzen draws, where Setzen puts it,
// its place in the editor's palette, its German name and what the game does
// with it. Everything else that lists the tiles (the level text, the picture
// of a code, Setzen, the palette and its tool tips, the F1 legend, the
// solver's dead-cell test) reads this table.
//
// A new tile: a constant below, a row in kKacheln (in code order), its
// picture in board/bild.h and media/bilder_kacheln.cpp, and its rule in game/.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bild.h"
#include "sprache.h"

namespace kribbo {

using Code = std::int16_t;

namespace Kachel {
inline constexpr Code Leer = 0;          // plain floor
inline constexpr Code RoteKugel = 1;
inline constexpr Code BlaueKugel = 2;
inline constexpr Code GelbeKugel = 3;
inline constexpr Code RotesLoch = 4;
inline constexpr Code BlauesLoch = 5;
inline constexpr Code GelbesLoch = 6;
inline constexpr Code Ziel = 7;          // goal
inline constexpr Code Beamer = 8;        // teleporter
inline constexpr Code Kiste = 9;         // box
inline constexpr Code Start = 10;        // start marker, level files only
inline constexpr Code Kreis = 11;        // circle / trail mark
inline constexpr Code Mauer = 12;        // wall
inline constexpr Code Knopf = 13;        // button
inline constexpr Code Falltuer = 14;     // trapdoor (closed in Feld, always in Boden)
inline constexpr Code OelRot = 15;
inline constexpr Code OelBlau = 16;
inline constexpr Code OelGelb = 17;
inline constexpr Code Parkplatz = 18;    // box target
inline constexpr Code Stern = 19;
inline constexpr Code Fahne = 20;        // flag, not yet activated
inline constexpr Code Apfel = 21;
inline constexpr Code DrehFahne = 22;    // first activated flag (play only)
inline constexpr Code FahnePaar = 23;    // flag of a completed pair (play only)
inline constexpr Code DrehFeld = 24;     // what Feld holds on the rotating flag
// A box already on a box target, and the start marker on an empty box target:
// level files and the editor only. Setzen lays both layers as a player finds
// them after pushing a box onto a target or stepping onto one.
inline constexpr Code KisteAufParkplatz = 25;
inline constexpr Code StartAufParkplatz = 26;
}  // namespace Kachel

// A ball code plus this is the hole of the same colour; an oil code minus
// OelZuKugel is the ball of the oil's colour.
inline constexpr Code KugelZuLoch = 3;
inline constexpr Code OelZuKugel = 14;

// The codes that arise only in play (22..24) stand in no level file; every
// other code of the table may, and has its place in the editor's palette.
inline constexpr bool NurImSpiel(int c) { return c >= Kachel::DrehFahne && c <= Kachel::DrehFeld; }

inline constexpr bool IstKugel(int c) { return c >= Kachel::RoteKugel && c <= Kachel::GelbeKugel; }
inline constexpr bool IstOel(int c) { return c >= Kachel::OelRot && c <= Kachel::OelGelb; }

// What Setzen does with a code in the two layers.
enum class Schicht : std::uint8_t {
  Keine,      // draws nothing and changes nothing (10, 24)
  Feld,       // stays in Feld, Boden unchanged: objects, wall, circle, floor
  Beide,      // stays in Feld and is copied into Boden: holes, goal, teleporter, trapdoor
  Boden,      // moves into Boden, Feld becomes 0: floor features
  Wandelt,    // Boden := the code, Feld := the row's `wird` (the play-only flags)
  Zwei,       // Boden := the row's `unten`, Feld := the row's `wird` (box or start on a box target)
};

// The editor's palette: two rows of twelve places, numbered row by row.
inline constexpr int PalettenReihen = 2;
inline constexpr int PalettenSpalten = 12;
inline constexpr int PalettenPlaetze = PalettenReihen * PalettenSpalten;
inline constexpr int KeinPlatz = -1;

struct KachelArt {
  Code code = 0;
  char zeichen = '?';            // in a level text
  Bild bild = Bild::Keins;       // what Setzen draws; Keins: the cell keeps its picture
  Schicht schicht = Schicht::Keine;
  Code wird = 0;                 // Schicht::Wandelt and Zwei: what Feld holds afterwards
  Code unten = 0;                // Schicht::Zwei: what Boden holds afterwards
  int platz = KeinPlatz;         // place in the editor's palette
  // Something could one day stand on a cell whose Feld holds this code: it
  // is floor or holds what can go away (the solver's dead-cell test).
  bool raeumbar = false;
  bool start = false;            // the figure starts here (the level set-up)
  std::string_view name = "";    // German, as the designer reads it
  std::string_view wirkung = ""; // the palette's tool tip after "name: "
  // What the editor's palette and drawing show, when it is not `bild` (the
  // start marker, and the two tiles of two layers, whose game picture hides
  // the target).
  Bild editorBild = Bild::Keins;
  // The F1 legend: the line the tile is shown on (-1: none) and that line's
  // text, given on its first tile in code order. The tile shows its own
  // picture there unless legendenBild says otherwise, then legendenZusatz.
  int legende = -1;
  std::string_view legendenText = "";
  Bild legendenBild = Bild::Keins;
  Bild legendenZusatz = Bild::Keins;
};

inline constexpr int KachelAnzahl = Kachel::StartAufParkplatz + 1;

// clang-format off
inline constexpr auto kKacheln = std::to_array<KachelArt>({
    {.code = Kachel::Leer, .zeichen = '.', .bild = Bild::imgPlatte, .schicht = Schicht::Feld, .platz = 0,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Boden"), .wirkung = KRIBBO_TEXT("Kachel", "freies Feld. Die Figur geht darüber, Geschobenes rollt darauf.")},
    {.code = Kachel::RoteKugel, .zeichen = 'r', .bild = Bild::imgRoteKugel, .schicht = Schicht::Feld, .platz = 15,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Rote Kugel"),
     .wirkung = KRIBBO_TEXT("Kachel", "wird geschoben und versinkt im roten Loch. Muss weg, bevor das Ziel zählt."),
     .legende = 5, .legendenText = KRIBBO_TEXT("Kachel", "Kugel: in ein Loch ihrer Farbe schieben")},
    {.code = Kachel::BlaueKugel, .zeichen = 'b', .bild = Bild::imgBlaueKugel, .schicht = Schicht::Feld, .platz = 16,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Blaue Kugel"),
     .wirkung = KRIBBO_TEXT("Kachel", "wird geschoben und versinkt im blauen Loch. Muss weg, bevor das Ziel zählt."), .legende = 5},
    {.code = Kachel::GelbeKugel, .zeichen = 'g', .bild = Bild::imgGelbeKugel, .schicht = Schicht::Feld, .platz = 17,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Gelbe Kugel"),
     .wirkung = KRIBBO_TEXT("Kachel", "wird geschoben und versinkt im gelben Loch. Muss weg, bevor das Ziel zählt."), .legende = 5},
    {.code = Kachel::RotesLoch, .zeichen = 'R', .bild = Bild::imgRotesLoch, .schicht = Schicht::Beide, .platz = 18,
     .name = KRIBBO_TEXT("Kachel", "Rotes Loch"), .wirkung = KRIBBO_TEXT("Kachel", "schluckt die rote Kugel; die Figur geht darüber, anderes kommt nicht hinein."),
     .legende = 6, .legendenText = KRIBBO_TEXT("Kachel", "Loch: schluckt Kugeln seiner Farbe")},
    {.code = Kachel::BlauesLoch, .zeichen = 'B', .bild = Bild::imgBlauesLoch, .schicht = Schicht::Beide, .platz = 19,
     .name = KRIBBO_TEXT("Kachel", "Blaues Loch"), .wirkung = KRIBBO_TEXT("Kachel", "schluckt die blaue Kugel; die Figur geht darüber, anderes kommt nicht hinein."),
     .legende = 6},
    {.code = Kachel::GelbesLoch, .zeichen = 'G', .bild = Bild::imgGelbesLoch, .schicht = Schicht::Beide, .platz = 20,
     .name = KRIBBO_TEXT("Kachel", "Gelbes Loch"), .wirkung = KRIBBO_TEXT("Kachel", "schluckt die gelbe Kugel; die Figur geht darüber, anderes kommt nicht hinein."),
     .legende = 6},
    {.code = Kachel::Ziel, .zeichen = 'Z', .bild = Bild::imgZiel, .schicht = Schicht::Beide, .platz = 8,
     .name = KRIBBO_TEXT("Kachel", "Ziel"),
     .wirkung = KRIBBO_TEXT("Kachel", "betritt die Figur es, ist der Level gelöst, wenn keine Kugel, kein Stern, kein Apfel und keine "
                "unbesuchte Fahne mehr da ist und jeder Parkplatz eine Kiste hat."),
     .legende = 1, .legendenText = KRIBBO_TEXT("Kachel", "Ziel: löst den Level, wenn alles erledigt ist")},
    {.code = Kachel::Beamer, .zeichen = 'T', .bild = Bild::imgBeam, .schicht = Schicht::Beide, .platz = 6,
     .name = KRIBBO_TEXT("Kachel", "Beamer"), .wirkung = KRIBBO_TEXT("Kachel", "schickt die Figur zum nächsten Beamer."),
     .legende = 10, .legendenText = KRIBBO_TEXT("Kachel", "Beamer: bringt dich zu einem anderen Beamer")},
    {.code = Kachel::Kiste, .zeichen = '$', .bild = Bild::imgKiste, .schicht = Schicht::Feld, .platz = 14,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Kiste"), .wirkung = KRIBBO_TEXT("Kachel", "wird geschoben; jeder Parkplatz braucht eine."),
     .legende = 4, .legendenText = KRIBBO_TEXT("Kachel", "Kiste: auf jeden Parkplatz schieben (Häkchen: steht dort)")},
    {.code = Kachel::Start, .zeichen = '@', .schicht = Schicht::Keine, .platz = 12, .start = true, .name = KRIBBO_TEXT("Kachel", "Startfeld"), .wirkung = KRIBBO_TEXT("Kachel", "hier steht die Figur, wenn der Level beginnt. Im Spiel ist es Boden."),
     .editorBild = Bild::Startmarke, .legende = 0, .legendenText = KRIBBO_TEXT("Kachel", "du: bewegst dich mit den Pfeiltasten"),
     .legendenBild = Bild::imgBoing1},
    {.code = Kachel::Kreis, .zeichen = 'o', .bild = Bild::imgKreis, .schicht = Schicht::Feld, .platz = 13,
     .name = KRIBBO_TEXT("Kachel", "Kreis"),
     .wirkung = KRIBBO_TEXT("Kachel", "steht die Figur darauf, legt sie ab dem nächsten Schritt auf freiem Boden eine Spur aus Kreisen."),
     .legende = 12, .legendenText = KRIBBO_TEXT("Kachel", "Kreis: danach wird jedes freie Feld zum Kreis")},
    {.code = Kachel::Mauer, .zeichen = '#', .bild = Bild::imgMauer, .schicht = Schicht::Feld, .platz = 1,
     .name = KRIBBO_TEXT("Kachel", "Mauer"), .wirkung = KRIBBO_TEXT("Kachel", "hält die Figur und alles Geschobene auf."),
     .legende = 2, .legendenText = KRIBBO_TEXT("Kachel", "Mauer: hier geht nichts durch")},
    {.code = Kachel::Knopf, .zeichen = 'K', .bild = Bild::imgKnopf, .schicht = Schicht::Boden, .platz = 9,
     .name = KRIBBO_TEXT("Kachel", "Knopf"), .wirkung = KRIBBO_TEXT("Kachel", "solange etwas darauf steht, sind alle Falltüren offen."),
     .legende = 9, .legendenText = KRIBBO_TEXT("Kachel", "Knopf: solange etwas darauf steht, sind die Falltüren offen")},
    {.code = Kachel::Falltuer, .zeichen = 'F', .bild = Bild::imgFalltuer, .schicht = Schicht::Beide, .platz = 21,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Falltür"), .wirkung = KRIBBO_TEXT("Kachel", "zu wie eine Mauer; offen, solange etwas auf dem Knopf steht."),
     .legende = 9, .legendenZusatz = Bild::imgPlatte2},
    {.code = Kachel::OelRot, .zeichen = '1', .bild = Bild::imgOelRot, .schicht = Schicht::Boden, .platz = 3,
     .name = KRIBBO_TEXT("Kachel", "Rotes Öl"), .wirkung = KRIBBO_TEXT("Kachel", "eine Kugel, die darauf geschoben wird, wird rot; das Öl ist dann verbraucht."),
     .legende = 7, .legendenText = KRIBBO_TEXT("Kachel", "Öl: färbt eine Kugel um")},
    {.code = Kachel::OelBlau, .zeichen = '2', .bild = Bild::imgOelBlau, .schicht = Schicht::Boden, .platz = 4,
     .name = KRIBBO_TEXT("Kachel", "Blaues Öl"), .wirkung = KRIBBO_TEXT("Kachel", "eine Kugel, die darauf geschoben wird, wird blau; das Öl ist dann verbraucht."),
     .legende = 7},
    {.code = Kachel::OelGelb, .zeichen = '3', .bild = Bild::imgOelGelb, .schicht = Schicht::Boden, .platz = 5,
     .name = KRIBBO_TEXT("Kachel", "Gelbes Öl"), .wirkung = KRIBBO_TEXT("Kachel", "eine Kugel, die darauf geschoben wird, wird gelb; das Öl ist dann verbraucht."),
     .legende = 7},
    {.code = Kachel::Parkplatz, .zeichen = 'x', .bild = Bild::imgKisteParken, .schicht = Schicht::Boden, .platz = 2,
     .name = KRIBBO_TEXT("Kachel", "Parkplatz"), .wirkung = KRIBBO_TEXT("Kachel", "hierher gehört eine Kiste, bevor das Ziel zählt."), .legende = 4},
    {.code = Kachel::Stern, .zeichen = '*', .bild = Bild::imgStern, .schicht = Schicht::Feld, .platz = 7,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Stern"),
     .wirkung = KRIBBO_TEXT("Kachel", "wird nur auf freien Boden geschoben; landet er neben einem anderen Stern, verschwinden beide. "
                "Muss weg, bevor das Ziel zählt."),
     .legende = 8, .legendenText = KRIBBO_TEXT("Kachel", "Stern: neben andere Sterne schieben, dann verschwinden sie")},
    {.code = Kachel::Fahne, .zeichen = 'f', .bild = Bild::imgFahne, .schicht = Schicht::Boden, .platz = 10,
     .name = KRIBBO_TEXT("Kachel", "Fahne"),
     .wirkung = KRIBBO_TEXT("Kachel", "die Figur muss jede besuchen; zwei besuchte Fahnen bilden ein Paar und werden zu Mauern."),
     .legende = 11, .legendenText = KRIBBO_TEXT("Kachel", "Fahne: immer zwei nacheinander besuchen")},
    {.code = Kachel::Apfel, .zeichen = 'a', .bild = Bild::imgApfel, .schicht = Schicht::Feld, .platz = 22,
     .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Apfel"),
     .wirkung = KRIBBO_TEXT("Kachel", "die Figur isst ihn; alle Äpfel müssen gegessen sein, bevor das Ziel zählt."),
     .legende = 3, .legendenText = KRIBBO_TEXT("Kachel", "Apfel: aufessen")},
    {.code = Kachel::DrehFahne, .zeichen = 'D', .bild = Bild::Dreh1, .schicht = Schicht::Wandelt,
     .wird = Kachel::DrehFeld, .name = KRIBBO_TEXT("Kachel", "Drehende Fahne")},
    {.code = Kachel::FahnePaar, .zeichen = 'W', .bild = Bild::Fahne2, .schicht = Schicht::Wandelt,
     .wird = Kachel::Mauer, .name = KRIBBO_TEXT("Kachel", "Fahnenpaar"), .legende = 11},
    {.code = Kachel::DrehFeld, .zeichen = 'd', .schicht = Schicht::Keine, .name = KRIBBO_TEXT("Kachel", "Drehfeld")},
    {.code = Kachel::KisteAufParkplatz, .zeichen = 'X', .bild = Bild::imgKiste, .schicht = Schicht::Zwei,
     .wird = Kachel::Kiste, .unten = Kachel::Parkplatz, .platz = 11, .raeumbar = true, .name = KRIBBO_TEXT("Kachel", "Kiste auf Parkplatz"),
     .wirkung = KRIBBO_TEXT("Kachel", "steht schon auf ihrem Parkplatz; wird sie weggeschoben, ist der Parkplatz wieder frei."),
     .editorBild = Bild::ParkplatzMitKiste, .legende = 13,
     .legendenText = KRIBBO_TEXT("Kachel", "Kiste auf Parkplatz: steht schon richtig; weggeschoben, ist er wieder frei"),
     .legendenBild = Bild::ParkplatzMitKiste},
    {.code = Kachel::StartAufParkplatz, .zeichen = '+', .bild = Bild::imgKisteParken, .schicht = Schicht::Zwei,
     .wird = Kachel::Leer, .unten = Kachel::Parkplatz, .platz = 23, .raeumbar = true, .start = true,
     .name = KRIBBO_TEXT("Kachel", "Start auf Parkplatz"),
     .wirkung = KRIBBO_TEXT("Kachel", "hier steht die Figur, wenn der Level beginnt, auf einem Parkplatz, der noch eine Kiste braucht."),
     .editorBild = Bild::ParkplatzMitStart, .legende = 14,
     .legendenText = KRIBBO_TEXT("Kachel", "Start auf Parkplatz: du beginnst auf einem Parkplatz, der noch eine Kiste braucht"),
     .legendenBild = Bild::ParkplatzMitStart},
});
// clang-format on

// The row of a code, nothing for a code without one.
inline constexpr const KachelArt* KachelArtVon(int code) {
  return code >= 0 && code < KachelAnzahl ? &kKacheln[static_cast<std::size_t>(code)] : nullptr;
}

// A code a level file and the editor may hold.
// (By range, not by KachelArtVon's pointer: with the undefined-behaviour
// checks on, a pointer comparison is no constant expression.)
inline constexpr bool IstDateiCode(int c) { return c >= 0 && c < KachelAnzahl && !NurImSpiel(c); }

// The codes of IstDateiCode for a message: "0..21, 25, 26".
inline std::string DateiCodesText() {
  std::string t;
  for (int c = 0; c < KachelAnzahl; ++c) {
    if (!IstDateiCode(c)) continue;
    if (c > 0 && IstDateiCode(c - 1) && IstDateiCode(c + 1)) {
      if (t.back() != '.') t += "..";
      continue;
    }
    if (!t.empty() && t.back() != '.') t += ", ";
    t += std::to_string(c);
  }
  return t;
}

// The code on palette place p (0 .. PalettenPlaetze - 1).
inline constexpr auto kPalettenCodes = [] {
  std::array<Code, PalettenPlaetze> codes{};
  for (const KachelArt& k : kKacheln)
    if (k.platz != KeinPlatz) codes[static_cast<std::size_t>(k.platz)] = k.code;
  return codes;
}();

// The table is complete and consistent; a row too few, twice or out of place
// stops the build.
namespace kacheln_pruefung {
constexpr bool CodesInOrdnung() {
  for (int i = 0; i < KachelAnzahl; ++i)
    if (kKacheln[static_cast<std::size_t>(i)].code != i) return false;
  return true;
}
constexpr bool ZeichenEinmal() {
  for (const KachelArt& a : kKacheln) {
    if (a.zeichen == '?') return false;  // '?' stands for "no character"
    for (const KachelArt& b : kKacheln)
      if (a.code != b.code && a.zeichen == b.zeichen) return false;
  }
  return true;
}
// Exactly the codes a level file may hold have a palette place, each its own.
constexpr bool PlaetzeEinmal() {
  std::array<int, PalettenPlaetze> belegt{};
  for (const KachelArt& k : kKacheln) {
    const bool editorCode = IstDateiCode(k.code);
    if (editorCode != (k.platz != KeinPlatz)) return false;
    if (k.platz == KeinPlatz) continue;
    if (k.platz < 0 || k.platz >= PalettenPlaetze) return false;
    ++belegt[static_cast<std::size_t>(k.platz)];
  }
  for (int n : belegt)
    if (n != 1) return false;
  return true;
}
// A picture exactly where Setzen draws one; `wird` only where Setzen changes
// Feld, `unten` only for the tiles of two layers.
constexpr bool SchichtenPassen() {
  for (const KachelArt& k : kKacheln) {
    if ((k.schicht == Schicht::Keine) != (k.bild == Bild::Keins)) return false;
    if (k.schicht != Schicht::Wandelt && k.schicht != Schicht::Zwei && k.wird != 0) return false;
    if ((k.schicht == Schicht::Zwei) != (k.unten != 0)) return false;
    if (k.name.empty()) return false;
    if ((k.platz != KeinPlatz) == k.wirkung.empty()) return false;
  }
  return true;
}
// Legend lines 0, 1, 2, ... without gaps, each with one text on its first tile.
constexpr bool LegendeLueckenlos() {
  int hoechste = -1;
  for (const KachelArt& k : kKacheln) hoechste = k.legende > hoechste ? k.legende : hoechste;
  for (int z = 0; z <= hoechste; ++z) {
    int texte = 0;
    bool erste = true;
    for (const KachelArt& k : kKacheln) {
      if (k.legende != z) continue;
      if (!k.legendenText.empty()) {
        if (!erste) return false;
        ++texte;
      }
      erste = false;
    }
    if (texte != 1) return false;
  }
  return true;
}
}  // namespace kacheln_pruefung

static_assert(kKacheln.size() == KachelAnzahl, "one row per code 0..StartAufParkplatz");
static_assert(kacheln_pruefung::CodesInOrdnung(), "rows in code order, each code once");
static_assert(kacheln_pruefung::ZeichenEinmal(), "each code its own level-text character");
static_assert(kacheln_pruefung::PlaetzeEinmal(), "each editor code one palette place of its own");
static_assert(kacheln_pruefung::SchichtenPassen(), "picture, layer and texts agree");
static_assert(kacheln_pruefung::LegendeLueckenlos(), "legend lines numbered without gaps, one text each");

}  // namespace kribbo
