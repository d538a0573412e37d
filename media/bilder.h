// The picture store: every picture of the game and the editor, drawn at
// start-up in the 16 colours of the standard palette. Nothing is read from a
// picture file. The engine names pictures by Bild; this maps them to pixels.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <array>
#include <bitset>

#include "board/bild.h"

namespace kribbo {

// The colour marks: a small white shape with a black edge in the middle of
// every ball, hole and oil, one shape per colour (the same on all three), so
// that the colours are told apart by shape too. Off unless the player turns
// them on in the settings window.
enum class Farbzeichen : std::uint8_t { Keins, Kreis, Kreuz, Dreieck };

// The mark a picture carries while the marks are on: red Kreis, blue Kreuz,
// yellow Dreieck; Keins for every picture without one of the three colours.
Farbzeichen FarbzeichenVon(Bild b);

// The mark alone, 10 x 10: the white shape of 8 x 8 pixels in the middle and
// its black edge, transparent around; a null image for Keins.
QImage ZeichneFarbzeichen(Farbzeichen z);

// Draws one picture: 32 x 32 ARGB (imgEnde 65 x 58); transparent pixels have
// alpha 0, all others are one of the 16 palette colours. Bild::Keins gives a
// null image. With farbzeichen, balls, holes and oil carry their colour's
// mark; every other picture is the same either way. Needs no application
// object.
QImage ZeichneBild(Bild b, bool farbzeichen = false);

// The mark of a box on its parking place, drawn over the box: a green disc
// with a white tick in the top right corner, the rest transparent; 32 x 32,
// palette colours only.
QImage ZeichneParkmarke();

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

// Pixmaps of every picture, each drawn the first time it is asked for (needs
// a QGuiApplication; the window's thread only): a start draws only the
// pictures its first board shows.
class BilderLager {
 public:
  static const BilderLager& Instanz();
  const QPixmap& Pixmap(Bild b) const {
    const auto i = static_cast<size_t>(b);
    if (!gezeichnet_[i]) Zeichnen(b);
    return pixmaps_[i];
  }

  // Whether the balls, holes and oil carry their colour marks (at start: no).
  bool FarbzeichenAn() const { return farbzeichen_; }
  // Draws the pictures with a colour anew, with or without the marks. Every
  // label that shows one of them (also through a Massstab) takes the new
  // picture, and every window repaints.
  static void FarbzeichenSetzen(bool an);

  // ZeichneParkmarke as a pixmap, drawn at its first use.
  const QPixmap& Parkmarke() const {
    if (parkmarke_.isNull()) parkmarke_ = QPixmap::fromImage(ZeichneParkmarke());
    return parkmarke_;
  }

  const QCursor& Hand() const { return hand_; }
  const QIcon& SpielIcon() const { return spielIcon_; }   // the figure looking up
  const QIcon& EditorIcon() const { return editorIcon_; }  // the start marker

 private:
  BilderLager();
  void Zeichnen(Bild b) const;
  mutable std::array<QPixmap, BildAnzahl> pixmaps_;
  mutable std::bitset<BildAnzahl> gezeichnet_;
  mutable QPixmap parkmarke_;
  bool farbzeichen_ = false;
  QCursor hand_;
  QIcon spielIcon_, editorIcon_;
};

}  // namespace kribbo
