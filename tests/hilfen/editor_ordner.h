// A fresh base folder per test with the editor's folders "Kribbo/" and "1a/".
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "testordner.h"

namespace kribbo {

class EditorOrdner : public testhilfe::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    std::filesystem::create_directories(ordner_ / "Kribbo");
    std::filesystem::create_directories(ordner_ / "1a");
  }

  void Schreib(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    testhilfe::DateiSchreiben(ordner_ / name, bytes);
  }
  static std::vector<std::uint8_t> Lies(const std::filesystem::path& p) { return testhilfe::DateiBytes(p); }
  // What lies in Kribbo/, sorted by name, temporary files included.
  std::vector<std::string> LevelDateien() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner_ / "Kribbo"))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};

}  // namespace kribbo
