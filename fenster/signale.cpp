#include "fenster/signale.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace kribbo {

namespace {

int gRohr[2] = {-1, -1};

// Only what a signal handler may do: write the signal's number into the pipe.
void Angekommen(int signal) {
  const int gespeichert = errno;
  const unsigned char nr = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(gRohr[1], &nr, 1);
  errno = gespeichert;
}

}  // namespace

void SignaleAbfangen(std::function<void()> beenden) {
  if (gRohr[0] < 0 && ::pipe2(gRohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
  static QSocketNotifier* melder = nullptr;
  delete melder;  // called again (a test): the newest caller's beenden
  melder = new QSocketNotifier(gRohr[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(melder, &QObject::destroyed, [] { melder = nullptr; });
  QObject::connect(melder, &QSocketNotifier::activated, melder, [beenden = std::move(beenden)] {
    static bool laeuft = false;  // beenden may turn the loop (a box): a signal then waits no more
    unsigned char nr = 0;
    if (::read(gRohr[0], &nr, 1) != 1 || laeuft) return;
    laeuft = true;
    if (beenden) beenden();
    // Signals that came during the save: the end is under way already.
    for (unsigned char weitere = 0; ::read(gRohr[0], &weitere, 1) == 1;) {
    }
    laeuft = false;
    // exit() rather than quit(): the test-play's guard keeps "Ende" of the
    // test game from ending the editor by holding back the quit event.
    QCoreApplication::exit(128 + nr);
  });
  struct sigaction sa {};
  sa.sa_handler = Angekommen;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

}  // namespace kribbo
