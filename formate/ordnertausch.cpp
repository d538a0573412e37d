#include "formate/ordnertausch.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "board/satzdatei.h"

namespace kribbo {

namespace fs = std::filesystem;

bool NebenanBauenUndTauschen(const fs::path& echt, const fs::path& anzeige, std::optional<unsigned> modus,
                             const std::function<bool(const fs::path& neu, DateiFehler& f)>& bauen,
                             DateiFehler* fehler) {
  auto melde = [&](DateiFehler f) {
    if (fehler) *fehler = std::move(f);
    return false;
  };
  std::error_code ec;
  const fs::path eltern = echt.has_parent_path() ? echt.parent_path() : fs::path(".");
  if (!modus) {
    fs::create_directories(eltern, ec);
    if (ec) return melde(DateiFehler::System(eltern, Aktion::Anlegen, ec.value()));
  }

  // Everything into a new folder beside it first; what a killed run left
  // there goes now.
  AlteZwischendateienEntfernen(eltern);
  std::string neu = ZwischenMuster(eltern);
  if (!::mkdtemp(neu.data())) return melde(DateiFehler::System(eltern, Aktion::Anlegen, errno));
  ::chmod(neu.c_str(), modus ? *modus : 0755);
  auto aufgeben = [&](DateiFehler f) {
    fs::remove_all(neu, ec);
    return melde(std::move(f));
  };
  DateiFehler f;
  if (!bauen(fs::path(neu), f)) return aufgeben(std::move(f));

  // Then the swap, in one step.
  if (!modus) {
    if (::rename(neu.c_str(), echt.c_str()) != 0) return aufgeben(DateiFehler::System(anzeige, Aktion::Umbenennen, errno));
    return true;
  }
  if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, echt.c_str(), RENAME_EXCHANGE) != 0) {
    DateiFehler g = DateiFehler::System(anzeige, Aktion::Umbenennen, errno);
    g.grund = "der alte Levelsatz lässt sich nicht in einem Schritt austauschen (" + g.grund + "); er bleibt, wie er war";
    return aufgeben(std::move(g));
  }
  fs::remove_all(neu, ec);  // now the old content; if this fails, the next run clears it
  return true;
}

}  // namespace kribbo
