/*
 * Holds a record file in memory as raw bytes of fixed-length records and moves it to and from disk
 * with POSIX calls. Oeffnen reads at most the wanted records, creating a missing file. LiesZahl
 * and LiesText decode records, and the Schreib methods rewrite whole records. Sichern passes the
 * bytes to SicherSchreiben. That function resolves the target through PruefeZiel and SchreibZiel,
 * writes a temporary file beside it, optionally copies the old file's tail, syncs, then renames.
 * Temporary names carry the process id, so AlteZwischendateienEntfernen can delete those left by
 * processes that no longer run.
 */
#include "satzdatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kribbo {

namespace {

// Both overloads do nothing when fehler is null; this one records an errno, the other a message of
// its own.
void Melde(DateiFehler* fehler, const std::filesystem::path& pfad, Aktion aktion, int err) {
  if (fehler) *fehler = DateiFehler::System(pfad, aktion, err);
}

void Melde(DateiFehler* fehler, const std::filesystem::path& pfad, Aktion aktion, const std::string& grund) {
  if (fehler) *fehler = DateiFehler::Eigen(pfad, aktion, grund);
}

// Why a file of this kind is neither read nor written.
std::string KeineDatei(mode_t art) {
  if (S_ISDIR(art)) return "Das ist ein Ordner, keine Datei";
  if (S_ISFIFO(art)) return "Das ist eine benannte Pipe (FIFO), keine normale Datei";
  if (S_ISCHR(art) || S_ISBLK(art)) return "Das ist ein Gerät, keine normale Datei";
  if (S_ISSOCK(art)) return "Das ist ein Socket, keine normale Datei";
  return "Das ist keine normale Datei";
}

const std::string kLeereVerknuepfung = "Das ist eine Verknüpfung auf eine Datei, die es nicht gibt";

// A record file longer than this is not rewritten: its tail would have to be
// copied on every save.
constexpr off_t MaxRestBytes = 16 * 1024 * 1024;

// Opens a regular file for reading without ever blocking (a FIFO would).
// -1 with errno when open fails; -2 (message given) for anything not a file.
int LesendOeffnen(const std::filesystem::path& pfad, DateiFehler* fehler) {
  struct stat st {};
  // stat follows links and rejects a FIFO or device before open could block on it. When stat
  // fails, the open below reports the error through errno.
  if (::stat(pfad.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Melde(fehler, pfad, Aktion::Lesen, KeineDatei(st.st_mode));
    return -2;
  }
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;  // errno for the caller
  // This rechecks the object actually opened, in case the path was replaced between stat and open.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Melde(fehler, pfad, Aktion::Lesen, KeineDatei(st.st_mode));
    return -2;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Reads up to grenze bytes; false with errno on a read error.
bool LiesHoechstens(int fd, std::size_t grenze, std::vector<std::uint8_t>& bytes) {
  std::uint8_t puffer[65536];
  // Appends to bytes and stops at end of file or once grenze bytes are held. A grenze of zero
  // reads nothing and succeeds, and EINTR retries the read.
  while (bytes.size() < grenze) {
    const std::size_t will = std::min(sizeof puffer, grenze - bytes.size());
    const ssize_t n = ::read(fd, puffer, will);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.insert(bytes.end(), puffer, puffer + n);
  }
  return true;
}

std::string ProzessTeil() { return ".kribbo-tmp-" + std::to_string(::getpid()) + "-"; }

}  // namespace

std::optional<SatzDatei> SatzDatei::Oeffnen(const std::filesystem::path& pfad, DateiFehler* fehler, int saetze) {
  int fd = LesendOeffnen(pfad, fehler);
  if (fd == -2) return std::nullopt;
  Aktion aktion = Aktion::Lesen;
  if (fd < 0 && errno == ENOENT) {
    aktion = Aktion::Anlegen;
    // A missing file is created empty, as the game and the editor always did;
    // O_EXCL keeps a link that points nowhere from creating its target.
    fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    // EEXIST here means either a link that points nowhere, which O_EXCL refuses to follow, or a
    // file created between the two opens.
    if (fd < 0 && errno == EEXIST) {
      struct stat l {};
      if (::lstat(pfad.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) {
        Melde(fehler, pfad, Aktion::Anlegen, kLeereVerknuepfung);
        return std::nullopt;
      }
      aktion = Aktion::Lesen;
      fd = LesendOeffnen(pfad, fehler);  // made by someone else just now
      if (fd == -2) return std::nullopt;
    }
  }
  if (fd < 0) {
    // errno is still that of the last failed open, and aktion tells whether reading or creating
    // failed.
    Melde(fehler, pfad, aktion, errno);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  // Only the wanted records are read, e.g. LevelSaetze records of SatzLaenge bytes each. A
  // negative count reads nothing, and a freshly created file gives empty data.
  const std::size_t grenze = static_cast<std::size_t>(std::max(saetze, 0)) * SatzLaenge;
  if (!LiesHoechstens(fd, grenze, bytes)) {
    const int err = errno;
    ::close(fd);
    Melde(fehler, pfad, Aktion::Lesen, err);
    return std::nullopt;
  }
  ::close(fd);
  return SatzDatei(std::move(bytes));
}

std::optional<std::string> DateiLesen(const std::filesystem::path& pfad, std::size_t maxBytes, DateiFehler* fehler) {
  const int fd = LesendOeffnen(pfad, fehler);
  if (fd == -2) return std::nullopt;
  if (fd < 0) {
    Melde(fehler, pfad, Aktion::Lesen, errno);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  // One byte beyond the limit is requested, which tells an oversized file from one exactly at the
  // limit without reading all of it: with maxBytes 65536, getting 65537 bytes means refusal.
  const bool gut = LiesHoechstens(fd, maxBytes + 1, bytes);
  const int err = errno;
  ::close(fd);
  if (!gut) {
    Melde(fehler, pfad, Aktion::Lesen, err);
    return std::nullopt;
  }
  if (bytes.size() > maxBytes) {
    Melde(fehler, pfad, Aktion::Lesen, "Die Datei ist größer als " + std::to_string(maxBytes / 1024) + " KiB");
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> EingabeLesen(std::size_t maxBytes, DateiFehler* fehler) {
  const std::filesystem::path name = "(Standardeingabe)";
  std::vector<std::uint8_t> bytes;
  // Standard input is read but never closed; the pseudo-path only names it in messages.
  if (!LiesHoechstens(STDIN_FILENO, maxBytes + 1, bytes)) {
    Melde(fehler, name, Aktion::Lesen, errno);
    return std::nullopt;
  }
  if (bytes.size() > maxBytes) {
    Melde(fehler, name, Aktion::Lesen, "Die Eingabe ist größer als " + std::to_string(maxBytes / 1024) + " KiB");
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

std::int32_t SatzDatei::LiesZahl(int satz) const {
  if (satz < 1) return 0;
  // Record n starts at (n - 1) * SatzLaenge. A record starting past the data reads as 0, as does
  // any record number below 1.
  const std::size_t a = (static_cast<std::size_t>(satz) - 1) * SatzLaenge;
  if (a >= bytes_.size()) return 0;
  // Each record opens with a 16-bit little-endian tag; e.g. bytes 02 00 FF FF decode as tag 2 with
  // value -1.
  const unsigned tag = Byte(a) | (Byte(a + 1) << 8);
  if (tag == 2) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte(a + 2) | (Byte(a + 3) << 8)));
  }
  if (tag == 3) {
    const std::uint32_t u = static_cast<std::uint32_t>(Byte(a + 2)) | (static_cast<std::uint32_t>(Byte(a + 3)) << 8) |
                            (static_cast<std::uint32_t>(Byte(a + 4)) << 16) |
                            (static_cast<std::uint32_t>(Byte(a + 5)) << 24);
    return static_cast<std::int32_t>(u);
  }
  return 0;  // tag 0 and any tag this game never writes
}

std::string SatzDatei::LiesText(int satz) const {
  if (satz < 1) return {};
  const std::size_t a = (static_cast<std::size_t>(satz) - 1) * SatzLaenge;
  if (a >= bytes_.size()) return {};
  // A text record is a 16-bit little-endian length followed by that many bytes, and the result is
  // cut at the end of the data.
  const std::size_t n = Byte(a) | (Byte(a + 1) << 8);
  const std::size_t von = a + 2;
  if (von >= bytes_.size()) return {};
  const std::size_t bis = std::min(von + n, bytes_.size());
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(von), bytes_.begin() + static_cast<std::ptrdiff_t>(bis));
}

std::uint8_t* SatzDatei::Satz(int satz) {
  const std::size_t a = (static_cast<std::size_t>(satz) - 1) * SatzLaenge;
  // Zero bytes are added up to the end of this record, so skipped records read as tag 0. The
  // record is then zeroed whole, so no byte of an older value remains. Callers check satz >= 1
  // first.
  if (bytes_.size() < a + SatzLaenge) bytes_.resize(a + SatzLaenge, 0);
  std::uint8_t* p = bytes_.data() + a;
  std::memset(p, 0, SatzLaenge);
  return p;
}

void SatzDatei::SchreibZahl2(int satz, std::int16_t wert) {
  if (satz < 1) return;
  std::uint8_t* p = Satz(satz);
  const auto u = static_cast<std::uint16_t>(wert);
  // p[1] stays 0 from Satz, so the tag reads back as 2. The value goes low byte first, e.g. -1
  // becomes FF FF.
  p[0] = 2;
  p[2] = static_cast<std::uint8_t>(u & 0xff);
  p[3] = static_cast<std::uint8_t>(u >> 8);
}

void SatzDatei::SchreibZahl3(int satz, std::int32_t wert) {
  if (satz < 1) return;
  std::uint8_t* p = Satz(satz);
  const auto u = static_cast<std::uint32_t>(wert);
  p[0] = 3;
  for (int i = 0; i < 4; ++i) p[2 + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xff);
}

void SatzDatei::SchreibText(int satz, const std::string& text) {
  if (satz < 1) return;
  std::uint8_t* p = Satz(satz);
  // Text longer than the record minus its 2-byte length is cut to fit.
  const std::size_t n = std::min(text.size(), SatzLaenge - 2);
  p[0] = static_cast<std::uint8_t>(n & 0xff);
  p[1] = static_cast<std::uint8_t>(n >> 8);
  std::memcpy(p + 2, text.data(), n);
}

bool SatzDatei::Sichern(const std::filesystem::path& pfad, DateiFehler* fehler) const {
  return SicherSchreiben(pfad, bytes_, fehler, true);
}

namespace {

// Where a write to pfad goes under the writer rule: pfad itself when it is
// missing or a regular file, the target of a link to a regular file in the
// same folder; nothing (with the reason) for everything else.
std::optional<std::filesystem::path> SchreibZiel(const std::filesystem::path& pfad, struct stat* st, bool* da,
                                                 DateiFehler* fehler) {
  *da = false;
  // lstat examines a link itself instead of following it. A missing path is written as a new file,
  // with da left false.
  if (::lstat(pfad.c_str(), st) != 0) {
    if (errno == ENOENT) return pfad;
    Melde(fehler, pfad, Aktion::Schreiben, errno);
    return std::nullopt;
  }
  if (S_ISREG(st->st_mode)) {
    *da = true;
    return pfad;
  }
  if (!S_ISLNK(st->st_mode)) {
    Melde(fehler, pfad, Aktion::Schreiben, KeineDatei(st->st_mode));
    return std::nullopt;
  }
  char echt[PATH_MAX];
  // realpath follows the whole chain of links, so ENOENT means the chain ends nowhere.
  if (!::realpath(pfad.c_str(), echt)) {
    if (errno == ENOENT) {
      Melde(fehler, pfad, Aktion::Schreiben, kLeereVerknuepfung);
    } else {
      Melde(fehler, pfad, Aktion::Schreiben, errno);
    }
    return std::nullopt;
  }
  const std::filesystem::path ziel(echt);
  char ordner[PATH_MAX];
  const std::filesystem::path eltern = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
  // The link's own folder and the target's folder, both fully resolved, must be equal; otherwise
  // nothing is written.
  if (!::realpath(eltern.c_str(), ordner) || std::filesystem::path(ordner) != ziel.parent_path()) {
    Melde(fehler, pfad, Aktion::Schreiben, "Das ist eine Verknüpfung auf " + ziel.string() +
                            " in einem anderen Ordner; Kribbo schreibt nur Dateien im selben Ordner");
    return std::nullopt;
  }
  // st is refilled from the target, so the mode and size checked and kept later belong to the
  // target, not the link.
  if (::stat(echt, st) != 0) {
    Melde(fehler, pfad, Aktion::Schreiben, errno);
    return std::nullopt;
  }
  if (!S_ISREG(st->st_mode)) {
    Melde(fehler, pfad, Aktion::Schreiben, KeineDatei(st->st_mode));
    return std::nullopt;
  }
  *da = true;
  return ziel;
}

bool AllesSchreiben(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// Copies what the old file holds from offset ab on; false with errno.
bool RestKopieren(const std::filesystem::path& alt, off_t ab, int ziel) {
  const int fd = ::open(alt.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  std::uint8_t puffer[65536];
  for (;;) {
    // pread reads the old file from offset ab without using its file position. The bytes go to
    // ziel at its current position, right after the new data.
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, ab);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      errno = err;
      return false;
    }
    if (!AllesSchreiben(ziel, puffer, static_cast<std::size_t>(n))) {
      const int err = errno;
      ::close(fd);
      errno = err;
      return false;
    }
    ab += n;
  }
  ::close(fd);
  return true;
}

}  // namespace

namespace {
// The writer rule and the permission checks; the target to write, or nothing.
std::optional<std::filesystem::path> PruefeZiel(const std::filesystem::path& pfad, struct stat* stp, bool* dap,
                                                DateiFehler* fehler, bool restBehalten) {
  struct stat& st = *stp;
  bool& da = *dap;
  const auto ziel = SchreibZiel(pfad, &st, &da, fehler);
  if (!ziel) return std::nullopt;
  if (da) {
    // A file the user made read-only is not replaced behind their back.
    if ((st.st_mode & 0222) == 0) {
      Melde(fehler, pfad, Aktion::Schreiben, "Die Datei ist schreibgeschützt");
      return std::nullopt;
    }
    // access checks the real write permission on the resolved target, beyond the mode bits.
    if (::access(ziel->c_str(), W_OK) != 0) {
      Melde(fehler, pfad, Aktion::Schreiben, errno);
      return std::nullopt;
    }
    // The size limit applies only when the tail is to be kept, because only then is the old file
    // copied.
    if (restBehalten && st.st_size > MaxRestBytes) {
      Melde(fehler, pfad, Aktion::Schreiben, "Die vorhandene Datei ist mit " + std::to_string(st.st_size / (1024 * 1024)) +
                              " MiB viel zu groß für eine Kribbo-Datei; sie wird nicht überschrieben");
      return std::nullopt;
    }
  }
  return ziel;
}
}  // namespace

bool DarfSchreiben(const std::filesystem::path& pfad, DateiFehler* fehler) {
  struct stat st {};
  bool da = false;
  // Runs the same checks as a save, without the size limit, and writes nothing.
  return PruefeZiel(pfad, &st, &da, fehler, false).has_value();
}

bool SicherSchreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes,
                     DateiFehler* fehler, bool restBehalten) {
  struct stat st {};
  bool da = false;
  const auto ziel = PruefeZiel(pfad, &st, &da, fehler, restBehalten);
  if (!ziel) return false;
  // The temporary file goes in the target's folder, so the rename replaces the target within one
  // file system.
  const std::filesystem::path ordner = ziel->has_parent_path() ? ziel->parent_path() : std::filesystem::path(".");
  AlteZwischendateienEntfernen(ordner);
  std::string muster = ZwischenMuster(ordner);
  // mkostemp replaces the six X in muster in place, so muster then names the file to unlink or
  // rename.
  const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
  if (fd < 0) {
    Melde(fehler, pfad, Aktion::Anlegen, errno);
    return false;
  }
  // Keep the permissions of the file we replace; a new file gets 0644.
  ::fchmod(fd, da ? (st.st_mode & 07777) : 0644);
  auto scheitern = [&](int err) {
    ::close(fd);
    ::unlink(muster.c_str());
    Melde(fehler, pfad, Aktion::Schreiben, err);
    return false;
  };
  if (!AllesSchreiben(fd, bytes.data(), bytes.size())) return scheitern(errno);
  // The tail is copied only from a longer old file; for example, an old file of 30820 bytes saved
  // with 30720 new bytes gets its last 100 bytes back.
  if (restBehalten && da && st.st_size > static_cast<off_t>(bytes.size()) &&
      !RestKopieren(*ziel, static_cast<off_t>(bytes.size()), fd)) {
    return scheitern(errno);
  }
  // fsync runs before the rename, so the new contents are on disk before they replace the old
  // file.
  if (::fsync(fd) != 0) return scheitern(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(muster.c_str());
    Melde(fehler, pfad, Aktion::Schreiben, err);
    return false;
  }
  // rename swaps in the new file in one step. On failure the old file stays as it was and the
  // temporary file is removed.
  if (::rename(muster.c_str(), ziel->c_str()) != 0) {
    const int err = errno;
    ::unlink(muster.c_str());
    Melde(fehler, pfad, Aktion::Umbenennen, err);
    return false;
  }
  return true;
}

bool IstZwischenName(const std::string& name) {
  static const std::string kAnfang = ".kribbo-tmp-";
  // A match needs ".kribbo-tmp-", at least one digit, a "-" and exactly six more characters, e.g.
  // ".kribbo-tmp-4711-a1B2c3".
  if (name.rfind(kAnfang, 0) != 0) return false;
  std::size_t i = kAnfang.size();
  const std::size_t ziffern = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  if (i == ziffern || i >= name.size() || name[i] != '-') return false;
  return name.size() - i - 1 == 6;
}

std::string ZwischenMuster(const std::filesystem::path& ordner) {
  return (ordner / (ProzessTeil() + "XXXXXX")).string();
}

void AlteZwischendateienEntfernen(const std::filesystem::path& ordner) {
  DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str());
  if (!d) return;
  std::vector<std::string> weg;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!IstZwischenName(name)) continue;
    // 12 is the length of ".kribbo-tmp-", so parsing starts at the first digit; a pid out of range
    // is passed over.
    const long pid = std::strtol(name.c_str() + 12, nullptr, 10);
    if (pid <= 0 || pid > INT_MAX) continue;
    // A process that still runs (ours, or another Kribbo) keeps its files.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    // Names are gathered first and removed only after closedir, so the folder does not change
    // while it is being read.
    weg.push_back(name);
  }
  ::closedir(d);
  for (const auto& name : weg) {
    std::error_code ec;
    std::filesystem::remove_all(ordner / name, ec);  // a link is removed, never followed
  }
}

}  // namespace kribbo
