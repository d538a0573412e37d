#include "satzdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kribbo {

std::string DateiFehler::Text() const { return pfad.string() + ": " + grund; }

namespace {
void Melde(DateiFehler* fehler, const std::filesystem::path& pfad, int err) {
  if (fehler) *fehler = DateiFehler{pfad, std::strerror(err)};
}
}  // namespace

std::optional<SatzDatei> SatzDatei::Oeffnen(const std::filesystem::path& pfad, DateiFehler* fehler) {
  int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // A missing file is created empty, as the game and the editor always did.
    fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    Melde(fehler, pfad, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Melde(fehler, pfad, EISDIR);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t puffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      Melde(fehler, pfad, err);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), puffer, puffer + n);
  }
  ::close(fd);
  return SatzDatei(std::move(bytes));
}

std::int32_t SatzDatei::LiesZahl(int satz) const {
  if (satz < 1) return 0;
  const std::size_t a = (static_cast<std::size_t>(satz) - 1) * SatzLaenge;
  if (a >= bytes_.size()) return 0;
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
  const std::size_t n = Byte(a) | (Byte(a + 1) << 8);
  const std::size_t von = a + 2;
  if (von >= bytes_.size()) return {};
  const std::size_t bis = std::min(von + n, bytes_.size());
  return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(von), bytes_.begin() + static_cast<std::ptrdiff_t>(bis));
}

std::uint8_t* SatzDatei::Satz(int satz) {
  const std::size_t a = (static_cast<std::size_t>(satz) - 1) * SatzLaenge;
  if (bytes_.size() < a + SatzLaenge) bytes_.resize(a + SatzLaenge, 0);
  std::uint8_t* p = bytes_.data() + a;
  std::memset(p, 0, SatzLaenge);
  return p;
}

void SatzDatei::SchreibZahl2(int satz, std::int16_t wert) {
  if (satz < 1) return;
  std::uint8_t* p = Satz(satz);
  const auto u = static_cast<std::uint16_t>(wert);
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
  const std::size_t n = std::min(text.size(), SatzLaenge - 2);
  p[0] = static_cast<std::uint8_t>(n & 0xff);
  p[1] = static_cast<std::uint8_t>(n >> 8);
  std::memcpy(p + 2, text.data(), n);
}

bool SatzDatei::Sichern(const std::filesystem::path& pfad, DateiFehler* fehler) const {
  return SicherSchreiben(pfad, bytes_, fehler);
}

bool SicherSchreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes,
                     DateiFehler* fehler) {
  // A file the user made read-only is not replaced behind their back.
  if (::access(pfad.c_str(), F_OK) == 0 && ::access(pfad.c_str(), W_OK) != 0) {
    Melde(fehler, pfad, errno);
    return false;
  }
  std::filesystem::path tmp = pfad;
  tmp += ".tmp-XXXXXX";
  std::string muster = tmp.string();
  const int fd = ::mkstemp(muster.data());
  if (fd < 0) {
    Melde(fehler, pfad, errno);
    return false;
  }
  // Keep the permissions of the file we replace; a new file gets 0644.
  struct stat st {};
  ::fchmod(fd, ::stat(pfad.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  std::size_t geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(muster.c_str());
      Melde(fehler, pfad, err);
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(muster.c_str());
    Melde(fehler, pfad, err);
    return false;
  }
  if (::rename(muster.c_str(), pfad.c_str()) != 0) {
    const int err = errno;
    ::unlink(muster.c_str());
    Melde(fehler, pfad, err);
    return false;
  }
  return true;
}

}  // namespace kribbo
