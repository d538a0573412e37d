// Writes files on a thread of its own, so the game window never waits for
// the disk: a job is handed over at once and written (with the safe writer:
// a temporary file, fsync and a rename) while the player goes on. A newer job
// for the same file replaces one still waiting, so only the latest content
// is written. The destructor writes what still waits before it returns:
// nothing handed over is lost when the game ends normally.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "board/fehler.h"

namespace kribbo {

class Schreiber {
 public:
  Schreiber() = default;
  ~Schreiber();
  Schreiber(const Schreiber&) = delete;
  Schreiber& operator=(const Schreiber&) = delete;

  // schreiben does the work off the caller's thread and says whether it
  // succeeded; on failure the message is wennFehler followed by the file's
  // reason. A job with the same schluessel still waiting is dropped.
  void Auftrag(std::string schluessel, std::function<bool(DateiFehler*)> schreiben, std::string wennFehler);

  // Until every job handed over so far is written.
  void Abwarten();

  // The German messages of failed jobs, each handed out once.
  std::vector<std::string> FehlerAbholen();

 private:
  struct Job {
    std::string schluessel;
    std::function<bool(DateiFehler*)> schreiben;
    std::string wennFehler;
  };
  void Arbeiten();

  std::mutex m_;
  std::condition_variable neu_, fertig_;
  std::deque<Job> warten_;
  bool laeuft_ = false;  // a job is being written
  bool ende_ = false;
  std::vector<std::string> fehler_;
  std::thread faden_;  // started with the first job
};

}  // namespace kribbo
