// The shop page in the real menu: the gemstone exchange with typed amounts, and the star exchange.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_system.h"
#include "game/progression/buy_money_sc.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "menu_test_support.h"

namespace {

// Every test starts on the shop page, reached by pressing the menu's own button.
class ShopPageTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    Open("ShopButton");
  }
  // Taps the field and types, as the keyboard does, then lets the labels catch up.
  void Type(const std::string& typed) {
    auto& field = Widget<engine::InputField>("GemstoneInput");
    field.text.clear();
    Tap(field);
    // A failed ASSERT leaves only Type, not the test that called it.
    ASSERT_EQ(engine.ui().FocusedField(), &field);
    // Text goes in through the field's own filter, which drops letters, minus signs and points and
    // stops at six digits.
    field.Append(typed);
    Frames(2);
  }
};

TEST(TypedGemstones, OnlyAWholeNumberOfAtMostSixDigitsCounts) {
  const struct {
    const char* text;
    std::optional<long long> read;
  } cases[] = {{"", 0}, {"0", 0}, {"007", 7}, {"999999", 999999}, {"1234567", std::nullopt},
               {"-1", std::nullopt}, {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"abc", std::nullopt}};
  // The second argument is the value for an empty text: 0 here and 1 in the check after the loop.
  // Text that is no valid amount gives nullopt instead, so the two can be told apart.
  for (const auto& c : cases) EXPECT_EQ(TypedGemstones(c.text, 0), c.read) << "'" << c.text << "'";
  EXPECT_EQ(TypedGemstones("", 1), 1);
}

// A gemstone brings 1000 coins for each level passed: 3 gemstones at 4 levels give 3 x 4 x 1000 =
// 12000. The price is shown even when it cannot be paid, but a refused exchange leaves both
// balances as they were.
TEST_F(ShopPageTest, TypedAmountsExchangeAtTheRateOfTheLevelsPassed) {
  const struct {
    const char* what;
    const char* typed;
    int levelsPassed;
    float gemstones;
    const char* price;
    const char* message;
    float coinsGained;
    float gemstonesLeft;
  } cases[] = {
      {"one level passed", "3", 1, 10, "3.00K", "Collected.", 3000, 7},
      {"four levels passed", "3", 4, 10, "12.00K", "Collected.", 12000, 7},
      {"all the gemstones", "10", 1, 10, "10.00K", "Collected.", 10000, 0},
      {"empty field", "", 1, 10, "0", "You don't game enough Blue gemstones.", 0, 10},
      {"zero", "0", 1, 10, "0", "You don't game enough Blue gemstones.", 0, 10},
      {"letters are not typed", "abc", 1, 10, "0", "You don't game enough Blue gemstones.", 0, 10},
      {"a minus and a point are dropped", "-1.5", 1, 20, "15.00K", "Collected.", 15000, 5},
      {"more than owned", "11", 1, 10, "11.00K", "You don't game enough Blue gemstones.", 0, 10},
      {"a very long number stops at six digits", "12345678901234567890", 1, 10, "123.46M",
       "You don't game enough Blue gemstones.", 0, 10},
      {"no gemstones at all", "1", 1, 0, "1.00K", "You don't game enough Blue gemstones.", 0, 0},
  };
  for (const auto& c : cases) {
    // Balances are set anew for each case, so no row depends on the one before it.
    PlayerStats.playerBubbleCoin = 500;
    PlayerStats.playerBlueGemstone = c.gemstones;
    LevelFinishTrueFalse.totalLevelPassCount = c.levelsPassed;
    LevelFinishTrueFalse.totalLevelPassCountNotZero = false;
    Type(c.typed);
    EXPECT_EQ(Text("BytMoneyCost"), c.price) << c.what;
    // Cleared so that a Denied sound from an earlier case does not count for this one; the event
    // lines are cleared at the end of the loop for the same reason.
    audio->plays.clear();
    Press("BuyMoneyButton");
    EXPECT_EQ(Alert(), c.message) << c.what;
    EXPECT_FLOAT_EQ(PlayerStats.playerBubbleCoin, 500 + c.coinsGained) << c.what;
    EXPECT_FLOAT_EQ(PlayerStats.playerBlueGemstone, c.gemstonesLeft) << c.what;
    EXPECT_EQ(Played("Denied"), std::string(c.message) != "Collected.") << c.what;
    EXPECT_EQ(game::Events().lines.find("\"denied\"") != std::string::npos, std::string(c.message) != "Collected.")
        << c.what;
    game::Events().lines.clear();
  }
  Type("12345678901234567890");
  EXPECT_EQ(Widget<engine::InputField>("GemstoneInput").text, "123456");
}

TEST_F(ShopPageTest, ExchangedGemstonesCountForTheDailyQuestAndReachTheSave) {
  Type("4");
  Press("BuyMoneyButton");
  EXPECT_EQ(PlayerStats.dailyUseBlueGemstonesQuest05, 4);
  // Leaves time for the save to be written. The 4 gemstones bring 4000 coins, and the save must
  // hold both new balances.
  Seconds(0.5);
  EXPECT_EQ(Saved("playerBlueGemstone"), "6");
  EXPECT_EQ(Saved("playerBubbleCoin"), "14000");
}

TEST_F(ShopPageTest, TheBalancePreviewCountsOneGemstoneForAnEmptyFieldAndReachesBillions) {
  Type("");
  EXPECT_EQ(Text("ShowTotalGameMoney"), "11.00K");
  EXPECT_EQ(Text("BubbleCoinAmount"), "10");
  // Adding 2 x 1000 coins carries the total just past a billion, where the label changes from
  // millions to billions.
  PlayerStats.playerBubbleCoin = 999999000.0f;
  Type("2");
  EXPECT_EQ(Text("ShowTotalGameMoney"), "1.00B");
}

TEST_F(ShopPageTest, StarsExchangeOnlyAboveAHundred) {
  // Exactly 100 is not enough: the grey button stays and explains the refusal, and no star is
  // taken.
  PlayerStats.playerStars = 100;
  Frames(1);
  EXPECT_EQ(Text("StarsToChange"), "100/100");
  EXPECT_FALSE(Active("CollectStarsButton"));
  ASSERT_TRUE(Active("CollectStarsButtonGrey"));
  Press("CollectStarsButtonGrey");
  EXPECT_EQ(Alert(), "Unfortunately you dont have enough Stars. Complete more levels to gain more Stars");
  EXPECT_TRUE(Played("Denied"));
  EXPECT_EQ(PlayerStats.playerStars, 100);

  PlayerStats.playerStars = 101;
  Frames(1);
  ASSERT_TRUE(Active("CollectStarsButton"));
  Press("CollectStarsButton");
  // The exchange takes 100 stars and adds 5 gemstones, 10 becoming 15. The one star left is below
  // the limit, so the grey button returns.
  EXPECT_EQ(PlayerStats.playerStars, 1);
  EXPECT_FLOAT_EQ(PlayerStats.playerBlueGemstone, 15);
  EXPECT_TRUE(Active("CollectStarsButtonGrey"));
}

}  // namespace
