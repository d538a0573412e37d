// Kribbo: the game window, the level editor and the designer tools.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QBuffer>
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
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "app/befehle.h"
#include "app/datenordner.h"
#include "board/leveldatei.h"
#include "board/leveltext.h"
#include "fenster/kribbo2.h"
#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "fenster/signale.h"
#include "fenster/sprache.h"
#include "fortschritt/ablage.h"
#include "fortschritt/saetze.h"
#include "media/klang.h"
#include "media/massstab.h"
#include "formate/levelsatz.h"
#include "loeser/loeser.h"
#include "planer/loesungsdatei.h"
#include "werkzeuge/pruefung.h"
#include "werkzeuge/replay.h"
#include "formate/sokoban.h"
#include "erfinder/erfinder.h"

namespace {

using namespace kribbo;

// The folder that holds Level/ for the game window; --levels changes it.
std::filesystem::path gSatz;  // --levels: the set to play; empty for the usual one

// --zoom N, wherever it stands; 0 when not given.
long gZoom = 0;

// --sprache de|en, wherever it stands: the windows' language for this start,
// kept for the next; none: the kept one.
std::optional<Sprache> gSprache;

// The windows speak the language asked for, else the kept one (the
// command line's own output stays German either way).
void SpracheWaehlen() {
  if (gSprache) {
    QString meldung;
    if (!SpracheMerken(*gSprache, &meldung)) Fehler(meldung.toStdString(), 0);
  }
  if (!SpracheEinsetzen(gSprache.value_or(SpracheGemerkt())))
    Fehler("die englischen Texte lassen sich nicht laden; das Spiel bleibt deutsch", 0);
}

// Where the data is for this start, looked for once: --datenordner decides
// it before the command, else the first command that needs it.
std::optional<DatenWahl> gDaten;

const DatenWahl& Daten(bool editor) {
  if (!gDaten) gDaten = DatenordnerFuerDiesenStart(editor);
  return *gDaten;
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

// The runtime folder this run made for Qt (empty when the caller gave one).
std::filesystem::path gLaufzeitOrdner;

void LaufzeitOrdnerEntfernen() {
  if (gLaufzeitOrdner.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(gLaufzeitOrdner, ec);
  gLaufzeitOrdner.clear();
}

// What the player is told when no window can be shown.
std::string KeinBildschirm(const std::string& grund) {
  return "kein Bildschirm " + grund + "; Kribbo braucht eine grafische Oberfläche.";
}

bool Gesetzt(const char* name) {
  const char* wert = std::getenv(name);
  return wert && *wert;
}

// Makes sure a window can be shown: a clear message instead of Qt's abort.
bool BildschirmDa(bool offscreen) {
  QGuiApplication::setDesktopFileName(QStringLiteral(KRIBBO_APP_ID));  // the menu entry's icon and name
  if (offscreen) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (!Gesetzt("QT_QPA_PLATFORM") && !Gesetzt("DISPLAY") && !Gesetzt("WAYLAND_DISPLAY")) {
    Fehler(KeinBildschirm("gefunden (DISPLAY ist nicht gesetzt)"));
    return false;
  }
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // Qt wants one and would make /tmp/runtime-<user> for good: a folder of
    // this run instead, named as the temporary files, removed at the end
    // (LaufzeitOrdnerEntfernen) or, after a kill, at the next start.
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    AlteZwischendateienEntfernen(tmp);
    std::string muster = ZwischenMuster(tmp);
    if (::mkdtemp(muster.data())) {
      gLaufzeitOrdner = muster;
      setenv("XDG_RUNTIME_DIR", muster.c_str(), 1);
      std::atexit(LaufzeitOrdnerEntfernen);
    }
  }
  return true;
}

// Qt ends the program (abort, exit code 134) when the window system it was
// told to use cannot be reached: DISPLAY names a server that is not there,
// WAYLAND_DISPLAY a socket that is not there. While the application is made,
// such a fatal message ends the program with the game's own words and exit
// code 2 instead; Qt's warnings until then are held back and shown only
// when the application does come up.
std::vector<std::string>* gQtAnlauf = nullptr;

void QtAnlaufMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
  if (typ == QtFatalMsg) {
    std::string wo;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
      if (const char* wert = std::getenv(name); wert && *wert) wo += std::string(wo.empty() ? "" : ", ") + name + "=" + wert;
    Fehler(KeinBildschirm("erreichbar" + (wo.empty() ? std::string() : " (" + wo + ")")));
    LaufzeitOrdnerEntfernen();
    std::fflush(nullptr);
    std::_Exit(2);
  }
  if (!gQtAnlauf) return;
  const std::string kategorie = ort.category && std::strcmp(ort.category, "default") != 0 ? ort.category : "";
  gQtAnlauf->push_back((kategorie.empty() ? "" : kategorie + ": ") + text.toStdString());
}

std::unique_ptr<QApplication> AnwendungStarten(int& argc, char** argv) {
  std::vector<std::string> warnungen;
  gQtAnlauf = &warnungen;
  const QtMessageHandler vorher = qInstallMessageHandler(QtAnlaufMeldung);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(vorher);
  gQtAnlauf = nullptr;
  for (const std::string& w : warnungen) std::fprintf(stderr, "%s\n", w.c_str());
  return app;
}

// The player's data folder, as DatenordnerFuerDiesenStart finds it; empty without one.
std::filesystem::path BenutzerOrdner() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "kribbo";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "kribbo";
  return {};
}

