// Runs a piece of a test as an ordinary user. Permission checks mean nothing
// to root, and CI runs as root: there the piece runs in a child process that
// has dropped to the user "nobody" (uid/gid 65534); for everyone else it runs
// in a child as the same user. The child reports an exit code and a text.
#pragma once
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kribbo::testhilfe {

inline constexpr uid_t NobodyUid = 65534;
inline constexpr gid_t NobodyGid = 65534;

struct KindErgebnis {
  int code = -1;      // exit code of the piece, -1 when it died
  std::string text;   // what it wrote back
};

// The uid the piece runs as: nobody under root, else ourselves.
inline uid_t NormalerNutzer() { return ::geteuid() == 0 ? NobodyUid : ::geteuid(); }
inline gid_t NormaleGruppe() { return ::geteuid() == 0 ? NobodyGid : ::getegid(); }

// Hands a path to the ordinary user (only needed, and only possible, as root).
inline void GehoertNutzer(const std::filesystem::path& p) {
  if (::geteuid() == 0) [[maybe_unused]] int r = ::lchown(p.c_str(), NobodyUid, NobodyGid);
}

// stueck returns the exit code and may fill the text.
inline KindErgebnis AlsNormalerNutzer(const std::function<int(std::string&)>& stueck) {
  int rohr[2];
  if (::pipe(rohr) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(rohr[0]);
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyGid) != 0 || ::setuid(NobodyUid) != 0) ::_exit(99);
      if (::geteuid() == 0) ::_exit(98);
    }
    std::string text;
    const int code = stueck(text);
    [[maybe_unused]] auto n = ::write(rohr[1], text.data(), text.size());
    ::_exit(code);
  }
  ::close(rohr[1]);
  KindErgebnis e;
  char puffer[4096];
  for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) e.text.append(puffer, static_cast<size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
  return e;
}

}  // namespace kribbo::testhilfe
