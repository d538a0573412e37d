// The key table read as the window reads it: which command a key press
// means, where two areas want the same key.
#include <gtest/gtest.h>

#include "fenster/tasten.h"

namespace kribbo {
namespace {

// Each pair of rows pins one choice. Backspace gives Zurueck with nothing open but ZifferWeg with
// the keypad. Escape in vollFeld gives TastenfeldZu rather than VollbildAus, so the keypad comes
// before full screen. Modifiers count too: Shift+H is a hint but Ctrl+H is nothing, and
// Ctrl+Shift+N is Neu but Ctrl+Alt+N is nothing, while F1 still means Hilfe with Alt held.
TEST(Tasten, AKeyMeansTheCommandOfTheAreaThatIsOpen) {
  // Qt's modifier flags as plain ints, so that a case can OR them together, as Ctrl+Shift+Z does
  // with strg | umsch.
  constexpr int strg = Qt::ControlModifier, umsch = Qt::ShiftModifier, alt = Qt::AltModifier;
  // Going by the cases that use them, the three TastenLage flags stand in order for the panel, the
  // keypad and full screen; vollFeld has the keypad open in full screen.
  const TastenLage frei{}, feld{false, true, false}, panel{true, false, false}, voll{false, false, true},
      vollFeld{false, true, true};
  struct Fall {
    const char* name;
    int key, mods;
    TastenLage lage;
    // Empty when the key must mean no command in that state.
    std::optional<TastenBefehl> befehl;
  };
  using B = TastenBefehl;
  const Fall faelle[] = {
      {"Backspace takes a move back", Qt::Key_Backspace, 0, frei, B::Zurueck},
      {"Backspace on the keypad takes a digit", Qt::Key_Backspace, 0, feld, B::ZifferWeg},
      {"Shift+Backspace is no undo", Qt::Key_Backspace, umsch, frei, std::nullopt},
      {"Ctrl+Shift+Z does again", Qt::Key_Z, strg | umsch, frei, B::Vor},
      {"Z alone is nothing", Qt::Key_Z, 0, frei, std::nullopt},
      {"a digit without the keypad is nothing", Qt::Key_5, 0, frei, std::nullopt},
      {"a digit on the keypad", Qt::Key_5, 0, feld, B::Ziffer},
      {"a number-pad digit on the keypad", Qt::Key_7, Qt::KeypadModifier, feld, B::Ziffer},
      {"Ctrl+0 on the keypad fits the screen", Qt::Key_0, strg, feld, B::Passend},
      {"Escape on the keypad in full screen closes the keypad", Qt::Key_Escape, 0, vollFeld, B::TastenfeldZu},
      {"Escape in full screen leaves it", Qt::Key_Escape, 0, voll, B::VollbildAus},
      {"Escape in a window is nothing", Qt::Key_Escape, 0, frei, std::nullopt},
      {"Space on the panel", Qt::Key_Space, 0, panel, B::Weiter},
      {"Enter on the panel", Qt::Key_Return, 0, panel, B::Weiter},
      {"Ctrl+Right moves", Qt::Key_Right, strg, frei, B::Bewegen},
      {"Shift+H asks for a hint", Qt::Key_H, umsch, frei, B::Hinweis},
      {"Ctrl+H is no hint", Qt::Key_H, strg, frei, std::nullopt},
      {"T shows or hides the dead cells", Qt::Key_T, 0, frei, B::ToteFelder},
      {"Ctrl+Alt+N is no Neu", Qt::Key_N, strg | alt, frei, std::nullopt},
      {"Ctrl+Shift+N is Neu", Qt::Key_N, strg | umsch, frei, B::Neu},
      {"Ctrl+G on the open keypad", Qt::Key_G, strg, feld, B::Geheimcode},
      {"Ctrl+Minus", Qt::Key_Minus, strg, frei, B::Groesse},
      {"F1 with Alt held", Qt::Key_F1, alt, frei, B::Hilfe},
  };
  // Presence is checked for every case. The values are compared only when both sides hold one,
  // since dereferencing an empty optional is undefined.
  for (const Fall& f : faelle) {
    const auto b = TasteDeuten(f.key, f.mods, f.lage);
    EXPECT_EQ(b.has_value(), f.befehl.has_value()) << f.name;
    if (b && f.befehl) {
      EXPECT_EQ(static_cast<int>(*b), static_cast<int>(*f.befehl)) << f.name;
    }
  }
}

// While a solution is shown its own table comes first; a key it does not
// name (the window's Ctrl+Plus, an arrow up) is left to the window.
TEST(Tasten, ThePlaybackKeysMeanTheirRows) {
  constexpr int strg = Qt::ControlModifier, umsch = Qt::ShiftModifier;
  using V = VorfuehrBefehl;
  struct Fall {
    const char* name;
    int key, mods;
    std::optional<VorfuehrBefehl> befehl;
  };
  // Plus arrives either as Key_Plus with Shift or as Key_Equal without it, and both must speed up.
  // Ctrl+Plus and F1 come back empty, so the window's own table still gets them.
  const Fall faelle[] = {
      {"Space", Qt::Key_Space, 0, V::Pause},
      {"Plus typed with Shift", Qt::Key_Plus, umsch, V::Schneller},
      {"the key that holds Plus", Qt::Key_Equal, 0, V::Schneller},
      {"Minus", Qt::Key_Minus, 0, V::Langsamer},
      {"Ctrl+Plus is the window's size", Qt::Key_Plus, strg, std::nullopt},
      {"End", Qt::Key_End, 0, V::Ende},
      {"the number pad's Enter", Qt::Key_Enter, Qt::KeypadModifier, V::Uebernehmen},
      {"V ends it", Qt::Key_V, 0, V::Beenden},
      {"an arrow up is nothing", Qt::Key_Up, 0, std::nullopt},
      {"F1 is the window's", Qt::Key_F1, 0, std::nullopt},
  };
  for (const Fall& f : faelle) {
    // Takes no TastenLage: the playback table reads only the key and its modifiers.
    const auto b = VorfuehrTasteDeuten(f.key, f.mods);
    EXPECT_EQ(b.has_value(), f.befehl.has_value()) << f.name;
    if (b && f.befehl) {
      EXPECT_EQ(static_cast<int>(*b), static_cast<int>(*f.befehl)) << f.name;
    }
  }
}

}  // namespace
}  // namespace kribbo
