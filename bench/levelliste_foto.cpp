// The level list over the game window at factor 2, as a picture:
//   levelliste_foto [-t N] BILD.png HAUPTSATZ [WEITERE_SAETZE_ORDNER...]
// HAUPTSATZ is a folder holding Level/ (the build folder); the others are
// Levelsaetze/ folders. Some progress is made up so every mark shows. With
// -t N the list shows the N-th set after the main one (Tab pressed N times).
#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "fenster/kribbo1.h"
#include "fenster/levelliste.h"
#include "fortschritt/ablage.h"

namespace fs = std::filesystem;
using namespace kribbo;

int main(int argc, char** argv) {
  int tab = 0;
  if (argc > 2 && std::string(argv[1]) == "-t") {
    tab = std::atoi(argv[2]);
    argv += 2;
    argc -= 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s BILD.png HAUPTSATZ [LEVELSAETZE...]\n", argv[0]);
    return 2;
  }
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const fs::path haupt = fs::absolute(argv[2]);
  std::vector<fs::path> sammlungen;
  for (int i = 3; i < argc; ++i) sammlungen.push_back(fs::absolute(argv[i]));
  const auto saetze = SaetzeFinden({kHauptsatzName, haupt}, sammlungen);

  const fs::path ordner = fs::temp_directory_path() / ("kribbo-liste-foto-" + std::to_string(::getpid()));
  Fortschritt f;
  f.satz = kHauptsatzName;
  for (int nr = 1; nr <= 6; ++nr) f.Eintragen({nr, 20 + 3 * nr, nr % 3, std::string(static_cast<size_t>(20 + 3 * nr), 'R')}, "2025-05-01");
  f.CodeGetippt(11);

  Kribbo1 fenster(haupt, nullptr);
  fenster.Aktivieren();
  fenster.FaktorSetzen(2);
  OrdnerListe daten(saetze, 0, 7, &f, ordner, false);
  auto* liste = new LevelListe(&fenster, daten);
  fenster.show();
  liste->Oeffnen();
  for (int i = 0; i < 2; ++i) {  // to level 9, a locked one: its notice shows
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    liste->Taste(&rechts);
  }
  QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  liste->Taste(&eingabe);
  for (int i = 0; i < tab; ++i) {
    QKeyEvent weiter(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    liste->Taste(&weiter);
  }
  app.processEvents();
  const bool gut = fenster.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
  fs::remove_all(ordner);
  return gut ? 0 : 1;
}
