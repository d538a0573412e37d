// Limits: time, positions, memory and a cancel flag, checked as the search
// grows.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "loeser/loeser.h"

namespace kribbo::loeser {

class Waechter {
 public:
  explicit Waechter(const LoeserGrenzen& g)
      : g_(g), start_(g.beginn == std::chrono::steady_clock::time_point{} ? std::chrono::steady_clock::now() : g.beginn) {}
  double Sekunden() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  // The time is up or the search was cancelled: for work between two
  // checks that can take long (growing the store's table).
  bool Vorbei() const {
    return (g_.abbruch && g_.abbruch->load(std::memory_order_relaxed)) || Sekunden() > g_.sekunden;
  }
  // The reason to stop, or Ende::Geloest when the search may go on.
  LoeserEnde Pruefen(std::uint64_t stellungen, size_t bytes) const {
    if (g_.abbruch && g_.abbruch->load(std::memory_order_relaxed)) return LoeserEnde::Abgebrochen;
    if (bytes > g_.bytes) return LoeserEnde::Speicher;
    if (stellungen > g_.zustaende) return LoeserEnde::Stellungen;
    if (Sekunden() > g_.sekunden) return LoeserEnde::Zeit;
    return LoeserEnde::Geloest;
  }
  size_t Bytegrenze() const { return g_.bytes; }

 private:
  LoeserGrenzen g_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace kribbo::loeser
