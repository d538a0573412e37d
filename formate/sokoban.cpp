#include "formate/sokoban.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "board/kacheln.h"
#include "board/leveltext.h"
#include "board/satzdatei.h"
#include "formate/levelsatz.h"
#include "game/schritt.h"
#include "loeser/loeser.h"

namespace kribbo {

namespace {

// The board's size as the messages spell it: "20 × 12".
std::string BrettGroesse() { return std::to_string(Spalten) + " × " + std::to_string(Zeilen); }

// The first line of every index this import writes; SatzSchreiben replaces
// only folders whose index starts with it.
constexpr const char* kInhaltKopf = "Kribbo-Levelsatz, eingelesen mit kribbo --import-sokoban";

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

std::string Ort(int x, int y) { return "Spalte " + std::to_string(x + 1) + ", Zeile " + std::to_string(y + 1); }

// What a cell of the board holds for the box rules: a box (also one on its
// target), a box target (also one with a box or the start on it), the start.
bool IstKiste(Code c) { return c == Kachel::Kiste || c == Kachel::KisteAufParkplatz; }
bool IstZielfeld(Code c) {
  return c == Kachel::Parkplatz || c == Kachel::KisteAufParkplatz || c == Kachel::StartAufParkplatz;
}
bool IstStart(Code c) { return c == Kachel::Start || c == Kachel::StartAufParkplatz; }
bool Begehbar(Code c) { return c == Kachel::Leer || IstKiste(c) || IstZielfeld(c) || IstStart(c); }

struct Feld2 {
  int x, y;
};

// Cells a box could ever stand on: each box alone on the board (the others
// can only be in the way, so leaving them out finds more cells, never fewer),
// pushed by the figure wherever the figure can walk.
std::array<std::array<bool, Zeilen + 2>, Spalten + 2> KistenFelder(const LevelCodes& codes) {
  auto innen = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && Begehbar(codes[x][y]);
  };
  std::array<std::array<bool, Zeilen + 2>, Spalten + 2> kiste{};
  int sx = 0, sy = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (IstStart(codes[x][y])) sx = x, sy = y;
  // The figure's reach with the box at (bx, by); its first cell in scan order
  // names it.
  auto reichweite = [&](int bx, int by, int fx, int fy, std::array<std::array<bool, Zeilen + 2>, Spalten + 2>& r) {
    r = {};
    std::vector<Feld2> offen{{fx, fy}};
    r[fx][fy] = true;
    int erste = fx * 16 + fy;
    while (!offen.empty()) {
      const Feld2 p = offen.back();
      offen.pop_back();
      erste = std::min(erste, p.x * 16 + p.y);
      for (int k = 0; k < 4; ++k) {
        const int nx = p.x + kPfeile[k].dx, ny = p.y + kPfeile[k].dy;
        if (innen(nx, ny) && !(nx == bx && ny == by) && !r[nx][ny]) {
          r[nx][ny] = true;
          offen.push_back({nx, ny});
        }
      }
    }
    return erste;
  };
  std::array<std::array<bool, Zeilen + 2>, Spalten + 2> r{};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!IstKiste(codes[x][y])) continue;
      std::set<std::pair<int, int>> gesehen;  // (box cell, figure's place)
      std::vector<std::array<int, 4>> offen{{x, y, sx, sy}};
      gesehen.insert({x * 16 + y, reichweite(x, y, sx, sy, r)});
      while (!offen.empty()) {
        const auto [bx, by, fx, fy] = offen.back();
        offen.pop_back();
        kiste[bx][by] = true;
        reichweite(bx, by, fx, fy, r);
        for (int k = 0; k < 4; ++k) {
          const int dx = kPfeile[k].dx, dy = kPfeile[k].dy;
          if (!innen(bx - dx, by - dy) || !r[bx - dx][by - dy] || !innen(bx + dx, by + dy)) continue;
          std::array<std::array<bool, Zeilen + 2>, Spalten + 2> r2{};
          const int ort = reichweite(bx + dx, by + dy, bx, by, r2);
          if (gesehen.insert({(bx + dx) * 16 + by + dy, ort}).second) offen.push_back({bx + dx, by + dy, bx, by});
        }
      }
    }
  return kiste;
}

