// Kribbo: the game window, the level editor and the designer tools.
#include <QApplication>
#include <QBuffer>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "board/leveldatei.h"
#include "board/leveltext.h"
#include "editor/kribbo2.h"
#include "game/einstellungen.h"
#include "game/kribbo1.h"
#include "media/klang.h"
#include "tools/levelsatz.h"
#include "tools/loeser.h"
#include "tools/pruefung.h"
#include "tools/replay.h"

namespace {

using namespace kribbo;

constexpr const char* kHilfe =
    "Aufruf: kribbo [OPTION]\n"
    "  (ohne Option)                 das Spiel, im aktuellen Ordner (Level/, wav/)\n"
    "  --einstellungen               das Spiel und daneben das Fenster Einstellungen (Sound an/aus)\n"
    "  --editor                      der Level-Editor (Ordner Kribbo/ und 1a/)\n"
    "  --screenshot DATEI.png [--level N]   das Spielfenster nach dem Aufbau von Level N als Bild\n"
    "  --replay N TASTEN [--sound-off]      Level N spielen, Ergebnis als JSON\n"
    "        TASTEN: U R D L Pfeiltasten, x andere Taste, N \"Neu\", t Timer, O \"OK\",\n"
    "        G \"Geheimcode eingeben\", 0-9 Ziffern, P OK des Tastenfelds\n"
    "  --level-to-text DATEI.lev     Level als Text ausgeben\n"
    "  --text-to-level DATEI.txt DATEI.lev   Text in eine Level-Datei umwandeln\n"
    "  --build-levels QUELLORDNER ZIELORDNER   Levelsatz und puzzle.pas bauen\n"
    "  --solve DATEI.lev [--max-seconds S]     kürzeste Lösung suchen\n"
    "  --check DATEI.lev [--max-seconds S]     prüfen, ob der Level spielbar ist\n";

int Fehler(const std::string& text, int code = 2) {
  std::fprintf(stderr, "kribbo: %s\n", text.c_str());
  return code;
}

bool ZahlLesen(const char* s, long lo, long hi, long* aus) {
  char* ende = nullptr;
  errno = 0;
  const long v = std::strtol(s, &ende, 10);
  if (errno || !ende || *ende || ende == s || v < lo || v > hi) return false;
  *aus = v;
  return true;
}

bool SekundenLesen(const std::vector<std::string>& a, size_t ab, double* sekunden, std::string* fehler) {
  for (size_t i = ab; i < a.size(); ++i) {
    if (a[i] == "--max-seconds" && i + 1 < a.size()) {
      char* ende = nullptr;
      const double v = std::strtod(a[i + 1].c_str(), &ende);
      if (!ende || *ende || !(v > 0)) {
        *fehler = "--max-seconds braucht eine positive Zahl";
        return false;
      }
      *sekunden = v;
      ++i;
    } else {
      *fehler = "unbekanntes Argument: " + a[i];
      return false;
    }
  }
  return true;
}

std::optional<LevelCodes> LevelOderMeldung(const std::string& pfad, std::vector<GrosserWert>* zuGross = nullptr) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) {
    Fehler(pfad + ": keine Level-Datei");
    return std::nullopt;
  }
  DateiFehler f;
  auto codes = LevelLesen(pfad, &f, zuGross);
  if (!codes) Fehler(f.Text());
  return codes;
}

// Makes sure a window can be shown: a clear message instead of Qt's abort.
bool BildschirmDa(bool offscreen) {
  if (offscreen) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    Fehler("kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); Kribbo braucht eine grafische Oberfläche.");
    return false;
  }
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = "/tmp/kribbo-xdg-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
  }
  return true;
}

