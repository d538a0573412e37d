// Headless replay for level designers: set up a level as the game does, feed
// it keys and clicks, and describe the result as one JSON object.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/aufnahme.h"
#include "game/spiel.h"

namespace kribbo {

// Feeds the letters of tasten to the game, each as one step's input (or a
// step of the history taken back or done again): U R D L arrow keys, x another key,
// N "Neu", t a timer tick, O the panel's OK, G "Geheimcode eingeben",
// 0..9 keypad digits, P the keypad's OK, Z takes the last step back, Y does
// it again. A click the player could not make
// at that moment (O without the panel, digits without the keypad, ...) does
// nothing. Returns false with a message for an unknown letter.
bool TastenFuettern(Spiel& spiel, const std::string& tasten, DateiFehler* fehler);

// The game's state as the replay prints it.
std::string ZustandAlsJson(const Spiel& spiel, const Aufnahme& fx);

// Sets up level nr in basis (which holds Level/), plays tasten, returns the
// JSON, or nothing with a message when the level file cannot be read, or
// when a level or the code file the keys lead to cannot be read.
std::optional<std::string> Replay(const std::filesystem::path& basis, int nr, const std::string& tasten,
                                  bool soundAus, DateiFehler* fehler);

}  // namespace kribbo
