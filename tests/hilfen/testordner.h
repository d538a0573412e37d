// A fresh folder of its own for each test, below the system's temporary
// folder, and the few file reads and writes the tests need around it.
//
// The folder is made by mkdtemp, so it never lands on what another run or
// another user left there, and is named after the running test
// (kribbo-<suite>-<test>[-<zusatz>]-XXXXXX) so a left-over one tells whose it
// was. It is opened to everyone for reading (0755): some tests hand a piece
// of their work to the ordinary user "nobody", who must reach the files.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kribbo::testhilfe {

// A new empty folder for the running test; zusatz tells apart several
// folders of one test (or names the folder outside any test). Throws when
// there is none to be had, which fails the test before it writes anything
// (an empty path would send its files into the working folder).
inline std::filesystem::path NeuerOrdner(const std::string& zusatz = "") {
  namespace fs = std::filesystem;
  std::string name = "kribbo";
  if (const auto* info = testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("-") + info->test_suite_name() + "-" + info->name();
  if (!zusatz.empty()) name += "-" + zusatz;
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised tests: Suite/Name/0
  if (name.size() > 200) name.resize(200);
  std::string muster = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
  if (!::mkdtemp(muster.data()))
    throw fs::filesystem_error("cannot make a temporary folder", muster, std::error_code(errno, std::generic_category()));
  fs::permissions(muster, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  return muster;
}

// Removes the folder with everything in it, also what a test made
// unreadable or read-only. Links are removed, never followed.
inline void Wegraeumen(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  if (ordner.empty()) return;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(ordner, ec))) return;
  fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(ordner, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(ordner, ec);
}

// A folder that lives as long as the object.
class Testordner {
 public:
  explicit Testordner(const std::string& zusatz = "") : pfad_(NeuerOrdner(zusatz)) {}
  ~Testordner() { Wegraeumen(pfad_); }
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  const std::filesystem::path& pfad() const { return pfad_; }
  std::filesystem::path operator/(const std::filesystem::path& teil) const { return pfad_ / teil; }

 private:
  std::filesystem::path pfad_;
};

// A test with its own folder ordner_, made before each test and removed after.
class OrdnerTest : public testing::Test {
 protected:
  void SetUp() override { ordner_ = NeuerOrdner(); }
  void TearDown() override { Wegraeumen(ordner_); }

  std::filesystem::path ordner_;
};

// The whole file as bytes; empty when it cannot be read.
inline std::string DateiText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
inline std::vector<std::uint8_t> DateiBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Everything below a folder, to see that a refused action left it as it
// was: each entry by its path inside the folder with its kind, a link with
// its target (never followed), a file with its size and, up to 1 MiB, its
// bytes. Empty when there is no such folder; a folder that cannot be read
// fails the test.
inline std::map<std::string, std::string> OrdnerStand(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> s;
  std::error_code ec;
  auto it = fs::recursive_directory_iterator(ordner, ec);
  if (ec == std::errc::no_such_file_or_directory) return s;
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const auto st = it->symlink_status();
    std::string w;
    if (fs::is_symlink(st)) {
      w = "link:" + fs::read_symlink(it->path()).string();
    } else if (fs::is_regular_file(st)) {
      const auto n = fs::file_size(it->path());
      w = "datei:" + std::to_string(n);
      if (n <= 1 << 20) w += ":" + DateiText(it->path());
    } else {
      w = "art:" + std::to_string(static_cast<int>(st.type()));
    }
    s[fs::relative(it->path(), ordner).string()] = w;
  }
  if (ec) ADD_FAILURE() << "cannot read " << ordner << ": " << ec.message();
  return s;
}

// Writes the file anew with exactly these bytes.
inline void DateiSchreiben(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline void DateiSchreiben(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  DateiSchreiben(p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kribbo::testhilfe
