#include "game/daily/daily_login.h"

#include "engine/engine.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/save_manager.h"

namespace {

using Object = engine::Handle<engine::GameObject>;

// The reward of each calendar day, Monday first: coins grow with the player level by
// daySetReward × (playerLevel + offset); gemstones are fixed.
struct LoginDay {
  Reward what;
  int amount;  // gemstones, or the level offset of a coin day
};
constexpr std::array<LoginDay, 7> kLoginDays{{{Reward::Coins, 1},
                                              {Reward::Gemstones, 2},
                                              {Reward::Gemstones, 3},
                                              {Reward::Coins, 4},
                                              {Reward::Coins, 5},
                                              {Reward::Gemstones, 6},
                                              {Reward::Gemstones, 7}}};

// Only `day` true.
std::array<bool, 7> OnlyDay(int day) {
  std::array<bool, 7> a{};
  a.at(day - 1) = true;
  return a;
}

// The amount becomes a double before it is multiplied, so doubling a very large reward cannot
// overflow an integer.
void PayLogin(engine::Engine& engine, int day, int claims) {
  const LoginReward r = DayLoginReward(day);
  Pay(engine, r.what, static_cast<double>(r.amount) * claims, "login");
}

}  // namespace

// The enum starts with Sunday as 0, so only Sunday has to move, to 7; Monday 1 to Saturday 6
// already fit.
int CalendarDay(engine::DayOfWeek weekday) {
  const int d = static_cast<int>(weekday);
  return d == 0 ? 7 : d;
}

int CalendarDayToday(const engine::Engine& engine) { return CalendarDay(engine.services.clock->Today()); }

// Expects day 1 … 7; at() throws for anything else. At player level 10, day 1 pays 1000 × (10 + 1)
// = 11000 coins and day 4 pays 1000 × (10 + 4) = 14000, while day 2 pays 2 gemstones at every
// level.
LoginReward DayLoginReward(int day) {
  const LoginDay& d = kLoginDays.at(day - 1);
  if (d.what == Reward::Gemstones) return {d.what, d.amount};
  return {d.what, static_cast<long long>(DailyLogin::daySetReward) * (static_cast<long long>(PlayerStats.playerLevel) + d.amount)};
}

// The division drops the remainder, so 14999 becomes 14 with "k". Values outside both ranges, such
// as 999999 and 1000000, are returned in full without a letter.
ShortReward ShortenReward(long long v) {
  if (v >= 1001 && v <= 999998) return {v / 1000, "k"};
  if (v >= 1000001 && v <= 999999998) return {v / 1000000, "m"};
  return {v, ""};
}

void DailyLogin::Awake() { instance = engine::GameObject::HandleOf(this); }
void DailyLogin::Start() { RefreshDailyLogin(); }
void DailyLogin::Update() { RefreshDailyLogin(); }

void DailyLogin::ClaimDailyLogin() {
  const int day = CalendarDayToday(engine());
  if (DayLoginClaimed(day)) {
    ShowMenuAlert(alert_texts::kRewardAlreadyClaimed);
    return;
  }
  const std::array<bool, 7> d = OnlyDay(day);
  // The flags are replaced before the payment, so a second press on the same day ends at the check
  // above.
  DaysTrueFalseBool(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
  PayLogin(engine(), day, 1);
  SaveManager::saveAfterAction = true;
}

void DailyLogin::X2Claim(engine::Engine& engine) {
  const int day = CalendarDayToday(engine);
  // Read before the loop below overwrites it, since it decides how much is still owed. With a
  // reward of 11000, a player who has claimed gets 11000 more and one who has not gets 22000, so
  // both end at 22000.
  const bool claimedBefore = DayLoginClaimed(day);
  for (int d = 1; d <= 7; ++d) {
    // The plain flag is set along with the x2 flag, which closes the ordinary claim for today as
    // well. The caller asks for the save.
    DayLoginClaimed(d) = d == day;
    DayLoginX2Claimed(d) = d == day;
  }
  PayLogin(engine, day, claimedBefore ? 1 : 2);
}

void DailyLogin::DaysTrueFalseBool(bool day1, bool day2, bool day3, bool day4, bool day5, bool day6, bool day7) {
  const std::array<bool, 7> days{day1, day2, day3, day4, day5, day6, day7};
  for (int d = 1; d <= 7; ++d) DayLoginClaimed(d) = days.at(d - 1);
}

void DailyLogin::RefreshGreenTop(std::array<Object, 7>& tops, const std::array<bool, 7>& on) {
  for (std::size_t i = 0; i < tops.size(); ++i) SetActive(tops[i], on[i]);
}

void DailyLogin::RefreshClaimedReward(std::array<Object, 7>& marks, const std::array<bool, 7>& on) {
  for (std::size_t i = 0; i < marks.size(); ++i) SetActive(marks[i], on[i]);
}

// The coloured and the grey button are switched together, here and in X2ClaimButtonOff, so that
// one replaces the other.
void DailyLogin::X2ClaimButtonOn() {
  SetActive(claimX2Button, true);
  SetActive(claimX2ButtonGrey, false);
}

void DailyLogin::X2ClaimButtonOff() {
  SetActive(claimX2Button, false);
  SetActive(claimX2ButtonGrey, true);
}

// Only today is drawn: a new weekday moves everything in the frame it starts.
void DailyLogin::RefreshDailyLogin() {
  const int day = CalendarDayToday(engine());
  const bool claimed = DayLoginClaimed(day);
  SetActive(claimButtonGrey, claimed);
  SetActive(claimButton, !claimed);
  // The all-false array hides all seven marks, including one left from an earlier day.
  RefreshClaimedReward(rewardClaimed, claimed ? OnlyDay(day) : std::array<bool, 7>{});
  RefreshGreenTop(greenTop, OnlyDay(day));
  if (DayLoginX2Claimed(day))
    X2ClaimButtonOff();
  else
    X2ClaimButtonOn();
}

// Reads the flag itself and not the page, so the dot is right even where no DailyLogin exists.
void DailyLoginButton::Update() {
  if (engine::GameObject* dot = redDot.Get()) dot->SetActive(!DayLoginClaimed(CalendarDayToday(engine())));
}
