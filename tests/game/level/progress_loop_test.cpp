// The loop through the real scenes: the menu's level page starts a slot, the battle scene sets the
// difficulty bases from the levels passed, and a restart picks the progress up from the save file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "game/level/level_test_support.h"
#include "game/level/level_x.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/level_finish_true_false.h"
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

}  // namespace
