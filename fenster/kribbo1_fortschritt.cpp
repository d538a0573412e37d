// The game window and the player's progress: continuing where the player
// stopped, saving after each solved level and at the end, the counters, the
// level list (L) and the window title. docs/fortschritt.md says what is
// called when.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <system_error>

#include "board/satzdatei.h"

#include "fenster/einstellungen.h"
#include "fenster/schrift.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo1_fortschritt.h"
#include "fenster/levelliste.h"
#include "fenster/sprache.h"
#include "media/massstab.h"
#include "planer/loesungsdatei.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

void Farben(QWidget* w, const QColor& text, const QColor& grund) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  if (grund.isValid()) p.setColor(QPalette::Window, grund);
  w->setPalette(p);
  w->setAutoFillBackground(grund.isValid());
}

constexpr int kWeiterMs = 5000, kFalscherCodeMs = 4000, kSpeichernMs = 6000, kSchreibenNachsehenMs = 1000;

// A set's name for a comment line: no line break or other control character.
std::string EinZeilig(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return text;
}

}  // namespace

void Kribbo1::FortschrittAufbauen() {
  fortschritt_ = std::make_unique<FensterFortschritt>();
  heute = HeuteText;
  // Over the board's top row (wall in every level) at the right: no panel,
  // keypad or line ever lies there, and the bar keeps its look.
  lblZaehler = new QLabel(this);
  lblZaehler->setObjectName("lblZaehler");
  lblZaehler->setGeometry(kZaehlerOrt);
  lblZaehler->setFont(Schrift(9, true));
  lblZaehler->setAlignment(Qt::AlignCenter);
  lblZaehler->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblZaehler->setLineWidth(1);
  Farben(lblZaehler, QColor(235, 235, 235), QColor(40, 40, 40));
  lblZaehler->setAttribute(Qt::WA_TransparentForMouseEvents);

  // On the success panel, between the code and OK.
  lblRekord = new QLabel(Frame1);
  lblRekord->setObjectName("lblRekord");
  lblRekord->setGeometry(7, 196, 309, 15);
  lblRekord->setFont(Schrift(8.25, true));
  lblRekord->setAlignment(Qt::AlignCenter);
  Farben(lblRekord, QColor(0, 110, 0), QColor());

  lblMeldung = new QLabel(this);
  lblMeldung->setObjectName("lblMeldung");
  lblMeldung->setGeometry(0, 352, 639, 32);
  lblMeldung->setFont(Schrift(9, true));
  lblMeldung->setAlignment(Qt::AlignCenter);
  lblMeldung->setWordWrap(true);
  lblMeldung->setFrameStyle(QFrame::Box | QFrame::Plain);
  Farben(lblMeldung, QColor(255, 255, 224), QColor(30, 70, 30));
  lblMeldung->hide();

  lblStart = new QLabel(this);
  lblStart->setObjectName("lblStart");
  lblStart->setGeometry(2, 3, kZaehlerOrt.left() - 6, 26);
  lblStart->setFont(Schrift(10, true));
  lblStart->setAlignment(Qt::AlignCenter);
  lblStart->setWordWrap(true);
  lblStart->setFrameStyle(QFrame::Box | QFrame::Plain);
  Farben(lblStart, QColor(255, 255, 224), QColor(40, 40, 90));
  lblStart->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblStart->hide();
  startUhr_ = new QTimer(this);
  startUhr_->setSingleShot(true);
  connect(startUhr_, &QTimer::timeout, lblStart, &QLabel::hide);

  fortschritt_->meldungUhr = new QTimer(this);
  fortschritt_->meldungUhr->setSingleShot(true);
  connect(fortschritt_->meldungUhr, &QTimer::timeout, lblMeldung, &QLabel::hide);

  liste = new LevelListe(this, *fortschritt_);
  liste->levelOeffnen = [this](int satz, int nr) { LevelOeffnen(satz, nr); };
  liste->levelVorfuehren = [this](int satz, int nr) {
    LevelOeffnen(satz, nr);
    // After the level's start, should its timeline still play.
    if (Beschaeftigt()) warte_.push_back([this] { VorfuehrungStarten(); });
    else VorfuehrungStarten();
  };
  liste->geschlossen = [this] { setFocus(); };
}

FortschrittFuehrung* Kribbo1::fuehrung() { return fortschritt_->fuehrung.get(); }

void Kribbo1::MeldungZeigen(const std::string& text, int millisekunden) {
  lblMeldung->setText(QString::fromStdString(text));
  lblMeldung->show();
  lblMeldung->raise();
  liste->raise();
  hilfe->raise();
  fortschritt_->meldungUhr->start(millisekunden);
  Ansagen(lblMeldung, QAccessible::Alert);
}

