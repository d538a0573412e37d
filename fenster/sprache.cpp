/*
 * Switches the program's language and turns the German texts the game writes into the player's
 * language. SpracheEinsetzen first removes both translators and the rules' translator, then
 * installs either Qt's German catalogue or the English file from the resources, and records the
 * result in gSprache. AnzeigeText, DatumAnzeige and NamenAnzeige hand their input back unchanged
 * while gSprache is German. TextIn loads the English translator on its own but never installs it,
 * so it can answer in English whatever the windows speak. The choice is kept in QSettings under
 * one key as its two-letter code.
 */
#include "fenster/sprache.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include "board/sprache.h"
#include "erfinder/tagesraetsel.h"

namespace kribbo {

namespace {

constexpr const char* kSchluessel = "sprache";
constexpr const char* kEnglisch = ":/i18n/kribbo_en.qm";

// Set to English only after the English translator is installed, so a failed load leaves it
// German.
Sprache gSprache = Sprache::Deutsch;

// Made once and never deleted, so the pointer given to installTranslator stays valid for as long
// as it is installed.
QTranslator& Englisch() {
  static QTranslator* t = new QTranslator;  // lives as long as the program
  return *t;
}

// Qt's own texts (the file dialog, a message box's standard buttons) in
// German, from Qt's German catalogue where the system has it (Debian:
// qt6-translations-l10n); without it Qt writes them in English.
QTranslator& QtDeutsch() {
  static QTranslator* t = new QTranslator;
  // The load runs once, at the first call; if it fails the translator stays empty and
  // SpracheEinsetzen leaves it uninstalled.
  static const bool geladen =
      t->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  (void)geladen;
  return *t;
}

// Handed to UebersetzerSetzen so that texts below the windows go through
// QCoreApplication::translate, and so through whichever translators are installed.
std::string QtUebersetzt(const char* kontext, const char* text) {
  return QCoreApplication::translate(kontext, text).toStdString();
}

// The forms of the rules' texts; %1 stands where the rules put a number.
constexpr const char* kAnzeigeFormen[] = {
    QT_TRANSLATE_NOOP("kribbo::Anzeige", "Level %1"),
    QT_TRANSLATE_NOOP("kribbo::Anzeige", "Der Geheimcode für Level %1 ist:"),
    QT_TRANSLATE_NOOP("kribbo::Anzeige", "Du hast alle Level gelöst!"),
    QT_TRANSLATE_NOOP("kribbo::Anzeige", "OK beginnt wieder bei Level 1."),
};

}  // namespace

QString AnzeigeText(const std::string& deutsch) {
  const QString text = QString::fromStdString(deutsch);
  if (gSprache == Sprache::Deutsch || text.isEmpty()) return text;
  // Built once, at first use: each form is escaped literally, its %1 becomes a capture of an
  // optional minus and digits, and the pattern is anchored so the whole text must match. Example:
  // "Level 12" matches "Level %1" with capture "12", and the translated form gets arg("12").
  static const std::vector<std::pair<const char*, QRegularExpression>> formen = [] {
    std::vector<std::pair<const char*, QRegularExpression>> f;
    for (const char* form : kAnzeigeFormen) {
      QString muster = QRegularExpression::escape(QString::fromUtf8(form));
      muster.replace(QStringLiteral("\\%1"), QStringLiteral("(-?\\d+)"));  // escape() put a backslash before %
      f.emplace_back(form, QRegularExpression(QRegularExpression::anchoredPattern(muster)));
    }
    return f;
  }();
  for (const auto& [form, muster] : formen) {
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) continue;
    QString aus = QCoreApplication::translate("kribbo::Anzeige", form);
    // Forms without %1 have no capture, so arg is applied only to forms that hold the marker.
    return m.lastCapturedIndex() >= 1 ? aus.arg(m.captured(1)) : aus;
  }
  return text;
}

