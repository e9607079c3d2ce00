// The upgrade page in the real menu: price and effect labels, the caps, refusals, and the save.

#include <gtest/gtest.h>

#include <string>

#include "game/feedback/alert_texts.h"
#include "game/state/player_stats.h"
#include "menu_test_support.h"

namespace {

class UpgradesPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Open("UpgradesButton");
  }
};

TEST_F(UpgradesPageTest, PriceLabelsScaleByMagnitudeAndShowMaxAtTheCap) {
  // The member pointer names the level field a row sets, so one loop covers all three upgrades.
  // Prices are the level times 10,000 for blue, 16,000 for green and 35,000 for red: 590 * 16,000
  // = 9,440,000 shows as 9.44m. The rows at 590 and 591 stand on both sides of the cap, where the
  // price gives way to Max.
  const struct {
    const char* label;
    int PlayerStatsRecord::*level;
    int value;
    const char* shown;
  } cases[] = {
      {"UpgradeCostBluePr", &PlayerStatsRecord::bluePrUpTimes, 1, "10.00k"},
      {"UpgradeCostGreenPr", &PlayerStatsRecord::greenPrUpTimes, 1, "16.00k"},
      {"UpgradeCostRedPr", &PlayerStatsRecord::redPrUpTimes, 1, "35.00k"},
      {"UpgradeCostBluePr", &PlayerStatsRecord::bluePrUpTimes, 99, "990.00k"},
      {"UpgradeCostBluePr", &PlayerStatsRecord::bluePrUpTimes, 100, "1.00m"},
      {"UpgradeCostBluePr", &PlayerStatsRecord::bluePrUpTimes, 100000, "1.00b"},
      {"UpgradeCostBluePr", &PlayerStatsRecord::bluePrUpTimes, 591, "5.91m"},  // blue has no cap
      {"UpgradeCostGreenPr", &PlayerStatsRecord::greenPrUpTimes, 590, "9.44m"},
      {"UpgradeCostRedPr", &PlayerStatsRecord::redPrUpTimes, 590, "20.65m"},
      {"UpgradeCostGreenPr", &PlayerStatsRecord::greenPrUpTimes, 591, "Max"},
      {"UpgradeCostRedPr", &PlayerStatsRecord::redPrUpTimes, 591, "Max"},
  };
  for (const auto& c : cases) {
    PlayerStats.*c.level = c.value;
    Frames(2);  // the label shows what the previous frame computed
    EXPECT_EQ(Text(c.label), c.shown) << c.label << " at level " << c.value;
    const bool capped = std::string(c.shown) == "Max";
    // The coin icon belongs to a price, so it has to vanish together with the number when Max is
    // shown.
    EXPECT_EQ(Active(std::string(c.label) + "Coin"), !capped) << c.label << " at level " << c.value;
    PlayerStats = {};
    // A capped row hides the icon. Switching it on again keeps that row from deciding what the
    // next one sees.
    Named(std::string(c.label) + "Coin").SetActive(true);
  }
}

TEST_F(UpgradesPageTest, EffectLabelsShowTheDefaultsAndFollowAnUpgrade) {
  EXPECT_EQ(Text("MinMaxBluePr"), "1 Min / 3 Max attack\n1lvl");
  EXPECT_EQ(Text("MinMaxGreenPr"), "1.0 sec duration\nPoison skill 1lvl");
  EXPECT_EQ(Text("MinMaxRedPr"), "1.0 sec Fire skill duration\n1lvl");
  // Enough for all three first upgrades, which cost 10,000 + 16,000 + 35,000 = 61,000 together.
  PlayerStats.playerBubbleCoin = 1e6f;
  Press("UpButtonBlue");
  Press("UpButtonGreen");
  Press("UpButtonRed");
  EXPECT_EQ(Text("MinMaxBluePr"), "2 Min / 5 Max attack\n2lvl");
  EXPECT_EQ(Text("MinMaxGreenPr"), "1.1 sec duration\nPoison skill 2lvl");
  EXPECT_EQ(Text("MinMaxRedPr"), "1.1 sec Fire skill duration\n2lvl");
}