// Where the goal goes. The goal is a cell the figure may step on (the level
// ends there once every target holds a box, and nothing happens before) and
// no box may enter. Two kinds of cells keep the puzzle exactly as it was:
//   1. A wall cell G with exactly one neighbour F inside the walls, F no box
//      target (a box on it at the end would shut the goal off). G is then no
//      new way between two places, and no box is ever pushed from G: the
//      figure gets onto G only by stepping from F, so F is empty then, and
//      while the figure stands on G nothing moves; its only way is back onto
//      the empty F. (A wall cell with two neighbours inside would let the
//      figure come in from one and push a box standing on the other, e.g. off
//      a wall, so such cells are never taken.)
//   2. A floor cell inside that no box can ever reach, no target and not the
//      start: the figure walks over it as before, and boxes never came there.
// The figure must get to the goal once every box is home, over floor without
// targets; within one stretch of such floor every goal place is as good as
// another. So there is one place per stretch (of the first kind if the
// stretch has one, the first in scan order), in the stretches the figure
// can end in: those holding a cell from which a last push can have come
// (the figure stands there afterwards, every target full around it), or the
// one it starts in when every box starts on its target. They come in the
// order of how likely the figure ends in them: first those with the most
// such cells, then the one the figure starts in, then the larger. With more
// than one, the solver decides (Umwandeln).
std::vector<Feld2> GoalPlaetze(const LevelCodes& codes) {
  auto innen = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && Begehbar(codes[x][y]);
  };
  const auto kiste = KistenFelder(codes);
  std::vector<Feld2> offen;
  // Stretches of floor without box targets, numbered, with their sizes.
  std::array<std::array<int, Zeilen + 2>, Spalten + 2> teil{};
  std::vector<int> groesse(1, 0);
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!innen(x, y) || IstZielfeld(codes[x][y]) || teil[x][y]) continue;
      const int nr = static_cast<int>(groesse.size());
      groesse.push_back(0);
      offen.push_back({x, y});
      teil[x][y] = nr;
      while (!offen.empty()) {
        const Feld2 p = offen.back();
        offen.pop_back();
        ++groesse[static_cast<size_t>(nr)];
        for (int r = 0; r < 4; ++r) {
          const int nx = p.x + kPfeile[r].dx, ny = p.y + kPfeile[r].dy;
          if (innen(nx, ny) && !IstZielfeld(codes[nx][ny]) && !teil[nx][ny]) {
            teil[nx][ny] = nr;
            offen.push_back({nx, ny});
          }
        }
      }
    }
  // Where the figure can stand after the last push: on the cell a box left
  // for a target, having pushed it from the cell behind. Stretches with more
  // such cells count first, then the larger stretch.
  std::vector<int> wert(groesse.size(), 0), ende(groesse.size(), 0);
  int startTeil = 0;
  for (size_t i = 0; i < groesse.size(); ++i) wert[i] = groesse[i];
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (IstStart(codes[x][y])) {
        // The stretch the figure starts in; on a target, those beside it.
        wert[static_cast<size_t>(teil[x][y])] += 500;
        startTeil = teil[x][y];
        for (int r = 0; r < 4 && teil[x][y] == 0; ++r) {
          const int nx = x + kPfeile[r].dx, ny = y + kPfeile[r].dy;
          if (innen(nx, ny)) wert[static_cast<size_t>(teil[nx][ny])] += 500;
        }
      }
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (!IstZielfeld(codes[x][y])) continue;
      for (int r = 0; r < 4; ++r) {
        const int vx = x - kPfeile[r].dx, vy = y - kPfeile[r].dy;
        // The figure pushed from the cell behind, which must be free of
        // targets: every other target holds its box by then.
        const int hx = vx - kPfeile[r].dx, hy = vy - kPfeile[r].dy;
        if (innen(vx, vy) && teil[vx][vy] && kiste[vx][vy] && innen(hx, hy) && !IstZielfeld(codes[hx][hy])) {
          wert[static_cast<size_t>(teil[vx][vy])] += 1000;
          ++ende[static_cast<size_t>(teil[vx][vy])];
        }
      }
    }
  // The first cell of each kind in scan order, per stretch.
  std::vector<std::optional<Feld2>> wand(groesse.size()), boden(groesse.size());
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      if (codes[x][y] == Kachel::Leer && !kiste[x][y]) {
        auto& b = boden[static_cast<size_t>(teil[x][y])];
        if (!b) b = Feld2{x, y};
        continue;
      }
      if (codes[x][y] != Kachel::Mauer) continue;
      int nachbarn = 0, richtung = 0;
      for (int r = 0; r < 4; ++r)
        if (innen(x + kPfeile[r].dx, y + kPfeile[r].dy)) {
          ++nachbarn;
          richtung = r;
        }
      if (nachbarn != 1) continue;
      const int fx = x + kPfeile[richtung].dx, fy = y + kPfeile[richtung].dy;
      if (IstZielfeld(codes[fx][fy])) continue;
      auto& w = wand[static_cast<size_t>(teil[fx][fy])];
      if (!w) w = Feld2{x, y};
    }
  // Only where the figure can be at the end: after the last push (every
  // target full then, so the figure stays in the stretch it pushed from), or,
  // when every box starts on its target, where it starts.
  bool alleVoll = true;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y)
      if (codes[x][y] == Kachel::Parkplatz || codes[x][y] == Kachel::StartAufParkplatz) alleVoll = false;
  std::vector<bool> moeglich(groesse.size(), false);
  for (size_t i = 1; i < groesse.size(); ++i) moeglich[i] = alleVoll ? static_cast<int>(i) == startTeil : ende[i] > 0;
  // None at all: no box can get home, the level has no solution; the goal
  // goes where it would go anyway, as it does not change that.
  if (std::find(moeglich.begin(), moeglich.end(), true) == moeglich.end()) moeglich.assign(groesse.size(), true);
  std::vector<std::pair<int, Feld2>> liste;  // (rank, cell)
  for (size_t i = 1; i < groesse.size(); ++i) {
    if (!moeglich[i]) continue;
    if (wand[i]) liste.push_back({wert[i] + 1'000'000, *wand[i]});
    else if (boden[i]) liste.push_back({wert[i], *boden[i]});
  }
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Feld2> plaetze;
  for (const auto& [rang, feld] : liste) plaetze.push_back(feld);
  return plaetze;
}

