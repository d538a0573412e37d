// Record files: fixed 128-byte records numbered from 1, each holding a tagged
// integer or a counted string, little-endian. Level files, the level-code
// file and the editor's side file are record files.
//
// The file is held in memory: Oeffnen reads all of it (creating a missing file
// empty, as the game always has), the readers work on the bytes, and Sichern
// writes the whole new content to a temporary file beside the old one and
// renames it over it, so a crash never leaves a half-written file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kribbo {

inline constexpr std::size_t SatzLaenge = 128;

// What went wrong with which file; the caller decides how to show it.
struct DateiFehler {
  std::filesystem::path pfad;
  std::string grund;  // from the operating system, e.g. "No such file or directory"
  std::string Text() const;  // "<path>: <reason>"
};

class SatzDatei {
 public:
  SatzDatei() = default;
  explicit SatzDatei(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Reads the file; a missing file is created empty (length 0). A file that
  // exists but cannot be written is still read. Fails when the file can
  // neither be read nor created (its folder is missing, no permission, ...).
  static std::optional<SatzDatei> Oeffnen(const std::filesystem::path& pfad, DateiFehler* fehler);

  // Tagged integer of record k (1-based). Tag 2: 16-bit value; tag 3: 32-bit
  // value; tag 0 and every other tag read as 0. A record at or beyond the end
  // reads 0; bytes missing from a record cut short read as zero bytes.
  std::int32_t LiesZahl(int satz) const;
  // Counted string of record k, one byte per character (Windows-1252 bytes,
  // returned as they are). Beyond the end: the empty text; a string cut short
  // by the end of the file holds the characters that are there.
  std::string LiesText(int satz) const;

  // Writers put a whole record of 128 bytes, zero-filled after the value,
  // growing the file as needed; bytes of other records stay as they are.
  void SchreibZahl2(int satz, std::int16_t wert);
  void SchreibZahl3(int satz, std::int32_t wert);
  void SchreibText(int satz, const std::string& text);

  // Writes the content atomically over the file at pfad.
  bool Sichern(const std::filesystem::path& pfad, DateiFehler* fehler) const;

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::uint8_t Byte(std::size_t pos) const { return pos < bytes_.size() ? bytes_[pos] : 0; }
  std::uint8_t* Satz(int satz);  // grows the file to hold record k, clears it

  std::vector<std::uint8_t> bytes_;
};

// Writes bytes to pfad through a temporary file in the same folder and a rename.
bool SicherSchreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes,
                     DateiFehler* fehler);

}  // namespace kribbo
