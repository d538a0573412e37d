// The English interface: i18n/kribbo_en.ts holds every text the sources mark
// for translation, each with its English; the program carries it; the windows
// in English show no German text; the choice is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <vector>

#include "app/datenordner.h"
#include "board/kacheln.h"
#include "board/sprache.h"
#include "erfinder/erfinder.h"
#include "fenster/einstellungen.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo2.h"
#include "fenster/levelliste.h"
#include "fenster/sprache.h"
#include "fortschritt/ablage.h"
#include "media/bilder.h"
#include "media/bilder_pinsel.h"
#include "qt_anwendung.h"
#include "spiel_fixture.h"
#include "testordner.h"

// gtest prints a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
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

// Qt's own dialogs (the file dialog of Ctrl+E) speak German through Qt's
// catalogue where the system has it, and English with the English game.
TEST_F(UebersetzungTest, QtsEigeneTexteMitDerSprache) {
  testhilfe::QtAnwendung();
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
    GTEST_SKIP() << "Qt's German catalogue is not installed (qt6-translations-l10n)";
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Deutsch));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Speichern unter");
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Save As");
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Deutsch));
}

// The player's settings in a folder of the test: QSettings("Kribbo", "Kribbo")
// is <konfig>/Kribbo/Kribbo.conf.
void EinstellungenNach(const fs::path& konfig) {
  fs::create_directories(konfig / "Kribbo");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(konfig.string()));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(konfig.string()));
}

// What a screen reader hears of a widget.
QString Name(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString Beschreibung(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

// Every text a widget and its children show or say: labels, buttons, boxes,
// tool tips, accessible names and descriptions, window titles.
std::vector<std::pair<std::string, QString>> TexteVon(QWidget* oben) {
  std::vector<std::pair<std::string, QString>> texte;
  QList<QWidget*> alle = oben->findChildren<QWidget*>();
  alle.prepend(oben);
  for (QWidget* w : alle) {
    const std::string wer = w->objectName().toStdString();
    auto dazu = [&](const QString& t) {
      if (!t.isEmpty()) texte.emplace_back(wer, t);
    };
    if (auto* l = qobject_cast<QLabel*>(w)) dazu(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) dazu(b->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) dazu(e->placeholderText());
    dazu(w->toolTip());
    dazu(w->accessibleName());
    dazu(w->accessibleDescription());
    if (w->isWindow()) dazu(w->windowTitle());
  }
  return texte;
}

// The windows in English: no German text left, whichever way it came in (a
// text the code forgot to mark, or one whose marking does not match).
class EnglischeFenster : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    EinstellungenNach(ordner_ / "konfig");
    ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
    for (const auto& [s, e] : TsLesen(kTs))
      if (e.englisch != s.second) deutsch_.insert(s.second);
  }
  void TearDown() override {
    fenster_.reset();
    SpracheEinsetzen(Sprache::Deutsch);
    SpielTest::TearDown();
  }
  void Oeffne(const std::string& level) {
    Level(1, level);
    fenster_ = std::make_unique<Kribbo1>(ordner_, nullptr);
    fenster_->Aktivieren();
    fenster_->show();
    QCoreApplication::processEvents();
  }
  void KeinDeutsch(QWidget* w) {
    static const QRegularExpression umlaut(QString::fromUtf8("[äöüÄÖÜß]"));
    for (const auto& [wer, text] : TexteVon(w)) {
      EXPECT_FALSE(deutsch_.count(text)) << wer << ": \"" << text.toStdString() << "\"";
      EXPECT_FALSE(text.contains(umlaut)) << wer << ": \"" << text.toStdString() << "\"";
    }
  }
  std::set<QString> deutsch_;  // the source texts whose English differs
  std::unique_ptr<Kribbo1> fenster_;
};

