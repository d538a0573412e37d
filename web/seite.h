// The game's conduct for the browser page, without Qt and without the
// browser: the page's script forwards keys, clicks and timer expiries here
// and gets back what to do (sounds to start, whether to paint, how long to
// wait before calling again) and what to paint. Every rule and every decision
// (who takes a key, input that waits while a timeline plays, how long a pause
// or a sound holds the game up) is made here, as the game window does it
// (fenster/kribbo1_zeitleiste.cpp, fenster/abspieler.*); the script only
// draws, plays, runs timers and forwards input.
#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/aufnahme.h"
#include "game/spiel.h"

namespace kribbo::web {

// A control of the page, clicked.
enum class Steuer { Neu, Geheimcode, OK, Ziffer, TastenfeldOK };

// What the page does after an input: start these sounds (file names of
// wav/), paint the board and controls again, and call Abgelaufen() after
// wartenMs milliseconds (-1: no timer).
struct Auftrag {
  std::vector<std::string> klaenge;
  bool malen = false;
  int wartenMs = -1;
  std::string Json() const;
};

class Seite {
 public:
  // basis holds Level/ (the main set).
  explicit Seite(std::filesystem::path basis);
  ~Seite();

  // The page shows for the first time: level 1, as the window's activation.
  Auftrag Starten();
  // Sets up level nr at once, as the screenshot does (no timeline played).
  Auftrag LevelStarten(int nr);
  // A key as the browser names it (KeyboardEvent.key) with its modifiers
  // (1 Ctrl, 2 Shift, 4 Alt, 8 Meta).
  Auftrag Taste(const std::string& key, int mods);
  Auftrag Klick(Steuer s, int wert = 0);
  // The 100 ms timer of the flags.
  Auftrag Tick();
  // The wait asked for last (a sound or a pause) is over.
  Auftrag Abgelaufen();

  // The sound setting (gated sounds are skipped while off) and how long
  // each sound lasts once the page has it (unknown: it holds nothing up).
  void SoundSetzen(bool an) { soundAn_ = an; }
  void KlangLaenge(const std::string& datei, double sekunden) { laengen_[datei] = sekunden; }

  // What the page shows now, as JSON: every cell's picture id, the figure,
  // the overlay, the flag line, the bar's level label, the success panel and
  // the keypad.
  std::string Bild() const;

  // A timeline plays or input waits.
  bool Beschaeftigt() const { return laeuft_ || !warte_.empty(); }
  const Spiel& spiel() const { return *spiel_; }

 private:
  struct Eingang {  // an input that waits for the timeline before it
    enum class Art { Taste, Klick } art;
    std::string key;
    int wert = 0;
    Steuer steuer = Steuer::Neu;
  };
  void Annehmen(const Eingang& e);      // now, or queued while busy
  void Ausfuehren(const Eingang& e);    // what the input means now
  void Durchfuehren(void (*f)(Spiel&, int), int wert);
  void Weiter();                        // the timeline until something takes time
  void Fertig();                        // its end: the screen catches up, waiting input follows
  void Abgleichen();
  void Nachholen();
  double Tageszeit() const;
  Auftrag Nehmen();

  ZeitleisteAufnahme aufnahme_;
  std::unique_ptr<Spiel> spiel_;
  bool soundAn_ = true;
  std::map<std::string, double> laengen_;
  // The timeline playing and where it stands.
  Zeitleiste z_;
  size_t naechstes_ = 0;
  bool laeuft_ = false;
  Anzeige anzeige_;  // what the board shows while a timeline plays
  // The controls as shown: they follow the timeline's panel events and the
  // game's value once a timeline has ended.
  Erfolgsfeld panel_;
  Tastenfeld tastenfeld_;
  std::string levelText_ = "Level 1";
  std::deque<Eingang> warte_;
  bool nachholen_ = false;
  Auftrag auftrag_;  // collected for the page during one call
};

}  // namespace kribbo::web
