/*
 * Checks that Warten blocks for at least the requested number of seconds, timed on the steady
 * clock, from zero up to 0.2 seconds.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "media/pause.h"

namespace kribbo {
namespace {

TEST(Pause, LastsAtLeastItsLength) {
  using Uhr = std::chrono::steady_clock;
  for (double d : {0.0, 0.001, 0.01, 0.2}) {
    const auto start = Uhr::now();
    Warten(d);
    const double gewartet = std::chrono::duration<double>(Uhr::now() - start).count();
    EXPECT_GE(gewartet, d) << d;
    // Even the zero-length pause must show some elapsed time on the clock.
    EXPECT_GT(gewartet, 0.0) << d;
  }
}

}  // namespace
}  // namespace kribbo