TEST_F(EnglischeFenster, SpielfensterEinstellungenUndEditorSprechenEnglisch) {
  Codes({"1111", "2222"});
  Level(2, Raum({".@"}));
  Oeffne(Raum({"@Z"}));
  KeinDeutsch(fenster_.get());
  EXPECT_EQ(fenster_->lblNeu->text(), "New");
  EXPECT_EQ(fenster_->lblEnd->text(), "Quit");
  EXPECT_EQ(fenster_->Label4->text(), "Enter secret code");
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->Beschaeftigt(); }, 10000));
  ASSERT_TRUE(fenster_->Frame1->isVisible());
  EXPECT_EQ(fenster_->Label1[1]->text(), "You solved level");
  EXPECT_EQ(fenster_->Label3->text(), "The secret code for level 2 is:");
  EXPECT_EQ(fenster_->Label5->text(), "2222");
  KeinDeutsch(fenster_.get());
  // The rules underneath still speak German: the game's state, and so the
  // replay's JSON, is the same in either language.
  EXPECT_EQ(fenster_->spiel().stand().erfolg.Label3, "Der Geheimcode für Level 2 ist:");

  Einstellungen& e = fenster_->einstellungen();
  EXPECT_EQ(e.windowTitle(), "Settings");
  EXPECT_EQ(e.optSound[1]->text(), "Sound on");
  KeinDeutsch(&e);

  fs::create_directories(ordner_ / "editor" / "Kribbo");
  fs::create_directories(ordner_ / "editor" / "1a");
  Kribbo2 w(ordner_ / "editor");
  EXPECT_EQ(w.findChild<QPushButton*>("cmdSichern")->text(), "Save");
  KeinDeutsch(&w);
}

// The adviser's lines come in the player's language: the hint's steps, and
// the dead end with its reason.
TEST_F(EnglischeFenster, HinweisUndSackgasseSindEnglisch) {
  Oeffne(Raum({"@.Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->SuchtHinweis(); }, 20000));
  EXPECT_EQ(fenster_->lblNotiz->text(), "Hint 1 of 3: next, the figure walks into the goal. H shows more.");
  QTest::keyClick(fenster_.get(), Qt::Key_H);
  QTest::keyClick(fenster_.get(), Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster_->SuchtHinweis(); }, 20000));
  EXPECT_EQ(fenster_->lblNotiz->text(), "Hint 3 of 3: the next step goes right.");

  Oeffne(Raum({"@$.#", "...x", "Z..."}));
  QTest::keyClick(fenster_.get(), Qt::Key_Right);
  QTest::keyClick(fenster_.get(), Qt::Key_Right);  // the box into the corner
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster_->ZeigtSackgasse(); }, 20000));
  EXPECT_EQ(fenster_->lblNotiz->text(),
            "Dead end: The marked box can no longer reach a free parking place. Backspace or Ctrl+Z takes moves back.");
}

// Every shipped level's title (data/levels, "; Name: ...") has an English
// one for the list and the title bar ("Finale" stays "Finale"); other names
// stay as they are.
TEST_F(EnglischeFenster, DieTitelDerMitgeliefertenLevelSindEnglisch) {
  const auto ts = TsLesen(kTs);
  int titel = 0;
  for (const auto& datei : fs::directory_iterator(fs::path(KRIBBO_QUELLEN) / "data" / "levels")) {
    std::ifstream ein(datei.path());
    std::string zeile;
    while (std::getline(ein, zeile)) {
      if (zeile.rfind("; Name: ", 0) != 0) continue;
      const std::string name = zeile.substr(8);
      ++titel;
      const auto eintrag = ts.find({QStringLiteral("kribbo::Leveltitel"), QString::fromStdString(name)});
      ASSERT_NE(eintrag, ts.end()) << name << " has no English title in " << kTs;
      const QString englisch = NamenAnzeige(name);
      EXPECT_EQ(englisch, eintrag->second.englisch) << datei.path();
      EXPECT_FALSE(englisch.contains(QRegularExpression(QString::fromUtf8("[äöüÄÖÜß]")))) << name;
    }
  }
  EXPECT_GE(titel, 25);
  EXPECT_EQ(NamenAnzeige("Erste Schritte").toStdString(), "First Steps");
  EXPECT_EQ(NamenAnzeige("Mein eigener Level").toStdString(), "Mein eigener Level");
}

// The help's key page in English, the playback's keys too: "Ende" there is the
// key, not quitting the game.
TEST_F(EnglischeFenster, HilfeTastenSindEnglisch) {
  const auto bloecke = HilfeTastenBloecke();
  ASSERT_FALSE(bloecke.empty());
  static const QRegularExpression umlaut(QString::fromUtf8("[äöüÄÖÜß]"));
  for (const auto& b : bloecke)
    for (const HilfeEintrag& e : b)
      for (const std::string& t : {e.taste, e.wirkung}) {
        const QString text = QString::fromStdString(t);
        EXPECT_FALSE(deutsch_.count(text)) << t;
        EXPECT_FALSE(text.contains(umlaut)) << t;
      }
  const auto& vorfuehrung = bloecke.back();
  EXPECT_EQ(vorfuehrung.front().taste, "Watching a solution (after V)");
  bool ende = false;
  for (const HilfeEintrag& e : vorfuehrung) ende |= e.taste == "End" && e.wirkung == "to the end";
  EXPECT_TRUE(ende);
}

