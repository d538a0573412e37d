// Record and level files against hostile names: FIFOs, folders, devices,
// links of every kind, huge files and files the user may not touch. Each case
// ends in a clear message (or a sane result) at once and leaves every file as
// it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "board/leveldatei.h"
#include "board/satzdatei.h"
#include "ohne_root.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;
using testhilfe::AlsNormalerNutzer;
using testhilfe::GehoertNutzer;

// Fixture on the test folder ordner_; cases compare Stand snapshots before and after a call to
// prove that nothing was created or changed.
class Feindlich : public testhilfe::OrdnerTest {
 public:
  // Writes a level whose only set code is the top-left cell, so a read can be checked through
  // codes[1][1] alone; the write itself must succeed.
  fs::path Level(const std::string& name, Code obenLinks) {
    LevelCodes codes{};
    codes[1][1] = obenLinks;
    const fs::path p = ordner_ / name;
    EXPECT_TRUE(LevelSchreiben(p, codes, nullptr));
    return p;
  }

 protected:
  // The "anders" subfolder is the second folder the link cases point into.
  void SetUp() override {
    OrdnerTest::SetUp();
    fs::create_directories(ordner_ / "anders");
    // A hang on a FIFO or a device must fail the run, not stall it.
    ::alarm(60);
  }
  // Cancels the pending alarm so it cannot fire during a later test.
  void TearDown() override {
    ::alarm(0);
    OrdnerTest::TearDown();
  }

  // Snapshot of the folder as testhilfe::OrdnerStand gives it; two equal snapshots mean no file
  // appeared or changed.
  std::map<std::string, std::string> Stand() const { return testhilfe::OrdnerStand(ordner_); }
};

// One hostile name: bauen sets it up in the given folder and returns the path to hand to the
// reader or writer.
struct Fall {
  const char* was;
  std::function<fs::path(Feindlich&, const fs::path&)> bauen;  // returns the name to use
  bool gelingt;
  const char* meldung;  // part of the reason when it fails
};

// Opening a FIFO for reading waits for a writer, which is the hang the alarm in SetUp guards
// against.
fs::path Fifo(Feindlich&, const fs::path& o) {
  ::mkfifo((o / "1.lev").c_str(), 0644);
  return o / "1.lev";
}
fs::path Ordner(Feindlich&, const fs::path& o) {
  fs::create_directory(o / "1.lev");
  return o / "1.lev";
}
fs::path LinkInsLeere(Feindlich&, const fs::path& o) {
  fs::create_symlink("anders/fehlt.lev", o / "1.lev");
  return o / "1.lev";
}
fs::path LinkAufGeraet(Feindlich&, const fs::path& o) {
  fs::create_symlink("/dev/null", o / "1.lev");
  return o / "1.lev";
}
// /dev/zero never reaches end of file, so a reader that reads to the end would never stop.
fs::path LinkAufEndlos(Feindlich&, const fs::path& o) {
  fs::create_symlink("/dev/zero", o / "puzzle.pas");
  return o / "puzzle.pas";
}

TEST_F(Feindlich, ReadersTakeOnlyRegularFilesAndNeverBlock) {
  const std::vector<Fall> faelle = {
      {"FIFO", Fifo, false, "FIFO"},
      {"folder", Ordner, false, "Ordner"},
      {"link to nothing", LinkInsLeere, false, "die es nicht gibt"},
      {"link to a device", LinkAufGeraet, false, "Gerät"},
      {"link to an endless device", LinkAufEndlos, false, "Gerät"},
      {"link to a level in another folder",
       [](Feindlich& t, const fs::path& o) {
         t.Level("anders/7.lev", Kachel::Mauer);
         fs::create_symlink("anders/7.lev", o / "1.lev");
         return o / "1.lev";
       },
       true, ""},
  };
  // Each case starts from an empty folder holding only "anders", so one case's names cannot leak
  // into the next.
  for (const Fall& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "anders");
    const fs::path p = f.bauen(*this, ordner_);
    const auto vorher = Stand();
    DateiFehler fehler;
    const auto codes = LevelLesen(p, &fehler);
    EXPECT_EQ(codes.has_value(), f.gelingt) << f.was;
    if (codes) {
      EXPECT_EQ((*codes)[1][1], Kachel::Mauer) << f.was;
    } else {
      // On failure the message must carry both the reason and the file's name.
      EXPECT_NE(fehler.Text().find(f.meldung), std::string::npos) << f.was << ": " << fehler.Text();
      EXPECT_NE(fehler.Text().find(p.filename().string()), std::string::npos) << f.was << ": " << fehler.Text();
    }
    // The code file reader goes the same way.
    EXPECT_EQ(SatzDatei::Oeffnen(p, nullptr).has_value(), f.gelingt) << f.was;
    // Neither LevelLesen nor SatzDatei::Oeffnen may create or change anything, even for a name
    // that does not exist.
    EXPECT_EQ(Stand(), vorher) << f.was << ": nothing created, nothing changed";
  }
}