std::uint64_t Fnv(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

bool IstLevelDateiName(const std::filesystem::path& p) {
  const std::string s = p.filename().string();
  if (s.size() < 5 || s.substr(s.size() - 4) != ".lev") return false;
  return std::all_of(s.begin(), s.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

namespace {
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
}  // namespace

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

namespace {
SokobanErgebnis Umwandeln(const SokobanLevel& level, const LoeserGrenzen& grenzen) {
  SokobanErgebnis erg;
  erg.quelle = level;
  erg.quelle.zeilen.clear();  // the rows are not needed afterwards; a large import keeps less
  if (level.textBreite > kTextGrenze || level.textHoehe > kTextGrenze) {
    // Laid out it could take gigabytes; no board holds it, however it is turned.
    erg.grund = "zu groß: " + std::to_string(level.textBreite) + " × " + std::to_string(level.textHoehe) +
                " Felder im Text, das Brett hat " + BrettGroesse();
    return erg;
  }
  const int h = static_cast<int>(level.zeilen.size());
  int w = 0;
  for (const auto& z : level.zeilen) w = std::max(w, static_cast<int>(z.size()));
  std::vector<std::string> g(static_cast<size_t>(h), std::string(static_cast<size_t>(w), ' '));
  for (int y = 0; y < h; ++y) g[static_cast<size_t>(y)].replace(0, level.zeilen[static_cast<size_t>(y)].size(), level.zeilen[static_cast<size_t>(y)]);
  auto at = [&](int x, int y) -> char& { return g[static_cast<size_t>(y)][static_cast<size_t>(x)]; };

  int figuren = 0, fx = 0, fy = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) == '@' || at(x, y) == '+') {
        ++figuren;
        fx = x;
        fy = y;
      }
  if (figuren == 0) {
    erg.grund = "keine Figur (@ oder +)";
    return erg;
  }
  if (figuren > 1) {
    erg.grund = std::to_string(figuren) + " Figuren; ein Level hat genau eine";
    return erg;
  }

  // Inside the walls: what the figure reaches when boxes are no obstacle.
  std::vector<std::vector<bool>> innen(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w), false));
  auto drin = [&](int x, int y) { return innen[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
  std::vector<Feld2> offen{{fx, fy}};
  innen[static_cast<size_t>(fy)][static_cast<size_t>(fx)] = true;
  while (!offen.empty()) {
    const Feld2 p = offen.back();
    offen.pop_back();
    if (p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1) {
      erg.grund = "nicht ganz von Mauern umschlossen: die Figur kommt bei " + Ort(p.x, p.y) + " hinaus";
      return erg;
    }
    for (int r = 0; r < 4; ++r) {
      const int nx = p.x + kPfeile[r].dx, ny = p.y + kPfeile[r].dy;
      if (at(nx, ny) != '#' && !drin(nx, ny)) {
        innen[static_cast<size_t>(ny)][static_cast<size_t>(nx)] = true;
        offen.push_back({nx, ny});
      }
    }
  }
  int kisten = 0, ziele = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char c = at(x, y);
      if (!drin(x, y)) {
        if (c == '*') {
          // Walled in on a target: it never moves, a wall is the same.
          at(x, y) = '#';
          erg.aenderungen.push_back("die Kiste auf dem Zielfeld bei " + Ort(x, y) +
                                    " ist eingemauert: dort steht eine Mauer");
          continue;
        }
        if (c == '$' || c == '.') {
          erg.grund = std::string(c == '.' ? "Zielfeld" : "Kiste") + " außerhalb der Mauern bei " + Ort(x, y);
          return erg;
        }
        continue;
      }
      if (c == '$' || c == '*') ++kisten;
      if (c == '.' || c == '*' || c == '+') ++ziele;
    }
  if (kisten != ziele) {
    erg.grund = std::to_string(kisten) + (kisten == 1 ? " Kiste" : " Kisten") + ", aber " + std::to_string(ziele) +
                (ziele == 1 ? " Zielfeld" : " Zielfelder");
    return erg;
  }
  if (kisten == 0) {
    erg.grund = "keine Kiste zu schieben";
    erg.aenderungen.clear();
    return erg;
  }

  // The part of the text that matters: inside, with one cell of wall around.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (drin(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  --x0;
  --y0;
  ++x1;
  ++y1;
  const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  bool drehen = false;
  if (bw <= Spalten && bh <= Zeilen) {
  } else if (bh <= Spalten && bw <= Zeilen) {
    drehen = true;
    erg.aenderungen.push_back("um 90° im Uhrzeigersinn gedreht: nur so passt er auf das Brett (" + BrettGroesse() + ")");
  } else {
    erg.grund = "zu groß: " + std::to_string(bw) + " × " + std::to_string(bh) +
                " Felder mit Mauer, das Brett hat " + BrettGroesse();
    erg.aenderungen.clear();
    return erg;
  }
  const int nw = drehen ? bh : bw, nh = drehen ? bw : bh;
  const int ox = (Spalten - nw) / 2 + 1, oy = (Zeilen - nh) / 2 + 1;
  LevelCodes codes{};
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) codes[x][y] = Kachel::Mauer;
  for (int ny = 0; ny < nh; ++ny)
    for (int nx = 0; nx < nw; ++nx) {
      // Turned clockwise: the text's cell (sx, sy) lands on (bh - 1 - sy, sx).
      const int sx = x0 + (drehen ? ny : nx);
      const int sy = y0 + (drehen ? bh - 1 - nx : ny);
      if (!drin(sx, sy)) continue;
      Code c = Kachel::Leer;
      switch (at(sx, sy)) {
        case '$': c = Kachel::Kiste; break;
        case '.': c = Kachel::Parkplatz; break;
        case '@': c = Kachel::Start; break;
        case '*': c = Kachel::KisteAufParkplatz; break;
        case '+': c = Kachel::StartAufParkplatz; break;
        default: break;
      }
      codes[ox + nx][oy + ny] = c;
    }
  const auto plaetze = GoalPlaetze(codes);
  if (plaetze.empty()) {
    erg.grund = "kein Platz für das Ziel, der das Rätsel unverändert lässt";
    return erg;
  }
  // Where the figure stands when the last box is home decides which stretch
  // of floor the goal must be in. With more than one stretch, the fast
  // search gets the level with a goal in every stretch at once; the goal its
  // answer ends on is one that works alone: entering another goal before
  // the end solves nothing, and a walk into a goal in a wall notch and back
  // out of it can be left out (nothing is pushed from there), a goal on
  // floor is floor again without its goal. Proved without a solution, the
  // level is skipped; undecided within the limit, every stretch keeps its
  // goal, so the figure finds one wherever it stands at the end (each goal
  // alone leaves the puzzle as it is).
  if (plaetze.size() == 1) {
    codes[plaetze[0].x][plaetze[0].y] = Kachel::Ziel;
    erg.codes = codes;
    return erg;
  }
  LevelCodes alle = codes;
  for (const Feld2& p : plaetze) alle[p.x][p.y] = Kachel::Ziel;
  const LoeserErgebnis l = SchnellLoesen(alle, grenzen);
  Feld2 wahl = plaetze[0];
  if (l.geloest) {
    // The keys played on the boxes alone: where the figure ends.
    LevelCodes b = alle;
    int x = 0, y = 0;
    for (int x0 = 1; x0 <= Spalten; ++x0)
      for (int y0 = 1; y0 <= Zeilen; ++y0)
        if (IstStart(b[x0][y0])) x = x0, y = y0;
    auto frei = [&](int fx, int fy) { return AufBrett(fx, fy) && Begehbar(b[fx][fy]) && !IstKiste(b[fx][fy]); };
    for (char t : l.tasten) {
      const int dx = (t == 'R') - (t == 'L'), dy = (t == 'D') - (t == 'U');
      const int nx = x + dx, ny = y + dy;
      if (!AufBrett(nx, ny)) continue;
      if (IstKiste(b[nx][ny])) {
        if (!frei(nx + dx, ny + dy)) continue;
        b[nx][ny] = IstZielfeld(b[nx][ny]) ? Kachel::Parkplatz : Kachel::Leer;
        b[nx + dx][ny + dy] = IstZielfeld(b[nx + dx][ny + dy]) ? Kachel::KisteAufParkplatz : Kachel::Kiste;
      } else if (!(frei(nx, ny) || b[nx][ny] == Kachel::Ziel)) {
        continue;
      }
      x = nx;
      y = ny;
    }
    wahl = Feld2{x, y};
    if (alle[x][y] != Kachel::Ziel) wahl = plaetze[0];  // never: a solution ends on a goal
  } else if (l.begrenzt) {
    erg.hinweis = "ein Ziel in jedem der " + std::to_string(plaetze.size()) +
                  " Teile des Bodens: in welchem die Figur am Ende steht, hat der Löser innerhalb seiner Grenze nicht entschieden";
    erg.codes = alle;
    return erg;
  } else {
    erg.grund = "an keinem der " + std::to_string(plaetze.size()) +
                " möglichen Plätze für das Ziel lösbar (der Löser hat alle geprüft)";
    return erg;
  }
  codes[wahl.x][wahl.y] = Kachel::Ziel;
  erg.codes = codes;
  return erg;
}
}  // namespace

