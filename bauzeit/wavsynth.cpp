// kribbo_wavsynth OUTDIR: writes every sound file the game plays into OUTDIR.
//
// All sounds are synthesised here from sine partials, filtered noise and
// envelopes, so the game's wav/ folder is built from source: one file for
// each sound of the game's table that has a file of its own. The output is
// 16-bit PCM mono at 22050 Hz and the same bytes on every run (fixed noise
// seeds, no clock, no input). The sounds that play in the middle of a move
// (Linie, Knopf, Fleck, Apfel2, Spur) stay well under 0.3 s because the game
// waits for them; the ten victory tunes stay under 1.5 s.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "game/klaenge.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

using Puffer = std::vector<double>;

Puffer Stille(double sekunden) { return Puffer(static_cast<size_t>(std::lround(sekunden * kRate)), 0.0); }

// Amplitude over a note's life: a soft raised-cosine attack, an optional
// exponential decay (time constant abkling, 0 holds the level) and a
// raised-cosine release into zero at the note's end, so no note clicks.
struct Huelle {
  double anschlag = 0.002;
  double abkling = 0.0;
  double ausklang = 0.01;

  double Wert(double t, double dauer, double tauFaktor = 1.0) const {
    if (t < 0 || t >= dauer) return 0.0;
    double a = 1.0;
    if (t < anschlag) a = 0.5 - 0.5 * std::cos(kPi * t / anschlag);
    if (abkling > 0) a *= std::exp(-t / (abkling * tauFaktor));
    const double rest = dauer - t;
    if (rest < ausklang) a *= 0.5 - 0.5 * std::cos(kPi * rest / ausklang);
    return a;
  }
};

// One partial of a voice: frequency ratio to the fundamental, level, and how
// much faster (< 1) or slower (> 1) it dies away than the fundamental.
struct Teilton {
  double verhaeltnis;
  double staerke;
  double tauFaktor = 1.0;
};

using Frequenzverlauf = std::function<double(double)>;  // Hz at time t into the note

Frequenzverlauf Fest(double hz) {
  return [hz](double) { return hz; };
}
// Exponential glide from f0 to f1 over dauer seconds, then holding f1.
Frequenzverlauf Gleiten(double f0, double f1, double dauer) {
  return [=](double t) { return f0 * std::pow(f1 / f0, std::min(t, dauer) / dauer); };
}
Frequenzverlauf Vibrato(Frequenzverlauf basis, double rate, double tiefe) {
  return [=](double t) { return basis(t) * (1.0 + tiefe * std::sin(2 * kPi * rate * t)); };
}

// Adds a voice of additive partials. Partials above 0.45 of the sample rate
// are left out so a glide never folds back into audible aliasing.
void Stimme(Puffer& p, double start, double dauer, const Frequenzverlauf& frequenz, double lautstaerke,
            const std::vector<Teilton>& teiltoene, const Huelle& huelle) {
  const auto erster = static_cast<size_t>(std::lround(start * kRate));
  const auto anzahl = static_cast<size_t>(std::lround(dauer * kRate));
  double phase = 0.0;
  for (size_t i = 0; i < anzahl && erster + i < p.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = frequenz(t);
    double summe = 0.0;
    for (const auto& tt : teiltoene) {
      if (f * tt.verhaeltnis >= 0.45 * kRate) continue;
      summe += tt.staerke * huelle.Wert(t, dauer, tt.tauFaktor) * std::sin(tt.verhaeltnis * phase);
    }
    p[erster + i] += lautstaerke * summe;
    phase += 2 * kPi * f / kRate;
  }
}

// Deterministic white noise (linear congruential generator), -1..1.
class Rauschquelle {
 public:
  explicit Rauschquelle(std::uint32_t saat) : zustand_(saat) {}
  double Naechste() {
    zustand_ = zustand_ * 1664525u + 1013904223u;
    return static_cast<double>(zustand_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t zustand_;
};

enum class Filter { Tiefpass, Bandpass };

// Adds filtered noise whose cutoff (or centre) glides exponentially from f0
// to f1 over the burst: a two-pole filter with coefficients refreshed every
// 16 samples.
void Rauschen(Puffer& p, double start, double dauer, double lautstaerke, const Huelle& huelle, Filter art, double f0,
              double f1, double guete, std::uint32_t saat) {
  Rauschquelle quelle(saat);
  const auto erster = static_cast<size_t>(std::lround(start * kRate));
  const auto anzahl = static_cast<size_t>(std::lround(dauer * kRate));
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < anzahl && erster + i < p.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 16 == 0) {
      const double f = std::min(f0 * std::pow(f1 / f0, t / dauer), 0.45 * kRate);
      const double w0 = 2 * kPi * f / kRate;
      const double alpha = std::sin(w0) / (2 * guete);
      const double a0 = 1 + alpha;
      if (art == Filter::Tiefpass) {
        b0 = (1 - std::cos(w0)) / 2 / a0;
        b1 = (1 - std::cos(w0)) / a0;
        b2 = b0;
      } else {
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
      }
      a1 = -2 * std::cos(w0) / a0;
      a2 = (1 - alpha) / a0;
    }
    const double x = quelle.Naechste();
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    p[erster + i] += lautstaerke * huelle.Wert(t, dauer) * y;
  }
}

