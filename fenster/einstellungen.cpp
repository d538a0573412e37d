/*
 * Builds the settings window and keeps its choices in QSettings("Kribbo", "Kribbo"): the colour
 * marks as bilder/farbzeichen, parked-box marks as bilder/parkmarken, the open level list as
 * levelliste/alleOffen, and the language through SpracheMerken. Sound lives only in the radio
 * buttons. The colour marks switch the picture store at once and show a failed write in a dark red
 * label. EinstellungsdateienPruefen must run before any QSettings of a start, because it redirects
 * QSettings away from settings paths that are not regular files.
 */
#include "fenster/einstellungen.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPainter>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

#include "fenster/sprache.h"
#include "media/bilder.h"

namespace kribbo {

namespace {

constexpr const char* kFarbzeichenSchluessel = "bilder/farbzeichen";

// The three balls with their marks side by side, 4 pixels apart.
QPixmap Muster() {
  // 3 * 32 + 2 * 4 = 104 pixels: three 32-pixel balls and two 4-pixel gaps, the size of
  // imgFarbzeichen; x steps by 36 = 32 + 4.
  QPixmap bild(3 * 32 + 2 * 4, 32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  int x = 0;
  for (Bild b : {Bild::imgRoteKugel, Bild::imgBlaueKugel, Bild::imgGelbeKugel}) {
    p.drawImage(x, 0, ZeichneBild(b, true));
    x += 36;
  }
  return bild;
}

}  // namespace

bool FarbzeichenGemerkt() {
  const QSettings einstellungen("Kribbo", "Kribbo");
  // Compared as text, so only a stored "true" turns the marks on; a missing key or any other value
  // reads as off.
  return einstellungen.value(kFarbzeichenSchluessel).toString() == QLatin1String("true");
}

bool FarbzeichenMerken(bool an, QString* meldung) {
  QSettings einstellungen("Kribbo", "Kribbo");
  einstellungen.setValue(kFarbzeichenSchluessel, an);
  // sync writes at once, so status reports a failed write now, while the window can still show it.
  einstellungen.sync();
  if (einstellungen.status() == QSettings::NoError) return true;
  if (meldung)
    *meldung = QCoreApplication::translate("kribbo::Einstellungen",
                                           "Nicht gespeichert: %1 lässt sich nicht schreiben. Die Farbzeichen gelten bis "
                                           "zum Ende dieses Spiels.")
                   .arg(einstellungen.fileName());
  return false;
}

std::vector<std::string> EinstellungsdateienPruefen() {
  std::vector<std::string> meldungen;
  struct Ort {
    QSettings::Scope bereich;
    QStringList ordner;
  };
  // The user scope checks only the writable config folder; the system scope checks the other
  // standard config folders (mid(1) drops the first, the user's) plus Qt's settings path.
  const Ort orte[] = {
      {QSettings::UserScope, {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)}},
      {QSettings::SystemScope,
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1) << QLibraryInfo::path(QLibraryInfo::SettingsPath)},
  };
  for (const Ort& o : orte) {
    for (const QString& ordner : o.ordner) {
      // Each folder is checked under both names: with the Kribbo folder and as a single file.
      if (ordner.isEmpty()) continue;
      for (const QString& name : {QStringLiteral("/Kribbo/Kribbo.conf"), QStringLiteral("/Kribbo.conf")}) {
        const std::string pfad = (ordner + name).toStdString();
        // A missing path, a regular file and a folder are passed over; only something else that
        // exists goes on.
        struct stat st {};
        // stat, not open: it follows a link and never blocks; a folder is
        // refused by QSettings itself without waiting.
        if (::stat(pfad.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) continue;
        // Under the odd file as if it were a folder: nothing there can be
        // opened or made, so QSettings reads nothing and keeps nothing.
        const QString nirgends = QString::fromStdString(pfad) + QStringLiteral("/nicht-lesbar");
        // Both formats of this scope are pointed below the odd file, and this holds for every
        // later QSettings of the process. A second odd file in the same scope only repoints it to
        // another unreachable path.
        QSettings::setPath(QSettings::NativeFormat, o.bereich, nirgends);
        QSettings::setPath(QSettings::IniFormat, o.bereich, nirgends);
        // The kind comes from st_mode: a FIFO, a socket, and anything else counts as a device.
        meldungen.push_back(pfad + ": keine normale Datei (" +
                            (S_ISFIFO(st.st_mode) ? "eine benannte Pipe" : S_ISSOCK(st.st_mode) ? "ein Socket" : "ein Gerät") +
                            "); die Einstellungen werden bei diesem Start weder gelesen noch gespeichert");
      }
    }
  }
  return meldungen;
}

// Reads the kept setting once into the picture store; the checkbox and the help read it back
// through FarbzeichenAn.
void FarbzeichenLaden() { BilderLager::FarbzeichenSetzen(FarbzeichenGemerkt()); }

void FarbzeichenHilfeMalen(QPainter& p, const QRect& platz) {
  // The marks twice enlarged, pixel for pixel, side by side.
  int x = platz.left();
  // The 20-pixel marks are centred in a 32-pixel row, 6 below its top. With x stepping by 21 they
  // take 63 pixels, and kFarbzeichenHilfeBreite adds 5 to that.
  const int y = platz.top() + (32 - 20) / 2;
  for (Farbzeichen z : {Farbzeichen::Kreis, Farbzeichen::Kreuz, Farbzeichen::Dreieck}) {
    p.drawImage(QRect(x, y, 20, 20), ZeichneFarbzeichen(z));
    x += 21;
  }
  (void)x;  // the help draws the text beside them (FarbzeichenHilfeText)
}

QString FarbzeichenHilfeText() {
  // Follows the store's live state, not the kept setting, so the help says what the board shows.
  return BilderLager::Instanz().FarbzeichenAn()
             ? QCoreApplication::translate("kribbo::Hilfe", "Farbzeichen an:\nRot Kreis, Blau Kreuz,\nGelb Dreieck")
             : QCoreApplication::translate("kribbo::Hilfe", "Farbzeichen aus; an mit\nkribbo --einstellungen");
}

Einstellungen::Einstellungen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Einstellungen");
  setWindowTitle(tr("Einstellungen"));
  // The message label sits at 232..280, beyond this height; the window grows only when the label
  // is shown.
  resize(312, 240);
  auto* gruppe = new QButtonGroup(this);
  const QString texte[2] = {tr("Sound aus"), tr("Sound an")};
  // The tops of the two buttons; the index is also the button's id in the group, so id 1 is "Sound
  // an".
  const int oben[2] = {42, 91};
  for (int i = 0; i < 2; ++i) {
    optSound[static_cast<size_t>(i)] = new QRadioButton(texte[i], this);
    optSound[static_cast<size_t>(i)]->setObjectName(QString("optSound(%1)").arg(i));
    optSound[static_cast<size_t>(i)]->setGeometry(56, oben[i], 92, 36);
    gruppe->addButton(optSound[static_cast<size_t>(i)], i);
    // Chosen by mouse only: the keys belong to the game window.
    optSound[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
  }
  // Nothing stores this, so every new window starts with sound on.
  optSound[1]->setChecked(true);

  chkFarbzeichen = new QCheckBox(tr("Farbzeichen auf Kugeln, Löchern und Öl"), this);
  chkFarbzeichen->setObjectName("chkFarbzeichen");
  chkFarbzeichen->setGeometry(16, 140, 290, 24);
  chkFarbzeichen->setFocusPolicy(Qt::NoFocus);
  chkFarbzeichen->setToolTip(
      tr("Ein Zeichen je Farbe, gleich auf Kugel, Loch und Öl: Rot ein Kreis, Blau ein Kreuz, Gelb ein Dreieck.\n"
         "Bleibt für den nächsten Start gespeichert."));
  // Set before the toggled connection further down, so this first state neither switches the store
  // nor writes the file.
  chkFarbzeichen->setChecked(BilderLager::Instanz().FarbzeichenAn());

  imgFarbzeichen = new QLabel(this);
  imgFarbzeichen->setObjectName("imgFarbzeichen");
  imgFarbzeichen->setGeometry(40, 168, 104, 32);
  imgFarbzeichen->setPixmap(Muster());
  imgFarbzeichen->setToolTip(chkFarbzeichen->toolTip());

  lblFarbzeichenMeldung = new QLabel(this);
  lblFarbzeichenMeldung->setObjectName("lblFarbzeichenMeldung");
  lblFarbzeichenMeldung->setGeometry(16, 232, 290, 48);
  lblFarbzeichenMeldung->setWordWrap(true);
  lblFarbzeichenMeldung->setStyleSheet("color: #800000");
  lblFarbzeichenMeldung->hide();

  connect(chkFarbzeichen, &QCheckBox::toggled, this, [this](bool an) {
    // The store switches first, so the marks change even when keeping them fails; the message then
    // says they last for this run.
    BilderLager::FarbzeichenSetzen(an);
    QString meldung;
    if (FarbzeichenMerken(an, &meldung)) {
      lblFarbzeichenMeldung->hide();
      return;
    }
    lblFarbzeichenMeldung->setText(meldung);
    lblFarbzeichenMeldung->show();
    // At least 284 high so the label at 232..280 is visible; the window does not shrink again when
    // the label hides.
    resize(width(), std::max(height(), 284));
  });

  chkAlleOffen = new QCheckBox(tr("Alle Level offen"), this);
  chkAlleOffen->setObjectName("chkAlleOffen");
  chkAlleOffen->setGeometry(16, 8, 290, 24);
  chkAlleOffen->setFocusPolicy(Qt::NoFocus);
  chkAlleOffen->setToolTip(tr("Die Levelübersicht (L) öffnet jedes Level, nicht nur die gelösten und das nächste."));
  // Like chkParkmarken below, checked before its connection exists, so opening the window writes
  // nothing.
  chkAlleOffen->setChecked(AlleOffen());

  chkParkmarken = new QCheckBox(tr("Kisten auf dem Parkplatz markieren"), this);
  chkParkmarken->setObjectName("chkParkmarken");
  chkParkmarken->setGeometry(16, 204, 290, 24);
  chkParkmarken->setFocusPolicy(Qt::NoFocus);
  chkParkmarken->setToolTip(
      tr("Eine Kiste auf ihrem Parkplatz trägt ein grünes Häkchen, auch im Hauptsatz.\n"
         "In den Sokoban-Sammlungen trägt sie es immer. Bleibt für den nächsten Start gespeichert."));
  chkParkmarken->setChecked(Parkmarken());
  chkParkmarken->setAccessibleDescription(chkParkmarken->toolTip());
  connect(chkParkmarken, &QCheckBox::toggled, this, [this](bool an) {
    // The temporary QSettings writes the key when it is destroyed at the end of the statement;
    // then the game window is asked to repaint.
    QSettings("Kribbo", "Kribbo").setValue("bilder/parkmarken", an);
    if (parkmarkenGeaendert) parkmarkenGeaendert();
  });

  lblSprache = new QLabel(tr("Sprache"), this);
  lblSprache->setObjectName("lblSprache");
  lblSprache->setGeometry(170, 44, 130, 20);
  cboSprache = new QComboBox(this);
  cboSprache->setObjectName("cboSprache");
  cboSprache->setGeometry(170, 66, 130, 26);
  cboSprache->setFocusPolicy(Qt::NoFocus);
  cboSprache->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  cboSprache->addItem(QStringLiteral("English"), QStringLiteral("en"));
  // Index 1 is English and 0 is German; any kept language other than Englisch shows German.
  cboSprache->setCurrentIndex(SpracheGemerkt() == Sprache::Englisch ? 1 : 0);
  cboSprache->setToolTip(tr("Sprache der Fenster; gilt ab dem nächsten Start und bleibt gespeichert."));
  lblSprache->setBuddy(cboSprache);
  lblSpracheMeldung = new QLabel(this);
  lblSpracheMeldung->setObjectName("lblSpracheMeldung");
  lblSpracheMeldung->setGeometry(170, 94, 138, 44);
  lblSpracheMeldung->setWordWrap(true);
  lblSpracheMeldung->hide();
  // For a screen reader: the boxes speak their own text; these have none, or more to say.
  setAccessibleName(windowTitle());
  setAccessibleDescription(tr("Sound, Farbzeichen, Levelübersicht und Sprache des Spiels."));
  gruppe->button(0)->setAccessibleDescription(tr("Das Spiel bleibt stumm."));
  gruppe->button(1)->setAccessibleDescription(tr("Das Spiel spielt seine Klänge."));
  chkFarbzeichen->setAccessibleDescription(chkFarbzeichen->toolTip());
  imgFarbzeichen->setAccessibleName(tr("Muster der Farbzeichen"));
  imgFarbzeichen->setAccessibleDescription(tr("Rote Kugel mit Kreis, blaue Kugel mit Kreuz, gelbe Kugel mit Dreieck."));
  chkAlleOffen->setAccessibleDescription(chkAlleOffen->toolTip());
  cboSprache->setAccessibleName(tr("Sprache"));
  cboSprache->setAccessibleDescription(cboSprache->toolTip());
  lblSprache->setAccessibleDescription(cboSprache->toolTip());
  // activated fires only on the player's choice, even for the entry already selected, so
  // setCurrentIndex above writes nothing.
  connect(cboSprache, &QComboBox::activated, this, [this](int i) {
    const Sprache s = i == 1 ? Sprache::Englisch : Sprache::Deutsch;
    QString meldung;
    // The reason from SpracheMerken is shown in dark red.
    if (!SpracheMerken(s, &meldung)) {
      lblSpracheMeldung->setStyleSheet("color: #800000");
    } else {
      lblSpracheMeldung->setStyleSheet(QString());
      // Choosing the running language needs no note, and the label hides. Otherwise the note is
      // given in the chosen language through TextIn: picking English in a German run shows the
      // English sentence.
      meldung = s == AktuelleSprache()
                    ? QString()
                    : TextIn(s, "kribbo::Einstellungen",
                             QT_TRANSLATE_NOOP("kribbo::Einstellungen", "Gilt ab dem nächsten Start."));
    }
    lblSpracheMeldung->setText(meldung);
    lblSpracheMeldung->setVisible(!meldung.isEmpty());
  });
  // Written only when the player changes it.
  connect(chkAlleOffen, &QCheckBox::toggled, this,
          [](bool an) { QSettings("Kribbo", "Kribbo").setValue("levelliste/alleOffen", an); });
}

// Both keys read as bool with a default of false, so a missing key means off.
bool Einstellungen::Parkmarken() { return QSettings("Kribbo", "Kribbo").value("bilder/parkmarken", false).toBool(); }

bool Einstellungen::AlleOffen() { return QSettings("Kribbo", "Kribbo").value("levelliste/alleOffen", false).toBool(); }

}  // namespace kribbo