namespace {
// A damaged file moved aside, a save that failed: a box that does not stop
// the game (and no test waits on it).
void MeldungenAnzeigen(QWidget* fenster, FortschrittFuehrung& f) {
  for (const std::string& m : f.MeldungenAbholen()) {
    std::fprintf(stderr, "kribbo: %s\n", m.c_str());
    auto* box = new QMessageBox(QMessageBox::Warning, "Kribbo", QString::fromStdString(m), QMessageBox::Ok, fenster);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("FortschrittMeldung");
    QMetaObject::invokeMethod(box, [box] { box->open(); }, Qt::QueuedConnection);
  }
}
}  // namespace

void Kribbo1::FortschrittEinrichten(Ablage ablage, SatzOrt satz, std::vector<SatzOrt> saetze) {
  FensterFortschritt& f = *fortschritt_;
  auto hier = std::find(saetze.begin(), saetze.end(), satz);
  if (hier == saetze.end()) hier = saetze.insert(saetze.begin(), satz);
  f.satz = static_cast<int>(hier - saetze.begin());
  f.saetze = std::move(saetze);
  f.ablage = ablage;
  f.fuehrung = std::make_unique<FortschrittFuehrung>(std::move(ablage), satz);
  f.fuehrung->ImHintergrund();  // a solved level never waits for the disk
  f.titel = SatzTitel(satz.ordner);
  if (tagesOrdner.empty()) tagesOrdner = f.ablage->ordner().parent_path() / "Levelsaetze" / kTagesraetselName;
  if (!aktiviert_) {
    if (auto zeile = f.fuehrung->Fortsetzen(*spiel_)) {
      aktiviert_ = true;
      Abgleichen();
      update();
      MeldungZeigen(*zeile, kWeiterMs);
    } else {
      Aktivieren();
    }
  }
  FortschrittAbgleichen();
  MeldungenAnzeigen(this, *f.fuehrung);
  ParkmarkeAbgleichen();
}

bool Kribbo1::ParkmarkeAn() const {
  if (Einstellungen::Parkmarken()) return true;
  // In the box-pushing collections a box on its place carries the mark, as
  // their players know it; the game's own set and the days' puzzles keep
  // their pictures.
  const FensterFortschritt& f = *fortschritt_;
  if (!f.fuehrung || f.satz < 0 || f.satz >= static_cast<int>(f.saetze.size())) return false;
  const std::string& name = f.saetze[static_cast<size_t>(f.satz)].name;
  return name != kHauptsatzName && name != kTagesraetselName;
}

void Kribbo1::ParkmarkeAbgleichen() {
  const bool an = ParkmarkeAn();
  if (an == parkmarke_) return;
  parkmarke_ = an;
  Abgleichen();
}

void Kribbo1::FortschrittNachEreignis() {
  FortschrittFuehrung* f = fuehrung();
  if (!f) return;
  if (auto g = f->NachEreignis(*spiel_)) {
    lblRekord->setText(QString::fromStdString(Texte::Erfolg(*g)));
    MeldungenAnzeigen(this, *f);
    // The writer's thread has written by then, as a rule: a failure is said
    // without waiting for the next solved level.
    QTimer::singleShot(kSchreibenNachsehenMs, this, [this] {
      if (FortschrittFuehrung* jetzt = fuehrung()) MeldungenAnzeigen(this, *jetzt);
    });
  }
}

void Kribbo1::CodeBestaetigen() {
  Handler([this] { spiel_->cmdPassOK_Click(); });
  if (endet_) return;
  const int treffer = spiel_->CodeTreffer();
  if (FortschrittFuehrung* f = fuehrung()) {
    f->CodeGetippt(treffer);
    MeldungenAnzeigen(this, *f);
  }
  if (treffer == 0) MeldungZeigen(Texte::FalscherCode(), kFalscherCodeMs);
  else lblMeldung->hide();
}

void Kribbo1::StartZeileAbgleichen() {
  const Spielstand& s = spiel_->stand();
  if (hilfe->isVisible()) hilfeGedrueckt_ = true;
  if (hilfeGedrueckt_) {
    lblStart->hide();
    return;
  }
  // Only in the player's game (not the screenshot, the replay, the editor's
  // test-play); the panel's next level has not started yet.
  if (!fuehrung() || s.erfolg.Frame1 || s.LevelNr <= 0 || endet_) return;
  const std::pair<int, int> jetzt{fortschritt_->satz, s.LevelNr};
  if (jetzt == startGezeigt_) return;
  startGezeigt_ = jetzt;
  const auto t = fortschritt_->titel.find(s.LevelNr);
  QString text = AnzeigeText("Level " + std::to_string(s.LevelNr));
  if (t != fortschritt_->titel.end() && !t->second.empty()) text += ": " + NamenAnzeige(t->second);
  lblStart->setText(text + QStringLiteral("   \u00b7   ") + tr("F1: Hilfe und alle Tasten"));
  lblStart->show();
  lblStart->raise();
  liste->raise();
  hilfe->raise();
  startUhr_->start(kStartMs);
}

