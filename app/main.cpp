// Kribbo: the game window, the level editor and the designer tools.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cmath>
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
    "  --solve DATEI.lev [--shortest] [GRENZEN]   eine Lösung suchen (schnell; mit --shortest die kürzeste)\n"
    "  --check DATEI.lev [GRENZEN]     prüfen, ob der Level spielbar ist\n"
    "        GRENZEN: --max-seconds S (bis 86400), --max-memory MB (ab 16; Vorgabe: die Hälfte\n"
    "        des freien Speichers)\n";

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

// Limits of the solver from the command line. Only finite numbers in a
// sensible range are taken: "inf", "nan", "1e999" and the like are refused.
bool GrenzenLesen(const std::vector<std::string>& a, size_t ab, LoeserGrenzen* grenzen, bool* kuerzeste,
                  std::string* fehler) {
  auto zahl = [](const std::string& text, double lo, double hi, double* aus) {
    if (text.empty() || text.size() > 32) return false;
    for (char c : text)
      if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
    char* ende = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &ende);
    if (errno || !ende || *ende || !std::isfinite(v) || v < lo || v > hi) return false;
    *aus = v;
    return true;
  };
  for (size_t i = ab; i < a.size(); ++i) {
    if (a[i] == "--shortest" && kuerzeste) {
      *kuerzeste = true;
    } else if (a[i] == "--max-seconds") {
      double v = 0;
      if (i + 1 >= a.size() || !zahl(a[i + 1], 0.001, 86400, &v)) {
        *fehler = "--max-seconds braucht eine Zahl von Sekunden zwischen 0.001 und 86400";
        return false;
      }
      grenzen->sekunden = v;
      ++i;
    } else if (a[i] == "--max-memory") {
      double v = 0;
      if (i + 1 >= a.size() || !zahl(a[i + 1], 16, 1 << 24, &v)) {
        *fehler = "--max-memory braucht eine Zahl von Megabytes zwischen 16 und 16777216";
        return false;
      }
      grenzen->bytes = static_cast<std::uint64_t>(v * 1024 * 1024);
      ++i;
    } else {
      *fehler = "unbekanntes Argument: " + a[i];
      return false;
    }
  }
  return true;
}

std::optional<LevelCodes> LevelOderMeldung(const std::string& pfad) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) {
    Fehler(pfad + ": keine Level-Datei");
    return std::nullopt;
  }
  DateiFehler f;
  auto codes = LevelLesen(pfad, &f);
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

int Screenshot(int argc, char** argv, const std::string& datei, long level) {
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
  if (!fenster.grab().save(QString::fromStdString(datei), "PNG")) return Fehler(datei + ": kann nicht geschrieben werden");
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
      return Screenshot(argc, argv, a[1], level);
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
    auto codes = LevelOderMeldung(a[1]);
    if (!codes) return 2;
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
    bool kuerzeste = false;
    if (!GrenzenLesen(a, 2, &grenzen, was == "--solve" ? &kuerzeste : nullptr, &fehler)) return Fehler(fehler);
    auto codes = LevelOderMeldung(a[1]);
    if (!codes) return 2;
    if (was == "--solve") {
      LoeserErgebnis e;
      try {
        e = kuerzeste ? Loesen(*codes, grenzen) : SchnellLoesen(*codes, grenzen);
      } catch (const std::bad_alloc&) {
        std::printf("%s\n", EndeText(LoeserEnde::Speicher).c_str());
        return 3;
      }
      std::fprintf(stderr, "%llu Stellungen in %.2f s (%.0f Stellungen/s), %.0f MB\n",
                   static_cast<unsigned long long>(e.besucht), e.sekunden, e.sekunden > 0 ? e.besucht / e.sekunden : 0.0,
                   e.bytes / 1048576.0);
      if (e.geloest) {
        std::printf("%s\n", e.tasten.c_str());
        return 0;
      }
      std::printf("%s\n", EndeText(e.ende).c_str());
      return e.ende == LoeserEnde::Speicher ? 3 : 1;
    }
    PruefErgebnis e;
    try {
      e = LevelPruefen(*codes, grenzen);
    } catch (const std::bad_alloc&) {
      std::printf("Fehler: %s\n", EndeText(LoeserEnde::Speicher).c_str());
      return 3;
    }
    for (const auto& h : e.hinweise) std::printf("Hinweis: %s\n", h.c_str());
    for (const auto& f : e.fehler) std::printf("Fehler: %s\n", f.c_str());
    if (e.loesung.geloest) {
      std::printf("Lösbar in %zu Zügen: %s\n", e.loesung.tasten.size(), e.loesung.tasten.c_str());
      std::fprintf(stderr, "%llu Stellungen in %.2f s\n", static_cast<unsigned long long>(e.loesung.besucht),
                   e.loesung.sekunden);
    }
    if (e.Spielbar()) std::printf("Spielbar.\n");
    if (e.loesung.ende == LoeserEnde::Speicher) return 3;
    return e.Spielbar() ? 0 : 1;
  }

  std::fputs(kHilfe, stderr);
  return Fehler("unbekannter Aufruf: " + was);
}
