// The picture store: every picture of the game and the editor, drawn at
// start-up in the 16 colours of the standard palette. Nothing is read from a
// picture file. The engine names pictures by Bild; this maps them to pixels.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <array>

#include "board/bild.h"

namespace kribbo {

// Draws one picture: 32 x 32 ARGB (imgEnde 65 x 58); transparent pixels have
// alpha 0, all others are one of the 16 palette colours. Bild::Keins gives a
// null image. Needs no application object.
QImage ZeichneBild(Bild b);

// The hand pointer: white hand, black outline, index finger up, 32 x 32,
// hot spot at (8, 1).
QImage ZeichneHand();
inline constexpr int HandHotX = 8;
inline constexpr int HandHotY = 1;

// The 16 colours of the standard 16-colour palette.
namespace Palette {
inline constexpr QRgb Schwarz = 0xff000000, Dunkelrot = 0xff800000, Dunkelgruen = 0xff008000,
                      Oliv = 0xff808000, Marine = 0xff000080, Lila = 0xff800080, Petrol = 0xff008080,
                      Hellgrau = 0xffc0c0c0, Dunkelgrau = 0xff808080, Rot = 0xffff0000,
                      Gruen = 0xff00ff00, Gelb = 0xffffff00, Blau = 0xff0000ff, Magenta = 0xffff00ff,
                      Cyan = 0xff00ffff, Weiss = 0xffffffff;
inline constexpr std::array<QRgb, 16> Alle = {Schwarz, Dunkelrot, Dunkelgruen, Oliv, Marine, Lila,
                                              Petrol, Hellgrau, Dunkelgrau, Rot, Gruen, Gelb,
                                              Blau, Magenta, Cyan, Weiss};
}  // namespace Palette

// Pixmaps of every picture, made once on first use (needs a QGuiApplication).
class BilderLager {
 public:
  static const BilderLager& Instanz();
  const QPixmap& Pixmap(Bild b) const { return pixmaps_[static_cast<size_t>(b)]; }
  const QCursor& Hand() const { return hand_; }
  const QIcon& SpielIcon() const { return spielIcon_; }   // the figure looking up
  const QIcon& EditorIcon() const { return editorIcon_; }  // the start marker

 private:
  BilderLager();
  std::array<QPixmap, BildAnzahl> pixmaps_;
  QCursor hand_;
  QIcon spielIcon_, editorIcon_;
};

}  // namespace kribbo
