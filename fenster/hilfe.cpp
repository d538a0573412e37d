/*
 * Lays out and paints the help overlay's three pages: keys, tiles and mouse. The text comes from
 * tables (kTasten, kVorfuehrTasten, kKacheln, the mouse list) turned into blocks of HilfeEintrag,
 * each headed by an entry with kopf set. The Anordnen functions place entries in logical pixels.
 * paintEvent scales by the whole factor k of the widget's width over kGroesse. Text is measured at
 * every factor up to kHoechsterFaktor and drawn at k times its point size, so a layout fits
 * whichever factor paints.
 */
#include "fenster/hilfe.h"
#include "fenster/schrift.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>

#include "board/kacheln.h"
#include "fenster/einstellungen.h"
#include "media/bilder.h"

namespace kribbo {

const std::vector<KachelZeile>& KachelLegende() {
  // The lines and their order come from the tile table's legend column.
  static const std::vector<KachelZeile> zeilen = [] {
    std::vector<KachelZeile> z;
    // Built once. Tiles with the same legend index share a row, which takes the last non-empty
    // legendenText met. Each tile adds its legend picture, or its own picture, plus an optional
    // extra picture. A row no tile names stays empty.
    for (const KachelArt& k : kKacheln) {
      if (k.legende < 0) continue;
      // The list grows to reach the index, so indices may come in any order.
      if (z.size() <= static_cast<std::size_t>(k.legende)) z.resize(static_cast<std::size_t>(k.legende) + 1);
      KachelZeile& zeile = z[static_cast<std::size_t>(k.legende)];
      if (!k.legendenText.empty()) zeile.text = k.legendenText;
      zeile.bilder.push_back(k.legendenBild != Bild::Keins ? k.legendenBild : k.bild);
      if (k.legendenZusatz != Bild::Keins) zeile.bilder.push_back(k.legendenZusatz);
    }
    return z;
  }();
  return zeilen;
}

std::vector<std::vector<HilfeEintrag>> HilfeTastenBloecke() {
  std::vector<std::vector<HilfeEintrag>> bloecke;
  std::optional<Bereich> bereich;
  for (const TastenZeile& t : kTasten) {
    // A heading block starts whenever the area changes, so an area split across kTasten gets two
    // blocks.
    if (t.bereich != bereich) {
      bereich = t.bereich;
      bloecke.push_back({{true, BereichName(t.bereich).toStdString(), ""}});
    }
    bloecke.back().push_back({false, QCoreApplication::translate("kribbo::Tasten", t.taste).toStdString(),
                              QCoreApplication::translate("kribbo::Tasten", t.wirkung).toStdString()});
  }
  // The demonstration keys follow as one last block with their own heading.
  bloecke.push_back({{true, QCoreApplication::translate("kribbo::Hilfe", "Vorführung einer Lösung (nach V)").toStdString(), ""}});
  for (const VorfuehrZeile& t : kVorfuehrTasten)
    bloecke.back().push_back({false, QCoreApplication::translate("kribbo::VorfuehrTasten", t.taste).toStdString(),
                              QCoreApplication::translate("kribbo::VorfuehrTasten", t.wirkung).toStdString()});
  return bloecke;
}

std::vector<std::vector<HilfeEintrag>> HilfeMausBloecke() {
  // What README's "Playing by the mouse" says, in short.
  static constexpr const char* kMaus[][2] = {
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Klick auf ein Feld"),
       QT_TRANSLATE_NOOP("kribbo::Hilfe", "die Figur geht dorthin, Schritt für Schritt wie mit den Pfeiltasten")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Klick auf Kiste, Kugel, Stern"),
       QT_TRANSLATE_NOOP("kribbo::Hilfe", "blau markiert, wohin es sich schieben lässt; ein Klick dorthin schiebt es")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Ziehen"),
       QT_TRANSLATE_NOOP("kribbo::Hilfe", "Kiste, Kugel oder Stern auf ein markiertes Feld ziehen: schiebt es dorthin")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Klick daneben, Esc"), QT_TRANSLATE_NOOP("kribbo::Hilfe", "Markierung weg")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Rechtsklick, Rad zu dir"), QT_TRANSLATE_NOOP("kribbo::Hilfe", "Zug zurücknehmen")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Rad von dir weg"), QT_TRANSLATE_NOOP("kribbo::Hilfe", "Zug wiederholen")},
      {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Taste oder Klick beim Gehen"), QT_TRANSLATE_NOOP("kribbo::Hilfe", "hält die Figur an")},
  };
  // One block: the heading first, then one entry per kMaus row; MausAnordnen and MausMalen read it
  // as block 0 and skip entry 0.
  std::vector<std::vector<HilfeEintrag>> bloecke{{{true, QCoreApplication::translate("kribbo::Hilfe", "Maus").toStdString(), ""}}};
  for (const auto& z : kMaus)
    bloecke.back().push_back({false, QCoreApplication::translate("kribbo::Hilfe", z[0]).toStdString(),
                              QCoreApplication::translate("kribbo::Hilfe", z[1]).toStdString()});
  return bloecke;
}

std::vector<std::pair<QRect, QRect>> MausAnordnen() {
  const auto bloecke = HilfeMausBloecke();
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  std::vector<std::pair<QRect, QRect>> orte;
  // Below the heading, which is drawn from kOben to kOben + 22 with its rule at kOben + 23.
  int y = Hilfe::kOben + 26;  // under the heading
  for (size_t i = 1; i < bloecke[0].size(); ++i) {
    const HilfeEintrag& e = bloecke[0][i];
    // A row is as tall as the taller of its wrapped key and wrapped text, plus 6. The text column
    // starts 6 pixels after the key column's end.
    const int hoch = std::max(HilfeTextGroesse(HilfeSchrift(true), Hilfe::kMausTasteBreite, flags, QString::fromStdString(e.taste)).height(),
                              HilfeTextGroesse(HilfeSchrift(false), Hilfe::kMausTextBreite, flags, QString::fromStdString(e.wirkung)).height()) + 6;
    orte.emplace_back(QRect(Hilfe::kSpalteX[0] + 6, y, Hilfe::kMausTasteBreite, hoch),
                      QRect(Hilfe::kSpalteX[0] + 12 + Hilfe::kMausTasteBreite, y, Hilfe::kMausTextBreite, hoch));
    y += hoch;
  }
  return orte;
}

TastenAnordnung TastenAnordnen(const std::vector<std::vector<int>>& bloecke) {
  // With kUnten not below kOben the height is 0, nothing fits, and the second pass ends at row
  // height 12.
  const int hoehe = Hilfe::kOben < Hilfe::kUnten ? Hilfe::kUnten - Hilfe::kOben : 0;
  std::vector<int> je;  // rows per block
  for (const auto& b : bloecke) {
    int n = 0;
    // Every entry takes at least one row; HilfeZeilenVon gives 1 or 2.
    for (int z : b) n += std::max(1, z);
    je.push_back(n);
  }
  int gesamt = 0;
  for (int n : je) gesamt += n;
  // Every line in order; the first of column 2 is erster (a line index).
  auto setzen = [&](int zeile, size_t erster) {
    // setzen places every entry in order. At entry index erster it switches to column 1 and
    // restarts at the top; an entry's top is kOben plus the rows above it times zeile.
    TastenAnordnung a;
    a.zeile = zeile;
    int spalte = 0, belegt = 0;
    size_t i = 0;
    for (const auto& b : bloecke)
      for (int z : b) {
        if (i++ == erster) spalte = 1, belegt = 0;
        a.orte.emplace_back(Hilfe::kSpalteX[static_cast<size_t>(spalte)], Hilfe::kOben + belegt * zeile);
        belegt += std::max(1, z);
      }
    a.passt = true;
    return a;
  };
  // The areas kept whole, the two columns as even as can be.
  for (int zeile = 18; zeile >= 14; --zeile) {
    // First pass, row heights 18 down to 14: each split between whole blocks that fits both
    // columns is tried, and the smallest taller column wins. Example with blocks of 10, 8 and 6
    // rows and 16 rows of room: splits give 0/24, 10/14, 18/6 and 24/0, and only 10/14 fits.
    const int platz = hoehe / zeile;
    int links = 0, bester = INT_MAX;
    size_t zeilenLinks = 0, zeilenVorher = 0;
    for (size_t b = 0; b <= je.size(); ++b) {
      const int mehr = std::max(links, gesamt - links);
      if (links <= platz && gesamt - links <= platz && mehr < bester) {
        bester = mehr;
        // Counts entries, not rows, because setzen switches column by entry index.
        zeilenLinks = zeilenVorher;
      }
      if (b < je.size()) {
        links += je[b];
        zeilenVorher += bloecke[b].size();
      }
    }
    if (bester != INT_MAX) return setzen(zeile, zeilenLinks);
  }
  // Else an area goes on in the second column (never after its heading alone).
  std::vector<std::pair<int, bool>> zeilen;  // rows, a heading
  // Second pass, row heights 18 down to 12: column 1 takes entries while they fit, so a block may
  // continue in column 2.
  for (const auto& b : bloecke)
    for (size_t i = 0; i < b.size(); ++i) zeilen.emplace_back(std::max(1, b[i]), i == 0);
  for (int zeile = 18; zeile >= 12; --zeile) {
    const int platz = hoehe / zeile;
    int links = 0;
    size_t erster = 0;
    while (erster < zeilen.size() && links + zeilen[erster].first <= platz) links += zeilen[erster++].first;
    // A heading left last in column 1 moves to column 2 with its block.
    if (erster > 0 && erster < zeilen.size() && zeilen[erster - 1].second) {
      --erster;
      links -= zeilen[erster].first;
    }
    // At row height 12 the layout is returned even when column 2 overflows, with passt false.
    if (gesamt - links <= platz || zeile == 12) {
      TastenAnordnung a = setzen(zeile, erster);
      a.passt = gesamt - links <= platz;
      return a;
    }
  }
  return {};
}

namespace {

constexpr double kTastenPunkte = 8;
constexpr const char* kReiterText[Hilfe::kSeiten] = {QT_TRANSLATE_NOOP("kribbo::Hilfe", "Tasten"),
                                                      QT_TRANSLATE_NOOP("kribbo::Hilfe", "Kacheln"),
                                                      QT_TRANSLATE_NOOP("kribbo::Hilfe", "Maus")};

}  // namespace

QFont HilfeSchrift(bool taste) { return Schrift(kTastenPunkte, taste); }

// Measures at each factor 1..kHoechsterFaktor, with the width scaled alike, then divides back
// rounding up and keeps the largest size. A rendered text's pixel size need not scale exactly with
// its font, so a rectangle that fits every factor fits the one painting. Example: 101 pixels at k
// = 2 gives (101 + 1) / 2 = 51.
QSize HilfeTextGroesse(const QFont& f, int breite, int flags, const QString& text) {
  QSize g;
  for (int k = 1; k <= Hilfe::kHoechsterFaktor; ++k) {
    QFont groesser = f;
    groesser.setPointSizeF(f.pointSizeF() * k);
    // The height of 1 << 20 leaves room enough that the bounding rectangle reports the whole
    // wrapped height.
    const QRect r = QFontMetrics(groesser).boundingRect(QRect(0, 0, breite * k, 1 << 20), flags, text);
    g = g.expandedTo(QSize((r.width() + k - 1) / k, (r.height() + k - 1) / k));
  }
  return g;
}

void HilfeTextMalen(QPainter& p, int k, const QRect& r, int flags, const QString& text, const QFont& f) {
  p.save();
  // The scale is dropped but the origin kept. The text is laid out at k times the point size in a
  // rectangle k times as large, rather than a small font being scaled up; callers still pass
  // logical rectangles.
  const QPointF ursprung = p.transform().map(QPointF(0, 0));
  p.resetTransform();
  p.translate(ursprung);
  QFont groesser = f;
  groesser.setPointSizeF(f.pointSizeF() * k);
  p.setFont(groesser);
  p.drawText(QRect(r.topLeft() * k, r.size() * k), flags, text);
  p.restore();
}

int HilfeZeilenVon(const HilfeEintrag& e) {
  if (e.kopf) return 1;
  // The height of one line of the plain font; effect text that wraps taller than this counts as
  // two rows.
  const int eine = HilfeTextGroesse(HilfeSchrift(false), 1000, 0, QStringLiteral("Xg")).height();
  // Two rows when the key overflows its column or the effect is too wide or wraps; never more than
  // two.
  const bool lang =
      HilfeTextGroesse(HilfeSchrift(true), 1000, 0, QString::fromStdString(e.taste)).width() > Hilfe::kTastenBreite - 6 ||
      HilfeTextGroesse(HilfeSchrift(false), 1000, 0, QString::fromStdString(e.wirkung)).width() > Hilfe::kWirkungBreite ||
      HilfeTextGroesse(HilfeSchrift(false), Hilfe::kWirkungBreite, Qt::TextWordWrap, QString::fromStdString(e.wirkung)).height() > eine;
  return lang ? 2 : 1;
}

QFont KachelSchrift(double punkte) { return Schrift(punkte, false); }

KachelAnordnung KachelnAnordnen() {
  const auto& legende = KachelLegende();
  const int n = static_cast<int>(legende.size());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  const int platz = Hilfe::kUnten - Hilfe::kKachelOben;
  KachelAnordnung a;
  // Tries 8 points down to 6 in quarter steps and returns the first size at which every legend row
  // and the colour-mark row fit in three columns. If none fits, the 6-point layout comes back with
  // passt false.
  for (double punkte = 8; punkte >= 6; punkte -= 0.25) {
    a = KachelAnordnung{};
    a.punkte = punkte;
    const QFont f = KachelSchrift(punkte);
    int spalte = 0, y = Hilfe::kKachelOben;
    bool passt = true;
    for (int i = 0; i <= n && passt; ++i) {
      const bool farben = i == n;  // the colour marks after the last tile
      // 33 pixels per picture; the text gets the rest of the column, starting 3 past the pictures
      // and ending 8 short of the column's end.
      const int bildBreite = farben ? kFarbzeichenHilfeBreite : 33 * static_cast<int>(legende[static_cast<size_t>(i)].bilder.size());
      const QString text = farben ? FarbzeichenHilfeText()
                                  : QCoreApplication::translate("Kachel", std::string(legende[static_cast<size_t>(i)].text).c_str());
      const int breite = Hilfe::kKachelSpalteBreite - bildBreite - 11;
      // At least 32 high, the pictures' height; the pictures are centred beside taller text.
      const int hoch = std::max(32, HilfeTextGroesse(f, breite, flags, text).height());
      // A row that would run past kUnten starts the next column, and a fourth column means no fit.
      if (y + hoch > Hilfe::kUnten) {
        if (++spalte >= 3) {
          passt = false;
          break;
        }
        y = Hilfe::kKachelOben;
      }
      const int x = 12 + spalte * Hilfe::kKachelSpalteBreite;
      a.bilder.emplace_back(x, y + (hoch - 32) / 2);
      a.texte.emplace_back(x + bildBreite + 3, y, breite, hoch);
      a.inhalt.push_back(text);
      // 6 pixels between rows.
      y += hoch + 6;
    }
    a.passt = passt;
    if (passt) return a;
  }
  (void)platz;
  return a;
}

Hilfe::Hilfe(QWidget* eltern) : QWidget(eltern) {
  setObjectName("Hilfe");
  setGeometry(QRect(QPoint(0, 0), kGroesse));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Hilfe::Zeigen() {
  // Opens on the first page every time.
  seite_ = 0;
  show();
  raise();
  update();
}

void Hilfe::SeiteSetzen(int s) {
  seite_ = std::clamp(s, 0, kSeiten - 1);
  update();
}

bool Hilfe::Taste(int key) {
  switch (key) {
    case Qt::Key_PageDown:
      SeiteSetzen(seite_ + 1);
      return true;
    case Qt::Key_PageUp:
      SeiteSetzen(seite_ - 1);
      return true;
    case Qt::Key_F1:
      // On the last page F1 returns false, leaving the key to the caller.
      if (seite_ + 1 >= kSeiten) return false;
      SeiteSetzen(seite_ + 1);
      return true;
    default: return false;
  }
}

// Tabs are 100 wide at 104-pixel steps, from y 30 to 50, just above the rule at 50.
QRect Hilfe::Reiter(int seite) { return QRect(12 + seite * 104, 30, 100, 20); }

void Hilfe::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // Maps the click back to logical pixels with the same whole factor paintEvent uses. A click on a
  // tab switches page; a click anywhere else closes the help.
  const int k = std::max(1, width() / kGroesse.width());
  const QPoint logisch = e->position().toPoint() / k;
  for (int s = 0; s < kSeiten; ++s)
    if (Reiter(s).contains(logisch)) return SeiteSetzen(s);
  hide();
}

void Hilfe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The window places this widget at its factor times the logical size.
  const int k = std::max(1, width() / kGroesse.width());
  p.scale(k, k);
  // With smooth pixmap transform off, each tile pixel becomes a k-by-k block under the scale.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  const QColor grund(24, 24, 48), rand(192, 192, 192), gelb(255, 255, 0);
  p.fillRect(QRect(2, 2, 635, 440), grund);
  p.setPen(rand);
  p.drawRect(QRect(2, 2, 634, 439));

