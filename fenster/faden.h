// The desktop's thread for the one job mechanism (mitte/auftrag.h): a worker
// thread runs the work, its answer comes back through the event loop of the
// window that owns the job.
#pragma once
#include <QObject>

#include "mitte/arbeitsfaden.h"

namespace kribbo {

class DesktopFaden : public ArbeitsFaden {
 public:
  explicit DesktopFaden(QObject* ziel)
      : ArbeitsFaden([ziel](std::function<void()> f) { QMetaObject::invokeMethod(ziel, std::move(f), Qt::QueuedConnection); }) {}
};

}  // namespace kribbo