// What the game says about files and folders, in English: Ctrl+E with nothing
// to save, a damaged or newer progress file, a damaged saved game, a data
// folder without levels. Every piece of the German sentence is gone, not only
// its first words (a sentence is put together from several texts).
TEST_F(EnglischeFenster, MeldungenUeberDateienSindEnglisch) {
  static const QRegularExpression umlaut(QString::fromUtf8("[äöüÄÖÜß„]"));
  static const QRegularExpression platzhalter("%\\d");
  std::set<QString> stuecke;
  for (const QString& d : deutsch_)
    for (const QString& stueck : d.split(platzhalter))
      if (stueck.trimmed().size() >= 12) stuecke.insert(stueck.trimmed());
  auto englisch = [&](const std::string& text) {
    const QString t = QString::fromStdString(text);
    EXPECT_FALSE(t.isEmpty());
    EXPECT_FALSE(t.contains(umlaut)) << text;
    for (const QString& stueck : stuecke) EXPECT_FALSE(t.contains(stueck)) << text << "\n  holds: " << stueck.toStdString();
  };

  Oeffne(Raum({"@.Z"}));
  QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(fenster_->lblMeldung->text(), "Without saved progress there are no solutions to save.");

  const Ablage ablage(ordner_ / "fortschritt");
  fs::create_directories(ordner_ / "fortschritt");
  struct Fall {
    fs::path datei;
    std::string inhalt;
    std::string erwartet;  // a piece the English sentence holds
  } faelle[] = {
      {ablage.FortschrittPfad("Satz"), "kein Fortschritt\n", "not a Kribbo progress file"},
      {ablage.FortschrittPfad("Satz"), "kribbo-fortschritt 1\nlevel 3 geloest gestern\n", "line 2: unknown word"},
      {ablage.FortschrittPfad("Satz"), "kribbo-fortschritt 99\n", "comes from a newer version of Kribbo (format 99)"},
      {ablage.StandPfad("Satz"), "kribbo-spielstand 1\nkurz", "saved game"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.inhalt);
    fs::remove_all(ordner_ / "fortschritt");
    fs::create_directories(ordner_ / "fortschritt");
    std::ofstream(f.datei) << f.inhalt;
    const std::string meldung = f.datei.extension() == ".txt" ? ablage.FortschrittLaden("Satz").meldung
                                                               : ablage.StandLaden("Satz").meldung;
    englisch(meldung);
    EXPECT_NE(meldung.find(f.erwartet), std::string::npos) << meldung;
  }

  const DatenWahl ohneLevel = DatenordnerFinden(ordner_ / "leer", {}, fs::path(), false);
  englisch(ohneLevel.meldung);
  EXPECT_EQ(ohneLevel.meldung.rfind("Kribbo found no levels.", 0), 0u) << ohneLevel.meldung;
}

// F7 in the editor in English: the line while the suggestion is made, and the
// line with its difficulty and mechanics once it is there.
TEST_F(EnglischeFenster, EditorVorschlagIstEnglisch) {
  fs::create_directories(ordner_ / "editor" / "Kribbo");
  fs::create_directories(ordner_ / "editor" / "1a");
  Kribbo2 w(ordner_ / "editor");
  w.StufeWaehlenMit([] { return std::optional<Stufe>(Stufe::Leicht); });  // the menu, answered
  w.FragenMit([](const Kribbo2::Frage& f) {
    ADD_FAILURE() << "unexpected question: " << f.text.toStdString();
    return f.knoepfe.back();
  });
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::keyClick(&w, Qt::Key_F7);
  ASSERT_TRUE(w.VorschlagLaeuft());
  EXPECT_TRUE(w.VorschlagZeile().startsWith("A suggestion (easy) is being made")) << w.VorschlagZeile().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.VorschlagLaeuft(); }, 30000));
  QApplication::processEvents();
  const QString zeile = w.VorschlagZeile();
  EXPECT_TRUE(zeile.startsWith("Suggestion (easy, rating ")) << zeile.toStdString();
  EXPECT_FALSE(zeile.contains(QRegularExpression(QString::fromUtf8("[äöüÄÖÜß„]")))) << zeile.toStdString();
  KeinDeutsch(&w);
}