int SpielStarten(int argc, char** argv, bool einstellungen) {
  if (!BildschirmDa(false)) return 2;
  const auto anwendung = AnwendungStarten(argc, argv);
  QApplication& app = *anwendung;
  if (QGuiApplication::platformName().isEmpty()) return Fehler("das Fenstersystem lässt sich nicht öffnen.");
  for (const std::string& m : EinstellungsdateienPruefen()) Fehler(m, 0);
  SpracheWaehlen();
  const DatenWahl& daten = Daten(false);
  if (!daten.meldung.empty() && (gSatz.empty() || !daten.leer))
    QMessageBox::warning(nullptr, "Kribbo", QString::fromStdString(daten.meldung));
  // The player's progress: in the player's data folder, whatever folder the levels come from.
  const std::filesystem::path benutzer = BenutzerOrdner();
  const Ablage ablage(benutzer / "Fortschritt");
  SatzOrt satz{kHauptsatzName, gSatz.empty() ? daten.basis : gSatz};
  std::error_code ec;
  if (!gSatz.empty()) {
    const std::filesystem::path voll = std::filesystem::weakly_canonical(gSatz, ec);
    satz.name = (ec ? gSatz : voll).filename().string();
    // "Kribbo" is the main set's name, its progress is "Kribbo.txt": another
    // folder of that name (the editor's, say) is told apart by its parent.
    std::error_code gleich;
    if (satz.name == kHauptsatzName && !std::filesystem::equivalent(gSatz, daten.basis, gleich))
      satz.name += " (" + (ec ? gSatz : voll).parent_path().filename().string() + ")";
  } else if (const auto zuletzt = benutzer.empty() ? std::nullopt : ablage.ZuletztLesen()) {
    if (std::filesystem::is_directory(zuletzt->ordner / "Level", ec)) satz = {zuletzt->satz, zuletzt->ordner};
  }
  const std::filesystem::path basis = satz.ordner;
  AlteZwischendateienEntfernen(basis / "Level");  // left by a level-set build that was killed
  FarbzeichenLaden();
  KlangSpieler klang(daten.basis / "wav");  // the sounds of every set
  Kribbo1 fenster(basis, &klang);
  if (benutzer.empty()) {
    fenster.Aktivieren();  // nowhere to keep progress
  } else {
    const std::vector<std::filesystem::path> sammlungen{std::filesystem::absolute("Levelsaetze", ec), benutzer / "Levelsaetze",
                                                       daten.basis / "Levelsaetze"};
    fenster.FortschrittEinrichten(ablage, satz, SaetzeFinden({kHauptsatzName, daten.basis}, sammlungen));
  }
  fenster.FaktorEinrichten(static_cast<int>(gZoom));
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
  SignaleAbfangen([&fenster] { fenster.DurchSignalBeenden(); });
  const int ergebnis = app.exec();
  // The window is gone and no file is open: end now. Closing the sound
  // device properly makes SDL wait for its audio thread and the driver (up
  // to seconds), and tearing down Qt's globals adds tens of milliseconds.
  klang.BeimEndeStehenLassen();
  LaufzeitOrdnerEntfernen();
  std::fflush(nullptr);
  std::_Exit(ergebnis);
}

