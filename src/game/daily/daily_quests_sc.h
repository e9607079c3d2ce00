#pragma once
// DailyQuestsSc: the three daily-quest slots, each showing one of its two quests; the weekday
// reset that draws new quests and targets, the progress, the collect buttons and the siren.

#include <array>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/services.h"
#include "engine/ui/widgets.h"
#include "game/state/reward.h"

// Quest 01 … 06 as the page shows and pays it.
struct DailyQuestInfo {
  int slot;  // 1 … 3
  int selector;  // the slot's selector value that shows it
  std::string_view beginText, endText;
  int targetMin, targetMax;  // an integer draw in [min, max)
  Reward what;
  float amount;  // gemstones, or coins per level passed
};

inline constexpr std::array<DailyQuestInfo, 6> kDailyQuests{{
    {1, 0, "Destroy ", " bubble enemies.", 1150, 1650, Reward::Coins, 3000},
    {2, 0, "Watch ", " Ads.", 3, 5, Reward::Gemstones, 5},
    {3, 0, "Pass ", " levels.", 3, 5, Reward::Coins, 2000},
    {1, 1, "Destroy ", " Game Bosses.", 2, 3, Reward::Gemstones, 3},
    {2, 1, "Exchange ", " Blue gemstones.", 5, 10, Reward::Coins, 5000},
    {3, 1, "Use all skills in battle ", " times.", 2, 4, Reward::Coins, 2000},
}};

class DailyQuestsSc : public engine::Behaviour {
 public:
  using Object = engine::Handle<engine::GameObject>;
  using Text = engine::Handle<engine::Label>;

  Object alertSiren;
  bool alertSirenOnOff = false;
  // quest01 … quest06 and their widgets (mainText01, progressText01, rewardText01, sliderQuest01,
  // collectRewardButton01, greyCollectRewardButton01, dailyQuestRewardCollectedImage01, …).
  struct QuestWidgets {
    Object panel;
    Text mainText, progressText, rewardText;
    engine::Handle<engine::Slider> slider;
    Object collectRewardButton, greyCollectRewardButton, rewardCollectedImage;
    float dailyQuestReward = 0;
  };
  std::array<QuestWidgets, 6> quests;

  void Update() override;

  void DisplayTextAndUpdateProgress();
  void RamdonQuestSelection();
  void ResetWeekDayTrueFalse(engine::DayOfWeek today);
  void AllTheQuests();
  void QuestXX(int quest);
  // DailyQuestCollect01 … 06.
  void DailyQuestCollect(int quest);
  void GreyDailyQuestCollectButton();
};