SokobanErgebnis SokobanUmwandeln(const SokobanLevel& level, const LoeserGrenzen& grenzen) {
  SokobanErgebnis erg = Umwandeln(level, grenzen);
  if (!erg.codes) erg.aenderungen.clear();  // a skipped level lists only why
  return erg;
}

std::vector<std::string> SokobanCodes(std::string_view text, std::size_t anzahl) {
  // Six digits give 900,000 codes; a set holds far fewer levels.
  anzahl = std::min<std::size_t>(anzahl, HoechsteLevelNummer);
  const std::uint64_t saat = Fnv(text);
  std::vector<std::string> codes;
  std::vector<bool> vergeben(900000, false);
  for (std::size_t i = 0; i < anzahl; ++i) {
    std::uint64_t v = 0;
    bool frei = false;
    for (std::uint64_t k = 0; k < 64 && !frei; ++k) {
      v = SplitMix(saat ^ SplitMix(i * 1000003ULL + k)) % 900000;
      frei = !vergeben[v];
    }
    // 64 draws all taken (never with fewer than 32,768 codes in use): the next free one.
    while (vergeben[v]) v = (v + 1) % 900000;
    vergeben[v] = true;
    codes.push_back(std::to_string(100000 + v));
  }
  return codes;
}

int SokobanImport::Uebernommen() const {
  return static_cast<int>(std::count_if(ergebnisse.begin(), ergebnisse.end(), [](const auto& e) { return e.codes.has_value(); }));
}
int SokobanImport::Geaendert() const {
  return static_cast<int>(std::count_if(ergebnisse.begin(), ergebnisse.end(),
                                        [](const auto& e) { return e.codes && !e.aenderungen.empty(); }));
}
int SokobanImport::Uebersprungen() const { return static_cast<int>(ergebnisse.size()) - Uebernommen(); }

