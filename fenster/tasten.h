// The keys of the game window and of the editor, one table each: the window
// dispatches by it, the F1 help and the editor's tool tips list it, and the
// README mirrors it. A row: where the key acts, how the help spells it, what
// it does, the command, and the key presses that mean it.
#pragma once
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <array>
#include <optional>

namespace kribbo {

// One key press a row answers to. Only the modifiers in zaehlen are looked
// at; of those exactly mods must be held. bis: the last key of a range
// (0 to 9), else the key itself.
struct Kombi {
  int taste = 0;
  int mods = 0;
  int zaehlen = 0;
  int bis = 0;
  constexpr bool Passt(int key, int gehalten) const {
    return key >= taste && key <= (bis ? bis : taste) && (gehalten & zaehlen) == mods;
  }
};

namespace kombi {
inline constexpr int kStrg = Qt::ControlModifier, kUmsch = Qt::ShiftModifier, kAlt = Qt::AltModifier,
                     kMeta = Qt::MetaModifier;
inline constexpr int kBefehlsMods = kStrg | kAlt | kMeta;
// Held alone or with Shift; Ctrl, Alt or Meta make it another key.
constexpr Kombi Ohne(int k, int bis = 0) { return {k, 0, kBefehlsMods, bis}; }
// With Ctrl (and Shift or not), without Alt and Meta.
constexpr Kombi Strg(int k) { return {k, kStrg, kBefehlsMods, 0}; }
// With exactly these modifiers, Shift included.
constexpr Kombi Genau(int k, int mods) { return {k, mods, kBefehlsMods | kUmsch, 0}; }
// Whatever is held with it.
constexpr Kombi Immer(int k) { return {k, 0, 0, 0}; }
// Ctrl held, the rest as it may be.
constexpr Kombi MitStrg(int k) { return {k, kStrg, kStrg, 0}; }
}  // namespace kombi

// What a key of the game window does.
enum class TastenBefehl {
  Bewegen, Neu, Geheimcode, Ende, Zurueck, Vor, Hinweis, ToteFelder, Liste, NaechsterUngeloester, Vorfuehren,  // Spiel
  LoesungenSpeichern, Tagesraetsel,
  Weiter,                                                 // Erfolgsmeldung
  Ziffer, ZifferWeg, CodeOk, TastenfeldZu,                // Tastenfeld
  Hilfe, Vollbild, VollbildAus, Groesse, Passend          // Fenster
};

// Where a key acts; a row of an area that is not open is passed by.
enum class Bereich { Spiel, Erfolgsmeldung, Tastenfeld, Fenster };

struct TastenZeile {
  Bereich bereich;
  const char* taste;  // as the help spells it; both German, translated where shown (context kribbo::Tasten)
  const char* wirkung;
  TastenBefehl befehl;
  std::array<Kombi, 4> kombis;
};

// The name of an area, as the help heads its rows, in the player's language.
QString BereichName(Bereich b);

inline constexpr auto kTasten = [] {
  using namespace kombi;
  using B = Bereich;
  using F = TastenBefehl;
  return std::array<TastenZeile, 23>{{
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Pfeiltasten"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Figur drehen und bewegen"), F::Bewegen,
       {Immer(Qt::Key_Left), Immer(Qt::Key_Up), Immer(Qt::Key_Right), Immer(Qt::Key_Down)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+N"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Neu: Level von vorn"), F::Neu, {Strg(Qt::Key_N)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+G"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Geheimcode eingeben"), F::Geheimcode, {Strg(Qt::Key_G)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+Q"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Ende"), F::Ende, {Strg(Qt::Key_Q)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Rücktaste, Strg+Z"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Zug zurücknehmen"), F::Zurueck,
       {Genau(Qt::Key_Backspace, 0), Genau(Qt::Key_Z, kStrg)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+Y, Strg+Umschalt+Z"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Zug wiederholen"), F::Vor,
       {Genau(Qt::Key_Y, kStrg), Genau(Qt::Key_Z, kStrg | kUmsch)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "H"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Hinweis: was, wohin, Schritt"), F::Hinweis, {Ohne(Qt::Key_H)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "T"), QT_TRANSLATE_NOOP("kribbo::Tasten", "tote Felder zeigen, verbergen"), F::ToteFelder, {Ohne(Qt::Key_T)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "L"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Levelübersicht: Level, Sätze wählen; U: nur ungelöste"), F::Liste, {Ohne(Qt::Key_L)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "N"), QT_TRANSLATE_NOOP("kribbo::Tasten", "nächster ungelöster Level"), F::NaechsterUngeloester, {Ohne(Qt::Key_N)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "V"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Lösung vorführen: deine beste, sonst die des Rechners"), F::Vorfuehren, {Ohne(Qt::Key_V)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+E"), QT_TRANSLATE_NOOP("kribbo::Tasten", "deine besten Lösungen in eine Datei schreiben"), F::LoesungenSpeichern, {Strg(Qt::Key_E)}},
      {B::Spiel, QT_TRANSLATE_NOOP("kribbo::Tasten", "R"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Rätsel des Tages spielen"), F::Tagesraetsel, {Ohne(Qt::Key_R)}},
      {B::Erfolgsmeldung, QT_TRANSLATE_NOOP("kribbo::Tasten", "Eingabe, Leertaste, Esc"), QT_TRANSLATE_NOOP("kribbo::Tasten", "OK: weiter zum nächsten Level"), F::Weiter,
       {Ohne(Qt::Key_Return), Ohne(Qt::Key_Enter), Ohne(Qt::Key_Space), Ohne(Qt::Key_Escape)}},
      {B::Tastenfeld, QT_TRANSLATE_NOOP("kribbo::Tasten", "0 bis 9"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Ziffer tippen"), F::Ziffer, {Ohne(Qt::Key_0, Qt::Key_9)}},
      {B::Tastenfeld, QT_TRANSLATE_NOOP("kribbo::Tasten", "Rücktaste"), QT_TRANSLATE_NOOP("kribbo::Tasten", "letzte Ziffer löschen"), F::ZifferWeg, {Ohne(Qt::Key_Backspace)}},
      {B::Tastenfeld, QT_TRANSLATE_NOOP("kribbo::Tasten", "Eingabe"), QT_TRANSLATE_NOOP("kribbo::Tasten", "OK: Geheimcode prüfen"), F::CodeOk, {Ohne(Qt::Key_Return), Ohne(Qt::Key_Enter)}},
      {B::Tastenfeld, QT_TRANSLATE_NOOP("kribbo::Tasten", "Esc"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Tastenfeld schließen"), F::TastenfeldZu, {Ohne(Qt::Key_Escape)}},
      {B::Fenster, QT_TRANSLATE_NOOP("kribbo::Tasten", "F1"), QT_TRANSLATE_NOOP("kribbo::Tasten", "diese Hilfe"), F::Hilfe, {Immer(Qt::Key_F1)}},
      {B::Fenster, QT_TRANSLATE_NOOP("kribbo::Tasten", "F11"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Vollbild an und aus"), F::Vollbild, {Immer(Qt::Key_F11)}},
      {B::Fenster, QT_TRANSLATE_NOOP("kribbo::Tasten", "Esc"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Vollbild verlassen"), F::VollbildAus, {Immer(Qt::Key_Escape)}},
      {B::Fenster, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+Plus, Strg+Minus"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Fenster größer, kleiner"), F::Groesse,
       {MitStrg(Qt::Key_Plus), MitStrg(Qt::Key_Equal), MitStrg(Qt::Key_Minus)}},
      {B::Fenster, QT_TRANSLATE_NOOP("kribbo::Tasten", "Strg+0"), QT_TRANSLATE_NOOP("kribbo::Tasten", "Größe passend zum Bildschirm"), F::Passend, {MitStrg(Qt::Key_0)}},
  }};
}();

// Which areas take keys now.
struct TastenLage {
  bool erfolgsmeldung = false;
  bool tastenfeld = false;
  bool vollbild = false;  // Escape leaves it only then
};

// The row a key press means, looked up in the order the player expects: an
// open success panel, then an open keypad, then the window, then the game.
std::optional<TastenBefehl> TasteDeuten(int key, int gehalten, const TastenLage& lage);

// The keys while a solution is shown (V): a table of their own, looked up
// before the game's; the window's keys (F1, F11, the size) still work then,
// everything else waits until the playback ends.
enum class VorfuehrBefehl { Pause, Vor, Zurueck, Anfang, Ende, Schneller, Langsamer, Uebernehmen, Beenden };

// Their texts have a context of their own: "Ende" is the key here, not
// leaving the game.
struct VorfuehrZeile {
  const char* taste;  // as the help spells it
  const char* wirkung;
  VorfuehrBefehl befehl;
  std::array<Kombi, 3> kombis;
};

inline constexpr auto kVorfuehrTasten = [] {
  using namespace kombi;
  using V = VorfuehrBefehl;
  return std::array<VorfuehrZeile, 9>{{
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Leertaste"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Pause, weiter"), V::Pause, {Ohne(Qt::Key_Space)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Pfeil rechts"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "ein Schritt vor (hält an)"), V::Vor, {Ohne(Qt::Key_Right)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Pfeil links"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "ein Schritt zurück (hält an)"), V::Zurueck, {Ohne(Qt::Key_Left)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Pos1"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "zum Anfang"), V::Anfang, {Ohne(Qt::Key_Home)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Ende"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "zum Ende"), V::Ende, {Ohne(Qt::Key_End)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Plus"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "schneller (fünf Stufen)"), V::Schneller, {Ohne(Qt::Key_Plus), Ohne(Qt::Key_Equal)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Minus"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "langsamer"), V::Langsamer, {Ohne(Qt::Key_Minus)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Eingabe"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "übernehmen: von hier an selbst spielen"), V::Uebernehmen, {Ohne(Qt::Key_Return), Ohne(Qt::Key_Enter)}},
      {QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Esc, V"), QT_TRANSLATE_NOOP("kribbo::VorfuehrTasten", "Vorführung beenden"), V::Beenden, {Ohne(Qt::Key_Escape), Ohne(Qt::Key_V)}},
  }};
}();

// The row a key press means while a solution is shown.
std::optional<VorfuehrBefehl> VorfuehrTasteDeuten(int key, int gehalten);

// The editor's keys: the window makes a shortcut of each, its bar's tool tip
// lists them with the line about dragging.
struct EditorTaste {
  const char* taste;
  const char* wirkung;
  const char* kurz;  // for the short line under the palette's tool tips; nullptr: not there
  int kombi;         // a QKeySequence's key and modifiers
};
inline constexpr std::array<EditorTaste, 8> kEditorTasten = {{
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F5"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Zeichnung ausprobieren (Spielfenster, \"Ende\" kehrt zurück)"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F5 ausprobieren"), Qt::Key_F5},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F6"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "prüfen, ob der Level lösbar ist"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F6 prüfen"), Qt::Key_F6},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F7"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Vorschlag: einen Level erfinden lassen (leicht, mittel, schwer, meister)"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "F7 Vorschlag"), Qt::Key_F7},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+Z"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Malschritt zurücknehmen"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+Z/Strg+Y zurück/vor"), (Qt::CTRL | Qt::Key_Z).toCombined()},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+Y"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Malschritt wiederholen"), nullptr, (Qt::CTRL | Qt::Key_Y).toCombined()},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+Umschalt+Z"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Malschritt wiederholen"), nullptr, (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined()},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+C"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Zeichnung als Level-Text kopieren"), nullptr, (Qt::CTRL | Qt::Key_C).toCombined()},
    {QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+V"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Level-Text oder Kisten-Level einfügen"), QT_TRANSLATE_NOOP("kribbo::EditorTasten", "Strg+V einfügen"), (Qt::CTRL | Qt::Key_V).toCombined()},
}};

}  // namespace kribbo
