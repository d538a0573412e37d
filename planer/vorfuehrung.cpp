#include "planer/vorfuehrung.h"

#include "loeser/motor.h"

namespace kribbo {

// Passes the effects on while a step is shown; setting up and working out
// the values stay silent, but a message about a level that cannot be read
// always gets through.
class Vorfuehrung::Schalter : public Effekte {
 public:
  explicit Schalter(Effekte& fx) : fx_(fx) {}
  bool an = false;
  void Klang(KlangId k, bool gesteuert) override {
    if (an) fx_.Klang(k, gesteuert);
  }
  void Pause(double s) override {
    if (an) fx_.Pause(s);
  }
  void ZelleZeigen(int z, const Spielstand& s) override {
    if (an) fx_.ZelleZeigen(z, s);
  }
  void FigurZeigen(const Spielstand& s) override {
    if (an) fx_.FigurZeigen(s);
  }
  void AniZeigen(const Spielstand& s) override {
    if (an) fx_.AniZeigen(s);
  }
  void LinieZeigen(const Spielstand& s) override {
    if (an) fx_.LinieZeigen(s);
  }
  void PanelZeigen(const Spielstand& s) override {
    if (an) fx_.PanelZeigen(s);
  }
  double Tageszeit() override { return fx_.Tageszeit(); }
  void Meldung(const std::string& text) override { fx_.Meldung(text); }
  void Beenden() override {}

 private:
  Effekte& fx_;
};

Vorfuehrung::Vorfuehrung(Effekte& fx, std::unique_ptr<DatenQuelle> quelle, int nr, const std::string& tasten)
    : schalter_(std::make_unique<Schalter>(fx)), spiel_(std::make_unique<Spiel>(*schalter_, std::move(quelle))) {
  for (const char c : tasten)
    if (PfeilFuer(c)) tasten_ += c;
  // The history stays on so that moves and pushes are counted as in the
  // game; werte_ is the history, so the game's own is dropped after each key.
  spiel_->LevelStarten(nr);
  werte_.reserve(tasten_.size() + 1);
  werte_.push_back(spiel_->stand());
  for (const char c : tasten_) {
    spiel_->Form_KeyDown(PfeilFuer(c)->taste);
    spiel_->VerlaufLeeren();
    werte_.push_back(spiel_->stand());
  }
  spiel_->Laden(werte_.front());
}

Vorfuehrung::~Vorfuehrung() = default;

bool Vorfuehrung::Vor() {
  if (AmEnde()) return false;
  spiel_->Laden(werte_[stelle_]);
  schalter_->an = true;
  spiel_->Form_KeyDown(PfeilFuer(tasten_[stelle_])->taste);
  schalter_->an = false;
  spiel_->VerlaufLeeren();
  ++stelle_;
  return true;
}

bool Vorfuehrung::Zurueck() {
  if (stelle_ == 0) return false;
  Springen(stelle_ - 1);
  return true;
}

void Vorfuehrung::Springen(size_t k) {
  stelle_ = std::min(k, tasten_.size());
  spiel_->Laden(werte_[stelle_]);
}

void Vorfuehrung::Timer() {
  schalter_->an = true;
  spiel_->Timer1_Timer();
  schalter_->an = false;
}

Vorfuehrung::Uebernahme Vorfuehrung::Uebernehmen() const {
  Uebernahme u{stand(), {}};
  for (size_t i = 0; i < stelle_; ++i)
    if (!GleichePosition(werte_[i], werte_[i + 1])) u.verlauf.push_back(werte_[i]);
  return u;
}

LoeserErgebnis LoesungZumZeigen(const LevelCodes& codes, const std::optional<std::string>& beste,
                                const LoeserGrenzen& grenzen) {
  if (beste && loeser::SpieltZumSieg(loeser::Motor::Anfang(codes), *beste)) {
    LoeserErgebnis e;
    e.geloest = true;
    e.ende = LoeserEnde::Geloest;
    e.tasten = *beste;
    return e;
  }
  // The shortest with half the time; a level it cannot finish in time gets some solution.
  LoeserGrenzen kurz = grenzen;
  kurz.sekunden = grenzen.sekunden / 2;
  LoeserErgebnis e = Loesen(codes, kurz);
  if (e.geloest || !e.begrenzt || e.ende == LoeserEnde::Abgebrochen) return e;
  kurz.sekunden = grenzen.sekunden - e.sekunden;
  return SchnellLoesen(codes, kurz);
}

}  // namespace kribbo
