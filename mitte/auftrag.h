// Background work of the game's conduct, one mechanism for all of it: a job
// has a number, can be cancelled, and its answer comes back on the owner's
// thread only while it is still the job asked for. A newer job or a cancel
// makes a late answer stale: it is dropped, never shown.
//
// The thread is the front end's (a Faden): the desktop gives a worker thread
// whose answers go back through its event loop; the tests give one that runs
// the work when told. Nothing here knows a toolkit.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace kribbo {

// What a front end provides: one worker that runs one job at a time (a new
// one cancels the running one through its flag and replaces any waiting), and
// the way back to the owner's thread.
class Faden {
 public:
  using Arbeit = std::function<void(const std::atomic<bool>& abbruch)>;
  virtual ~Faden() = default;
  // False when no thread can be had (the work is not run).
  virtual bool Starten(Arbeit arbeit) = 0;
  // The running job gives up, a waiting one is dropped.
  virtual void Abbrechen() = 0;
  // Runs f later on the owner's thread (from any thread).
  virtual void Zurueck(std::function<void()> f) = 0;
  // Cancels everything and waits until no work runs any more; after it,
  // Starten runs nothing.
  virtual void Beenden() = 0;
};

class Auftrag {
 public:
  // The answer a job's work gives: run on the owner's thread if the job is
  // still current then.
  using Antwort = std::function<void()>;
  using Arbeit = std::function<Antwort(const std::atomic<bool>& abbruch)>;

  explicit Auftrag(std::unique_ptr<Faden> faden) : faden_(std::move(faden)) {}
  ~Auftrag() { Beenden(); }
  Auftrag(const Auftrag&) = delete;
  Auftrag& operator=(const Auftrag&) = delete;

  // Starts work in the background; what it gives back runs on the owner's
  // thread unless the job was cancelled or replaced meanwhile. Any job still
  // running becomes stale. False (and nothing runs) without a thread.
  bool Starten(Arbeit arbeit);
  // The running job's answer will be dropped; its work is told to give up.
  void Abbrechen();
  // Abbrechen, and waits for the thread: for a window that closes.
  void Beenden();

  // A job was started and has neither answered nor been cancelled.
  bool Laeuft() const { return laeuft_; }
  // The current job's number (each Starten and Abbrechen counts one up).
  std::uint64_t Nummer() const { return nummer_; }

 private:
  std::unique_ptr<Faden> faden_;
  // Shared with answers on their way back, so that one arriving after the
  // Auftrag is gone finds it gone.
  std::shared_ptr<Auftrag*> selbst_ = std::make_shared<Auftrag*>(this);
  std::uint64_t nummer_ = 0;
  bool laeuft_ = false;
};

}  // namespace kribbo
