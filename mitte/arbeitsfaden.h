// A worker thread for the one job mechanism (auftrag.h): it runs one job at
// a time; a new job cancels the running one through its flag and replaces
// any job still waiting. The thread starts with the first job and is
// stopped and joined by Beenden (the destructor does it too). The way back
// to the owner's thread is the front end's: it hands in a function that
// runs an answer there later (the desktop posts it to the window's event
// loop, a test keeps it in a box). No toolkit here.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "mitte/auftrag.h"

namespace kribbo {

class ArbeitsFaden : public Faden {
 public:
  // Runs f on the owner's thread, later; called from the worker.
  using Zusteller = std::function<void(std::function<void()> f)>;

  explicit ArbeitsFaden(Zusteller zurueck) : zurueck_(std::move(zurueck)) {}
  ~ArbeitsFaden() override { Beenden(); }
  ArbeitsFaden(const ArbeitsFaden&) = delete;
  ArbeitsFaden& operator=(const ArbeitsFaden&) = delete;

  bool Starten(Arbeit arbeit) override;
  void Abbrechen() override;
  void Zurueck(std::function<void()> f) override { zurueck_(std::move(f)); }
  void Beenden() override;

 private:
  void Laufen();

  Zusteller zurueck_;
  std::mutex m_;
  std::condition_variable cv_;
  std::optional<Arbeit> naechste_;
  std::atomic<bool> abbruch_{false};
  bool ende_ = false;
  std::thread faden_;
};

}  // namespace kribbo
