/*
 * Keeps per-set progress files and saved games in the folder ordner_. Each file is named from the
 * set's name plus a hash of the set's folder, so sets with the same name in different folders stay
 * apart. Loading first moves a file found under the older name-only stem to the new name, then
 * reads it. An unusable file is renamed aside to a ".beschaedigt" name and reported, and saving is
 * allowed again only once that has worked. Saving progress locks the folder and merges with what
 * is on disk before writing. A small file records the last set and folder.
 */
#include "fortschritt/ablage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "board/satzdatei.h"
#include "board/sprache.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

// Progress of a set with thousands of levels and long solutions stays far below.
constexpr size_t kHoechstensBytes = 64u << 20;

// The sentence for a file that could not be used and what became of it.
std::string Beiseite(const std::string& was, const fs::path& pfad, const std::string& grund,
                     const std::optional<fs::path>& neu, const DateiFehler& verschiebeFehler, const std::string& folge) {
  // Without a new name the file stays where it was, so the message adds that nothing of this
  // session will be saved.
  std::string t = Einsetzen(Sprachtext("Ablage", "Die Datei %1 (%2) ist nicht zu gebrauchen: %3. "), {pfad.string(), was, grund});
  if (neu) return t + Einsetzen(Sprachtext("Ablage", "Sie liegt jetzt unter %1 daneben; %2"), {neu->filename().string(), folge});
  return t +
         Einsetzen(Sprachtext("Ablage", "Sie lässt sich nicht beiseitelegen (%1) und bleibt, wie sie ist; %2"),
                   {verschiebeFehler.grund, folge}) +
         Sprachtext("Ablage", " Was in dieser Sitzung erreicht wird, wird nicht gespeichert.");
}

}  // namespace

// Replaces '/' and control bytes with '_', so the name cannot leave the folder or break a line,
// and cuts it to hoechstens bytes.
std::string SatzDateiname(const std::string& satz, size_t hoechstens) {
  std::string n = satz;
  for (char& c : n)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
  if (n.size() > hoechstens) {
    size_t k = hoechstens;
    while (k > 0 && (static_cast<unsigned char>(n[k]) & 0xC0) == 0x80) --k;  // not inside a UTF-8 letter
    n.resize(k);
  }
  if (n.empty()) n = "Levelsatz";
  // A leading dot becomes '_', so the name gives neither a hidden file nor "." or "..".
  if (n.front() == '.') n.front() = '_';
  return n;
}

namespace {

// The same text always gives the same value, which Dateistamm prints as 16 hex digits.
std::uint64_t Streuwert(std::string_view t) {  // FNV-1a, 64 bits
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : t) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The folder's path with links and "..", as far as it exists, resolved.
fs::path Voll(const fs::path& p) {
  std::error_code ec;
  // If resolving fails, the absolute path is only normalised lexically.
  fs::path v = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? fs::absolute(p, ec).lexically_normal() : v;
}

// The set's name as the progress file's "satz" line holds it.
std::string AlsZeile(std::string t) {
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return t;
}

// Held while the progress is read, merged and written: an advisory lock on
// the folder itself (no file of its own to leave behind). Without one (a
// file system that refuses) the write goes on unlocked, as before.
class Sperre {
 public:
  // If the folder cannot be opened, fd_ stays negative and nothing is locked. flock is retried
  // only after a signal, and any other failure leaves the descriptor open but unlocked.
  explicit Sperre(const fs::path& ordner) : fd_(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~Sperre() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

 private:
  int fd_;
};

// Passed to Umziehen: the set name stored in a progress file, or nullopt if the file cannot be
// read in a known form.
std::optional<std::string> SatzImFortschritt(const std::string& bytes) {
  FortschrittGelesen g = FortschrittAusText(bytes);
  if (g.lage != FortschrittLage::Gelesen) return std::nullopt;
  return g.fortschritt.satz;
}

std::optional<std::string> SatzImStand(const std::string& bytes) {
  StandGelesen g = StandAusBytes(bytes);
  if (g.lage != StandLage::Gelesen) return std::nullopt;
  return g.spiel.satz;
}

}  // namespace

// Empty for a set without a folder or for the main set, whose files then carry the name alone. A
// folder inside the data folder (ordner_'s parent) gives "daten:" plus the relative path: with
// ordner_ at /d/fortschritt and the set in /d/saetze/x, that is "daten:saetze/x". Any other folder
// gives its resolved absolute path.
std::string Ablage::Kennung(const SatzOrt& ort) const {
  if (ort.ordner.empty() || ort.name == kHauptsatzName) return "";
  const fs::path satz = Voll(ort.ordner);
  const fs::path daten = Voll(ordner_.parent_path());
  const fs::path relativ = satz.lexically_relative(daten);
  if (!relativ.empty() && *relativ.begin() != "..") return "daten:" + relativ.generic_string();
  return satz.string();
}

std::string Ablage::Dateistamm(const SatzOrt& ort) const {
  const std::string kennung = Kennung(ort);
  if (kennung.empty()) return SatzDateiname(ort.name);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Streuwert(kennung)));
  // The name is cut to 64 bytes, then a '-' and 16 hex digits follow.
  return SatzDateiname(ort.name, 64) + "-" + hex;
}

