// A fresh base folder per test with the editor's folders "Kribbo/" and "1a/".
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kribbo {

// Gives each test its own base folder holding Kribbo/ and 1a/, with helpers to write and read
// files in it.
class EditorOrdner : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The name joins pid, suite and test name, so parallel runs and different tests never share a
    // folder.
    ordner_ = std::filesystem::temp_directory_path() /
              ("kribbo-editor-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // Removing first clears what an earlier run with the same name left behind.
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_ / "Kribbo");
    std::filesystem::create_directories(ordner_ / "1a");
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }

  // The name is relative to the base folder, as in "Kribbo/1.lev".
  void Schreib(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(ordner_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened reads as an empty vector.
  static std::vector<std::uint8_t> Lies(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // What lies in Kribbo/, sorted by name, temporary files included.
  std::vector<std::string> LevelDateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner_ / "Kribbo"))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  std::filesystem::path ordner_;
};

}  // namespace kribbo
