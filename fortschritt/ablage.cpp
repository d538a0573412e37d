#include "fortschritt/ablage.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>

#include "board/satzdatei.h"
#include "board/sprache.h"

namespace kribbo {

namespace fs = std::filesystem;

namespace {

// Progress of a set with thousands of levels and long solutions stays far below.
constexpr size_t kHoechstensBytes = 64u << 20;

// The sentence for a file that could not be used and what became of it.
std::string Beiseite(const std::string& was, const fs::path& pfad, const std::string& grund,
                     const std::optional<fs::path>& neu, const DateiFehler& verschiebeFehler, const std::string& folge) {
  std::string t = Einsetzen(Sprachtext("Ablage", "Die Datei %1 (%2) ist nicht zu gebrauchen: %3. "), {pfad.string(), was, grund});
  if (neu) return t + Einsetzen(Sprachtext("Ablage", "Sie liegt jetzt unter %1 daneben; %2"), {neu->filename().string(), folge});
  return t +
         Einsetzen(Sprachtext("Ablage", "Sie lässt sich nicht beiseitelegen (%1) und bleibt, wie sie ist; %2"),
                   {verschiebeFehler.grund, folge}) +
         Sprachtext("Ablage", " Was in dieser Sitzung erreicht wird, wird nicht gespeichert.");
}

}  // namespace

std::string SatzDateiname(const std::string& satz) {
  std::string n = satz;
  for (char& c : n)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
  if (n.size() > 100) {
    size_t k = 100;
    while (k > 0 && (static_cast<unsigned char>(n[k]) & 0xC0) == 0x80) --k;  // not inside a UTF-8 letter
    n.resize(k);
  }
  if (n.empty()) n = "Levelsatz";
  if (n.front() == '.') n.front() = '_';
  return n;
}

fs::path Ablage::FortschrittPfad(const std::string& satz) const { return ordner_ / (SatzDateiname(satz) + ".txt"); }

fs::path Ablage::StandPfad(const std::string& satz) const { return ordner_ / (SatzDateiname(satz) + ".spielstand"); }

std::optional<fs::path> Ablage::Beiseitelegen(const fs::path& pfad, DateiFehler* fehler) {
  for (int k = 1; k <= 1000; ++k) {
    fs::path neu = pfad;
    neu += k == 1 ? ".beschaedigt" : ".beschaedigt-" + std::to_string(k);
    if (::renameat2(AT_FDCWD, pfad.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0) return neu;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system that cannot refuse to replace: look first.
      std::error_code ec;
      if (fs::exists(fs::symlink_status(neu, ec))) continue;
      if (::rename(pfad.c_str(), neu.c_str()) == 0) return neu;
    }
    if (fehler) *fehler = DateiFehler::System(pfad, Aktion::Umbenennen, errno);
    return std::nullopt;
  }
  if (fehler) *fehler = DateiFehler::Eigen(pfad, Aktion::Umbenennen, Sprachtext("Ablage", "zu viele beiseitegelegte Dateien"));
  return std::nullopt;
}

bool Ablage::Schreiben(const fs::path& pfad, const std::vector<std::uint8_t>& bytes, DateiFehler* fehler) const {
  std::error_code ec;
  fs::create_directories(ordner_, ec);
  if (ec) {
    if (fehler) *fehler = DateiFehler::System(ordner_, Aktion::Anlegen, ec.value());
    return false;
  }
  return SicherSchreiben(pfad, bytes, fehler);
}

Ablage::FortschrittGeladen Ablage::FortschrittLaden(const std::string& satz) const {
  FortschrittGeladen g;
  g.fortschritt.satz = satz;
  const fs::path pfad = FortschrittPfad(satz);
  DateiFehler f;
  const auto text = DateiLesen(pfad, kHoechstensBytes, &f);
  std::string grund;
  if (!text) {
    if (f.err == ENOENT) return g;  // the first game of this set
    grund = Einsetzen(Sprachtext("Ablage", "sie lässt sich nicht lesen (%1)"), {f.grund});
  } else {
    FortschrittGelesen gelesen = FortschrittAusText(*text);
    if (gelesen.lage == FortschrittLage::Gelesen) {
      g.fortschritt = std::move(gelesen.fortschritt);
      g.fortschritt.satz = satz;
      return g;
    }
    if (gelesen.lage == FortschrittLage::Neuer) {
      g.sichern = false;
      g.meldung = Einsetzen(Sprachtext("Ablage", "Die Fortschrittsdatei %1 stammt %2. Sie bleibt unverändert; was in "
                                                    "dieser Sitzung erreicht wird, wird nicht gespeichert."),
                          {pfad.string(), gelesen.grund});
      return g;
    }
    grund = gelesen.grund;
  }
  DateiFehler v;
  const auto neu = Beiseitelegen(pfad, &v);
  g.sichern = neu.has_value();
  g.meldung = Beiseite(Einsetzen(Sprachtext("Ablage", "Fortschritt im Levelsatz %1"), {satz}), pfad, grund, neu, v,
                       Sprachtext("Ablage", "der Fortschritt beginnt neu."));
  return g;
}

bool Ablage::FortschrittSichern(const std::string& satz, const Fortschritt& f, DateiFehler* fehler) const {
  const std::string text = FortschrittText(f);
  return Schreiben(FortschrittPfad(satz), std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

Ablage::StandGeladen Ablage::StandLaden(const std::string& satz) const {
  StandGeladen g;
  const fs::path pfad = StandPfad(satz);
  DateiFehler f;
  const auto bytes = DateiLesen(pfad, kHoechstensBytes, &f);
  std::string grund;
  if (!bytes) {
    if (f.err == ENOENT) return g;
    grund = Einsetzen(Sprachtext("Ablage", "sie lässt sich nicht lesen (%1)"), {f.grund});
  } else {
    StandGelesen gelesen = StandAusBytes(*bytes);
    if (gelesen.lage == StandLage::Gelesen && gelesen.spiel.satz == satz) {
      g.spiel = std::move(gelesen.spiel);
      return g;
    }
    if (gelesen.lage == StandLage::Neuer) {
      g.sichern = false;
      g.meldung = Einsetzen(Sprachtext("Ablage", "Der Spielstand %1 stammt %2. Er bleibt unverändert; das Spiel beginnt "
                                                    "ohne ihn, und beim Beenden wird er nicht überschrieben."),
                          {pfad.string(), gelesen.grund});
      return g;
    }
    grund = gelesen.lage == StandLage::Gelesen
                ? Einsetzen(Sprachtext("Ablage", "er gehört zum Levelsatz „%1“"), {gelesen.spiel.satz})
                : gelesen.grund;
  }
  DateiFehler v;
  const auto neu = Beiseitelegen(pfad, &v);
  g.sichern = neu.has_value();
  g.meldung = Beiseite(Einsetzen(Sprachtext("Ablage", "Spielstand im Levelsatz %1"), {satz}), pfad, grund, neu, v,
                       Sprachtext("Ablage", "das Spiel beginnt ohne ihn."));
  return g;
}

bool Ablage::StandSichern(const GespeichertesSpiel& g, DateiFehler* fehler) const {
  return Schreiben(StandPfad(g.satz), StandBytes(g), fehler);
}

std::optional<Ablage::Zuletzt> Ablage::ZuletztLesen() const {
  const auto text = DateiLesen(ZuletztPfad(), 64 * 1024, nullptr);
  if (!text || text->rfind("kribbo-zuletzt 1\n", 0) != 0) return std::nullopt;
  Zuletzt z;
  size_t pos = 0;
  while (pos < text->size()) {
    size_t ende = text->find('\n', pos);
    if (ende == std::string::npos) ende = text->size();
    const std::string zeile = text->substr(pos, ende - pos);
    pos = ende + 1;
    if (zeile.rfind("satz ", 0) == 0) z.satz = zeile.substr(5);
    if (zeile.rfind("ordner ", 0) == 0) z.ordner = zeile.substr(7);
  }
  if (z.satz.empty() || z.ordner.empty()) return std::nullopt;
  return z;
}

bool Ablage::ZuletztSchreiben(const Zuletzt& z, DateiFehler* fehler) const {
  for (const std::string* t : {&z.satz, &z.ordner.native()})
    if (t->find('\n') != std::string::npos) {
      if (fehler) *fehler = DateiFehler::Eigen(ZuletztPfad(), Aktion::Schreiben, Sprachtext("Ablage", "ein Name mit Zeilenumbruch"));
      return false;
    }
  // A newer game's pointer stays: it is the newer game's to change.
  if (const auto alt = DateiLesen(ZuletztPfad(), 64 * 1024, nullptr);
      alt && alt->rfind("kribbo-zuletzt ", 0) == 0 && alt->rfind("kribbo-zuletzt 1\n", 0) != 0)
    return true;
  const std::string text = "kribbo-zuletzt 1\nsatz " + z.satz + "\nordner " + z.ordner.string() + "\n";
  return Schreiben(ZuletztPfad(), std::vector<std::uint8_t>(text.begin(), text.end()), fehler);
}

}  // namespace kribbo
