// How long the puzzle of the day takes to make, over many dates: as the game
// makes it ("Tag": "mittel" within its first candidates, else "leicht"), and
// each difficulty alone for comparison. The game window wants it within 2 s
// on two cores.
//
//   build/bench/tagesraetsel_messung [--tage N] [--ab JJJJ-MM-TT] [--faeden T] [--nur-tag]
//
// Prints per kind the spread of the wall time and of the processor time of
// all threads (halved: what two free cores would take), how many days took
// longer than 2 s, and the slowest days.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ctime>
#include <string>
#include <vector>

#include "erfinder/tagesraetsel.h"

using namespace kribbo;

namespace {

double Prozessorzeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Zeile(const char* name, std::vector<double> w) {
  std::sort(w.begin(), w.end());
  auto q = [&](double p) { return w[static_cast<size_t>(p * static_cast<double>(w.size() - 1))]; };
  const long ueber = std::count_if(w.begin(), w.end(), [](double x) { return x > 2.0; });
  std::printf("  %-22s Median %6.2f s  90%% %6.2f s  99%% %6.2f s  max %6.2f s  über 2 s: %ld von %zu\n", name, q(0.5),
              q(0.9), q(0.99), q(1), ueber, w.size());
}

Datum Naechster(Datum d) {
  ++d.tag;
  if (!SaatDesTages(d.jahr, d.monat, d.tag)) {
    d.tag = 1;
    if (++d.monat > 12) {
      d.monat = 1;
      ++d.jahr;
    }
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  int tage = 60, faeden = 2;
  Datum ab{2027, 1, 1};
  // nothing: the day as the game makes it
  std::vector<std::optional<Stufe>> arten{std::nullopt, Stufe::Leicht, Stufe::Mittel};
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--nur-tag")) arten = {std::nullopt};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--tage")) tage = std::max(1, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--faeden")) faeden = std::max(1, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--ab")) ab = DatumLesen(argv[i + 1]).value_or(ab);
  }
  std::printf("Rätsel des Tages: %d Tage ab %s, %d Fäden\n", tage, DatumText(ab).c_str(), faeden);
  for (const std::optional<Stufe>& art : arten) {
    const std::string name = art ? StufeName(*art) : "Tag (wie im Spiel)";
    int leicht = 0;
    std::vector<double> wand, prozessor;
    std::vector<std::pair<double, std::string>> langsam;  // processor time, day and candidate taken
    int fehlt = 0;
    Datum d = ab;
    for (int i = 0; i < tage; ++i, d = Naechster(d)) {
      const auto t0 = std::chrono::steady_clock::now();
      const double p0 = Prozessorzeit();
      std::optional<std::string> wie;
      if (art) {
        ErfinderWunsch w;
        w.stufe = *art;
        w.faeden = faeden;
        const auto satz = SatzErfinden(w, 1, *SaatDesTages(d.jahr, d.monat, d.tag), nullptr, nullptr, nullptr);
        if (satz) wie = " Versuch " + std::to_string(satz->front().versuch);
      } else if (const auto r = TagesraetselErfinden(d, nullptr, nullptr, faeden)) {
        wie = std::string(" ") + StufeName(r->stufe) + " Versuch " + std::to_string(r->level.versuch);
        leicht += r->stufe == Stufe::Leicht;
      }
      prozessor.push_back((Prozessorzeit() - p0) / 2);
      wand.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      if (!wie) ++fehlt;
      langsam.push_back({prozessor.back(), DatumText(d) + wie.value_or(" -")});
    }
    std::sort(langsam.rbegin(), langsam.rend());
    std::printf("%s, die langsamsten Tage:", name.c_str());
    for (size_t i = 0; i < std::min<size_t>(8, langsam.size()); ++i)
      std::printf(" %s (%.2f s)", langsam[i].second.c_str(), langsam[i].first);
    std::printf("\n");
    std::printf("%s (%d ohne Level, %d leicht):\n", name.c_str(), fehlt, leicht);
    Zeile("Wanduhr", wand);
    Zeile("Prozessor / 2", prozessor);
  }
  return 0;
}
