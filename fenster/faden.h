// The desktop's thread for the one job mechanism (mitte/auftrag.h): a worker
// thread runs the work, its answer comes back through the event loop of the
// window that owns the job.
#pragma once
#include <QObject>

#include "berater/hintergrund.h"
#include "mitte/auftrag.h"

namespace kribbo {

class DesktopFaden : public Faden {
 public:
  explicit DesktopFaden(QObject* ziel) : ziel_(ziel) {}
  bool Starten(Arbeit arbeit) override { return faden_.Starten(std::move(arbeit)); }
  void Abbrechen() override { faden_.Abbrechen(); }
  void Zurueck(std::function<void()> f) override {
    QMetaObject::invokeMethod(ziel_, std::move(f), Qt::QueuedConnection);
  }
  void Beenden() override { faden_.Beenden(); }

 private:
  QObject* ziel_;
  Hintergrund faden_;
};

}  // namespace kribbo
