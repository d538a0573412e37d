/*
 * Turns effects into text lines and replays timelines. Aufnahme writes each effect as one line in
 * ereignisse, also logs sound file names in klaenge, and skips gated sounds while soundAn is off.
 * Abspielen feeds each Zeitleiste event, in order, to any Effekte.
 */
#include "game/aufnahme.h"

#include <cstdio>

namespace kribbo {

void Aufnahme::Klang(KlangId klang, bool gesteuert) {
  // A gated sound is left out of both ereignisse and klaenge while the sound is off.
  if (gesteuert && !soundAn) return;
  const std::string_view datei = KlangDatei(klang);
  klaenge.emplace_back(datei);
  ereignisse.push_back("Klang " + std::string(datei));
}

void Aufnahme::Pause(double sekunden) {
  char text[32];
  // %g drops trailing zeros, so 0.010 becomes "Pause 0.01".
  std::snprintf(text, sizeof text, "Pause %g", sekunden);
  ereignisse.emplace_back(text);
}

void Aufnahme::ZelleZeigen(int zelle, const Spielstand& s) {
  // zelle indexes s.img directly, so it must be a valid index there.
  ereignisse.push_back("Zelle " + std::to_string(zelle) + " " + std::string(BildName(s.img[static_cast<size_t>(zelle)])));
}

void Aufnahme::FigurZeigen(const Spielstand& s) {
  ereignisse.push_back("Figur " + std::to_string(s.figur.BoingZelle) + " " + std::string(BildName(s.figur.Boing)));
}

void Aufnahme::AniZeigen(const Spielstand& s) {
  ereignisse.push_back("Ani " + std::to_string(s.imgAni.zelle) + " " + std::string(BildName(s.imgAni.bild)));
}

void Aufnahme::LinieZeigen(const Spielstand&) { ereignisse.push_back("Linie"); }

void Aufnahme::PanelZeigen(const Spielstand&) { ereignisse.push_back("Panel"); }

void Abspielen(const Zeitleiste& z, Effekte& fx) {
  Spielstand s;  // carries each display event's snapshot to the effects
  for (const Ereignis& e : z) {
    if (const auto* k = std::get_if<zeit::Klang>(&e)) {
      fx.Klang(k->id, k->gesteuert);
    } else if (const auto* p = std::get_if<zeit::Pause>(&e)) {
      fx.Pause(p->sekunden);
    } else if (const auto* m = std::get_if<zeit::Meldung>(&e)) {
      fx.Meldung(m->text);
    } else if (std::holds_alternative<zeit::Beenden>(e)) {
      fx.Beenden();
    } else if (const auto* b = std::get_if<zeit::Zeigen>(&e)) {
      // Only the snapshot's parts are copied; any other Spielstand member the effects read keeps
      // its default value.
      s.img = b->anzeige.img;
      s.figur = b->anzeige.figur;
      s.imgAni = b->anzeige.imgAni;
      s.linie = b->anzeige.linie;
      s.erfolg = b->anzeige.erfolg;
      switch (b->teil) {
        case Teil::Zelle: fx.ZelleZeigen(b->zelle, s); break;
        case Teil::Figur: fx.FigurZeigen(s); break;
        case Teil::Ani: fx.AniZeigen(s); break;
        case Teil::Linie: fx.LinieZeigen(s); break;
        case Teil::Panel: fx.PanelZeigen(s); break;
      }
    }
  }
}

}  // namespace kribbo
