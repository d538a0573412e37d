#include "leveltext.h"

#include <array>

namespace kribbo {

namespace {
constexpr std::array<char, 25> kTabelle = {'.', 'r', 'b', 'g', 'R', 'B', 'G', 'Z', 'T', '$', '@', 'o', '#',
                                           'K', 'F', '1', '2', '3', 'x', '*', 'f', 'a', 'D', 'W', 'd'};
}  // namespace

char ZeichenFuerCode(int code) {
  if (code < 0 || code >= static_cast<int>(kTabelle.size())) return '?';
  return kTabelle[static_cast<size_t>(code)];
}

std::optional<Code> CodeFuerZeichen(char c) {
  for (size_t i = 0; i < kTabelle.size(); ++i)
    if (kTabelle[i] == c) return static_cast<Code>(i);
  return std::nullopt;
}

std::optional<LevelCodes> TextZuLevel(std::string_view text, std::string* fehler) {
  LevelCodes codes{};
  int y = 0;
  int zeilenNr = 0;
  auto melde = [&](const std::string& was) {
    if (fehler) *fehler = "Zeile " + std::to_string(zeilenNr) + ": " + was;
    return std::nullopt;
  };
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    ++zeilenNr;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (zeile.empty() || zeile.front() == ';') {
      if (ende == text.size()) break;
      continue;
    }
    if (++y > 12) return melde("mehr als 12 Zeilen");
    if (zeile.size() != 20) return melde(std::to_string(zeile.size()) + " Zeichen statt 20");
    for (int x = 1; x <= 20; ++x) {
      const auto code = CodeFuerZeichen(zeile[static_cast<size_t>(x - 1)]);
      if (!code) return melde("Spalte " + std::to_string(x) + ": unbekanntes Zeichen '" + zeile[static_cast<size_t>(x - 1)] + "'");
      codes[x][y] = *code;
    }
    if (ende == text.size()) break;
  }
  if (y != 12) {
    if (fehler) *fehler = std::to_string(y) + " Zeilen statt 12";
    return std::nullopt;
  }
  return codes;
}

std::string LevelZuText(const LevelCodes& codes) {
  std::string text;
  for (int y = 1; y <= 12; ++y) {
    for (int x = 1; x <= 20; ++x) text += ZeichenFuerCode(codes[x][y]);
    text += '\n';
  }
  return text;
}

}  // namespace kribbo