int EditorStarten(int argc, char** argv) {
  if (!BildschirmDa(false)) return 2;
  const auto anwendung = AnwendungStarten(argc, argv);
  QApplication& app = *anwendung;
  for (const std::string& m : EinstellungsdateienPruefen()) Fehler(m, 0);
  SpracheWaehlen();
  const DatenWahl& daten = Daten(true);
  if (!daten.meldung.empty()) {
    Fehler(daten.meldung);
    QMessageBox::warning(nullptr, "Kribbo", QString::fromStdString(daten.meldung));
  }
  KlangSpieler klang(daten.basis / "wav");  // for the game window of a test-play (F5)
  FarbzeichenLaden();
  QPointer<Kribbo2> editor = new Kribbo2(daten.basis);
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
  SignaleAbfangen();
  const int ergebnis = app.exec();
  delete editor.data();  // ended by a signal: the test-play's set goes with it
  return ergebnis;
}

// The level a picture shows must be there and readable: the tools never
// create one, and a picture of the empty board in its place is no success.
bool LevelDa(const std::filesystem::path& basis, long nr) {
  const std::filesystem::path pfad = (basis / "Level" / (std::to_string(nr) + ".lev")).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec) || ::access(pfad.c_str(), R_OK) != 0) {
    Fehler(pfad.string() + ": Level-Datei fehlt oder ist nicht lesbar");
    return false;
  }
  DateiFehler f;
  if (!LevelLesen(pfad, &f)) {
    Fehler(f.Text());
    return false;
  }
  return true;
}

int Screenshot(int argc, char** argv, const std::string& datei, long level) {
  const DatenWahl& daten = Daten(false);
  const std::filesystem::path basis = gSatz.empty() ? daten.basis : gSatz;
  if (!daten.meldung.empty() && (gSatz.empty() || !daten.leer)) Fehler(daten.meldung);
  DateiFehler ausgabe;
  if (!DarfSchreiben(datei, &ausgabe)) return Fehler(ausgabe.Text());
  if (!LevelDa(basis, level)) return 2;
  if (!BildschirmDa(true)) return 2;
  const auto anwendung = AnwendungStarten(argc, argv);
  // A picture in German unless --sprache asks for another: the same picture
  // for every player.
  if (gSprache && !SpracheEinsetzen(*gSprache)) return Fehler("die englischen Texte lassen sich nicht laden");
  Kribbo1 fenster(basis, nullptr);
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
// in the working folder, in the player's data folder (brought up to date
// first, as for the game) and where the shipped sets are installed.
std::optional<std::filesystem::path> SatzFinden(const std::string& satz, std::string* fehler) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> orte{satz};
  const bool name = satz.find('/') == std::string::npos && satz != "." && satz != "..";
  if (name) orte.push_back(fs::path("Levelsaetze") / satz);
  for (const auto& o : orte)
    if (fs::is_directory(o / "Level", ec)) return o;
  if (name) {
    std::vector<fs::path> weitere;
    const fs::path benutzer = BenutzerOrdner();
    if (!benutzer.empty()) {
      if (!fs::is_directory(benutzer / "Levelsaetze" / satz / "Level", ec)) Daten(false);  // the sets not yet copied
      weitere.push_back(benutzer / "Levelsaetze" / satz);
    }
    for (const fs::path& q : Lieferorte()) weitere.push_back(q / "Levelsaetze" / satz);
    for (const auto& o : weitere) {
      orte.push_back(o);
      if (fs::is_directory(o / "Level", ec)) return o;
    }
  }
  *fehler = satz + ": kein Levelsatz gefunden (gesucht:";
  for (const auto& o : orte) *fehler += " " + (o / "Level").string();
  *fehler += ")";
  return std::nullopt;
}

