// Texts the player reads in the windows. The German text written in the code
// is the text itself; a window that plays in another language hands in a
// translator, and every text goes through it. The command line hands in none,
// so its output stays German whatever the windows speak.
#pragma once
#include <initializer_list>
#include <string>

// Marks a text in a table (a const char* that is shown later): it stays as it
// is and is translated where it is shown, with the same context.
#define KRIBBO_TEXT(kontext, text) text

namespace kribbo {

// Gives the text in the player's language; kontext groups the texts.
using Uebersetzer = std::string (*)(const char* kontext, const char* text);

// nullptr: German again. Safe to call from any thread, though the windows set
// it once before they open.
void UebersetzerSetzen(Uebersetzer u);

// The text in the player's language: German when no translator is set.
std::string Sprachtext(const char* kontext, const char* text);

// text with %1, %2, ... replaced by werte in order (as QString::arg does, so a
// translation may put them elsewhere).
std::string Einsetzen(std::string text, std::initializer_list<std::string> werte);

}  // namespace kribbo
