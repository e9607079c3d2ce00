// The enemy census in the real menu: stages of 1000 kills per colour, collecting, the greyed
// buttons and the red dot.

#include <gtest/gtest.h>

#include <string>

#include "daily_test_support.h"
#include "game/state/census_entries.h"
#include "game/state/player_stats.h"

namespace {

class CensusTest : public dailytest::DailyMenuTest {
 protected:
  void SetUp() override {
    DailyMenuTest::SetUp();
    Rewards();
  }
  bool Ripe(const std::string& colour) {
    const bool live = Active(colour + "EnemyCollectButton") && Active(colour + "EnemyCollectButtonX3");
    const bool grey = Active(colour + "EnemyCollectButtonGrey") && Active(colour + "EnemyCollectButtonX3Grey");
    EXPECT_NE(live, grey) << colour;
    return live;
  }
};

TEST_F(CensusTest, ANewGameShowsEveryColourAtNoughtOfAThousandWithGreyButtonsAndNoDot) {
  Open("CensusButton");
  for (const CensusEntry& e : kCensusEntries) {
    std::string label(e.caption);
    EXPECT_EQ(Text(label + "EnemyDCount"), "0/1000") << e.colour;
    EXPECT_FALSE(Ripe(std::string(e.colour)));
  }
  EXPECT_FALSE(Active("alertDot"));
  Press("greenEnemyCollectButtonGrey");
  EXPECT_EQ(Alert(), "Reward will be given after you reach the goal.");
  EXPECT_EQ(Rewards(), "");
}

TEST_F(CensusTest, AStagePaysOnceAndTheNextStartsAtTheNextThousand) {
  const struct {
    int kills;
    bool ripe;
    const char* before;
    const char* after;  // after one collection, when ripe
    bool ripeAfter;
  } cases[] = {{999, false, "999/1000", "", false},
               {1000, true, "1000/1000", "1000/2000", false},
               {1001, true, "1001/1000", "1001/2000", false},
               {2000, true, "2000/1000", "2000/2000", true}};
  Open("CensusButton");
  for (const auto& c : cases) {
    PlayerStats.blackEnemyDestroyCount = c.kills;
    PlayerStats.blackEnemyPassCount = 1;
    Frames(2);
    EXPECT_EQ(Text("BlackEnemyDCount"), c.before) << c.kills;
    EXPECT_EQ(Ripe("black"), c.ripe) << c.kills;
    EXPECT_EQ(Active("alertDot"), c.ripe) << c.kills;
    if (!c.ripe) continue;
    Press("blackEnemyCollectButton");
    EXPECT_EQ(Rewards(), "gemstones 5 census\n") << c.kills;
    Frames(2);
    EXPECT_EQ(Text("BlackEnemyDCount"), c.after) << c.kills;
    EXPECT_EQ(Ripe("black"), c.ripeAfter) << c.kills;
    EXPECT_EQ(PlayerStats.blackEnemyDestroyCount, c.kills) << c.kills;
  }
  Seconds(0.6);
  EXPECT_EQ(Saved("blackEnemyPassCount"), "2");
  // A stage from an edited save asks for more kills than an int holds, without wrapping round.
  PlayerStats.blackEnemyPassCount = 3000000;
  Frames(2);
  EXPECT_EQ(Text("BlackEnemyDCount"), "2000/3000000000");
  EXPECT_FALSE(Ripe("black"));
}

TEST_F(CensusTest, StagesWaitingInTurnAreCollectedOneAfterAnother) {
  PlayerStats.redEnemyDestroyCount = 2500;
  Open("CensusButton");
  Press("redEnemyCollectButton");
  Frames(1);
  Press("redEnemyCollectButton");
  Frames(1);
  EXPECT_EQ(Text("RedEnemyDCount"), "2500/3000");
  EXPECT_FALSE(Ripe("red"));
  EXPECT_EQ(Rewards(), "gemstones 5 census\ngemstones 5 census\n");
}

TEST_F(CensusTest, CollectingOneColourPutsTheDotOutUntilTheNextFrameFindsAnotherRipe) {
  PlayerStats.blueEnemyDestroyCount = 1000;
  PlayerStats.pinkEnemyDestroyCount = 1000;
  Frames(1);
  // The dot shows on the home screen with the page closed.
  EXPECT_TRUE(Active("alertDot"));
  Open("CensusButton");
  // The press lands in one frame and the census runs after input in the same frame, so watch
  // the collection itself.
  auto& dot = Named("alertDot");
  Widget<engine::Button>("blueEnemyCollectButton").Click();
  EXPECT_FALSE(dot.activeSelf());
  Frames(1);
  EXPECT_TRUE(Active("alertDot"));
  Press("pinkEnemyCollectButton");
  Frames(1);
  EXPECT_FALSE(Active("alertDot"));
}

}  // namespace