TEST_F(UpgradesPageTest, PressesPayTheirPriceOrAreRefusedWithoutChangingAnything) {
  // The rows meet each limit from both sides: the exact price against one coin less, and level 590
  // against 591. At the cap the maximum message is expected whether the player is rich or has 0
  // coins, so the cap takes precedence over the price. The 10,000 coins that buy the first blue
  // upgrade are too few for green or red.
  const struct {
    const char* what;
    const char* button;
    int PlayerStatsRecord::*level;
    int startLevel;
    float coins;
    const char* message;
    float coinsAfter;
  } cases[] = {
      {"blue, exactly the price", "UpButtonBlue", &PlayerStatsRecord::bluePrUpTimes, 1, 10000, "Upgraded.", 0},
      {"blue, one coin short", "UpButtonBlue", &PlayerStatsRecord::bluePrUpTimes, 1, 9999,
       "You dont have enough Bubble coin.", 9999},
      {"green on a fresh game", "UpButtonGreen", &PlayerStatsRecord::greenPrUpTimes, 1, 10000,
       "You dont have enough Bubble coin.", 10000},
      {"red on a fresh game", "UpButtonRed", &PlayerStatsRecord::redPrUpTimes, 1, 10000,
       "You dont have enough Bubble coin.", 10000},
      {"green, the last upgrade", "UpButtonGreen", &PlayerStatsRecord::greenPrUpTimes, 590, 9440000, "Upgraded.", 0},
      {"green at the cap, rich", "UpButtonGreen", &PlayerStatsRecord::greenPrUpTimes, 591, 1e9f,
       "You have reached Maximum upgrade level.", 1e9f},
      {"red at the cap, poor", "UpButtonRed", &PlayerStatsRecord::redPrUpTimes, 591, 0,
       "You have reached Maximum upgrade level.", 0},
      {"red below the cap, poor", "UpButtonRed", &PlayerStatsRecord::redPrUpTimes, 300, 0,
       "You dont have enough Bubble coin.", 0},
  };
  for (const auto& c : cases) {
    // Each row starts from default stats, so a purchase in one row can't pay for or raise the
    // price of the next.
    PlayerStats = {};
    PlayerStats.*c.level = c.startLevel;
    PlayerStats.playerBubbleCoin = c.coins;
    const PlayerStatsRecord before = PlayerStats;
    // Sounds and event lines pile up across presses. Without clearing both, a refusal in an
    // earlier row would count as one here.
    audio->plays.clear();
    game::Events().lines.clear();
    Press(c.button);
    // The expected message decides the rest: an upgrade adds one level, while a refusal adds none
    // and must leave both the sound and the event.
    const bool upgraded = std::string(c.message) == "Upgraded.";
    EXPECT_EQ(Alert(), c.message) << c.what;
    EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoin, c.coinsAfter) << c.what;
    EXPECT_EQ(PlayerStats.*c.level, c.startLevel + (upgraded ? 1 : 0)) << c.what;
    EXPECT_EQ(Played("Denied"), !upgraded) << c.what;
    EXPECT_EQ(game::Events().lines.find("\"denied\"") != std::string::npos, !upgraded) << c.what;
    if (!upgraded) {
      // A refusal must leave the effect values alone too, not just the level and the coins.
      EXPECT_EQ(PlayerStats.playerBlueAttMax, before.playerBlueAttMax) << c.what;
      EXPECT_EQ(PlayerStats.playerGreenAttSec, before.playerGreenAttSec) << c.what;
      EXPECT_EQ(PlayerStats.playerRedAttSec, before.playerRedAttSec) << c.what;
    }
  }
}

TEST_F(UpgradesPageTest, RapidPressesPayOncePerPressAndTheSaveFollowsHalfASecondLater) {
  // Exactly the first price: the first press takes all 10,000, and the other two face a price of
  // 20,000 with 0 coins.
  PlayerStats.playerBubbleCoin = 10000;
  Press("UpButtonBlue");
  Press("UpButtonBlue");
  Press("UpButtonBlue");
  EXPECT_EQ(PlayerStats.bluePrUpTimes, 2);
  EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoin, 0);
  // The file still holds the level from the menu's first save, which SetUp waited for; the
  // purchase is so far in memory alone.
  EXPECT_EQ(Saved("bluePrUpTimes"), "1");
  Seconds(0.5);
  EXPECT_EQ(Saved("bluePrUpTimes"), "2");
  EXPECT_EQ(Saved("playerBubbleCoin"), "0");
  // The attack value bought with the level has to reach the file in the same save as the level and
  // the coins.
  EXPECT_EQ(Saved("playerBlueAttMin"), "2");
}

}  // namespace