// --import-sokoban DATEI ORDNER: every level of the text into a new set.
int SokobanImportieren(const std::vector<std::string>& a) {
  // A collection text: a few hundred kilobytes for the large ones.
  // "-" reads standard input.
  DateiFehler fehler;
  const bool eingabe = a[1] == "-";
  const auto text = eingabe ? EingabeLesen(64u << 20, &fehler) : DateiLesen(a[1], 64u << 20, &fehler);
  if (!text) return Fehler(fehler.Text());
  const std::string quelle = eingabe ? "(Standardeingabe)" : std::filesystem::path(a[1]).filename().string();
  const SokobanImport imp = SokobanEinlesen(*text, quelle);
  if (imp.ergebnisse.empty()) return Fehler((eingabe ? quelle : a[1]) + ": keine Level gefunden");
  for (const auto& e : imp.ergebnisse) {
    const std::string wo = "Nr. " + std::to_string(e.quelle.nummer) + " (Zeile " + std::to_string(e.quelle.zeile) + ") ";
    if (!e.codes) Ausgabe(wo + "übersprungen: " + e.grund + "\n");
    for (const auto& g : e.codes ? e.aenderungen : std::vector<std::string>{}) Ausgabe(wo + "geändert: " + g + "\n");
    if (e.codes && !e.hinweis.empty()) Ausgabe(wo + "Hinweis: " + e.hinweis + "\n");
  }
  if (imp.nichtGelesen > 0) Ausgabe(NichtGelesenText(imp) + "\n");
  if (DateiFehler df; imp.Uebernommen() > 0 && !SatzSchreiben(imp, a[2], &df)) return Fehler(df.Text());
  Ausgabe(std::to_string(imp.ergebnisse.size()) + " Level gelesen: " + std::to_string(imp.Uebernommen()) +
          " übernommen (davon " + std::to_string(imp.Geaendert()) + " geändert), " +
          std::to_string(imp.Uebersprungen()) + " übersprungen" +
          (imp.Uebernommen() > 0 ? "; Levelsatz in " + a[2] : std::string()) + "\n");
  return imp.Uebernommen() > 0 ? 0 : 1;
}

// --export-sokoban SATZ DATEI: the set's levels as text; a file that is there
// already is not overwritten.
int SokobanExportieren(const std::vector<std::string>& a) {
  std::string fehler;
  std::filesystem::path ordner = a[1];
  std::error_code ec;
  if (!std::filesystem::is_directory(ordner, ec)) {
    auto satz = SatzFinden(a[1], &fehler);
    if (!satz) return Fehler(fehler);
    ordner = *satz;
  }
  std::vector<std::string> uebersprungen, luecken;
  DateiFehler df;
  const auto text = SatzAlsSokoban(ordner, &uebersprungen, &df, &luecken);
  if (!text) return Fehler(df.Text());
  for (const auto& l : luecken) std::fprintf(stderr, "Lücke in der Nummerierung: %s\n", l.c_str());
  for (const auto& u : uebersprungen) std::fprintf(stderr, "übersprungen: %s\n", u.c_str());
  if (a[2] == "-") {
    Ausgabe(*text);
    return 0;
  }
  if (std::filesystem::exists(a[2], ec)) return Fehler(a[2] + ": gibt es schon; bitte einen neuen Namen angeben");
  DateiFehler f;
  if (!SicherSchreiben(a[2], std::vector<std::uint8_t>(text->begin(), text->end()), &f)) return Fehler(f.Text());
  return 0;
}

// --replay N TASTEN [--sound-off]
int Nachspielen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto json = Replay(gSatz.empty() ? std::filesystem::path(".") : gSatz, static_cast<int>(aufruf.Ganzzahl(a[1])), a[2],
                     aufruf.Hat("--sound-off"), &fehler);
  if (!json) return Fehler(fehler.Text());
  Ausgabe(*json + "\n");
  return 0;
}

// --level-to-text DATEI.lev
int LevelAlsText(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  // A code no level text can hold would come out as '?': say which cells.
  std::string fremd;
  int anzahl = 0;
  for (int x = 1; x <= Spalten; ++x) {
    for (int y = 1; y <= Zeilen; ++y) {
      const Code c = (*codes)[x][y];
      if (IstDateiCode(c)) continue;
      std::string wert = std::to_string(c);
      for (const auto& g : zuGross)
        if (g.x == x && g.y == y) wert = std::to_string(g.wert);
      if (++anzahl <= 6) fremd += (anzahl > 1 ? ", (" : "(") + std::to_string(x) + "," + std::to_string(y) + ") = " + wert;
    }
  }
  if (anzahl > 0) {
    return Fehler(a[1] + ": " + std::to_string(anzahl) + " Zellen mit Codes, die kein Level-Text kennt (nur " +
                  DateiCodesText() + "): " +
                  fremd + (anzahl > 6 ? ", ..." : ""));
  }
  Ausgabe(LevelZuText(*codes));
  return 0;
}

