#include "fenster/sprache.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include "board/sprache.h"

namespace kribbo {

namespace {

constexpr const char* kSchluessel = "sprache";
constexpr const char* kEnglisch = ":/i18n/kribbo_en.qm";

Sprache gSprache = Sprache::Deutsch;

QTranslator& Englisch() {
  static QTranslator* t = new QTranslator;  // lives as long as the program
  return *t;
}

std::string QtUebersetzt(const char* kontext, const char* text) {
  return QCoreApplication::translate(kontext, text).toStdString();
}

}  // namespace

std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::Deutsch;
  if (kuerzel == "en") return Sprache::Englisch;
  return std::nullopt;
}

const char* SpracheKuerzel(Sprache s) { return s == Sprache::Englisch ? "en" : "de"; }

Sprache SpracheGemerkt() {
  const QSettings einstellungen("Kribbo", "Kribbo");
  return SpracheAusKuerzel(einstellungen.value(kSchluessel).toString().toStdString()).value_or(Sprache::Deutsch);
}

bool SpracheMerken(Sprache s, QString* meldung) {
  QSettings einstellungen("Kribbo", "Kribbo");
  einstellungen.setValue(kSchluessel, SpracheKuerzel(s));
  einstellungen.sync();
  if (einstellungen.status() == QSettings::NoError) return true;
  if (meldung)
    *meldung = TextIn(s, "kribbo::Einstellungen",
                      QT_TRANSLATE_NOOP("kribbo::Einstellungen", "Nicht gespeichert: %1 lässt sich nicht schreiben."))
                   .arg(einstellungen.fileName());
  return false;
}

bool SpracheEinsetzen(Sprache s) {
  QTranslator& englisch = Englisch();
  QCoreApplication::removeTranslator(&englisch);
  UebersetzerSetzen(nullptr);
  gSprache = Sprache::Deutsch;
  if (s == Sprache::Deutsch) return true;
  if (englisch.isEmpty() && !englisch.load(kEnglisch)) return false;
  QCoreApplication::installTranslator(&englisch);
  UebersetzerSetzen(QtUebersetzt);
  gSprache = s;
  return true;
}

Sprache AktuelleSprache() { return gSprache; }

QString TextIn(Sprache s, const char* kontext, const char* text) {
  if (s == Sprache::Deutsch) return QString::fromUtf8(text);
  QTranslator& englisch = Englisch();
  if (englisch.isEmpty() && !englisch.load(kEnglisch)) return QString::fromUtf8(text);
  const QString t = englisch.translate(kontext, text);
  return t.isEmpty() ? QString::fromUtf8(text) : t;
}

}  // namespace kribbo
