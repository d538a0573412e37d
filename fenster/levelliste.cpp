/*
 * Shows the levels of one level set as a grid of tiles over the whole parent window, each with a
 * small picture, its number and title, and its solved or locked state. Oeffnen loads the sets and
 * the entries from ListenDaten. The entries, the selection (auswahl_) and the first visible row
 * (oben_) are then changed by keys, clicks and the wheel, and paintEvent draws from them. Opening
 * an unlocked level hides the list and passes the set and number to levelOeffnen or
 * levelVorfuehren; Escape calls geschlossen. Everything is laid out in a fixed logical area
 * (kGroesse), scaled by a whole factor and centred.
 */
#include "fenster/levelliste.h"
#include "fenster/schrift.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>

#include "fenster/sprache.h"
#include "media/bilder.h"

namespace kribbo {

namespace {

// Layout in logical pixels.
constexpr int kKopf = 40;                       // title and set line
constexpr int kKachelB = 156, kKachelH = 124;   // one level
// Centres the columns in the 639 logical pixels. For example, four columns would leave (639 −
// 4·156) / 2 = 7 pixels on each side.
constexpr int kRandX = (639 - LevelListe::kSpalten * kKachelB) / 2;
constexpr int kZelle = 6;                       // a board cell in the small picture
constexpr int kBildB = Spalten * kZelle, kBildH = Zeilen * kZelle;  // 120 x 72
constexpr int kFuss = kKopf + LevelListe::kZeilen * kKachelH;       // 412

const QColor kGrund(24, 24, 48), kKachelGrund(40, 40, 78), kRand(192, 192, 192), kGelb(255, 255, 0),
    kWeiss(255, 255, 255), kGrau(140, 140, 160), kGruen(0, 200, 0);

// Takes the singular text only when n is exactly 1. Both texts reach translate as runtime
// pointers, so callers mark them with QT_TRANSLATE_NOOP.
QString Anzahl(int n, const char* eins, const char* mehr) {
  return QString::number(n) + " " + QCoreApplication::translate("kribbo::LevelListe", n == 1 ? eins : mehr);
}

}  // namespace

// Starts hidden until Oeffnen. Opaque painting is allowed because paintEvent fills the whole
// widget black first. StrongFocus lets keyPressEvent receive the keys.
LevelListe::LevelListe(QWidget* eltern, ListenDaten& daten) : QWidget(eltern), daten_(daten) {
  setObjectName("LevelListe");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  if (eltern) setGeometry(eltern->rect());
  hide();
}

// Uses the largest whole factor at which the logical area fits both across and down, and never
// less than 1. For example, a 1300-pixel-wide widget with a 639-pixel logical width gives 1300 /
// 639 = 2, unless the height allows less.
int LevelListe::Faktor() const {
  return std::max(1, std::min(width() / kGroesse.width(), height() / kGroesse.height()));
}

// Centres the scaled area. It becomes negative when the widget is smaller than the area at factor
// 1.
QPoint LevelListe::Ursprung() const {
  const int k = Faktor();
  return {(width() - kGroesse.width() * k) / 2, (height() - kGroesse.height() * k) / 2};
}

QRect LevelListe::NachGeraet(const QRect& r) const {
  const int k = Faktor();
  return {Ursprung() + r.topLeft() * k, r.size() * k};
}

// Negative offsets become -1 instead of being divided. Integer division would turn an offset of -3
// into 0 and count a point left of the board as inside it.
QPoint LevelListe::NachLogisch(QPoint p) const {
  const QPoint q = p - Ursprung();
  const int k = Faktor();
  return {q.x() >= 0 ? q.x() / k : -1, q.y() >= 0 ? q.y() / k : -1};
}

QRect LevelListe::LogischeKachel(int zeile, int spalte) {
  return {kRandX + spalte * kKachelB, kKopf + zeile * kKachelH, kKachelB, kKachelH};
}

// Gives the device rectangle of entry i, or an empty rectangle when its row is scrolled out of the
// kZeilen visible rows.
QRect LevelListe::KachelRechteck(int i) const {
  const int zeile = i / kSpalten - oben_;
  if (i < 0 || zeile < 0 || zeile >= kZeilen) return {};
  return NachGeraet(LogischeKachel(zeile, i % kSpalten));
}

QRect LevelListe::SatzPfeil(int richtung) const {
  return NachGeraet(richtung < 0 ? QRect(300, 8, 24, 24) : QRect(603, 8, 24, 24));
}

QRect LevelListe::NurUngeloesteFeld() const { return NachGeraet(QRect(168, 10, 126, 20)); }

// Returns -1 for the margin, the header, the footer, the space right of the last column and empty
// cells after the last entry. A -1 from NachLogisch fails the first test.
int LevelListe::IndexBei(QPoint geraet) const {
  const QPoint p = NachLogisch(geraet);
  if (p.x() < kRandX || p.y() < kKopf || p.y() >= kFuss) return -1;
  const int spalte = (p.x() - kRandX) / kKachelB, zeile = (p.y() - kKopf) / kKachelH;
  if (spalte >= kSpalten) return -1;
  const int i = (oben_ + zeile) * kSpalten + spalte;
  return i < static_cast<int>(eintraege_.size()) ? i : -1;
}

// Set names and previews are read again on every opening, so changes made while the list was
// closed appear.
void LevelListe::Oeffnen() {
  saetze_ = daten_.Saetze();
  vorschau_.clear();  // a level may have changed since (the editor)
  if (parentWidget()) setGeometry(parentWidget()->rect());
  // The max(0, …) keeps the range valid when there are no sets at all; std::clamp requires its low
  // bound not to exceed its high bound.
  SatzZeigen(std::clamp(daten_.AktuellerSatz(), 0, std::max(0, static_cast<int>(saetze_.size()) - 1)),
             daten_.AktuellesLevel());
  show();
  raise();
  setFocus();
}

void LevelListe::Schliessen() {
  hide();
  vorschau_.clear();  // drawn again when it opens: nothing is held while it is closed
  if (geschlossen) geschlossen();
}

// imSatz_ counts the entries before filtering, so paintEvent can tell a set whose levels are all
// solved from an empty set. Vorwahl picks the index to select from the level number ab.
void LevelListe::SatzZeigen(int satz, int ab) {
  if (satz != satz_) vorschau_.clear();
  satz_ = satz;
  eintraege_ = daten_.Level(satz);
  imSatz_ = static_cast<int>(eintraege_.size());
  if (nurUngeloeste_) eintraege_ = NurUngeloeste(eintraege_);
  notiz_.clear();
  oben_ = 0;
  auswahl_ = 0;
  Waehlen(Vorwahl(eintraege_, ab));
  update();
}

// When the list is empty, the level last left in this set serves as the one to keep. If the old
// level is filtered out, the loop finds nothing and Vorwahl's choice stays.
void LevelListe::NurUngeloesteUmschalten() {
  // The selected level stays selected where it is still shown.
  const int war = eintraege_.empty() ? daten_.GelassenesLevel(satz_) : eintraege_[static_cast<size_t>(auswahl_)].nr;
  nurUngeloeste_ = !nurUngeloeste_;
  vorschau_.clear();
  SatzZeigen(satz_, war);
  for (size_t i = 0; i < eintraege_.size(); ++i)
    if (eintraege_[i].nr == war) Waehlen(static_cast<int>(i));
}

// Scrolls as little as needed to bring the selected row into view. For example, with 3 visible
// rows and oben_ 0, selecting row 4 sets oben_ to 4 − 3 + 1 = 2.
void LevelListe::Waehlen(int index) {
  if (eintraege_.empty()) return;
  auswahl_ = std::clamp(index, 0, static_cast<int>(eintraege_.size()) - 1);
  const int zeile = auswahl_ / kSpalten;
  if (zeile < oben_) oben_ = zeile;
  if (zeile >= oben_ + kZeilen) oben_ = zeile - kZeilen + 1;
  notiz_.clear();
  update();
}

// The last top row keeps the final page full. For example, 7 rows of entries and 3 visible rows
// allow oben_ from 0 to 4.
void LevelListe::Blaettern(int zeilen) {
  const int letzte = std::max(0, (static_cast<int>(eintraege_.size()) + kSpalten - 1) / kSpalten - kZeilen);
  oben_ = std::clamp(oben_ + zeilen, 0, letzte);
  update();
}

// A locked level only puts a note in the footer. The set and number are copied before the list
// hides and calls back, so the call does not depend on the entry reference. Without
// levelVorfuehren, showing the solution falls back to plain opening.
void LevelListe::OeffnenWahl(bool vorfuehren) {
  if (eintraege_.empty()) return;
  const ListenLevel& l = eintraege_[static_cast<size_t>(auswahl_)];
  if (!l.offen) {
    notiz_ = QCoreApplication::translate("kribbo::LevelListe", "Level %1 ist noch gesperrt: löse erst Level %2 oder tippe seinen Geheimcode.")
                 .arg(l.nr)
                 .arg(l.nr - 1);
    update();
    return;
  }
  const int satz = satz_, nr = l.nr;
  hide();
  const auto& wohin = vorfuehren && levelVorfuehren ? levelVorfuehren : levelOeffnen;
  if (wohin) wohin(satz, nr);
}

// Keys with Ctrl, Alt or Meta are passed on. Shift stays allowed because Shift+Tab goes to the
// previous set. Up and Down move only when the target index exists.
bool LevelListe::Taste(QKeyEvent* e) {
  const int n = static_cast<int>(eintraege_.size());
  const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods) return false;
  switch (e->key()) {
    case Qt::Key_Escape: Schliessen(); return true;
    case Qt::Key_Left: Waehlen(auswahl_ - 1); return true;
    case Qt::Key_Right: Waehlen(auswahl_ + 1); return true;
    case Qt::Key_Up: if (auswahl_ >= kSpalten) Waehlen(auswahl_ - kSpalten); return true;
    case Qt::Key_Down: if (auswahl_ + kSpalten < n) Waehlen(auswahl_ + kSpalten); return true;
    // Going back a page stops at the first row in the same column. For example, index 5 with four
    // columns goes to max(1, 5 − 12) = 1.
    case Qt::Key_PageUp: Waehlen(std::max(auswahl_ % kSpalten, auswahl_ - kSpalten * kZeilen)); return true;
    case Qt::Key_PageDown: {
      // Steps back one row at a time until the target exists, staying in the column, but never
      // above the current row; if nothing fits, the last entry is taken.
      int ziel = auswahl_ + kSpalten * kZeilen;
      while (ziel >= n && ziel - kSpalten >= auswahl_) ziel -= kSpalten;  // the last row, same column
      Waehlen(ziel < n ? ziel : n - 1);
      return true;
    }
    case Qt::Key_Home: Waehlen(0); return true;
    case Qt::Key_End: Waehlen(n - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: OeffnenWahl(); return true;
    case Qt::Key_V: OeffnenWahl(true); return true;
    case Qt::Key_U: NurUngeloesteUmschalten(); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      const int anzahl = static_cast<int>(saetze_.size());
      if (anzahl < 2) return true;
      const int schritt = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier) ? -1 : 1;
      // Adding anzahl keeps the sum non-negative before the modulo. For example, going back from
      // set 0 of 3 gives (0 − 1 + 3) % 3 = 2.
      const int neu = (satz_ + schritt + anzahl) % anzahl;
      SatzZeigen(neu, daten_.GelassenesLevel(neu));
      return true;
    }
    default: return false;
  }
}

