// The puzzle of the day (key R): the same generated level on every machine on
// the same date. The first press of a day makes it on a background thread
// (the game goes on meanwhile, a line says what is happening) and puts it
// into the set "Rätsel des Tages" as its next level; from then on R opens it
// at once. It is played there like any set's level: its progress, its best
// counts and the game to continue are the set's.
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <system_error>

#include "fenster/kribbo1.h"
#include "fenster/kribbo1_fortschritt.h"
#include "fenster/levelliste.h"
#include "fenster/sprache.h"

namespace kribbo {

namespace {
constexpr int kZeileMs = 5000;
constexpr int kMachenMs = 120000;  // the line while it is made: until it is there

bool Gleich(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  if (a == b) return true;
  const bool gleich = std::filesystem::equivalent(a, b, ec);
  return !ec && gleich;
}
}  // namespace

void Kribbo1::TagesraetselSpielen() {
  if (endet_) return;
  FensterFortschritt& f = *fortschritt_;
  const Spielstand& s = spiel_->stand();
  if (s.erfolg.Frame1 || s.tastenfeld.frmPasswort) return;
  if (!f.fuehrung || tagesOrdner.empty())
    return MeldungZeigen(tr("Das Rätsel des Tages gibt es nur im Spiel mit Fortschritt, nicht hier.").toStdString(), kZeileMs);
  const auto tag = DatumLesen(heute ? heute() : std::string());
  if (!tag) return MeldungZeigen(tr("Das Rätsel des Tages: Das heutige Datum ist nicht zu lesen.").toStdString(), kZeileMs);
  if (const auto nr = TagesraetselSatz(tagesOrdner).LevelVom(*tag)) return TagesraetselOeffnen(*nr, DatumDeutsch(*tag));
  if (tagesSuche_.Laeuft()) return MeldungZeigen(tr("Das Rätsel des Tages wird noch erfunden …").toStdString(), kMachenMs);

  const bool gestartet = tagesSuche_.Starten([this, d = *tag](const std::atomic<bool>& abbruch) {
    std::string fehler;
    const auto r = TagesraetselErfinden(d, &abbruch, &fehler);
    return [this, r, fehler] { TagesraetselFertig(r, fehler); };
  });
  if (!gestartet)
    return MeldungZeigen(tr("Das Rätsel des Tages: Das System gibt keinen weiteren Ablauf dafür frei.").toStdString(), kZeileMs);
  MeldungZeigen(tr("Das Rätsel des Tages vom %1 wird erfunden …").arg(DatumAnzeige(DatumDeutsch(*tag))).toStdString(), kMachenMs);
}

void Kribbo1::TagesraetselFertig(const std::optional<Tagesraetsel>& r, const std::string& fehler) {
  if (endet_) return;
  if (!r) {
    // The generator's reason names its options as the command line spells
    // them: for whoever looks into it, on the terminal; the player reads why
    // in a sentence of the game's language.
    std::fprintf(stderr, "kribbo: Rätsel des Tages: %s\n", fehler.c_str());
    return MeldungZeigen(
        tr("Das Rätsel des Tages ließ sich nicht erfinden: Für diesen Tag fand sich kein passender Level.").toStdString(),
        kZeileMs);
  }
  DateiFehler df;
  const auto level = TagesraetselSatz(tagesOrdner).Ablegen(*r, &df);
  if (!level) return MeldungZeigen(tr("Das Rätsel des Tages ließ sich nicht ablegen: %1").arg(QString::fromStdString(df.Text())).toStdString(), kZeileMs);
  TagesraetselAnkunft(*level, DatumDeutsch(r->datum));
}

// The player pressed R a while ago and may be busy with something else now:
// a move that plays waits for its end, a panel, the keypad, the list or a
// playback are left alone (R then opens it at once).
void Kribbo1::TagesraetselAnkunft(int nr, const std::string& datum) {
  if (endet_) return;
  if (!nachholen_ && Beschaeftigt()) {
    warte_.push_back([this, nr, datum] { TagesraetselAnkunft(nr, datum); });
    return;
  }
  const Spielstand& s = spiel_->stand();
  if (s.erfolg.Frame1 || s.tastenfeld.frmPasswort || liste->isVisible() || Vorfuehrt() || vorfSuche_.Laeuft())
    return MeldungZeigen(tr("Das Rätsel des Tages ist fertig: R spielt es.").toStdString(), kZeileMs);
  TagesraetselOeffnen(nr, datum);
}

void Kribbo1::TagesraetselOeffnen(int nr, const std::string& datum) {
  FensterFortschritt& f = *fortschritt_;
  auto hier = std::find_if(f.saetze.begin(), f.saetze.end(),
                           [&](const SatzOrt& o) { return Gleich(o.ordner, tagesOrdner); });
  if (hier == f.saetze.end()) {
    // A set made just now: in its place by name, after the main set.
    const SatzOrt neu{kTagesraetselName, tagesOrdner};
    hier = std::find_if(f.saetze.begin() + (f.saetze.empty() ? 0 : 1), f.saetze.end(),
                        [](const SatzOrt& o) { return o.name > kTagesraetselName; });
    const int stelle = static_cast<int>(hier - f.saetze.begin());
    hier = f.saetze.insert(hier, neu);
    if (f.satz >= stelle) ++f.satz;
  }
  const int satz = static_cast<int>(hier - f.saetze.begin());
  const QString tag = DatumAnzeige(datum);
  if (satz == f.satz && spiel_->stand().LevelNr == nr && !spiel_->stand().erfolg.Frame1)
    return MeldungZeigen(tr("Rätsel des Tages vom %1: Du bist schon dabei.").arg(tag).toStdString(), kZeileMs);
  GangUnterbrechen();
  MarkeWeg();
  VorfuehrungAbbrechen();
  if (satz != f.satz) tagesHerkunft_ = f.satz;  // OK after the last puzzle goes back there
  if (satz == f.satz) f.titel = SatzTitel(tagesOrdner);  // a day's title came in
  const bool weiter = LevelOeffnen(satz, nr, true);
  MeldungZeigen((weiter ? tr("Rätsel des Tages vom %1: Weiter, wo du aufgehört hast.") : tr("Rätsel des Tages vom %1."))
                    .arg(tag)
                    .toStdString(),
                kZeileMs);
}

bool Kribbo1::ImTagesraetsel() const {
  const FensterFortschritt* f = fortschritt_.get();
  return f && !tagesOrdner.empty() && f->satz >= 0 && static_cast<size_t>(f->satz) < f->saetze.size() &&
         Gleich(f->saetze[static_cast<size_t>(f->satz)].ordner, tagesOrdner);
}

int Kribbo1::TagesHerkunft() const {
  const FensterFortschritt& f = *fortschritt_;
  const int n = static_cast<int>(f.saetze.size());
  if (tagesHerkunft_ >= 0 && tagesHerkunft_ < n && tagesHerkunft_ != f.satz) return tagesHerkunft_;
  // Started in the puzzle's set: back to the first other set (the main one).
  for (int i = 0; i < n; ++i)
    if (i != f.satz) return i;
  return -1;
}

namespace {
constexpr const char* kAlleGeloest = "Du hast alle Level gelöst!";
}

void Kribbo1::TagesPanel() {
  const Spielstand& s = spiel_->stand();
  const bool tag = ImTagesraetsel() && Frame1->isVisibleTo(this);
  QString datum;
  if (tag) {
    bool zahl = false;
    const int nr = QString::fromStdString(s.erfolg.Label1_2).toInt(&zahl);
    const auto t = zahl ? fortschritt_->titel.find(nr) : fortschritt_->titel.end();
    static const QRegularExpression form(QStringLiteral("\\d{2}\\.\\d{2}\\.\\d{4}"));
    if (t != fortschritt_->titel.end())
      if (const auto m = form.match(QString::fromStdString(t->second)); m.hasMatch()) datum = m.captured(0);
  }
  // The day's puzzle is named by its date, where the set gives one.
  Label1[1]->setText(datum.isEmpty() ? tr("Du hast Level") : tr("Du hast das Rätsel"));
  if (!datum.isEmpty()) Label1[2]->setText(tr("vom %1").arg(DatumAnzeige(datum.toStdString())));
  if (tag && s.erfolg.Label3 == kAlleGeloest) {
    const int h = TagesHerkunft();
    if (h >= 0)
      Label5->setText(tr("OK: zurück zu „%1“.")
                          .arg(NamenAnzeige(fortschritt_->saetze[static_cast<size_t>(h)].name)));
  }
}

void Kribbo1::OkGedrueckt() {
  if (!nachholen_ && Beschaeftigt()) {
    warte_.push_back([this] { OkGedrueckt(); });
    return;
  }
  if (!TagesraetselOk()) Handler([this] { spiel_->cmdOK_Click(); });
}

bool Kribbo1::TagesraetselOk() {
  if (endet_) return false;
  const Spielstand& s = spiel_->stand();
  if (!s.erfolg.Frame1 || s.erfolg.Label3 != kAlleGeloest || !ImTagesraetsel()) return false;
  const int h = TagesHerkunft();
  if (h < 0) return false;
  FensterFortschritt& f = *fortschritt_;
  const int nr = OrdnerListe(f.saetze, f.satz, s.LevelNr, nullptr, f.ablage->ordner(), false).GelassenesLevel(h);
  tagesHerkunft_ = -1;
  LevelOeffnen(h, nr, true);
  return true;
}

// The last level of the puzzle of the day is today's puzzle, not the end of a
// collection: the panel says so instead of "all levels solved".
QString Kribbo1::PanelZeile(const std::string& deutsch) const {
  if (deutsch == "Du hast alle Level gelöst!" && ImTagesraetsel()) return tr("Das Rätsel des Tages ist gelöst!");
  return AnzeigeText(deutsch);
}

}  // namespace kribbo
