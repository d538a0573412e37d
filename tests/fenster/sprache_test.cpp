// The English interface: i18n/kribbo_en.ts holds every text the sources mark
// for translation, each with its English; the program carries it; the windows
// in English show no German text; the choice is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "board/sprache.h"
#include "fenster/sprache.h"
#include "qt_anwendung.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

struct Eintrag {
  QString englisch;
  QString art;  // the translation's type: "" when finished, "unfinished", "vanished", ...
};
using Schluessel = std::pair<QString, QString>;  // context, German source text

std::map<Schluessel, Eintrag> TsLesen(const fs::path& datei) {
  std::map<Schluessel, Eintrag> texte;
  QFile f(QString::fromStdString(datei.string()));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
  QXmlStreamReader xml(&f);
  QString kontext, quelle;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      kontext = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      quelle = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString art = xml.attributes().value("type").toString();
      texte[{kontext, quelle}] = {xml.readElementText(), art};
    }
  }
  EXPECT_FALSE(xml.hasError()) << datei << ": " << xml.errorString().toStdString();
  return texte;
}

std::string Zeige(const Schluessel& s) { return s.first.toStdString() + ": \"" + s.second.toStdString() + "\""; }

const fs::path kTs = KRIBBO_TS;

using UebersetzungTest = testhilfe::OrdnerTest;

// lupdate reads the sources as the target kribbo_lupdate does: a text marked
// in the code but missing from the .ts, or one left in the .ts that the code
// no longer has, means the .ts is behind (build kribbo_lupdate, then translate).
TEST_F(UebersetzungTest, DieTsDateiFolgtDenQuellen) {
  const fs::path neu = ordner_ / "aus_den_quellen.ts";
  QStringList argumente = QString(KRIBBO_LUPDATE_ARGUMENTE).split('|');
  argumente << "-ts" << QString::fromStdString(neu.string());
  QProcess lupdate;
  lupdate.setWorkingDirectory(KRIBBO_QUELLEN);
  lupdate.start(KRIBBO_LUPDATE, argumente);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const auto ausQuellen = TsLesen(neu), imRepo = TsLesen(kTs);
  ASSERT_FALSE(ausQuellen.empty());
  for (const auto& [s, e] : ausQuellen) EXPECT_TRUE(imRepo.count(s)) << "not in i18n/kribbo_en.ts: " << Zeige(s);
  for (const auto& [s, e] : imRepo) EXPECT_TRUE(ausQuellen.count(s)) << "no longer in the sources: " << Zeige(s);
}

// Every text has its English, finished, with the same placeholders and the
// same number of lines (a window lays its lines out by that).
TEST_F(UebersetzungTest, JederTextHatSeinEnglisch) {
  const auto texte = TsLesen(kTs);
  ASSERT_FALSE(texte.empty());
  const QRegularExpression platzhalter("%\\d");
  auto platzhalterVon = [&](const QString& t) {
    std::multiset<QString> p;
    for (auto it = platzhalter.globalMatch(t); it.hasNext();) p.insert(it.next().captured());
    return p;
  };
  for (const auto& [s, e] : texte) {
    EXPECT_TRUE(e.art.isEmpty()) << e.art.toStdString() << ": " << Zeige(s);
    EXPECT_FALSE(e.englisch.trimmed().isEmpty()) << "no English for " << Zeige(s);
    EXPECT_EQ(platzhalterVon(e.englisch), platzhalterVon(s.second)) << Zeige(s);
    EXPECT_EQ(e.englisch.count('\n'), s.second.count('\n')) << Zeige(s);
  }
}

// The program carries the compiled .ts: English answers every text as the .ts
// says, for Qt's texts and for those below the windows; German again gives
// the source texts back.
TEST_F(UebersetzungTest, DasProgrammTraegtDasEnglisch) {
  testhilfe::QtAnwendung();
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  EXPECT_EQ(AktuelleSprache(), Sprache::Englisch);
  const auto texte = TsLesen(kTs);
  for (const auto& [s, e] : texte) {
    const QByteArray kontext = s.first.toUtf8(), quelle = s.second.toUtf8();
    EXPECT_EQ(QCoreApplication::translate(kontext.constData(), quelle.constData()), e.englisch) << Zeige(s);
  }
  EXPECT_EQ(Sprachtext("kribbo::Einstellungen", "Sound an"), "Sound on");
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Deutsch));
  EXPECT_EQ(AktuelleSprache(), Sprache::Deutsch);
  EXPECT_EQ(QCoreApplication::translate("kribbo::Einstellungen", "Sound an"), "Sound an");
  EXPECT_EQ(Sprachtext("kribbo::Einstellungen", "Sound an"), "Sound an");
}

}  // namespace
}  // namespace kribbo
