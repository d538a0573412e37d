// Kribbo: the game window, the level editor and the designer tools. The
// command table: each command's function is in the file of its kind
// (befehl_fenster.cpp, befehl_levels.cpp, befehl_loeser.cpp).
#include <cstdio>
#include <string>
#include <vector>

#include "app/ausgabe.h"
#include "app/befehle.h"
#include "app/kribbo_befehle.h"
#include "app/startwahl.h"
#include "erfinder/erfinder.h"

namespace {

using namespace kribbo;

// Whole numbers from 1 to 10; Passt refuses "0" and "11".
constexpr Argument kZoom{"N", Art::Ganzzahl, 1, 10};
constexpr Argument kLevelNummer{"N", Art::Ganzzahl, 1, 32767};
constexpr Argument kSekunden{"S", Art::Kommazahl, 0.001, 86400};
// 1 << 24 is 16777216, which Grenze prints in full in the help and in the message.
constexpr Argument kMegabytes{"MB", Art::Kommazahl, 16, 1 << 24};
// The upper limit comes from the generator, so the help and the check follow it.
constexpr Argument kAnzahl{"N", Art::Ganzzahl, 1, HoechsteErfinderAnzahl};

// The options of the solver that --solve and --check share.
const Option kMaxSekunden{"--max-seconds", kSekunden, "GRENZEN", true,
                          "--max-seconds braucht eine Zahl von Sekunden zwischen " + Grenze(kSekunden.von) + " und " +
                              Grenze(kSekunden.bis)};
// Defined after kMaxSekunden, so that option's fehler is already built when copied here. Without a
// group, the head of --optimize-solutions shows "[--max-seconds S]" instead of "[GRENZEN]".
const Option kMaxSekundenJeLevel{"--max-seconds", kSekunden, nullptr, true, kMaxSekunden.fehler};
// The message is built at start from the limits: "zwischen 16 und 16777216".
const Option kMaxSpeicher{"--max-memory", kMegabytes, "GRENZEN", true,
                          "--max-memory braucht eine Zahl von Megabytes zwischen " + Grenze(kMegabytes.von) + " und " +
                              Grenze(kMegabytes.bis)};
// The two lines below the --check help line, built from the same limits as the options.
const std::string kGrenzenHilfe[] = {
    "GRENZEN: --max-seconds S (bis " + Grenze(kSekunden.bis) + "), --max-memory MB (ab " + Grenze(kMegabytes.von) +
        "; Vorgabe: die Hälfte",
    "des freien Speichers)"};

// Every command of the program, in the order of --help. A row: the name and
// where it stands, its values and options, what a wrong call says, the help
// and the function. The rows that stand before or around a command fill in
// wahl; the commands read it.
std::vector<Befehl> Befehle(Startwahl& wahl) {
  // Adapts a function taking Startwahl to the table's signature; wahl is captured by reference, so
  // it must outlive the table, as it does in main.
  auto mitWahl = [&wahl](int (*tun)(const Aufruf&, Startwahl&)) {
    return [&wahl, tun](const Aufruf& a) { return tun(a, wahl); };
  };
  // The order matters twice: Ausfuehren runs Vorne rows in table order, so "--datenordner --levels
  // SATZ" works but the reverse does not, and --help must stay last for main. --generate shows how
  // Kopf builds a head: its pflicht --count gives " --count N" and its three WAHL options one "
  // [WAHL]".
  return {
      {.name = "",
       .hilfe = {"das Spiel, im aktuellen Ordner (Level/, wav/)"},
       .tun = [&wahl](const Aufruf& a) { return SpielStarten(a, wahl, false); }},
      {.name = "--einstellungen",
       .hilfe = {"das Spiel und daneben das Fenster Einstellungen (Sound, Farbzeichen)"},
       .tun = [&wahl](const Aufruf& a) { return SpielStarten(a, wahl, true); }},
      {.name = "--editor", .hilfe = {"der Level-Editor (Ordner Kribbo/ und 1a/)"}, .tun = mitWahl(EditorStarten)},
      {.name = "--zoom",
       .stelle = Stelle::Ueberall,
       .werte = {kZoom},
       .falsch = Falsch::Text,
       .falschText = "--zoom braucht " + GanzzahlBereich(kZoom),
       .hilfe = {"dazu: Fenster N-fach vergrößert (" + Grenze(kZoom.von) + " bis " + Grenze(kZoom.bis) + ")"},
       .tun =
           [&wahl](const Aufruf& a) {
             // a.a[1] is the value after the name, already checked from 1 to 10; returning 0 lets
             // the command run.
             wahl.zoom = a.Ganzzahl(a.a[1]);
             return 0;
           }},
      {.name = "--sprache",
       .stelle = Stelle::Ueberall,
       .werte = {{"SPRACHE"}},
       .falsch = Falsch::Text,
       .falschText = kSpracheFalsch,
       .hilfe = {"dazu: Sprache der Fenster, de oder en; bleibt für den nächsten Start"},
       .tun = mitWahl(SpracheSetzen)},
      {.name = "--screenshot",
       .werte = {{"DATEI.png"}},
       .optionen = {{"--level", kLevelNummer}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"das Spielfenster nach dem Aufbau von Level N als Bild"},
       .tun = mitWahl(Screenshot)},
      {.name = "--replay",
       .werte = {kLevelNummer, {"TASTEN"}},
       .optionen = {{"--sound-off"}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"Level N spielen, Ergebnis als JSON",
                 "TASTEN: U R D L Pfeiltasten, x andere Taste, N \"Neu\", t Timer, O \"OK\",",
                 "G \"Geheimcode eingeben\", 0-9 Ziffern, P OK des Tastenfelds,", "Z Zug zurücknehmen, Y Zug wiederholen"},
       .spalte = 39,
       .tun = mitWahl(Nachspielen)},
      {.name = "--level-to-text", .werte = {{"DATEI.lev"}}, .hilfe = {"Level als Text ausgeben"}, .tun = LevelAlsText},
      {.name = "--text-to-level",
       .werte = {{"DATEI.txt"}, {"DATEI.lev"}},
       .hilfe = {"Text in eine Level-Datei umwandeln"},
       .tun = TextAlsLevel},
      {.name = "--build-levels",
       .werte = {{"QUELLORDNER"}, {"ZIELORDNER"}},
       .hilfe = {"Levelsatz und puzzle.pas bauen"},
       .tun = SatzBauen},
      {.name = "--solve",
       .werte = {{"DATEI.lev"}},
       .optionen = {{"--shortest", {}, nullptr, true}, kMaxSekunden, kMaxSpeicher},
       .hilfe = {"eine Lösung suchen (schnell; mit --shortest die kürzeste)"},
       .tun = LoesungSuchen},
      {.name = "--check",
       .werte = {{"DATEI.lev"}},
       .optionen = {kMaxSekunden, kMaxSpeicher},
       .hilfe = {"prüfen, ob der Level spielbar ist", kGrenzenHilfe[0], kGrenzenHilfe[1]},
       .spalte = 34,
       .tun = SpielbarPruefen},
      {.name = "--datenordner",
       .stelle = Stelle::Vorne,
       .hilfe = {"im Datenordner des Spielers (~/.local/share/kribbo), mit den",
                 "mitgelieferten Leveln, Klängen und Levelsätzen abgeglichen; so startet kribbo-start"},
       .tun = mitWahl(ImDatenordner)},
      {.name = "--levels",
       .stelle = Stelle::Vorne,
       .werte = {{"SATZ"}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"mit einem anderen Levelsatz spielen: ein Ordner mit Level/",
                 "oder der Name eines Satzes in Levelsaetze/ (hier, im Datenordner des Spielers",
                 "oder mitgeliefert)"},
       .tun = mitWahl(SatzWaehlen)},
      {.name = "--import-sokoban",
       .werte = {{"DATEI.txt"}, {"ORDNER"}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"Kisten-Level im üblichen Textformat als Levelsatz einlesen (- liest die Eingabe)"},
       .tun = SokobanImportieren},
      {.name = "--export-sokoban",
       .werte = {{"SATZ"}, {"DATEI.txt"}},
       .falsch = Falsch::Aufruf,
       .falschText = " (DATEI - für die Ausgabe)",
       .hilfe = {"Levelsatz ins Textformat schreiben (- für die Ausgabe)"},
       .spalte = 38,
       .tun = mitWahl(SokobanExportieren)},
      {.name = "--verify-solutions",
       .werte = {{"SATZ"}, {"DATEI"}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"Lösungen (je Zeile: Levelnummer, Leerzeichen, Tasten U R D L)",
                 "gegen einen Levelsatz nachspielen: gelöst, Züge und Schübe je Zeile"},
       .spalte = 38,
       .tun = mitWahl(LoesungenPruefen)},
      {.name = "--optimize-solutions",
       .werte = {{"SATZ"}, {"EIN"}, {"AUS"}},
       .optionen = {kMaxSekundenJeLevel},
       .falsch = Falsch::Aufruf,
       .hilfe = {"Lösungen (wie bei --verify-solutions) kürzer machen:",
                 "je Level die kürzere von gegebener und gefundener Lösung in die neue Datei AUS,",
                 "die kürzeste Suche hat je Level S Sekunden (ohne: " + Grenze(kVerbesserSekunden) + ")"},
       .tun = mitWahl(LoesungenVerbessern)},
      {.name = "--generate",
       .werte = {{"ORDNER"}},
       .optionen = {{"--count", kAnzahl, nullptr, false, "--generate braucht --count N, " + GanzzahlBereich(kAnzahl), true},
                    {"--seed", {"S"}, "WAHL"},
                    {"--stufe", {"STUFE"}, "WAHL"},
                    {"--mit", {"LISTE"}, "WAHL"}},
       .falsch = Falsch::Aufruf,
       .hilfe = {"N neue, als lösbar bewiesene Level",
                 "WAHL: --seed S (Zahl oder Datum JJJJ-MM-TT; ohne: von der Uhr),",
                 "--stufe leicht|mittel|schwer|meister (ohne: mittel), --mit LISTE (ohne: gemischt) aus",
                 "kisten,kugeln,sterne,falltueren,beamer,fahnen,aepfel,spur"},
       .tun = Erfinden},
      {.name = "--version",
       .hilfe = {"Versionsnummer ausgeben"},
       .tun =
           [](const Aufruf&) {
             // KRIBBO_VERSION must be defined when this file is built.
             Ausgabe(std::string("kribbo ") + KRIBBO_VERSION + "\n");
             return 0;
           }},
      // Its function prints this very table: main gives it.
      {.name = "--help", .kurz = "-h", .restEgal = true, .hilfe = {"diese Übersicht"}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before the table is built and before anything is printed.
  StandardkanaeleSichern();
  Startwahl wahl;
  std::vector<Befehl> befehle = Befehle(wahl);
  // Set here because it needs the finished table; it replaces the function of the last row, so
  // --help must stay the last row.
  befehle.back().tun = [&befehle](const Aufruf&) {
    HilfeDrucken(befehle, stdout);
    return 0;
  };
  // Ausfuehren's exit code goes through AusgabeAbschliessen before main returns it.
  return AusgabeAbschliessen(Ausfuehren(befehle, argc, argv));
}
