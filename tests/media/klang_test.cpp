// The sound player (lookup, the length of what plays, fallback beep, silence
// without a device) and the sound files that kribbo_wavsynth writes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/klaenge.h"
#include "media/klang.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using testhilfe::NeuerOrdner;

void Schreiben(const fs::path& p, const Bytes& bytes) { testhilfe::DateiSchreiben(p, bytes); }
Bytes Lesen(const fs::path& p) { return testhilfe::DateiBytes(p); }

void Le(Bytes& b, std::uint32_t wert, int anzahl) {
  for (int i = 0; i < anzahl; ++i) b.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}

// A PCM WAV of a quiet 440 Hz tone in the given format.
Bytes TonWav(int rate, int kanaele, int bits, double sekunden) {
  const int rahmen = static_cast<int>(rate * sekunden);
  const int bytesProProbe = bits / 8;
  const auto daten = static_cast<std::uint32_t>(rahmen * kanaele * bytesProProbe);
  Bytes b = {'R', 'I', 'F', 'F'};
  Le(b, 36 + daten, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
  Le(b, 16, 4);
  Le(b, 1, 2);
  Le(b, static_cast<std::uint32_t>(kanaele), 2);
  Le(b, static_cast<std::uint32_t>(rate), 4);
  Le(b, static_cast<std::uint32_t>(rate * kanaele * bytesProProbe), 4);
  Le(b, static_cast<std::uint32_t>(kanaele * bytesProProbe), 2);
  Le(b, static_cast<std::uint32_t>(bits), 2);
  for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
  Le(b, daten, 4);
  for (int i = 0; i < rahmen; ++i) {
    const double x = 0.2 * std::sin(2 * M_PI * 440 * i / rate);
    for (int k = 0; k < kanaele; ++k) {
      if (bits == 8)
        b.push_back(static_cast<std::uint8_t>(128 + std::lround(x * 127)));
      else
        Le(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767))), 2);
    }
  }
  return b;
}

// How long the player says the sound lasts, from the samples it decoded.
double SekundenFuer(KlangSpieler& spieler, const std::string& name) {
  const double s = spieler.Starten(name);
  spieler.Anhalten();
  return s;
}

// ------------------------------------------------------------------ lookup

TEST(KlangFinden, ExactNameFirstThenAnyCaseElseNothing) {
  const fs::path ordner = NeuerOrdner("finden");
  for (const char* name : {"Linie.wav", "Knopf.wav", "doppel.wav", "Doppel.wav"}) Schreiben(ordner / name, {1});
  fs::create_directories(ordner / "Ordner.wav");

  struct Fall {
    const char* frage;
    const char* erwartet;  // nullptr: nothing found
  };
  const Fall faelle[] = {
      {"Linie.wav", "Linie.wav"},
      {"linie.wav", "Linie.wav"},   // the keypad's spelling
      {"LINIE.WAV", "Linie.wav"},
      {"doppel.wav", "doppel.wav"},  // an exact match beats another spelling
      {"Doppel.wav", "Doppel.wav"},
      {"DOPPEL.WAV", "Doppel.wav"},  // several spellings: the first by name
      {"fehlt.wav", nullptr},
      {"Linie", nullptr},            // no prefix matches
      {"Linie.wav.bak", nullptr},
      {"ordner.wav", nullptr},       // a folder is no sound
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.frage);
    const auto gefunden = KlangSpieler::Finden(ordner, f.frage);
    if (f.erwartet) {
      ASSERT_TRUE(gefunden.has_value());
      EXPECT_EQ(gefunden->filename(), f.erwartet);
      EXPECT_EQ(gefunden->parent_path(), ordner);
    } else {
      EXPECT_FALSE(gefunden.has_value()) << *gefunden;
    }
  }
  EXPECT_FALSE(KlangSpieler::Finden(ordner / "gibt-es-nicht", "Linie.wav").has_value());
  fs::remove_all(ordner);
}

// ------------------------------------------------------------------ playback (dummy driver)