void LevelListe::keyPressEvent(QKeyEvent* e) {
  if (Taste(e)) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

// The set arrows react only when there is more than one set, matching where paintEvent draws them.
// A click on the tile already selected opens it.
void LevelListe::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  for (int r : {-1, 1}) {
    if (SatzPfeil(r).contains(p) && saetze_.size() > 1) {
      const int anzahl = static_cast<int>(saetze_.size());
      const int neu = (satz_ + r + anzahl) % anzahl;
      SatzZeigen(neu, daten_.GelassenesLevel(neu));
      return;
    }
  }
  if (NurUngeloesteFeld().contains(p)) return NurUngeloesteUmschalten();
  const int i = IndexBei(p);
  if (i < 0) return;
  if (i == auswahl_) return OeffnenWahl();
  Waehlen(i);
}

// The first press of a double click may already have opened the level and hidden the list; the
// isVisible check keeps it from opening twice.
void LevelListe::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  const int i = IndexBei(e->position().toPoint());
  if (i < 0 || !isVisible()) return;
  Waehlen(i);
  OeffnenWahl();
}

void LevelListe::wheelEvent(QWheelEvent* e) {
  e->accept();
  // One wheel notch is 120 units. Smaller deltas, as from touchpads, round to 0 and do not scroll.
  const int stufen = e->angleDelta().y() / 120;
  if (stufen) Blaettern(-stufen);
}

