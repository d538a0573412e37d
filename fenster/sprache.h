// The language of the windows: German (the texts as the code writes them) or
// English (i18n/kribbo_en.ts, built into the program). Chosen in the settings
// window or by --sprache, kept in the player's settings (QSettings "Kribbo",
// "Kribbo": key sprache, "de" or "en"); German when nothing is kept.
#pragma once
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kribbo {

enum class Sprache { Deutsch, Englisch };

// "de" or "en"; anything else none.
std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel);
const char* SpracheKuerzel(Sprache s);

// The kept choice; German when none is kept or it reads neither "de" nor "en".
Sprache SpracheGemerkt();
// Keeps the choice; on failure false, with a sentence in *meldung.
bool SpracheMerken(Sprache s, QString* meldung);

// Speaks s from now on: Qt's translator (the application must exist) and the
// translator of the texts below the windows (hints, checks, tile names). False
// when the English texts cannot be loaded; the windows stay German then.
bool SpracheEinsetzen(Sprache s);
Sprache AktuelleSprache();

// A text of kontext in language s, whatever the windows speak now: the
// settings window answers a change of language in the language chosen.
QString TextIn(Sprache s, const char* kontext, const char* text);

// A text the rules write into the game's state in German (the replay's JSON
// holds it so): in the player's language. The level label, the success
// panel's lines; a text of another form stays as it is.
QString AnzeigeText(const std::string& deutsch);

// A date as the game writes it for the player ("13.12.2026"): German as it
// is, English "13 December 2026"; a text of another form stays as it is.
QString DatumAnzeige(const std::string& deutsch);

// A set's name or a level's title as shown: the names the game gives the
// puzzle of the day ("Rätsel des Tages", "Rätsel vom 13.12.2026") in the
// player's language; a designer's own stays as written.
QString NamenAnzeige(const std::string& deutsch);

}  // namespace kribbo
