// Kribbo: the game window, the level editor and the designer tools.
#include <QApplication>
#include <QMessageBox>
#include <QBuffer>
#include <QScreen>
#include <QSettings>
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

#include "app/datenordner.h"
#include "board/leveldatei.h"
#include "board/leveltext.h"
#include "fenster/kribbo2.h"
#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "media/klang.h"
#include "media/massstab.h"
#include "tools/levelsatz.h"
#include "tools/loeser.h"
#include "tools/pruefung.h"
#include "tools/replay.h"
#include "tools/sokoban.h"

namespace {

using namespace kribbo;

// The folder that holds Level/ for the game window; --levels changes it.
std::filesystem::path gSatz;  // --levels: the set to play; empty for the usual one

constexpr const char* kHilfe =
    "Aufruf: kribbo [OPTION]\n"
    "  (ohne Option)                 das Spiel, im aktuellen Ordner (Level/, wav/)\n"
    "  --einstellungen               das Spiel und daneben das Fenster Einstellungen (Sound an/aus)\n"
    "  --editor                      der Level-Editor (Ordner Kribbo/ und 1a/)\n"
    "  --zoom N                      dazu: Fenster N-fach vergrößert (1 bis 10)\n"
    "  --screenshot DATEI.png [--level N]   das Spielfenster nach dem Aufbau von Level N als Bild\n"
    "  --replay N TASTEN [--sound-off]      Level N spielen, Ergebnis als JSON\n"
    "        TASTEN: U R D L Pfeiltasten, x andere Taste, N \"Neu\", t Timer, O \"OK\",\n"
    "        G \"Geheimcode eingeben\", 0-9 Ziffern, P OK des Tastenfelds,\n"
    "        Z Zug zurücknehmen, Y Zug wiederholen\n"
    "  --level-to-text DATEI.lev     Level als Text ausgeben\n"
    "  --text-to-level DATEI.txt DATEI.lev   Text in eine Level-Datei umwandeln\n"
    "  --build-levels QUELLORDNER ZIELORDNER   Levelsatz und puzzle.pas bauen\n"
    "  --solve DATEI.lev [--shortest] [GRENZEN]   eine Lösung suchen (schnell; mit --shortest die kürzeste)\n"
    "  --check DATEI.lev [GRENZEN]     prüfen, ob der Level spielbar ist\n"
    "        GRENZEN: --max-seconds S (bis 86400), --max-memory MB (ab 16; Vorgabe: die Hälfte\n"
    "        des freien Speichers)\n"
    "  --levels SATZ [OPTION]        mit einem anderen Levelsatz spielen: ein Ordner mit Level/\n"
    "        oder der Name eines Satzes in Levelsaetze/ (hier oder im Datenordner des Spielers)\n"
    "  --import-sokoban DATEI.txt ORDNER   Kisten-Level im üblichen Textformat als Levelsatz einlesen\n"
    "  --export-sokoban SATZ DATEI.txt     Levelsatz ins Textformat schreiben (- für die Ausgabe)\n"
    "  --version                     Versionsnummer ausgeben\n"
    "  -h, --help                    diese Übersicht\n"
    "Im Spiel zeigt F1 alle Tasten.\n";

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
  QGuiApplication::setDesktopFileName(QStringLiteral(KRIBBO_APP_ID));  // the menu entry's icon and name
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

// --zoom N, taken out of the arguments wherever it stands; 0 when not given.
long gZoom = 0;

bool ZoomLesen(std::vector<std::string>& a) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != "--zoom") continue;
    if (i + 1 >= a.size() || !ZahlLesen(a[i + 1].c_str(), 1, 10, &gZoom)) return false;
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(i), a.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return true;
  }
  return true;
}

// The game window's factor: --zoom, else the one the player chose last time
// (as far as the screen allows), else the largest that fits the screen.
void FaktorEinrichten(Kribbo1& fenster) {
  fenster.faktorGewaehlt = [](int k) { QSettings("Kribbo", "Kribbo").setValue("fenster/faktor", k); };
  if (gZoom > 0) {
    fenster.FaktorSetzen(static_cast<int>(gZoom));
    return;
  }
  const int gemerkt = QSettings("Kribbo", "Kribbo").value("fenster/faktor", 0).toInt();
  const int groesste = fenster.GroessterFaktor();
  fenster.FaktorSetzen(gemerkt > 0 ? std::min(gemerkt, groesste) : groesste);
}