std::string NichtGelesenText(const SokobanImport& imp) {
  if (imp.nichtGelesen <= 0) return {};
  return std::to_string(imp.nichtGelesen) + " weitere Level nicht eingelesen: ein Levelsatz fasst höchstens " +
         std::to_string(HoechsteLevelNummer) + " Level";
}

SokobanImport SokobanEinlesen(std::string_view text, std::string quellName, const LoeserGrenzen& grenzen) {
  SokobanImport imp;
  imp.quellName = GueltigesUtf8(quellName);
  // Twice what a set holds is read; beyond it levels are only counted.
  SokobanDatei datei = SokobanLesen(text, 2 * static_cast<std::size_t>(HoechsteLevelNummer));
  imp.kopf = std::move(datei.kopf);
  int genommen = 0;
  for (const auto& l : datei.levels) {
    if (genommen == HoechsteLevelNummer) {
      ++imp.nichtGelesen;
      continue;
    }
    imp.ergebnisse.push_back(SokobanUmwandeln(l, grenzen));
    genommen += imp.ergebnisse.back().codes ? 1 : 0;
  }
  imp.nichtGelesen += datei.nichtGelesen;
  imp.codes = SokobanCodes(text, static_cast<size_t>(imp.Uebernommen()));
  return imp;
}

std::string InhaltText(const SokobanImport& imp) {
  std::ostringstream o;
  o << kInhaltKopf << "\n";
  o << "Quelle: " << imp.quellName << "\n";
  if (!imp.kopf.empty()) {
    o << "\nAus der Quelle:\n";
    for (const auto& z : imp.kopf) o << "  " << z << "\n";
  }
  o << "\nGelesen: " << imp.ergebnisse.size() << " Level; übernommen: " << imp.Uebernommen()
    << " (davon geändert: " << imp.Geaendert() << "); übersprungen: " << imp.Uebersprungen() << "\n";
  if (imp.nichtGelesen > 0) o << NichtGelesenText(imp) << "\n";
  o << "\n";
  int n = 0;
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) continue;
    o << "Level " << n + 1 << ": Nr. " << e.quelle.nummer << " der Quelle, Code " << imp.codes[static_cast<size_t>(n)]
      << "\n";
    if (!e.quelle.titel.empty()) o << "  Titel: " << e.quelle.titel << "\n";
    if (!e.quelle.autor.empty()) o << "  Autor: " << e.quelle.autor << "\n";
    for (const auto& a : e.aenderungen) o << "  geändert: " << a << "\n";
    if (!e.hinweis.empty()) o << "  Hinweis: " << e.hinweis << "\n";
    ++n;
  }
  if (imp.Uebersprungen() > 0) {
    o << "\nÜbersprungen:\n";
    for (const auto& e : imp.ergebnisse)
      if (!e.codes) o << "  Nr. " << e.quelle.nummer << " der Quelle (Zeile " << e.quelle.zeile << "): " << e.grund << "\n";
  }
  return o.str();
}