int SpielStarten(int argc, char** argv, bool einstellungen) {
  if (!BildschirmDa(false)) return 2;
  QApplication app(argc, argv);
  if (QGuiApplication::platformName().isEmpty()) return Fehler("das Fenstersystem lässt sich nicht öffnen.");
  AlteZwischendateienEntfernen("Level");  // left by a level-set build that was killed
  KlangSpieler klang("wav");
  Kribbo1 fenster(".", &klang);
  fenster.Aktivieren();
  if (QScreen* s = fenster.screen()) {
    const QRect ziel = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(), s->availableGeometry());
    fenster.move(ziel.topLeft());
  }
  fenster.show();
  fenster.setFocus();
  if (einstellungen) {
    // Beside the game window, on whichever side has room.
    Einstellungen& e = fenster.einstellungen();
    const QRect spiel = fenster.frameGeometry();
    const QRect platz = fenster.screen() ? fenster.screen()->availableGeometry() : QRect();
    QPoint ort(spiel.right() + 12, spiel.top());
    if (platz.isValid() && ort.x() + e.width() > platz.right()) ort.setX(std::max(platz.left(), spiel.left() - e.width() - 12));
    e.move(ort);
    e.show();
    fenster.raise();
    fenster.activateWindow();  // the arrow keys belong to the game
  }
  return app.exec();
}

int EditorStarten(int argc, char** argv) {
  if (!BildschirmDa(false)) return 2;
  QApplication app(argc, argv);
  auto* editor = new Kribbo2(".");
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->showMaximized();
  return app.exec();
}

// A level named on the command line must be there: the tools never create one.
bool LevelDa(long nr) {
  const std::string pfad = "Level/" + std::to_string(nr) + ".lev";
  std::error_code ec;
  if (std::filesystem::is_regular_file(pfad, ec) && ::access(pfad.c_str(), R_OK) == 0) return true;
  Fehler(pfad + ": Level-Datei fehlt oder ist nicht lesbar");
  return false;
}