TEST_F(Feindlich, AHugeFileIsReadOnlyAsFarAsTheFormatGoes) {
  // 3 GB, sparse: a reader that takes it all needs 3 GB of memory.
  const fs::path p = Level("1.lev", Kachel::Mauer);
  // resize_file fills the growth with zeros, so the file reads as 3 << 30 bytes.
  fs::resize_file(p, 3ull << 30);
  // With LevelSaetze only LevelBytes are taken; without it, StandardSaetze * SatzLaenge bytes, in
  // both cases a tiny part of the file.
  auto level = SatzDatei::Oeffnen(p, nullptr, LevelSaetze);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Bytes().size(), LevelBytes);
  EXPECT_EQ((*LevelLesen(p, nullptr))[1][1], Kachel::Mauer);
  auto codes = SatzDatei::Oeffnen(p, nullptr);
  ASSERT_TRUE(codes);
  EXPECT_EQ(codes->Bytes().size(), static_cast<size_t>(StandardSaetze) * SatzLaenge);
  // Writing over it would mean copying gigabytes behind the records: refused.
  DateiFehler fehler;
  // The refusal must name the size and leave both the size and the top-left code as they were.
  EXPECT_FALSE(LevelSchreiben(p, LevelCodes{}, &fehler));
  EXPECT_NE(fehler.grund.find("zu groß"), std::string::npos) << fehler.Text();
  EXPECT_EQ(fs::file_size(p), 3ull << 30);
  EXPECT_EQ((*LevelLesen(p, nullptr))[1][1], Kachel::Mauer);
}

TEST_F(Feindlich, TextFilesHaveALimit) {
  const fs::path p = ordner_ / "gross.txt";
  std::ofstream(p) << std::string(5000, 'x');
  DateiFehler fehler;
  // 5000 bytes fail against a 4096 limit but pass against a limit of exactly 5000.
  EXPECT_FALSE(DateiLesen(p, 4096, &fehler));
  EXPECT_NE(fehler.grund.find("größer als 4 KiB"), std::string::npos) << fehler.Text();
  EXPECT_EQ(DateiLesen(p, 5000, nullptr)->size(), 5000u);
  EXPECT_FALSE(DateiLesen(ordner_ / "fehlt.txt", 10, &fehler)) << "a text source is never created";
  EXPECT_FALSE(fs::exists(ordner_ / "fehlt.txt"));
  ::mkfifo((ordner_ / "pipe.txt").c_str(), 0644);
  // A FIFO is refused with a message rather than waited on.
  EXPECT_FALSE(DateiLesen(ordner_ / "pipe.txt", 10, &fehler));
  EXPECT_NE(fehler.grund.find("FIFO"), std::string::npos);
}