namespace {
// What a set folder written by this import may hold: Level/ with level
// files, puzzle.pas and temporary files, and the index. The first entry that
// does not belong, or "" when all do.
std::string FremderEintrag(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == kInhaltDatei && it->is_regular_file(ec) && !it->is_symlink(ec)) continue;
    if (name == "Level" && it->is_directory(ec) && !it->is_symlink(ec)) {
      for (fs::directory_iterator jt(it->path(), ec), jende; !ec && jt != jende; jt.increment(ec)) {
        const std::string n = jt->path().filename().string();
        if ((IstLevelDateiName(jt->path()) || n == "puzzle.pas") && jt->is_regular_file(ec) && !jt->is_symlink(ec))
          continue;
        if (IstZwischenName(n)) continue;
        return "Level/" + n;
      }
      continue;
    }
    if (IstZwischenName(name)) continue;
    return name;
  }
  return {};
}
}  // namespace

bool SatzSchreiben(const SokobanImport& imp, const std::filesystem::path& ordner, DateiFehler* fehler) {
  namespace fs = std::filesystem;
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return false;
  };
  auto eigen = [&](const std::string& grund) { return melde(DateiFehler::Eigen(ordner, Aktion::Schreiben, grund)); };
  std::error_code ec;
  fs::path echt = ordner.lexically_normal();
  if (!echt.has_filename() && echt.has_parent_path()) echt = echt.parent_path();
  struct stat st {};
  bool da = false;
  if (::lstat(echt.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      const fs::path ziel = fs::read_symlink(echt, ec);
      if (::stat(echt.c_str(), &st) != 0)
        return eigen("die Verknüpfung führt ins Leere (auf \"" + ziel.string() + "\"); bitte einen Ordner angeben");
      echt = fs::canonical(echt, ec);
      if (ec) return melde(DateiFehler::System(ordner, Aktion::Lesen, ec.value()));
    }
    if (!S_ISDIR(st.st_mode)) return eigen("ist kein Ordner");
    da = true;
    if (!fs::is_empty(echt, ec)) {
      // Only a set this import wrote, and nothing of anyone else's in it:
      // the swap below puts the old folder away whole.
      DateiFehler f;
      std::optional<std::string> inhalt;
      if (fs::exists(echt / kInhaltDatei, ec)) inhalt = DateiLesen(echt / kInhaltDatei, 64u << 20, &f);
      if (!inhalt || inhalt->substr(0, inhalt->find('\n')) != kInhaltKopf)
        return eigen("der Ordner ist nicht leer und kein früher eingelesener Levelsatz; "
                     "bitte einen neuen oder leeren Ordner angeben");
      if (const std::string fremd = FremderEintrag(echt); !fremd.empty())
        return eigen("der Ordner enthält \"" + fremd + "\", das nicht zum eingelesenen Levelsatz gehört und beim "
                     "Austausch nicht erhalten bliebe; bitte einen neuen Ordner angeben");
    }
  } else if (errno != ENOENT) {
    return melde(DateiFehler::System(ordner, Aktion::Lesen, errno));
  }
  const fs::path eltern = echt.has_parent_path() ? echt.parent_path() : fs::path(".");
  if (!da) {
    fs::create_directories(eltern, ec);
    if (ec) return melde(DateiFehler::System(eltern, Aktion::Anlegen, ec.value()));
  }

  // The whole set into a new folder beside it first; what a killed run left
  // there goes now.
  AlteZwischendateienEntfernen(eltern);
  std::string neu = ZwischenMuster(eltern);
  if (!::mkdtemp(neu.data())) return melde(DateiFehler::System(eltern, Aktion::Anlegen, errno));
  ::chmod(neu.c_str(), da ? (st.st_mode & 07777) : 0755);
  auto aufgeben = [&](DateiFehler f) {
    fs::remove_all(neu, ec);
    return melde(std::move(f));
  };
  const fs::path level = fs::path(neu) / "Level";
  if (::mkdir(level.c_str(), 0755) != 0) return aufgeben(DateiFehler::System(level, Aktion::Anlegen, errno));
  SatzDatei codes;
  int n = 0;
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) continue;
    ++n;
    DateiFehler f;
    if (!LevelSchreiben(level / (std::to_string(n) + ".lev"), *e.codes, &f)) return aufgeben(f);
    codes.SchreibText(n, imp.codes[static_cast<size_t>(n - 1)]);
  }
  DateiFehler f;
  if (!codes.Sichern(level / "puzzle.pas", &f)) return aufgeben(f);
  const std::string inhalt = InhaltText(imp);
  if (!SicherSchreiben(fs::path(neu) / kInhaltDatei, std::vector<std::uint8_t>(inhalt.begin(), inhalt.end()), &f))
    return aufgeben(f);

  // Then the swap, in one step.
  if (!da) {
    if (::rename(neu.c_str(), echt.c_str()) != 0) return aufgeben(DateiFehler::System(ordner, Aktion::Umbenennen, errno));
    return true;
  }
  if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, echt.c_str(), RENAME_EXCHANGE) != 0) {
    DateiFehler g = DateiFehler::System(ordner, Aktion::Umbenennen, errno);
    g.grund = "der alte Levelsatz lässt sich nicht in einem Schritt austauschen (" + g.grund + "); er bleibt, wie er war";
    return aufgeben(std::move(g));
  }
  fs::remove_all(neu, ec);  // now the old set; if this fails, the next import clears it
  return true;
}

