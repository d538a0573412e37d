// Where a fuzz target writes its one scratch file per run: in memory
// (/dev/shm) when there is one. On ext4 rewriting a file in place forces it
// to disk at every close, which slows a run a hundredfold.
#pragma once
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kribbo::fuzzhilfe {
inline std::filesystem::path Arbeitsordner() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// A folder of its own for this process, removed at exit. libFuzzer ends
// without running exit handlers, so the folders of earlier runs whose
// process is gone are removed when the next one starts.
inline const std::filesystem::path& EigenerOrdner(const std::string& name) {
  static const std::filesystem::path o = [&] {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Arbeitsordner(), ec)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(name + "-", 0) != 0) continue;
      const long pid = std::strtol(n.c_str() + name.size() + 1, nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(e.path(), ec);
    }
    auto p = Arbeitsordner() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  // Registered after o exists, so it runs before o is destroyed; it runs
  // after a replay of the corpus, not after libFuzzer.
  [[maybe_unused]] static const bool aufraeumen = std::atexit([] {
    std::error_code fehler;
    std::filesystem::remove_all(EigenerOrdner(""), fehler);
  }) == 0;
  return o;
}
}  // namespace kribbo::fuzzhilfe