// --text-to-level DATEI.txt DATEI.lev
int TextAlsLevel(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto q = QuelleLesen(a[1], &fehler);
  if (!q) return Fehler(fehler.Text());
  if (!LevelSchreiben(a[2], q->codes, &fehler)) return Fehler(fehler.Text());
  return 0;
}

// --build-levels QUELLORDNER ZIELORDNER
int SatzBauen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  DateiFehler fehler;
  auto satz = LevelSatzLesen(a[1], &fehler);
  if (!satz) return Fehler(fehler.Text());
  if (!LevelSatzBauen(*satz, a[2], &fehler)) return Fehler(fehler.Text());
  return 0;
}

// When this process started, on the steady clock: the seconds the player
// gives count from there, loading the program and reading the level
// included. The kernel keeps the start in clock ticks since boot.
std::chrono::steady_clock::time_point Programmbeginn() {
  const auto jetzt = std::chrono::steady_clock::now();
  std::ifstream datei("/proc/self/stat");
  std::string zeile;
  std::getline(datei, zeile);
  const size_t ende = zeile.rfind(')');  // after the program's name, which may hold anything
  if (ende == std::string::npos) return jetzt;
  std::istringstream felder(zeile.substr(ende + 1));
  std::string feld;
  for (int nr = 3; nr <= 22 && felder >> feld; ++nr) {}
  timespec seitBoot{};
  const long takte = ::sysconf(_SC_CLK_TCK);
  if (feld.empty() || takte <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &seitBoot) != 0) return jetzt;
  const double laeuft = static_cast<double>(seitBoot.tv_sec) + seitBoot.tv_nsec / 1e9 -
                        std::strtod(feld.c_str(), nullptr) / static_cast<double>(takte);
  if (!(laeuft >= 0 && laeuft < 10)) return jetzt;  // not to be trusted
  return jetzt - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(laeuft));
}

LoeserGrenzen GrenzenAus(const Aufruf& aufruf) {
  LoeserGrenzen grenzen;
  grenzen.beginn = Programmbeginn();
  if (aufruf.Hat("--max-seconds")) grenzen.sekunden = aufruf.Kommazahl(aufruf.optionen.at("--max-seconds"));
  if (aufruf.Hat("--max-memory"))
    grenzen.bytes = static_cast<std::uint64_t>(aufruf.Kommazahl(aufruf.optionen.at("--max-memory")) * 1024 * 1024);
  return grenzen;
}

// --solve DATEI.lev [--shortest] [GRENZEN]
int LoesungSuchen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  const LoeserGrenzen grenzen = GrenzenAus(aufruf);
  const bool kuerzeste = aufruf.Hat("--shortest");
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  LoeserErgebnis e;
  try {
    e = kuerzeste ? Loesen(*codes, grenzen) : SchnellLoesen(*codes, grenzen);
  } catch (const std::bad_alloc&) {
    Ausgabe(EndeText(LoeserEnde::Speicher) + "\n");
    return 3;
  }
  std::fprintf(stderr, "%llu Stellungen in %.2f s (%.0f Stellungen/s), %.0f MB\n",
               static_cast<unsigned long long>(e.besucht), e.sekunden, e.sekunden > 0 ? e.besucht / e.sekunden : 0.0,
               e.bytes / 1048576.0);
  if (e.geloest) {
    Ausgabe(e.tasten + "\n");
    return 0;
  }
  Ausgabe(EndeText(e.ende) + "\n");
  return e.ende == LoeserEnde::Speicher ? 3 : 1;
}