std::optional<std::string> SokobanText(const LevelCodes& codes, std::string* grund) {
  auto melde = [&](const std::string& t) -> std::optional<std::string> {
    if (grund) *grund = t;
    return std::nullopt;
  };
  int starts = 0, sx = 0, sy = 0;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = codes[x][y];
      if (IstStart(c)) {
        ++starts;
        sx = x;
        sy = y;
      } else if (c != Kachel::Leer && !IstKiste(c) && !IstZielfeld(c) && c != Kachel::Mauer && c != Kachel::Ziel) {
        return melde("enthält Code " + std::to_string(c) + " bei Spalte " + std::to_string(x) + ", Zeile " +
                     std::to_string(y) +
                     "; nur Mauer, Boden, Kiste, Zielfeld (auch mit Kiste oder Start darauf), Start und Ziel lassen "
                     "sich schreiben");
      }
    }
  if (starts != 1) return melde(std::to_string(starts) + " Startfelder; es muss genau eines sein");
  auto frei = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && codes[x][y] != Kachel::Mauer && codes[x][y] != Kachel::Ziel;
  };
  std::array<std::array<bool, Zeilen + 2>, Spalten + 2> innen{};
  std::vector<Feld2> offen{{sx, sy}};
  innen[sx][sy] = true;
  while (!offen.empty()) {
    const Feld2 p = offen.back();
    offen.pop_back();
    for (int r = 0; r < 4; ++r) {
      const int nx = p.x + kPfeile[r].dx, ny = p.y + kPfeile[r].dy;
      if (frei(nx, ny) && !innen[nx][ny]) {
        innen[nx][ny] = true;
        offen.push_back({nx, ny});
      }
    }
  }
  int kisten = 0, ziele = 0, x0 = Spalten, x1 = 1, y0 = Zeilen, y1 = 1;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = codes[x][y];
      if (!innen[x][y]) {
        if (IstKiste(c) || IstZielfeld(c))
          return melde(std::string(IstKiste(c) ? "Kiste" : "Zielfeld") + " bei Spalte " + std::to_string(x) +
                       ", Zeile " + std::to_string(y) + ", wo die Figur nie hinkommt");
        continue;
      }
      kisten += IstKiste(c);
      ziele += IstZielfeld(c);
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  if (kisten != ziele)
    return melde(std::to_string(kisten) + " Kisten, aber " + std::to_string(ziele) + " Zielfelder");
  std::string text;
  for (int y = y0 - 1; y <= y1 + 1; ++y) {
    std::string zeile;
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      const bool drin = x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && innen[x][y];
      if (drin) {
        switch (codes[x][y]) {
          case Kachel::Kiste: zeile += '$'; break;
          case Kachel::Parkplatz: zeile += '.'; break;
          case Kachel::Start: zeile += '@'; break;
          case Kachel::KisteAufParkplatz: zeile += '*'; break;
          case Kachel::StartAufParkplatz: zeile += '+'; break;
          default: zeile += ' ';
        }
        continue;
      }
      bool amRand = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 1 && nx <= Spalten && ny >= 1 && ny <= Zeilen && innen[nx][ny]) amRand = true;
        }
      zeile += amRand ? '#' : ' ';
    }
    zeile.erase(zeile.find_last_not_of(' ') + 1);
    text += zeile + "\n";
  }
  return text;
}

namespace {

// The numbers of the level files N.lev (1 to 32767, no leading zero) in a
// folder, in order.
std::vector<int> LevelNummern(const std::filesystem::path& ordner) {
  std::vector<int> nummern;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 5 || name.size() > 9 || name.compare(name.size() - 4, 4, ".lev") != 0 || name[0] == '0') continue;
    const std::string zahl = name.substr(0, name.size() - 4);
    if (zahl.find_first_not_of("0123456789") != std::string::npos) continue;
    const long n = std::strtol(zahl.c_str(), nullptr, 10);
    std::error_code f;
    if (n >= 1 && n <= 32767 && it->is_regular_file(f)) nummern.push_back(static_cast<int>(n));
  }
  std::sort(nummern.begin(), nummern.end());
  return nummern;
}

}  // namespace