// The words drawn in two tile pictures are in the player's language, and the
// picture font has every letter of them and room for them on the tile.
TEST_F(UebersetzungTest, WoerterInDenKachelbildern) {
  testhilfe::QtAnwendung();
  const QImage kisteDeutsch = ZeichneBild(Bild::imgKisteParken), knopfDeutsch = ZeichneBild(Bild::imgKnopf);
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  for (const auto& [wort, gross] : {std::pair{"KISTE", true}, std::pair{"KNOPF", false}}) {
    const std::string englisch = Sprachtext("Kacheln", wort);
    EXPECT_NE(englisch, wort);
    EXPECT_TRUE(pinsel::SchriftKennt(englisch, gross)) << englisch;
    EXPECT_LE(pinsel::SchriftBreite(englisch, gross), 30) << englisch;
  }
  EXPECT_NE(ZeichneBild(Bild::imgKisteParken), kisteDeutsch);
  EXPECT_NE(ZeichneBild(Bild::imgKnopf), knopfDeutsch);
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Deutsch));
  EXPECT_EQ(ZeichneBild(Bild::imgKisteParken), kisteDeutsch);
}

// The names the game gives the puzzle of the day, in the player's language; a
// designer's own title, or one that only looks alike, stays as written.
TEST_F(UebersetzungTest, NamenDesTagesraetsels) {
  testhilfe::QtAnwendung();
  struct Fall {
    const char* text;
    const char* englisch;
  };
  const Fall faelle[] = {
      {"Rätsel des Tages", "Puzzle of the day"},
      {"Rätsel vom 13.12.2026", "Puzzle of 13 December 2026"},
      {"Rätsel vom 01.02.2027", "Puzzle of 1 February 2027"},
      {"Rätsel vom 31.02.2026", "Rätsel vom 31.02.2026"},  // no such day
      {"Rätsel vom 13.12.2026 (2)", "Rätsel vom 13.12.2026 (2)"},
      {"Rätsel vom Morgen", "Rätsel vom Morgen"},
      {"Zum Ziel", "Zum Ziel"},
      {"", ""},
  };
  for (Sprache sprache : {Sprache::Englisch, Sprache::Deutsch}) {
    ASSERT_TRUE(SpracheEinsetzen(sprache));
    EXPECT_EQ(DatumAnzeige("13.12.2026"), sprache == Sprache::Englisch ? "13 December 2026" : "13.12.2026");
    for (const Fall& f : faelle)
      EXPECT_EQ(NamenAnzeige(f.text), QString::fromUtf8(sprache == Sprache::Englisch ? f.englisch : f.text)) << f.text;
  }
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Englisch));
  EXPECT_EQ(DatumAnzeige("2026-12-13"), "2026-12-13");
  SpracheEinsetzen(Sprache::Deutsch);
}

// The values go where the text's %1, %2 ... stand, in any order, once each
// pass: a value holding "%1" stays as it is, a number without a value too.
TEST(Einsetzen, WerteAnIhrePlaetze) {
  struct Fall {
    const char* text;
    std::vector<std::string> werte;
    const char* aus;
  };
  const Fall faelle[] = {
      {"Level %1", {"7"}, "Level 7"},
      {"%2 vor %1", {"a", "b"}, "b vor a"},
      {"%1 und %1", {"x"}, "x und x"},
      {"100% %1", {"voll"}, "100% voll"},
      {"%1%", {"50"}, "50%"},
      {"%3 fehlt", {"a"}, "%3 fehlt"},
      {"%0 bleibt", {"a"}, "%0 bleibt"},
      {"%1", {"%2"}, "%2"},
  };
  for (const Fall& f : faelle) {
    std::string aus;
    switch (f.werte.size()) {
      case 1: aus = Einsetzen(f.text, {f.werte[0]}); break;
      case 2: aus = Einsetzen(f.text, {f.werte[0], f.werte[1]}); break;
    }
    EXPECT_EQ(aus, f.aus) << f.text;
  }
}

