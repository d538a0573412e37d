// Standard output of the commands, checked. A result that never arrived
// (a full disk behind ">", a closed standard output, a pipe whose reader
// failed) is a failure: the command then ends with a German message and
// exit code 2 instead of 0.
#pragma once
#include <string>

namespace kribbo {

// Gives a closed standard input, output or error a stand-in before any file
// is opened, so no file the program opens takes its number (a stray print
// would land in it). A closed standard output stays closed for writing: a
// result written there fails and is reported.
void StandardkanaeleSichern();

// Writes text to standard output; a failure is kept for AusgabeAbschliessen.
void Ausgabe(const std::string& text);
// Sends what is written so far at once (progress lines); a failure is kept too.
void AusgabeSenden();

// Flushes standard output. Returns code when everything written there has
// arrived, else says what went wrong on standard error and returns 2.
int AusgabeAbschliessen(int code);

}  // namespace kribbo