TEST_F(Feindlich, WritersReplaceOnlyRegularFilesOrWriteThroughALinkBesideThem) {
  struct SchreibFall {
    const char* was;
    std::function<fs::path(Feindlich&, const fs::path&)> bauen;
    const char* meldung;  // nullptr: the write succeeds
  };
  // Missing names, regular files and links within the same folder are written; a link into another
  // folder is refused, and so is one to /dev/null, which gives the same reason, while /dev/null
  // named directly is refused as a device.
  const std::vector<SchreibFall> faelle = {
      {"missing name", [](Feindlich&, const fs::path& o) { return o / "1.lev"; }, nullptr},
      {"regular file", [](Feindlich& t, const fs::path&) { return t.Level("1.lev", 9); }, nullptr},
      {"link to a level in the same folder",
       [](Feindlich& t, const fs::path& o) {
         t.Level("echt.lev", 9);
         fs::create_symlink("echt.lev", o / "1.lev");
         return o / "1.lev";
       },
       nullptr},
      {"link to a level in another folder",
       [](Feindlich& t, const fs::path& o) {
         t.Level("anders/7.lev", 9);
         fs::create_symlink("anders/7.lev", o / "1.lev");
         return o / "1.lev";
       },
       "anderen Ordner"},
      {"link to nothing", LinkInsLeere, "die es nicht gibt"},
      {"FIFO", Fifo, "FIFO"},
      {"folder", Ordner, "Ordner"},
      {"device", [](Feindlich&, const fs::path&) { return fs::path("/dev/null"); }, "Gerät"},
      {"link to a device", LinkAufGeraet, "anderen Ordner"},
      {"file without write permission",
       [](Feindlich& t, const fs::path&) {
         const fs::path p = t.Level("1.lev", 9);
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return p;
       },
       "schreibgeschützt"},
  };
  // The files the cases set up hold 9 at the top-left, so a successful write is seen as Mauer
  // there.
  LevelCodes neu{};
  neu[1][1] = Kachel::Mauer;
  for (const auto& f : faelle) {
    fs::remove_all(ordner_);
    fs::create_directories(ordner_ / "anders");
    const fs::path p = f.bauen(*this, ordner_);
    const auto vorher = Stand();
    DateiFehler fehler;
    const bool gut = LevelSchreiben(p, neu, &fehler);
    // Success cases are checked by reading back; every failure must keep the folder exactly as
    // before.
    if (!f.meldung) {
      ASSERT_TRUE(gut) << f.was << ": " << fehler.Text();
      EXPECT_EQ((*LevelLesen(p, nullptr))[1][1], Kachel::Mauer) << f.was;
      continue;
    }
    EXPECT_FALSE(gut) << f.was;
    EXPECT_NE(fehler.Text().find(f.meldung), std::string::npos) << f.was << ": " << fehler.Text();
    EXPECT_EQ(Stand(), vorher) << f.was;
  }
  // Written through: the link is still a link, its target holds the level.
  fs::remove_all(ordner_);
  fs::create_directories(ordner_);
  Level("echt.lev", 9);
  fs::create_symlink("echt.lev", ordner_ / "1.lev");
  ASSERT_TRUE(LevelSchreiben(ordner_ / "1.lev", neu, nullptr));
  EXPECT_TRUE(fs::is_symlink(ordner_ / "1.lev"));
  EXPECT_EQ((*LevelLesen(ordner_ / "echt.lev", nullptr))[1][1], Kachel::Mauer);
}