std::optional<std::string> SatzAlsSokoban(const std::filesystem::path& ordner, std::vector<std::string>* uebersprungen,
                                          DateiFehler* fehler, std::vector<std::string>* luecken) {
  namespace fs = std::filesystem;
  fs::path level = ordner / "Level";
  std::vector<int> nummern = LevelNummern(level);
  if (nummern.empty()) {
    level = ordner;
    nummern = LevelNummern(level);
  }
  if (nummern.empty()) {
    if (fehler) *fehler = DateiFehler::Eigen(ordner, Aktion::Lesen, "kein Levelsatz (weder in Level/ noch im Ordner selbst eine Level-Datei 1.lev, 2.lev, ...)");
    return std::nullopt;
  }
  // Numbers missing before the last level: each run of them once.
  if (luecken) {
    int erwartet = 1;
    for (int n : nummern) {
      if (n > erwartet)
        luecken->push_back(n == erwartet + 1 ? "Level " + std::to_string(erwartet) + " fehlt"
                                             : "Level " + std::to_string(erwartet) + " bis " + std::to_string(n - 1) + " fehlen");
      erwartet = n + 1;
    }
  }
  // Titles and authors from the index of an imported set, read as every
  // file is (a regular file, bounded); without a readable index there are none.
  std::error_code ec;
  std::map<int, std::pair<std::string, std::string>> namen;
  if (fs::exists(level.parent_path() / kInhaltDatei, ec)) {
    DateiFehler f;
    const auto inhalt = DateiLesen(level.parent_path() / kInhaltDatei, 64u << 20, &f);
    std::istringstream in(inhalt ? *inhalt : std::string());
    int n = 0;
    for (std::string z; std::getline(in, z);) {
      if (z.rfind("Level ", 0) == 0) {
        n = std::atoi(z.c_str() + 6);
      } else if (n > 0 && z.rfind("  Titel: ", 0) == 0) {
        namen[n].first = z.substr(9);
      } else if (n > 0 && z.rfind("  Autor: ", 0) == 0) {
        namen[n].second = z.substr(9);
      } else if (z.empty()) {
        n = 0;
      }
    }
  }
  std::string text = "; Kribbo-Levelsatz " + ordner.filename().string() + "\n\n";
  for (int n : nummern) {
    DateiFehler f;
    const auto codes = LevelLesen(level / (std::to_string(n) + ".lev"), &f);
    std::string grund;
    const auto brett = codes ? SokobanText(*codes, &grund) : std::nullopt;
    if (!brett) {
      if (uebersprungen) uebersprungen->push_back("Level " + std::to_string(n) + ": " + (codes ? grund : f.Text()));
      continue;
    }
    // A blank line under the number: a comment directly above a board
    // would be read as its title.
    text += "; Level " + std::to_string(n) + "\n\n" + *brett;
    if (auto it = namen.find(n); it != namen.end()) {
      if (!it->second.first.empty()) text += "Title: " + it->second.first + "\n";
      if (!it->second.second.empty()) text += "Author: " + it->second.second + "\n";
    }
    text += "\n";
  }
  return text;
}

std::optional<LevelCodes> LevelAusZwischenablage(std::string_view text, std::vector<std::string>* hinweise,
                                                 DateiFehler* fehler) {
  auto melde = [&](const std::string& grund) -> std::optional<LevelCodes> {
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Pruefen, grund);
    return std::nullopt;
  };
  if (text.size() > MaxLevelTextBytes)
    return melde("Der Text ist größer als " + std::to_string(MaxLevelTextBytes / 1024) + " KiB");
  // The game's own level text first: 12 lines of 20 tile characters.
  DateiFehler eigen;
  if (auto codes = TextZuLevel(text, &eigen, true)) return codes;
  // Twelve lines of twenty characters are meant as the game's text: its
  // fault is the one to name.
  int zeilen = 0, zwanzig = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view z = text.substr(pos, ende - pos);
    pos = ende + 1;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    if (z.empty() || z.front() == ';') continue;
    ++zeilen;
    zwanzig += z.size() == static_cast<size_t>(Spalten);
  }
  if (zeilen == Zeilen && zwanzig == Zeilen) return melde("Der Level-Text ist fehlerhaft: " + eigen.grund);
  const SokobanDatei datei = SokobanLesen(text, 2);
  if (datei.levels.empty()) {
    return melde("Das ist kein Level: weder ein Kribbo-Level-Text (12 Zeilen zu 20 Zeichen; " + eigen.grund +
                 ") noch ein Brett im Kisten-Textformat");
  }
  const SokobanErgebnis e = SokobanUmwandeln(datei.levels.front());
  if (!e.codes) return melde("Der Level lässt sich nicht übernehmen: " + e.grund);
  if (hinweise) {
    if (datei.levels.size() > 1) hinweise->push_back("nur das erste Brett des Textes übernommen");
    for (const auto& a : e.aenderungen) hinweise->push_back(a);
    if (!e.hinweis.empty()) hinweise->push_back(e.hinweis);
  }
  return e.codes;
}

}  // namespace kribbo