// --check DATEI.lev [GRENZEN]
int SpielbarPruefen(const Aufruf& aufruf) {
  const auto& a = aufruf.a;
  const LoeserGrenzen grenzen = GrenzenAus(aufruf);
  std::vector<GrosserWert> zuGross;
  auto codes = LevelOderMeldung(a[1], &zuGross);
  if (!codes) return 2;
  PruefErgebnis e;
  try {
    e = LevelPruefen(*codes, grenzen, true, zuGross);
  } catch (const std::bad_alloc&) {
    Ausgabe("Fehler: " + EndeText(LoeserEnde::Speicher) + "\n");
    return 3;
  }
  Ausgabe(PruefBericht(e, a[1], false) + "\n");
  if (e.loesung.geloest) {
    std::fprintf(stderr, "%llu Stellungen in %.2f s\n", static_cast<unsigned long long>(e.loesung.besucht),
                 e.loesung.sekunden);
  }
  if (e.loesung.ende == LoeserEnde::Speicher) return 3;
  return e.Spielbar() ? 0 : 1;
}

// --datenordner: before the command, the player's data folder becomes the
// working folder (brought up to date first), whatever folder the program
// was started in; kribbo-start starts the game so.
int ImDatenordner(const Aufruf& aufruf) {
  bool editor = false;
  for (int i = 1; i < aufruf.argc; ++i) editor = editor || std::strcmp(aufruf.argv[i], "--editor") == 0;
  gDaten = DatenordnerFuerDiesenStart(editor, true);
  if (::chdir(gDaten->basis.c_str()) != 0)
    return Fehler(gDaten->basis.string() + ": " + SystemGrund(errno));
  gDaten->basis = ".";
  return 0;
}

// --levels SATZ: before the command, the set it plays.
int SatzWaehlen(const Aufruf& aufruf) {
  std::string fehler;
  auto satz = SatzFinden(aufruf.a[1], &fehler);
  if (!satz) return Fehler(fehler);
  gSatz = *satz;
  return 0;
}

// --verify-solutions SATZ DATEI: every solution of the file played from its
// level's start; one line per line of the file, then the sum.
int LoesungenPruefen(const Aufruf& aufruf) {
  std::string wo;
  const auto satz = SatzFinden(aufruf.a[1], &wo);
  if (!satz) return Fehler(wo);
  DateiFehler fehler;
  const auto text = DateiLesen(aufruf.a[2], kLoesungsdateiGrenze, &fehler);
  if (!text) return Fehler(fehler.Text());
  // Line by line as it goes: millions of lines need no more memory than a few.
  return SatzNachpruefenLaufend(*satz, *text, aufruf.a[2], [](const std::string& zeile) { Ausgabe(zeile + "\n"); }) ? 0 : 1;
}

// --generate ORDNER --count N [--seed S] [--stufe STUFE] [--mit LISTE]
int Erfinden(const Aufruf& aufruf) {
  auto wert = [&](const char* o) { return aufruf.Hat(o) ? std::optional(aufruf.optionen.at(o)) : std::nullopt; };
  std::string fehler;
  const auto auftrag = AuftragLesen(aufruf.Ganzzahl(aufruf.optionen.at("--count")), wert("--seed"), wert("--stufe"),
                                    wert("--mit"), &fehler);
  if (!auftrag) return Fehler(fehler);
  DateiFehler df;
  // Before the first level: making 999 hard ones takes an hour.
  if (!ErfinderZielPruefen(aufruf.a[1], &df)) return Fehler(df.Text());
  Ausgabe("Saat " + auftrag->saatText + ", Stufe " + StufeName(auftrag->wunsch.stufe) + ": " +
          std::to_string(auftrag->anzahl) + " Level\n");
  const auto levels = SatzErfinden(auftrag->wunsch, auftrag->anzahl, auftrag->saat, nullptr, [](int i, const ErfundenesLevel& e) {
    Ausgabe("Level " + std::to_string(i) + ": " + std::to_string(e.masse.zuege) + " Züge, " +
            std::to_string(e.masse.schuebe) + " Schübe, Note " + std::to_string(e.masse.note) + " (" +
            MechanikenText(e.masse.mechaniken) + ")\n");
    AusgabeSenden();
  }, &fehler);
  if (!levels) return Fehler(fehler, 1);
  const auto codes = ErfinderCodes(auftrag->saat, auftrag->anzahl);
  if (!ErfundenenSatzSchreiben(aufruf.a[1], *levels, codes, ErfinderInhalt(*auftrag, *levels, codes), &df))
    return Fehler(df.Text());
  Ausgabe("Levelsatz in " + aufruf.a[1] + " (spielen: kribbo --levels " + aufruf.a[1] + ")\n");
  return 0;
}