// The settings window keeps the choice at once and says, in the language
// chosen, that it speaks from the next start; the windows stay as they are.
TEST_F(UebersetzungTest, DieEinstellungenMerkenDieSprache) {
  testhilfe::QtAnwendung();
  EinstellungenNach(ordner_ / "konfig");
  ASSERT_TRUE(SpracheEinsetzen(Sprache::Deutsch));
  Einstellungen e;
  ASSERT_EQ(e.cboSprache->currentText(), "Deutsch");
  emit e.cboSprache->activated(1);
  EXPECT_EQ(SpracheGemerkt(), Sprache::Englisch);
  EXPECT_EQ(AktuelleSprache(), Sprache::Deutsch);
  EXPECT_TRUE(e.lblSpracheMeldung->isVisibleTo(&e));
  EXPECT_EQ(e.lblSpracheMeldung->text(), "Takes effect at the next start.");
  EXPECT_EQ(e.windowTitle(), "Einstellungen");
  QSettings datei(QString::fromStdString((ordner_ / "konfig" / "Kribbo" / "Kribbo.conf").string()), QSettings::IniFormat);
  EXPECT_EQ(datei.value("sprache").toString(), "en");

  Einstellungen danach;  // the next start's window shows the kept choice
  EXPECT_EQ(danach.cboSprache->currentText(), "English");
  emit e.cboSprache->activated(0);  // back to the language spoken now: nothing to say
  EXPECT_EQ(SpracheGemerkt(), Sprache::Deutsch);
  EXPECT_FALSE(e.lblSpracheMeldung->isVisibleTo(&e));
}

// The names a screen reader gives the controls, in either language, and that
// each says what it is for.
class Zugang : public SpielTest, public ::testing::WithParamInterface<Sprache> {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    EinstellungenNach(ordner_ / "konfig");
    ASSERT_TRUE(SpracheEinsetzen(GetParam()));
  }
  void TearDown() override {
    SpracheEinsetzen(Sprache::Deutsch);
    SpielTest::TearDown();
  }
  struct Zeile {
    QString objekt;
    const char* deutsch;
    const char* englisch;
  };
  void Pruefen(QWidget* fenster, const std::vector<Zeile>& zeilen) {
    for (const Zeile& z : zeilen) {
      QWidget* w = z.objekt.isEmpty() ? fenster : fenster->findChild<QWidget*>(z.objekt);
      ASSERT_TRUE(w) << z.objekt.toStdString();
      EXPECT_EQ(Name(w), QString::fromUtf8(GetParam() == Sprache::Englisch ? z.englisch : z.deutsch)) << z.objekt.toStdString();
      EXPECT_FALSE(Beschreibung(w).isEmpty()) << z.objekt.toStdString();
    }
    // No control goes without a name and a description.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      auto* bild = qobject_cast<QLabel*>(w);
      const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                             (bild && bild->text().isEmpty() && !bild->pixmap().isNull());
      if (!bedienbar || w->objectName().startsWith("qt_")) continue;
      EXPECT_FALSE(Name(w).isEmpty()) << w->objectName().toStdString();
      EXPECT_FALSE(Beschreibung(w).isEmpty()) << w->objectName().toStdString();
    }
  }
};

TEST_P(Zugang, Spielfenster) {
  Level(1, Raum({"@Z"}));
  Kribbo1 fenster(ordner_, nullptr);
  fenster.Aktivieren();
  Pruefen(&fenster, {
                        {"", "Kribbo", "Kribbo"},
                        {"lblNeu", "Neu", "New"},
                        {"Label4", "Geheimcode eingeben", "Enter secret code"},
                        {"lblEnd", "Ende", "Quit"},
                        {"LblPuzzle", "Level 1", "Level 1"},
                        {"Frame1", "Level gelöst", "Level solved"},
                        {"cmdOk", "OK", "OK"},
                        {"frmPasswort", "Tastenfeld", "Keypad"},
                        {"cmdPass(0)", "Ziffer 0", "Digit 0"},
                        {"cmdPass(7)", "Ziffer 7", "Digit 7"},
                        {"lblPass", "Getippter Geheimcode", "Typed secret code"},
                        {"cmdPassOK", "Geheimcode prüfen", "Check secret code"},
                        {"Hilfe", "Hilfe", "Help"},
                        {"LevelListe", "Levelübersicht", "Level overview"},
                    });
}

