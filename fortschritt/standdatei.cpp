#include "fortschritt/standdatei.h"

#include <algorithm>
#include <cstring>

#include "board/sprache.h"

namespace kribbo {

namespace {

constexpr std::string_view kKopf = "kribbo-spielstand ";
// Values a file may hold (about 1.7 KB each in memory); a longer history is
// saved from its newer end.
constexpr size_t kHoechstensWerte = 100'000;
constexpr size_t kHoechstensText = 4096;

#if defined(__GLIBCXX__) && defined(__x86_64__)
// Every field of Spielstand is written below by name. A new field makes the
// struct larger and stops the build here: write it and read it back in
// WertSchreiben and WertLesen (and raise StandVersion), then the figure.
static_assert(sizeof(Spielstand) == 1584, "Spielstand has a new field: save it in fortschritt/standdatei.cpp");
#endif

std::uint64_t Pruefsumme(std::string_view b) {  // FNV-1a, 64 bits
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : b) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

class Schreiber {
 public:
  std::vector<std::uint8_t> b;
  void U8(unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); }
  void I16(int v) {
    const auto u = static_cast<std::uint16_t>(v);
    U8(u & 0xff);
    U8(u >> 8);
  }
  void I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8((u >> (8 * i)) & 0xff);
  }
  void U64(std::uint64_t u) {
    for (int i = 0; i < 8; ++i) U8(static_cast<unsigned>((u >> (8 * i)) & 0xff));
  }
  void Zahl(std::uint64_t v) {  // 7 bits a byte, the high bit says more follow
    while (v >= 0x80) {
      U8(static_cast<unsigned>(v & 0x7f) | 0x80);
      v >>= 7;
    }
    U8(static_cast<unsigned>(v));
  }
  void Text(const std::string& t) {
    const size_t n = std::min(t.size(), kHoechstensText);
    Zahl(n);
    b.insert(b.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
  }
  void Bytes(const std::uint8_t* p, size_t n) { b.insert(b.end(), p, p + n); }
};

// Reads what Schreiber wrote; any read past the end, or a value out of its
// range, makes it fail for good.
class Leser {
 public:
  explicit Leser(std::string_view b) : b_(b) {}
  bool gut = true;
  size_t Rest() const { return b_.size() - i_; }

