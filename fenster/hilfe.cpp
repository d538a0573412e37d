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
    for (const KachelArt& k : kKacheln) {
      if (k.legende < 0) continue;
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
    if (t.bereich != bereich) {
      bereich = t.bereich;
      bloecke.push_back({{true, BereichName(t.bereich).toStdString(), ""}});
    }
    bloecke.back().push_back({false, QCoreApplication::translate("kribbo::Tasten", t.taste).toStdString(),
                              QCoreApplication::translate("kribbo::Tasten", t.wirkung).toStdString()});
  }
  bloecke.push_back({{true, QCoreApplication::translate("kribbo::Hilfe", "Vorführung einer Lösung (nach V)").toStdString(), ""}});
  for (const VorfuehrZeile& t : kVorfuehrTasten)
    bloecke.back().push_back({false, QCoreApplication::translate("kribbo::VorfuehrTasten", t.taste).toStdString(),
                              QCoreApplication::translate("kribbo::VorfuehrTasten", t.wirkung).toStdString()});
  return bloecke;
}

TastenAnordnung TastenAnordnen(const std::vector<std::vector<int>>& bloecke) {
  const int hoehe = Hilfe::kOben < Hilfe::kUnten ? Hilfe::kUnten - Hilfe::kOben : 0;
  std::vector<int> je;  // rows per block
  for (const auto& b : bloecke) {
    int n = 0;
    for (int z : b) n += std::max(1, z);
    je.push_back(n);
  }
  int gesamt = 0;
  for (int n : je) gesamt += n;
  // Every line in order; the first of column 2 is erster (a line index).
  auto setzen = [&](int zeile, size_t erster) {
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
    const int platz = hoehe / zeile;
    int links = 0, bester = INT_MAX;
    size_t zeilenLinks = 0, zeilenVorher = 0;
    for (size_t b = 0; b <= je.size(); ++b) {
      const int mehr = std::max(links, gesamt - links);
      if (links <= platz && gesamt - links <= platz && mehr < bester) {
        bester = mehr;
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
  for (const auto& b : bloecke)
    for (size_t i = 0; i < b.size(); ++i) zeilen.emplace_back(std::max(1, b[i]), i == 0);
  for (int zeile = 18; zeile >= 12; --zeile) {
    const int platz = hoehe / zeile;
    int links = 0;
    size_t erster = 0;
    while (erster < zeilen.size() && links + zeilen[erster].first <= platz) links += zeilen[erster++].first;
    if (erster > 0 && erster < zeilen.size() && zeilen[erster - 1].second) {
      --erster;
      links -= zeilen[erster].first;
    }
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
                                                      QT_TRANSLATE_NOOP("kribbo::Hilfe", "Kacheln")};

}  // namespace

QFont HilfeSchrift(bool taste) { return Schrift(kTastenPunkte, taste); }

int HilfeZeilenVon(const HilfeEintrag& e) {
  if (e.kopf) return 1;
  const QFontMetrics fett(HilfeSchrift(true)), duenn(HilfeSchrift(false));
  const bool lang =
      fett.horizontalAdvance(QString::fromStdString(e.taste)) > Hilfe::kTastenBreite - 6 ||
      duenn.horizontalAdvance(QString::fromStdString(e.wirkung)) > Hilfe::kWirkungBreite;
  return lang ? 2 : 1;
}

Hilfe::Hilfe(QWidget* eltern) : QWidget(eltern) {
  setObjectName("Hilfe");
  setGeometry(QRect(QPoint(0, 0), kGroesse));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Hilfe::Zeigen() {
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
      if (seite_ + 1 >= kSeiten) return false;
      SeiteSetzen(seite_ + 1);
      return true;
    default: return false;
  }
}

QRect Hilfe::Reiter(int seite) { return QRect(12 + seite * 104, 30, 100, 20); }

void Hilfe::mousePressEvent(QMouseEvent* e) {
  e->accept();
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
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  const QColor grund(24, 24, 48), rand(192, 192, 192), gelb(255, 255, 0);
  p.fillRect(QRect(2, 2, 635, 440), grund);
  p.setPen(rand);
  p.drawRect(QRect(2, 2, 634, 439));

  p.setFont(Schrift(13, true));
  p.setPen(gelb);
  p.drawText(QRect(10, 4, 619, 24), Qt::AlignCenter, QCoreApplication::translate("kribbo::Hilfe", "Kribbo – Hilfe"));

  // The tabs: the page shown in yellow on a lighter ground.
  for (int s = 0; s < kSeiten; ++s) {
    const QRect r = Reiter(s);
    if (s == seite_) p.fillRect(r, QColor(60, 60, 110));
    p.setPen(s == seite_ ? gelb : rand);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(Schrift(9, s == seite_));
    p.drawText(r, Qt::AlignCenter, QCoreApplication::translate("kribbo::Hilfe", kReiterText[s]));
  }
  p.setPen(rand);
  p.setFont(Schrift(7.5, false));
  p.drawText(QRect(240, 30, 387, 20), Qt::AlignRight | Qt::AlignVCenter,
             QCoreApplication::translate("kribbo::Hilfe", "Seite %1 von %2").arg(seite_ + 1).arg(kSeiten));
  p.drawLine(12, 50, 626, 50);

  if (seite_ == 0) TastenMalen(p);
  else KachelnMalen(p);

  p.setFont(Schrift(7.5, false));
  p.setPen(rand);
  p.drawText(QRect(10, 420, 619, 16), Qt::AlignCenter,
             QCoreApplication::translate("kribbo::Hilfe", "Bild↓, Bild↑ oder F1: andere Seite · jede andere Taste oder ein Klick schließt die Hilfe"));
}

void Hilfe::TastenMalen(QPainter& p) {
  const QColor rand(192, 192, 192), gelb(255, 255, 0), weiss(255, 255, 255);
  const auto bloecke = HilfeTastenBloecke();
  std::vector<std::vector<int>> zeilen;
  for (const auto& b : bloecke) {
    zeilen.emplace_back();
    for (const HilfeEintrag& e : b) zeilen.back().push_back(HilfeZeilenVon(e));
  }
  const TastenAnordnung a = TastenAnordnen(zeilen);
  size_t i = 0;
  for (size_t b = 0; b < bloecke.size(); ++b)
    for (size_t j = 0; j < bloecke[b].size() && i < a.orte.size(); ++j, ++i) {
      const HilfeEintrag& e = bloecke[b][j];
      const QPoint o = a.orte[i];
      const int h = a.zeile * zeilen[b][j];
      if (e.kopf) {
        p.setFont(Schrift(8.25, true));
        p.setPen(rand);
        p.drawText(QRect(o.x(), o.y(), kSpalteBreite, h - 2), Qt::AlignLeft | Qt::AlignBottom,
                   QString::fromStdString(e.taste));
        p.drawLine(o.x(), o.y() + h - 1, o.x() + kSpalteBreite - 8, o.y() + h - 1);
        continue;
      }
      const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
      p.setFont(Schrift(kTastenPunkte, true));
      p.setPen(gelb);
      p.drawText(QRect(o.x() + 6, o.y(), kTastenBreite - 6, h), flags, QString::fromStdString(e.taste));
      p.setFont(Schrift(kTastenPunkte, false));
      p.setPen(weiss);
      p.drawText(QRect(o.x() + kWirkungX, o.y(), kWirkungBreite, h), flags,
                 QString::fromStdString(e.wirkung));
    }
}

void Hilfe::KachelnMalen(QPainter& p) {
  const QColor weiss(255, 255, 255);
  const BilderLager& bilder = BilderLager::Instanz();
  const auto& legende = KachelLegende();
  const int spalten = 3, breite = 205, oben = 62;
  const int proSpalte = (static_cast<int>(legende.size()) + spalten) / spalten;  // with the colour marks
  const int hoehe = std::clamp((kUnten - oben) / std::max(1, proSpalte), 40, 50);
  p.setFont(Schrift(8, false));
  for (int i = 0; i < static_cast<int>(legende.size()); ++i) {
    const int sx = 12 + (i / proSpalte) * breite, sy = oben + (i % proSpalte) * hoehe;
    const KachelZeile& z = legende[static_cast<size_t>(i)];
    int bx = sx;
    for (Bild b : z.bilder) {
      p.drawPixmap(bx, sy, bilder.Pixmap(b));
      bx += 33;
    }
    p.setPen(weiss);
    p.drawText(QRect(bx + 3, sy - 2, sx + breite - bx - 8, 36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QCoreApplication::translate("Kachel", std::string(z.text).c_str()));
  }

  const int n = static_cast<int>(legende.size());  // the colour marks after the last tile
  FarbzeichenHilfeMalen(p, QRect(12 + (n / proSpalte) * breite, oben + (n % proSpalte) * hoehe, breite - 8, 32));
}

}  // namespace kribbo
