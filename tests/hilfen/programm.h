// Runs a command line of the shell in a test's folder, as a player would
// start the program there.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testordner.h"

namespace kribbo::testhilfe {

// How many times slower the program runs in this build: under the address
// and undefined-behaviour checks several times, so a test's guard against a
// hang (timeout) and a time limit that must not come first grow with it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBremse = 6;
#else
inline constexpr int kBremse = 1;
#endif

// "timeout N " for a command line: N seconds in a release build.
inline std::string Zeitlimit(int sekunden) { return "timeout " + std::to_string(sekunden * kBremse) + " "; }

// Runs befehl in ordner with nothing on standard input. Returns the exit code
// (as text), standard output and standard error. The two outputs are caught
// in files beside the folder, so the folder holds only what the command made.
// ausgabe, when given, is where standard output goes instead, as the shell
// writes it after '>': "/dev/full" (a full disk), "&-" (closed).
inline std::array<std::string, 3> ImOrdnerAusfuehren(const std::filesystem::path& ordner, const std::string& befehl,
                                                     const std::string& ausgabe = "") {
  const std::filesystem::path aus = ordner.string() + ".out", err = ordner.string() + ".err";
  const std::string ziel = ausgabe.empty() ? "'" + aus.string() + "'" : ausgabe;
  const std::string zeile = "cd '" + ordner.string() + "' && " + befehl + " >" + ziel + " 2>'" + err.string() +
                            "' </dev/null";
  const int rc = std::system(zeile.c_str());
  std::array<std::string, 3> ergebnis = {std::to_string(WEXITSTATUS(rc)), DateiText(aus), DateiText(err)};
  std::error_code ec;
  std::filesystem::remove(aus, ec);
  std::filesystem::remove(err, ec);
  return ergebnis;
}

}  // namespace kribbo::testhilfe
