// The daily quests in the real menu: the weekday reset and its draws, progress and collecting,
// the siren, and quests that outlive leaving the menu and restarting the game.

#include <gtest/gtest.h>

#include <string>

#include "daily_test_support.h"
#include "game/state/daily_quest_statics.h"
#include "game/daily/daily_quests_sc.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

using engine::DayOfWeek;

// Pads with a single zero, so ("quest", 3) gives "quest03". That fits the quest numbers 1 to 6
// used here; 10 would become "quest010".
std::string Numbered(const char* name, int quest) { return name + std::string("0") + std::to_string(quest); }

class DailyQuestsTest : public dailytest::DailyMenuTest {
 protected:
  void SetUp() override {
    DailyMenuTest::SetUp();
    // Called only for its side effect: it moves the read position past rewards logged during
    // set-up, so later calls report just what the test earned.
    Rewards();
  }
  // Shows quest `quest` in its slot.
  void Select(int quest) {
    // Holds pointers, so the assignment reaches DailyQuest itself. Quests and slots both count
    // from 1, hence the two "- 1" offsets.
    int* selectors[] = {&DailyQuest.randomQuest01, &DailyQuest.randomQuest02, &DailyQuest.randomQuest03};
    *selectors[kDailyQuests[quest - 1].slot - 1] = kDailyQuests[quest - 1].selector;
  }
  // Seven letters, Monday first, with 'x' for a raised flag: "x......" means that Monday alone is
  // set.
  std::string Flags() {
    std::string s;
    for (DayOfWeek d : {DayOfWeek::Monday, DayOfWeek::Tuesday, DayOfWeek::Wednesday, DayOfWeek::Thursday,
                        DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday})
      s += DailyRewardWeekdayFlag(d) ? 'x' : '.';
    return s;
  }
};

// The flags, targets and saved values are checked before Open, so the draw must not depend on the
// quests page being opened.
TEST_F(DailyQuestsTest, ANewGameDrawsTodaysQuestsBeforeAnythingIsShownAndSavesThem) {
  EXPECT_EQ(Flags(), "x......");
  for (int q = 1; q <= 6; ++q) {
    const DailyQuestInfo& info = kDailyQuests[q - 1];
    // The range is half-open: targetMin can be drawn, targetMax cannot.
    EXPECT_GE(DailyQuestTarget(q), info.targetMin) << q;
    EXPECT_LT(DailyQuestTarget(q), info.targetMax) << q;
  }
  EXPECT_EQ(DailyQuestTarget(4), 2);
  EXPECT_EQ(Saved("mondayReward"), "true");
  EXPECT_EQ(Saved("dailyEnemyDestroyCountTargetQuest01"), std::to_string(DailyQuestTarget(1)));
  Open("QuestsButton");
  // The six quests share three slots. Counting the visible ones catches both an empty slot and two
  // quests shown in the same place.
  for (int slot = 1; slot <= 3; ++slot) {
    int shown = 0;
    for (int q = 1; q <= 6; ++q)
      if (kDailyQuests[q - 1].slot == slot) shown += Active(Numbered("quest", q)) ? 1 : 0;
    EXPECT_EQ(shown, 1) << slot;
  }
}

TEST_F(DailyQuestsTest, EachQuestShowsItsProgressAndPaysOnceWhenComplete) {
  const struct {
    int quest;
    const char* mainText;
    const char* rewardText;
    const char* paid;
  } cases[] = {
      {1, "Destroy 1200 bubble enemies.", "3.00K", "coins 3000 quest\n"},
      {2, "Watch 3 Ads.", "5", "gemstones 5 quest\n"},
      {3, "Pass 4 levels.", "2.00K", "coins 2000 quest\n"},
      {4, "Destroy 2 Game Bosses.", "3", "gemstones 3 quest\n"},
      {5, "Exchange 7 Blue gemstones.", "5.00K", "coins 5000 quest\n"},
      {6, "Use all skills in battle 3 times.", "2.00K", "coins 2000 quest\n"},
  };
  const int targets[] = {1200, 3, 4, 2, 7, 3};
  LevelFinishTrueFalse.totalLevelPassCount = 1;
  Open("QuestsButton");
  for (const auto& c : cases) {
    const int q = c.quest;
    Select(q);
    DailyQuestTarget(q) = targets[q - 1];
    DailyQuestCount(q) = targets[q - 1] - 1;
    Frames(1);
    EXPECT_EQ(Text(Numbered("mainText", q)), c.mainText);
    EXPECT_EQ(Text(Numbered("rewardText", q)), c.rewardText);
    EXPECT_EQ(Text(Numbered("progressText", q)), std::to_string(targets[q - 1] - 1) + "/" + std::to_string(targets[q - 1]));
    EXPECT_FALSE(Active("alertSiren")) << q;
    Press(Numbered("greyCollectRewardButton", q));
    EXPECT_EQ(Alert(), "Reward will be available to collect after you finish the quest.");

    DailyQuestCount(q) += 5;  // counters run on past the target
    Frames(1);
    EXPECT_EQ(Text(Numbered("progressText", q)), std::to_string(targets[q - 1]) + "/" + std::to_string(targets[q - 1]));
    EXPECT_TRUE(Active("alertSiren")) << q;
    Press(Numbered("collectRewardButton", q));
    EXPECT_EQ(Rewards(), c.paid) << q;
    Frames(1);
    EXPECT_TRUE(Active(Numbered("dailyQuestRewardCollectedImage", q))) << q;
    EXPECT_FALSE(Active(Numbered("collectRewardButton", q))) << q;
    EXPECT_FALSE(Active("alertSiren")) << q;
    // The badge lies over the grey button and takes the press: a finished quest is not refused.
    audio->plays.clear();
    GameAlertText::instance->alertText->text.clear();
    Tap(Widget<engine::Image>(Numbered("dailyQuestRewardCollectedImage", q)));
    EXPECT_FALSE(Played("Denied")) << q;
    EXPECT_EQ(Alert(), "") << q;
    DailyQuestCount(q) += 1;
    Frames(1);
    EXPECT_FALSE(Active(Numbered("collectRewardButton", q))) << q;
  }
  Seconds(0.6);
  EXPECT_EQ(Saved("dailyQuestCollected06"), "true");
}

