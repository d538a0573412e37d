/*
 * Finds level sets on disk and reads what the list needs of them. SaetzeFinden gathers set folders
 * from collections, LevelAnzahl counts unbroken level files from 1, and SatzTitel reads level
 * titles. Directory scans use error codes, so an unreadable folder gives fewer results instead of
 * an exception.
 */
#include "fortschritt/saetze.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "board/satzdatei.h"
#include "board/titel.h"

namespace kribbo {

namespace fs = std::filesystem;

std::vector<SatzOrt> SaetzeFinden(const SatzOrt& haupt, const std::vector<fs::path>& sammlungen) {
  std::vector<SatzOrt> saetze{haupt};
  // Seeding namen with haupt's name skips a collection folder of that name. Earlier collections
  // win over later ones.
  std::set<std::string> namen{haupt.name};
  for (const fs::path& s : sammlungen) {
    std::vector<SatzOrt> hier;
    std::error_code ec;
    for (fs::directory_iterator it(s, ec), ende; !ec && it != ende; it.increment(ec)) {
      std::error_code f;
      // An error in f counts as no Level folder.
      if (!fs::is_directory(it->path() / "Level", f)) continue;
      hier.push_back({it->path().filename().string(), it->path()});
    }
    // Sorting happens within one collection only, so the collections keep their given order.
    std::sort(hier.begin(), hier.end(), [](const SatzOrt& a, const SatzOrt& b) { return a.name < b.name; });
    for (SatzOrt& o : hier)
      if (namen.insert(o.name).second) saetze.push_back(std::move(o));
  }
  return saetze;
}

int LevelAnzahl(const fs::path& satzOrdner) {
  // One look at the folder instead of one per level.
  std::vector<bool> da;
  std::error_code ec;
  for (fs::directory_iterator it(satzOrdner / "Level", ec), ende; !ec && it != ende; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A length of 5 to 9 allows 1 to 5 digits before ".lev". A leading '0' is refused so that
    // "01.lev" cannot count as level 1 again.
    if (name.size() < 5 || name.size() > 9 || !name.ends_with(".lev") || name[0] == '0') continue;
    int nr = 0;
    bool ziffern = true;
    for (size_t i = 0; i + 4 < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') ziffern = false;
      else nr = nr * 10 + (name[i] - '0');
    }
    // Five digits reach at most 99999, so nr cannot overflow. The cap of 32767 bounds the vector's
    // size.
    if (!ziffern || nr < 1 || nr > INT16_MAX) continue;
    if (da.size() <= static_cast<size_t>(nr)) da.resize(static_cast<size_t>(nr) + 1);
    da[static_cast<size_t>(nr)] = true;
  }
  int n = 0;
  while (static_cast<size_t>(n + 1) < da.size() && da[static_cast<size_t>(n + 1)]) ++n;
  return n;
}

std::map<int, std::string> SatzTitel(const fs::path& satzOrdner) {
  // When the titles file reads, Inhalt.txt is not looked at.
  if (const auto text = DateiLesen(satzOrdner / "Level" / kTitelDatei, 16u << 20, nullptr)) return TitelAusText(*text);
  // The index written by the import (formate/sokoban_satz.cpp, InhaltText):
  // "Level N: ..." starts a level's lines, "  Titel: ..." names it.
  std::map<int, std::string> titel;
  const auto text = DateiLesen(satzOrdner / "Inhalt.txt", 16u << 20, nullptr);
  if (!text) return titel;
  int nr = 0;
  size_t pos = 0;
  while (pos < text->size()) {
    size_t ende = text->find('\n', pos);
    if (ende == std::string::npos) ende = text->size();
    const std::string_view z(text->data() + pos, ende - pos);
    pos = ende + 1;
    if (z.starts_with("Level ")) {
      // atoi stops at the first non-digit, so "Level 12: x" gives 12.
      nr = std::atoi(std::string(z.substr(6, 6)).c_str());
    } else if (nr > 0 && z.starts_with("  Titel: ")) {
      titel[nr] = std::string(z.substr(9));
    } else if (z.empty()) {
      // A blank line ends a level's block, so a later Titel line is not given to it.
      nr = 0;
    }
  }
  return titel;
}

}  // namespace kribbo
