// The least total cost of pairing: boxes with targets (the fast search's
// estimate, the matching dead ends) or with their start cells (the backward
// search's estimate).
#pragma once
#include <algorithm>

#include "board/brett.h"

namespace kribbo::loeser {

// Gives each of n rows a column of its own among m >= n columns at the least
// total cost (the Hungarian method by shortest augmenting paths) and returns
// that total. kosten(i, j) is read 1-based: row i in 1..n, column j in 1..m;
// n and m are at most Zellen; the costs' total stays well below 2^29.
template <class Kosten>
int KleinsteZuordnung(int n, int m, const Kosten& kosten) {
  constexpr int kUnendlich = 1 << 29;
  int u[Zellen + 1], v[Zellen + 1], zeileVon[Zellen + 1], woher[Zellen + 1], minv[Zellen + 1];
  bool benutzt[Zellen + 1];
  std::fill(u, u + n + 1, 0);
  std::fill(v, v + m + 1, 0);
  std::fill(zeileVon, zeileVon + m + 1, 0);
  std::fill(woher, woher + m + 1, 0);
  for (int i = 1; i <= n; ++i) {
    zeileVon[0] = i;
    int j0 = 0;
    std::fill(minv, minv + m + 1, kUnendlich);
    std::fill(benutzt, benutzt + m + 1, false);
    do {
      benutzt[j0] = true;
      const int i0 = zeileVon[j0];
      int delta = kUnendlich, j1 = 0;
      for (int j = 1; j <= m; ++j) {
        if (benutzt[j]) continue;
        const int cur = kosten(i0, j) - u[i0] - v[j];
        if (cur < minv[j]) {
          minv[j] = cur;
          woher[j] = j0;
        }
        if (minv[j] < delta) {
          delta = minv[j];
          j1 = j;
        }
      }
      for (int j = 0; j <= m; ++j) {
        if (benutzt[j]) {
          u[zeileVon[j]] += delta;
          v[j] -= delta;
        } else {
          minv[j] -= delta;
        }
      }
      j0 = j1;
    } while (zeileVon[j0] != 0);
    do {
      const int j1 = woher[j0];
      zeileVon[j0] = zeileVon[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  int summe = 0;
  for (int j = 1; j <= m; ++j)
    if (zeileVon[j] != 0) summe += kosten(zeileVon[j], j);
  return summe;
}

}  // namespace kribbo::loeser
