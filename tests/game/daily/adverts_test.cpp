// The rewarded adverts in the real menu: what each request pays when its advert finishes, what a
// skipped or failed advert leaves pending, the five-a-day allowance and the doubled win.

#include <gtest/gtest.h>

#include <string>

#include "daily_test_support.h"
#include "game/daily/ads_manager.h"
#include "game/level/level_x.h"
#include "game/dev/start_level_directly.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

using engine::DayOfWeek;
using engine::ShowResult;

// Plays rewarded adverts through a fake advert service and checks what the game pays for each
// outcome. A request, made by a button or by a direct call on AdsManager, sets a pending flag and
// shows an advert; Finish then delivers the result, and a finished advert pays the pending rewards
// and clears their flags. Rewards() returns what was paid since it was last called, so calls whose
// result is dropped just empty it before the part under test.
class AdvertsTest : public dailytest::DailyMenuTest {
 protected:
  void SetUp() override {
    DailyMenuTest::SetUp();
    ads->ready = true;
    Rewards();
  }
  // ASSERT cannot be used in a function that returns a value, so a missing manager is reported
  // with EXPECT and a new one is added to keep the returned reference valid.
  AdsManager& Manager() {
    AdsManager* a = AdsManager::instance.Get();
    EXPECT_NE(a, nullptr);
    return a ? *a : Named("AdsManager").AddComponent<AdsManager>();
  }
  // The extra frame lets the game act on the result before the test looks at it.
  void Finish(ShowResult r) {
    ads->Finish(r);
    Frames(1);
  }
  bool Logged(const std::string& request, const std::string& result) const {
    return game::Events().lines.find("\"event\":\"advert\",\"request\":\"" + request + "\",\"result\":\"" + result +
                                     "\"") != std::string::npos;
  }
};

// A request made by a press on a page, or by a call where the button is in the battle scene.
struct Request {
  const char* name;
  const char* page;
  const char* button;
  // Null for a request made by a button; when set, it is called directly and page and button are
  // null.
  void (AdsManager::*op)();
  bool AdsManager::*pending;
  // The exact text expected from Rewards() once the advert is finished; empty for stayAlive, which
  // pays no coins, gemstones or xp.
  const char* paid;
};

TEST_F(AdvertsTest, EachRequestPaysOnlyWhenItsAdvertIsWatchedToTheEnd) {
  // These values decide the expected payments: 700 coins are paid once more by x2Money, level 3
  // gives 3000 xp, and 1000 destroyed red enemies make the census reward available.
  PlayerStats.playerBubbleCoinScore = 700;
  LevelFinishTrueFalse.levelXStorage = 3;
  PlayerStats.redEnemyDestroyCount = 1000;
  const Request requests[] = {
      {"plus5", "LoginCalendar", "Ad5CollectButton", nullptr, &AdsManager::watchAdPlus5BCoin, "gemstones 5 advert\n"},
      {"x2Daily", "LoginCalendar", "claimX2Button", nullptr, &AdsManager::watchAdX2DailyReward, "coins 4000 login\n"},
      {"x3Census", "Census", "redEnemyCollectButtonX3", nullptr, &AdsManager::watchAdGetX3BCoin,
       "gemstones 15 census\n"},
      {"stayAlive", nullptr, nullptr, &AdsManager::ShowRewardedVideo2, &AdsManager::watchAdStayAlive, ""},
      {"x2Money", nullptr, nullptr, &AdsManager::ShowRewardedVideo3, &AdsManager::watchAdX2Money,
       "coins 700 level\nxp 3000 level\n"},
  };
  for (const Request& r : requests) {
    // Finished comes last because it uses the reward up: after it the census pass count has moved
    // on and the alert dot is gone, so the unpaid outcomes have to be tried first.
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
      // A full copy of the stats, so the counters can be compared with their values before this
      // one advert.
      const PlayerStatsRecord before = PlayerStats;
      const int shows = ads->shows;
      if (r.op) {
        (Manager().*r.op)();
      } else {
        // The page stays open over the three outcomes, so it is opened just for the first.
        if (!Active(std::string(r.page) + "Page")) Open(std::string(r.page) + "Button");
        Press(r.button);
      }
      EXPECT_EQ(ads->shows, shows + 1) << r.name;
      Finish(result);
      const bool finished = result == ShowResult::Finished;
      EXPECT_EQ(Rewards(), finished ? r.paid : "") << r.name;
      EXPECT_EQ(PlayerStats.dailyWatchAdCountQuest02, before.dailyWatchAdCountQuest02 + (finished ? 1 : 0)) << r.name;
      EXPECT_TRUE(Logged(r.name, finished ? "finished" : result == ShowResult::Skipped ? "skipped" : "failed"))
          << r.name;
      if (std::string(r.name) == "x3Census" && finished) {
        EXPECT_EQ(PlayerStats.redEnemyPassCount, 2);
        EXPECT_FALSE(Active("alertDot"));
      }
      if (std::string(r.name) == "plus5") {
        // The daily allowance drops when the advert is finished, not when the button is pressed,
        // so a skipped or failed advert costs nothing.
        EXPECT_EQ(PlayerStats.ads5PerDay, before.ads5PerDay - (finished ? 1 : 0));
      }
      // Paid and cleared, or left pending for the next finished advert (cleared here for the next row).
      EXPECT_EQ(Manager().*r.pending, !finished) << r.name;
      Manager().*r.pending = false;
    }
    if (r.page) Press(std::string(r.page) + "PageClose");
    Seconds(0.4);
  }
}