double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// ---------------------------------------------------------------- timbres

const std::vector<Teilton> kSinus = {{1, 1}};
const std::vector<Teilton> kGlocke = {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.22, 0.4}, {4.2, 0.1, 0.25}};
const std::vector<Teilton> kZupf = {{1, 1, 1},      {2, 0.45, 0.7},  {3, 0.25, 0.55}, {4, 0.16, 0.45},
                                    {5, 0.1, 0.4}, {6, 0.07, 0.35}, {7, 0.05, 0.3},  {8, 0.04, 0.28}};
const std::vector<Teilton> kOrgel = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.12}, {6, 0.06}};
const std::vector<Teilton> kFloete = {{1, 1}, {2, 0.14}, {3, 0.05}};
const std::vector<Teilton> kRechteck = {{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}, {9, 0.11}, {11, 0.09}};

std::vector<Teilton> Saegezahn(int bis) {
  std::vector<Teilton> t;
  for (int n = 1; n <= bis; ++n) t.push_back({static_cast<double>(n), 1.0 / n});
  return t;
}

// ---------------------------------------------------------------- effects

// Soft tick: a short high ping with a breath of noise.
Puffer Linie() {
  Puffer p = Stille(0.07);
  Stimme(p, 0, 0.07, Fest(1800), 1.0, {{1, 1, 1}, {2.7, 0.3, 0.5}}, {0.001, 0.010, 0.01});
  Rauschen(p, 0, 0.02, 0.6, {0.0005, 0.004, 0.005}, Filter::Bandpass, 3000, 3000, 1.0, 11);
  return p;
}

// Low, slightly beating buzz.
Puffer Falsch() {
  Puffer p = Stille(0.42);
  const Huelle h{0.008, 0, 0.08};
  Stimme(p, 0, 0.42, Fest(98), 1.0, Saegezahn(14), h);
  Stimme(p, 0, 0.42, Fest(103.8), 0.7, Saegezahn(14), h);
  return p;
}

// Rising two-note chime, G5 then C6.
Puffer Richtig() {
  Puffer p = Stille(0.66);
  const Huelle h{0.003, 0.18, 0.06};
  Stimme(p, 0, 0.55, Fest(MidiHz(79)), 0.8, kGlocke, h);
  Stimme(p, 0.13, 0.53, Fest(MidiHz(84)), 1.0, kGlocke, h);
  return p;
}

// Wobbling upward sweep with a detuned twin for a phasing shimmer.
Puffer Beamer() {
  Puffer p = Stille(0.75);
  const Huelle h{0.06, 0, 0.16};
  const std::vector<Teilton> tt = {{1, 1}, {1.5, 0.35}, {2, 0.25}};
  Stimme(p, 0, 0.75, Vibrato(Gleiten(180, 2400, 0.7), 25, 0.08), 1.0, tt, h);
  Stimme(p, 0, 0.75, Vibrato(Gleiten(182, 2430, 0.7), 25, 0.08), 0.6, tt, h);
  return p;
}

// Mechanical clunk: a latch click, then a falling thump with a metal ring.
Puffer Knopf() {
  Puffer p = Stille(0.16);
  Rauschen(p, 0, 0.015, 0.7, {0.0003, 0.003, 0.004}, Filter::Bandpass, 2500, 2500, 2.0, 21);
  Rauschen(p, 0.02, 0.05, 0.6, {0.0005, 0.008, 0.01}, Filter::Tiefpass, 800, 800, 0.7, 22);
  Stimme(p, 0.02, 0.13, Gleiten(160, 70, 0.12), 1.0, {{1, 1}, {2, 0.3}, {3, 0.15}}, {0.001, 0.035, 0.02});
  Stimme(p, 0.02, 0.08, Fest(1250), 0.15, {{1, 1}, {1.73, 0.5}}, {0.001, 0.015, 0.01});
  return p;
}

