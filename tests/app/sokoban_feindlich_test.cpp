// --import-sokoban and --export-sokoban against hostile texts and folders:
// each case ends at once (under timeout) with its exit code and message, and
// the folders hold what they held before, or the new set whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "brett_text.h"
#include "programm.h"
#include "testordner.h"

namespace kribbo {
namespace {

namespace fs = std::filesystem;

// A text of n small levels, each a little different, so that two texts give two sets.
std::string Levels(int n, int breite = 3) {
  std::string t = "; Probe\n\n";
  for (int i = 0; i < n; ++i) {
    const int w = breite + i % 5;
    t += std::string(static_cast<size_t>(w + 3), '#') + "\n#@$" + std::string(static_cast<size_t>(w - 2), ' ') + ".#\n" +
         std::string(static_cast<size_t>(w + 3), '#') + "\nTitle: Nr " + std::to_string(i + 1) + "\n\n";
  }
  return t;
}

// Whether the bytes are UTF-8 throughout (no overlong forms, no surrogates).
bool IstUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n == 3 && b == 0xE0 && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;
    if (n == 3 && b == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return false;
    if (n == 4 && b == 0xF0 && static_cast<unsigned char>(s[i + 1]) < 0x90) return false;
    i += n;
  }
  return true;
}

class SokobanFeindlich : public testhilfe::OrdnerTest {
 public:
  using OrdnerTest::ordner_;
  void Text(const std::string& name, const std::string& text) { testhilfe::DateiSchreiben(ordner_ / name, text); }

 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    ::alarm(300 * testhilfe::kBremse);
  }
  void TearDown() override {
    ::alarm(0);
    OrdnerTest::TearDown();
  }
  // Exit code (124: it hung and was stopped), stdout, stderr. The program
  // gets at most 1 GB of address space where no sanitizer needs more.
  std::array<std::string, 3> Programm(const std::string& argumente) {
#if defined(__SANITIZE_ADDRESS__)
    const std::string grenze;
#else
    const std::string grenze = "ulimit -v 1000000; ";
#endif
    return testhilfe::ImOrdnerAusfuehren(
        ordner_, "sh -c '" + grenze + "exec " + testhilfe::Zeitlimit(30) + std::string(KRIBBO_PROGRAMM) + " " + argumente + "'");
  }
  std::map<std::string, std::string> Stand() const { return testhilfe::OrdnerStand(ordner_); }
};

