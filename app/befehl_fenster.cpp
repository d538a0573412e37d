// The commands that open a window: the game, the editor, and the game
// window drawn without a screen for --screenshot.
#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/kribbo_befehle.h"
#include "board/leveldatei.h"
#include "fenster/einstellungen.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo2.h"
#include "fenster/signale.h"
#include "fenster/sprache.h"
#include "fortschritt/ablage.h"
#include "fortschritt/saetze.h"
#include "media/klang.h"
#include "media/massstab.h"

namespace kribbo {
namespace {

// The windows speak the language asked for, else the kept one (the
// command line's own output stays German either way).
void SpracheWaehlen(const Startwahl& wahl) {
  if (wahl.sprache) {
    QString meldung;
    if (!SpracheMerken(*wahl.sprache, &meldung)) Fehler(meldung.toStdString(), 0);
  }
  if (!SpracheEinsetzen(wahl.sprache.value_or(SpracheGemerkt())))
    Fehler("die englischen Texte lassen sich nicht laden; das Spiel bleibt deutsch", 0);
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

}  // namespace

int SpracheSetzen(const Aufruf& aufruf, Startwahl& wahl) {
  wahl.sprache = SpracheAusKuerzel(aufruf.a[1]);
  return wahl.sprache ? 0 : Fehler(kSpracheFalsch);
}

int SpielStarten(const Aufruf& aufruf, Startwahl& wahl, bool einstellungen) {
  if (!BildschirmDa(false)) return 2;
  int argc = aufruf.argc;
  const auto anwendung = AnwendungStarten(argc, aufruf.argv);
  QApplication& app = *anwendung;
  if (QGuiApplication::platformName().isEmpty()) return Fehler("das Fenstersystem lässt sich nicht öffnen.");
  for (const std::string& m : EinstellungsdateienPruefen()) Fehler(m, 0);
  SpracheWaehlen(wahl);
  const DatenWahl& daten = wahl.Daten(false);
  if (!daten.meldung.empty() && (wahl.satz.empty() || !daten.leer))
    QMessageBox::warning(nullptr, "Kribbo", QString::fromStdString(daten.meldung));
  // The player's progress: in the player's data folder, whatever folder the levels come from.
  const std::filesystem::path benutzer = BenutzerOrdner();
  const Ablage ablage(benutzer / "Fortschritt");
  SatzOrt satz{kHauptsatzName, wahl.satz.empty() ? daten.basis : wahl.satz};
  std::error_code ec;
  if (!wahl.satz.empty()) {
    const std::filesystem::path voll = std::filesystem::weakly_canonical(wahl.satz, ec);
    satz.name = (ec ? wahl.satz : voll).filename().string();
    // "Kribbo" is the main set's name, its progress is "Kribbo.txt": another
    // folder of that name (the editor's, say) is told apart by its parent.
    std::error_code gleich;
    if (satz.name == kHauptsatzName && !std::filesystem::equivalent(wahl.satz, daten.basis, gleich))
      satz.name += " (" + (ec ? wahl.satz : voll).parent_path().filename().string() + ")";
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
  fenster.FaktorEinrichten(static_cast<int>(wahl.zoom));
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

int EditorStarten(const Aufruf& aufruf, Startwahl& wahl) {
  if (!BildschirmDa(false)) return 2;
  int argc = aufruf.argc;
  const auto anwendung = AnwendungStarten(argc, aufruf.argv);
  QApplication& app = *anwendung;
  for (const std::string& m : EinstellungsdateienPruefen()) Fehler(m, 0);
  SpracheWaehlen(wahl);
  const DatenWahl& daten = wahl.Daten(true);
  if (!daten.meldung.empty()) {
    Fehler(daten.meldung);
    QMessageBox::warning(nullptr, "Kribbo", QString::fromStdString(daten.meldung));
  }
  KlangSpieler klang(daten.basis / "wav");  // for the game window of a test-play (F5)
  FarbzeichenLaden();
  QPointer<Kribbo2> editor = new Kribbo2(daten.basis);
  editor->KlangFuerProbespiel(&klang);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  if (wahl.zoom > 0) {
    editor->massstab().Anpassen(false);
    editor->massstab().Setzen(static_cast<int>(wahl.zoom));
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

// --screenshot DATEI.png [--level N]
int Screenshot(const Aufruf& aufruf, Startwahl& wahl) {
  const std::string& datei = aufruf.a[1];
  const long level = aufruf.Hat("--level") ? aufruf.Ganzzahl(aufruf.optionen.at("--level")) : 1;
  const DatenWahl& daten = wahl.Daten(false);
  const std::filesystem::path basis = wahl.satz.empty() ? daten.basis : wahl.satz;
  if (!daten.meldung.empty() && (wahl.satz.empty() || !daten.leer)) Fehler(daten.meldung);
  DateiFehler ausgabe;
  if (!DarfSchreiben(datei, &ausgabe)) return Fehler(ausgabe.Text());
  if (!LevelDa(basis, level)) return 2;
  if (!BildschirmDa(true)) return 2;
  int argc = aufruf.argc;
  const auto anwendung = AnwendungStarten(argc, aufruf.argv);
  // A picture in German unless --sprache asks for another: the same picture
  // for every player.
  if (wahl.sprache && !SpracheEinsetzen(*wahl.sprache)) return Fehler("die englischen Texte lassen sich nicht laden");
  Kribbo1 fenster(basis, nullptr);
  fenster.Aktivieren();
  if (wahl.zoom > 0) fenster.FaktorSetzen(static_cast<int>(wahl.zoom));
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

}  // namespace kribbo
