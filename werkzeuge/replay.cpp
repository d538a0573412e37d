/*
 * TastenFuettern turns a string of letters into game input one letter at a time, ZustandAlsJson
 * writes the game's state and the recorded sounds as one JSON object, and Replay ties them
 * together. Replay builds a recording and a game that writes into it, checks that the level file
 * can be read, starts the level, fails on any message, resets the recording, feeds the keys and
 * fails again on any message before returning the JSON. The recording fx is the state shared by
 * the game and these functions: its messages decide failure and its sounds go into the output.
 */
#include "werkzeuge/replay.h"

#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace kribbo {

bool TastenFuettern(Spiel& spiel, const std::string& tasten, DateiFehler* fehler) {
  using A = Eingabe::Art;
  for (size_t i = 0; i < tasten.size(); ++i) {
    const char c = tasten[i];
    // The state is read again for each letter, because the letter before may have opened or closed
    // the panel or the keypad.
    const Spielstand& s = spiel.stand();
    // Arrow letters are looked up first; every other letter goes through the switch.
    if (const Pfeil* p = PfeilFuer(c)) {
      spiel.Eingeben({A::Taste, p->taste});
      continue;
    }
    switch (c) {
      case 'x': spiel.Eingeben({A::Taste, 65}); break;
      case 'N': spiel.Eingeben({A::Neu}); break;
      case 't': spiel.Eingeben({A::Tick}); break;
      // Z and Y go to the history directly instead of through Eingeben, and whether a step could
      // be taken back or done again is ignored.
      case 'Z': spiel.Zurueck(); break;
      case 'Y': spiel.Vor(); break;
      case 'O':
        if (s.erfolg.Frame1) spiel.Eingeben({A::OK});
        break;
      case 'G':
        if (!s.tastenfeld.frmPasswort) spiel.Eingeben({A::Geheimcode});
        break;
      case 'P':
        if (s.tastenfeld.frmPasswort) spiel.Eingeben({A::TastenfeldOK});
        break;
      default:
        // A digit while the keypad is closed does nothing, but it is no error.
        if (c >= '0' && c <= '9') {
          if (s.tastenfeld.frmPasswort) spiel.Eingeben({A::Ziffer, c - '0'});
          break;
        }
        // Letters before the unknown one have already been played. The position counts from 1:
        // "UUq" names Stelle 3.
        if (fehler)
          *fehler = DateiFehler::Eigen({}, Aktion::Pruefen,
                                       "unbekannte Taste '" + std::string(1, c) + "' an Stelle " + std::to_string(i + 1));
        return false;
    }
  }
  return true;
}

namespace {

std::string Text(const std::string& s) {
  std::string aus = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      aus += buf;
    } else {
      aus += static_cast<char>(c);
    }
  }
  return aus + "\"";
}

std::string Zahl(double d) {
  char buf[32];
  // %g keeps six significant digits: 2.5 stays "2.5", 1234567 becomes "1.23457e+06".
  std::snprintf(buf, sizeof buf, "%g", d);
  return buf;
}

template <typename F>
std::string Raster(F wert) {
  // The outer array holds rows (y), the inner ones columns (x), while the game indexes [x][y]; in
  // the JSON a cell is therefore at [y-1][x-1].
  std::string s = "[";
  for (int y = 1; y <= Zeilen; ++y) {
    s += y > 1 ? ",[" : "[";
    for (int x = 1; x <= Spalten; ++x) {
      if (x > 1) s += ',';
      s += wert(x, y);
    }
    s += ']';
  }
  return s + "]";
}

}  // namespace

