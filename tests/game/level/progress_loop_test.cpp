// The loop through the real scenes: the menu's level page starts a slot, the battle scene sets the
// difficulty bases from the levels passed, a restart picks the progress up from the save file, and
// "Next" on the win screen leaves what the way through the menu leaves.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "game/level/level_test_support.h"
#include "game/level/level_x.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_data.h"
#include "game/state/save_data_xml.h"
#include "game/state/save_manager.h"

namespace {

struct Bases {
  float enemy, boss, poison;
};

class ProgressLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-progress-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Launch();
  }
  void TearDown() override {
    game.reset();
    ResetProcessStatics();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A new run of the program on the same data folder, opened on the main menu.
  void Launch() {
    game.reset();
    ResetProcessStatics();
    SaveManager::log = leveltest::SilentSaveLog();
    game = std::make_unique<engine::Engine>(1);
    game->services.dataDirectory = dir;
    game::RegisterScenes(*game);
    game->LoadScene("Scenes/Main");
    leveltest::RunFrames(*game, 2);
  }

  // Opens the level page and taps slot N's button; returns the difficulty bases the level scene starts with.
  Bases Start(int slot) {
    leveltest::TapOn(*game, *game->Find("LevelsButton")->GetComponent<engine::Button>());
    leveltest::RunFrames(*game, 12);
    engine::GameObject* button = game->Find("Level" + std::to_string(slot) + "Button");
    EXPECT_NE(button, nullptr);
    if (!button) return {};
    leveltest::TapOn(*game, *button->GetComponent<engine::Button>());
    EXPECT_EQ(game->ActiveScene(), "Scenes/Game");
    const auto& lf = LevelFinishTrueFalse;
    return {lf.enemyBubbleBaseHealth, lf.gameBossBaseHealth, lf.poisonCloudBaseHealth};
  }

  // The director's bookkeeping of a first win, then back to the menu, long enough for the save.
  void FirstWinAndBack(int slot) {
    LevelPassedFlag(slot) = true;
    LevelFinishTrueFalse.totalLevelPassCount += 1;
    SaveManager::saveAfterAction = true;
    game->LoadScene("Scenes/Main");
    leveltest::RunFrames(*game, 60);
  }

  std::string dir;
  std::unique_ptr<engine::Engine> game;
};

TEST_F(ProgressLoopTest, ThreeFirstWinsRaiseTheBasesAndARestartReachesTheSame) {
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1) << "the menu's placeholder count";
  EXPECT_FLOAT_EQ(Start(1).enemy, 11.5f);
  FirstWinAndBack(1);
  Start(2);
  FirstWinAndBack(2);
  Start(3);
  FirstWinAndBack(3);
  const Bases next = Start(4);
  EXPECT_FLOAT_EQ(next.enemy, 14.5f);
  EXPECT_FLOAT_EQ(next.boss, 680.0f);
  EXPECT_FLOAT_EQ(next.poison, 9.5f);

  game->LoadScene("Scenes/Main");
  leveltest::RunFrames(*game, 60);
  Launch();
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 3);
  EXPECT_TRUE(LevelPassedFlag(3));
  const Bases first = Start(1);
  EXPECT_FLOAT_EQ(first.enemy, 14.5f);
  EXPECT_FLOAT_EQ(first.boss, 680.0f);
  EXPECT_FLOAT_EQ(first.poison, 9.5f);
}

// A new player wins slots 1 and 2, going on from each win either through the menu or with "Next".
class NextOrMenuTest : public ProgressLoopTest {
 protected:
  engine::Button& ButtonNamed(const std::string& name) {
    engine::GameObject* o = game->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::Button>();
  }
  // Before the battle's first frame: the director finds every wave cleared and goes on to the boss
  // slot behind them, the real win with its rewards.
  void Win() {
    LevelX* level = game->FindComponent<LevelX>();
    ASSERT_NE(level, nullptr);
    level->firstWave = level->secondWave = level->thirdWave = true;
    level->firstWaveDestroyed = level->secondWaveDestroyed = level->thirdWaveDestroyed = true;
    level->goldWave = level->goldWaveDestroyed = true;
    leveltest::RunFrames(*game, 30);
    ASSERT_TRUE(level->youWinShowOnetime);
  }
  void GoOn(bool next, int slot) {
    if (next) {
      leveltest::TapOn(*game, ButtonNamed("NextLevelButton"));
    } else {
      leveltest::TapOn(*game, ButtonNamed("BackButton"));
      leveltest::RunFrames(*game, 30);
      ASSERT_EQ(game->ActiveScene(), "Scenes/Main");
      Start(slot);
    }
    ASSERT_EQ(game->ActiveScene(), "Scenes/Game");
    EXPECT_EQ(LevelFinishTrueFalse.levelNumber, slot);
  }
  // Every element the save file holds, one line each, as the next battle opens.
  static std::vector<std::string> Record() {
    SaveData save;
    CopyStaticsToSave(save);
    std::vector<std::string> lines;
    std::istringstream xml(SaveDataToXml(save));
    for (std::string line; std::getline(xml, line);) lines.push_back(line);
    return lines;
  }
  // Both ways start from a new player's empty data folder.
  std::vector<std::vector<std::string>> Play(bool next) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Launch();
    Start(1);
    Win();
    GoOn(next, 2);
    std::vector<std::vector<std::string>> records{Record()};
    Win();
    GoOn(next, 3);
    records.push_back(Record());
    return records;
  }
};

TEST_F(NextOrMenuTest, NextLeavesTheStateTheWayThroughTheMenuLeaves) {
  const auto menu = Play(false);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 2);
  EXPECT_FALSE(LevelFinishTrueFalse.totalLevelPassCountNotZero);
  EXPECT_EQ(PlayerStats.playerLevel, 3) << "1000 and 2000 XP, each level-up in the menu";
  const auto next = Play(true);
  for (std::size_t win = 0; win < menu.size(); ++win) {
    ASSERT_EQ(next[win].size(), menu[win].size());
    for (std::size_t i = 0; i < menu[win].size(); ++i)
      EXPECT_EQ(next[win][i], menu[win][i]) << "after win " << win + 1;
  }
}

}  // namespace