// Splat: a wet noise burst closing down from bright to dull, a thud, and a
// few droplets.
Puffer Fleck() {
  Puffer p = Stille(0.25);
  Rauschen(p, 0, 0.24, 1.0, {0.002, 0.045, 0.03}, Filter::Tiefpass, 4000, 300, 0.9, 31);
  Stimme(p, 0, 0.2, Gleiten(220, 70, 0.15), 0.6, kSinus, {0.002, 0.05, 0.03});
  const double tropfen[] = {0.08, 0.12, 0.17};
  for (int i = 0; i < 3; ++i)
    Rauschen(p, tropfen[i], 0.03, 0.5, {0.001, 0.006, 0.008}, Filter::Bandpass, 1500, 1500, 3.0,
             static_cast<std::uint32_t>(32 + i));
  return p;
}

// Plop: two bubbles whose pitch rises as they die away.
Puffer Kugel() {
  Puffer p = Stille(0.22);
  Stimme(p, 0, 0.12, Gleiten(280, 1100, 0.09), 1.0, kSinus, {0.002, 0.04, 0.02});
  Stimme(p, 0.1, 0.1, Gleiten(400, 1400, 0.07), 0.5, kSinus, {0.002, 0.03, 0.02});
  return p;
}

// Crunchy bite: a dull snap followed by a train of crackling grains.
Puffer Apfel2() {
  Puffer p = Stille(0.2);
  Rauschen(p, 0, 0.08, 0.6, {0.001, 0.03, 0.02}, Filter::Tiefpass, 600, 600, 0.8, 41);
  const double zeiten[] = {0.0, 0.018, 0.04, 0.055, 0.075, 0.1, 0.125, 0.15};
  const double mitten[] = {3200, 2100, 4300, 1700, 3600, 2500, 4000, 2900};
  for (int i = 0; i < 8; ++i) {
    const double staerke = 1.0 - 0.09 * i;
    Rauschen(p, zeiten[i], 0.025, staerke, {0.0005, 0.008, 0.006}, Filter::Bandpass, mitten[i], mitten[i] * 0.8, 1.5,
             static_cast<std::uint32_t>(42 + i));
  }
  return p;
}

// Short sparkle: five quick high pings.
Puffer Spur() {
  Puffer p = Stille(0.24);
  const int noten[] = {100, 103, 107, 103, 112};
  for (int i = 0; i < 5; ++i)
    Stimme(p, 0.03 * i, 0.1, Fest(MidiHz(noten[i])), 1.0 - 0.15 * i, {{1, 1}, {2, 0.2, 0.6}}, {0.001, 0.03, 0.02});
  return p;
}

// Bright twinkle: a quick E major arpeggio of bells that shimmers as it fades.
Puffer Stern() {
  Puffer p = Stille(0.72);
  const int noten[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i)
    Stimme(p, 0.06 * i, 0.5, Fest(MidiHz(noten[i])), 0.8 + 0.05 * i, kGlocke, {0.002, 0.2, 0.08});
  Stimme(p, 0.26, 0.4, Fest(MidiHz(107)), 0.3, kSinus, {0.002, 0.12, 0.08});
  for (size_t i = 0; i < p.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    p[i] *= 1.0 - 0.3 * (0.5 - 0.5 * std::cos(2 * kPi * 12 * t)) * std::min(t / 0.3, 1.0);
  }
  return p;
}

// ---------------------------------------------------------------- tunes

struct Note {
  int midi;
  int sechzehntel;
};

enum class Instrument { Glocke, Zupf, Orgel, Floete, Rechteck };

