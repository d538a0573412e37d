/*
 * Writes level names as "N Name" lines in number order and reads such lines back.
 */
#include "board/titel.h"

#include <cstdint>

namespace kribbo {

std::string TitelText(const std::map<int, std::string>& titel) {
  std::string t;
  for (const auto& [nr, name] : titel) {
    std::string zeile = name;
    // Control characters become spaces, so no name can break its line.
    for (char& c : zeile)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (zeile.empty()) continue;
    t += std::to_string(nr) + " " + zeile + "\n";
  }
  return t;
}

std::map<int, std::string> TitelAusText(std::string_view text) {
  std::map<int, std::string> titel;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t ende = text.find('\n', pos);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view z = text.substr(pos, ende - pos);
    pos = ende + 1;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    size_t i = 0;
    long nr = 0;
    while (i < z.size() && i < 6 && z[i] >= '0' && z[i] <= '9') nr = nr * 10 + (z[i++] - '0');
    // At most six digits are read, so nr cannot overflow. "7 X" is read, but "0 X", "7" and
    // "1234567 X" are not, and a later line wins for a repeated number.
    if (i == 0 || i >= z.size() || z[i] != ' ' || nr < 1 || nr > INT16_MAX) continue;
    const std::string_view name = z.substr(i + 1);
    if (!name.empty()) titel[static_cast<int>(nr)] = std::string(name);
  }
  return titel;
}

}  // namespace kribbo