  p.setPen(gelb);
  HilfeTextMalen(p, k, QRect(10, 4, 619, 24), Qt::AlignCenter, QCoreApplication::translate("kribbo::Hilfe", "Kribbo – Hilfe"),
                 Schrift(13, true));

  // The tabs: the page shown in yellow on a lighter ground.
  for (int s = 0; s < kSeiten; ++s) {
    const QRect r = Reiter(s);
    if (s == seite_) p.fillRect(r, QColor(60, 60, 110));
    p.setPen(s == seite_ ? gelb : rand);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    HilfeTextMalen(p, k, r, Qt::AlignCenter, QCoreApplication::translate("kribbo::Hilfe", kReiterText[s]), Schrift(9, s == seite_));
  }
  p.setPen(rand);
  HilfeTextMalen(p, k, QRect(240, 30, 387, 20), Qt::AlignRight | Qt::AlignVCenter,
                 QCoreApplication::translate("kribbo::Hilfe", "Seite %1 von %2").arg(seite_ + 1).arg(kSeiten), Schrift(7.5, false));
  p.drawLine(12, 50, 626, 50);

  // Page 0 shows keys, 1 tiles, and any other page the mouse; SeiteSetzen keeps seite_ within
  // 0..kSeiten - 1.
  if (seite_ == 0) TastenMalen(p, k, HilfeTastenBloecke());
  else if (seite_ == 1) KachelnMalen(p, k);
  else MausMalen(p, k);

