#include "app/ausgabe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/befehle.h"
#include "board/fehler.h"

namespace kribbo {

namespace {

bool gAusgabeZu = false;  // standard output was closed at the start
int gAusgabeFehler = 0;   // errno of the first failed write

}  // namespace

void StandardkanaeleSichern() {
  for (int kanal = 0; kanal <= 2; ++kanal) {
    if (::fcntl(kanal, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened for reading only: a write to it fails (EBADF) as it did on the
    // closed channel, but no file can take the number any more.
    const int fd = ::open("/dev/null", O_RDONLY | O_NOCTTY);
    if (fd < 0) continue;
    if (fd != kanal) {
      ::dup2(fd, kanal);
      ::close(fd);
    }
    if (kanal == 1) gAusgabeZu = true;
  }
}

void Ausgabe(const std::string& text) {
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && gAusgabeFehler == 0)
    gAusgabeFehler = errno != 0 ? errno : EIO;
}

void AusgabeSenden() {
  errno = 0;
  if (std::fflush(stdout) != 0 && gAusgabeFehler == 0) gAusgabeFehler = errno != 0 ? errno : EIO;
}

int AusgabeAbschliessen(int code) {
  errno = 0;
  if (std::fflush(stdout) != 0 && gAusgabeFehler == 0) gAusgabeFehler = errno != 0 ? errno : EIO;
  if (std::ferror(stdout) && gAusgabeFehler == 0) gAusgabeFehler = EIO;
  if (gAusgabeFehler == 0) return code;
  if (gAusgabeZu || gAusgabeFehler == EBADF)
    return Fehler("die Ausgabe ist verloren: die Standardausgabe ist geschlossen");
  return Fehler("die Ausgabe ist unvollständig: Standardausgabe: " + SystemGrund(gAusgabeFehler));
}

}  // namespace kribbo