QString DatumAnzeige(const std::string& deutsch) {
  const QString text = QString::fromStdString(deutsch);
  if (gSprache == Sprache::Deutsch) return text;
  static const QRegularExpression form(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
  // Only exactly two, two and four digits pass the pattern; fromString then rejects an impossible
  // day such as 31.02.2026, which stays as written. Example: "13.12.2026" becomes "13 December
  // 2026".
  const QDate d = form.match(text).hasMatch() ? QDate::fromString(text, QStringLiteral("dd.MM.yyyy")) : QDate();
  return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("d MMMM yyyy")) : text;
}

namespace {
// The shipped levels' titles (data/levels), for the English list and title
// bar; a test holds this list to the files.
[[maybe_unused]] constexpr const char* kLevelTitel[] = {
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Erste Schritte"), QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Apfelgarten"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Kistenlager"),    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Kugelbahn"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Farbtopf"),       QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Falltür"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Beamer"),         QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Fahnenpaar"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Sternschnuppen"), QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Spurensuche"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Kreisverkehr"),   QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Einbahnstraße"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Schleuse"),       QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Fahnentor"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Sternenlager"),   QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Verschluckt"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Kugelspiel"),     QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Parkhaus"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Sternbild"),      QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Fahnenwege"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Kugellager"),     QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Lagerhalle"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Farbenlehre"),    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Meisterstück"),
    QT_TRANSLATE_NOOP("kribbo::Leveltitel", "Finale"),
};
}  // namespace

QString NamenAnzeige(const std::string& deutsch) {
  const QString text = QString::fromStdString(deutsch);
  if (gSprache == Sprache::Deutsch) return text;
  // A shipped level's title has an English one (any other name stays).
  const std::string utf8 = text.toStdString();
  // translate hands back the source text when it has no entry, so the result differs only for a
  // title the English file knows.
  if (const QString titel = QCoreApplication::translate("kribbo::Leveltitel", utf8.c_str()); titel != text) return titel;
  if (deutsch == kTagesraetselName) return QCoreApplication::translate("kribbo::Anzeige", "Rätsel des Tages");
  static const QString vom = QString::fromUtf8("Rätsel vom ");
  if (text.startsWith(vom)) {
    const QString datum = text.mid(vom.size());
    // The date part goes through DatumAnzeige, and the translated frame is used only when that
    // changed it; a name whose tail is not a date stays whole.
    const QString anzeige = DatumAnzeige(datum.toStdString());
    if (anzeige != datum) return QCoreApplication::translate("kribbo::Anzeige", "Rätsel vom %1").arg(anzeige);
  }
  return text;
}

std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel) {
  if (kuerzel == "de") return Sprache::Deutsch;
  if (kuerzel == "en") return Sprache::Englisch;
  return std::nullopt;
}

const char* SpracheKuerzel(Sprache s) { return s == Sprache::Englisch ? "en" : "de"; }

Sprache SpracheGemerkt() {
  const QSettings einstellungen("Kribbo", "Kribbo");
  // A missing key reads as an empty string, which SpracheAusKuerzel rejects, so German is
  // returned.
  return SpracheAusKuerzel(einstellungen.value(kSchluessel).toString().toStdString()).value_or(Sprache::Deutsch);
}

bool SpracheMerken(Sprache s, QString* meldung) {
  QSettings einstellungen("Kribbo", "Kribbo");
  einstellungen.setValue(kSchluessel, SpracheKuerzel(s));
  // sync writes at once so that status() reports a failed write here rather than later.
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
  // Everything is reset before the new language is set up, so going from English back to German
  // leaves no English translator or rules' translator behind.
  QCoreApplication::removeTranslator(&englisch);
  QCoreApplication::removeTranslator(&QtDeutsch());
  UebersetzerSetzen(nullptr);
  gSprache = Sprache::Deutsch;
  if (s == Sprache::Deutsch) {
    if (!QtDeutsch().isEmpty()) QCoreApplication::installTranslator(&QtDeutsch());
    return true;
  }
  // The file is loaded only once; after a first success the translator keeps its texts across
  // switches.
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
  // A text the English file lacks falls back to the German source.
  return t.isEmpty() ? QString::fromUtf8(text) : t;
}

}  // namespace kribbo