  p.setPen(rand);
  HilfeTextMalen(p, k, QRect(10, 420, 619, 16), Qt::AlignCenter,
                 QCoreApplication::translate("kribbo::Hilfe", "Bild↓, Bild↑ oder F1: andere Seite · jede andere Taste oder ein Klick schließt die Hilfe"),
                 Schrift(7.5, false));
}

void Hilfe::TastenMalen(QPainter& p, int k, const std::vector<std::vector<HilfeEintrag>>& bloecke) {
  const QColor rand(192, 192, 192), gelb(255, 255, 0), weiss(255, 255, 255);
  // Each entry's row count is measured here and given to TastenAnordnen; an entry's height is the
  // row height times that count.
  std::vector<std::vector<int>> zeilen;
  for (const auto& b : bloecke) {
    zeilen.emplace_back();
    for (const HilfeEintrag& e : b) zeilen.back().push_back(HilfeZeilenVon(e));
  }
  const TastenAnordnung a = TastenAnordnen(zeilen);
  size_t i = 0;
  // i counts entries across all blocks, in the order setzen placed them; drawing stops if the
  // layout has fewer places than entries.
  for (size_t b = 0; b < bloecke.size(); ++b)
    for (size_t j = 0; j < bloecke[b].size() && i < a.orte.size(); ++j, ++i) {
      const HilfeEintrag& e = bloecke[b][j];
      const QPoint o = a.orte[i];
      const int h = a.zeile * zeilen[b][j];
      // A heading is drawn bottom-aligned in its rows, with a rule along its last pixel line.
      if (e.kopf) {
        p.setPen(rand);
        HilfeTextMalen(p, k, QRect(o.x(), o.y(), kSpalteBreite, h - 2), Qt::AlignLeft | Qt::AlignBottom,
                       QString::fromStdString(e.taste), Schrift(8.25, true));
        p.drawLine(o.x(), o.y() + h - 1, o.x() + kSpalteBreite - 8, o.y() + h - 1);
        continue;
      }
      const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
      p.setPen(gelb);
      HilfeTextMalen(p, k, QRect(o.x() + 6, o.y(), kTastenBreite - 6, h), flags, QString::fromStdString(e.taste),
                     HilfeSchrift(true));
      p.setPen(weiss);
      HilfeTextMalen(p, k, QRect(o.x() + kWirkungX, o.y(), kWirkungBreite, h), flags,
                     QString::fromStdString(e.wirkung), HilfeSchrift(false));
    }
}

