#include "web/seite.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

namespace kribbo::web {

namespace {

// A pause the rules ask for lasts at least this long, so a spin frame can be
// seen (as in the window: Kribbo1::PauseDauer).
constexpr double kDrehBildSekunden = 0.04;
double PauseDauer(double verlangt) { return verlangt <= 0.001 ? kDrehBildSekunden : verlangt; }
// Whole milliseconds, rounded up: a wait lasts at least its length.
int Millisekunden(double sekunden) { return static_cast<int>(std::ceil(sekunden * 1000.0)); }

// What a key means. The page's keys are the window's (fenster/tasten.h),
// looked up in the same order: an open success panel, then an open keypad,
// then the game. The browser names keys by KeyboardEvent.key.
enum class Befehl { Bewegen, Neu, Geheimcode, Zurueck, Vor, Weiter, Ziffer, ZifferWeg, CodeOk, TastenfeldZu };
constexpr int kStrg = 1, kUmsch = 2, kAlt = 4, kMeta = 8;
constexpr int kBefehlsMods = kStrg | kAlt | kMeta;

std::optional<Befehl> Deuten(std::string key, int mods, bool panel, bool tastenfeld) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  const bool ohne = (mods & kBefehlsMods) == 0;           // alone or with Shift
  const bool strg = (mods & kBefehlsMods) == kStrg;       // Ctrl (Shift or not)
  const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
  if (panel && ohne && (key == "Enter" || key == " " || key == "Escape")) return Befehl::Weiter;
  if (tastenfeld && ohne) {
    if (digit) return Befehl::Ziffer;
    if (key == "Backspace") return Befehl::ZifferWeg;
    if (key == "Enter") return Befehl::CodeOk;
    if (key == "Escape") return Befehl::TastenfeldZu;
  }
  if (key == "ArrowLeft" || key == "ArrowUp" || key == "ArrowRight" || key == "ArrowDown") return Befehl::Bewegen;
  if (strg && key == "N") return Befehl::Neu;
  if (strg && key == "G") return Befehl::Geheimcode;
  if ((key == "Backspace" && mods == 0) || (key == "Z" && mods == kStrg)) return Befehl::Zurueck;
  if ((key == "Y" && mods == kStrg) || (key == "Z" && mods == (kStrg | kUmsch))) return Befehl::Vor;
  return std::nullopt;
}

int PfeilTaste(const std::string& key) {
  if (key == "ArrowLeft") return Taste::Links;
  if (key == "ArrowUp") return Taste::Hoch;
  if (key == "ArrowRight") return Taste::Rechts;
  return Taste::Runter;
}

std::string Text(const std::string& s) {
  std::string aus = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      aus += buf;
    } else {
      aus += static_cast<char>(c);
    }
  }
  return aus + "\"";
}

}  // namespace

std::string Auftrag::Json() const {
  std::string j = "{\"klaenge\":[";
  for (size_t i = 0; i < klaenge.size(); ++i) j += (i ? "," : "") + Text(klaenge[i]);
  j += "],\"malen\":";
  j += malen ? "true" : "false";
  j += ",\"warten\":" + std::to_string(wartenMs) + "}";
  return j;
}

Seite::Seite(std::filesystem::path basis) : spiel_(std::make_unique<Spiel>(aufnahme_, std::move(basis))) {
  anzeige_ = Anzeige::Von(spiel_->stand());
}

Seite::~Seite() = default;

Auftrag Seite::Nehmen() { return std::exchange(auftrag_, {}); }

Auftrag Seite::Starten() {
  Durchfuehren([](Spiel& s, int) { s.Form_Activate(); }, 0);
  return Nehmen();
}

Auftrag Seite::LevelStarten(int nr) {
  z_.clear();
  laeuft_ = false;
  warte_.clear();
  spiel_->LevelStarten(nr);
  aufnahme_.zeitleiste.clear();
  Abgleichen();
  return Nehmen();
}

Auftrag Seite::Taste(const std::string& key, int mods) {
  Annehmen({Eingang::Art::Taste, key, mods});
  return Nehmen();
}

Auftrag Seite::Klick(Steuer s, int wert) {
  Annehmen({Eingang::Art::Klick, {}, wert, s});
  return Nehmen();
}

