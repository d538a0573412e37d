// What the page's script calls: plain C functions over one Seite and the
// replay of werkzeuge/. Strings come back as UTF-8 in a buffer that stays
// valid until the next call.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "web/seite.h"
#include "werkzeuge/replay.h"

namespace {

// The main set as the page puts it into the in-memory file system.
constexpr const char* kBasis = "/kribbo";

std::unique_ptr<kribbo::web::Seite> gSeite;
std::string gAntwort;

const char* Antwort(std::string s) {
  gAntwort = std::move(s);
  return gAntwort.c_str();
}

kribbo::web::Seite& Seite() {
  if (!gSeite) gSeite = std::make_unique<kribbo::web::Seite>(kBasis);
  return *gSeite;
}

}  // namespace

extern "C" {

// kribbo --replay N KEYS [--sound-off] over the main set: the JSON, or
// "!" and the message when it fails.
EMSCRIPTEN_KEEPALIVE const char* kribbo_replay(int level, const char* tasten, int soundAus) {
  kribbo::DateiFehler fehler;
  const auto json = kribbo::Replay(kBasis, level, tasten, soundAus != 0, &fehler);
  return Antwort(json ? *json : "!" + fehler.Text());
}

EMSCRIPTEN_KEEPALIVE const char* kribbo_starten() { return Antwort(Seite().Starten().Json()); }
EMSCRIPTEN_KEEPALIVE const char* kribbo_level(int nr) { return Antwort(Seite().LevelStarten(nr).Json()); }
EMSCRIPTEN_KEEPALIVE const char* kribbo_taste(const char* key, int mods) {
  return Antwort(Seite().Taste(key, mods).Json());
}
// s: 0 Neu, 1 Geheimcode eingeben, 2 OK of the panel, 3 a keypad digit (wert), 4 OK of the keypad.
EMSCRIPTEN_KEEPALIVE const char* kribbo_klick(int s, int wert) {
  if (s < 0 || s > 4) return Antwort("{\"klaenge\":[],\"malen\":false,\"warten\":-1}");
  return Antwort(Seite().Klick(static_cast<kribbo::web::Steuer>(s), wert).Json());
}
EMSCRIPTEN_KEEPALIVE const char* kribbo_tick() { return Antwort(Seite().Tick().Json()); }
EMSCRIPTEN_KEEPALIVE const char* kribbo_abgelaufen() { return Antwort(Seite().Abgelaufen().Json()); }
EMSCRIPTEN_KEEPALIVE const char* kribbo_bild() { return Antwort(Seite().Bild()); }
EMSCRIPTEN_KEEPALIVE void kribbo_sound(int an) { Seite().SoundSetzen(an != 0); }
EMSCRIPTEN_KEEPALIVE void kribbo_klanglaenge(const char* datei, double sekunden) {
  Seite().KlangLaenge(datei, sekunden);
}

}  // extern "C"
