// The commands of kribbo, each a function of the table in main.cpp: the
// arguments as the table checked them, and the choices of this start.
#pragma once
#include "app/befehle.h"
#include "app/startwahl.h"

#include <optional>
#include <string>
#include <vector>

#include "board/leveldatei.h"

namespace kribbo {

inline constexpr const char* kSpracheFalsch = "--sprache braucht de (deutsch) oder en (englisch)";

// The level file at pfad, or nothing after a message on standard error.
std::optional<LevelCodes> LevelOderMeldung(const std::string& pfad, std::vector<GrosserWert>* zuGross = nullptr);

// befehl_fenster.cpp: what opens a window (or draws one without a screen).
int SpielStarten(const Aufruf& aufruf, Startwahl& wahl, bool einstellungen);  // (none), --einstellungen
int EditorStarten(const Aufruf& aufruf, Startwahl& wahl);                     // --editor
int Screenshot(const Aufruf& aufruf, Startwahl& wahl);                        // --screenshot
int SpracheSetzen(const Aufruf& aufruf, Startwahl& wahl);                     // --sprache

// befehl_levels.cpp: level files, level sets, their texts, replays and solution files.
int Nachspielen(const Aufruf& aufruf, Startwahl& wahl);         // --replay
int LevelAlsText(const Aufruf& aufruf);                         // --level-to-text
int TextAlsLevel(const Aufruf& aufruf);                         // --text-to-level
int SatzBauen(const Aufruf& aufruf);                            // --build-levels
int SokobanImportieren(const Aufruf& aufruf);                   // --import-sokoban
int SokobanExportieren(const Aufruf& aufruf, Startwahl& wahl);  // --export-sokoban
int LoesungenPruefen(const Aufruf& aufruf, Startwahl& wahl);    // --verify-solutions

// befehl_loeser.cpp: the solver and the level generator.
int LoesungSuchen(const Aufruf& aufruf);    // --solve
int SpielbarPruefen(const Aufruf& aufruf);  // --check
int Erfinden(const Aufruf& aufruf);         // --generate

// befehl_verbessern.cpp: a solution file made shorter.
inline constexpr double kVerbesserSekunden = 10;  // a level's search without --max-seconds
int LoesungenVerbessern(const Aufruf& aufruf, Startwahl& wahl);  // --optimize-solutions

}  // namespace kribbo
