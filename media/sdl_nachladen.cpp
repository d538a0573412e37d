// SDL2 is loaded when the first sound is asked for, not when the program
// starts: its audio back ends pull in some thirty libraries (PulseAudio, ALSA,
// the codecs of libsndfile, Wayland), which cost a start about 5 MB and a
// tenth of its work although most starts (the screenshot, the replay, the
// editor until it plays a sound) never make a sound.
//
// The sound player calls SDL's functions by their own names; these
// definitions stand in for them and pass each call on to the library, which
// is opened on the first call. Without the library (not installed, broken)
// the audio subsystem does not start and the game stays silent, as with no
// sound card.
#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

namespace {

void* Bibliothek() {
  static void* handle = [] {
    void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return h;
  }();
  return handle;
}

template <class F>
F Funktion(const char* name) {
  void* h = Bibliothek();
  return h ? reinterpret_cast<F>(dlsym(h, name)) : nullptr;
}

// Looked up once per name, on its first call.
#define KRIBBO_SDL(name) \
  static const auto f = Funktion<decltype(&::name)>(#name)

}  // namespace

extern "C" {

SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
  KRIBBO_SDL(SDL_SetHintWithPriority);
  return f ? f(name, value, priority) : SDL_FALSE;
}

int SDL_InitSubSystem(Uint32 flags) {
  KRIBBO_SDL(SDL_InitSubSystem);
  return f ? f(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags) {
  KRIBBO_SDL(SDL_QuitSubSystem);
  if (f) f(flags);
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowed_changes) {
  KRIBBO_SDL(SDL_OpenAudioDevice);
  return f ? f(device, iscapture, desired, obtained, allowed_changes) : 0;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
  KRIBBO_SDL(SDL_CloseAudioDevice);
  if (f) f(dev);
}

SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
  KRIBBO_SDL(SDL_RWFromConstMem);
  return f ? f(mem, size) : nullptr;
}

SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** audio_buf, Uint32* audio_len) {
  KRIBBO_SDL(SDL_LoadWAV_RW);
  return f ? f(src, freesrc, format, audio_buf, audio_len) : nullptr;
}

void SDL_FreeWAV(Uint8* audio_buf) {
  KRIBBO_SDL(SDL_FreeWAV);
  if (f) f(audio_buf);
}

int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                      SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate) {
  KRIBBO_SDL(SDL_BuildAudioCVT);
  return f ? f(cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate) : -1;
}

int SDL_ConvertAudio(SDL_AudioCVT* cvt) {
  KRIBBO_SDL(SDL_ConvertAudio);
  return f ? f(cvt) : -1;
}

int SDL_QueueAudio(SDL_AudioDeviceID dev, const void* data, Uint32 len) {
  KRIBBO_SDL(SDL_QueueAudio);
  return f ? f(dev, data, len) : -1;
}

void SDL_ClearQueuedAudio(SDL_AudioDeviceID dev) {
  KRIBBO_SDL(SDL_ClearQueuedAudio);
  if (f) f(dev);
}

Uint32 SDL_GetQueuedAudioSize(SDL_AudioDeviceID dev) {
  KRIBBO_SDL(SDL_GetQueuedAudioSize);
  return f ? f(dev) : 0;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
  KRIBBO_SDL(SDL_PauseAudioDevice);
  if (f) f(dev, pause_on);
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev) {
  KRIBBO_SDL(SDL_GetAudioDeviceStatus);
  return f ? f(dev) : SDL_AUDIO_STOPPED;
}

// The player copies and clears memory through these two; the C library
// does it just as well, loaded or not.
void* SDL_memcpy(void* dst, const void* src, size_t len) { return std::memcpy(dst, src, len); }
void* SDL_memset(void* dst, int c, size_t len) { return std::memset(dst, c, len); }

}  // extern "C"
