/*
 * One worker thread runs the jobs that Starten hands over. Starten sets naechste_ under m_ and cv_
 * wakes Laufen, which takes the job, clears abbruch_ and runs it outside the lock. Beenden sets
 * ende_, wakes the thread and joins it.
 */
#include "mitte/arbeitsfaden.h"

#include <system_error>

namespace kribbo {

bool ArbeitsFaden::Starten(Arbeit arbeit) {
  {
    std::lock_guard<std::mutex> l(m_);
    if (ende_) return false;
    // If the system refuses a thread, nothing is queued and the caller gets false.
    if (!faden_.joinable()) {
      try {
        faden_ = std::thread([this] { Laufen(); });
      } catch (const std::system_error&) {
        return false;
      }
    }
    naechste_ = std::move(arbeit);
    abbruch_ = true;  // the running job gives up; the waiting one is replaced
  }
  cv_.notify_all();
  return true;
}

void ArbeitsFaden::Abbrechen() {
  std::lock_guard<std::mutex> l(m_);
  naechste_.reset();
  abbruch_ = true;
}

void ArbeitsFaden::Beenden() {
  {
    std::lock_guard<std::mutex> l(m_);
    if (ende_) return;
    ende_ = true;
    naechste_.reset();
    abbruch_ = true;
  }
  cv_.notify_all();
  if (faden_.joinable()) faden_.join();
}

void ArbeitsFaden::Laufen() {
  for (;;) {
    Arbeit a;
    {
      std::unique_lock<std::mutex> l(m_);
      cv_.wait(l, [this] { return ende_ || naechste_.has_value(); });
      if (ende_) return;
      a = std::move(*naechste_);
      naechste_.reset();
      abbruch_ = false;
    }
    // The job runs unlocked, so Starten can meanwhile raise abbruch_ and queue the next job.
    a(abbruch_);
  }
}

}  // namespace kribbo
