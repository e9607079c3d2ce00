#pragma once
// Shared by the state tests: statics reset per test, a fresh temporary folder, file helpers.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/process_statics.h"
#include "game/state/save_file_store.h"

namespace statetest {

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStatics();
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    ResetProcessStatics();
  }

  // Captures the store's messages instead of printing them.
  SaveLog CapturingLog() {
    return {[this](std::string_view l) { infoLines.emplace_back(l); },
            [this](std::string_view l) { errorLines.emplace_back(l); }};
  }

  std::string dir;
  std::vector<std::string> infoLines;
  std::vector<std::string> errorLines;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The temporary file a write of `path` goes through; a folder of that name makes the write fail.
inline std::string WriteTempPath(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

// The id of a process that has ended, as a killed game's is.
inline pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// File names in `dir`, sorted.
inline std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace statetest
