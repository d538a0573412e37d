// Test-play (F5): the drawing as level 1 of a level set in a temporary
// folder, played in a game window above the editor. The set goes when the
// game window closes, when the editor goes, and on SIGTERM (the editor's
// program ends through its event loop then); one left by a kill goes at the
// editor's next start.
#include <QApplication>

#include "media/massstab.h"
#include <QKeyEvent>
#include <system_error>

#include "fenster/kribbo2.h"

namespace kribbo {

namespace {

// While a test game is open: its "Ende" ends that game, not the program, and
// F5 in it does nothing.
class ProbeWaechter : public QObject {
 public:
  explicit ProbeWaechter(QWidget* spiel) : spiel_(spiel) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Quit) return true;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F5 && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == spiel_)
      return true;
    return false;
  }

 private:
  QPointer<QWidget> spiel_;
};

}  // namespace

std::filesystem::path Kribbo2::ProbeOrdner() const { return probeOrdner_; }

void Kribbo2::Ausprobieren() {
  if (probespiel_) return;
  modell_.StrichEnde();
  std::filesystem::path ordner;
  if (EditorErgebnis fehler = modell_.ProbeLevelsatzAnlegen(&ordner); !fehler.Gelungen()) {
    Melde(fehler);
    return;
  }
  probeOrdner_ = ordner;
  auto* spiel = new Kribbo1(ordner, klang_, this);
  spiel->setAttribute(Qt::WA_DeleteOnClose);
  spiel->setWindowModality(Qt::ApplicationModal);  // the drawing stays as it is meanwhile
  spiel->setWindowTitle(tr("Kribbo – Zeichnung ausprobieren"));
  probespiel_ = spiel;
  // Installed after the game window's own filter, so it sees the events first.
  probeWaechter_ = std::make_unique<ProbeWaechter>(spiel);
  qApp->installEventFilter(probeWaechter_.get());
  connect(spiel, &QObject::destroyed, this, [this] { ProbeEnde(); });
  spiel->Aktivieren();
  // At the editor's factor, its board right over the editor's board: cell
  // on cell, so no row of the drawing shows beside the game's.
  spiel->FaktorSetzen(massstab_->Faktor());
  spiel->setGeometry(QRect(mapToGlobal(massstab_->Ursprung()), spiel->size()));
  spiel->show();
  spiel->raise();
  spiel->activateWindow();
  spiel->setFocus();
}

void Kribbo2::ProbeEnde() {
  ProbeAufraeumen();
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

void Kribbo2::ProbeAufraeumen() {
  if (probeWaechter_) {
    qApp->removeEventFilter(probeWaechter_.get());
    probeWaechter_.reset();
  }
  if (!probeOrdner_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(probeOrdner_, ec);
    probeOrdner_.clear();
  }
}

}  // namespace kribbo
