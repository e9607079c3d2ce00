// Two runs of the game executable on one data folder: the first run's win is in the save file and
// the second run starts from it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/level/level_test_support.h"
#include "game/state/save_file_store.h"
#include "game/state/save_manager.h"

namespace {

class ProgressRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-restart-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Runs the game headless on the test's data folder; true when it exits with 0.
  bool RunGameWith(const std::string& args) {
    const std::string cmd = "'" BS_GAME_BINARY "' --headless --seed 3 --data-dir '" + dir + "' " + args + " > '" +
                            dir + "/run.log' 2>&1";
    return std::system(cmd.c_str()) == 0;
  }
  SaveData Save() {
    auto r = SaveFileStore(dir, std::string(SaveManager::kSaveName), leveltest::SilentSaveLog()).Read();
    EXPECT_EQ(r.status, SaveFileStore::ReadStatus::Loaded);
    return r.data;
  }

  std::string dir;
};

// Long enough for the pilot to clear slot 1 (about 55 s of play), with time to spare.
constexpr const char* kPlaySlot1 = "--level 1 --autoplay --invulnerable --frames 6000";

TEST_F(ProgressRestartTest, AWinSurvivesARestart) {
  ASSERT_TRUE(RunGameWith(kPlaySlot1));
  const SaveData first = Save();
  EXPECT_TRUE(first.level1);
  EXPECT_FALSE(first.level2);
  EXPECT_EQ(first.playerStars, 3) << "a clean first win, timed against no earlier win";
  EXPECT_GT(first.playerBubbleCoin, 10000);
  EXPECT_EQ(first.playerXp, 1000);
  EXPECT_EQ(first.totalLevelPassCount, 1);

  // The second run opens on the menu, whose level label turns the XP into a level; everything
  // else is the first run's.
  ASSERT_TRUE(RunGameWith("--frames 120"));
  const SaveData second = Save();
  EXPECT_TRUE(second.level1);
  EXPECT_FALSE(second.level2);
  EXPECT_EQ(second.playerStars, 3);
  EXPECT_EQ(second.playerBubbleCoin, first.playerBubbleCoin);
  EXPECT_EQ(second.playerLevel, 2);
  EXPECT_EQ(second.playerXp, 0);
  EXPECT_EQ(second.playerTargetXp, 2000);
  EXPECT_EQ(second.totalLevelPassCount, 1);
}

}  // namespace