int SpielStarten(int argc, char** argv, bool einstellungen) {
  if (!BildschirmDa(false)) return 2;
  QApplication app(argc, argv);
  if (QGuiApplication::platformName().isEmpty()) return Fehler("das Fenstersystem lässt sich nicht öffnen.");
  const DatenWahl daten = DatenordnerFuerDiesenStart(false);
  if (gSatz.empty() && !daten.meldung.empty()) QMessageBox::warning(nullptr, "Kribbo", QString::fromStdString(daten.meldung));
  const std::filesystem::path basis = gSatz.empty() ? daten.basis : gSatz;
  AlteZwischendateienEntfernen(basis / "Level");  // left by a level-set build that was killed
  KlangSpieler klang(daten.basis / "wav");  // the sounds of every set
  Kribbo1 fenster(basis, &klang);
  fenster.Aktivieren();
  FaktorEinrichten(fenster);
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
  const int ergebnis = app.exec();
  // The window is gone and no file is open: end now. Closing the sound
  // device properly makes SDL wait for its audio thread and the driver (up
  // to seconds), and tearing down Qt's globals adds tens of milliseconds.
  klang.BeimEndeStehenLassen();
  std::fflush(nullptr);
  std::_Exit(ergebnis);
}

int EditorStarten(int argc, char** argv) {
  if (!BildschirmDa(false)) return 2;
  QApplication app(argc, argv);
  const DatenWahl daten = DatenordnerFuerDiesenStart(true);
  if (!daten.meldung.empty()) Fehler(daten.meldung);
  KlangSpieler klang(daten.basis / "wav");  // for the game window of a test-play (F5)
  auto* editor = new Kribbo2(daten.basis);
  editor->KlangFuerProbespiel(&klang);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  if (gZoom > 0) {
    editor->massstab().Anpassen(false);
    editor->massstab().Setzen(static_cast<int>(gZoom));
  }
  // The screen's free area first: without a window manager the request to
  // maximise alone changes nothing.
  if (QScreen* s = editor->screen()) editor->setGeometry(s->availableGeometry());
  editor->showMaximized();
  editor->activateWindow();  // its keys (F5, F6, Ctrl+Z) work at once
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
  const DatenWahl daten = DatenordnerFuerDiesenStart(false);
  if (gSatz.empty() && !daten.meldung.empty()) Fehler(daten.meldung);
  Kribbo1 fenster(gSatz.empty() ? daten.basis : gSatz, nullptr);
  fenster.Aktivieren();
  if (gZoom > 0) fenster.FaktorSetzen(static_cast<int>(gZoom));
  if (level != 1) {
    fenster.spiel().LevelStarten(static_cast<int>(level));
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

// A level set by folder (one holding Level/) or by name: Levelsaetze/NAME
// in the working folder, then in the player's data folder.
std::optional<std::filesystem::path> SatzFinden(const std::string& satz, std::string* fehler) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> orte{satz};
  if (satz.find('/') == std::string::npos && satz != "." && satz != "..") {
    orte.push_back(fs::path("Levelsaetze") / satz);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) orte.push_back(fs::path(xdg) / "kribbo" / "Levelsaetze" / satz);
    else if (home && *home) orte.push_back(fs::path(home) / ".local/share/kribbo/Levelsaetze" / satz);
  }
  for (const auto& o : orte)
    if (fs::is_directory(o / "Level", ec)) return o;
  *fehler = satz + ": kein Levelsatz gefunden (gesucht:";
  for (const auto& o : orte) *fehler += " " + (o / "Level").string();
  *fehler += ")";
  return std::nullopt;
}

std::optional<std::string> DateiLesen(const std::string& pfad, std::string* fehler) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) {
    *fehler = pfad + ": keine lesbare Datei";
    return std::nullopt;
  }
  std::FILE* f = std::fopen(pfad.c_str(), "rb");
  if (!f) {
    *fehler = pfad + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char puffer[65536];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) text.append(puffer, n);
  std::fclose(f);
  return text;
}