void Kribbo1::FortschrittAbgleichen() {
  StartZeileAbgleichen();
  const Spielstand& s = spiel_->stand();
  lblZaehler->setText(QString::fromStdString(Texte::Zaehler(s.zaehler.zuege, s.zaehler.schuebe)));
  if (!s.erfolg.Frame1) lblRekord->clear();
  if (FortschrittFuehrung* f = fuehrung()) {
    const auto t = fortschritt_->titel.find(s.LevelNr);
    const std::string titel = t == fortschritt_->titel.end() ? std::string() : t->second;
    setWindowTitle(QString::fromStdString(Texte::FensterTitel(NamenAnzeige(f->satz().name).toStdString(), s.LevelNr,
                                                              NamenAnzeige(titel).toStdString())));
  }
}

void Kribbo1::FortschrittSichern() {
  FortschrittFuehrung* f = fuehrung();
  if (!f) return;
  f->Sichern(*spiel_);
  const std::vector<std::string> meldungen = f->MeldungenAbholen();
  for (const std::string& m : meldungen) std::fprintf(stderr, "kribbo: %s\n", m.c_str());
  // The window goes: a box that waits, unless no one could click it.
  if (!meldungen.empty() && !ohneBox_ && QGuiApplication::platformName() != "offscreen") {
    std::string text;
    for (const std::string& m : meldungen) text += (text.empty() ? "" : "\n\n") + m;
    QMessageBox::warning(this, "Kribbo", QString::fromStdString(text));
  }
}

void Kribbo1::DurchSignalBeenden() {
  ohneBox_ = true;
  close();  // closeEvent: Beenden, which saves
}

void Kribbo1::ListeOeffnen() {
  FensterFortschritt& f = *fortschritt_;
  const Spielstand& s = spiel_->stand();
  if (!f.fuehrung || s.erfolg.Frame1 || s.tastenfeld.frmPasswort) return;
  const bool alleOffen = Einstellungen::AlleOffen();
  f.liste = std::make_unique<OrdnerListe>(f.saetze, f.satz, s.LevelNr, &f.fuehrung->fortschritt(), f.ablage->ordner(),
                                          alleOffen);
  rat_.HinweisAbbrechen();
  liste->Oeffnen();
  liste->raise();
  hilfe->raise();
}

void Kribbo1::NaechsterUngeloester() {
  FensterFortschritt& f = *fortschritt_;
  const Spielstand& s = spiel_->stand();
  if (endet_ || !f.fuehrung || s.erfolg.Frame1 || s.tastenfeld.frmPasswort) return;
  OrdnerListe liste(f.saetze, f.satz, s.LevelNr, &f.fuehrung->fortschritt(), f.ablage->ordner(), Einstellungen::AlleOffen());
  const std::optional<int> nr = kribbo::NaechsterUngeloester(liste.Level(f.satz), s.LevelNr);
  if (!nr)
    return MeldungZeigen(tr("In diesem Levelsatz ist kein anderer Level offen und ungelöst.").toStdString(), kSpeichernMs);
  GangUnterbrechen();
  rat_.HinweisAbbrechen();
  LevelOeffnen(f.satz, *nr);
}

bool Kribbo1::ListeNimmt(QKeyEvent* e) {
  if (!liste->isVisible()) return false;
  if (liste->Taste(e)) return true;
  // The window's own keys (F1, F11, the size) still work over the list.
  const auto befehl = TasteDeuten(e->key(), static_cast<int>(e->modifiers()), TastenLage{false, false, vollbild_});
  if (befehl) {
    for (const TastenZeile& z : kTasten)
      if (z.befehl == *befehl && z.bereich == Bereich::Fenster) Ausfuehren(*befehl, e->key());
  }
  return true;
}

bool Kribbo1::focusNextPrevChild(bool weiter) {
  return liste->isVisible() ? false : QWidget::focusNextPrevChild(weiter);
}