Auftrag Seite::Tick() {
  // The flag stands still while a timeline plays or input waits.
  if (!Beschaeftigt()) Durchfuehren([](Spiel& s, int) { s.Timer1_Timer(); }, 0);
  return Nehmen();
}

Auftrag Seite::Abgelaufen() {
  if (laeuft_) Weiter();
  return Nehmen();
}

void Seite::Annehmen(const Eingang& e) {
  if (!nachholen_ && Beschaeftigt()) {
    warte_.push_back(e);  // handled after what plays and waits before it, as it is then
    return;
  }
  Ausfuehren(e);
}

void Seite::Ausfuehren(const Eingang& e) {
  const Spielstand& s = spiel_->stand();
  if (e.art == Eingang::Art::Klick) {
    switch (e.steuer) {
      case Steuer::Neu: return Durchfuehren([](Spiel& sp, int) { sp.lblNeu_Click(); }, 0);
      case Steuer::Geheimcode:
        // The label lies under the open keypad and cannot be clicked then.
        if (!s.tastenfeld.frmPasswort) Durchfuehren([](Spiel& sp, int) { sp.Label4_Click(); }, 0);
        return;
      case Steuer::OK:
        if (s.erfolg.Frame1) Durchfuehren([](Spiel& sp, int) { sp.cmdOK_Click(); }, 0);
        return;
      case Steuer::Ziffer:
        if (s.tastenfeld.frmPasswort && e.wert >= 0 && e.wert <= 9)
          Durchfuehren([](Spiel& sp, int w) { sp.cmdPass_Click(w); }, e.wert);
        return;
      case Steuer::TastenfeldOK:
        if (s.tastenfeld.frmPasswort) Durchfuehren([](Spiel& sp, int) { sp.cmdPassOK_Click(); }, 0);
        return;
    }
    return;
  }
  const auto befehl = Deuten(e.key, e.wert, s.erfolg.Frame1, s.tastenfeld.frmPasswort);
  if (!befehl) return;
  switch (*befehl) {
    case Befehl::Bewegen: return Durchfuehren([](Spiel& sp, int t) { sp.Form_KeyDown(t); }, PfeilTaste(e.key));
    case Befehl::Neu: return Durchfuehren([](Spiel& sp, int) { sp.lblNeu_Click(); }, 0);
    case Befehl::Geheimcode:
      if (!s.tastenfeld.frmPasswort) Durchfuehren([](Spiel& sp, int) { sp.Label4_Click(); }, 0);
      return;
    case Befehl::Zurueck:
    case Befehl::Vor:
      // Undo and redo restore a step at once, with no sound or pause.
      if (*befehl == Befehl::Zurueck ? spiel_->Zurueck() : spiel_->Vor()) Abgleichen();
      return;
    case Befehl::Weiter: return Durchfuehren([](Spiel& sp, int) { sp.cmdOK_Click(); }, 0);
    case Befehl::Ziffer: return Durchfuehren([](Spiel& sp, int w) { sp.cmdPass_Click(w); }, e.key[0] - '0');
    case Befehl::ZifferWeg: return Durchfuehren([](Spiel& sp, int) { sp.ZifferZuruecknehmen(); }, 0);
    case Befehl::CodeOk: return Durchfuehren([](Spiel& sp, int) { sp.cmdPassOK_Click(); }, 0);
    case Befehl::TastenfeldZu: return Durchfuehren([](Spiel& sp, int) { sp.TastenfeldSchliessen(); }, 0);
  }
}

// The game's value jumps to the end of the step at once; the board shows
// what it showed before and follows the timeline's snapshots.
void Seite::Durchfuehren(void (*f)(Spiel&, int), int wert) {
  anzeige_ = Anzeige::Von(spiel_->stand());
  aufnahme_.zeitleiste.clear();
  aufnahme_.uhr = Tageszeit();
  f(*spiel_, wert);
  z_ = aufnahme_.Nehmen();
  naechstes_ = 0;
  laeuft_ = true;
  Weiter();
}