// --import-sokoban DATEI ORDNER: every level of the text into a new set.
int SokobanImportieren(const std::vector<std::string>& a) {
  if (a.size() != 3) return Fehler("Aufruf: kribbo --import-sokoban DATEI.txt ORDNER");
  std::string fehler;
  const auto text = DateiLesen(a[1], &fehler);
  if (!text) return Fehler(fehler);
  const SokobanImport imp = SokobanEinlesen(*text, std::filesystem::path(a[1]).filename().string());
  if (imp.ergebnisse.empty()) return Fehler(a[1] + ": keine Level gefunden");
  for (const auto& e : imp.ergebnisse) {
    if (!e.codes) std::printf("Nr. %d (Zeile %d) übersprungen: %s\n", e.quelle.nummer, e.quelle.zeile, e.grund.c_str());
    for (const auto& g : e.codes ? e.aenderungen : std::vector<std::string>{})
      std::printf("Nr. %d (Zeile %d) geändert: %s\n", e.quelle.nummer, e.quelle.zeile, g.c_str());
    if (e.codes && !e.hinweis.empty())
      std::printf("Nr. %d (Zeile %d) Hinweis: %s\n", e.quelle.nummer, e.quelle.zeile, e.hinweis.c_str());
  }
  if (DateiFehler df; imp.Uebernommen() > 0 && !SatzSchreiben(imp, a[2], &df)) return Fehler(df.Text());
  std::printf("%zu Level gelesen: %d übernommen (davon %d geändert), %d übersprungen%s%s\n", imp.ergebnisse.size(),
              imp.Uebernommen(), imp.Geaendert(), imp.Uebersprungen(), imp.Uebernommen() > 0 ? "; Levelsatz in " : "",
              imp.Uebernommen() > 0 ? a[2].c_str() : "");
  return imp.Uebernommen() > 0 ? 0 : 1;
}

// --export-sokoban SATZ DATEI: the set's levels as text; a file that is there
// already is not overwritten.
int SokobanExportieren(const std::vector<std::string>& a) {
  if (a.size() != 3) return Fehler("Aufruf: kribbo --export-sokoban SATZ DATEI.txt (DATEI - für die Ausgabe)");
  std::string fehler;
  std::filesystem::path ordner = a[1];
  std::error_code ec;
  if (!std::filesystem::is_directory(ordner, ec)) {
    auto satz = SatzFinden(a[1], &fehler);
    if (!satz) return Fehler(fehler);
    ordner = *satz;
  }
  std::vector<std::string> uebersprungen;
  DateiFehler df;
  const auto text = SatzAlsSokoban(ordner, &uebersprungen, &df);
  if (!text) return Fehler(df.Text());
  for (const auto& u : uebersprungen) std::fprintf(stderr, "übersprungen: %s\n", u.c_str());
  if (a[2] == "-") {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  if (std::filesystem::exists(a[2], ec)) return Fehler(a[2] + ": gibt es schon; bitte einen neuen Namen angeben");
  DateiFehler f;
  if (!SicherSchreiben(a[2], std::vector<std::uint8_t>(text->begin(), text->end()), &f)) return Fehler(f.Text());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (!a.empty() && a[0] == "--levels") {
    std::string fehler;
    auto satz = a.size() >= 2 ? SatzFinden(a[1], &fehler) : std::nullopt;
    if (a.size() < 2) fehler = "Aufruf: kribbo --levels SATZ [OPTION]";
    if (!satz) return Fehler(fehler);
    gSatz = *satz;
    a.erase(a.begin(), a.begin() + 2);
  }
  if (!ZoomLesen(a)) return Fehler("--zoom braucht eine ganze Zahl von 1 bis 10");
  if (a.empty()) return SpielStarten(argc, argv, false);
  const std::string& was = a[0];

  if (was == "--import-sokoban") return SokobanImportieren(a);
  if (was == "--export-sokoban") return SokobanExportieren(a);

  if (was == "--help" || was == "-h") {
    std::fputs(kHilfe, stdout);
    return 0;
  }
  if (was == "--version" && a.size() == 1) {
    std::printf("kribbo %s\n", KRIBBO_VERSION);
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
    DateiFehler fehler;
    auto json = Replay(gSatz.empty() ? std::filesystem::path(".") : gSatz, static_cast<int>(nr), a[2], a.size() == 4, &fehler);
    if (!json) return Fehler(fehler.Text());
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
    DateiFehler fehler;
    auto q = QuelleLesen(a[1], &fehler);
    if (!q) return Fehler(fehler.Text());
    DateiFehler f;
    if (!LevelSchreiben(a[2], q->codes, &f)) return Fehler(f.Text());
    return 0;
  }

  if (was == "--build-levels" && a.size() == 3) {
    DateiFehler fehler;
    auto satz = LevelSatzLesen(a[1], &fehler);
    if (!satz) return Fehler(fehler.Text());
    if (!LevelSatzBauen(*satz, a[2], &fehler)) return Fehler(fehler.Text());
    return 0;
  }

  if ((was == "--solve" || was == "--check") && a.size() >= 2) {
    LoeserGrenzen grenzen;
    std::string fehler;
    bool kuerzeste = false;
    if (!GrenzenLesen(a, 2, &grenzen, was == "--solve" ? &kuerzeste : nullptr, &fehler)) return Fehler(fehler);
    std::vector<GrosserWert> zuGross;
    auto codes = LevelOderMeldung(a[1], &zuGross);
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
      e = LevelPruefen(*codes, grenzen, true, zuGross);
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