  unsigned U8() {
    if (i_ >= b_.size()) return Fehler();
    return static_cast<unsigned char>(b_[i_++]);
  }
  int I16() {
    const unsigned lo = U8(), hi = U8();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  std::int32_t I32() {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  std::uint64_t U64() {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(U8()) << (8 * i);
    return u;
  }
  std::uint64_t Zahl() {
    std::uint64_t v = 0;
    for (int s = 0; s < 64; s += 7) {
      const unsigned c = U8();
      v |= static_cast<std::uint64_t>(c & 0x7f) << s;
      if (!(c & 0x80)) return v;
    }
    return Fehler();
  }
  std::string Text() {
    const std::uint64_t n = Zahl();
    if (n > kHoechstensText || n > Rest()) return Fehler(), std::string();
    std::string t(b_.substr(i_, n));
    i_ += n;
    return t;
  }
  std::string_view Bytes(size_t n) {
    if (n > Rest()) return Fehler(), std::string_view();
    const auto t = b_.substr(i_, n);
    i_ += n;
    return t;
  }
  // A whole number in [von, bis].
  int Im(int wert, int von, int bis) {
    if (wert < von || wert > bis) Fehler();
    return wert;
  }
  Wert W(int von, int bis) { return static_cast<Wert>(Im(I16(), von, bis)); }
  bool Ja() { return Im(static_cast<int>(U8()), 0, 1) == 1; }
  Bild B() { return static_cast<Bild>(Im(static_cast<int>(U8()), 0, BildAnzahl - 1)); }
  void Ungueltig() { Fehler(); }

 private:
  unsigned Fehler() {
    gut = false;
    i_ = b_.size();
    return 0;
  }
  std::string_view b_;
  size_t i_ = 0;
};

void WertSchreiben(Schreiber& o, const Spielstand& s) {
  for (const auto* lage : {&s.Feld, &s.Boden})
    for (const auto& spalte : *lage)
      for (Code c : spalte) o.I16(c);
  for (Bild b : s.img) o.U8(static_cast<unsigned>(b));
  // The zeros hold the places of the rules' scratch values (the cell last
  // addressed, the arrow's step, a star's neighbours), which older versions
  // kept in the value: the format stays as it was.
  for (Wert w : {s.SpielerX, s.SpielerY, Wert{0}, Wert{0}, Wert{0}, s.FreieParkplaetze, s.StartGefunden,
                 s.FahnenZahl, s.FahneX, s.FahneY, s.LevelNr, s.FalltuerOffen, s.SpurModus, s.DrehBild})
    o.I16(w);
  for (int i = 0; i < 2 * 5; ++i) o.I16(0);
  o.U8(static_cast<unsigned>(s.figur.Boing));
  o.I32(s.figur.BoingZelle);
  o.U8(s.imgAni.sichtbar);
  o.I32(s.imgAni.zelle);
  o.U8(static_cast<unsigned>(s.imgAni.bild));
  o.U8(s.linie.sichtbar);
  o.I32(s.linie.von);
  o.I32(s.linie.bis);
  o.U8(s.erfolg.Frame1);
  o.Text(s.erfolg.Label1_2);
  o.Text(s.erfolg.Label3);
  o.Text(s.erfolg.Label5);
  o.U8(s.tastenfeld.frmPasswort);
  o.Text(s.tastenfeld.lblPass);
  o.Text(s.LblPuzzle);
  o.I32(s.zaehler.zuege);
  o.I32(s.zaehler.schuebe);
  o.U8(static_cast<unsigned char>(s.zaehler.pfeil));
}

// The ranges the rules rely on: the figure and every cell a rule reads from
// a field lie on the board.
std::optional<Spielstand> WertLesen(Leser& in) {
  Spielstand s;
  // The two layers and the pictures in one piece each: they are most of the bytes.
  for (auto* lage : {&s.Feld, &s.Boden}) {
    const std::string_view b = in.Bytes(sizeof(Code) * (Spalten + 1) * (Zeilen + 1));
    if (!in.gut) return std::nullopt;
    size_t i = 0;
    for (auto& spalte : *lage)
      for (Code& c : spalte) {
        c = static_cast<Code>(static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                                         (static_cast<unsigned char>(b[i + 1]) << 8)));
        i += 2;
      }
  }
  const std::string_view bilder = in.Bytes(s.img.size());
  if (!in.gut) return std::nullopt;
  for (size_t i = 0; i < s.img.size(); ++i) {
    const auto b = static_cast<unsigned char>(bilder[i]);
    if (b >= BildAnzahl) return std::nullopt;
    s.img[i] = static_cast<Bild>(b);
  }
  s.SpielerX = in.W(1, Spalten);
  s.SpielerY = in.W(1, Zeilen);
  in.W(0, Zellen);  // the scratch values' places (see WertSchreiben), read over
  in.W(-1, 1);
  in.W(-1, 1);
  s.FreieParkplaetze = in.W(INT16_MIN, INT16_MAX);
  s.StartGefunden = in.W(0, 1);
  s.FahnenZahl = in.W(0, INT16_MAX);
  s.FahneX = in.W(0, Spalten);
  s.FahneY = in.W(0, Zeilen);
  s.LevelNr = in.W(1, INT16_MAX);
  s.FalltuerOffen = in.W(0, 1);
  s.SpurModus = in.W(0, 1);
  s.DrehBild = in.W(0, 8);
  for (int i = 0; i < 5; ++i) in.W(-1, Spalten);
  for (int i = 0; i < 5; ++i) in.W(-1, Zeilen);
  s.figur.Boing = in.B();
  s.figur.BoingZelle = in.Im(in.I32(), 0, Zellen);
  s.imgAni.sichtbar = in.Ja();
  s.imgAni.zelle = in.Im(in.I32(), 0, Zellen);
  s.imgAni.bild = in.B();
  s.linie.sichtbar = in.Ja();
  s.linie.von = in.Im(in.I32(), 0, Zellen);
  s.linie.bis = in.Im(in.I32(), 0, Zellen);
  s.erfolg.Frame1 = in.Ja();
  s.erfolg.Label1_2 = in.Text();
  s.erfolg.Label3 = in.Text();
  s.erfolg.Label5 = in.Text();
  s.tastenfeld.frmPasswort = in.Ja();
  s.tastenfeld.lblPass = in.Text();
  s.LblPuzzle = in.Text();
  s.zaehler.zuege = in.Im(in.I32(), 0, INT32_MAX);
  s.zaehler.schuebe = in.Im(in.I32(), 0, s.zaehler.zuege);
  const int pfeil = static_cast<int>(in.U8());
  if (pfeil != 0 && pfeil != 'U' && pfeil != 'R' && pfeil != 'D' && pfeil != 'L') in.Ungueltig();
  s.zaehler.pfeil = static_cast<char>(pfeil);
  if (s.FahnenZahl == 1 && (s.FahneX < 1 || s.FahneY < 1)) in.Ungueltig();  // the flag turns on a cell
  if (!in.gut) return std::nullopt;
  return s;
}

// What changed from alt to neu: the new length, then runs of (bytes alike,
// bytes that differ, those bytes). Bytes beyond the old length always differ.
void Unterschied(Schreiber& o, const std::vector<std::uint8_t>& alt, const std::vector<std::uint8_t>& neu) {
  o.Zahl(neu.size());
  std::vector<std::pair<size_t, size_t>> laeufe;
  size_t i = 0;
  while (i < neu.size()) {
    if (i < alt.size() && alt[i] == neu[i]) {
      ++i;
      continue;
    }
    const size_t a = i;
    // A run ends at 4 equal bytes in a row, so short gaps cost less than a new run.
    size_t gleich = 0;
    while (i < neu.size() && gleich < 4) {
      gleich = i < alt.size() && alt[i] == neu[i] ? gleich + 1 : 0;
      ++i;
    }
    laeufe.emplace_back(a, i - gleich - a);
  }
  o.Zahl(laeufe.size());
  size_t stand = 0;
  for (const auto& [a, n] : laeufe) {
    o.Zahl(a - stand);
    o.Zahl(n);
    o.Bytes(neu.data() + a, n);
    stand = a + n;
  }
}

bool Anwenden(Leser& in, std::vector<std::uint8_t>& wert) {
  const std::uint64_t laenge = in.Zahl();
  if (!in.gut || laenge > 64 * 1024) return false;
  wert.resize(laenge);
  const std::uint64_t laeufe = in.Zahl();
  size_t stand = 0;
  for (std::uint64_t k = 0; k < laeufe && in.gut; ++k) {
    const std::uint64_t sprung = in.Zahl(), n = in.Zahl();
    if (!in.gut || sprung > laenge - stand || n > laenge - stand - sprung) return false;
    const auto bytes = in.Bytes(n);
    if (!in.gut) return false;
    std::memcpy(wert.data() + stand + sprung, bytes.data(), n);
    stand += sprung + n;
  }
  return in.gut;
}

}  // namespace

std::vector<std::uint8_t> WertBytes(const Spielstand& s) {
  Schreiber o;
  WertSchreiben(o, s);
  return std::move(o.b);
}

std::optional<Spielstand> WertAusBytes(const std::vector<std::uint8_t>& b) {
  Leser in(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
  auto s = WertLesen(in);
  if (!s || in.Rest() != 0) return std::nullopt;
  return s;
}

std::vector<std::uint8_t> StandBytes(const GespeichertesSpiel& g) {
  // Along the history: the oldest step first, the present value, then the
  // steps taken back from the nearest on.
  size_t zurueck = g.zurueck.size(), vor = g.vor.size();
  vor = std::min(vor, kHoechstensWerte / 2);
  zurueck = std::min(zurueck, kHoechstensWerte - 1 - vor);
  std::vector<const Spielstand*> kette;
  kette.reserve(zurueck + 1 + vor);
  for (size_t i = g.zurueck.size() - zurueck; i < g.zurueck.size(); ++i) kette.push_back(&g.zurueck[i]);
  kette.push_back(&g.stand);
  for (size_t i = 0; i < vor; ++i) kette.push_back(&g.vor[g.vor.size() - 1 - i]);

  Schreiber inhalt;
  inhalt.Text(g.satz);
  inhalt.Zahl(zurueck);
  inhalt.Zahl(vor);
  std::vector<std::uint8_t> alt;
  for (const Spielstand* s : kette) {
    std::vector<std::uint8_t> neu = WertBytes(*s);
    Unterschied(inhalt, alt, neu);
    alt = std::move(neu);
  }
  const std::string_view rumpf(reinterpret_cast<const char*>(inhalt.b.data()), inhalt.b.size());
  Schreiber datei;
  const std::string kopf = std::string(kKopf) + std::to_string(StandVersion) + "\n";
  datei.Bytes(reinterpret_cast<const std::uint8_t*>(kopf.data()), kopf.size());
  datei.U64(inhalt.b.size());
  datei.U64(Pruefsumme(rumpf));
  datei.Bytes(inhalt.b.data(), inhalt.b.size());
  return std::move(datei.b);
}

StandGelesen StandAusBytes(std::string_view bytes) {
  StandGelesen g;
  auto fremd = [&](std::string grund) {
    g.lage = StandLage::Fremd;
    g.grund = std::move(grund);
    g.spiel = {};
    return g;
  };
  const size_t zeilenEnde = bytes.find('\n');
  if (bytes.substr(0, kKopf.size()) != kKopf || zeilenEnde == std::string_view::npos || zeilenEnde > 40)
    return fremd(Sprachtext("Spielstanddatei", "kein Spielstand von Kribbo"));
  const std::string_view versionText = bytes.substr(kKopf.size(), zeilenEnde - kKopf.size());
  int version = 0;
  for (char c : versionText) {
    if (c < '0' || c > '9' || version > 100000) return fremd(Sprachtext("Spielstanddatei", "unlesbare Versionsnummer"));
    version = version * 10 + (c - '0');
  }
  if (versionText.empty()) return fremd(Sprachtext("Spielstanddatei", "unlesbare Versionsnummer"));
  if (version > StandVersion) {
    g.lage = StandLage::Neuer;
    g.grund = Einsetzen(Sprachtext("Spielstanddatei", "von einer neueren Kribbo-Version (Format %1)"), {std::string(versionText)});
    return g;
  }
  Leser kopf(bytes.substr(zeilenEnde + 1));
  const std::uint64_t laenge = kopf.U64(), summe = kopf.U64();
  if (!kopf.gut || laenge != kopf.Rest()) return fremd(Sprachtext("Spielstanddatei", "die Datei ist unvollständig oder zu lang"));
  const std::string_view rumpf = bytes.substr(bytes.size() - laenge);
  if (Pruefsumme(rumpf) != summe) return fremd(Sprachtext("Spielstanddatei", "die Prüfsumme stimmt nicht: die Datei ist beschädigt"));

  Leser in(rumpf);
  g.spiel.satz = in.Text();
  const std::uint64_t zurueck = in.Zahl(), vor = in.Zahl();
  if (!in.gut || zurueck >= kHoechstensWerte || vor >= kHoechstensWerte - zurueck)
    return fremd(Sprachtext("Spielstanddatei", "unlesbare Zahl von Schritten"));
  std::vector<std::uint8_t> wert;
  for (std::uint64_t i = 0; i < zurueck + 1 + vor; ++i) {
    if (!Anwenden(in, wert)) return fremd(Einsetzen(Sprachtext("Spielstanddatei", "Schritt %1 ist unlesbar"), {std::to_string(i + 1)}));
    auto s = WertAusBytes(wert);
    if (!s) return fremd(Einsetzen(Sprachtext("Spielstanddatei", "Schritt %1 enthält Werte außerhalb des Spielfelds"), {std::to_string(i + 1)}));
    if (i < zurueck) {
      g.spiel.zurueck.push_back(std::move(*s));
    } else if (i == zurueck) {
      g.spiel.stand = std::move(*s);
    } else {
      g.spiel.vor.push_front(std::move(*s));
    }
  }
  if (in.Rest() != 0) return fremd(Sprachtext("Spielstanddatei", "nach dem letzten Schritt folgen noch Daten"));
  return g;
}

}  // namespace kribbo
