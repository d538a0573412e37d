/*
 * Builds the level list a list window shows and picks levels in it. ListeBauen turns a set's
 * progress and titles into ListenLevel entries, and Vorwahl and NaechsterUngeloester choose among
 * those entries. AnsichtVon starts a silent Spiel to get a level's opening picture. OrdnerListe
 * feeds these from the set folders: the set being played uses the game's live progress, and every
 * other set uses its progress file read from disk.
 */
#include "fortschritt/liste.h"

#include "board/satzdatei.h"
#include "fortschritt/ablage.h"
#include "fortschritt/standdatei.h"
#include "game/spiel.h"

namespace kribbo {

std::vector<ListenLevel> ListeBauen(int anzahl, const Fortschritt& f, const std::map<int, std::string>& titel,
                                    bool alleOffen) {
  // std::max turns a negative anzahl into an empty list; entry nr - 1 holds level nr, so the list
  // is in level order.
  std::vector<ListenLevel> liste(static_cast<size_t>(std::max(0, anzahl)));
  for (int nr = 1; nr <= anzahl; ++nr) {
    const LevelFortschritt& l = f.Level(nr);
    ListenLevel& e = liste[static_cast<size_t>(nr - 1)];
    e.nr = nr;
    if (const auto it = titel.find(nr); it != titel.end()) e.titel = it->second;
    e.geloest = l.geloest;
    e.code = l.code;
    if (l.zuege.Da()) e.zuege = l.zuege.anzahl;
    if (l.schuebe.Da()) e.schuebe = l.schuebe.anzahl;
    // nr == 1 is tested before level nr - 1, so Level(0) is never asked for. Example: level 4
    // unsolved with no code and level 3 solved gives offen true.
    e.offen = alleOffen || nr == 1 || l.geloest || l.code || f.Level(nr - 1).geloest;
  }
  return liste;
}

int Vorwahl(const std::vector<ListenLevel>& liste, int ab) {
  const int n = static_cast<int>(liste.size());
  auto frei = [&](int i) { return liste[static_cast<size_t>(i)].offen && !liste[static_cast<size_t>(i)].geloest; };
  // The three passes go in falling preference. ab is compared with nr, not with the index, because
  // a filtered list may skip levels.
  for (int i = 0; i < n; ++i)
    if (liste[static_cast<size_t>(i)].nr >= ab && frei(i)) return i;
  for (int i = 0; i < n; ++i)
    if (frei(i)) return i;
  for (int i = 0; i < n; ++i)
    if (liste[static_cast<size_t>(i)].nr == ab) return i;
  // This is the first entry when ab is not in the list.
  return 0;
}

std::optional<int> NaechsterUngeloester(const std::vector<ListenLevel>& liste, int nach) {
  std::optional<int> davor;
  for (const ListenLevel& l : liste) {
    // nach itself is passed over even when it is open and unsolved.
    if (!l.offen || l.geloest || l.nr == nach) continue;
    // Example: open unsolved levels 2, 5 and 7 with nach 5 give 7; with nach 7 nothing follows, so
    // the first one kept, 2, is returned.
    if (l.nr > nach) return l.nr;
    if (!davor) davor = l.nr;
  }
  return davor;
}

std::vector<ListenLevel> NurUngeloeste(const std::vector<ListenLevel>& liste) {
  std::vector<ListenLevel> rest;
  for (const ListenLevel& l : liste)
    if (!l.geloest) rest.push_back(l);
  return rest;
}

LevelAnsicht AnsichtVon(const LevelCodes& codes) {
  KeineEffekte fx;
  // The Spiel gets the codes through a SpeicherQuelle and no effects, and its history is switched
  // off before level 1 is started.
  Spiel spiel(fx, std::make_unique<SpeicherQuelle>(codes));
  spiel.VerlaufFuehren(false);
  spiel.LevelStarten(1);
  LevelAnsicht a;
  a.img = spiel.stand().img;
  a.figurZelle = spiel.stand().figur.BoingZelle;
  a.figur = spiel.stand().figur.Boing;
  return a;
}

OrdnerListe::OrdnerListe(std::vector<SatzOrt> saetze, int aktuell, int aktuellesLevel, const Fortschritt* laufend,
                         std::filesystem::path fortschrittOrdner, bool alleOffen)
    : saetze_(std::move(saetze)),
      aktuell_(aktuell),
      level_(aktuellesLevel),
      laufend_(laufend),
      fortschrittOrdner_(std::move(fortschrittOrdner)),
      alleOffen_(alleOffen) {}

std::vector<std::string> OrdnerListe::Saetze() {
  std::vector<std::string> namen;
  for (const SatzOrt& o : saetze_) namen.push_back(o.name);
  return namen;
}

int OrdnerListe::GelassenesLevel(int satz) {
  if (satz == aktuell_) return level_;
  // An index out of range or no progress folder gives 1, the same default as ListenDaten.
  if (satz < 0 || satz >= static_cast<int>(saetze_.size()) || fortschrittOrdner_.empty()) return 1;
  // Read only: a damaged file is dealt with when that set is played.
  const std::string& name = saetze_[static_cast<size_t>(satz)].name;
  // Reads at most 64u << 20 bytes, that is 67,108,864.
  const auto bytes = DateiLesen(Ablage(fortschrittOrdner_).StandPfad(name), 64u << 20, nullptr);
  if (!bytes) return 1;
  const StandGelesen g = StandAusBytes(*bytes);
  // A foreign, newer or unreadable file, a file for another set name or a level below 1 all give
  // 1.
  if (g.lage != StandLage::Gelesen || g.spiel.satz != name || g.spiel.stand.LevelNr < 1) return 1;
  return g.spiel.stand.LevelNr;
}

std::vector<ListenLevel> OrdnerListe::Level(int satz) {
  if (satz < 0 || satz >= static_cast<int>(saetze_.size())) return {};
  const SatzOrt& ort = saetze_[static_cast<size_t>(satz)];
  Fortschritt gelesen;
  // laufend_ is used only for the current set and only when it is not null. Otherwise gelesen
  // stays default-built when the folder is empty or the file does not read.
  const Fortschritt* f = satz == aktuell_ && laufend_ ? laufend_ : &gelesen;
  if (f == &gelesen && !fortschrittOrdner_.empty()) {
    if (auto g = Ablage(fortschrittOrdner_).FortschrittLesen(ort)) gelesen = std::move(*g);
  }
  return ListeBauen(LevelAnzahl(ort.ordner), *f, SatzTitel(ort.ordner), alleOffen_);
}

std::optional<LevelAnsicht> OrdnerListe::Ansicht(int satz, int nr) {
  if (satz < 0 || satz >= static_cast<int>(saetze_.size())) return std::nullopt;
  // Example: nr 12 gives <ordner>/Level/12.lev.
  const auto pfad = saetze_[static_cast<size_t>(satz)].ordner / "Level" / (std::to_string(nr) + ".lev");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) return std::nullopt;  // reading would make it
  const auto codes = LevelLesen(pfad, nullptr);
  if (!codes) return std::nullopt;
  return AnsichtVon(*codes);
}

}  // namespace kribbo