TEST_P(Zugang, Einstellungen) {
  Einstellungen e;
  Pruefen(&e, {
                  {"", "Einstellungen", "Settings"},
                  {"optSound(0)", "Sound aus", "Sound off"},
                  {"optSound(1)", "Sound an", "Sound on"},
                  {"chkFarbzeichen", "Farbzeichen auf Kugeln, Löchern und Öl", "Colour marks on balls, holes and oil"},
                  {"imgFarbzeichen", "Muster der Farbzeichen", "Sample of the colour marks"},
                  {"chkAlleOffen", "Alle Level offen", "All levels open"},
                  {"lblSprache", "Sprache", "Language"},
              });
  // On Linux a box's name is its value ("Deutsch"); its label comes by relation.
  bool beschriftet = false;
  for (const auto& [i, r] : QAccessible::queryAccessibleInterface(e.cboSprache)->relations(QAccessible::Label))
    beschriftet = beschriftet || i->object() == e.lblSprache;
  EXPECT_TRUE(beschriftet);
}

TEST_P(Zugang, Editor) {
  fs::create_directories(ordner_ / "Kribbo");
  fs::create_directories(ordner_ / "1a");
  Kribbo2 w(ordner_);
  Pruefen(&w, {
                  {"", "Kribbo Editor", "Kribbo Editor"},
                  {"LblLeiste", "Palette", "Palette"},
                  {QString("imgBild(%1)").arg(Kachel::Mauer), "Mauer", "Wall"},
                  {QString("imgBild(%1)").arg(Kachel::RoteKugel), "Rote Kugel", "Red ball"},
                  {"Text1", "Levelnummer", "Level number"},
                  {"cmdSichern", "Sichern", "Save"},
                  {"cmdLöschen", "Level löschen", "Delete level"},
                  {"File1", "Gesicherte Level", "Saved levels"},
                  {"imgEnde", "Zurück", "Back"},
              });
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Zugang, ::testing::Values(Sprache::Deutsch, Sprache::Englisch),
                         [](const auto& info) { return std::string(SpracheKuerzel(info.param)); });

// What the window tells a screen reader while it is played: the success panel
// and the adviser's line as alerts with their text, the level's label by its
// new name.
struct Gehoert {
  QAccessible::Event art;
  QString wer, name;
};
std::vector<Gehoert>* gGehoert = nullptr;
void Mithoeren(QWidget* w, QAccessible::Event art) {
  if (gGehoert) gGehoert->push_back({art, w->objectName(), Name(w)});
}

class Ansagen : public SpielTest {
 protected:
  void SetUp() override {
    testhilfe::QtAnwendung();
    SpielTest::SetUp();
    AnsagenMithoeren(Mithoeren);
    gGehoert = &gehoert_;
  }
  void TearDown() override {
    gGehoert = nullptr;
    AnsagenMithoeren(nullptr);
    SpielTest::TearDown();
  }
  bool Hoerte(QAccessible::Event art, const QString& wer, const QString& name) const {
    for (const auto& g : gehoert_)
      if (g.art == art && g.wer == wer && g.name.contains(name)) return true;
    return false;
  }
  std::vector<Gehoert> gehoert_;
};

TEST_F(Ansagen, PanelLevelUndHinweis) {
  Codes({"1111", "2222"});
  Level(2, Raum({"@.Z"}));
  Level(1, Raum({"@Z"}));
  Kribbo1 fenster(ordner_, nullptr);
  fenster.Aktivieren();
  fenster.show();
  QCoreApplication::processEvents();
  gehoert_.clear();
  QTest::keyClick(&fenster, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.Beschaeftigt(); }, 10000));
  EXPECT_TRUE(Hoerte(QAccessible::Alert, "Frame1", "SUPER! Du hast Level 1 gelöst. Der Geheimcode für Level 2 ist: 2222"));
  const auto panel = std::count_if(gehoert_.begin(), gehoert_.end(),
                                   [](const auto& g) { return g.art == QAccessible::Alert && g.wer == "Frame1"; });
  EXPECT_EQ(panel, 1) << "the panel is read out once";
  QTest::mouseClick(fenster.cmdOk, Qt::LeftButton);
  EXPECT_TRUE(Hoerte(QAccessible::NameChanged, "LblPuzzle", "Level 2"));
  QTest::keyClick(&fenster, Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.SuchtHinweis(); }, 20000));
  EXPECT_TRUE(Hoerte(QAccessible::Alert, "lblNotiz", "Hinweis 1 von 3"));
}

}  // namespace
}  // namespace kribbo