fs::path Ablage::FortschrittPfad(const SatzOrt& ort) const { return ordner_ / (Dateistamm(ort) + ".txt"); }

fs::path Ablage::StandPfad(const SatzOrt& ort) const { return ordner_ / (Dateistamm(ort) + ".spielstand"); }

// Moves a file from the older name-only stem to the new path, once. It does nothing when both
// paths are the same, when anything at all already lies at the new path, or when the old file
// names another set. A failed move is not reported.
void Ablage::Umziehen(const SatzOrt& ort, const std::string& endung, const fs::path& pfad,
                      std::optional<std::string> (*welcherSatz)(const std::string&)) const {
  const fs::path alt = ordner_ / (SatzDateiname(ort.name) + endung);
  if (alt == pfad) return;
  std::error_code ec;
  if (fs::symlink_status(pfad, ec).type() != fs::file_type::not_found) return;  // moved before, or made new
  const auto bytes = DateiLesen(alt, kHoechstensBytes, nullptr);
  if (!bytes) return;
  // A file of another set whose name begins with the same 100 bytes stays
  // for that set; an empty name (a file written by hand) is taken as ours.
  const auto satz = welcherSatz(*bytes);
  if (!satz || (!satz->empty() && *satz != AlsZeile(ort.name) && *satz != ort.name)) return;
  // RENAME_NOREPLACE keeps a file made meanwhile at pfad. Where the flag is unsupported, link
  // likewise fails on an existing target, and the old name is removed only after link succeeds.
  if (::renameat2(AT_FDCWD, alt.c_str(), AT_FDCWD, pfad.c_str(), RENAME_NOREPLACE) != 0 &&
      (errno == EINVAL || errno == ENOSYS) && ::link(alt.c_str(), pfad.c_str()) == 0)
    ::unlink(alt.c_str());  // a file system that cannot refuse to replace: a new name, then the old one goes
}

std::optional<fs::path> Ablage::Beiseitelegen(const fs::path& pfad, DateiFehler* fehler) {
  // Tries pfad.beschaedigt, then .beschaedigt-2 up to -1000, skipping names already taken.
  for (int k = 1; k <= 1000; ++k) {
    fs::path neu = pfad;
    neu += k == 1 ? ".beschaedigt" : ".beschaedigt-" + std::to_string(k);
    if (::renameat2(AT_FDCWD, pfad.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0) return neu;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system that cannot refuse to replace: look first.
      std::error_code ec;
      if (fs::exists(fs::symlink_status(neu, ec))) continue;
      if (::rename(pfad.c_str(), neu.c_str()) == 0) return neu;
    }
    // Any other rename error ends the search with that system error.
    if (fehler) *fehler = DateiFehler::System(pfad, Aktion::Umbenennen, errno);
    return std::nullopt;
  }
  if (fehler) *fehler = DateiFehler::Eigen(pfad, Aktion::Umbenennen, Sprachtext("Ablage", "zu viele beiseitegelegte Dateien"));
  return std::nullopt;
}

bool Ablage::OrdnerAnlegen(DateiFehler* fehler) const {
  std::error_code ec;
  fs::create_directories(ordner_, ec);
  if (ec) {
    if (fehler) *fehler = DateiFehler::System(ordner_, Aktion::Anlegen, ec.value());
    return false;
  }
  return true;
}

bool Ablage::Schreiben(const fs::path& pfad, const std::vector<std::uint8_t>& bytes, DateiFehler* fehler) const {
  return OrdnerAnlegen(fehler) && SicherSchreiben(pfad, bytes, fehler);
}