std::string ZustandAlsJson(const Spiel& spiel, const Aufnahme& fx) {
  const Spielstand& s = spiel.stand();
  std::string j = "{";
  auto feld = [&](const char* name, const std::string& wert) {
    // A comma goes before every field but the first; j holds only "{" until the first field is
    // added.
    if (j.size() > 1) j += ',';
    j += '"';
    j += name;
    j += "\":";
    j += wert;
  };
  feld("LevelNr", std::to_string(s.LevelNr));
  feld("SpielerX", std::to_string(s.SpielerX));
  feld("SpielerY", std::to_string(s.SpielerY));
  feld("Feld", Raster([&](int x, int y) { return std::to_string(s.Feld[x][y]); }));
  feld("Boden", Raster([&](int x, int y) { return std::to_string(s.Boden[x][y]); }));
  feld("Bilder", Raster([&](int x, int y) { return Text(std::string(BildName(s.BildAn(x, y)))); }));
  feld("Figur", Text(std::string(BildName(s.figur.Boing))));
  feld("FreieParkplaetze", std::to_string(s.FreieParkplaetze));
  feld("FalltuerOffen", std::to_string(s.FalltuerOffen));
  feld("SpurModus", std::to_string(s.SpurModus));
  feld("FahnenZahl", std::to_string(s.FahnenZahl));
  feld("FahneX", std::to_string(s.FahneX));
  feld("FahneY", std::to_string(s.FahneY));
  feld("DrehBild", std::to_string(s.DrehBild));
  feld("Linie", std::string("{\"sichtbar\":") + (s.linie.sichtbar ? "true" : "false") + ",\"X1\":" + Zahl(s.linie.X1()) +
                    ",\"Y1\":" + Zahl(s.linie.Y1()) + ",\"X2\":" + Zahl(s.linie.X2()) + ",\"Y2\":" + Zahl(s.linie.Y2()) + "}");
  std::string klaenge = "[";
  for (size_t i = 0; i < fx.klaenge.size(); ++i) klaenge += (i ? "," : "") + Text(fx.klaenge[i]);
  feld("Klaenge", klaenge + "]");
  feld("Erfolg", s.erfolg.Frame1 ? "true" : "false");
  feld("Label1_2", Text(s.erfolg.Label1_2));
  feld("Label3", Text(s.erfolg.Label3));
  feld("Label5", Text(s.erfolg.Label5));
  feld("Tastenfeld", s.tastenfeld.frmPasswort ? "true" : "false");
  feld("lblPass", Text(s.tastenfeld.lblPass));
  return j + "}";
}

std::optional<std::string> Replay(const std::filesystem::path& basis, int nr, const std::string& tasten,
                                  bool soundAus, DateiFehler* fehler) {
  Aufnahme fx;
  fx.soundAn = !soundAus;
  Spiel spiel(fx, basis);
  const auto pfad = OrdnerQuelle(basis).LevelPfad(nr);
  std::error_code ec;
  // The error_code keeps is_regular_file from throwing; access then checks that the file can
  // actually be read.
  if (!std::filesystem::is_regular_file(pfad, ec) || ::access(pfad.c_str(), R_OK) != 0) {
    if (fehler) *fehler = DateiFehler::Eigen(pfad, Aktion::Lesen, "Level-Datei fehlt oder ist nicht lesbar");
    return std::nullopt;
  }
  // As at start-up, then the level wanted.
  spiel.LevelStarten(nr);
  // Any message after starting the level counts as failure.
  if (!fx.meldungen.empty()) {
    // The game's message names the file and the reason already.
    if (fehler) *fehler = DateiFehler::Eigen({}, Aktion::Lesen, fx.meldungen.front());
    return std::nullopt;
  }
  // The recording is reset after the set-up, so the later message check and the sounds written out
  // come only from the keys.
  fx.Leeren();
  if (!TastenFuettern(spiel, tasten, fehler)) return std::nullopt;
  // A later level or the code file that could not be read: the game would
  // have said so; the replay fails rather than print a board built without it.
  if (!fx.meldungen.empty()) {
    if (fehler) {
      *fehler = DateiFehler::Eigen({}, Aktion::Lesen, fx.meldungen.front());
      // The first message becomes the reason; each further one is appended on its own line,
      // prefixed with "kribbo: ".
      for (size_t i = 1; i < fx.meldungen.size(); ++i) fehler->grund += "\nkribbo: " + fx.meldungen[i];
    }
    return std::nullopt;
  }
  return ZustandAlsJson(spiel, fx);
}

}  // namespace kribbo
