// Sound effects through SDL2's audio queue.
//
// Starten() queues the whole sound on one long-lived device and says how
// long it lasts; the game window waits for its end on a timer. The device is opened on first use; when that fails (no sound card,
// no driver) the player stays silent for the rest of the run. Decoded sounds
// are kept as 16-bit mono at 22050 Hz, one entry per name the game asks for.
#include "klang.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace kribbo {

namespace {

namespace fs = std::filesystem;

// Keeps standard error quiet while SDL probes the audio back ends: ALSA and
// friends complain loudly on machines without a sound card, and the game
// reports no failures.
class StillerFehlerkanal {
 public:
  StillerFehlerkanal() {
    std::fflush(stderr);
    gerettet_ = dup(STDERR_FILENO);
    const int nichts = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (gerettet_ >= 0 && nichts >= 0) dup2(nichts, STDERR_FILENO);
    if (nichts >= 0) close(nichts);
  }
  ~StillerFehlerkanal() {
    std::fflush(stderr);
    if (gerettet_ >= 0) {
      dup2(gerettet_, STDERR_FILENO);
      close(gerettet_);
    }
  }
  StillerFehlerkanal(const StillerFehlerkanal&) = delete;
  StillerFehlerkanal& operator=(const StillerFehlerkanal&) = delete;

 private:
  int gerettet_ = -1;
};

bool GleichOhneGross(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::uint8_t> DateiLesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) return {};
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Every sound is kept as 16-bit mono at this rate, the rate of the game's
// own files; the device is opened with it and SDL converts to the hardware.
constexpr int kRate = 22050;
using Proben = std::vector<Sint16>;

// The fallback beep for a missing or broken sound file: 0.15 s of 880 Hz,
// faded in and out so it does not click.
Proben StandardPiep() {
  constexpr int kFrames = kRate * 15 / 100;
  constexpr int kRampe = kRate / 200;  // 5 ms
  Proben p(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    double huelle = 1.0;
    if (i < kRampe) huelle = static_cast<double>(i) / kRampe;
    if (kFrames - 1 - i < kRampe) huelle = static_cast<double>(kFrames - 1 - i) / kRampe;
    const double t = static_cast<double>(i) / kRate;
    const double wert = huelle * (std::sin(2 * std::numbers::pi * 880 * t) + 0.25 * std::sin(2 * std::numbers::pi * 1760 * t));
    p[static_cast<size_t>(i)] = static_cast<Sint16>(std::lround(wert * 0.35 / 1.25 * 32767));
  }
  return p;
}

// Turns PCM of any format SDL_LoadWAV delivers into 16-bit mono at kRate:
// SDL converts the sample format, the channels are averaged, and the rate is
// changed here (linear interpolation up, box averaging down), so the length
// comes out exact. Empty when SDL cannot convert the format.
Proben Umwandeln(const SDL_AudioSpec& von, const Uint8* daten, Uint32 laenge) {
  if (von.channels == 0 || von.freq <= 0) return {};
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, von.format, von.channels, von.freq, AUDIO_F32SYS, von.channels, von.freq) < 0) return {};
  const size_t kanaele = von.channels;
  const size_t eingangsRahmen = laenge / (SDL_AUDIO_BITSIZE(von.format) / 8 * kanaele);
  if (eingangsRahmen == 0) return {};
  const size_t eingangsBytes = eingangsRahmen * (SDL_AUDIO_BITSIZE(von.format) / 8) * kanaele;
  std::vector<Uint8> puffer(eingangsBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)) + 16);
  SDL_memcpy(puffer.data(), daten, eingangsBytes);
  cvt.buf = puffer.data();
  cvt.len = static_cast<int>(eingangsBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
  const size_t rahmen = std::min(eingangsRahmen, static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / (sizeof(float) * kanaele));

  std::vector<float> mono(rahmen);
  for (size_t i = 0; i < rahmen; ++i) {
    float summe = 0;
    for (size_t k = 0; k < kanaele; ++k) {
      float x;
      SDL_memcpy(&x, puffer.data() + (i * kanaele + k) * sizeof(float), sizeof(float));
      summe += x;
    }
    mono[i] = summe / static_cast<float>(kanaele);
  }

  const double schritt = static_cast<double>(von.freq) / kRate;  // input frames per output frame
  const auto ausRahmen = static_cast<size_t>(std::llround(static_cast<double>(rahmen) / schritt));
  Proben aus(ausRahmen);
  for (size_t i = 0; i < ausRahmen; ++i) {
    const double pos = static_cast<double>(i) * schritt;
    double wert;
    if (schritt <= 1.0) {
      const auto a = std::min(static_cast<size_t>(pos), rahmen - 1);
      const size_t b = std::min(a + 1, rahmen - 1);
      const double anteil = pos - static_cast<double>(a);
      wert = mono[a] * (1.0 - anteil) + mono[b] * anteil;
    } else {
      const auto anfang = std::min(static_cast<size_t>(pos), rahmen - 1);
      const auto bis = std::clamp(static_cast<size_t>(pos + schritt), anfang + 1, rahmen);
      double summe = 0;
      for (size_t j = anfang; j < bis; ++j) summe += mono[j];
      wert = summe / static_cast<double>(bis - anfang);
    }
    aus[i] = static_cast<Sint16>(std::clamp(std::lround(wert * 32767.0), -32768L, 32767L));
  }
  return aus;
}

}  // namespace

struct KlangSpieler::Impl {
  fs::path ordner;

