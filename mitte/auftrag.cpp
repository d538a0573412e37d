/*
 * Each Starten counts nummer_ up and hands the work to the Faden. The answer travels back through
 * Zurueck with that number and a weak pointer to selbst_. It runs only if the Auftrag still
 * exists, the number is still current and the job was not cancelled.
 */
#include "mitte/auftrag.h"

namespace kribbo {

bool Auftrag::Starten(Arbeit arbeit) {
  const std::uint64_t nr = ++nummer_;
  std::weak_ptr<Auftrag*> zu = selbst_;
  Faden* faden = faden_.get();
  laeuft_ = faden_->Starten([nr, zu, faden, arbeit = std::move(arbeit)](const std::atomic<bool>& abbruch) {
    Antwort antwort = arbeit(abbruch);
    faden->Zurueck([nr, zu, antwort = std::move(antwort)] {
      const auto selbst = zu.lock();
      if (!selbst) return;
      Auftrag& a = **selbst;
      if (nr != a.nummer_ || !a.laeuft_) return;  // stale: replaced or cancelled
      a.laeuft_ = false;
      if (antwort) antwort();
    });
  });
  return laeuft_;
}

void Auftrag::Abbrechen() {
  ++nummer_;
  laeuft_ = false;
  if (faden_) faden_->Abbrechen();
}

void Auftrag::Beenden() {
  Abbrechen();
  if (faden_) faden_->Beenden();
}

}  // namespace kribbo
