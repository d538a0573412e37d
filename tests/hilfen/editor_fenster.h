// The editor window on a fresh base folder: w is made by the test and
// closed before the folder goes.
#pragma once
#include <memory>

#include "editor_ordner.h"
#include "fenster/kribbo2.h"
#include "qt_anwendung.h"

namespace kribbo {

class EditorFenster : public EditorOrdner {
 protected:
  static void SetUpTestSuite() { testhilfe::QtAnwendung(); }
  void TearDown() override {
    w.reset();
    EditorOrdner::TearDown();
  }

  std::unique_ptr<Kribbo2> w;
};

}  // namespace kribbo
