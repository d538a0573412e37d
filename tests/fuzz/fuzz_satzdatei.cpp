// Fuzz target: the record reader and the level reader on any bytes, from
// memory and from a file on disk; the record writer round-trips the cells.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "board/leveldatei.h"
#include "board/satzdatei.h"

#include "arbeitsordner.h"

namespace {
void Muss(bool b) {
  if (!b) std::abort();
}

const std::filesystem::path& Ordner() { return kribbo::fuzzhilfe::EigenerOrdner("kribbo-fuzz-satz"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
  using namespace kribbo;
  const SatzDatei d(std::vector<std::uint8_t>(daten, daten + n));
  const LevelCodes codes = LevelAusSaetzen(d);
  const auto gross = ZuGrosseWerte(d);
  for (const auto& g : gross) Muss(codes[g.x][g.y] == UngueltigerCode);
  const int saetze = static_cast<int>(n / SatzLaenge) + 2;
  for (int k = 0; k <= saetze; ++k) {
    const std::string t = d.LiesText(k);
    Muss(t.size() <= 65535);
    d.LiesZahl(k);
  }
  // Writing what was read and reading it back gives the same cells.
  SatzDatei neu(d);
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) neu.SchreibZahl2(SatzNummer(x, y), codes[x][y]);
  Muss(LevelAusSaetzen(neu) == codes);

  // The same bytes as a file: the bounded reader sees the same level.
  const auto pfad = Ordner() / "f.lev";
  std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(n));
  const auto gelesen = LevelLesen(pfad, nullptr);
  Muss(gelesen && *gelesen == codes);
  const auto kurz = SatzDatei::Oeffnen(pfad, nullptr, 3);
  Muss(kurz && kurz->Bytes().size() == std::min<std::size_t>(n, 3 * SatzLaenge));
  return 0;
}
