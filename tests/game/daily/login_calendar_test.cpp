// The login calendar in the real menu over a week: the plain claim, the x2 claim through an
// advert in either order, the weekday-only flags, the labels and the red dot.

#include <gtest/gtest.h>

#include <string>

#include "daily_test_support.h"
#include "game/daily/daily_login.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"

namespace {

using engine::DayOfWeek;

const char* const kDayPrefix[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

class LoginCalendarTest : public dailytest::DailyMenuTest {
 protected:
  void SetUp() override {
    DailyMenuTest::SetUp();
    Open("LoginCalendarButton");
    Rewards();
  }
  // Which days show the highlight and the claimed mark, as seven letters (Monday first).
  std::string Shown(const char* suffix) {
    std::string s;
    for (const char* d : kDayPrefix) s += Active(std::string(d) + suffix) ? 'x' : '.';
    return s;
  }
  // Presses the x2 button and watches the advert to the end.
  void WatchX2() {
    Press("claimX2Button");
    ads->Finish(engine::ShowResult::Finished);
    Frames(1);
  }
};

TEST_F(LoginCalendarTest, EachWeekdayPaysItsRewardOnceAndClearsTheOtherDays) {
  const struct {
    DayOfWeek day;
    const char* paid;
    const char* marks;
  } week[] = {
      {DayOfWeek::Monday, "coins 2000 login\n", "x......"},    {DayOfWeek::Tuesday, "gemstones 2 login\n", ".x....."},
      {DayOfWeek::Wednesday, "gemstones 3 login\n", "..x...."}, {DayOfWeek::Thursday, "coins 5000 login\n", "...x..."},
      {DayOfWeek::Friday, "coins 6000 login\n", "....x.."},    {DayOfWeek::Saturday, "gemstones 6 login\n", ".....x."},
      {DayOfWeek::Sunday, "gemstones 7 login\n", "......x"},
  };
  for (const auto& d : week) {
    SetDay(d.day);
    const int n = CalendarDay(d.day);
    EXPECT_TRUE(Active("redDot")) << n;
    EXPECT_TRUE(Active("claimButton")) << n;
    Press("claimButton");
    EXPECT_EQ(Rewards(), d.paid) << n;
    Frames(1);
    EXPECT_EQ(Shown("RewardClaimed"), d.marks) << n;
    EXPECT_EQ(Shown("GreenTop"), d.marks) << n;
    for (int other = 1; other <= 7; ++other) EXPECT_EQ(DayLoginClaimed(other), other == n) << n << " " << other;
    EXPECT_FALSE(Active("redDot")) << n;
    EXPECT_TRUE(Active("claimButtonGrey")) << n;
    Press("claimButtonGrey");
    EXPECT_EQ(Alert(), "You already claimed todays reward.") << n;
    EXPECT_EQ(Rewards(), "") << n;
  }
  Seconds(0.6);
  EXPECT_EQ(Saved("day7LoginClaimed"), "true");
  EXPECT_EQ(Saved("day1LoginClaimed"), "false");
}

TEST_F(LoginCalendarTest, TheX2ClaimLeavesTwiceTheRewardWhicheverButtonComesFirst) {
  const struct {
    DayOfWeek day;
    int level;
    bool plainFirst;
    const char* paid;
  } cases[] = {
      {DayOfWeek::Thursday, 9, true, "coins 13000 login\ncoins 13000 login\n"},
      {DayOfWeek::Sunday, 1, false, "gemstones 14 login\n"},
      {DayOfWeek::Monday, 1, false, "coins 4000 login\n"},
  };
  for (const auto& c : cases) {
    LevelFinishTrueFalse = {};
    PlayerStats.playerLevel = c.level;
    ads->ready = true;
    SetDay(c.day);
    if (c.plainFirst) Press("claimButton");
    EXPECT_TRUE(Active("claimX2Button"));
    WatchX2();
    if (!c.plainFirst) {
      Press("claimButtonGrey");
      EXPECT_EQ(Alert(), "You already claimed todays reward.");
    }
    EXPECT_EQ(Rewards(), c.paid) << CalendarDay(c.day);
    EXPECT_TRUE(DayLoginClaimed(CalendarDay(c.day)));
    EXPECT_TRUE(DayLoginX2Claimed(CalendarDay(c.day)));
    EXPECT_TRUE(Active("claimX2ButtonGrey"));
    // A second x2 is refused whether or not an advert is ready.
    for (bool ready : {true, false}) {
      ads->ready = ready;
      const int shows = ads->shows;
      Press("claimX2ButtonGrey");
      EXPECT_EQ(Alert(), "You already claimed todays x2 reward.");
      EXPECT_EQ(ads->shows, shows);
    }
  }
}

TEST_F(LoginCalendarTest, OnlyTheWeekdayFlagsCountSoTheSameDayAWeekLaterIsStillClaimed) {
  Press("claimButton");
  ads->ready = true;
  WatchX2();
  Rewards();
  // No claim on any other day: next Monday finds Monday and its x2 taken.
  for (DayOfWeek d : {DayOfWeek::Tuesday, DayOfWeek::Sunday, DayOfWeek::Monday}) SetDay(d);
  EXPECT_TRUE(Active("claimButtonGrey"));
  EXPECT_TRUE(Active("claimX2ButtonGrey"));
  EXPECT_FALSE(Active("redDot"));
  Press("claimButtonGrey");
  EXPECT_EQ(Rewards(), "");
  // A plain claim on another day leaves the x2 flag of Monday alone.
  SetDay(DayOfWeek::Tuesday);
  Press("claimButton");
  EXPECT_TRUE(DayLoginX2Claimed(1));
  EXPECT_FALSE(DayLoginClaimed(1));
}

TEST_F(LoginCalendarTest, MidnightMovesTheHighlightAndTheButtonsWithinOneFrame) {
  Press("claimButton");
  EXPECT_EQ(Shown("GreenTop"), "x......");
  EXPECT_TRUE(Active("claimButtonGrey"));
  clock->day = DayOfWeek::Tuesday;
  Frames(1);
  EXPECT_EQ(Shown("GreenTop"), ".x.....");
  EXPECT_EQ(Shown("RewardClaimed"), ".......");
  EXPECT_TRUE(Active("claimButton"));
  EXPECT_TRUE(Active("redDot"));
}

TEST_F(LoginCalendarTest, CoinLabelsGrowWithThePlayerLevel) {
  Frames(2);
  EXPECT_EQ(Text("Day1RewardText"), "2k");
  EXPECT_EQ(Text("Day4RewardText"), "5k");
  EXPECT_EQ(Text("Day5RewardText"), "6k");
  EXPECT_EQ(Text("Day2RewardText"), "2");
  EXPECT_EQ(Text("Day7RewardText"), "7");
  PlayerStats.playerLevel = 2000;
  Frames(2);
  EXPECT_EQ(Text("Day1RewardText"), "2m");
  // A level no player reaches (an edited save) is shown and paid in full, not wrapped round.
  PlayerStats.playerLevel = 2147483000;
  Frames(2);
  EXPECT_EQ(Text("Day1RewardText"), "2147483001000");
}

TEST(ShortenReward, ThousandsAndMillionsButNotTheRoundValuesThemselves) {
  const struct {
    long long value;
    long long shown;
    std::string letter;
  } cases[] = {{999, 999, ""},         {1000, 1000, ""},       {1001, 1, "k"},           {13000, 13, "k"},
               {999998, 999, "k"},     {999999, 999999, ""},   {1000000, 1000000, ""},   {1000001, 1, "m"},
               {999999998, 999, "m"}, {999999999, 999999999, ""}, {3000000000, 3000000000, ""}};
  for (const auto& c : cases) {
    const ShortReward s = ShortenReward(c.value);
    EXPECT_EQ(s.displayReward, c.shown) << c.value;
    EXPECT_EQ(s.displayLetter, c.letter) << c.value;
  }
}

}  // namespace
