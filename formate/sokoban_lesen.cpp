// Reading the box-pushing text format: board rows with counts and '|', the
// titles, authors and header lines around them, as valid UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "formate/sokoban.h"

namespace kribbo {

namespace {

std::string Rand(std::string_view s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

std::string KleinOhneLeer(std::string_view s) {
  std::string k;
  for (char c : s)
    if (c != ' ') k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return k;
}

// A board row with counts and '|' resolved, or nothing when the line is not
// one (text, a stray count, no board character at all). A row is laid out up
// to kTextGrenze + 1 cells only; *breite gets the widest row's true length
// (up to its last board character).
std::optional<std::vector<std::string>> BrettZeilen(std::string_view zeile, long long* breite) {
  constexpr long long kDeckel = 1LL << 40;  // lengths are counted up to here, no further
  constexpr auto kHoechstens = static_cast<size_t>(kTextGrenze + 1);
  std::vector<std::string> zeilen(1);
  long long pos = 0, letzte = 0, weiteste = 0;
  long zahl = 0;
  bool hatZahl = false;
  bool hatFeld = false;
  for (char c : zeile) {
    if (c >= '0' && c <= '9') {
      zahl = zahl * 10 + (c - '0');
      if (zahl > 1000) return std::nullopt;
      hatZahl = true;
      continue;
    }
    if (c == '|') {
      if (hatZahl) return std::nullopt;
      zeilen.emplace_back();
      weiteste = std::max(weiteste, letzte);
      pos = letzte = 0;
      continue;
    }
    if (c == '\r' || c == '\t') {
      if (hatZahl) return std::nullopt;
      continue;
    }
    if (c == '\0' || !std::strchr("#@+$*. -_", c)) return std::nullopt;
    if (std::strchr("#@+$*.", c)) hatFeld = true;
    const char feld = (c == '-' || c == '_') ? ' ' : c;
    const long n = hatZahl ? zahl : 1;
    std::string& z = zeilen.back();
    if (z.size() < kHoechstens) z.append(std::min(static_cast<size_t>(n), kHoechstens - z.size()), feld);
    pos = std::min(kDeckel, pos + n);
    if (feld != ' ') letzte = pos;
    zahl = 0;
    hatZahl = false;
  }
  if (hatZahl || !hatFeld) return std::nullopt;
  for (auto& z : zeilen) z.erase(z.find_last_not_of(' ') + 1);
  if (breite) *breite = std::max(weiteste, letzte);
  return zeilen;
}

}  // namespace

// A line of the text as valid UTF-8: kept when it is UTF-8 already, else
// read as Windows-1252 (the older collections' own); control characters
// (NUL among them) become spaces, so the index stays a text file.
std::string GueltigesUtf8(std::string_view s) {
  auto laenge = [&](size_t i) -> size_t {  // length of a valid sequence at i, 0 if none
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) n = 2, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, cp = b & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return 0;
      cp = (cp << 6) | (f & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return 0;
    return n;
  };
  bool utf8 = true;
  for (size_t i = 0; i < s.size() && utf8;) {
    const size_t n = laenge(i);
    utf8 = n > 0;
    i += n;
  }
  auto zeichen = [](std::string& aus, std::uint32_t cp) {
    if (cp < 0x20 || cp == 0x7F) cp = ' ';
    if (cp < 0x80) {
      aus += static_cast<char>(cp);
    } else if (cp < 0x800) {
      aus += static_cast<char>(0xC0 | (cp >> 6));
      aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      aus += static_cast<char>(0xE0 | (cp >> 12));
      aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  std::string aus;
  if (utf8) {
    for (char c : s) aus += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
    return aus;
  }
  // Windows-1252: 0x80..0x9F hold the typographic marks, the rest is Latin-1.
  static constexpr std::uint16_t k80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    zeichen(aus, b >= 0x80 && b < 0xA0 ? k80[b - 0x80] : b);
  }
  return aus;
}

SokobanDatei SokobanLesen(std::string_view text, std::size_t maxLevels) {
  SokobanDatei datei;
  SokobanLevel jetzt;
  bool imBrett = false;
  bool anLetztem = false;  // text lines belong to the board just ended
  bool kopfOffen = true;
  SokobanLevel vorgemerkt;  // title and author read before the next board
  std::optional<std::string> kommentarDavor;  // the ';' line just above, if the last line was one
  bool kommentarImKopf = false;              // ... and it went into the header
  auto abschliessen = [&] {
    if (datei.levels.size() < maxLevels) datei.levels.push_back(std::move(jetzt));
    else ++datei.nichtGelesen;
    jetzt = SokobanLevel{};
    imBrett = false;
  };
  int nr = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = text.substr(pos, ende - pos);
    pos = ende + 1;
    ++nr;
    std::optional<std::string> kommentar;
    kommentar.swap(kommentarDavor);
    const bool imKopf = kommentarImKopf;
    kommentarImKopf = false;
    const std::string rand = Rand(zeile);
    if (rand.empty()) {
      if (imBrett) abschliessen();
      anLetztem = false;
      if (!datei.kopf.empty()) kopfOffen = false;
      continue;
    }
    if (rand[0] == ';') {
      if (imBrett) abschliessen();
      anLetztem = false;
      kommentarDavor = GueltigesUtf8(Rand(rand.substr(1)));
      if (kopfOffen && datei.levels.empty() && datei.nichtGelesen == 0) {
        datei.kopf.push_back(*kommentarDavor);
        kommentarImKopf = true;
      }
      continue;
    }
    long long breite = 0;
    if (auto zeilen = BrettZeilen(zeile, &breite)) {
      if (!imBrett) {
        jetzt.nummer = static_cast<int>(std::min<long long>(datei.levels.size() + datei.nichtGelesen + 1, 1LL << 30));
        jetzt.zeile = nr;
        jetzt.titel = std::move(vorgemerkt.titel);
        jetzt.autor = std::move(vorgemerkt.autor);
        // A comment line directly above the board names it, as "Title:" does
        // (a "Title:" line of its own still counts first); it is then no
        // part of the collection's header.
        if (kommentar && jetzt.titel.empty()) {
          jetzt.titel = *kommentar;
          if (imKopf && !datei.kopf.empty()) datei.kopf.pop_back();
        }
        vorgemerkt = SokobanLevel{};
        imBrett = true;
      }
      kopfOffen = false;
      jetzt.textBreite = std::max(jetzt.textBreite, breite);
      for (auto& z : *zeilen) {
        ++jetzt.textHoehe;
        if (jetzt.zeilen.size() <= static_cast<size_t>(kTextGrenze)) jetzt.zeilen.push_back(std::move(z));
      }
      continue;
    }
    if (imBrett) {
      abschliessen();
      anLetztem = true;
    }
    SokobanLevel& ziel = anLetztem && !datei.levels.empty() && datei.nichtGelesen == 0 ? datei.levels.back() : vorgemerkt;
    const auto doppelpunkt = rand.find(':');
    const std::string schluessel = doppelpunkt == std::string::npos ? std::string() : KleinOhneLeer(rand.substr(0, doppelpunkt));
    if (schluessel == "title") {
      ziel.titel = GueltigesUtf8(Rand(rand.substr(doppelpunkt + 1)));
    } else if (schluessel == "author") {
      ziel.autor = GueltigesUtf8(Rand(rand.substr(doppelpunkt + 1)));
    } else if (doppelpunkt != std::string::npos && !schluessel.empty() &&
               std::all_of(schluessel.begin(), schluessel.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
      // Other "Key: value" lines (Comment:, Date:, ...) are not used.
    } else if (ziel.titel.empty()) {
      std::string t = rand;
      if (t.size() >= 2 && (t.front() == '\'' || t.front() == '"') && t.back() == t.front()) t = t.substr(1, t.size() - 2);
      ziel.titel = GueltigesUtf8(t);
    }
  }
  if (imBrett) abschliessen();
  return datei;
}

}  // namespace kribbo
