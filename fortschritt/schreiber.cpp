/*
 * Runs file writes on one worker thread started by the first Auftrag. Jobs wait under m_; Arbeiten
 * takes them in turn and writes with the lock released. Abwarten blocks until the queue is empty
 * and no job runs, and failure messages gather for FehlerAbholen.
 */
#include "fortschritt/schreiber.h"

#include <algorithm>
#include <utility>

namespace kribbo {

Schreiber::~Schreiber() {
  {
    std::lock_guard<std::mutex> l(m_);
    // Arbeiten returns only once the queue is empty, so waiting jobs are still written before
    // join.
    ende_ = true;
  }
  neu_.notify_all();
  if (faden_.joinable()) faden_.join();
}

void Schreiber::Auftrag(std::string schluessel, std::function<bool(DateiFehler*)> schreiben, std::string wennFehler) {
  {
    std::lock_guard<std::mutex> l(m_);
    // The replaced job's successor goes to the back of the queue.
    std::erase_if(warten_, [&](const Job& j) { return j.schluessel == schluessel; });
    warten_.push_back({std::move(schluessel), std::move(schreiben), std::move(wennFehler)});
    if (!faden_.joinable()) faden_ = std::thread([this] { Arbeiten(); });
  }
  neu_.notify_one();
}

void Schreiber::Abwarten() {
  std::unique_lock<std::mutex> l(m_);
  fertig_.wait(l, [this] { return warten_.empty() && !laeuft_; });
}

std::vector<std::string> Schreiber::FehlerAbholen() {
  std::lock_guard<std::mutex> l(m_);
  return std::exchange(fehler_, {});
}

void Schreiber::Arbeiten() {
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    neu_.wait(l, [this] { return ende_ || !warten_.empty(); });
    if (warten_.empty()) return;  // the end, and nothing waits any more
    Job job = std::move(warten_.front());
    warten_.pop_front();
    laeuft_ = true;
    // Auftrag can queue jobs during the write; laeuft_ keeps Abwarten waiting meanwhile.
    l.unlock();
    DateiFehler f;
    const bool gut = job.schreiben(&f);
    l.lock();
    laeuft_ = false;
    if (!gut) fehler_.push_back(job.wennFehler + f.Text());
    if (warten_.empty()) fertig_.notify_all();
  }
}

}  // namespace kribbo
