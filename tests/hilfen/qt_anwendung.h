// The one Qt application object of a test program, made by whichever
// window test needs it first and kept until the program ends.
#pragma once
#include <QApplication>

namespace kribbo::testhilfe {

inline void QtAnwendung() {
  static int argc = 1;
  static char name[] = "kribbo_tests";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
}

}  // namespace kribbo::testhilfe