Ablage::FortschrittGeladen Ablage::FortschrittLaden(const SatzOrt& ort) const {
  const std::string& satz = ort.name;
  FortschrittGeladen g;
  g.fortschritt.satz = satz;
  const fs::path pfad = FortschrittPfad(ort);
  // The move runs before reading, so an older file is found under the new path.
  Umziehen(ort, ".txt", pfad, SatzImFortschritt);
  DateiFehler f;
  const auto text = DateiLesen(pfad, kHoechstensBytes, &f);
  std::string grund;
  if (!text) {
    // A missing file means no progress yet; saving stays allowed.
    if (f.err == ENOENT) return g;  // the first game of this set
    grund = Einsetzen(Sprachtext("Ablage", "sie lässt sich nicht lesen (%1)"), {f.grund});
  } else {
    FortschrittGelesen gelesen = FortschrittAusText(*text);
    if (gelesen.lage == FortschrittLage::Gelesen) {
      g.fortschritt = std::move(gelesen.fortschritt);
      // The name from ort replaces the one in the file.
      g.fortschritt.satz = satz;
      return g;
    }
    // A file from a newer version stays as it is, and sichern is false so this session never
    // writes over it.
    if (gelesen.lage == FortschrittLage::Neuer) {
      g.sichern = false;
      g.meldung = Einsetzen(Sprachtext("Ablage", "Die Fortschrittsdatei %1 stammt %2. Sie bleibt unverändert; was in "
                                                    "dieser Sitzung erreicht wird, wird nicht gespeichert."),
                          {pfad.string(), gelesen.grund});
      return g;
    }
    grund = gelesen.grund;
  }
  DateiFehler v;
  const auto neu = Beiseitelegen(pfad, &v);
  // Saving is allowed only if the damaged file was moved aside, so it is never overwritten.
  g.sichern = neu.has_value();
  g.meldung = Beiseite(Einsetzen(Sprachtext("Ablage", "Fortschritt im Levelsatz %1"), {satz}), pfad, grund, neu, v,
                       Sprachtext("Ablage", "der Fortschritt beginnt neu."));
  return g;
}

