// The titles of a built level set: Level/Titel.txt beside the level files,
// one line per level that has a name, "N Name" ("7 Der lange Weg"). The set
// builder writes it from the sources' "; Name:" lines; the level list and
// the window title read it.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace kribbo {

inline constexpr const char* kTitelDatei = "Titel.txt";

std::string TitelText(const std::map<int, std::string>& titel);
// Lines that are not "number name" are skipped; so are numbers out of 1..32767.
std::map<int, std::string> TitelAusText(std::string_view text);

}  // namespace kribbo
