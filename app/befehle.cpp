/*
 * Reads the command line against a table of Befehl rows, checks each value by its Art and limits,
 * runs the matching row's function and prints the help from the same table. Ausfuehren makes three
 * passes over a copy of the arguments. First come Vorne rows that match the first argument, then
 * Ueberall rows found anywhere, each cut out once its function returned 0, and last the one Befehl
 * row matched by what is left. WerteNehmen fills the shared Aufruf with a row's name and values,
 * and the option loop adds to its map before the chosen function gets it.
 */
#include "app/befehle.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kribbo {

int Fehler(const std::string& text, int code) {
  std::fprintf(stderr, "kribbo: %s\n", text.c_str());
  return code;
}

namespace {

// Accepts only a decimal string that strtol reads to its very end without overflow and inside [lo,
// hi]. strtol skips leading spaces and takes a sign, so " 5" and "+5" pass; with lo 1 and hi 10,
// "11" fails v > hi.
bool GanzzahlLesen(const std::string& s, double lo, double hi, long* aus) {
  char* ende = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &ende, 10);
  // ende == s.c_str() catches a string without digits, such as "" or "-"; *ende catches trailing
  // text such as "12x".
  if (errno || !ende || *ende || ende == s.c_str() || v < lo || v > hi) return false;
  if (aus) *aus = v;
  return true;
}

// Only finite numbers in the range are taken: "inf", "nan", "1e999", "-1"
// and the like are refused.
bool KommazahlLesen(const std::string& text, double lo, double hi, double* aus) {
  // The length cap and the character check run before strtod, so signs, exponents and words never
  // reach it. "1..2" passes the characters but strtod stops at the second point, so *ende refuses
  // it.
  if (text.empty() || text.size() > 32) return false;
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
  char* ende = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &ende);
  if (errno || !ende || *ende || !std::isfinite(v) || v < lo || v > hi) return false;
  if (aus) *aus = v;
  return true;
}

// Only checks, so nullptr is passed; the value is read again later from the kept text by
// Aufruf::Ganzzahl or Kommazahl.
bool Passt(const Argument& w, const std::string& text) {
  switch (w.art) {
    case Art::Text: return true;
    case Art::Ganzzahl: return GanzzahlLesen(text, w.von, w.bis, nullptr);
    case Art::Kommazahl: return KommazahlLesen(text, w.von, w.bis, nullptr);
  }
  // Reached only for a value outside the three enumerators, which never fits.
  return false;
}

// Picks the message by the row's Falsch; name is only used when the row has Falsch::Unbekannt,
// after the full help on standard error.
int FalschAufgerufen(const std::vector<Befehl>& befehle, const Befehl& b, const std::string& name) {
  switch (b.falsch) {
    case Falsch::Aufruf: return Fehler("Aufruf: kribbo " + Kopf(b) + b.falschText);
    case Falsch::Text: return Fehler(b.falschText);
    case Falsch::Unbekannt: break;
  }
  HilfeDrucken(befehle, stderr);
  return Fehler("unbekannter Aufruf: " + name);
}

// Takes the row's values from a[ab + 1 ...] into aufruf (after the name a[ab]).
bool WerteNehmen(const Befehl& b, const std::vector<std::string>& a, size_t ab, Aufruf* aufruf) {
  // Too few arguments for the row's values: a row with two values found at ab = 3 needs at least 6
  // entries in a.
  if (a.size() < ab + 1 + b.werte.size()) return false;
  // aufruf->a is replaced by the name followed by the values, so value i sits at index i + 1, and
  // each row's function sees only its own.
  aufruf->a.assign(a.begin() + static_cast<std::ptrdiff_t>(ab),
                   a.begin() + static_cast<std::ptrdiff_t>(ab + 1 + b.werte.size()));
  for (size_t i = 0; i < b.werte.size(); ++i)
    if (!Passt(b.werte[i], aufruf->a[i + 1])) return false;
  return true;
}

}  // namespace

// Relies on the text having passed Passt, so no end or errno check is made here.
long Aufruf::Ganzzahl(const std::string& text) const { return std::strtol(text.c_str(), nullptr, 10); }
double Aufruf::Kommazahl(const std::string& text) const { return std::strtod(text.c_str(), nullptr); }

std::string Grenze(double wert) {
  char text[40];
  // Up to 15 significant digits with trailing zeros dropped, which keeps whole limits free of a
  // point; 40 bytes hold any such number.
  std::snprintf(text, sizeof text, "%.15g", wert);
  return text;
}

std::string GanzzahlBereich(const Argument& w) { return "eine ganze Zahl von " + Grenze(w.von) + " bis " + Grenze(w.bis); }

std::string Kopf(const Befehl& b) {
  // The unnamed row is the call without arguments, so it gets this label instead of an empty head.
  if (!*b.name) return "(ohne Option)";
  std::string kopf = b.kurz ? std::string(b.kurz) + ", " + b.name : b.name;
  for (const auto& w : b.werte) kopf += std::string(" ") + w.name;
  std::vector<std::string> gruppen;
  for (const auto& o : b.optionen) {
    // Options of one group show a single "[GRUPPE]" at its first member; gruppen remembers the
    // names already shown.
    if (o.gruppe) {
      bool schon = false;
      for (const auto& g : gruppen) schon = schon || g == o.gruppe;
      if (!schon) kopf += std::string(" [") + o.gruppe + "]";
      gruppen.push_back(o.gruppe);
      continue;
    }
    const std::string option = o.name + (o.wert.name ? std::string(" ") + o.wert.name : "");
    // A pflicht option is shown bare, others in brackets: "--level" with value N becomes "
    // [--level N]".
    kopf += o.pflicht ? " " + option : " [" + option + "]";
  }
  if (b.stelle == Stelle::Vorne) kopf += " [OPTION]";
  return kopf;
}

