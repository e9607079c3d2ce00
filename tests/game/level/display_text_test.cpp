// The number texts of the score, currency and XP displays, their one-frame delay, and the frame
// counter.

#include <gtest/gtest.h>

#include "game/level/b_coin_text.h"
#include "game/level/compact_number.h"
#include "game/level/fps.h"
#include "game/level/money_score_text.h"
#include "game/level/money_text.h"
#include "game/level/xp_text.h"
#include "game/state/player_stats.h"
#include "game/level/level_test_support.h"

namespace {

// Checks the two number formats, then the labels that use them. The score format abbreviates only
// strictly between its bounds, while the currency and XP format includes the lower bound and uses
// capital letters. The label tests change PlayerStats between frames and rely on each display
// showing the text it composed one frame earlier, so a change needs two frames to appear.
TEST(LevelScoreNumber, UsesExclusiveLowerCaseBounds) {
  // A bound itself belongs to neither range: 1000 and 1000000 are written plainly, while 999999 is
  // still in the thousands and becomes "1000.00k". From 1e9 up, and below zero, the plain form
  // returns.
  const struct {
    float score;
    const char* text;
  } cases[] = {
      {0, "0"},           {999.5f, "999.5"},      {1000, "1000"},        {1000.5f, "1.00k"},
      {1500, "1.50k"},    {999999, "1000.00k"},   {1000000, "1000000"},  {1000001, "1.00m"},
      {2500000, "2.50m"}, {999990000.0f, "999.99m"}, {1e9f, "1E+09"}, {-20, "-20"},
      {12.25f, "12.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelScoreNumber(c.score).Text(), c.text) << c.score;
}

// The decimals apply only to shortened values: 999.4 gives "999" and 0 gives "0" whatever count is
// asked for.
TEST(CompactDisplayNumber, IncludesTheLowerBounds) {
  const struct {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {999, 2, "999"},      {999.4f, 2, "999"},   {1000, 2, "1.00K"},   {10000, 2, "10.00K"},
      {2500000, 2, "2.50M"}, {1000000, 2, "1.00M"}, {0, 1, "0"},          {1000, 1, "1.0K"},
      {1500, 1, "1.5K"},    {2000, 1, "2.0K"},    {2500000, 1, "2.5M"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompactDisplayNumber(c.value, c.decimals).Text(), c.text) << c.value;
}

class DisplayTest : public leveltest::LevelTest {};

TEST_F(DisplayTest, CurrencyAndXpLabelsShowLastFramesText) {
  engine::Label& money = LabelObject("Money");
  money.gameObject().AddComponent<MoneyText>();
  engine::Label& xp = LabelObject("Xp");
  xp.gameObject().AddComponent<XpText>();
  engine::Label& gems = LabelObject("Gems");
  gems.gameObject().AddComponent<BCoinText>();

  Frames(1);
  EXPECT_EQ(money.text, "") << "the first frame shows the text composed before it";
  Frames(1);
  EXPECT_EQ(money.text, "10.00K");
  EXPECT_EQ(xp.text, "0/1.0K");
  EXPECT_EQ(gems.text, "10");

  PlayerStats.playerBubbleCoin = 999;
  PlayerStats.playerXp = 1500;
  PlayerStats.playerTargetXp = 2000;
  PlayerStats.playerBlueGemstone = 12.6f;
  Frames(1);
  EXPECT_EQ(money.text, "10.00K") << "one frame late";
  Frames(1);
  EXPECT_EQ(money.text, "999");
  EXPECT_EQ(xp.text, "1.5K/2.0K");
  // 12.6 shows as 13, so gems are rounded to the nearest whole number, not cut.
  EXPECT_EQ(gems.text, "13");

  PlayerStats.playerBubbleCoin = 2500000;
  Frames(2);
  EXPECT_EQ(money.text, "2.50M");
}

TEST_F(DisplayTest, ScoreCopyFollowsTheLevelScore) {
  engine::Label& copy = LabelObject("ScoreCopy");
  copy.gameObject().AddComponent<MoneyScoreTextCopy>().moneyScoreText = leveltest::HandleTo(copy);
  PlayerStats.playerBubbleCoinScore = 1500;
  Frames(2);
  EXPECT_EQ(copy.text, "1.50k");
  PlayerStats.playerBubbleCoinScore = 1000;
  // Two frames cover the delay; exactly 1000 then stays unshortened, as the score format's open
  // bound demands.
  Frames(2);
  EXPECT_EQ(copy.text, "1000");
}

// The rate is cut to a whole number: 59.5 frames a second shows "59", not "60". The quarter-second
// case also needs the long frame to reach the counter unshortened, or it would not read "4".
TEST_F(DisplayTest, FrameCounterShowsTheWholeRateOfASteadyFrame) {
  const struct {
    double frameSeconds;
    const char* text;
  } cases[] = {{1.0 / 60, "60"}, {1.0 / 30, "30"}, {1.0 / 144, "144"}, {1.0 / 59.5, "59"}, {0.25, "4"}};
  for (const auto& c : cases) {
    engine::Label& text = LabelObject("FPS");
    text.gameObject().AddComponent<FPS>()._fpsText = leveltest::HandleTo(text);
    // Steps the engine directly because the fixture's Frames always uses one sixtieth of a second.
    for (int i = 0; i < 10; ++i) engine.Frame(c.frameSeconds);
    EXPECT_EQ(text.text, c.text) << c.frameSeconds;
    engine.Destroy(text.gameObject());
  }
}

}  // namespace
