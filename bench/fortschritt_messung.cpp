// Figures for the player's progress, printed, not tested:
//   - reading and writing the progress file of a set of 1,000 levels
//   - the level list opening on that set, to its first picture on screen
//   - what continuing a saved game adds to start-up (a game with a long history)
//   - the level list's memory while it is paged through a set of 32,767 levels
// Usage: fortschritt_messung [rounds [levels to page through]]   (offscreen; medians in milliseconds)
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "board/leveltext.h"
#include "board/satzdatei.h"
#include "fenster/levelliste.h"
#include "fortschritt/ablage.h"
#include "fortschritt/fuehrung.h"
#include "game/aufnahme.h"

namespace fs = std::filesystem;
using namespace kribbo;

namespace {

// The process's resident memory now, in MiB (VmRSS).
double Speicher() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char zeile[256];
  double kib = 0;
  while (std::fgets(zeile, sizeof zeile, f))
    if (std::sscanf(zeile, "VmRSS: %lf", &kib) == 1) break;
  std::fclose(f);
  return kib / 1024;
}

// Every level the same picture (a full board), none of them on disk.
class VieleLevel : public ListenDaten {
 public:
  explicit VieleLevel(int n) : level_(ListeBauen(n, Fortschritt{}, {}, true)) {}
  std::vector<std::string> Saetze() override { return {"Viele"}; }
  int AktuellerSatz() override { return 0; }
  int AktuellesLevel() override { return 1; }
  std::vector<ListenLevel> Level(int) override { return level_; }
  std::optional<LevelAnsicht> Ansicht(int, int nr) override {
    LevelAnsicht a;
    for (size_t c = 1; c < a.img.size(); ++c) a.img[c] = static_cast<Bild>(1 + (c + static_cast<size_t>(nr)) % 20);
    a.figurZelle = 1 + nr % Zellen;
    return a;
  }

 private:
  std::vector<ListenLevel> level_;
};

// The processor time this process spent, in milliseconds: on a busy machine
// the wall clock also counts the time others had the processor.
double Rechenzeit() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double gRechenMedian = 0;  // of the last Median

// Median of the wall-clock time in milliseconds; the median processor time goes to gRechenMedian.
double Median(int runden, const std::function<void()>& f) {
  std::vector<double> ms, cpu;
  for (int i = 0; i < runden; ++i) {
    const double c = Rechenzeit();
    const auto a = std::chrono::steady_clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    cpu.push_back(Rechenzeit() - c);
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu.begin(), cpu.end());
  gRechenMedian = cpu[cpu.size() / 2];
  return ms[ms.size() / 2];
}