// A little victory tune: the melody over a bass of tonic, dominant, tonic.
Puffer Melodie(const std::vector<Note>& noten, double schritt, Instrument instrument, int grundton) {
  int gesamt = 0;
  for (const auto& n : noten) gesamt += n.sechzehntel;
  const double ende = gesamt * schritt + 0.18;
  Puffer p = Stille(ende);

  double t = 0;
  for (size_t i = 0; i < noten.size(); ++i) {
    const bool letzte = i + 1 == noten.size();
    const double laenge = noten[i].sechzehntel * schritt;
    const double klingt = letzte ? ende - t : laenge;
    const double hz = MidiHz(noten[i].midi);
    switch (instrument) {
      case Instrument::Glocke:
        Stimme(p, t, letzte ? klingt : klingt + 0.12, Fest(hz), 1.0, kGlocke, {0.003, 0.22, 0.05});
        break;
      case Instrument::Zupf:
        Stimme(p, t, letzte ? klingt : klingt + 0.08, Fest(hz), 1.0, kZupf, {0.003, 0.16, 0.05});
        break;
      case Instrument::Orgel:
        Stimme(p, t, letzte ? klingt : laenge * 0.9, Fest(hz), 0.8, kOrgel, {0.01, 0, 0.03});
        break;
      case Instrument::Floete:
        Stimme(p, t, letzte ? klingt : laenge * 0.95, Vibrato(Fest(hz), 5.5, 0.006), 1.0, kFloete, {0.02, 0, 0.04});
        break;
      case Instrument::Rechteck:
        Stimme(p, t, letzte ? klingt : laenge * 0.85, Fest(hz), 0.7, kRechteck, {0.003, 0.5, 0.02});
        break;
    }
    t += laenge;
  }

  const double letzteLaenge = noten.back().sechzehntel * schritt;
  const double mitte = (gesamt * schritt - letzteLaenge) / 2;
  const Huelle bass{0.005, 0.3, 0.05};
  const std::vector<Teilton> bassTon = {{1, 1}, {2, 0.3, 0.6}};
  Stimme(p, 0, mitte, Fest(MidiHz(grundton - 24)), 0.4, bassTon, bass);
  Stimme(p, mitte, mitte, Fest(MidiHz(grundton - 17)), 0.4, bassTon, bass);
  Stimme(p, gesamt * schritt - letzteLaenge, ende - (gesamt * schritt - letzteLaenge), Fest(MidiHz(grundton - 24)), 0.4,
         bassTon, bass);
  return p;
}

Puffer Kribbo(int nummer) {
  switch (nummer) {
    case 1:
      return Melodie({{72, 2}, {76, 2}, {79, 2}, {84, 6}}, 0.09, Instrument::Glocke, 72);
    case 2:
      return Melodie({{67, 2}, {72, 2}, {72, 1}, {74, 1}, {76, 2}, {79, 2}, {76, 1}, {79, 5}}, 0.08, Instrument::Zupf, 72);
    case 3:
      return Melodie({{72, 1}, {74, 1}, {76, 1}, {77, 1}, {79, 2}, {84, 2}, {79, 1}, {84, 4}}, 0.075, Instrument::Orgel,
                     72);
    case 4:
      return Melodie({{79, 2}, {76, 1}, {79, 1}, {84, 2}, {83, 1}, {84, 1}, {88, 5}}, 0.085, Instrument::Rechteck, 72);
    case 5:
      return Melodie({{84, 2}, {79, 2}, {76, 2}, {79, 1}, {81, 1}, {84, 5}}, 0.09, Instrument::Floete, 72);
    case 6:
      return Melodie({{69, 1}, {73, 1}, {76, 1}, {81, 2}, {76, 1}, {81, 1}, {85, 1}, {88, 5}}, 0.08, Instrument::Glocke,
                     69);
    case 7:
      return Melodie({{74, 2}, {78, 2}, {81, 2}, {78, 1}, {81, 1}, {86, 5}}, 0.085, Instrument::Zupf, 74);
    case 8:
      return Melodie({{77, 1}, {81, 1}, {84, 1}, {81, 1}, {77, 1}, {84, 2}, {86, 1}, {89, 6}}, 0.075,
                     Instrument::Rechteck, 77);
    case 9:
      return Melodie({{72, 1}, {76, 1}, {74, 1}, {77, 1}, {76, 1}, {79, 1}, {84, 6}}, 0.09, Instrument::Orgel, 72);
    default:
      return Melodie({{67, 3}, {72, 1}, {76, 2}, {72, 1}, {79, 1}, {76, 2}, {84, 5}}, 0.08, Instrument::Floete, 72);
  }
}

// ---------------------------------------------------------------- output