TEST_F(Feindlich, PermissionsHoldForAnOrdinaryUserEvenWhenTestsRunAsRoot) {
  // The folder belongs to the user; the level does not and is not writable
  // for them. Only the permission check stands between them and a rename.
  GehoertNutzer(ordner_);
  // Owner rw and others read only: the ordinary user can read this level but not write it.
  const fs::path fremd = Level("fremd.lev", 9);
  fs::permissions(fremd, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // The files above are set up even when the test is skipped, since a second user is needed only
  // from here on.
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user: run as root (CI does)";
  const fs::path geheim = Level("geheim.lev", 9);
  fs::permissions(geheim, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directory(ordner_ / "zu");
  // "zu" can be listed and entered by others but not written, so no level can be created in it.
  fs::permissions(ordner_ / "zu", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  const auto vorher = Stand();
  struct NutzerFall {
    const char* was;
    std::function<bool(DateiFehler*)> tun;
    const char* meldung;
  };
  LevelCodes neu{};
  const std::vector<NutzerFall> faelle = {
      {"replace a level of someone else", [&](DateiFehler* f) { return LevelSchreiben(fremd, neu, f); },
       "Zugriff verweigert"},
      {"read an unreadable level", [&](DateiFehler* f) { return LevelLesen(geheim, f).has_value(); },
       "Zugriff verweigert"},
      {"save into a folder without write permission",
       [&](DateiFehler* f) { return LevelSchreiben(ordner_ / "zu" / "1.lev", neu, f); }, "Zugriff verweigert"},
      {"create a missing level in such a folder",
       [&](DateiFehler* f) { return LevelLesen(ordner_ / "zu" / "1.lev", f).has_value(); }, "Zugriff verweigert"},
  };
  for (const auto& f : faelle) {
    // The lambda runs as the ordinary user; its return value comes back as e.code and the message
    // as e.text, so every case must fail with code 1.
    const auto e = AlsNormalerNutzer([&](std::string& text) {
      DateiFehler fehler;
      const bool gut = f.tun(&fehler);
      text = fehler.Text();
      return gut ? 0 : 1;
    });
    EXPECT_EQ(e.code, 1) << f.was << ": " << e.text;
    EXPECT_NE(e.text.find(f.meldung), std::string::npos) << f.was << ": " << e.text;
  }
  // No case, not even the read of a missing level in "zu", may change the folder.
  EXPECT_EQ(Stand(), vorher);
}

TEST_F(Feindlich, TemporaryFilesAreShortHiddenAndClearedWhenTheirWriterIsGone) {
  // A name that only just fits: 251 digits and ".lev" are 255 bytes.
  const fs::path lang = ordner_ / (std::string(251, '7') + ".lev");
  DateiFehler fehler;
  EXPECT_TRUE(LevelSchreiben(lang, LevelCodes{}, &fehler)) << fehler.Text();
  // 252 digits and ".lev" are 256 bytes, one past the limit, refused as "zu lang".
  EXPECT_FALSE(LevelSchreiben(ordner_ / (std::string(252, '7') + ".lev"), LevelCodes{}, &fehler));
  EXPECT_NE(fehler.grund.find("zu lang"), std::string::npos) << fehler.Text();

  // A writer killed mid-write left its file; a running one keeps its own.
  const pid_t tot = ::fork();
  if (tot == 0) ::_exit(0);
  ::waitpid(tot, nullptr, 0);
  // Temporary names of the dead writer and of this running process, in the same pattern.
  const std::string alt = ".kribbo-tmp-" + std::to_string(tot) + "-aB3xYz";
  const std::string lebt = ".kribbo-tmp-" + std::to_string(::getpid()) + "-aB3xYz";
  std::ofstream(ordner_ / alt) << "halb";
  fs::create_directory(ordner_ / (".kribbo-tmp-" + std::to_string(tot) + "-ordner"));
  std::ofstream(ordner_ / lebt) << "halb";
  // A name without a process number does not match the pattern and must be left alone.
  std::ofstream(ordner_ / ".kribbo-tmp-fremd") << "nicht unseres";
  EXPECT_TRUE(IstZwischenName(alt));
  EXPECT_FALSE(IstZwischenName(".kribbo-tmp-fremd"));
  // The save removes the dead writer's file and folder but keeps this process's file and the
  // foreign one.
  ASSERT_TRUE(LevelSchreiben(ordner_ / "1.lev", LevelCodes{}, nullptr));
  EXPECT_FALSE(fs::exists(ordner_ / alt));
  EXPECT_FALSE(fs::exists(ordner_ / (".kribbo-tmp-" + std::to_string(tot) + "-ordner")));
  EXPECT_TRUE(fs::exists(ordner_ / lebt));
  EXPECT_TRUE(fs::exists(ordner_ / ".kribbo-tmp-fremd"));
}

TEST_F(Feindlich, AKillAtAnyMomentLeavesTheOldLevelOrTheNew) {
  // A is all walls and b all boxes, so any mixed or partial file would match neither.
  LevelCodes a{}, b{};
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y) {
      a[x][y] = Kachel::Mauer;
      b[x][y] = Kachel::Kiste;
    }
  const fs::path p = ordner_ / "5.lev";
  ASSERT_TRUE(LevelSchreiben(p, a, nullptr));
  // A fixed seed makes the kill moments repeat from run to run.
  std::mt19937 zufall(12);
  for (int runde = 0; runde < 40; ++runde) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      // The child writes a and b in turn until it is killed.
      for (int i = 0;; ++i) LevelSchreiben(p, i % 2 ? a : b, nullptr);
    }
    // The kill lands 0 to 2999 microseconds in, at a random point of some write.
    std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 3000));
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    const auto codes = LevelLesen(p, nullptr);
    ASSERT_TRUE(codes);
    // After every kill the file must be whole, with exactly one of the two levels and LevelBytes
    // long.
    ASSERT_TRUE(*codes == a || *codes == b) << "round " << runde;
    ASSERT_EQ(fs::file_size(p), LevelBytes);
  }
  // The next save clears what the killed writers left.
  ASSERT_TRUE(LevelSchreiben(p, a, nullptr));
  std::vector<std::string> namen;
  // Only the level and the "anders" folder from SetUp may remain.
  for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
  EXPECT_EQ(namen, (std::vector<std::string>{"5.lev", "anders"}));
}

}  // namespace
}  // namespace kribbo
