// Sound effects through SDL2's audio queue.
//
// The game plays every sound synchronously from the GUI thread: Spielen()
// queues the whole sound on one long-lived device and sleeps until it has
// drained. The device is opened on first use; when that fails (no sound card,
// no driver) the player stays silent for the rest of the run. Decoded sounds
// are kept in the device's format, one entry per name the game asks for.
#include "klang.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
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
using Uhr = std::chrono::steady_clock;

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

// The fallback beep for a missing or broken sound file: 0.15 s of 880 Hz,
// 22050 Hz mono 16 bit, faded in and out so it does not click.
std::vector<std::uint8_t> StandardPiep(SDL_AudioSpec& format) {
  constexpr int kRate = 22050;
  constexpr int kFrames = kRate * 15 / 100;
  constexpr int kRampe = kRate / 200;  // 5 ms
  std::vector<std::uint8_t> bytes(kFrames * sizeof(Sint16));
  for (int i = 0; i < kFrames; ++i) {
    double huelle = 1.0;
    if (i < kRampe) huelle = static_cast<double>(i) / kRampe;
    if (kFrames - 1 - i < kRampe) huelle = static_cast<double>(kFrames - 1 - i) / kRampe;
    const double t = static_cast<double>(i) / kRate;
    const double wert = 0.35 * huelle * (std::sin(2 * std::numbers::pi * 880 * t) + 0.25 * std::sin(2 * std::numbers::pi * 1760 * t));
    const auto probe = static_cast<Sint16>(std::lround(wert * 32767 / 1.25));
    SDL_memcpy(&bytes[static_cast<size_t>(i) * sizeof(Sint16)], &probe, sizeof(Sint16));
  }
  SDL_zero(format);
  format.freq = kRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  return bytes;
}

}  // namespace

struct KlangSpieler::Impl {
  fs::path ordner;

  bool versucht = false;        // the device has been asked for once
  bool sdlGestartet = false;    // we hold a reference on SDL's audio subsystem
  SDL_AudioDeviceID geraet = 0;  // 0: no device, play nothing
  SDL_AudioSpec spec{};          // what the device really plays

  // Decoded sounds in the device's format, by the name the game asked for.
  // An empty entry means the file was missing or unplayable.
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> lager;
  std::vector<std::uint8_t> piep;

  bool Oeffnen();
  void Schliessen();
  std::vector<std::uint8_t> Umwandeln(const SDL_AudioSpec& von, const std::uint8_t* daten, size_t laenge) const;
  const std::vector<std::uint8_t>& Laden(std::string_view name);
  void Abspielen(const std::vector<std::uint8_t>& daten);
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
  wunsch.freq = 22050;
  wunsch.format = AUDIO_S16SYS;
  wunsch.channels = 1;
  wunsch.samples = 512;  // small buffer: the sound ends when the queue has drained
  geraet = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &spec,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                   SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (geraet == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlGestartet = false;
    return false;
  }
  SDL_AudioSpec piepFormat;
  const auto roh = StandardPiep(piepFormat);
  piep = Umwandeln(piepFormat, roh.data(), roh.size());
  return true;
}

void KlangSpieler::Impl::Schliessen() {
  if (geraet != 0) SDL_CloseAudioDevice(geraet);
  geraet = 0;
  if (sdlGestartet) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlGestartet = false;
}

// Converts PCM data of any SDL format into the device's format; empty on failure.
std::vector<std::uint8_t> KlangSpieler::Impl::Umwandeln(const SDL_AudioSpec& von, const std::uint8_t* daten,
                                                         size_t laenge) const {
  if (laenge == 0 || laenge > static_cast<size_t>(INT32_MAX)) return {};
  SDL_AudioStream* strom = SDL_NewAudioStream(von.format, von.channels, von.freq, spec.format, spec.channels, spec.freq);
  if (!strom) return {};
  std::vector<std::uint8_t> aus;
  if (SDL_AudioStreamPut(strom, daten, static_cast<int>(laenge)) == 0 && SDL_AudioStreamFlush(strom) == 0) {
    aus.resize(static_cast<size_t>(SDL_AudioStreamAvailable(strom)));
    const int gelesen = aus.empty() ? 0 : SDL_AudioStreamGet(strom, aus.data(), static_cast<int>(aus.size()));
    aus.resize(static_cast<size_t>(std::max(gelesen, 0)));
  }
  SDL_FreeAudioStream(strom);
  // Whole frames only, or the device would swap channels from here on.
  const size_t rahmen = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  aus.resize(aus.size() - aus.size() % rahmen);
  return aus;
}

const std::vector<std::uint8_t>& KlangSpieler::Impl::Laden(std::string_view name) {
  if (auto it = lager.find(name); it != lager.end()) return it->second;
  std::vector<std::uint8_t> klang;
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

// Queues the sound and sleeps until it has been heard to the end.
void KlangSpieler::Impl::Abspielen(const std::vector<std::uint8_t>& daten) {
  const double bytesProSekunde = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  const auto dauer = std::chrono::duration<double>(static_cast<double>(daten.size()) / bytesProSekunde);
  // What the device still holds after the queue is empty: one buffer.
  const auto nachlauf = std::chrono::duration<double>(static_cast<double>(spec.samples) / spec.freq);

  SDL_ClearQueuedAudio(geraet);
  if (SDL_QueueAudio(geraet, daten.data(), static_cast<Uint32>(daten.size())) != 0) return;
  SDL_PauseAudioDevice(geraet, 0);
  const auto start = Uhr::now();
  const auto spaetestens = start + dauer + nachlauf + std::chrono::milliseconds(500);

  for (;;) {
    const Uint32 rest = SDL_GetQueuedAudioSize(geraet);
    if (rest == 0) break;
    if (Uhr::now() > spaetestens || SDL_GetAudioDeviceStatus(geraet) == SDL_AUDIO_STOPPED) {
      // The device stalled or went away (unplugged): stop waiting for it.
      SDL_ClearQueuedAudio(geraet);
      if (SDL_GetAudioDeviceStatus(geraet) == SDL_AUDIO_STOPPED) Schliessen();
      return;
    }
    // Sleep most of what is left, then check again in short steps.
    const double restMs = 1000.0 * rest / bytesProSekunde;
    const auto schlaf = std::clamp(static_cast<int>(restMs) - 2, 1, 50);
    SDL_Delay(static_cast<Uint32>(schlaf));
  }
  SDL_Delay(static_cast<Uint32>(std::lround(nachlauf.count() * 1000)));
  SDL_PauseAudioDevice(geraet, 1);
}

KlangSpieler::KlangSpieler(std::filesystem::path ordner) : impl_(new Impl) { impl_->ordner = std::move(ordner); }

KlangSpieler::~KlangSpieler() {
  impl_->Schliessen();
  delete impl_;
}

void KlangSpieler::Spielen(std::string_view name) {
  if (!impl_->Oeffnen()) return;
  const auto& klang = impl_->Laden(name);
  impl_->Abspielen(klang.empty() ? impl_->piep : klang);
}

bool KlangSpieler::HatGeraet() const { return impl_->Oeffnen(); }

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
