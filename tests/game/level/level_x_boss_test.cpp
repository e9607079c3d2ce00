// The level director's boss choice and rotation, the difficulty steps and the first-win
// bookkeeping.

#include <algorithm>
#include <vector>

#include "game/level/level_x_test_support.h"

namespace leveltest {
namespace {

// Plays levels through the director up to the boss or the win and checks what it leaves in the
// LevelFinishTrueFalse statics, which carry the boss choice, the defeat flags and the pass count
// from one level to the next. A boss is chosen by table index but its defeat is recorded by
// number, and this table translates: index 3 is boss 4 and index 5 is boss 7. Tests therefore set
// up the statics first, start a slot, clear its three waves and only then look at the boss or the
// rewards.
constexpr int kBossNumbers[6] = {1, 2, 3, 4, 5, 7};

class LevelXBossTest : public LevelXTest {
 protected:
  // Plays slot 4 to its boss and returns the spawned boss.
  engine::GameObject* ToTheBoss(int slot = 4) {
    Start(slot);
    ClearWaves(3);
    Frames(2);
    std::vector<engine::GameObject*> bosses = engine.FindAllWithTag(tags::kGameBoss01);
    // Null stands for no boss as well as for more than one, so the callers' null check also proves
    // that exactly one was spawned.
    return bosses.size() == 1 ? bosses[0] : nullptr;
  }
  // Takes boss numbers, not table indices; the call returns a reference to the flag, so it can be
  // assigned.
  static void Defeated(std::initializer_list<int> numbers) {
    for (int n : numbers) GameBossWasDefeat(n) = true;
  }
  static bool AnyDefeated() {
    for (int n : kBossNumbers)
      if (GameBossWasDefeat(n)) return true;
    return false;
  }
};

TEST_F(LevelXBossTest, ABossSlotSpawnsTheChosenBossAboveTheSpawnLineAndRecordsItsDefeatAtTheWin) {
  engine::GameObject* boss = ToTheBoss(8);
  ASSERT_NE(boss, nullptr);
  const int index = LevelFinishTrueFalse.storeGameBossIndex;
  EXPECT_TRUE(LevelFinishTrueFalse.storeGameBossindexTrueFalse);
  // The object is named by index, not by boss number, except index 3, which has a name of its own.
  EXPECT_EQ(boss->name, index == 3 ? "GameBoss04Clone" : "boss" + std::to_string(index));
  EXPECT_FLOAT_EQ(boss->Position().y, 12);
  EXPECT_TRUE(Active(level->gameBossUniversalCanvas));
  EXPECT_TRUE(Active(level->gameBossText));
  EXPECT_TRUE(Active(level->topAlert) && Active(level->leftAlert));
  EXPECT_FALSE(Active(level->playerMoneyScore));
  EXPECT_FALSE(Active(level->timer));
  EXPECT_NE(Events("boss_slot")[0].line.find("\"boss\":" + std::to_string(index)), std::string::npos);
  // The two waits end just past 1.7 s and 2.0 s, one on each side of the 1.8 s the alerts last.
  Seconds(1.7);
  EXPECT_TRUE(Active(level->topAlert)) << "the alerts flash for 1.8 s";
  Seconds(0.3);
  EXPECT_FALSE(Active(level->topAlert));
  EXPECT_FALSE(Active(level->gameBossText));

  Seconds(2);
  EXPECT_TRUE(Events("level_won").empty()) << "the boss is still there";
  EXPECT_FALSE(AnyDefeated());
  // Removing the object is enough to end the fight; the director reacts to the boss being gone,
  // not to its health.
  engine.Destroy(*boss);
  ASSERT_TRUE(RunUntil([&] { return !Events("level_won").empty(); }, 5));
  EXPECT_TRUE(Active(level->playerMoneyScore));
  // The flag is looked up through the table: a win over index 5 must set the flag of boss 7.
  EXPECT_TRUE(GameBossWasDefeat(kBossNumbers[index]));
  EXPECT_FALSE(level->gameBossDestroyedReal);
  EXPECT_TRUE(LevelFinishTrueFalse.storeGameBossindexTrueFalse) << "the next boss slot redraws from here";
}

// With all six flags set, no draw could find an undefeated boss, so the flags must be cleared
// before drawing. Right after the spawn none is set again, because the new boss is recorded only
// at its win.
TEST_F(LevelXBossTest, ACompleteRotationClearsTheFlagsAndDrawsAgain) {
  Defeated({1, 2, 3, 4, 5, 7});
  LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  LevelFinishTrueFalse.storeGameBossIndex = 2;
  ASSERT_NE(ToTheBoss(), nullptr);
  EXPECT_FALSE(AnyDefeated());
  EXPECT_TRUE(level->canContinue);
}

TEST_F(LevelXBossTest, ASavedChoiceOfADefeatedBossIsRedrawnUntilAnUndefeatedOne) {
  // Only boss 07 (index 5) is left; the saved choice points at boss 01.
  Defeated({1, 2, 3, 4, 5});
  LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  LevelFinishTrueFalse.storeGameBossIndex = 0;
  engine::GameObject* boss = ToTheBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(LevelFinishTrueFalse.storeGameBossIndex, 5);
  // Boss 7 sits at index 5, and the name follows the index.
  EXPECT_EQ(boss->name, "boss5");
  EXPECT_TRUE(Active(level->gameBossUniversalCanvas));
}

TEST_F(LevelXBossTest, AnUndefeatedSavedChoiceStaysAndIndexThreeIsNamedForItsNeonAttacks) {
  LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  LevelFinishTrueFalse.storeGameBossIndex = 3;
  engine::GameObject* boss = ToTheBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(LevelFinishTrueFalse.storeGameBossIndex, 3);
  EXPECT_EQ(boss->name, "GameBoss04Clone");
  EXPECT_EQ(engine.Find("GameBoss04Clone"), boss);
  // Index 3 must open the canvas numbered 04; canvas 03 would mean the index was taken for the
  // boss number.
  EXPECT_TRUE(Active(level->gameBoss04Canvas));
  EXPECT_FALSE(Active(level->gameBoss03Canvas));
}

TEST_F(LevelXBossTest, ASavedIndexOutsideTheTableIsDrawnAfresh) {
  LevelFinishTrueFalse.storeGameBossindexTrueFalse = true;
  // The table has indices 0 to 5, so 9 must be replaced before it is used to pick a boss.
  LevelFinishTrueFalse.storeGameBossIndex = 9;
  ASSERT_NE(ToTheBoss(), nullptr);
  EXPECT_GE(LevelFinishTrueFalse.storeGameBossIndex, 0);
  EXPECT_LT(LevelFinishTrueFalse.storeGameBossIndex, 6);
}

TEST_F(LevelXBossTest, TwelveBossSlotsMeetAllSixBossesBeforeAnyRepeatsThenAllSixAgain) {
  std::vector<int> met;
  for (int fight = 0; fight < 12; ++fight) {
    SCOPED_TRACE(fight);
    // Slots 4 and 8 alternate to show that they share one rotation. The statics are left alone
    // between fights, since the defeat flags are what prevents a repeat.
    engine::GameObject* boss = ToTheBoss(fight % 2 == 0 ? 4 : 8);
    ASSERT_NE(boss, nullptr);
    met.push_back(LevelFinishTrueFalse.storeGameBossIndex);
    engine.Destroy(*boss);
    // The defeat is recorded at the win, so the next fight may start only after it; otherwise the
    // same boss could be drawn again.
    ASSERT_TRUE(RunUntil([&] { return !Events("level_won").empty(); }, 5));
  }
  for (int round = 0; round < 2; ++round) {
    // Takes fights 1 to 6, then 7 to 12. Sorting makes the order irrelevant, while a repeated boss
    // shows up as a missing index.
    std::vector<int> six(met.begin() + 6 * round, met.begin() + 6 * (round + 1));
    std::sort(six.begin(), six.end());
    EXPECT_EQ(six, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "round " << round + 1;
  }
}

class LevelXProgressTest : public LevelXTest {
 protected:
  // A failed assert leaves only this helper, so the calling test still goes on to its own checks.
  void Win(int slot) {
    Start(slot);
    ClearWaves(3);
    ASSERT_TRUE(RunUntil([&] { return level->youWinShowOnetime; }, 5));
  }
  static void ExpectBases(float enemy, float boss, float cloud) {
    EXPECT_FLOAT_EQ(LevelFinishTrueFalse.enemyBubbleBaseHealth, enemy);
    EXPECT_FLOAT_EQ(LevelFinishTrueFalse.gameBossBaseHealth, boss);
    EXPECT_FLOAT_EQ(LevelFinishTrueFalse.poisonCloudBaseHealth, cloud);
  }
};

TEST_F(LevelXProgressTest, EachFirstWinRaisesTheBasesWhenTheNextLevelLoads) {
  for (int slot = 1; slot <= 3; ++slot) Win(slot);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 3);
  ExpectBases(13, 620, 9);  // two steps: the third win is applied by the next scene
  Start(4);
  // The third step adds 1.5, 60 and 0.5 to the values above: 13 becomes 14.5, 620 becomes 680 and
  // 9 becomes 9.5.
  ExpectBases(14.5f, 680, 9.5f);
  EXPECT_EQ(LevelX::levelToBeat, 3);
}

TEST_F(LevelXProgressTest, ARestartClimbsToTheSameBasesOnce) {
  LevelFinishTrueFalse.totalLevelPassCount = 3;
  Start(1);
  ExpectBases(14.5f, 680, 9.5f);
  // The bases must follow from the pass count and not grow with each start; one step too many
  // would give an enemy base of 16.
  Start(1);
  ExpectBases(14.5f, 680, 9.5f);
}

TEST_F(LevelXProgressTest, AFirstWinPaysTheBookkeepingAndAReplayPaysNone) {
  gameServices->signedIn = true;
  LevelFinishTrueFalse.level2 = true;
  LevelFinishTrueFalse.totalLevelPassCount = 2;
  Win(3);
  EXPECT_TRUE(LevelFinishTrueFalse.level3);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 3);
  EXPECT_EQ(PlayerStats.dailyPassLevelCountQuest03, 1);
  EXPECT_GE(PlayerStats.playerStars, 1);
  ASSERT_EQ(gameServices->reports.size(), 1u);
  // Slot and new pass total are both 3 here, so this value fits either.
  EXPECT_EQ(gameServices->reports[0].first, 3);
  EXPECT_FALSE(gameServices->reports[0].second.empty());
  EXPECT_NE(Events("level_won").back().line.find("\"slot\":3,\"first_win\":true"), std::string::npos);

  // The number of stars for the first win is not fixed by this test, so it is kept to show that
  // the replay adds none.
  const int stars = PlayerStats.playerStars;
  Win(3);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 3);
  EXPECT_EQ(PlayerStats.dailyPassLevelCountQuest03, 1);
  EXPECT_EQ(PlayerStats.playerStars, stars);
  EXPECT_EQ(gameServices->reports.size(), 1u);
  EXPECT_TRUE(level->youWinShowOnetime) << "the win screen still opens";
  EXPECT_NE(Events("level_won").back().line.find("\"first_win\":false"), std::string::npos);
}

// signedIn is left as the fixture sets it up; the win still counts, so progress does not depend on
// the leaderboard.
TEST_F(LevelXProgressTest, TheLeaderboardHearsNothingWithoutSignIn) {
  Win(1);
  EXPECT_EQ(LevelFinishTrueFalse.totalLevelPassCount, 1);
  EXPECT_TRUE(gameServices->reports.empty());
}

}  // namespace
}  // namespace leveltest