  bool versucht = false;         // the device has been asked for once
  bool sdlGestartet = false;     // we hold a reference on SDL's audio subsystem
  bool stehenLassen = false;     // the program ends: do not wait for SDL to close
  SDL_AudioDeviceID geraet = 0;  // 0: no device, play nothing
  Uint16 puffer = 512;           // frames the device takes at a time

  // Decoded sounds by the name the game asked for. An empty entry means the
  // file was missing or unplayable.
  std::map<std::string, Proben, std::less<>> lager;
  Proben piep = StandardPiep();

  bool Oeffnen();
  void Schliessen();
  const Proben& Laden(std::string_view name);
  double Anstossen(const Proben& proben);
};

// Opens the one device of the run, lazily; afterwards only answers.
bool KlangSpieler::Impl::Oeffnen() {
  if (versucht) return geraet != 0;
  versucht = true;

  StillerFehlerkanal still;
  // SDL must leave SIGINT and SIGTERM to the Qt program.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdlGestartet = true;

  SDL_AudioSpec wunsch;
  SDL_zero(wunsch);
  wunsch.freq = kRate;
  wunsch.format = AUDIO_S16SYS;
  wunsch.channels = 1;
  wunsch.samples = 512;  // small buffer: the sound ends soon after the queue has drained
  SDL_AudioSpec erhalten;
  // No changes allowed: SDL converts our format to the hardware's itself.
  geraet = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
  if (geraet == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlGestartet = false;
    return false;
  }
  puffer = erhalten.samples;
  return true;
}

void KlangSpieler::Impl::Schliessen() {
  if (geraet != 0) SDL_CloseAudioDevice(geraet);
  geraet = 0;
  if (sdlGestartet) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlGestartet = false;
}

const Proben& KlangSpieler::Impl::Laden(std::string_view name) {
  if (auto it = lager.find(name); it != lager.end()) return it->second;
  Proben klang;
  if (auto pfad = KlangSpieler::Finden(ordner, name)) {
    const auto datei = DateiLesen(*pfad);
    SDL_AudioSpec format;
    Uint8* pcm = nullptr;
    Uint32 laenge = 0;
    SDL_RWops* rw = datei.empty() ? nullptr : SDL_RWFromConstMem(datei.data(), static_cast<int>(datei.size()));
    if (rw && SDL_LoadWAV_RW(rw, 1, &format, &pcm, &laenge)) {
      klang = Umwandeln(format, pcm, laenge);
      SDL_FreeWAV(pcm);
    }
  }
  return lager.emplace(std::string(name), std::move(klang)).first->second;
}

// Queues the sound in place of anything still queued and lets it play:
// the seconds until it has been heard to the end (what the device still
// holds once the queue is empty, one buffer, included); -1 when SDL takes
// nothing.
double KlangSpieler::Impl::Anstossen(const Proben& proben) {
  SDL_ClearQueuedAudio(geraet);
  if (SDL_QueueAudio(geraet, proben.data(), static_cast<Uint32>(proben.size() * sizeof(Sint16))) != 0) return -1;
  SDL_PauseAudioDevice(geraet, 0);
  return static_cast<double>(proben.size() + puffer) / kRate;
}

KlangSpieler::KlangSpieler(std::filesystem::path ordner) : impl_(new Impl) { impl_->ordner = std::move(ordner); }

KlangSpieler::~KlangSpieler() {
  if (impl_->stehenLassen) {
    if (impl_->geraet != 0) SDL_PauseAudioDevice(impl_->geraet, 1);
  } else {
    impl_->Schliessen();
  }
  delete impl_;
}

double KlangSpieler::Starten(std::string_view name) {
  if (!impl_->Oeffnen()) return 0;
  // The device stalled or went away during the last sound (unplugged): the
  // next one is not waited for.
  if (SDL_GetAudioDeviceStatus(impl_->geraet) == SDL_AUDIO_STOPPED) {
    impl_->Schliessen();
    return 0;
  }
  const auto& klang = impl_->Laden(name);
  return std::max(0.0, impl_->Anstossen(klang.empty() ? impl_->piep : klang));
}

void KlangSpieler::Anhalten() {
  if (impl_->geraet == 0) return;
  SDL_ClearQueuedAudio(impl_->geraet);
  SDL_PauseAudioDevice(impl_->geraet, 1);
}

void KlangSpieler::Verklungen() {
  if (impl_->geraet != 0 && SDL_GetQueuedAudioSize(impl_->geraet) == 0) SDL_PauseAudioDevice(impl_->geraet, 1);
}

bool KlangSpieler::Klingt() const {
  return impl_->geraet != 0 && SDL_GetAudioDeviceStatus(impl_->geraet) == SDL_AUDIO_PLAYING &&
         SDL_GetQueuedAudioSize(impl_->geraet) > 0;
}

bool KlangSpieler::HatGeraet() const { return impl_->Oeffnen(); }

void KlangSpieler::BeimEndeStehenLassen() { impl_->stehenLassen = true; }

std::optional<std::filesystem::path> KlangSpieler::Finden(const std::filesystem::path& ordner, std::string_view name) {
  std::error_code fehler;
  const fs::path genau = ordner / fs::path(std::string(name));
  if (fs::is_regular_file(genau, fehler)) return genau;

  // Another spelling of the same name: on a case-sensitive file system
  // "linie.wav" has to find "Linie.wav". Several candidates: the first by name.
  std::optional<fs::path> treffer;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    const fs::path kandidat = it->path();
    if (!GleichOhneGross(kandidat.filename().string(), name)) continue;
    if (!fs::is_regular_file(kandidat, fehler)) {
      fehler.clear();
      continue;
    }
    if (!treffer || kandidat < *treffer) treffer = kandidat;
  }
  return treffer;
}

}  // namespace kribbo
