// The game window and the player's progress: continuing where the player
// stopped, saving after each solved level and at the end, the counters, the
// level list (L) and the window title. docs/fortschritt.md says what is
// called when.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <algorithm>
#include <cstdio>

#include "fenster/einstellungen.h"
#include "fenster/hilfe.h"
#include "fenster/kribbo1.h"
#include "fenster/kribbo1_fortschritt.h"
#include "fenster/levelliste.h"
#include "media/massstab.h"

namespace kribbo {

namespace {

QFont Schrift(double punkte, bool fett) {
  QFont f("Arial");
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

void Farben(QWidget* w, const QColor& text, const QColor& grund) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  if (grund.isValid()) p.setColor(QPalette::Window, grund);
  w->setPalette(p);
  w->setAutoFillBackground(grund.isValid());
}

constexpr int kWeiterMs = 5000, kFalscherCodeMs = 4000;

}  // namespace

void Kribbo1::FortschrittAufbauen() {
  fortschritt_ = std::make_unique<FensterFortschritt>();
  // Under the level's number, in the bar's own grey: the number keeps its place.
  lblZaehler = new QLabel(this);
  lblZaehler->setObjectName("lblZaehler");
  lblZaehler->setGeometry(259, 428, 267, 14);
  lblZaehler->setFont(Schrift(7.5, true));
  lblZaehler->setAlignment(Qt::AlignCenter);
  Farben(lblZaehler, QColor(150, 150, 150), QColor());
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
  fortschritt_->meldungUhr = new QTimer(this);
  fortschritt_->meldungUhr->setSingleShot(true);
  connect(fortschritt_->meldungUhr, &QTimer::timeout, lblMeldung, &QLabel::hide);

  liste = new LevelListe(this, *fortschritt_);
  liste->levelOeffnen = [this](int satz, int nr) { LevelOeffnen(satz, nr); };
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
  f.titel = SatzTitel(satz.ordner);
  if (!aktiviert_) {
    if (auto zeile = f.fuehrung->Fortsetzen(*spiel_)) {
      aktiviert_ = true;
      figurGemalt_ = FigurRechteck();
      Abgleichen();
      update();
      MeldungZeigen(*zeile, kWeiterMs);
    } else {
      Aktivieren();
    }
  }
  FortschrittAbgleichen();
  MeldungenAnzeigen(this, *f.fuehrung);
}

void Kribbo1::FortschrittNachEreignis() {
  FortschrittFuehrung* f = fuehrung();
  if (!f) return;
  if (auto g = f->NachEreignis(*spiel_)) {
    lblRekord->setText(QString::fromStdString(Texte::Erfolg(*g)));
    MeldungenAnzeigen(this, *f);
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

void Kribbo1::FortschrittAbgleichen() {
  const Spielstand& s = spiel_->stand();
  lblZaehler->setText(QString::fromStdString(Texte::Zaehler(s.zaehler.zuege, s.zaehler.schuebe)));
  if (!s.erfolg.Frame1) lblRekord->clear();
  if (FortschrittFuehrung* f = fuehrung()) {
    const auto t = fortschritt_->titel.find(s.LevelNr);
    setWindowTitle(QString::fromStdString(Texte::FensterTitel(
        f->satz().name, s.LevelNr, t == fortschritt_->titel.end() ? std::string() : t->second)));
  }
}

void Kribbo1::FortschrittSichern() {
  FortschrittFuehrung* f = fuehrung();
  if (!f) return;
  f->Sichern(*spiel_);
  const std::vector<std::string> meldungen = f->MeldungenAbholen();
  for (const std::string& m : meldungen) std::fprintf(stderr, "kribbo: %s\n", m.c_str());
  // The window goes: a box that waits, unless no one could click it.
  if (!meldungen.empty() && QGuiApplication::platformName() != "offscreen") {
    std::string text;
    for (const std::string& m : meldungen) text += (text.empty() ? "" : "\n\n") + m;
    QMessageBox::warning(this, "Kribbo", QString::fromStdString(text));
  }
}

void Kribbo1::ListeOeffnen() {
  FensterFortschritt& f = *fortschritt_;
  const Spielstand& s = spiel_->stand();
  if (!f.fuehrung || s.erfolg.Frame1 || s.tastenfeld.frmPasswort) return;
  const bool alleOffen = Einstellungen::AlleOffen();
  f.liste = std::make_unique<OrdnerListe>(f.saetze, f.satz, s.LevelNr, &f.fuehrung->fortschritt(), f.ablage->ordner(),
                                          alleOffen);
  berater_.HinweisAbbrechen();
  liste->Oeffnen();
  liste->raise();
  hilfe->raise();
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

void Kribbo1::LevelOeffnen(int satz, int nr) {
  FensterFortschritt& f = *fortschritt_;
  if (!f.fuehrung || satz < 0 || satz >= static_cast<int>(f.saetze.size())) return;
  if (satz != f.satz) {
    // The set left behind keeps its game to come back to.
    f.fuehrung->Sichern(*spiel_);
    MeldungenAnzeigen(this, *f.fuehrung);
    const SatzOrt& ort = f.saetze[static_cast<size_t>(satz)];
    spiel_ = std::make_unique<Spiel>(aufnahme_, ort.ordner);
    f.satz = satz;
    f.fuehrung = std::make_unique<FortschrittFuehrung>(*f.ablage, ort);
    f.titel = SatzTitel(ort.ordner);
    MeldungenAnzeigen(this, *f.fuehrung);
  }
  lblMeldung->hide();
  Handler([this, nr] { spiel_->LevelStarten(nr); });
  figurGemalt_ = FigurRechteck();
  update();
  setFocus();
}

}  // namespace kribbo
