// One worker thread for searches that must not hold up a window: a new job
// cancels the one running (through its cancel flag) and replaces any job
// still waiting. The thread starts with the first job; the owner stops and
// joins it before it goes away (the destructor does).
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace kribbo {

class Hintergrund {
 public:
  using Auftrag = std::function<void(const std::atomic<bool>& abbruch)>;

  Hintergrund() = default;
  ~Hintergrund() { Beenden(); }
  Hintergrund(const Hintergrund&) = delete;
  Hintergrund& operator=(const Hintergrund&) = delete;

  // False when the system gives no thread (the job is not run).
  bool Starten(Auftrag a) {
    {
      std::lock_guard<std::mutex> l(m_);
      if (ende_) return false;
      if (!faden_.joinable()) {
        try {
          faden_ = std::thread([this] { Laufen(); });
        } catch (const std::system_error&) {
          return false;
        }
      }
      naechster_ = std::move(a);
      abbruch_ = true;  // the running job gives up; the waiting one is replaced
    }
    cv_.notify_all();
    return true;
  }

  void Abbrechen() {
    std::lock_guard<std::mutex> l(m_);
    naechster_.reset();
    abbruch_ = true;
  }

  // Cancels everything and waits for the thread to end.
  void Beenden() {
    {
      std::lock_guard<std::mutex> l(m_);
      if (ende_) return;
      ende_ = true;
      naechster_.reset();
      abbruch_ = true;
    }
    cv_.notify_all();
    if (faden_.joinable()) faden_.join();
  }

 private:
  void Laufen() {
    for (;;) {
      Auftrag a;
      {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return ende_ || naechster_.has_value(); });
        if (ende_) return;
        a = std::move(*naechster_);
        naechster_.reset();
        abbruch_ = false;
      }
      a(abbruch_);
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::optional<Auftrag> naechster_;
  std::atomic<bool> abbruch_{false};
  bool ende_ = false;
  std::thread faden_;
};

}  // namespace kribbo