// Only lower bounds: the length may take in a buffer after the end, but
// never less than the sound, whatever the file's format.
TEST(KlangStarten, LastsAsLongAsTheSoundInEveryFormat) {
  const fs::path ordner = NeuerOrdner("formate");
  struct Fall {
    const char* name;
    int rate, kanaele, bits;
    double sekunden;
  };
  const Fall faelle[] = {
      {"mono22.wav", 22050, 1, 16, 0.2},     // the game's own format
      {"stereo44.wav", 44100, 2, 16, 0.5},
      {"mono8bit.wav", 8000, 1, 8, 0.5},
      {"stereo48.wav", 48000, 2, 16, 0.5},
  };
  for (const auto& f : faelle) Schreiben(ordner / f.name, TonWav(f.rate, f.kanaele, f.bits, f.sekunden));

  KlangSpieler spieler(ordner);
  ASSERT_TRUE(spieler.HatGeraet()) << "the dummy driver should give a device";
  for (const auto& f : faelle) {
    const double s = SekundenFuer(spieler, f.name);
    std::printf("  %.3f s sound %-13s lasts %.3f s\n", f.sekunden, f.name, s);
    EXPECT_GE(s, f.sekunden - 0.05) << f.name;
  }
  fs::remove_all(ordner);
}

TEST(KlangStarten, MissingOrBrokenFilePlaysTheDefaultBeep) {
  const fs::path ordner = NeuerOrdner("fehler");
  Bytes muell(3000);
  for (size_t i = 0; i < muell.size(); ++i) muell[i] = static_cast<std::uint8_t>(i * 37 + 11);
  Schreiben(ordner / "kaputt.wav", muell);
  Bytes ohneDaten = TonWav(22050, 1, 16, 0.2);
  ohneDaten.resize(30);  // header cut off inside the fmt chunk
  Schreiben(ordner / "abgeschnitten.wav", ohneDaten);
  Schreiben(ordner / "leer.wav", {});

  struct Fall {
    fs::path ordner;
    const char* name;
  };
  const Fall faelle[] = {
      {ordner, "fehlt.wav"},
      {ordner, "kaputt.wav"},
      {ordner, "abgeschnitten.wav"},
      {ordner, "leer.wav"},
      {ordner / "kein-wav-ordner", "Linie.wav"},
  };
  for (const auto& f : faelle) {
    KlangSpieler spieler(f.ordner);
    const double s = SekundenFuer(spieler, f.name);
    std::printf("  default beep for %-18s lasts %.3f s\n", f.name, s);
    EXPECT_GE(s, 0.1) << f.name;
  }
  fs::remove_all(ordner);
}

TEST(KlangStarten, KeepsADecodedSoundAfterItsFileIsGone) {
  const fs::path ordner = NeuerOrdner("lager");
  Schreiben(ordner / "Kugel.wav", TonWav(22050, 1, 16, 0.5));
  KlangSpieler spieler(ordner);
  spieler.Starten("Kugel.wav");
  fs::remove(ordner / "Kugel.wav");
  // Longer than the 0.15 s beep: the sound came from the store, not the disk.
  EXPECT_GE(SekundenFuer(spieler, "Kugel.wav"), 0.4);
  fs::remove_all(ordner);
}

// ------------------------------------------------------------------ no device

// Runs in a fresh process (threadsafe death-test style re-executes the test
// binary), so SDL has not been started with the dummy driver there.
TEST(KlangOhneGeraet, StaysSilentAndReturns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path ordner = NeuerOrdner("ohne");
  Schreiben(ordner / "Linie.wav", TonWav(22050, 1, 16, 2.0));

  struct Fall {
    const char* wofuer;
    std::map<std::string, std::string> umgebung;
  };
  const Fall faelle[] = {
      {"unknown driver", {{"SDL_AUDIODRIVER", "kein_solcher_treiber"}}},
      {"ALSA without the card", {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:97,0"}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wofuer);
    // Exit code 0 only when no device was found and both calls came back;
    // the empty standard error shows that nothing was printed.
    EXPECT_EXIT(
        {
          for (const auto& [name, wert] : f.umgebung) setenv(name.c_str(), wert.c_str(), 1);
          KlangSpieler spieler(ordner);
          const double linie = spieler.Starten("Linie.wav");
          const double fehlt = spieler.Starten("fehlt.wav");
          const bool geraet = spieler.HatGeraet();
          fs::remove_all(ordner);  // the child's own folder: it ends without cleaning up
          std::_Exit(geraet || linie != 0 || fehlt != 0 ? 3 : 0);
        },
        testing::ExitedWithCode(0), "^$");
  }
  fs::remove_all(ordner);
}

// ------------------------------------------------------------------ the synthesised sound files

// The files the synthesiser must write: one for each sound of the game's
// table that has a file of its own.
std::vector<std::string> EigeneDateien() {
  std::vector<std::string> namen;
  for (const auto& z : kKlaenge)
    if (z.quelle == z.id) namen.emplace_back(z.datei);
  return namen;
}

// Sounds that play in the middle of a move must stay short; the victory
// tunes may be longer.
double HoechstDauer(const std::string& name) {
  for (const auto& z : kKlaenge)
    if (z.datei == name && z.imZug) return 0.3;
  return 1.5;
}

class Wavsynth : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ordner_ = new fs::path(NeuerOrdner("synth"));
    const std::string befehl = std::string("'") + KRIBBO_WAVSYNTH + "' '" + ordner_->string() + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*ordner_);
    delete ordner_;
  }
  static fs::path* ordner_;
};
fs::path* Wavsynth::ordner_ = nullptr;

