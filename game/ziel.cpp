// The goal: a level is solved when nothing is left to clear. The success
// panel shows the next level's code; the keypad leads to a level by its code.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "board/satzdatei.h"
#include "game/regeln.h"
#include "game/spiel.h"

namespace kribbo {

std::string Cp1252NachUtf8(const std::string& bytes) {
  // 0x80..0x9F differ from Latin-1; the rest maps one to one.
  static constexpr char16_t kHoch[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string aus;
  for (unsigned char c : bytes) {
    char32_t u = c;
    if (c >= 0x80 && c < 0xA0) u = kHoch[c - 0x80];
    if (u < 0x80) {
      aus += static_cast<char>(u);
    } else if (u < 0x800) {
      aus += static_cast<char>(0xC0 | (u >> 6));
      aus += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      aus += static_cast<char>(0xE0 | (u >> 12));
      aus += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return aus;
}

// The code file, or nothing (said once on the way) when it cannot be opened.
std::optional<SatzDatei> Regeln::CodeDatei() {
  DateiFehler fehler;
  auto datei = u_->quelle.Codes(&fehler);
  if (!datei) Meldung("Die Geheimcodes können nicht gelesen werden: " + fehler.Text());
  return datei;
}

void Regeln::Ziel() {
  bool uebrig = false;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code f = s_.Feld[x][y];
      if (IstKugel(f) || f == Kachel::Stern || f == Kachel::Apfel) uebrig = true;
      if (s_.BildAn(x, y) == Bild::imgFahne) uebrig = true;
    }
  }
  if (uebrig || s_.FreieParkplaetze != 0) return;
  if (!u_) {  // the solver: solved is all it asks
    s_.erfolg.Frame1 = true;
    return;
  }

  // Seeded from the time of day at every solving call: the microseconds
  // since midnight, cut to their low 32 bits.
  const double mikro = u_->tageszeit * 1000000.0;
  const std::uint64_t saat = mikro >= 0 && mikro < 1e18 ? static_cast<std::uint64_t>(mikro) : 0;
  std::mt19937 zufall(static_cast<std::uint32_t>(saat));

  // A number from 1 to 10 from the generator's next words, worked out here
  // rather than by std::uniform_int_distribution, whose way differs between
  // standard libraries (the browser edition's is not the desktop's): the
  // multiply-and-shift the desktop's library uses for a 32-bit generator, so
  // every seed picks the tune it always picked.
  constexpr std::uint32_t kMelodien = 10;
  std::uint64_t produkt = std::uint64_t{zufall()} * kMelodien;
  if (static_cast<std::uint32_t>(produkt) < kMelodien) {
    const std::uint32_t schwelle = (0u - kMelodien) % kMelodien;
    while (static_cast<std::uint32_t>(produkt) < schwelle) produkt = std::uint64_t{zufall()} * kMelodien;
  }
  const int r = 1 + static_cast<int>(produkt >> 32);
  Klang(Siegesmelodie(r), false);
  FigurDrehen(4);

  Erfolgsfeld& e = s_.erfolg;
  e.Frame1 = true;
  e.Label1_2 = std::to_string(s_.LevelNr);
  const int naechstes = s_.LevelNr + 1;
  if (s_.LevelNr >= INT16_MAX || !u_->quelle.LevelDa(naechstes)) {
    // The last level of the set: no code to show, and OK starts the set again.
    e.Label3 = "Du hast alle Level gelöst!";
    e.Label5 = "OK beginnt wieder bei Level 1.";
    PanelZeigen();
    s_.LevelNr = 1;
    return;
  }
  std::string code;
  if (auto datei = CodeDatei()) code = datei->LiesText(naechstes);
  e.Label3 = "Der Geheimcode für Level " + std::to_string(naechstes) + " ist:";
  e.Label5 = Cp1252NachUtf8(code);
  PanelZeigen();
  ++s_.LevelNr;
}

// The next level.
void Regeln::cmdOK_Click() {
  Klang(KlangId::Linie, false);
  StartAufstellung();
}

void Regeln::Label4_Click() {
  Klang(KlangId::Linie, false);
  s_.tastenfeld.frmPasswort = true;
  s_.tastenfeld.lblPass.clear();
}

void Regeln::cmdPass_Click(int Index) {
  std::string& pass = s_.tastenfeld.lblPass;
  if (pass.size() >= 6) return;
  if (Index < 0 || Index > 9) return;
  Klang(KlangId::TasteLinie, false);
  pass += static_cast<char>('0' + Index);
}

void Regeln::ZifferZuruecknehmen() {
  if (!s_.tastenfeld.lblPass.empty()) s_.tastenfeld.lblPass.pop_back();
}

void Regeln::TastenfeldSchliessen() { s_.tastenfeld.frmPasswort = false; }

// Goes to the level whose code was typed; nothing typed is no code. A wrong
// code starts the current level again.
void Regeln::cmdPassOK_Click() {
  const Wert alt = s_.LevelNr;
  const std::string& pass = s_.tastenfeld.lblPass;
  codeTreffer = 0;
  if (!pass.empty()) {
    if (auto datei = CodeDatei()) {
      // Every record the file holds, up to the highest level number.
      const auto saetze = (datei->Bytes().size() + SatzLaenge - 1) / SatzLaenge;
      const int bis = static_cast<int>(std::min<std::size_t>(saetze, INT16_MAX));
      for (int i = 1; i <= bis; ++i) {
        if (datei->LiesText(i) == pass) {
          s_.LevelNr = static_cast<Wert>(i);
          codeTreffer = i;
          break;
        }
      }
    }
  }
  Klang(s_.LevelNr == alt || s_.LevelNr == 1 ? KlangId::Falsch : KlangId::Richtig, false);
  s_.tastenfeld.frmPasswort = false;
  StartAufstellung();
}

}  // namespace kribbo