bool Ablage::FortschrittSichern(const SatzOrt& ort, const Fortschritt& f, DateiFehler* fehler) const {
  if (!OrdnerAnlegen(fehler)) return false;
  const fs::path pfad = FortschrittPfad(ort);
  // The lock is held until return, covering read, merge and write, so two windows saving at once
  // do not drop each other's progress.
  const Sperre sperre(ordner_);
  Fortschritt neu = f;
  neu.satz = ort.name;  // the name stays readable in the file
  if (const auto text = DateiLesen(pfad, kHoechstensBytes, nullptr)) {
    FortschrittGelesen da = FortschrittAusText(*text);
    if (da.lage == FortschrittLage::Gelesen) {
      neu = Vereinigt(da.fortschritt, neu);
    } else if (da.lage == FortschrittLage::Neuer) {
      // Another window of a newer game wrote it meanwhile: it stays.
      if (fehler) *fehler = DateiFehler::Eigen(pfad, Aktion::Schreiben, da.grund);
      return false;
    } else if (!Beiseitelegen(pfad, fehler)) {
      return false;  // damaged since it was read: kept beside, never written over
    }
  }
  const std::string kennung = Kennung(ort);
  std::string text = FortschrittText(neu);
  if (!kennung.empty() && kennung.find('\n') == std::string::npos) {
    // For the reader: which folder the file belongs to (a comment: every reader skips it).
    const size_t zeile = text.find('\n', text.find('\n') + 1) + 1;
    text.insert(zeile, "# Ordner: " + AlsZeile(kennung.starts_with("daten:") ? kennung.substr(6) : kennung) + "\n");
  }
  return SicherSchreiben(pfad, std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

std::optional<Fortschritt> Ablage::FortschrittLesen(const SatzOrt& ort) const {
  const fs::path pfad = FortschrittPfad(ort);
  std::error_code ec;
  // Anything present at the new path, even a dangling link, is read. Otherwise the old name-only
  // file is read and accepted only if its name is empty or matches. Nothing is moved or set aside
  // here.
  const bool neu = fs::symlink_status(pfad, ec).type() != fs::file_type::not_found;
  const auto text = DateiLesen(neu ? pfad : ordner_ / (SatzDateiname(ort.name) + ".txt"), kHoechstensBytes, nullptr);
  if (!text) return std::nullopt;
  FortschrittGelesen g = FortschrittAusText(*text);
  if (g.lage != FortschrittLage::Gelesen) return std::nullopt;
  if (!neu && !g.fortschritt.satz.empty() && g.fortschritt.satz != AlsZeile(ort.name)) return std::nullopt;
  return std::move(g.fortschritt);
}

Ablage::StandGeladen Ablage::StandLaden(const SatzOrt& ort) const {
  const std::string& satz = ort.name;
  StandGeladen g;
  const fs::path pfad = StandPfad(ort);
  Umziehen(ort, ".spielstand", pfad, SatzImStand);
  DateiFehler f;
  const auto bytes = DateiLesen(pfad, kHoechstensBytes, &f);
  std::string grund;
  if (!bytes) {
    if (f.err == ENOENT) return g;
    grund = Einsetzen(Sprachtext("Ablage", "sie lässt sich nicht lesen (%1)"), {f.grund});
  } else {
    StandGelesen gelesen = StandAusBytes(*bytes);
    // A saved game is used only if its set name matches exactly; a readable one of another set is
    // moved aside with a reason naming that set.
    if (gelesen.lage == StandLage::Gelesen && gelesen.spiel.satz == satz) {
      g.spiel = std::move(gelesen.spiel);
      return g;
    }
    if (gelesen.lage == StandLage::Neuer) {
      g.sichern = false;
      g.meldung = Einsetzen(Sprachtext("Ablage", "Der Spielstand %1 stammt %2. Er bleibt unverändert; das Spiel beginnt "
                                                    "ohne ihn, und beim Beenden wird er nicht überschrieben."),
                          {pfad.string(), gelesen.grund});
      return g;
    }
    grund = gelesen.lage == StandLage::Gelesen
                ? Einsetzen(Sprachtext("Ablage", "er gehört zum Levelsatz „%1“"), {gelesen.spiel.satz})
                : gelesen.grund;
  }
  DateiFehler v;
  const auto neu = Beiseitelegen(pfad, &v);
  g.sichern = neu.has_value();
  g.meldung = Beiseite(Einsetzen(Sprachtext("Ablage", "Spielstand im Levelsatz %1"), {satz}), pfad, grund, neu, v,
                       Sprachtext("Ablage", "das Spiel beginnt ohne ihn."));
  return g;
}

bool Ablage::StandSichern(const SatzOrt& ort, const GespeichertesSpiel& g, DateiFehler* fehler) const {
  // No lock and no merge: the saved game is written over whatever is there.
  return Schreiben(StandPfad(ort), StandBytes(g), fehler);
}

std::optional<Ablage::Zuletzt> Ablage::ZuletztLesen() const {
  const auto text = DateiLesen(ZuletztPfad(), 64 * 1024, nullptr);
  // The text must start with the version line. Later "satz" and "ordner" lines override earlier
  // ones, and both must be non-empty.
  if (!text || text->rfind("kribbo-zuletzt 1\n", 0) != 0) return std::nullopt;
  Zuletzt z;
  size_t pos = 0;
  while (pos < text->size()) {
    size_t ende = text->find('\n', pos);
    if (ende == std::string::npos) ende = text->size();
    const std::string zeile = text->substr(pos, ende - pos);
    pos = ende + 1;
    if (zeile.rfind("satz ", 0) == 0) z.satz = zeile.substr(5);
    if (zeile.rfind("ordner ", 0) == 0) z.ordner = zeile.substr(7);
  }
  if (z.satz.empty() || z.ordner.empty()) return std::nullopt;
  return z;
}

bool Ablage::ZuletztSchreiben(const Zuletzt& z, DateiFehler* fehler) const {
  // A newline in either value would break the one-value-per-line layout that ZuletztLesen reads.
  for (const std::string* t : {&z.satz, &z.ordner.native()})
    if (t->find('\n') != std::string::npos) {
      if (fehler) *fehler = DateiFehler::Eigen(ZuletztPfad(), Aktion::Schreiben, Sprachtext("Ablage", "ein Name mit Zeilenumbruch"));
      return false;
    }
  // A newer game's pointer stays: it is the newer game's to change.
  if (const auto alt = DateiLesen(ZuletztPfad(), 64 * 1024, nullptr);
      alt && alt->rfind("kribbo-zuletzt ", 0) == 0 && alt->rfind("kribbo-zuletzt 1\n", 0) != 0)
    return true;
  const std::string text = "kribbo-zuletzt 1\nsatz " + z.satz + "\nordner " + z.ordner.string() + "\n";
  return Schreiben(ZuletztPfad(), std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

}  // namespace kribbo