void Hilfe::MausMalen(QPainter& p, int k) {
  const auto bloecke = HilfeMausBloecke();
  const auto orte = MausAnordnen();
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  p.setPen(QColor(192, 192, 192));
  HilfeTextMalen(p, k, QRect(kSpalteX[0], kOben, 600, 22), Qt::AlignLeft | Qt::AlignBottom,
                 QString::fromStdString(bloecke[0][0].taste), Schrift(8.25, true));
  p.drawLine(kSpalteX[0], kOben + 23, kSpalteX[0] + 600, kOben + 23);
  for (size_t i = 0; i < orte.size(); ++i) {
    // orte[i] belongs to entry i + 1, since entry 0 is the heading drawn above.
    const HilfeEintrag& e = bloecke[0][i + 1];
    p.setPen(QColor(255, 255, 0));
    HilfeTextMalen(p, k, orte[i].first, flags, QString::fromStdString(e.taste), HilfeSchrift(true));
    p.setPen(QColor(255, 255, 255));
    HilfeTextMalen(p, k, orte[i].second, flags, QString::fromStdString(e.wirkung), HilfeSchrift(false));
  }
}

void Hilfe::KachelnMalen(QPainter& p, int k) {
  const BilderLager& bilder = BilderLager::Instanz();
  const auto& legende = KachelLegende();
  const KachelAnordnung a = KachelnAnordnen();
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  p.setPen(QColor(255, 255, 255));
  for (size_t i = 0; i < a.texte.size(); ++i) {
    // Rows past the legend are the colour-mark row that KachelnAnordnen adds last.
    if (i < legende.size()) {
      int bx = a.bilder[i].x();
      for (Bild b : legende[i].bilder) {
        // Drawn through the painter's scale at logical positions, 33 pixels apart as
        // KachelnAnordnen reckoned.
        p.drawPixmap(bx, a.bilder[i].y(), bilder.Pixmap(b));
        bx += 33;
      }
    } else {
      FarbzeichenHilfeMalen(p, QRect(a.bilder[i], QSize(kFarbzeichenHilfeBreite, 32)));
    }
    HilfeTextMalen(p, k, a.texte[i], flags, a.inhalt[i], KachelSchrift(a.punkte));
  }
}

}  // namespace kribbo