// Fades the very ends, scales the loudest sample to `spitze` of full scale
// (or less, where `rms` > 0 asks for a lower average level) and rounds to
// 16 bit.
std::vector<std::int16_t> Fertigstellen(Puffer p, double spitze, double rms) {
  const size_t ein = kRate * 3 / 1000;
  const size_t aus = kRate * 10 / 1000;
  for (size_t i = 0; i < p.size(); ++i) {
    double g = 1.0;
    if (i < ein) g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / ein);
    const size_t rest = p.size() - 1 - i;
    if (rest < aus) g *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(rest) / aus);
    p[i] *= g;
  }
  double hoechst = 0.0;
  double quadrate = 0.0;
  for (double x : p) {
    hoechst = std::max(hoechst, std::abs(x));
    quadrate += x * x;
  }
  double faktor = hoechst > 0 ? spitze / hoechst : 0.0;
  const double mittel = std::sqrt(quadrate / static_cast<double>(std::max<size_t>(p.size(), 1)));
  if (rms > 0 && mittel > 0) faktor = std::min(faktor, rms / mittel);
  std::vector<std::int16_t> aus16;
  aus16.reserve(p.size());
  for (double x : p) aus16.push_back(static_cast<std::int16_t>(std::clamp(std::lround(x * faktor * 32767), -32767L, 32767L)));
  return aus16;
}

void Le(std::vector<char>& b, std::uint32_t wert, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((wert >> (8 * i)) & 0xff));
}

bool WavSchreiben(const fs::path& pfad, const std::vector<std::int16_t>& proben) {
  const auto datenBytes = static_cast<std::uint32_t>(proben.size() * 2);
  std::vector<char> b;
  b.reserve(44 + datenBytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  Le(b, 36 + datenBytes, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Le(b, 16, 4);
  Le(b, 1, 2);  // PCM
  Le(b, 1, 2);  // mono
  Le(b, kRate, 4);
  Le(b, kRate * 2, 4);  // bytes per second
  Le(b, 2, 2);          // bytes per frame
  Le(b, 16, 2);         // bits per sample
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Le(b, datenBytes, 4);
  for (std::int16_t s : proben) Le(b, static_cast<std::uint16_t>(s), 2);
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(b.data(), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(datei);
}

// How each sound of the game's table (game/klaenge.h) is made. Every row with
// a file of its own needs exactly one recipe here, or this does not compile.
struct Rezept {
  kribbo::KlangId klang;
  Puffer (*machen)();
  double spitze;      // peak level, fraction of full scale
  double rms = 0.0;  // wanted average level, 0: the peak decides alone
};

// The tunes come up at random: held organ notes and dying bells should sound
// about equally loud, so they are matched by average level.
template <int N>
constexpr Rezept Melodierezept() {
  return {kribbo::Siegesmelodie(N), [] { return Kribbo(N); }, 0.8, 0.19};
}

using kribbo::KlangId;
constexpr Rezept kRezepte[] = {
    {KlangId::Linie, Linie, 0.4},   {KlangId::Falsch, Falsch, 0.55}, {KlangId::Richtig, Richtig, 0.7},
    {KlangId::Beamer, Beamer, 0.6}, {KlangId::Knopf, Knopf, 0.7},    {KlangId::Fleck, Fleck, 0.7},
    {KlangId::Kugel, Kugel, 0.7},   {KlangId::Apfel2, Apfel2, 0.6},  {KlangId::Spur, Spur, 0.45},
    {KlangId::Stern, Stern, 0.6},   Melodierezept<1>(),              Melodierezept<2>(),
    Melodierezept<3>(),             Melodierezept<4>(),              Melodierezept<5>(),
    Melodierezept<6>(),             Melodierezept<7>(),              Melodierezept<8>(),
    Melodierezept<9>(),             Melodierezept<10>(),
};

constexpr bool JedeDateiHatEinRezept() {
  for (const auto& zeile : kribbo::kKlaenge) {
    int anzahl = 0;
    for (const auto& r : kRezepte) anzahl += r.klang == zeile.id;
    if (anzahl != (zeile.quelle == zeile.id ? 1 : 0)) return false;
  }
  return true;
}
static_assert(JedeDateiHatEinRezept(), "kRezepte: one recipe for every sound with a file of its own, none for the others");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s AUSGABEORDNER\n", argc > 0 ? argv[0] : "kribbo_wavsynth");
    return 2;
  }
  const fs::path ordner = argv[1];
  std::error_code fehler;
  fs::create_directories(ordner, fehler);
  if (!fs::is_directory(ordner)) {
    std::fprintf(stderr, "kribbo_wavsynth: kann den Ordner %s nicht anlegen\n", argv[1]);
    return 1;
  }
  for (const auto& r : kRezepte) {
    const auto proben = Fertigstellen(r.machen(), r.spitze, r.rms);
    const fs::path pfad = ordner / kribbo::KlangDatei(r.klang);
    if (!WavSchreiben(pfad, proben)) {
      std::fprintf(stderr, "kribbo_wavsynth: kann %s nicht schreiben\n", pfad.c_str());
      return 1;
    }
  }
  return 0;
}