TEST_F(DailyQuestsTest, CoinRewardsFollowTheLevelsPassedUntilCollected) {
  Select(1);
  Open("QuestsButton");
  // Quest 1 stays uncollected, so its label is worked out anew: 3.00K, 9.00K, then 15.00K.
  for (int passed : {1, 3, 5}) {
    LevelFinishTrueFalse.totalLevelPassCount = passed;
    Frames(1);
    EXPECT_EQ(Text("rewardText01"), std::to_string(3 * passed) + ".00K");
  }
}

TEST_F(DailyQuestsTest, EveryNewWeekdayDrawsAgainAndTheSameWeekdayKeepsTheDay) {
  Open("QuestsButton");
  // Set-up starts on Monday, so the list begins with Tuesday and ends on Monday to cover the step
  // from one week into the next.
  const DayOfWeek week[] = {DayOfWeek::Tuesday, DayOfWeek::Wednesday, DayOfWeek::Thursday, DayOfWeek::Friday,
                            DayOfWeek::Saturday, DayOfWeek::Sunday, DayOfWeek::Monday};
  const char* flags[] = {".x.....", "..x....", "...x...", "....x..", ".....x.", "......x", "x......"};
  for (int i = 0; i < 7; ++i) {
    for (int q = 1; q <= 6; ++q) {
      // Dirties all six quests, so that a reset which misses one shows up below.
      DailyQuestCount(q) = 50;
      DailyQuestCollected(q) = true;
    }
    Frames(1);
    SetDay(week[i]);
    EXPECT_EQ(Flags(), flags[i]);
    for (int q = 1; q <= 6; ++q) {
      EXPECT_EQ(DailyQuestCount(q), 0) << i << " " << q;
      EXPECT_FALSE(DailyQuestCollected(q)) << i << " " << q;
      EXPECT_FALSE(Active(Numbered("dailyQuestRewardCollectedImage", q))) << i << " " << q;
    }
  }
  // The page stays on the day it drew: progress on Monday stays Monday's.
  DailyQuestCount(1) = 7;
  Frames(5);
  EXPECT_EQ(DailyQuestCount(1), 7);
}

TEST_F(DailyQuestsTest, QuestsSurviveLeavingTheMenuAndRestartingOnTheSameWeekday) {
  DailyQuestCount(3) = 2;
  DailyQuestCollected(2) = true;
  const int target = DailyQuestTarget(1);
  // A copy by value, to compare with what DailyQuest holds after the restart.
  const DailyQuestStatics selectors = DailyQuest;
  // The values above were set directly, so the test requests the save itself and gives it time
  // before restarting.
  SaveManager::saveAfterAction = true;
  Seconds(0.6);
  Restart();
  Frames(2);
  EXPECT_EQ(Flags(), "x......");
  // A redraw would have zeroed this count and cleared the collected flag, so these two checks show
  // that the day was kept even if a new draw happened to repeat the old targets.
  EXPECT_EQ(DailyQuestCount(3), 2);
  EXPECT_TRUE(DailyQuestCollected(2));
  EXPECT_EQ(DailyQuestTarget(1), target);
  EXPECT_EQ(DailyQuest.randomQuest01, selectors.randomQuest01);
  EXPECT_EQ(DailyQuest.randomQuest02, selectors.randomQuest02);
  EXPECT_EQ(DailyQuest.randomQuest03, selectors.randomQuest03);
}

}  // namespace