TEST_F(Wavsynth, WritesExactlyTheSoundsTheGameNames) {
  std::set<std::string> geschrieben;
  for (const auto& e : fs::directory_iterator(*ordner_)) geschrieben.insert(e.path().filename().string());
  // One "Linie.wav" only: the player's lookup serves "linie.wav" from it.
  const auto namen = EigeneDateien();
  EXPECT_EQ(geschrieben, std::set<std::string>(namen.begin(), namen.end()));
  EXPECT_EQ(geschrieben.count("linie.wav"), 0u);
}

// Every sound the rules can ask for is found in what the synthesiser wrote,
// as the file of the row it sounds from.
TEST_F(Wavsynth, PlayerFindsEverySoundOfTheGame) {
  for (const auto& z : kKlaenge) {
    SCOPED_TRACE(std::string(z.datei));
    const auto gefunden = KlangSpieler::Finden(*ordner_, z.datei);
    ASSERT_TRUE(gefunden.has_value());
    EXPECT_EQ(gefunden->filename(), std::string(KlangDatei(z.quelle)));
  }
}

TEST_F(Wavsynth, EverySoundIsShortAudibleAndFreeOfClicksAndClipping) {
  for (const std::string& name : EigeneDateien()) {
    SCOPED_TRACE(name);
    const std::string pfad = (*ordner_ / name).string();
    SDL_AudioSpec format;
    Uint8* pcm = nullptr;
    Uint32 laenge = 0;
    ASSERT_NE(SDL_LoadWAV(pfad.c_str(), &format, &pcm, &laenge), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, 22050);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, 1);
    std::vector<Sint16> proben(laenge / 2);
    SDL_memcpy(proben.data(), pcm, proben.size() * 2);
    SDL_FreeWAV(pcm);
    ASSERT_FALSE(proben.empty());

    const double sekunden = static_cast<double>(proben.size()) / 22050;
    int spitze = 0;
    for (Sint16 s : proben) spitze = std::max(spitze, std::abs(static_cast<int>(s)));
    EXPECT_LE(sekunden, HoechstDauer(name));
    EXPECT_GT(spitze, 32767 / 10) << "nearly silent";
    EXPECT_LT(spitze, 32767) << "clipped";
    // A sound that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(static_cast<int>(proben.front())), 330);
    EXPECT_LT(std::abs(static_cast<int>(proben.back())), 330);
  }
}

TEST_F(Wavsynth, SoundsArePairwiseDifferent) {
  std::map<Bytes, std::string> gesehen;
  for (const std::string& name : EigeneDateien()) {
    Bytes daten = Lesen(*ordner_ / name);
    ASSERT_GT(daten.size(), 44u);
    daten.erase(daten.begin(), daten.begin() + 44);
    const auto [it, neu] = gesehen.emplace(daten, name);
    EXPECT_TRUE(neu) << name << " sounds the same as " << it->second;
  }
}

TEST_F(Wavsynth, WritesTheSameBytesEveryRun) {
  const fs::path zweiter = NeuerOrdner("synth-zweimal");
  const std::string befehl = std::string("'") + KRIBBO_WAVSYNTH + "' '" + zweiter.string() + "'";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  for (const std::string& name : EigeneDateien()) EXPECT_EQ(Lesen(zweiter / name), Lesen(*ordner_ / name)) << name;
  fs::remove_all(zweiter);
}

TEST_F(Wavsynth, PlayerFindsTheLowerCaseLinie) {
  const auto gefunden = KlangSpieler::Finden(*ordner_, "linie.wav");
  ASSERT_TRUE(gefunden.has_value());
  EXPECT_EQ(gefunden->filename(), "Linie.wav");
}

}  // namespace
}  // namespace kribbo
