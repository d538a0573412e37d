/*
 * Keeps the translator in one atomic pointer that every Sprachtext call reads, and fills %1..%9
 * into texts.
 */
#include "board/sprache.h"

#include <atomic>

namespace kribbo {

namespace {
std::atomic<Uebersetzer> gUebersetzer{nullptr};
}

void UebersetzerSetzen(Uebersetzer u) { gUebersetzer.store(u); }

std::string Sprachtext(const char* kontext, const char* text) {
  const Uebersetzer u = gUebersetzer.load();
  return u ? u(kontext, text) : std::string(text);
}

std::string Einsetzen(std::string text, std::initializer_list<std::string> werte) {
  std::string aus;
  aus.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A following character below '1' wraps to a huge value and stays as text; "Level %1" with
    // {"7"} gives "Level 7".
    const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : werte.size();
    if (text[i] == '%' && n < werte.size() && n < 9) {
      aus += *(werte.begin() + n);
      ++i;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

}  // namespace kribbo
