// The command line of kribbo as one table: each row names a command, its
// values and options, its lines of --help and the function that runs it.
// The same table reads the arguments, checks them, picks the function and
// prints the help, so a new command is one row (and its function).
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kribbo {

// What a value on the command line must look like.
enum class Art {
  Text,       // anything, even "" or "--x"
  Ganzzahl,   // a whole number in [von, bis]
  Kommazahl,  // digits with at most a point, a finite number in [von, bis]
};

struct Argument {
  const char* name = nullptr;  // as the help shows it: "DATEI.lev", "N"
  Art art = Art::Text;
  double von = 0, bis = 0;
};

// An option after a command's values, in any order.
struct Option {
  const char* name;               // "--level"
  Argument wert = {};                 // name nullptr: a switch without a value
  const char* gruppe = nullptr;   // shown in the help as "[GRUPPE]", once for the whole group
  bool mehrfach = false;          // may come again; the last value counts
  std::string fehler = {};        // what a missing or wrong value says; empty: as a wrong call of the command
  bool pflicht = false;           // must be given (shown without brackets); missing says `fehler`
};

// Where a row's name stands on the command line.
enum class Stelle {
  Befehl,    // first (after the rows below): the one command that runs
  Vorne,     // the very first argument, before the command: "--levels SATZ"
  Ueberall,  // anywhere, once: "--zoom N"; taken out before the command is looked at
};

// What a wrong call of a row says.
enum class Falsch {
  Unbekannt,  // the help on standard error and "unbekannter Aufruf: NAME"
  Aufruf,     // "Aufruf: kribbo " + the row's head + falschText
  Text,       // falschText
};

struct Aufruf;

struct Befehl {
  const char* name;                // "--solve"; "" for the call without any argument
  const char* kurz = nullptr;      // another name: "-h"
  Stelle stelle = Stelle::Befehl;
  std::vector<Argument> werte = {};    // the values right after the name, all of them required
  std::vector<Option> optionen = {};
  bool restEgal = false;           // whatever follows is ignored (--help)
  Falsch falsch = Falsch::Unbekannt;
  std::string falschText = {};
  std::vector<std::string> hilfe = {};  // the help: first the line beside the head, then lines below it
  int spalte = 0;                  // the column of the help beside the head; 0: 32, or three spaces after a longer head
  std::function<int(const Aufruf&)> tun = {};  // Vorne and Ueberall rows: 0 goes on to the command
};

// What a row's function gets: the arguments it was called with, checked.
struct Aufruf {
  int argc = 0;
  char** argv = nullptr;  // all of them, for the window system
  std::vector<std::string> a;  // the row's name as given, then its values
  std::map<std::string, std::string> optionen;  // the options given, with their value ("" for a switch)

  bool Hat(const std::string& option) const { return optionen.count(option) > 0; }
  long Ganzzahl(const std::string& text) const;  // a value already checked as a whole number
  double Kommazahl(const std::string& text) const;
};

// A message on standard error as "kribbo: TEXT"; returns the exit code.
int Fehler(const std::string& text, int code = 2);

// Reads the arguments by the table, runs the command's function and returns
// its exit code; a wrong call prints its message and gives 2.
int Ausfuehren(const std::vector<Befehl>& befehle, int argc, char** argv);

// The overview of all rows, as --help prints it.
void HilfeDrucken(const std::vector<Befehl>& befehle, std::FILE* wohin);

// "--screenshot DATEI.png [--level N]": the row's name, values and options.
std::string Kopf(const Befehl& b);

// A limit as the help and the messages write it: "10", "0.001", "16777216".
std::string Grenze(double wert);
// "eine ganze Zahl von 1 bis 10": what a whole-number value must be, from its limits.
std::string GanzzahlBereich(const Argument& w);

}  // namespace kribbo
