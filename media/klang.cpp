// Placeholder: silent. The SDL2 player replaces this file.
#include "klang.h"

namespace kribbo {

struct KlangSpieler::Impl {};

KlangSpieler::KlangSpieler(std::filesystem::path) : impl_(new Impl) {}
KlangSpieler::~KlangSpieler() { delete impl_; }
void KlangSpieler::Spielen(std::string_view) {}
bool KlangSpieler::HatGeraet() const { return false; }
std::optional<std::filesystem::path> KlangSpieler::Finden(const std::filesystem::path& ordner, std::string_view name) {
  auto p = ordner / std::string(name);
  if (std::filesystem::exists(p)) return p;
  return std::nullopt;
}

}  // namespace kribbo