int HilfeZeigen(const Aufruf&);

// The options of the solver that --solve and --check share.
const Option kMaxSekunden{"--max-seconds", {"S", Art::Kommazahl, 0.001, 86400}, "GRENZEN", true,
                          "--max-seconds braucht eine Zahl von Sekunden zwischen 0.001 und 86400"};
const Option kMaxSpeicher{"--max-memory", {"MB", Art::Kommazahl, 16, 1 << 24}, "GRENZEN", true,
                          "--max-memory braucht eine Zahl von Megabytes zwischen 16 und 16777216"};
constexpr const char* kGrenzenHilfe[] = {
    "GRENZEN: --max-seconds S (bis 86400), --max-memory MB (ab 16; Vorgabe: die Hälfte",
    "des freien Speichers)"};
constexpr Argument kLevelNummer{"N", Art::Ganzzahl, 1, 32767};

// Every command of the program, in the order of --help. A row: the name and
// where it stands, its values and options, what a wrong call says, the help
// and the function.
const std::vector<Befehl> kBefehle = {
    {.name = "",
     .hilfe = {"das Spiel, im aktuellen Ordner (Level/, wav/)"},
     .tun = [](const Aufruf& a) { return SpielStarten(a.argc, a.argv, false); }},
    {.name = "--einstellungen",
     .hilfe = {"das Spiel und daneben das Fenster Einstellungen (Sound, Farbzeichen)"},
     .tun = [](const Aufruf& a) { return SpielStarten(a.argc, a.argv, true); }},
    {.name = "--editor",
     .hilfe = {"der Level-Editor (Ordner Kribbo/ und 1a/)"},
     .tun = [](const Aufruf& a) { return EditorStarten(a.argc, a.argv); }},
    {.name = "--zoom",
     .stelle = Stelle::Ueberall,
     .werte = {{"N", Art::Ganzzahl, 1, 10}},
     .falsch = Falsch::Text,
     .falschText = "--zoom braucht eine ganze Zahl von 1 bis 10",
     .hilfe = {"dazu: Fenster N-fach vergrößert (1 bis 10)"},
     .tun = [](const Aufruf& a) {
       gZoom = a.Ganzzahl(a.a[1]);
       return 0;
     }},
    {.name = "--sprache",
     .stelle = Stelle::Ueberall,
     .werte = {{"SPRACHE"}},
     .falsch = Falsch::Text,
     .falschText = "--sprache braucht de (deutsch) oder en (englisch)",
     .hilfe = {"dazu: Sprache der Fenster, de oder en; bleibt für den nächsten Start"},
     .tun = [](const Aufruf& a) {
       gSprache = SpracheAusKuerzel(a.a[1]);
       return gSprache ? 0 : Fehler("--sprache braucht de (deutsch) oder en (englisch)");
     }},
    {.name = "--screenshot",
     .werte = {{"DATEI.png"}},
     .optionen = {{"--level", kLevelNummer}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"das Spielfenster nach dem Aufbau von Level N als Bild"},
     .tun = [](const Aufruf& a) {
       return Screenshot(a.argc, a.argv, a.a[1], a.Hat("--level") ? a.Ganzzahl(a.optionen.at("--level")) : 1);
     }},
    {.name = "--replay",
     .werte = {kLevelNummer, {"TASTEN"}},
     .optionen = {{"--sound-off"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"Level N spielen, Ergebnis als JSON",
               "TASTEN: U R D L Pfeiltasten, x andere Taste, N \"Neu\", t Timer, O \"OK\",",
               "G \"Geheimcode eingeben\", 0-9 Ziffern, P OK des Tastenfelds,", "Z Zug zurücknehmen, Y Zug wiederholen"},
     .spalte = 39,
     .tun = Nachspielen},
    {.name = "--level-to-text", .werte = {{"DATEI.lev"}}, .hilfe = {"Level als Text ausgeben"}, .tun = LevelAlsText},
    {.name = "--text-to-level",
     .werte = {{"DATEI.txt"}, {"DATEI.lev"}},
     .hilfe = {"Text in eine Level-Datei umwandeln"},
     .tun = TextAlsLevel},
    {.name = "--build-levels",
     .werte = {{"QUELLORDNER"}, {"ZIELORDNER"}},
     .hilfe = {"Levelsatz und puzzle.pas bauen"},
     .tun = SatzBauen},
    {.name = "--solve",
     .werte = {{"DATEI.lev"}},
     .optionen = {{"--shortest", {}, nullptr, true}, kMaxSekunden, kMaxSpeicher},
     .hilfe = {"eine Lösung suchen (schnell; mit --shortest die kürzeste)"},
     .tun = LoesungSuchen},
    {.name = "--check",
     .werte = {{"DATEI.lev"}},
     .optionen = {kMaxSekunden, kMaxSpeicher},
     .hilfe = {"prüfen, ob der Level spielbar ist", kGrenzenHilfe[0], kGrenzenHilfe[1]},
     .spalte = 34,
     .tun = SpielbarPruefen},
    {.name = "--datenordner",
     .stelle = Stelle::Vorne,
     .hilfe = {"im Datenordner des Spielers (~/.local/share/kribbo), mit den",
               "mitgelieferten Leveln, Klängen und Levelsätzen abgeglichen; so startet kribbo-start"},
     .tun = ImDatenordner},
    {.name = "--levels",
     .stelle = Stelle::Vorne,
     .werte = {{"SATZ"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"mit einem anderen Levelsatz spielen: ein Ordner mit Level/",
               "oder der Name eines Satzes in Levelsaetze/ (hier, im Datenordner des Spielers",
               "oder mitgeliefert)"},
     .tun = SatzWaehlen},
    {.name = "--import-sokoban",
     .werte = {{"DATEI.txt"}, {"ORDNER"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"Kisten-Level im üblichen Textformat als Levelsatz einlesen (- liest die Eingabe)"},
     .tun = [](const Aufruf& a) { return SokobanImportieren(a.a); }},
    {.name = "--export-sokoban",
     .werte = {{"SATZ"}, {"DATEI.txt"}},
     .falsch = Falsch::Aufruf,
     .falschText = " (DATEI - für die Ausgabe)",
     .hilfe = {"Levelsatz ins Textformat schreiben (- für die Ausgabe)"},
     .spalte = 38,
     .tun = [](const Aufruf& a) { return SokobanExportieren(a.a); }},
    {.name = "--verify-solutions",
     .werte = {{"SATZ"}, {"DATEI"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"Lösungen (je Zeile: Levelnummer, Leerzeichen, Tasten U R D L)",
               "gegen einen Levelsatz nachspielen: gelöst, Züge und Schübe je Zeile"},
     .spalte = 38,
     .tun = LoesungenPruefen},
    {.name = "--generate",
     .werte = {{"ORDNER"}},
     .optionen = {{"--count", {"N", Art::Ganzzahl, 1, HoechsteErfinderAnzahl}, nullptr, false,
                   "--generate braucht --count N, eine ganze Zahl von 1 bis 999", true},
                  {"--seed", {"S"}, "WAHL"}, {"--stufe", {"STUFE"}, "WAHL"}, {"--mit", {"LISTE"}, "WAHL"}},
     .falsch = Falsch::Aufruf,
     .hilfe = {"N neue, als lösbar bewiesene Level",
               "WAHL: --seed S (Zahl oder Datum JJJJ-MM-TT; ohne: von der Uhr),",
               "--stufe leicht|mittel|schwer|meister (ohne: mittel), --mit LISTE (ohne: gemischt) aus",
               "kisten,kugeln,sterne,falltueren,beamer,fahnen,aepfel,spur"},
     .tun = Erfinden},
    {.name = "--version",
     .hilfe = {"Versionsnummer ausgeben"},
     .tun = [](const Aufruf&) {
       Ausgabe(std::string("kribbo ") + KRIBBO_VERSION + "\n");
       return 0;
     }},
    {.name = "--help", .kurz = "-h", .restEgal = true, .hilfe = {"diese Übersicht"}, .tun = HilfeZeigen},
};

int HilfeZeigen(const Aufruf&) {
  HilfeDrucken(kBefehle, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  StandardkanaeleSichern();
  return AusgabeAbschliessen(Ausfuehren(kBefehle, argc, argv));
}
