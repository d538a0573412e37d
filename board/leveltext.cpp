/*
 * Translates levels to and from text through the tile table, one character per code. TextZuLevel
 * splits the text into lines and skips blank and ';' lines. It checks each remaining line and
 * fills row y from its characters, column by column. LevelZuText writes the grid back row by row
 * in the same layout.
 */
#include "leveltext.h"

#include "brett.h"

#include <cstdio>

namespace kribbo {

char ZeichenFuerCode(int code) {
  const KachelArt* k = KachelArtVon(code);
  return k ? k->zeichen : '?';
}

std::optional<Code> CodeFuerZeichen(char c) {
  for (const KachelArt& k : kKacheln)
    if (k.zeichen == c) return k.code;
  return std::nullopt;
}

namespace {
// A character as a message shows it: printable ASCII in quotes, else its byte.
std::string Zeige(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Space (0x20) lies outside this range, so it shows as "Byte 0x20 (Leerzeichen)" instead of an
  // invisible quoted blank.
  if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", u);
  return std::string("Byte ") + buf + (u == ' ' ? " (Leerzeichen)" : u == '\t' ? " (Tabulator)" : "");
}
}  // namespace

std::optional<LevelCodes> TextZuLevel(std::string_view text, DateiFehler* fehler, bool nurDateiCodes) {
  LevelCodes codes{};
  // y counts only level lines. zeilenNr counts every physical line, skipped ones included, so a
  // message names the line an editor shows.
  int y = 0;
  int zeilenNr = 0;
  auto melde = [&](const std::string& was) {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, "Zeile " + std::to_string(zeilenNr) + ": " + was);
    return std::nullopt;
  };
  // The size is checked before the byte-order mark is removed, so the limit applies to the raw
  // input.
  if (text.size() > MaxLevelTextBytes) {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, "Der Text ist größer als " + std::to_string(MaxLevelTextBytes / 1024) + " KiB");
    return std::nullopt;
  }
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, "Der Text ist in UTF-16 gespeichert; bitte als UTF-8 oder ASCII speichern");
    return std::nullopt;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte-order mark
  size_t pos = 0;
  // The <= lets a last line without a trailing LF still be read. Text ending in LF yields one
  // final empty segment, which the blank-line branch ends.
  while (pos <= text.size()) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    ++zeilenNr;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // After one trailing CR is dropped, any CR left means CR-only line ends, since a whole
    // CR-separated file then arrives as a single line.
    if (const auto cr = zeile.find('\r'); cr != std::string_view::npos) {
      return melde("Zeilenende nur mit CR (Byte 0x0D) in Spalte " + std::to_string(cr + 1) +
                   "; Zeilen enden mit LF oder CR LF");
    }
    if (const auto nul = zeile.find('\0'); nul != std::string_view::npos) {
      return melde("NUL-Byte in Spalte " + std::to_string(nul + 1) + "; das ist keine Textdatei");
    }
    if (zeile.empty() || zeile.front() == ';') {
      if (ende == text.size()) break;
      continue;
    }
    if (++y > Zeilen) return melde("mehr als " + std::to_string(Zeilen) + " Zeilen");
    // The length is counted in bytes, so a non-ASCII UTF-8 character takes two or more of the
    // places and the line is refused.
    if (zeile.size() != static_cast<std::size_t>(Spalten))
      return melde(std::to_string(zeile.size()) + " Zeichen statt " + std::to_string(Spalten));
    for (int x = 1; x <= Spalten; ++x) {
      const char c = zeile[static_cast<size_t>(x - 1)];
      const auto code = CodeFuerZeichen(c);
      if (!code) return melde("Spalte " + std::to_string(x) + ": unbekanntes Zeichen " + Zeige(c));
      if (nurDateiCodes && !IstDateiCode(*code)) {
        return melde("Spalte " + std::to_string(x) + ": " + Zeige(c) + " (Code " + std::to_string(*code) +
                     ") entsteht nur im Spiel und steht in keiner Level-Datei");
      }
      codes[x][y] = *code;
    }
    if (ende == text.size()) break;
  }
  // Here y can only be below Zeilen, because a surplus line was already refused inside the loop;
  // for example, 11 level lines give "11 Zeilen statt 12".
  if (y != Zeilen) {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, std::to_string(y) + " Zeilen statt " + std::to_string(Zeilen));
    return std::nullopt;
  }
  return codes;
}

std::string LevelZuText(const LevelCodes& codes) {
  std::string text;
  // Rows are outer and columns inner, each row closed by LF: 12 lines of 20 characters plus LF,
  // 252 bytes in all.
  for (int y = 1; y <= Zeilen; ++y) {
    for (int x = 1; x <= Spalten; ++x) text += ZeichenFuerCode(codes[x][y]);
    text += '\n';
  }
  return text;
}

}  // namespace kribbo
