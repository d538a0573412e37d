#include "game/aufnahme.h"

#include <cstdio>

#include "game/spiel.h"

namespace kribbo {

void Aufnahme::Klang(KlangId klang, bool gesteuert) {
  if (gesteuert && !soundAn) return;
  const std::string_view datei = KlangDatei(klang);
  klaenge.emplace_back(datei);
  ereignisse.push_back("Klang " + std::string(datei));
}

void Aufnahme::Pause(double sekunden) {
  char text[32];
  std::snprintf(text, sizeof text, "Pause %g", sekunden);
  ereignisse.emplace_back(text);
}

void Aufnahme::ZelleZeigen(int zelle) {
  std::string name = spiel_ ? std::string(BildName(spiel_->stand().img[static_cast<size_t>(zelle)])) : "";
  ereignisse.push_back("Zelle " + std::to_string(zelle) + " " + name);
}

void Aufnahme::FigurZeigen() {
  if (!spiel_) return ereignisse.push_back("Figur");
  ereignisse.push_back("Figur " + std::to_string(spiel_->stand().figur.BoingZelle) + " " + std::string(BildName(spiel_->stand().figur.Boing)));
}

void Aufnahme::AniZeigen() {
  if (!spiel_) return ereignisse.push_back("Ani");
  ereignisse.push_back("Ani " + std::to_string(spiel_->stand().imgAni.zelle) + " " + std::string(BildName(spiel_->stand().imgAni.bild)));
}

void Aufnahme::LinieZeigen() { ereignisse.push_back("Linie"); }

void Aufnahme::PanelZeigen() { ereignisse.push_back("Panel"); }

}  // namespace kribbo