std::string Tasten(int n, int saat) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "URDL"[(i * 7 + saat) % 4];
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  QApplication app(argc, argv);
  const fs::path ordner = fs::temp_directory_path() / ("kribbo-fortschritt-messung-" + std::to_string(::getpid()));
  fs::create_directories(ordner / "Satz" / "Level");

  // A set of 1,000 levels, every one solved, with solutions of 60 to 300 moves.
  constexpr int kLevel = 1000;
  DateiFehler f;
  const auto codes = TextZuLevel(std::string(20, '#') + "\n" + [] {
    std::string t;
    for (int y = 2; y <= 11; ++y) t += "#" + std::string(y == 2 ? "@$..x" : ".....") + std::string(13, '.') + "#\n";
    return t;
  }() + std::string(20, '#') + "\n", &f);
  if (!codes) {
    std::fprintf(stderr, "%s\n", f.Text().c_str());
    return 1;
  }
  for (int nr = 1; nr <= kLevel; ++nr) LevelSchreiben(ordner / "Satz" / "Level" / (std::to_string(nr) + ".lev"), *codes, nullptr);
  Fortschritt fortschritt;
  fortschritt.satz = "Satz";
  for (int nr = 1; nr <= kLevel; ++nr) {
    const int n = 60 + (nr * 37) % 240;
    fortschritt.Eintragen({nr, n, n / 4, Tasten(n, nr)}, "2025-05-01");
    fortschritt.Eintragen({nr, n + 10, n / 5, Tasten(n + 10, nr + 1)}, "2025-05-02");
  }
  const Ablage ablage(ordner / "Fortschritt");
  ablage.FortschrittSichern("Satz", fortschritt, nullptr);
  const auto bytes = fs::file_size(ablage.FortschrittPfad("Satz"));

  std::printf("Fortschritt eines Satzes von %d Levels (%.0f KiB, %d Runden, Median):\n", kLevel, bytes / 1024.0, runden);
  const double lesen = Median(runden, [&] { ablage.FortschrittLaden("Satz"); });
  const double lesenCpu = gRechenMedian;
  const double schreiben = Median(runden, [&] { ablage.FortschrittSichern("Satz", fortschritt, nullptr); });
  const double schreibenCpu = gRechenMedian;
  const double nurText = Median(runden, [&] { (void)FortschrittAusText(FortschrittText(fortschritt)); });
  std::printf("  lesen       %7.2f ms, Rechenzeit %5.2f ms   (Ziel: höchstens 5 ms)\n", lesen, lesenCpu);
  std::printf("  schreiben   %7.2f ms, Rechenzeit %5.2f ms   (Ziel: höchstens 5 ms; mit fsync, über eine Zwischendatei)\n",
              schreiben, schreibenCpu);
  const std::vector<std::uint8_t> winzig(16, 'x');
  const double boden = Median(runden, [&] { SicherSchreiben(ordner / "winzig", winzig, nullptr); });
  std::printf("  nur Text hin und zurück, ohne Datei: %.2f ms; 16 Bytes sicher schreiben (fsync und rename): %.2f ms\n",
              nurText, boden);

  // What the game window waits for after a solved level (here: a typed
  // code, which saves the same way): the write itself, or only the handing
  // over to the writer's thread, which then writes with fsync and rename.
  {
    const SatzOrt satzOrt{"Satz", ordner / "Satz"};
    FortschrittFuehrung direkt(ablage, satzOrt), hintergrund(ablage, satzOrt);
    hintergrund.ImHintergrund();
    int nr = 1;
    std::vector<double> warten, ganz;
    const double mitWarten = Median(runden, [&] { direkt.CodeGetippt(nr++); });
    for (int i = 0; i < runden; ++i) {
      const auto a = std::chrono::steady_clock::now();
      hintergrund.CodeGetippt(nr++);
      const auto b = std::chrono::steady_clock::now();
      hintergrund.Abwarten();
      const auto c = std::chrono::steady_clock::now();
      warten.push_back(std::chrono::duration<double, std::milli>(b - a).count());
      ganz.push_back(std::chrono::duration<double, std::milli>(c - a).count());
    }
    std::sort(warten.begin(), warten.end());
    std::sort(ganz.begin(), ganz.end());
    std::printf("Nach einem gelösten Level wartet das Fenster (Ziel: höchstens 5 ms):\n"
                "  im eigenen Ablauf geschrieben        %7.2f ms\n"
                "  an den Schreib-Ablauf übergeben      %7.2f ms  (bis auf der Platte: %.2f ms)\n",
                mitWarten, warten[warten.size() / 2], ganz[ganz.size() / 2]);
  }

  // The level list on that set: the model read from the folder, the window
  // opened and painted once (the pictures in view are drawn then).
  const std::vector<SatzOrt> saetze{{"Satz", ordner / "Satz"}};
  QWidget fenster;
  fenster.resize(LevelListe::kGroesse * 2);
  int gemalt = 0;
  const double liste = Median(runden, [&] {
    OrdnerListe daten(saetze, 0, 1, nullptr, ablage.ordner(), false);
    LevelListe l(&fenster, daten);
    l.Oeffnen();
    l.grab();
    gemalt = l.BilderGemalt();
  });
  std::printf("Levelliste öffnen, %d Level, Faktor 2, bis zum ersten Bild: %7.2f ms, Rechenzeit %5.2f ms   "
              "(Ziel: höchstens 100 ms; %d Bilder gemalt)\n",
              kLevel, liste, gRechenMedian, gemalt);

  // Continuing: a game of 3,000 steps with 500 taken back, saved and read back.
  fs::create_directories(ordner / "Spiel" / "Level");
  LevelSchreiben(ordner / "Spiel" / "Level" / "1.lev", *codes, nullptr);
  Aufnahme fx;
  Spiel spiel(fx, ordner / "Spiel");
  spiel.LevelStarten(1);
  for (int i = 0; i < 3000; ++i) spiel.Form_KeyDown(kPfeile[static_cast<size_t>((i / 3 + i % 2) % 4)].taste);
  for (int i = 0; i < 500; ++i) spiel.Zurueck();
  const SatzOrt ort{"Spiel", ordner / "Spiel"};
  {
    FortschrittFuehrung fuehrung(ablage, ort);
    fuehrung.Sichern(spiel);
  }
  const auto standBytes = fs::file_size(ablage.StandPfad(ort));
  const double ohne = Median(runden, [&] {
    Aufnahme fx2;
    Spiel neu(fx2, ordner / "Spiel");
    neu.LevelStarten(1);
  });
  size_t schritte = 0;
  const double mit = Median(runden, [&] {
    Aufnahme fx2;
    Spiel neu(fx2, ordner / "Spiel");
    FortschrittFuehrung fuehrung(ablage, ort);
    if (!fuehrung.Fortsetzen(neu)) neu.LevelStarten(1);
    schritte = neu.ZurueckMoeglich() + neu.VorMoeglich();
  });
  const double mitCpu = gRechenMedian;
  const double sichern = Median(runden, [&] {
    FortschrittFuehrung fuehrung(ablage, ort);
    fuehrung.Sichern(spiel);
  });
  std::printf("Fortsetzen: Spielstand mit %zu Schritten im Verlauf (%.1f KiB)\n", schritte, standBytes / 1024.0);
  std::printf("  Start ohne Fortsetzen %7.2f ms, mit Fortsetzen %7.2f ms (Rechenzeit %5.2f ms): %+.2f ms   "
              "(Ziel: höchstens 10 ms mehr)\n",
              ohne, mit, mitCpu, mit - ohne);
  std::printf("  Sichern beim Beenden (Fortschritt, Spielstand, zuletzt) %7.2f ms\n", sichern);

  // The level list paged through from the first level to the last, at
  // factor 2, each page painted: what it holds stays near what is shown.
  {
    const int n = argc > 2 ? std::atoi(argv[2]) : 32767;
    VieleLevel viele(n);
    LevelListe l(&fenster, viele);
    const double vorher = Speicher();
    l.Oeffnen();
    double meiste = vorher;
    int seiten = 0;
    const auto a = std::chrono::steady_clock::now();
    for (int vorige = -1; l.Auswahl() != vorige;) {  // until Page Down moves no more: the last row
      vorige = l.Auswahl();
      QKeyEvent runter(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
      l.Taste(&runter);
      l.grab();
      ++seiten;
      if (seiten % 64 == 0) meiste = std::max(meiste, Speicher());
    }
    meiste = std::max(meiste, Speicher());
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    std::printf("Levelliste durchblättert: %d Level, Faktor 2, %d Seiten, %d Bilder gemalt, %d gehalten (höchstens %d), "
                "%.1f s\n  Speicher vorher %.1f MiB, höchstens %.1f MiB: %+.1f MiB   (Ziel: unter +100 MiB)\n",
                n, seiten, l.BilderGemalt(), l.BilderGehalten(), LevelListe::kHoechstensBilder, sekunden, vorher, meiste,
                meiste - vorher);
    l.Schliessen();
    std::printf("  nach dem Schließen %.1f MiB\n", Speicher());
  }
  fs::remove_all(ordner);
  return 0;
}
