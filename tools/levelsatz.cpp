/*
 * Turns level source text files into LevelQuelle records and writes them out as a level set.
 * QuelleLesen reads one file whole, takes the level number from its stem, picks the "; Key:" lines
 * through Wert and parses the board with TextZuLevel. LevelSatzLesen does this for each .txt in a
 * folder, stops at the first failure and sorts by number. LevelSatzBauen writes one N.lev per
 * record and gathers every code into puzzle.pas.
 */
#include "tools/levelsatz.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/leveltext.h"

namespace kribbo {

namespace {
// Empty when the line does not start with the header or the value is blank; for example "; Code:
// 4711\r" gives "4711".
std::string Wert(const std::string& zeile, const std::string& schluessel) {
  const std::string kopf = "; " + schluessel + ":";
  if (zeile.rfind(kopf, 0) != 0) return {};
  std::string w = zeile.substr(kopf.size());
  const auto a = w.find_first_not_of(" \t");
  const auto b = w.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : w.substr(a, b - a + 1);
}
}  // namespace

std::optional<LevelQuelle> QuelleLesen(const std::filesystem::path& pfad, std::string* fehler) {
  std::ifstream in(pfad, std::ios::binary);
  if (!in) {
    if (fehler) *fehler = pfad.string() + ": kann nicht gelesen werden";
    return std::nullopt;
  }
  std::stringstream puffer;
  puffer << in.rdbuf();
  const std::string text = puffer.str();
  LevelQuelle q;
  q.pfad = pfad;
  try {
    // The stem "07" gives 7; a stem with no leading number gives 0, which LevelSatzLesen rejects.
    q.nummer = std::stoi(pfad.stem().string());
  } catch (...) {
    q.nummer = 0;
  }
  std::istringstream zeilen(text);
  for (std::string z; std::getline(zeilen, z);) {
    // A later matching line overrides an earlier one, and an empty value keeps what was set.
    if (auto w = Wert(z, "Name"); !w.empty()) q.name = w;
    if (auto w = Wert(z, "Code"); !w.empty()) q.code = w;
    if (auto w = Wert(z, "Loesung"); !w.empty()) q.loesung = w;
  }
  std::string f;
  // The whole text, comment lines included, goes to the parser.
  auto codes = TextZuLevel(text, &f);
  if (!codes) {
    if (fehler) *fehler = pfad.string() + ": " + f;
    return std::nullopt;
  }
  q.codes = *codes;
  return q;
}

std::optional<std::vector<LevelQuelle>> LevelSatzLesen(const std::filesystem::path& ordner, std::string* fehler) {
  std::vector<LevelQuelle> satz;
  std::error_code ec;
  // With the error_code form a failing iteration ends the loop instead of throwing; ec is checked
  // after it.
  for (const auto& e : std::filesystem::directory_iterator(ordner, ec)) {
    if (e.path().extension() != ".txt") continue;
    auto q = QuelleLesen(e.path(), fehler);
    if (!q) return std::nullopt;
    if (q->nummer < 1) {
      if (fehler) *fehler = e.path().string() + ": der Dateiname muss die Levelnummer sein (z. B. 07.txt)";
      return std::nullopt;
    }
    satz.push_back(std::move(*q));
  }
  if (ec) {
    if (fehler) *fehler = ordner.string() + ": " + ec.message();
    return std::nullopt;
  }
  std::sort(satz.begin(), satz.end(), [](const LevelQuelle& a, const LevelQuelle& b) { return a.nummer < b.nummer; });
  return satz;
}

bool LevelSatzBauen(const std::vector<LevelQuelle>& satz, const std::filesystem::path& ziel, std::string* fehler) {
  std::error_code ec;
  std::filesystem::create_directories(ziel, ec);
  SatzDatei codes;
  for (const auto& q : satz) {
    DateiFehler f;
    if (!LevelSchreiben(ziel / (std::to_string(q.nummer) + ".lev"), q.codes, &f)) {
      if (fehler) *fehler = f.Text();
      return false;
    }
    // Record q.nummer of puzzle.pas holds this level's code.
    codes.SchreibText(q.nummer, q.code);
  }
  DateiFehler f;
  if (!codes.Sichern(ziel / "puzzle.pas", &f)) {
    if (fehler) *fehler = f.Text();
    return false;
  }
  return true;
}

}  // namespace kribbo