void HilfeDrucken(const std::vector<Befehl>& befehle, std::FILE* wohin) {
  std::string text = "Aufruf: kribbo [OPTION]\n";
  for (const auto& b : befehle) {
    std::string zeile = "  " + Kopf(b);
    // With spalte 0, a 35-character head gives column 38 and a 10-character one column 32.
    const size_t spalte = b.spalte > 0 ? static_cast<size_t>(b.spalte) : std::max<size_t>(32, zeile.size() + 3);
    // At least one space always separates head and help, even when a given spalte is shorter than
    // the head.
    zeile.resize(std::max(spalte, zeile.size() + 1), ' ');
    text += zeile + (b.hilfe.empty() ? std::string() : b.hilfe[0]) + "\n";
    for (size_t i = 1; i < b.hilfe.size(); ++i) text += std::string("        ") + b.hilfe[i] + "\n";
  }
  text += "Im Spiel zeigt F1 alle Tasten.\n";
  std::fputs(text.c_str(), wohin);
}

int Ausfuehren(const std::vector<Befehl>& befehle, int argc, char** argv) {
  // A copy without the program name; each pass erases what it used, so later passes see only the
  // rest.
  std::vector<std::string> a(argv + 1, argv + argc);
  Aufruf aufruf;
  aufruf.argc = argc;
  aufruf.argv = argv;

  // First what stands before the command, then what may stand anywhere.
  for (const auto& b : befehle) {
    // Only a[0] is tried and rows go in table order, so after an erase the next Vorne row sees the
    // new first argument; two Vorne rows work together only in table order.
    if (b.stelle != Stelle::Vorne || a.empty() || a[0] != b.name) continue;
    if (!WerteNehmen(b, a, 0, &aufruf)) return FalschAufgerufen(befehle, b, a[0]);
    // A nonzero result ends the run with that code; 0 goes on.
    if (const int code = b.tun(aufruf)) return code;
    a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(1 + b.werte.size()));
  }
  for (const auto& b : befehle) {
    if (b.stelle != Stelle::Ueberall) continue;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b.name) continue;
      if (!WerteNehmen(b, a, i, &aufruf)) return FalschAufgerufen(befehle, b, a[i]);
      if (const int code = b.tun(aufruf)) return code;
      a.erase(a.begin() + static_cast<std::ptrdiff_t>(i),
              a.begin() + static_cast<std::ptrdiff_t>(i + 1 + b.werte.size()));
      // Only the first occurrence is taken; a second one stays in a and then fails as a command or
      // as an unknown option.
      break;
    }
  }

  // The command: the row without a name only when nothing is left.
  const Befehl* befehl = nullptr;
  for (const auto& b : befehle) {
    if (b.stelle != Stelle::Befehl) continue;
    // With nothing left, only the unnamed row matches; otherwise a[0] must equal the name or kurz.
    const bool trifft = a.empty() ? !*b.name : *b.name && (a[0] == b.name || (b.kurz && a[0] == b.kurz));
    if (trifft) {
      befehl = &b;
      break;
    }
  }
  // No command row matched what is left: the help goes to standard error and the first remaining
  // argument is named.
  if (!befehl) {
    HilfeDrucken(befehle, stderr);
    return Fehler("unbekannter Aufruf: " + a[0]);
  }
  const Befehl& b = *befehl;
  // aufruf.a is cleared because a Vorne or Ueberall function may have left its own name and values
  // there.
  if (a.empty()) {
    aufruf.a.clear();
    return b.tun(aufruf);
  }
  const std::string name = a[0];
  // The row gets only its name; any arguments after it, even unknown ones, are ignored.
  if (b.restEgal) {
    aufruf.a = {name};
    return b.tun(aufruf);
  }
  if (!WerteNehmen(b, a, 0, &aufruf)) return FalschAufgerufen(befehle, b, name);
  // Options start after the name and its values and may come in any order.
  for (size_t i = 1 + b.werte.size(); i < a.size(); ++i) {
    const Option* o = nullptr;
    for (const auto& kandidat : b.optionen)
      if (a[i] == kandidat.name) o = &kandidat;
    if (!o) {
      // Only a row with options and Falsch::Unbekannt names the unknown argument; any other row
      // gives its wrong-call message.
      if (b.optionen.empty() || b.falsch != Falsch::Unbekannt) return FalschAufgerufen(befehle, b, name);
      return Fehler("unbekanntes Argument: " + a[i]);
    }
    // A repeated option is a wrong call unless mehrfach; then the assignment below overwrites, so
    // the last value counts.
    if (aufruf.Hat(o->name) && !o->mehrfach) return FalschAufgerufen(befehle, b, name);
    std::string wert;
    if (o->wert.name) {
      // A value missing at the end or failing its Art gives the option's own fehler when it has
      // one.
      if (i + 1 >= a.size() || !Passt(o->wert, a[i + 1]))
        return !o->fehler.empty() ? Fehler(o->fehler) : FalschAufgerufen(befehle, b, name);
      wert = a[++i];
    }
    aufruf.optionen[o->name] = wert;
  }
  // Checked after all options are read, so a pflicht option may stand anywhere among them.
  for (const auto& o : b.optionen)
    if (o.pflicht && !aufruf.Hat(o.name)) return !o.fehler.empty() ? Fehler(o.fehler) : FalschAufgerufen(befehle, b, name);
  return b.tun(aufruf);
}

}  // namespace kribbo
