// What a start clears: the temporary files and replay scratch folders of runs that were cut off,
// never those of a copy still running, nor the player's own files.

#include "app/leftover_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state/state_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(LeftoverFiles, ThoseOfEndedRunsGoTheRestStays) {
  std::string pattern = (fs::temp_directory_path() / "bs-leftover-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string root = pattern, data = root + "/data", tmp = root + "/tmp";
  for (const std::string& d : {data + "/replays", data + "/screenshots", tmp}) fs::create_directories(d);
  const std::string dead = std::to_string(statetest::DeadPid()), alive = std::to_string(::getppid());
  const struct {
    std::string path;
    bool stays;
  } files[] = {
      {data + "/BubbleSiegeSave.save.tmp-" + dead, false},
      {data + "/BubbleSiegeSave.save.last-good.tmp-" + dead, false},
      {data + "/leaderboard.txt.tmp-" + dead, false},
      {data + "/BubbleSiegePreferences.xml.tmp-" + dead, false},
      {data + "/replays/20260101-120000.bsreplay.tmp-" + dead, false},
      {data + "/screenshots/bubble-siege-20260101-120000-001.png.tmp-" + dead, false},
      {tmp + "/bubble-siege-replay-" + dead + "-a1B2c3/BubbleSiegeSave.save", false},
      // Another copy of the game is writing these.
      {data + "/BubbleSiegeSave.save.tmp-" + alive, true},
      {data + "/replays/20260101-120001.bsreplay.tmp-" + alive, true},
      {tmp + "/bubble-siege-replay-" + alive + "-d4E5f6/BubbleSiegeSave.save", true},
      // Not the game's.
      {data + "/notes.txt.tmp-" + dead, true},
      {data + "/BubbleSiegeSave.save", true},
  };
  for (const auto& f : files) {
    fs::create_directories(fs::path(f.path).parent_path());
    std::ofstream(f.path) << "x";
  }
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  app::RemoveLeftoverFiles(data);
  if (before)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), f.stays) << f.path;
  EXPECT_FALSE(fs::exists(tmp + "/bubble-siege-replay-" + dead + "-a1B2c3")) << "the whole scratch folder goes";
  fs::remove_all(root);
}

}  // namespace