// Events in order until one takes time; the page's timer brings the rest.
void Seite::Weiter() {
  while (laeuft_ && naechstes_ < z_.size()) {
    const Ereignis& e = z_[naechstes_++];
    double sekunden = 0;
    if (const auto* k = std::get_if<zeit::Klang>(&e)) {
      if (!k->gesteuert || soundAn_) {
        const std::string datei(KlangDatei(k->id));
        auftrag_.klaenge.push_back(datei);
        if (const auto l = laengen_.find(datei); l != laengen_.end()) sekunden = l->second;
      }
    } else if (const auto* p = std::get_if<zeit::Pause>(&e)) {
      sekunden = PauseDauer(p->sekunden);
    } else if (const auto* b = std::get_if<zeit::Zeigen>(&e)) {
      anzeige_ = b->anzeige;
      if (b->teil == Teil::Panel) panel_ = b->anzeige.erfolg;
      auftrag_.malen = true;
    } else if (const auto* m = std::get_if<zeit::Meldung>(&e)) {
      std::fprintf(stderr, "kribbo: %s\n", m->text.c_str());
    }
    // "Ende" ends nothing in a page: the page has no bar button for it.
    if (sekunden > 0) {
      auftrag_.wartenMs = Millisekunden(sekunden);
      return;
    }
  }
  if (!laeuft_) return;
  Fertig();
}

void Seite::Fertig() {
  laeuft_ = false;
  z_.clear();
  Abgleichen();
  if (!nachholen_) Nachholen();
}

// The screen shows the game's value: the controls follow it.
void Seite::Abgleichen() {
  const Spielstand& s = spiel_->stand();
  anzeige_ = Anzeige::Von(s);
  panel_ = s.erfolg;
  tastenfeld_ = s.tastenfeld;
  levelText_ = s.LblPuzzle;
  auftrag_.malen = true;
}

void Seite::Nachholen() {
  while (!warte_.empty() && !laeuft_) {
    const Eingang e = std::move(warte_.front());
    warte_.pop_front();
    nachholen_ = true;
    Ausfuehren(e);
    nachholen_ = false;
  }
}

double Seite::Tageszeit() const {
  const auto jetzt = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
  std::tm lokal{};
  localtime_r(&t, &lokal);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
  return lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec + static_cast<double>(ms) / 1000.0;
}

std::string Seite::Bild() const {
  const Anzeige& a = anzeige_;
  std::string j = "{\"zellen\":[";
  for (int c = 1; c <= Zellen; ++c) {
    if (c > 1) j += ',';
    j += std::to_string(static_cast<int>(a.img[static_cast<size_t>(c)]));
  }
  j += "],\"figur\":{\"zelle\":" + std::to_string(a.figur.BoingZelle) +
       ",\"bild\":" + std::to_string(static_cast<int>(a.figur.Boing)) + "}";
  j += ",\"ani\":{\"sichtbar\":" + std::string(a.imgAni.sichtbar ? "true" : "false") +
       ",\"zelle\":" + std::to_string(a.imgAni.zelle) + ",\"bild\":" + std::to_string(static_cast<int>(a.imgAni.bild)) + "}";
  char linie[160];
  std::snprintf(linie, sizeof linie, ",\"linie\":{\"sichtbar\":%s,\"x1\":%g,\"y1\":%g,\"x2\":%g,\"y2\":%g}",
                a.linie.sichtbar ? "true" : "false", a.linie.X1(), a.linie.Y1(), a.linie.X2(), a.linie.Y2());
  j += linie;
  j += ",\"level\":" + Text(levelText_);
  j += ",\"panel\":{\"sichtbar\":" + std::string(panel_.Frame1 ? "true" : "false") + ",\"nummer\":" +
       Text(panel_.Label1_2) + ",\"zeile3\":" + Text(panel_.Label3) + ",\"code\":" + Text(panel_.Label5) + "}";
  j += ",\"tastenfeld\":{\"sichtbar\":" + std::string(tastenfeld_.frmPasswort ? "true" : "false") +
       ",\"ziffern\":" + Text(tastenfeld_.lblPass) + "}";
  const Spielstand& s = spiel_->stand();
  j += ",\"zuege\":" + std::to_string(s.zaehler.zuege) + ",\"schuebe\":" + std::to_string(s.zaehler.schuebe);
  j += ",\"beschaeftigt\":" + std::string(Beschaeftigt() ? "true" : "false") + "}";
  return j;
}

}  // namespace kribbo::web
