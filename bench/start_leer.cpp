// The yardstick for the game's start-up: a Qt window with one label, shown
// and grabbed to a PNG file, as `kribbo --screenshot` does with the game's
// window. bench/start_messung.sh runs the two in turns.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Kribbo");
  label.resize(639, 444);
  label.show();
  return argc > 1 && label.grab().save(argv[1], "PNG") ? 0 : 1;
}