// The skipped request leaves its flag set, and the next finished advert pays whatever is pending,
// whichever button started it. One finished advert therefore pays 5 gemstones and 4000 coins,
// raises the quest count by 2 and lowers the allowance from 5 to 4.
TEST_F(AdvertsTest, ASkippedAdvertsRewardIsPaidWithTheNextFinishedOneAndBothCount) {
  Open("LoginCalendarButton");
  Press("Ad5CollectButton");
  Finish(ShowResult::Skipped);
  EXPECT_EQ(Rewards(), "");
  Press("claimX2Button");
  Finish(ShowResult::Finished);
  EXPECT_EQ(Rewards(), "gemstones 5 advert\ncoins 4000 login\n");
  EXPECT_EQ(PlayerStats.dailyWatchAdCountQuest02, 2);
  EXPECT_EQ(PlayerStats.ads5PerDay, 4);
  // Both are paid: a further advert pays nothing of theirs.
  Manager().ShowRewardedVideo2();
  Finish(ShowResult::Finished);
  EXPECT_EQ(Rewards(), "");
  // The save is read after a short wait, not in the frame of the payment.
  Seconds(0.6);
  EXPECT_EQ(Saved("playerBlueGemstone"), "15");
  EXPECT_EQ(Saved("day1LoginX2Claimed"), "true");
}

TEST_F(AdvertsTest, FiveAdvertsADayAndTheAllowanceComesBackTheNextWeekday) {
  Open("LoginCalendarButton");
  Frames(1);
  EXPECT_EQ(Text("max5AdsText"), "5/5");
  for (int i = 0; i < 5; ++i) {
    // The button has to be there before each of the five presses; after the fifth the grey one
    // answers instead.
    ASSERT_TRUE(Active("Ad5CollectButton")) << i;
    Press("Ad5CollectButton");
    Finish(ShowResult::Finished);
  }
  Frames(1);
  EXPECT_EQ(Text("max5AdsText"), "0/5");
  EXPECT_FALSE(Active("Ad5CollectButton"));
  Press("Ad5CollectButtonGrey");
  EXPECT_EQ(Alert(), "You ran out of 5Ads to watch for today it will reset tomorrow.");
  EXPECT_TRUE(Played("Denied"));
  // A change of weekday alone restores the allowance. The flag of the new day is set and Monday's
  // is cleared, which records the day the allowance belongs to.
  SetDay(DayOfWeek::Tuesday);
  Frames(1);
  EXPECT_EQ(Text("max5AdsText"), "5/5");
  EXPECT_TRUE(LevelFinishTrueFalse.tue5Ads);
  EXPECT_FALSE(LevelFinishTrueFalse.mon5Ads);
}

