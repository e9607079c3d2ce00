#include "game/daily/daily_quests_sc.h"

#include <string>

#include "engine/engine.h"
#include "game/state/daily_quest_statics.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/menu_feedback.h"
#include "game/state/level_finish_true_false.h"
#include "game/state/player_stats.h"
#include "game/state/public_static_scripts.h"
#include "game/state/save_manager.h"

namespace {

// Returns a reference into the saved selectors, so callers can read or redraw a slot through it.
// The slot must be 1 … 3; the index is not checked.
int& Selector(int slot) {
  int* selectors[] = {&DailyQuest.randomQuest01, &DailyQuest.randomQuest02, &DailyQuest.randomQuest03};
  return *selectors[slot - 1];
}

}  // namespace

void DailyQuestsSc::Update() { DisplayTextAndUpdateProgress(); }

void DailyQuestsSc::DisplayTextAndUpdateProgress() {
  const engine::DayOfWeek today = engine().services.clock->Today();
  if (!DailyRewardWeekdayFlag(today)) ResetWeekDayTrueFalse(today);
  AllTheQuests();
}

void DailyQuestsSc::RamdonQuestSelection() {
  // The upper bound is excluded, so each slot draws 0 or 1.
  for (int slot = 1; slot <= 3; ++slot) Selector(slot) = engine().random.Range(0, 2);
}

void DailyQuestsSc::ResetWeekDayTrueFalse(engine::DayOfWeek today) {
  RamdonQuestSelection();
  // All seven flags are cleared before today's is set, leaving exactly one true; that keeps the
  // reset from running again on the next frame.
  for (int d = 0; d < 7; ++d) DailyRewardWeekdayFlag(static_cast<engine::DayOfWeek>(d)) = false;
  DailyRewardWeekdayFlag(today) = true;
  for (int q = 1; q <= 6; ++q) DailyQuestCollected(q) = false;
  // All six quests get a target, including the three not shown. Quest 02, with the range 3 to 5,
  // gets 3 or 4.
  for (int q = 1; q <= 6; ++q) {
    const DailyQuestInfo& info = kDailyQuests[q - 1];
    DailyQuestTarget(q) = engine().random.Range(info.targetMin, info.targetMax);
  }
  for (int q = 1; q <= 6; ++q) DailyQuestCount(q) = 0;
  // QuestXX switches this image on but never off, so yesterday's marks have to be hidden here.
  for (QuestWidgets& w : quests) SetActive(w.rewardCollectedImage, false);
  SaveManager::saveAfterAction = true;
}

// A quest that its slot has not selected is hidden and skipped, so its progress cannot set off the
// siren. For a shown coin quest the amount is per level passed: quest 01 after 12 passes offers
// 3000 × 12 = 36000.
void DailyQuestsSc::AllTheQuests() {
  for (int slot = 1; slot <= 3; ++slot) {
    const int selector = Selector(slot);
    for (int q = 1; q <= 6; ++q) {
      const DailyQuestInfo& info = kDailyQuests[q - 1];
      if (info.slot != slot) continue;
      const bool shown = info.selector == selector;
      SetActive(quests[q - 1].panel, shown);
      if (!shown) continue;
      // Coin rewards follow the levels passed until they are collected.
      quests[q - 1].dailyQuestReward =
          info.what == Reward::Coins ? info.amount * static_cast<float>(LevelFinishTrueFalse.totalLevelPassCount)
                                     : info.amount;
      QuestXX(q);
    }
  }
}

void DailyQuestsSc::QuestXX(int quest) {
  const DailyQuestInfo& info = kDailyQuests[quest - 1];
  QuestWidgets& w = quests[quest - 1];
  const int target = DailyQuestTarget(quest);
  const int progress = DailyQuestCount(quest);
  const bool collected = DailyQuestCollected(quest);
  if (engine::Label* t = w.mainText.Get())
    t->SetText(std::string(info.beginText) + std::to_string(target) + std::string(info.endText));
  // Progress may run past the target; the text is capped, so 7 of 5 reads "5/5".
  const bool done = progress >= target;
  if (engine::Label* t = w.progressText.Get())
    t->SetText(std::to_string(done ? target : progress) + "/" + std::to_string(target));
  if (done) {
    if (collected) {
      SetActive(w.rewardCollectedImage, true);
    } else {
      SetActive(w.collectRewardButton, true);
      SetActive(w.greyCollectRewardButton, false);
      SetActive(alertSiren, true);
      alertSirenOnOff = true;
    }
  }
  if (!done || collected) {
    SetActive(w.collectRewardButton, false);
    SetActive(w.greyCollectRewardButton, true);
    // An unfinished or collected quest may silence the siren only while no other has claimed it.
    // If quest 01 is ready and quest 02 is not, quest 02 finds the flag raised and leaves the
    // siren on.
    if (!alertSirenOnOff) SetActive(alertSiren, false);
  }
  if (engine::Label* t = w.rewardText.Get()) PublicStaticScripts::ConvertNumber(w.dailyQuestReward, *t);
  if (engine::Slider* s = w.slider.Get()) {
    s->maxValue = static_cast<float>(target);
    s->value = static_cast<float>(progress);
  }
}

// Expects a finished, uncollected quest, the state in which QuestXX activates the collect button.
// Lowering the siren flag is provisional: if another quest is still waiting, the next frame's pass
// raises it again.
void DailyQuestsSc::DailyQuestCollect(int quest) {
  QuestWidgets& w = quests[quest - 1];
  alertSirenOnOff = false;
  DailyQuestCollected(quest) = true;
  Pay(engine(), kDailyQuests[quest - 1].what, w.dailyQuestReward, "quest");
  SetActive(w.rewardCollectedImage, true);
  SaveManager::saveAfterAction = true;
}

void DailyQuestsSc::GreyDailyQuestCollectButton() { RefusePress(engine(), alert_texts::kQuestNotFinished); }