bool Kribbo1::LevelOeffnen(int satz, int nr, bool fortsetzen) {
  FensterFortschritt& f = *fortschritt_;
  if (!f.fuehrung || satz < 0 || satz >= static_cast<int>(f.saetze.size())) return false;
  if (satz != f.satz) {
    // The set left behind keeps its game to come back to.
    f.fuehrung->Sichern(*spiel_);
    MeldungenAnzeigen(this, *f.fuehrung);
    const SatzOrt& ort = f.saetze[static_cast<size_t>(satz)];
    spiel_ = std::make_unique<Spiel>(aufnahme_, ort.ordner);
    basis_ = ort.ordner;  // where V reads the level it shows
    f.satz = satz;
    f.fuehrung = std::make_unique<FortschrittFuehrung>(*f.ablage, ort);
    f.fuehrung->ImHintergrund();
    f.titel = SatzTitel(ort.ordner);
    MeldungenAnzeigen(this, *f.fuehrung);
    ParkmarkeAbgleichen();
    if (fortsetzen && f.fuehrung->Fortsetzen(*spiel_) && spiel_->stand().LevelNr == nr && !spiel_->Geloest()) {
      lblMeldung->hide();
      StellungMelden();
      Abgleichen();
      update();
      setFocus();
      return true;
    }
  }
  lblMeldung->hide();
  Handler([this, nr] { spiel_->LevelStarten(nr); });
  update();
  setFocus();
  return false;
}

void Kribbo1::LoesungenSpeichern() {
  if (endet_) return;
  FortschrittFuehrung* f = fuehrung();
  if (!f) return MeldungZeigen(tr("Ohne gespeicherten Fortschritt gibt es keine Lösungen zu speichern.").toStdString(), kSpeichernMs);
  const std::map<int, std::string> loesungen = BesteLoesungen(f->fortschritt());
  if (loesungen.empty())
    return MeldungZeigen(
        tr("In diesem Levelsatz ist noch kein Level gelöst – es gibt keine Lösung zu speichern.").toStdString(),
        kSpeichernMs);
  GangUnterbrechen();
  rat_.HinweisAbbrechen();
  const std::string satz = f->satz().name;
  // The name and the header in the player's language; the reader skips every
  // line that starts with '#', so a file in either reads back.
  const fs::path vorschlag = fs::path(QDir::homePath().toStdString()) /
                             (tr("Kribbo-Loesungen-%1.txt").arg(QString::fromStdString(SatzDateiname(satz))).toStdString());
  std::optional<fs::path> pfad;
  if (dateiWaehlen) {
    pfad = dateiWaehlen(vorschlag);
  } else {
    // The question before replacing a file is ours, so there is only one.
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Beste Lösungen speichern"), QString::fromStdString(vorschlag.string()),
        tr("Lösungen (*.txt);;Alle Dateien (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!name.isEmpty()) pfad = fs::path(name.toStdString());
  }
  if (!pfad || pfad->empty()) return;
  std::error_code ec;
  if (fs::symlink_status(*pfad, ec).type() != fs::file_type::not_found) {
    bool ersetzen = false;
    if (ersetzenFragen) {
      ersetzen = ersetzenFragen(*pfad);
    } else {
      // Buttons of our own: they speak the game's language whatever Qt speaks.
      QMessageBox frage(QMessageBox::Question, "Kribbo",
                        tr("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                            .arg(QString::fromStdString(pfad->string())),
                        QMessageBox::NoButton, this);
      QPushButton* ja = frage.addButton(tr("Ersetzen"), QMessageBox::AcceptRole);
      frage.setDefaultButton(frage.addButton(tr("Abbrechen"), QMessageBox::RejectRole));
      frage.exec();
      ersetzen = frage.clickedButton() == ja;
    }
    if (!ersetzen) return MeldungZeigen(tr("Nichts gespeichert: die Datei bleibt, wie sie ist.").toStdString(), kSpeichernMs);
  }
  const std::string text =
      "# " + tr("Kribbo: deine besten Lösungen (die wenigsten Züge) im Levelsatz „%1“").arg(NamenAnzeige(EinZeilig(satz))).toStdString() +
      "\n# " + tr("je Zeile: Level, Leerzeichen, Tasten (kribbo --verify-solutions prüft sie)").toStdString() + "\n" +
      LoesungenAlsText(loesungen);
  DateiFehler fehler;
  if (!SicherSchreiben(*pfad, std::vector<std::uint8_t>(text.begin(), text.end()), &fehler))
    return MeldungZeigen(
        tr("Die Lösungen lassen sich nicht speichern: %1").arg(QString::fromStdString(fehler.Text())).toStdString(),
        kSpeichernMs);
  const size_t n = loesungen.size();
  const QString pfadText = QString::fromStdString(pfad->string());
  MeldungZeigen((n == 1 ? tr("1 Lösung gespeichert in %1").arg(pfadText)
                        : tr("%1 Lösungen gespeichert in %2").arg(n).arg(pfadText))
                    .toStdString(),
                kSpeichernMs);
}

}  // namespace kribbo