TEST_F(SokobanFeindlich, EveryHostileInputEndsWithItsMessage) {
  struct Fall {
    const char* was;
    const char* argumente;
    std::function<void(SokobanFeindlich&)> vorher;
    int code;
    const char* meldung;
    bool aendert;  // the case writes a new set (satz/), everything else stays
  };
  const std::vector<Fall> faelle = {
      // 1. sizes are checked before rows are laid out
      {"80 KB of counts", "--import-sokoban q.txt satz",
       [](auto& t) {
         std::string z;
         while (z.size() < 80'000) z += "1000#";
         t.Text("q.txt", z + "\n#@$.#\n#####\n");
       },
       1, "zu groß: 16000000 × 3 Felder im Text", false},
      {"220 KB of counts in many rows", "--import-sokoban q.txt satz",
       [](auto& t) {
         std::string z;
         for (int i = 0; i < 2200; ++i) z += "1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#1000#\n";
         t.Text("q.txt", z);
       },
       1, "Felder im Text, das Brett hat 20 × 12", false},
      {"a good level beside a huge one", "--import-sokoban q.txt satz",
       [](auto& t) { t.Text("q.txt", "#####\n#@$.#\n#####\n\n1000#1000#\n#@$.#\n"); }, 0,
       "Nr. 2 (Zeile 5) übersprungen: zu groß: 2000 × 2 Felder im Text", true},
      // 2. a set takes at most 32767 levels (the write fails here on purpose:
      // 32767 level files are a gigabyte)
      {"900,001 tiny levels", "--import-sokoban q.txt /proc/kribbo/satz",
       [](auto& t) {
         std::string z;
         z.reserve(900'001 * 19);
         for (int i = 0; i < 900'001; ++i) z += "#####\n#@$.#\n#####\n\n";
         t.Text("q.txt", z);
       },
       2, "867234 weitere Level nicht eingelesen: ein Levelsatz fasst höchstens 32767 Level", false},
      // 3. Inhalt.txt is read as every file is
      {"a FIFO as the index of the folder", "--import-sokoban q.txt satz",
       [](auto& t) {
         t.Text("q.txt", Levels(2));
         fs::create_directory(t.ordner_ / "satz");
         ASSERT_EQ(::mkfifo((t.ordner_ / "satz" / "Inhalt.txt").c_str(), 0644), 0);
       },
       2, "kein früher eingelesener Levelsatz", false},
      {"/dev/zero as the index of the folder", "--import-sokoban q.txt satz",
       [](auto& t) {
         t.Text("q.txt", Levels(2));
         fs::create_directory(t.ordner_ / "satz");
         fs::create_symlink("/dev/zero", t.ordner_ / "satz" / "Inhalt.txt");
       },
       2, "kein früher eingelesener Levelsatz", false},
      {"a FIFO as the index of an exported set", "--export-sokoban satz -",
       [](auto& t) {
         fs::create_directories(t.ordner_ / "satz" / "Level");
         LevelDateiAusText(t.ordner_ / "satz" / "Level" / "1.lev", Raum({"@$xZ"}, '#'));
         ASSERT_EQ(::mkfifo((t.ordner_ / "satz" / "Inhalt.txt").c_str(), 0644), 0);
       },
       0, "; Level 1\n\n#####\n#@$.#\n#####\n", false},
      {"a set of someone else's files", "--import-sokoban q.txt satz",
       [](auto& t) {
         t.Text("q.txt", Levels(2));
         fs::create_directory(t.ordner_ / "satz");
         t.Text("satz/Inhalt.txt", "Kribbo-Levelsatz, eingelesen mit kribbo --import-sokoban\n");
         t.Text("satz/meins.txt", "meins");
       },
       2, "enthält \"meins.txt\"", false},
      // 10. the index is UTF-8; a link into nothing is named
      {"titles with NUL and Latin-1", "--import-sokoban q.txt satz",
       [](auto& t) { t.Text("q.txt", std::string("#####\n#@$.#\n#####\nTitle: Gr\xfc\xdf" "e\0!\n", 30)); }, 0,
       "1 Level gelesen: 1 übernommen", true},
      {"a dangling link as the folder", "--import-sokoban q.txt satz",
       [](auto& t) {
         t.Text("q.txt", Levels(2));
         fs::create_symlink("/tmp/kribbo-nirgends/satz", t.ordner_ / "satz");
       },
       2, "führt ins Leere (auf \"/tmp/kribbo-nirgends/satz\")", false},
      {"standard input", "--import-sokoban - satz < q.txt", [](auto& t) { t.Text("q.txt", Levels(3)); }, 0,
       "3 Level gelesen: 3 übernommen", true},
      {"nothing on standard input", "--import-sokoban - satz < /dev/null", [](auto&) {}, 2,
       "(Standardeingabe): keine Level gefunden", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    f.vorher(*this);
    auto vorher = Stand();
    const auto [rc, aus, err] = Programm(f.argumente);
    EXPECT_EQ(rc, std::to_string(f.code)) << aus << err;
    EXPECT_NE((aus + err).find(f.meldung), std::string::npos) << aus << err;
    auto nachher = Stand();
    if (f.aendert) {
      // The new set and nothing else: its index is valid UTF-8 and names the source.
      const std::string inhalt = testhilfe::DateiText(ordner_ / "satz" / "Inhalt.txt");
      EXPECT_TRUE(IstUtf8(inhalt)) << inhalt;
      EXPECT_EQ(inhalt.find('\0'), std::string::npos);
      for (auto it = nachher.begin(); it != nachher.end();)
        it = it->first.rfind("satz", 0) == 0 ? nachher.erase(it) : std::next(it);
      for (auto it = vorher.begin(); it != vorher.end();)
        it = it->first.rfind("satz", 0) == 0 ? vorher.erase(it) : std::next(it);
    }
    EXPECT_EQ(nachher, vorher);
  }
}

// A set read in over an older one, killed at any moment: the folder holds
// the old set or the new one, whole; what a killed run left beside it goes
// with the next run.
TEST_F(SokobanFeindlich, KillsDuringAnImportLeaveTheOldSetOrTheNewOne) {
  Text("alt.txt", Levels(12));
  Text("neu.txt", Levels(60, 4));
  for (const char* a : {"--import-sokoban alt.txt alt", "--import-sokoban neu.txt neu"})
    ASSERT_EQ(Programm(a)[0], "0") << a;
  const auto alt = testhilfe::OrdnerStand(ordner_ / "alt");
  const auto neu = testhilfe::OrdnerStand(ordner_ / "neu");
  ASSERT_NE(alt, neu);
  // How long a whole import over the old set takes, to spread the kills over it.
  ASSERT_EQ(Programm("--import-sokoban alt.txt satz")[0], "0");
  const auto beginn = std::chrono::steady_clock::now();
  ASSERT_EQ(Programm("--import-sokoban neu.txt satz")[0], "0");
  const auto dauer = std::chrono::steady_clock::now() - beginn;
  ASSERT_EQ(testhilfe::OrdnerStand(ordner_ / "satz"), neu);

  int alte = 0, neue = 0;
  // 40 kills; under the sanitizers, where every import is several times slower, 10.
  constexpr int kRunden = testhilfe::kBremse > 1 ? 10 : 40;
  for (int i = 0; i < kRunden; ++i) {
    ASSERT_EQ(Programm("--import-sokoban alt.txt satz")[0], "0");
    ASSERT_EQ(testhilfe::OrdnerStand(ordner_ / "satz"), alt);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (::chdir(ordner_.c_str()) != 0) ::_exit(99);
      ::freopen("/dev/null", "w", stdout);
      ::execl(KRIBBO_PROGRAMM, KRIBBO_PROGRAMM, "--import-sokoban", "neu.txt", "satz", static_cast<char*>(nullptr));
      ::_exit(98);
    }
    std::this_thread::sleep_for(dauer * i / kRunden);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto stand = testhilfe::OrdnerStand(ordner_ / "satz");
    if (stand == alt) ++alte;
    else if (stand == neu) ++neue;
    else ADD_FAILURE() << "round " << i << ": neither the old set nor the new one";
  }
  EXPECT_EQ(alte + neue, kRunden);
  EXPECT_GT(alte, 0);
  std::printf("[          ] %d kills: %d left the old set, %d the new one\n", kRunden, alte, neue);
  // One more whole run clears what the killed ones left beside the folder.
  ASSERT_EQ(Programm("--import-sokoban neu.txt satz")[0], "0");
  for (const auto& e : fs::directory_iterator(ordner_))
    EXPECT_EQ(e.path().filename().string().find(".kribbo-tmp-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace kribbo
