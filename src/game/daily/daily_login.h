#pragma once
// The login calendar: DailyLogin (the page: today's highlight, the claimed mark, the claim and x2
// buttons), DailyLoginButton (the red dot on the menu's button) and the reward labels. The days
// are weekdays of the local clock, never dates: only the fourteen day flags are kept.

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/services.h"
#include "engine/ui/widgets.h"
#include "game/state/process_statics.h"
#include "game/state/reward.h"

namespace engine {
class Engine;
}

// Calendar day 1 (Monday) … 7 (Sunday) of a weekday.
int CalendarDay(engine::DayOfWeek weekday);
int CalendarDayToday(const engine::Engine& engine);

struct LoginReward {
  Reward what;
  long long amount;  // in 64 bits: a player level from an edited save must not overflow it
};
// One claim of calendar day 1 … 7 at the current player level.
LoginReward DayLoginReward(int day);

class DailyLogin : public engine::Behaviour {
 public:
  static inline engine::Handle<DailyLogin> instance;
  static inline int daySetReward = 1000;

  using Object = engine::Handle<engine::GameObject>;
  // Per calendar day, Monday first: the highlight (mondayGreenTop …) and the claimed mark
  // (mondayRewardClaimed …).
  std::array<Object, 7> greenTop, rewardClaimed;
  Object claimButton, claimButtonGrey, claimX2Button, claimX2ButtonGrey;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ClaimDailyLogin();
  void RefreshDailyLogin();
  static void DaysTrueFalseBool(bool day1, bool day2, bool day3, bool day4, bool day5, bool day6, bool day7);
  static void RefreshGreenTop(std::array<Object, 7>& tops, const std::array<bool, 7>& on);
  static void RefreshClaimedReward(std::array<Object, 7>& marks, const std::array<bool, 7>& on);
  void X2ClaimButtonOn();
  void X2ClaimButtonOff();

  // The x2 claim for today, once its advert has been watched: the player ends the day with twice
  // the reward whether or not the plain claim came first.
  static void X2Claim(engine::Engine& engine);
};

inline const StaticsReset kDailyLoginReset{[] {
  DailyLogin::instance.Reset();
  DailyLogin::daySetReward = 1000;
}};

class DailyLoginButton : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> redDot;
  void Update() override;
};

// Day1RewardText, Day4RewardText, Day5RewardText: the coin reward of their day, shortened with
// "k" or "m"; it shows the value composed in the frame before.
template <int kDay>
class DayCoinRewardText : public engine::Behaviour {
 public:
  engine::Label* dayText = nullptr;
  long long displayReward = 0;
  std::string displayLetter;
  void Start() override { dayText = gameObject().template GetComponent<engine::Label>(); }
  void Update() override;
};
using Day1RewardText = DayCoinRewardText<1>;
using Day4RewardText = DayCoinRewardText<4>;
using Day5RewardText = DayCoinRewardText<5>;

// The shortened coin label: "2k" for 2000, "1000" for exactly 1000.
struct ShortReward {
  long long displayReward;
  const char* displayLetter;
};
ShortReward ShortenReward(long long value);

template <int kDay>
void DayCoinRewardText<kDay>::Update() {
  if (dayText) dayText->SetText(std::to_string(displayReward) + displayLetter);
  const ShortReward s = ShortenReward(DayLoginReward(kDay).amount);
  displayReward = s.displayReward;
  displayLetter = s.displayLetter;
}
