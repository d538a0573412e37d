// Every sound the game plays: one row each, naming the file in wav/ that the
// rules ask for. The rules play by id (Effekte::Klang), the recorder and the
// replay JSON write the file name, and kribbo_wavsynth makes one file for
// each row that has its own. A new sound is one row here and one recipe in
// the synthesiser (a missing recipe does not compile).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kribbo {

enum class KlangId : std::uint8_t {
  Linie,       // soft tick: flags, the level line, the success panel
  TasteLinie,  // the same tick, as the keypad's digits ask for it
  Falsch,
  Richtig,
  Beamer,
  Knopf,
  Fleck,
  Kugel,
  Apfel2,
  Spur,
  Stern,
  Kribbo1,  // the ten victory tunes, Kribbo1 .. Kribbo10 in a row
  Kribbo2,
  Kribbo3,
  Kribbo4,
  Kribbo5,
  Kribbo6,
  Kribbo7,
  Kribbo8,
  Kribbo9,
  Kribbo10,
  Anzahl,  // not a sound: the number of rows below
};

struct KlangZeile {
  KlangId id;
  // The name the rules ask for; it is what the recorder and the replay JSON
  // write, so it keeps its spelling.
  std::string_view datei;
  // The row whose file sounds for it: itself, or a row whose file name
  // equals this one ignoring case (the player finds "linie.wav" as
  // "Linie.wav"), which then gets no file of its own.
  KlangId quelle;
  // Plays in the middle of a move, which waits for it: it must stay short.
  bool imZug;
};

inline constexpr std::array kKlaenge = {
    KlangZeile{KlangId::Linie, "Linie.wav", KlangId::Linie, true},
    KlangZeile{KlangId::TasteLinie, "linie.wav", KlangId::Linie, true},
    KlangZeile{KlangId::Falsch, "falsch.wav", KlangId::Falsch, false},
    KlangZeile{KlangId::Richtig, "richtig.wav", KlangId::Richtig, false},
    KlangZeile{KlangId::Beamer, "Beamer.wav", KlangId::Beamer, false},
    KlangZeile{KlangId::Knopf, "Knopf.wav", KlangId::Knopf, true},
    KlangZeile{KlangId::Fleck, "Fleck.wav", KlangId::Fleck, true},
    KlangZeile{KlangId::Kugel, "Kugel.wav", KlangId::Kugel, false},
    KlangZeile{KlangId::Apfel2, "Apfel2.wav", KlangId::Apfel2, true},
    KlangZeile{KlangId::Spur, "Spur.wav", KlangId::Spur, true},
    KlangZeile{KlangId::Stern, "Stern.wav", KlangId::Stern, false},
    KlangZeile{KlangId::Kribbo1, "Kribbo1.wav", KlangId::Kribbo1, false},
    KlangZeile{KlangId::Kribbo2, "Kribbo2.wav", KlangId::Kribbo2, false},
    KlangZeile{KlangId::Kribbo3, "Kribbo3.wav", KlangId::Kribbo3, false},
    KlangZeile{KlangId::Kribbo4, "Kribbo4.wav", KlangId::Kribbo4, false},
    KlangZeile{KlangId::Kribbo5, "Kribbo5.wav", KlangId::Kribbo5, false},
    KlangZeile{KlangId::Kribbo6, "Kribbo6.wav", KlangId::Kribbo6, false},
    KlangZeile{KlangId::Kribbo7, "Kribbo7.wav", KlangId::Kribbo7, false},
    KlangZeile{KlangId::Kribbo8, "Kribbo8.wav", KlangId::Kribbo8, false},
    KlangZeile{KlangId::Kribbo9, "Kribbo9.wav", KlangId::Kribbo9, false},
    KlangZeile{KlangId::Kribbo10, "Kribbo10.wav", KlangId::Kribbo10, false},
};

inline constexpr std::size_t kKlangAnzahl = kKlaenge.size();

namespace klang_detail {
constexpr char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool GleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Klein(a[i]) != Klein(b[i])) return false;
  return true;
}
// Row i is id i, the ids end with the table, and a row that borrows a file
// borrows it from a row with its own file of the same name.
constexpr bool TabelleStimmt() {
  for (std::size_t i = 0; i < kKlaenge.size(); ++i) {
    const KlangZeile& z = kKlaenge[i];
    if (static_cast<std::size_t>(z.id) != i || z.datei.empty()) return false;
    const KlangZeile& q = kKlaenge[static_cast<std::size_t>(z.quelle)];
    if (q.quelle != q.id || !GleichOhneGross(z.datei, q.datei)) return false;
  }
  return static_cast<std::size_t>(KlangId::Anzahl) == kKlaenge.size();
}
}  // namespace klang_detail
static_assert(klang_detail::TabelleStimmt(), "kKlaenge: one row per KlangId, in the order of the ids");

constexpr const KlangZeile& KlangZu(KlangId id) { return kKlaenge[static_cast<std::size_t>(id)]; }
constexpr std::string_view KlangDatei(KlangId id) { return KlangZu(id).datei; }

// Victory tune 1..10.
constexpr KlangId Siegesmelodie(int nummer) {
  return static_cast<KlangId>(static_cast<int>(KlangId::Kribbo1) + nummer - 1);
}
static_assert(KlangDatei(Siegesmelodie(10)) == "Kribbo10.wav");

}  // namespace kribbo