// The small picture of a level: every cell's picture at kZelle logical
// pixels, the figure on its cell; drawn once per level and factor.
const QPixmap& LevelListe::Vorschau(int nr, int k) {
  // A new factor rescales every cell picture from BilderLager (index 0 is skipped and stays empty)
  // and drops every cached preview, since they were drawn at the old size.
  if (bilderFaktor_ != k) {
    bilderFaktor_ = k;
    vorschau_.clear();
    const BilderLager& lager = BilderLager::Instanz();
    for (int b = 1; b < BildAnzahl; ++b) {
      const QPixmap& p = lager.Pixmap(static_cast<Bild>(b));
      kachel_[static_cast<size_t>(b)] =
          p.isNull() ? QPixmap() : p.scaled(kZelle * k, kZelle * k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  if (auto it = vorschau_.find(nr); it != vorschau_.end()) return *it;
  QPixmap bild(kBildB * k, kBildH * k);
  bild.fill(Qt::black);
  // A level without a view stays a black picture.
  if (const auto a = daten_.Ansicht(satz_, nr)) {
    QPainter p(&bild);
    // Cells are counted from 1, and IndexX and IndexY are 1-based, hence the − 1.
    for (int c = 1; c <= Zellen; ++c) {
      const QPixmap& t = kachel_[static_cast<size_t>(a->img[static_cast<size_t>(c)])];
      if (!t.isNull()) p.drawPixmap((IndexX(c) - 1) * kZelle * k, (IndexY(c) - 1) * kZelle * k, t);
    }
    if (a->figurZelle > 0) {
      const QPixmap& f = kachel_[static_cast<size_t>(a->figur)];
      p.drawPixmap((IndexX(a->figurZelle) - 1) * kZelle * k, (IndexY(a->figurZelle) - 1) * kZelle * k, f);
    }
  }
  ++gemalt_;
  // Evicts the previews farthest from the visible rows until at least one page of room is free
  // below kHoechstensBilder.
  if (vorschau_.size() >= kHoechstensBilder) {
    // Bounded: the pictures farthest from the rows shown go, so paging
    // back and forth near them draws nothing twice, and paging through
    // 32,767 levels holds no more than paging through a few.
    const int erste = oben_ * kSpalten;
    const int letzte = erste + kSpalten * kZeilen - 1;
    auto abstand = [&](int n) {
      // The entries are in the order of their numbers (with gaps when only
      // the unsolved ones are shown).
      const auto stelle = std::lower_bound(eintraege_.begin(), eintraege_.end(), n,
                                           [](const ListenLevel& l, int nr) { return l.nr < nr; });
      const int i = static_cast<int>(stelle - eintraege_.begin());
      // This is the distance in entries from the visible page. For example, with entries 8 to 19
      // visible, entry 3 is 5 away and entry 25 is 6 away.
      return i < erste ? erste - i : i > letzte ? i - letzte : 0;
    };
    std::vector<std::pair<int, int>> weit;  // distance, level
    weit.reserve(static_cast<size_t>(vorschau_.size()));
    for (auto it = vorschau_.cbegin(); it != vorschau_.cend(); ++it) weit.emplace_back(abstand(it.key()), it.key());
    // Sorts in descending order, so the farthest go first; on equal distance, higher numbers go
    // first.
    std::sort(weit.begin(), weit.end(), std::greater<>());
    for (size_t i = 0; i < weit.size() && vorschau_.size() >= kHoechstensBilder - kSpalten * kZeilen; ++i)
      vorschau_.remove(weit[i].second);
  }
  return *vorschau_.insert(nr, bild);
}

// After the translate and scale, all drawing below uses logical coordinates.
void LevelListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  const int k = Faktor();
  p.translate(Ursprung());
  p.scale(k, k);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRect(QPoint(0, 0), kGroesse), kGrund);
  p.setPen(kRand);
  p.drawRect(QRect(2, 2, 634, 439));

  // Title and the set.
  p.setFont(Schrift(13, true));
  p.setPen(kGelb);
  p.drawText(QRect(12, 6, 152, 28), Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(QCoreApplication::translate("kribbo::LevelListe", "Levelübersicht"), Qt::ElideRight, 152));
  const QString name = saetze_.empty() ? QString() : NamenAnzeige(saetze_[static_cast<size_t>(satz_)]);
  p.setFont(Schrift(11, true));
  p.setPen(kWeiss);
  // The position in the list of sets is shown only when there is more than one set to switch
  // between.
  const QString satzText = saetze_.size() > 1
                               ? QCoreApplication::translate("kribbo::LevelListe", "%1  (%2 von %3)").arg(name).arg(satz_ + 1).arg(saetze_.size())
                               : name;
  p.drawText(QRect(326, 6, 275, 28), Qt::AlignCenter, p.fontMetrics().elidedText(satzText, Qt::ElideRight, 270));
  {  // U: only the unsolved levels, a box to tick
    const QRect feld(168, 10, 126, 20);
    p.setFont(Schrift(7.5, false));
    p.setPen(kRand);
    p.setBrush(Qt::NoBrush);
    const QRect kasten(feld.left() + 2, feld.top() + 4, 11, 11);
    p.drawRect(kasten);
    if (nurUngeloeste_) p.fillRect(kasten.adjusted(2, 2, -1, -1), kGelb);
    p.setPen(nurUngeloeste_ ? kGelb : kRand);
    p.drawText(feld.adjusted(17, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(QCoreApplication::translate("kribbo::LevelListe", "U: nur ungelöste"),
                                          Qt::ElideRight, feld.width() - 17));
  }
  if (saetze_.size() > 1) {
    for (int r : {-1, 1}) {
      const QRect q = r < 0 ? QRect(300, 8, 24, 24) : QRect(603, 8, 24, 24);
      p.setPen(kRand);
      p.setBrush(kKachelGrund);
      p.drawRect(q.adjusted(0, 0, -1, -1));
      QPainterPath pfeil;
      const QPointF m = QRectF(q).center();
      pfeil.moveTo(m + QPointF(-5 * r, -7));
      pfeil.lineTo(m + QPointF(6 * r, 0));
      pfeil.lineTo(m + QPointF(-5 * r, 7));
      pfeil.closeSubpath();
      p.fillPath(pfeil, kGelb);
    }
  }

  // The levels that are in view.
  if (eintraege_.empty()) {
    p.setFont(Schrift(11, false));
    p.setPen(kWeiss);
    // imSatz_ separates a filter that hid every level from a set without levels.
    p.drawText(QRect(0, kKopf, 639, kFuss - kKopf), Qt::AlignCenter,
               imSatz_ > 0
                   ? QCoreApplication::translate("kribbo::LevelListe", "Alle Level dieses Satzes sind gelöst. U zeigt sie wieder.")
                   : QCoreApplication::translate("kribbo::LevelListe", "In diesem Levelsatz gibt es keine Level."));
  }
  const QFont nummer = Schrift(8.5, true), klein = Schrift(7.5, false);
  for (int z = 0; z < kZeilen; ++z) {
    for (int s = 0; s < kSpalten; ++s) {
      // The last row may be partly filled, so the column loop stops at the end of the entries.
      const int i = (oben_ + z) * kSpalten + s;
      if (i >= static_cast<int>(eintraege_.size())) break;
      const ListenLevel& l = eintraege_[static_cast<size_t>(i)];
      const QRect r = LogischeKachel(z, s).adjusted(3, 3, -3, -3);
      p.fillRect(r, kKachelGrund);
      const QRect b(r.left() + (r.width() - kBildB) / 2, r.top() + 4, kBildB, kBildH);
      // Drawn at the device's resolution: the painter's scale is undone for it.
      p.save();
      p.resetTransform();
      // The position is mapped through NachGeraet because the transform is reset; the preview was
      // built at factor k, so it is drawn unscaled.
      p.drawPixmap(NachGeraet(b).topLeft(), Vorschau(l.nr, k));
      p.restore();
      if (!l.offen) {
        p.fillRect(b, QColor(0, 0, 0, 150));
        p.setFont(nummer);
        p.setPen(kRand);
        p.drawText(b, Qt::AlignCenter, QCoreApplication::translate("kribbo::LevelListe", "gesperrt"));
      }
      if (l.geloest) {  // a green disc with a white tick
        const QRectF m(b.right() - 15, b.top() + 2, 14, 14);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kGruen);
        p.drawEllipse(m);
        p.setPen(QPen(kWeiss, 2));
        p.drawPolyline(QPolygonF({m.topLeft() + QPointF(3.5, 7.5), m.topLeft() + QPointF(6, 10.5),
                                  m.topLeft() + QPointF(11, 4)}));
        p.restore();
      }
      p.setFont(nummer);
      p.setPen(l.offen ? kWeiss : kGrau);
      const QRect zeile1(r.left() + 4, b.bottom() + 3, r.width() - 8, 16);
      const QString kopf = QString::number(l.nr) + (l.titel.empty() ? "" : "  " + NamenAnzeige(l.titel));
      p.drawText(zeile1, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(kopf, Qt::ElideRight, zeile1.width()));
      p.setFont(klein);
      QString unten;
      // The bottom line shows, in order of priority: the moves and pushes, then "gelöst", then a
      // typed secret code, then "noch nicht gelöst" for open levels; a locked level gets nothing.
      if (l.zuege && l.schuebe)
        unten = Anzahl(*l.zuege, QT_TRANSLATE_NOOP("kribbo::LevelListe", "Zug"), QT_TRANSLATE_NOOP("kribbo::LevelListe", "Züge")) +
                ", " +
                Anzahl(*l.schuebe, QT_TRANSLATE_NOOP("kribbo::LevelListe", "Schub"),
                       QT_TRANSLATE_NOOP("kribbo::LevelListe", "Schübe"));
      else if (l.geloest)
        unten = QCoreApplication::translate("kribbo::LevelListe", "gelöst");
      else if (l.code)
        unten = QCoreApplication::translate("kribbo::LevelListe", "Geheimcode getippt");
      else
        unten = l.offen ? QCoreApplication::translate("kribbo::LevelListe", "noch nicht gelöst") : QString();
      p.setPen(l.geloest ? QColor(150, 230, 150) : kGrau);
      p.drawText(QRect(zeile1.left(), zeile1.bottom() + 1, zeile1.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, unten);
      if (i == auswahl_) {
        p.setPen(QPen(kGelb, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
      }
    }
  }

  // How far down the list is, and the keys.
  const int zeilen = (static_cast<int>(eintraege_.size()) + kSpalten - 1) / kSpalten;
  // The scrollbar appears only when there are more rows than fit. For example, 10 rows give a
  // thumb of 364·3/10 = 109 pixels.
  if (zeilen > kZeilen) {
    const QRect bahn(631, kKopf + 4, 4, kFuss - kKopf - 8);
    p.fillRect(bahn, QColor(60, 60, 100));
    const int h = std::max(8, bahn.height() * kZeilen / zeilen);
    // The max(1, …) guards the division, although this branch already implies zeilen > kZeilen.
    const int y = bahn.top() + (bahn.height() - h) * oben_ / std::max(1, zeilen - kZeilen);
    p.fillRect(QRect(bahn.left(), y, bahn.width(), h), kRand);
  }
  p.setFont(klein);
  p.setPen(notiz_.isEmpty() ? kRand : kGelb);
  const QString fuss = notiz_.isEmpty()
                           ? QCoreApplication::translate("kribbo::LevelListe", "Pfeiltasten, Bild auf/ab, Pos1/Ende: wählen · Eingabe: spielen · "
                                                                   "V: Lösung vorführen · Tab: anderer Levelsatz · Esc: zurück")
                           : notiz_;
  // A note from OeffnenWahl replaces the key help in yellow until the next selection clears it.
  p.drawText(QRect(10, kFuss + 4, 619, 24), Qt::AlignCenter, fuss);
}

}  // namespace kribbo
