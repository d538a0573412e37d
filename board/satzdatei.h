// Record files: fixed 128-byte records numbered from 1, each holding a tagged
// integer or a counted string, little-endian. Level files, the level-code
// file and the editor's side file are record files.
//
// The file is held in memory: Oeffnen reads the records a caller can use
// (creating a missing file empty, as the game always has), the readers work on
// the bytes, and Sichern writes the new content to a temporary file beside the
// old one and renames it over it, so a crash never leaves a half-written file.
//
// One rule for every reader: only a regular file is read (a link is followed
// to it); a FIFO, a device, a folder or a socket is refused with a message
// that names the path, and nothing blocks on opening. A missing file is
// created empty, but never through a link that points nowhere.
//
// One rule for every writer (SicherSchreiben): the name must be missing, a
// regular file, or a link to a regular file in the same folder, which is then
// written through (the link stays a link). Anything else is refused: a link
// into another folder or into nothing, a FIFO, a device, a folder. A file
// without any write permission is not replaced, also not by root.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/fehler.h"

namespace kribbo {

inline constexpr std::size_t SatzLaenge = 128;

// Records a reader takes by default: every record a level number (16 bits,
// signed) plus one can ask for. The level-code file is never read further.
inline constexpr int StandardSaetze = 32768;

class SatzDatei {
 public:
  SatzDatei() = default;
  explicit SatzDatei(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Reads at most the first `saetze` records of the file; a missing file is
  // created empty (length 0). A file that exists but cannot be written is
  // still read. Fails when the file can neither be read nor created (its
  // folder is missing, no permission, not a regular file, ...).
  static std::optional<SatzDatei> Oeffnen(const std::filesystem::path& pfad, DateiFehler* fehler,
                                          int saetze = StandardSaetze);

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

  // Writes the records over the file at pfad, atomically. A record file is
  // never shortened: whatever the old file holds beyond these bytes stays.
  bool Sichern(const std::filesystem::path& pfad, DateiFehler* fehler) const;

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::uint8_t Byte(std::size_t pos) const { return pos < bytes_.size() ? bytes_[pos] : 0; }
  std::uint8_t* Satz(int satz);  // grows the file to hold record k, clears it

  std::vector<std::uint8_t> bytes_;
};

// Reads a whole regular file of at most maxBytes bytes (text sources); a
// missing file is an error here, and so is a longer one.
std::optional<std::string> DateiLesen(const std::filesystem::path& pfad, std::size_t maxBytes, DateiFehler* fehler);

// The same for standard input ("-" on the command line), read to its end:
// at most maxBytes bytes, a longer input is refused.
std::optional<std::string> EingabeLesen(std::size_t maxBytes, DateiFehler* fehler);

// Writes bytes to pfad through a temporary file in the same folder and a
// rename, under the writer rule above. With restBehalten, what an existing
// file holds beyond bytes.size() is copied after them (record files).
bool SicherSchreiben(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& bytes,
                     DateiFehler* fehler, bool restBehalten = false);

// Whether SicherSchreiben would write to pfad (the writer rule and the
// permission checks), for a caller that must know before it does the work.
bool DarfSchreiben(const std::filesystem::path& pfad, DateiFehler* fehler);

// Temporary files and folders are named ".kribbo-tmp-<pid>-XXXXXX", hidden and
// short whatever the name they stand in for. One whose process no longer runs
// was left by a kill; this removes those in a folder (files and folders).
void AlteZwischendateienEntfernen(const std::filesystem::path& ordner);
// The name for a new temporary entry in ordner, as a mkstemp/mkdtemp pattern.
std::string ZwischenMuster(const std::filesystem::path& ordner);
// True for a name that is one of our temporary entries.
bool IstZwischenName(const std::string& name);

}  // namespace kribbo
