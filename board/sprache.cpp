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

}  // namespace kribbo
