// --campaign: the pilot goes on after a level ends through the buttons a player presses.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/level/level_test_support.h"
#include "game/level/level_x.h"
#include "game/dev/start_level_directly.h"
#include "game/player/pl_destroy.h"
#include "game/scenes/scene_catalog.h"
#include "game/state/level_finish_true_false.h"

namespace {

class CampaignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bs-campaign-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ResetProcessStatics();
    SaveManager::log = leveltest::SilentSaveLog();
    game::devOptions.autoplay = true;
    game::devOptions.invulnerable = true;
    game::devOptions.campaign = true;
    e.services.dataDirectory = dir;
    game::RegisterScenes(e);
    e.LoadScene("Scenes/Main");
    leveltest::RunFrames(e, 2);
  }
  void TearDown() override {
    game::devOptions = {};
    ResetProcessStatics();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Battle(int slot) {
    game::StartLevelDirectly(e, slot);
    leveltest::RunFrames(e, 2);
    ASSERT_EQ(e.ActiveScene(), "Scenes/Game");
  }
  // The level's end screen as the director or the ship's death puts it up, after the bookkeeping.
  void Won(int slot) {
    LevelPassedFlag(slot) = true;
    e.FindComponent<LevelX>()->youWinScene.Get()->SetActive(true);
  }
  void Lost() { e.FindComponent<PlDestroy>()->youLoseScene.Get()->SetActive(true); }
  // Frames until the slot's battle is built again, or `frames` have passed.
  bool BattleStartsAt(int slot, int frames = 120) {
    for (int i = 0; i < frames; ++i) {
      leveltest::RunFrames(e, 1);
      if (e.ActiveScene() == "Scenes/Game" && LevelFinishTrueFalse.levelNumber == slot && e.Find("NextLevelButton") == nullptr &&
          e.Find("RetryButton") == nullptr)
        return true;
    }
    return false;
  }

  std::string dir;
  engine::Engine e{3};
};

TEST_F(CampaignTest, NextAfterAWinRetryAfterALoss) {
  Battle(2);
  Won(2);
  EXPECT_TRUE(BattleStartsAt(3)) << "Next";
  Lost();
  EXPECT_TRUE(BattleStartsAt(3)) << "Retry";
  EXPECT_FALSE(LevelPassedFlag(3));
}

TEST_F(CampaignTest, AfterSlotEightTheMenuAndTheNextCyclesFirstSlot) {
  for (int slot = 1; slot <= 7; ++slot) LevelPassedFlag(slot) = true;
  const int cycleStart = LevelDisplayNumber(1);
  Battle(8);
  Won(8);
  EXPECT_TRUE(BattleStartsAt(1, 240));
  EXPECT_EQ(LevelDisplayNumber(1), cycleStart + 8) << "the menu began the new cycle";
}

TEST_F(CampaignTest, PlainAutoplayStopsAtTheEndScreen) {
  game::devOptions.campaign = false;
  Battle(2);
  Won(2);
  leveltest::RunFrames(e, 180);
  EXPECT_NE(e.Find("NextLevelButton"), nullptr);
  EXPECT_EQ(LevelFinishTrueFalse.levelNumber, 2);
}

}  // namespace
