// Renders the editor window offscreen with a small level loaded and writes
// the pictures for the README: <folder>/editor.png (painting) and
// <folder>/editor-name.png (name entry). Usage: editor_foto <folder>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/leveldatei.h"
#include "fenster/kribbo2.h"

namespace fs = std::filesystem;
using namespace kribbo;

int main(int argc, char** argv) {
  // The overwrite flag 0 keeps a QT_QPA_PLATFORM already set by the caller; it must be set before
  // QApplication is built to take effect.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
    return 2;
  }
  const fs::path ziel = fs::absolute(argv[1]);
  QApplication app(argc, argv);

  // The process id in the folder name keeps two runs apart, and remove_all clears what an earlier
  // run with the same id left behind.
  const fs::path basis = fs::temp_directory_path() / ("kribbo-editor-foto-" + std::to_string(::getpid()));
  fs::remove_all(basis);
  fs::create_directories(basis / "Kribbo");
  fs::create_directories(basis / "1a");

  // A small level: two rooms, a box to park, a ball for its hole, an apple.
  const char* plan[12] = {
      "####################",
      "#S.....#...........#",
      "#..K...#...r...R...#",
      "#......D.......o...#",
      "#..P...#...........#",
      "#......######.######",
      "#...........#......#",
      "#..B....T...#..A...#",
      "#...........K......#",
      "#...+...........Z..#",
      "#..................#",
      "####################",
  };
  // Every letter not listed here, '.' among them, becomes an empty cell.
  auto code = [](char c) -> Code {
    switch (c) {
      case '#': return Kachel::Mauer;
      case 'S': return Kachel::Start;
      case 'K': return Kachel::Kiste;
      case 'P': return Kachel::Parkplatz;
      case 'D': return Kachel::Falltuer;
      case 'r': return Kachel::RoteKugel;
      case 'R': return Kachel::RotesLoch;
      case 'o': return Kachel::OelBlau;
      case 'B': return Kachel::Beamer;
      case 'T': return Kachel::Beamer;
      case 'A': return Kachel::Apfel;
      case '+': return Kachel::Knopf;
      case 'Z': return Kachel::Ziel;
      default: return Kachel::Leer;
    }
  };
  LevelCodes codes{};
  // The codes are indexed from 1 as [x][y], while the plan is indexed from 0 by row: codes[2][2]
  // takes plan[1][1], which is 'S', the start.
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 20; ++x) codes[x][y] = code(plan[y - 1][x - 1]);
  DateiFehler df;
  // The same board is written under five numbers; the first write that fails ends the run with
  // exit code 1.
  for (const char* name : {"1.lev", "2.lev", "7.lev", "12.lev", "30.lev"}) {
    if (!LevelSchreiben(basis / "Kribbo" / name, codes, &df)) {
      std::fprintf(stderr, "%s\n", df.Text().c_str());
      return 1;
    }
  }

  Kribbo2 w(basis);
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  auto* liste = w.findChild<QListWidget*>("File1");
  // This clicks the centre of the list's fourth row.
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(3)).center());
  QApplication::processEvents();
  bool ok = w.grab().save(QString::fromStdString((ziel / "editor.png").string()));

  // The click on cmdSichern comes before the typing into Text1, and processEvents lets the typed
  // "13" reach the screen before the grab.
  QTest::mouseClick(w.findChild<QPushButton*>("cmdSichern"), Qt::LeftButton);
  QTest::keyClicks(w.findChild<QLineEdit*>("Text1"), "13");
  QApplication::processEvents();
  // The "&& ok" keeps the first result, so if either picture fails to save, the exit code is 1.
  ok = w.grab().save(QString::fromStdString((ziel / "editor-name.png").string())) && ok;

  // The temporary folder is removed whether or not the pictures were saved.
  fs::remove_all(basis);
  return ok ? 0 : 1;
}