// The grey advert button and the census button tell a missing connection from a lack of adverts,
// while the login x2 button gives the second message in both cases.
TEST_F(AdvertsTest, WithoutAnAdvertTheGreyButtonsSayWhy) {
  ads->ready = false;
  const struct {
    bool network;
    const char* message;
  } cases[] = {{false, "Check your internet connection."},
               {true, "There is no Ads available at the momment please try again later."}};
  for (const auto& c : cases) {
    network->state = c.network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                               : engine::NetworkReachability::NotReachable;
    Open("LoginCalendarButton");
    Press("Ad5CollectButtonGrey");
    EXPECT_EQ(Alert(), c.message);
    Press("claimX2Button");
    EXPECT_EQ(Alert(), "There is no Ads available at the momment please try again later.");
    Press("LoginCalendarPageClose");
    Seconds(0.4);
    // Gives the census a black enemy reward to collect, without which its x3 button would have
    // nothing to offer.
    PlayerStats.blackEnemyDestroyCount = 1000;
    Open("CensusButton");
    Press("blackEnemyCollectButtonX3");
    EXPECT_EQ(Alert(), c.message);
    Press("CensusPageClose");
    Seconds(0.4);
  }
  EXPECT_EQ(ads->shows, 0);
  EXPECT_EQ(Rewards(), "");
}

TEST_F(AdvertsTest, TheDoubledWinHidesTheWinPanelsAndGoesBackToTheMenuAFifthOfASecondLater) {
  engine::GameObject& win = Object("youWinScene");
  // Plain objects are handed to the manager as its win panels, so the hiding and the delayed scene
  // change can be tested without a battle.
  AdsManager& m = Manager();
  m.youWinBg = win.GetHandle();
  m.moneyScoreBg = Object("playerMoneyScore").GetHandle();
  m.timerBg = Object("timer").GetHandle();
  // The test keeps its own handle to see the panel disappear with the scene. At 0.15 s it is
  // hidden but still exists; at 0.25 s, past the fifth of a second, it is gone.
  const engine::Handle<engine::GameObject> panel = win.GetHandle();
  m.ShowRewardedVideo3();
  Finish(ShowResult::Finished);
  EXPECT_FALSE(Active("youWinScene"));
  EXPECT_FALSE(Active("playerMoneyScore"));
  EXPECT_FALSE(Active("timer"));
  Seconds(0.15);
  EXPECT_TRUE(panel.Get());
  Seconds(0.1);
  EXPECT_FALSE(panel.Get());
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Main");
}

// The win screen's x2 button in the battle scene reaches the advert manager, which knows the
// scene's win panels.
TEST_F(AdvertsTest, TheWinScreensX2ButtonDoublesTheWinAndLeavesTheBattle) {
  game::StartLevelDirectly(engine, 1);
  Frames(1);
  LevelX* level = LevelX::instance.Get();
  ASSERT_NE(level, nullptr);
  engine::GameObject* win = level->youWinScene.Get();
  ASSERT_NE(win, nullptr);
  win->SetActive(true);
  engine::GameObject* x2 = level->x2AdButton.Get();
  ASSERT_NE(x2, nullptr);
  x2->SetActive(true);
  PlayerStats.playerBubbleCoinScore = 450;
  Rewards();
  Press("x2AdButton");
  ASSERT_EQ(ads->shows, 1);
  Finish(ShowResult::Finished);
  EXPECT_EQ(Rewards(), "coins 450 level\nxp 1000 level\n");
  EXPECT_FALSE(win->activeSelf());
  Seconds(AdsManager::kBackToMenuSeconds);
  EXPECT_EQ(engine.ActiveScene(), "Scenes/Main");
  // The home screen says what the advert added, once.
  Frames(2);
  EXPECT_EQ(Alert(), "Doubled! +450 coins and +1,000 XP");
  const std::string told = R"("event":"reward_doubled","coins":450,"xp":1000,)";
  EXPECT_NE(game::Events().lines.find(told), std::string::npos) << game::Events().lines;
  engine.LoadScene("Scenes/Main");
  Frames(2);
  EXPECT_EQ(game::Events().lines.find(told), game::Events().lines.rfind(told));
}

}  // namespace