int Screenshot(int argc, char** argv, const std::string& datei, long level, bool levelGenannt) {
  if (levelGenannt && !LevelDa(level)) return 2;
  DateiFehler ausgabe;
  if (!DarfSchreiben(datei, &ausgabe)) return Fehler(ausgabe.Text());
  if (!BildschirmDa(true)) return 2;
  QApplication app(argc, argv);
  Kribbo1 fenster(".", nullptr);
  fenster.Aktivieren();
  if (level != 1) {
    fenster.spiel().LevelNr = static_cast<Wert>(level);
    fenster.spiel().StartAufstellung();
    fenster.Abgleichen();
  }
  fenster.show();
  // Into memory first, then to the file under the same rules as every other
  // file the program writes (no FIFO, no device, no link out of its folder).
  QByteArray png;
  QBuffer puffer(&png);
  puffer.open(QIODevice::WriteOnly);
  if (!fenster.grab().save(&puffer, "PNG")) return Fehler(datei + ": das Bild lässt sich nicht erzeugen");
  DateiFehler f;
  if (!SicherSchreiben(datei, std::vector<std::uint8_t>(png.begin(), png.end()), &f)) return Fehler(f.Text());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return SpielStarten(argc, argv, false);
  const std::string& was = a[0];

  if (was == "--help" || was == "-h") {
    std::fputs(kHilfe, stdout);
    return 0;
  }
  if (was == "--einstellungen" && a.size() == 1) return SpielStarten(argc, argv, true);
  if (was == "--editor" && a.size() == 1) return EditorStarten(argc, argv);

  if (was == "--screenshot") {
    long level = 1;
    if (a.size() == 2 || (a.size() == 4 && a[2] == "--level" && ZahlLesen(a[3].c_str(), 1, 32767, &level)))
      return Screenshot(argc, argv, a[1], level, a.size() == 4);
    return Fehler("Aufruf: kribbo --screenshot DATEI.png [--level N]");
  }

  if (was == "--replay") {
    long nr = 0;
    if (a.size() < 3 || a.size() > 4 || !ZahlLesen(a[1].c_str(), 1, 32767, &nr) ||
        (a.size() == 4 && a[3] != "--sound-off"))
      return Fehler("Aufruf: kribbo --replay N TASTEN [--sound-off]");
    std::string fehler;
    auto json = Replay(".", static_cast<int>(nr), a[2], a.size() == 4, &fehler);
    if (!json) return Fehler(fehler);
    std::printf("%s\n", json->c_str());
    return 0;
  }

  if (was == "--level-to-text" && a.size() == 2) {
    std::vector<GrosserWert> zuGross;
    auto codes = LevelOderMeldung(a[1], &zuGross);
    if (!codes) return 2;
    // A code no level text can hold would come out as '?': say which cells.
    std::string fremd;
    int anzahl = 0;
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 12; ++y) {
        const Code c = (*codes)[x][y];
        if (c >= 0 && c <= Kachel::HoechsterEditorCode) continue;
        std::string wert = std::to_string(c);
        for (const auto& g : zuGross)
          if (g.x == x && g.y == y) wert = std::to_string(g.wert);
        if (++anzahl <= 6) fremd += (anzahl > 1 ? ", (" : "(") + std::to_string(x) + "," + std::to_string(y) + ") = " + wert;
      }
    }
    if (anzahl > 0) {
      return Fehler(a[1] + ": " + std::to_string(anzahl) + " Zellen mit Codes, die kein Level-Text kennt (nur 0..21): " +
                    fremd + (anzahl > 6 ? ", ..." : ""));
    }
    std::fputs(LevelZuText(*codes).c_str(), stdout);
    return 0;
  }

  if (was == "--text-to-level" && a.size() == 3) {
    std::string fehler;
    auto q = QuelleLesen(a[1], &fehler);
    if (!q) return Fehler(fehler);
    DateiFehler f;
    if (!LevelSchreiben(a[2], q->codes, &f)) return Fehler(f.Text());
    return 0;
  }

  if (was == "--build-levels" && a.size() == 3) {
    std::string fehler;
    auto satz = LevelSatzLesen(a[1], &fehler);
    if (!satz) return Fehler(fehler);
    if (!LevelSatzBauen(*satz, a[2], &fehler)) return Fehler(fehler);
    return 0;
  }

  if ((was == "--solve" || was == "--check") && a.size() >= 2) {
    LoeserGrenzen grenzen;
    std::string fehler;
    if (!SekundenLesen(a, 2, &grenzen.sekunden, &fehler)) return Fehler(fehler);
    std::vector<GrosserWert> zuGross;
    auto codes = LevelOderMeldung(a[1], &zuGross);
    if (!codes) return 2;
    if (was == "--solve") {
      const LoeserErgebnis e = Loesen(*codes, grenzen);
      std::fprintf(stderr, "%llu Stellungen in %.2f s (%.0f Stellungen/s)\n", static_cast<unsigned long long>(e.besucht),
                   e.sekunden, e.sekunden > 0 ? e.besucht / e.sekunden : 0.0);
      if (e.geloest) {
        std::printf("%s\n", e.tasten.c_str());
        return 0;
      }
      std::printf(e.begrenzt ? "Keine Lösung innerhalb der Grenzen gefunden.\n" : "Unlösbar.\n");
      return 1;
    }
    const PruefErgebnis e = LevelPruefen(*codes, grenzen, true, zuGross);
    for (const auto& h : e.hinweise) std::printf("Hinweis: %s\n", h.c_str());
    for (const auto& f : e.fehler) std::printf("Fehler: %s\n", f.c_str());
    if (e.loesung.geloest) {
      std::printf("Lösbar in %zu Zügen: %s\n", e.loesung.tasten.size(), e.loesung.tasten.c_str());
      std::fprintf(stderr, "%llu Stellungen in %.2f s\n", static_cast<unsigned long long>(e.loesung.besucht),
                   e.loesung.sekunden);
    }
    if (e.Spielbar()) std::printf("Spielbar.\n");
    return e.Spielbar() ? 0 : 1;
  }

  std::fputs(kHilfe, stderr);
  return Fehler("unbekannter Aufruf: " + was);
}
