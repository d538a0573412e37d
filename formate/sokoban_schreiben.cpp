// Kribbo levels written out in the box-pushing text format, one or a whole
// set folder.
#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/kacheln.h"
#include "board/satzdatei.h"
#include "formate/sokoban.h"
#include "formate/sokoban_felder.h"
#include "game/schritt.h"

namespace kribbo {

using namespace sokoban;

// Turns a level grid addressed 1..Spalten by 1..Zeilen into box-pushing text, or returns nullopt
// with the reason put in grund.
std::optional<std::string> SokobanText(const LevelCodes& codes, std::string* grund) {
  auto melde = [&](const std::string& t) -> std::optional<std::string> {
    if (grund) *grund = t;
    return std::nullopt;
  };
  // The first pass rejects any code outside the writable kinds and counts starts; the last start
  // found is kept, and the count must be exactly one.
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
  // Boxes and goal squares count as free, so the flood fill passes through them; walls, Ziel and
  // cells off the grid stop it.
  auto frei = [&](int x, int y) {
    return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && codes[x][y] != Kachel::Mauer && codes[x][y] != Kachel::Ziel;
  };
  // innen marks every cell reachable from the start by orthogonal steps through free cells, using
  // a depth-first stack. The extra row and column on each side cover indices 0 and Spalten+1.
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
  // The bounds start inverted (x0 = Spalten, x1 = 1) and shrink onto the reachable cells; the
  // start is always reachable, so the box is never empty.
  int kisten = 0, ziele = 0, x0 = Spalten, x1 = 1, y0 = Zeilen, y1 = 1;
  for (int x = 1; x <= Spalten; ++x)
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = codes[x][y];
      // Unreachable cells are dropped from the drawing unless they hold a box or goal, which makes
      // the level unwritable.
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
  // One cell more is drawn on every side than the reachable box, giving room for the wall ring.
  for (int y = y0 - 1; y <= y1 + 1; ++y) {
    std::string zeile;
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      const bool drin = x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen && innen[x][y];
      if (drin) {
        // Any other reachable code, such as Leer, becomes floor.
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
      // A cell outside the region becomes '#' if any of its eight neighbours is reachable,
      // diagonals included. A region spanning columns 3 to 5 thus gets walls in columns 2 and 6,
      // corners too.
      bool amRand = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 1 && nx <= Spalten && ny >= 1 && ny <= Zeilen && innen[nx][ny]) amRand = true;
        }
      zeile += amRand ? '#' : ' ';
    }
    // Trailing spaces are cut; on an all-space line npos + 1 wraps to 0 and the line becomes
    // empty.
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
    // A length of 5 to 9 allows 1 to 5 digits, and a leading zero is refused, so "07.lev" is
    // skipped; the numeric bound then caps the value at 32767.
    if (name.size() < 5 || name.size() > 9 || name.compare(name.size() - 4, 4, ".lev") != 0 || name[0] == '0') continue;
    const std::string zahl = name.substr(0, name.size() - 4);
    if (zahl.find_first_not_of("0123456789") != std::string::npos) continue;
    const long n = std::strtol(zahl.c_str(), nullptr, 10);
    std::error_code f;
    // A separate error code keeps a failed type check on one entry from ending the loop.
    if (n >= 1 && n <= 32767 && it->is_regular_file(f)) nummern.push_back(static_cast<int>(n));
  }
  std::sort(nummern.begin(), nummern.end());
  return nummern;
}

}  // namespace

// Reads the level files from ordner/Level, or from ordner itself when that holds none. It writes
// them as one text with a ";" comment heading each level, and lists unreadable or unwritable
// levels and gaps in the numbering instead of failing.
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
    // For files {1, 4, 5, 9}: at 4 the expected number is 2, giving "Level 2 bis 3 fehlen"; at 9
    // it is 6, giving "6 bis 8". For {1, 3} the result is "Level 2 fehlt".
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
  // The index is looked for beside the level folder: in ordner when Level/ was used, otherwise in
  // ordner's parent.
  if (fs::exists(level.parent_path() / kInhaltDatei, ec)) {
    DateiFehler f;
    const auto inhalt = DateiLesen(level.parent_path() / kInhaltDatei, 64u << 20, &f);
    std::istringstream in(inhalt ? *inhalt : std::string());
    int n = 0;
    for (std::string z; std::getline(in, z);) {
      if (z.rfind("Level ", 0) == 0) {
        // atoi reads "Level 3: Nr. ..." as 3; a head with no number gives 0, and no title or
        // author is taken after it. A blank line also resets n, so only lines inside a level's
        // block count.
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
    // A file that cannot be read and a grid that cannot be written both go to uebersprungen with
    // their reason, and the other levels still go out.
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

}  // namespace kribbo
