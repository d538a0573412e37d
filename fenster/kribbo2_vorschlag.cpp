// F7: a suggestion. The generator makes a level of the difficulty the
// designer chooses, on a thread of its own, and it becomes the drawing: a
// start to rework and save like any drawing. Before an unsaved drawing is
// replaced the editor asks, as before loading a level; when the drawing was
// changed again while the level was being made, it asks again then.
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <random>
#include <string_view>

#include "fenster/kribbo2.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

constexpr int kZeileMs = 10000;

// The difficulty and the mechanics in the designer's language (the generator
// names them in German, as its command line does).
QString StufeText(Stufe s) {
  switch (s) {
    case Stufe::Leicht: return QCoreApplication::translate("kribbo::Kribbo2", "leicht");
    case Stufe::Schwer: return QCoreApplication::translate("kribbo::Kribbo2", "schwer");
    case Stufe::Meister: return QCoreApplication::translate("kribbo::Kribbo2", "meister");
    default: return QCoreApplication::translate("kribbo::Kribbo2", "mittel");
  }
}

// In kMechaniken's order, each its text there.
constexpr const char* kMechanikTexte[MechanikAnzahl] = {
    QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Kisten"),     QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Kugeln und Öl"),
    QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Sterne"),     QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Knopf und Falltüren"),
    QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Beamer"),     QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Fahnen"),
    QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Äpfel"),      QT_TRANSLATE_NOOP("kribbo::Kribbo2", "Spur"),
};
static_assert([] {
  for (int i = 0; i < MechanikAnzahl; ++i)
    if (std::string_view(kMechaniken[i].text) != kMechanikTexte[i]) return false;
  return true;
}());

QString MechanikenAnzeige(Mechaniken m) {
  QStringList namen;
  for (int i = 0; i < MechanikAnzahl; ++i)
    if (m & Bit(kMechaniken[i].mechanik)) namen << QCoreApplication::translate("kribbo::Kribbo2", kMechanikTexte[i]);
  return namen.join(QStringLiteral(", "));
}

// A new seed for every suggestion.
std::uint64_t NeueSaat() {
  std::random_device zufall;
  const auto jetzt = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall() ^ (jetzt * 0x9e3779b97f4a7c15ULL);
}

}  // namespace

void Kribbo2::ZeileZeigen(const QString& text, int millisekunden) {
  if (!zeileUhr_) {
    zeileUhr_ = new QTimer(this);
    zeileUhr_->setSingleShot(true);
    connect(zeileUhr_, &QTimer::timeout, lblZeile, &QLabel::hide);
  }
  lblZeile->setText(text);
  lblZeile->show();
  lblZeile->raise();
  zeileUhr_->start(millisekunden);
}

QString Kribbo2::VorschlagZeile() const { return lblZeile->isVisible() ? lblZeile->text() : QString(); }

void Kribbo2::Vorschlagen() {
  modell_.StrichEnde();
  if (vorschlag_.Laeuft()) return ZeileZeigen(tr("Der Vorschlag wird noch erfunden …"), kZeileMs);
  std::optional<Stufe> stufe;
  if (stufeWaehlen_) {
    stufe = stufeWaehlen_();
  } else {
    QMenu menue(this);
    menue.setObjectName(QStringLiteral("VorschlagStufe"));
    menue.addSection(tr("Vorschlag: einen Level erfinden"));
    const struct {
      Stufe stufe;
      const char* text;
    } wahl[] = {{Stufe::Leicht, QT_TR_NOOP("&leicht: wenige Schübe, sofort da")},
                {Stufe::Mittel, QT_TR_NOOP("&mittel: zwei Mechaniken greifen ineinander")},
                {Stufe::Schwer, QT_TR_NOOP("&schwer: braucht zum Erfinden einige Sekunden")},
                {Stufe::Meister, QT_TR_NOOP("m&eister: wie die letzten Level, bis zu einer Minute")}};
    for (const auto& w : wahl) menue.addAction(tr(w.text))->setData(static_cast<int>(w.stufe));
    menue.setActiveAction(menue.actions().at(2));  // "mittel"
    const QRect brett = massstab_->NachGeraet(QRect(0, 0, 639, 384));
    const QAction* a = menue.exec(mapToGlobal(brett.center() - QPoint(menue.sizeHint().width() / 2, 0)));
    if (a) stufe = static_cast<Stufe>(a->data().toInt());
  }
  if (!stufe) return;
  const Stufe s = *stufe;
  if (!UngesichertesKlaeren(tr("Vor dem Vorschlag sichern?"), [this, s] { VorschlagStarten(s); })) return;
  VorschlagStarten(s);
}

void Kribbo2::VorschlagStarten(Stufe stufe) {
  if (vorschlag_.Laeuft()) return;
  vorschlagVorher_ = modell_.Entwurf;
  const bool gestartet = vorschlag_.Starten([this, stufe, saat = NeueSaat()](const std::atomic<bool>& abbruch) -> Auftrag::Antwort {
    ErfinderWunsch w;
    w.stufe = stufe;
    const auto level = LevelErfinden(w, saat, &abbruch);
    if (abbruch) return nullptr;
    return [this, stufe, level] { VorschlagFertig(stufe, level); };
  });
  if (!gestartet)
    return Melde(EditorFehler{tr("Vorschlag: Das System gibt keinen weiteren Ablauf für den Erfinder frei.").toStdString()});
  ZeileZeigen(tr("Ein Vorschlag (%1) wird erfunden … Du kannst weiterzeichnen.").arg(StufeText(stufe)),
              600000);
}

void Kribbo2::VorschlagFertig(Stufe stufe, const std::optional<ErfundenesLevel>& level) {
  if (!level) {
    ZeileZeigen(tr("Diesmal fand sich kein passender Level (%1); F7 versucht es noch einmal.")
                    .arg(StufeText(stufe)),
                kZeileMs);
    return;
  }
  // Drawn on meanwhile: what was agreed to before no longer holds.
  if (modell_.Entwurf != vorschlagVorher_) {
    const ErfundenesLevel l = *level;
    if (!UngesichertesKlaeren(tr("Der Vorschlag ist fertig. Vor dem Einsetzen sichern?"),
                              [this, stufe, l] { VorschlagEinsetzen(stufe, l); })) {
      if (!modell_.Text1Sichtbar()) lblZeile->hide();
      return;
    }
  }
  VorschlagEinsetzen(stufe, *level);
}

void Kribbo2::VorschlagEinsetzen(Stufe stufe, const ErfundenesLevel& level) {
  modell_.Einsetzen(level.codes);
  Anzeigen();
  const Masse& m = level.masse;
  ZeileZeigen(tr("Vorschlag (%1, Note %2): %3; kürzeste Lösung %4 Züge, %5 Schübe. Strg+Z nimmt ihn zurück, Sichern legt ihn ab.")
                  .arg(StufeText(stufe))
                  .arg(m.note)
                  .arg(MechanikenAnzeige(m.mechaniken))
                  .arg(m.zuege)
                  .arg(m.schuebe),
              kZeileMs);
}

}  // namespace kribbo
